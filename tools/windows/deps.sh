#!/usr/bin/env bash
# Builds static libpng and libjpeg-turbo for mingw-w64 from Debian's own
# source packages into a prefix: deps.sh PREFIX_DIR WORK_DIR TOOLCHAIN_FILE
#
# The source list is derived at run time from the machine's own apt sources
# (the "deb" entries, as "deb-src"), kept in WORK_DIR: the system's apt state
# is left alone. A prefix that is already complete is kept.
set -euo pipefail

prefix=$1
work=$2
toolchain=$3

if [ -f "$prefix/.complete" ]; then
  exit 0
fi

rm -rf "$work" "$prefix"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$prefix"

# deb822 files: every "Types: deb" stanza becomes "Types: deb-src".
shopt -s nullglob
count=0
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
  count=$((count + 1))
done
# One-line lists: "deb ..." lines become "deb-src ...".
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  grep -E '^[[:space:]]*deb[[:space:]]' "$f" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' \
    >"$work/apt/sources.list.d/$(basename "$f")" || true
  count=$((count + 1))
done
if [ $count -eq 0 ]; then
  echo "deps: no apt sources found under /etc/apt" >&2
  exit 1
fi

apt_options=(
  -o Dir::Etc::SourceList=/dev/null
  -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
  -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache="$work/apt/cache"
  -o Debug::NoLocking=1
  -o APT::Sandbox::User=root
)
echo "deps: fetching the libpng1.6 and libjpeg-turbo sources"
apt-get "${apt_options[@]}" -qq update >"$work/apt-update.log" 2>&1 || { cat "$work/apt-update.log" >&2; exit 1; }
# The newest version first; an archive may lack one (a security update not
# mirrored), so older versions listed by the sources are tried in turn.
fetch_source() {
  local package=$1 version
  for version in "" $(apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null \
                       | sed -n 's/^Version: //p' | sort -Vru); do
    if (cd "$work/src" && apt-get "${apt_options[@]}" -qq source "$package${version:+=$version}") \
         >>"$work/apt-source.log" 2>&1; then
      return 0
    fi
    rm -rf "$work/src/${package}"[-_]*
  done
  cat "$work/apt-source.log" >&2
  return 1
}
fetch_source libpng1.6
fetch_source libjpeg-turbo

png_src=$(find "$work/src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -n1)
jpeg_src=$(find "$work/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n1)
[ -n "$png_src" ] && [ -n "$jpeg_src" ] || { echo "deps: sources not unpacked" >&2; exit 1; }

jobs=${GLYPHARY_JOBS:-2}
common=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON)

echo "deps: building libjpeg-turbo"
cmake -S "$jpeg_src" -B "$work/build-jpeg" "${common[@]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
  >"$work/jpeg.log" 2>&1 || { cat "$work/jpeg.log" >&2; exit 1; }
# Only the library: its tools and tests are not needed.
cmake --build "$work/build-jpeg" -j"$jobs" --target jpeg-static >>"$work/jpeg.log" 2>&1 \
  || { tail -40 "$work/jpeg.log" >&2; exit 1; }
mkdir -p "$prefix/include" "$prefix/lib"
cp "$work/build-jpeg/libjpeg.a" "$prefix/lib/"
cp "$work/build-jpeg/jconfig.h" "$jpeg_src/jpeglib.h" "$jpeg_src/jmorecfg.h" "$jpeg_src/jerror.h" "$prefix/include/"
# JUCE's JPEG code needs the library's internal header too, and declares
# "boolean" itself in C++, where windows.h may already have declared it.
cp "$jpeg_src/jpegint.h" "$prefix/include/"
sed -i 's/^#ifndef __RPCNDR_H__.*$/#if !defined(__RPCNDR_H__) || defined(__cplusplus)/' "$prefix/include/jconfig.h"

echo "deps: building libpng"
cmake -S "$png_src" -B "$work/build-png" "${common[@]}" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  >"$work/png.log" 2>&1 || { cat "$work/png.log" >&2; exit 1; }
cmake --build "$work/build-png" -j"$jobs" --target install >>"$work/png.log" 2>&1 \
  || { tail -40 "$work/png.log" >&2; exit 1; }

touch "$prefix/.complete"
echo "deps: done ($prefix)"
