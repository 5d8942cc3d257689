# What JUCE links on Windows (mingw-w64 cross build): the static libpng and
# libjpeg built from Debian's sources, mingw's static zlib, and the system
# libraries. Everything else is linked statically, so a module or program
# built with it imports system DLLs only.
find_path(GLYPHARY_PNG_INCLUDE png.h REQUIRED)
find_path(GLYPHARY_JPEG_INCLUDE jpeglib.h REQUIRED)
find_library(GLYPHARY_PNG_LIB NAMES libpng16.a REQUIRED)
find_library(GLYPHARY_JPEG_LIB NAMES libjpeg.a REQUIRED)
find_library(GLYPHARY_ZLIB_LIB NAMES libz.a REQUIRED)

add_library(glyphary_juce_windows_libs INTERFACE)
target_include_directories(glyphary_juce_windows_libs INTERFACE ${GLYPHARY_PNG_INCLUDE} ${GLYPHARY_JPEG_INCLUDE})
target_link_libraries(glyphary_juce_windows_libs INTERFACE
  ${GLYPHARY_PNG_LIB} ${GLYPHARY_JPEG_LIB} ${GLYPHARY_ZLIB_LIB}
  gdi32 user32 kernel32 advapi32 shell32 ole32 oleaut32 uuid imm32 comdlg32 comctl32 shlwapi
  version winmm ws2_32 wininet iphlpapi rpcrt4 dxgi dwmapi)
target_link_options(glyphary_juce_windows_libs INTERFACE -static -static-libgcc -static-libstdc++)
# JUCE's larger translation units exceed COFF's default section count.
target_compile_options(glyphary_juce_windows_libs INTERFACE -Wa,-mbig-obj)
