#!/usr/bin/env bash
# A real font library for the benchmark: Debian's font packages, fetched with
# apt-get download and unpacked with dpkg -x into DIR (never installed).
# Prints the font folder to hand to JUCE_FONT_PATH.
#   bench/fetch_real_fonts.sh DIR
set -euo pipefail
dir=$1
packages=(fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-noto-color-emoji fonts-urw-base35
          fonts-font-awesome fonts-inter fonts-ebgaramond fonts-dejavu-core fonts-liberation2)
mkdir -p "$dir/debs" "$dir/root"
(cd "$dir/debs" && apt-get download -q "${packages[@]}" >/dev/null)
for deb in "$dir"/debs/*.deb; do
  dpkg -x "$deb" "$dir/root"
done
rm -rf "$dir/debs"
echo "$dir/root/usr/share/fonts"
