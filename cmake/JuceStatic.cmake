# One static JUCE library shared by every target of the project: the plug-in
# module, the stand-in host, the tests and the benchmarks. Position independent
# and with hidden visibility so that the module can keep its copy private.
find_package(JUCE 7.0.5 CONFIG REQUIRED)
if(WIN32)
  include(JuceWindowsLibs)
elseif(APPLE)
  # JUCE's modules bring their frameworks; its own PNG and JPEG code is used.
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(JUCE_SYSTEM_LIBS REQUIRED IMPORTED_TARGET libpng libjpeg zlib freetype2 fontconfig x11)
endif()

add_library(juce_static STATIC)
target_link_libraries(juce_static PRIVATE
  juce::juce_core juce::juce_events juce::juce_data_structures
  juce::juce_graphics juce::juce_gui_basics juce::juce_gui_extra)
set(GLYPHARY_JUCE_DEFINITIONS
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_WEB_BROWSER=0
  JUCE_USE_CURL=0
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_REPORT_APP_USAGE=0
  JUCE_STANDALONE_APPLICATION=0
  JUCE_USE_XCURSOR=1
  JUCE_USE_XRANDR=1)
if(WIN32)
  list(APPEND GLYPHARY_JUCE_DEFINITIONS JUCE_USE_DIRECTWRITE=0)
endif()
target_compile_definitions(juce_static PUBLIC ${GLYPHARY_JUCE_DEFINITIONS})
set_target_properties(juce_static PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  C_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_compile_options(juce_static PRIVATE -w)
if(WIN32)
  # JUCE's application entry takes argc/argv: the stand-in host is a console program.
  target_compile_definitions(juce_static PRIVATE _CONSOLE)
endif()

# Consumers get JUCE's headers and definitions without compiling JUCE again.
target_include_directories(juce_static INTERFACE
  $<TARGET_PROPERTY:juce::juce_core,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(juce_static INTERFACE
  $<TARGET_PROPERTY:juce::juce_gui_extra,INTERFACE_COMPILE_DEFINITIONS>
  $<TARGET_PROPERTY:juce::juce_gui_basics,INTERFACE_COMPILE_DEFINITIONS>
  $<TARGET_PROPERTY:juce::juce_graphics,INTERFACE_COMPILE_DEFINITIONS>
  $<TARGET_PROPERTY:juce::juce_data_structures,INTERFACE_COMPILE_DEFINITIONS>
  $<TARGET_PROPERTY:juce::juce_events,INTERFACE_COMPILE_DEFINITIONS>
  $<TARGET_PROPERTY:juce::juce_core,INTERFACE_COMPILE_DEFINITIONS>)
if(WIN32)
  target_link_libraries(juce_static PUBLIC glyphary_juce_windows_libs)
elseif(APPLE)
  # Frameworks come with JUCE's module targets.
else()
  find_package(Threads REQUIRED)
  target_link_libraries(juce_static INTERFACE PkgConfig::JUCE_SYSTEM_LIBS Threads::Threads ${CMAKE_DL_LIBS} rt)
endif()
