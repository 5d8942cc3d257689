# hostsim for Windows: the X11 files give way to their Win32 counterparts in
# platform/win/, duktape is compiled from the source Debian ships, and the program is
# a console program so that scenario results go to standard output.
list(FILTER hostsim_sources EXCLUDE REGEX "/(XDisplay|NativeContainer|InputDriver|PluginModule|ElfSection)\\.cpp$")
file(GLOB hostsim_windows_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND hostsim_sources ${hostsim_windows_sources})
# PostScript names of installed faces, read through GDI as the module reads them.
list(APPEND hostsim_sources ${PROJECT_SOURCE_DIR}/fontlist/postscriptname.cpp ${PROJECT_SOURCE_DIR}/fontlist/postscriptname_win.cpp)

find_path(HOSTSIM_DUKTAPE_SOURCE_DIR duktape.c PATHS /usr/share/duktape NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(hostsim_duktape STATIC ${HOSTSIM_DUKTAPE_SOURCE_DIR}/duktape.c)
target_include_directories(hostsim_duktape PUBLIC ${HOSTSIM_DUKTAPE_SOURCE_DIR})
target_compile_options(hostsim_duktape PRIVATE -w)

set(hostsim_platform_libs hostsim_duktape)
add_compile_definitions(_CONSOLE)
