# The plug-in's own code as a static library: the module links it, and so do
# the tests, so tests exercise exactly what ships. New .cpp files in the
# subsystem folders are picked up automatically. Platform files end in
# _linux.cpp, _win.cpp or _mac.mm.
set(GLYPHARY_SUBSYSTEMS host mainform fontlist favourites detail ui)
set(core_sources)
foreach(dir ${GLYPHARY_SUBSYSTEMS})
  file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND core_sources ${found})
endforeach()
if(WIN32)
  list(FILTER core_sources EXCLUDE REGEX "_(linux|mac)\\.cpp$")
elseif(APPLE)
  list(FILTER core_sources EXCLUDE REGEX "_(linux|win)\\.cpp$")
  foreach(dir ${GLYPHARY_SUBSYSTEMS})
    file(GLOB found_mm CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*_mac.mm)
    list(APPEND core_sources ${found_mm})
  endforeach()
else()
  list(FILTER core_sources EXCLUDE REGEX "_(win|mac)\\.cpp$")
endif()

add_library(glyphary_core STATIC ${core_sources})
target_include_directories(glyphary_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(glyphary_core PUBLIC juce_static glyphary_images glyphary_hostapi)
target_compile_definitions(glyphary_core PUBLIC GLYPHARY_VERSION="${PROJECT_VERSION}")
target_compile_options(glyphary_core PRIVATE -Wall -Wextra -Wno-unused-parameter)
set_target_properties(glyphary_core PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
if(NOT WIN32 AND NOT APPLE)
  find_package(X11 REQUIRED)
  target_link_libraries(glyphary_core PUBLIC X11::X11)
endif()
