# Cross-building the Windows deliverable with Debian's mingw-w64 (posix
# threads). GLYPHARY_WIN_DEPS names the prefix with the static libpng and
# libjpeg built by tools/windows/build.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(DEFINED ENV{GLYPHARY_WIN_DEPS})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{GLYPHARY_WIN_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# JUCE's CMake package is the build machine's (its modules are sources).
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# The build machine's multiarch folder is not searched for a Windows target.
if(NOT JUCE_DIR)
  file(GLOB juce_config_dirs /usr/lib/*/cmake/JUCE-*)
  if(juce_config_dirs)
    list(GET juce_config_dirs 0 first_juce_config_dir)
    set(JUCE_DIR ${first_juce_config_dir} CACHE PATH "JUCE's CMake package" FORCE)
  endif()
endif()
