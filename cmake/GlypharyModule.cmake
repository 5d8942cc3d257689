# The plug-in module "Glyphary": the core library and a private JUCE inside,
# with only EntryPointFunc exported, and its PiPL attached.
if(APPLE)
  add_library(Glyphary MODULE ${PROJECT_SOURCE_DIR}/host/EntryPoint.cpp)
  glyphary_make_mac_bundle(Glyphary)
else()
  add_library(Glyphary SHARED ${PROJECT_SOURCE_DIR}/host/EntryPoint.cpp)
endif()
target_link_libraries(Glyphary PRIVATE glyphary_core)
glyphary_add_pipl(Glyphary)
set_target_properties(Glyphary PROPERTIES
  PREFIX ""
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
if(WIN32)
  set_target_properties(Glyphary PROPERTIES SUFFIX ".aex")
elseif(NOT APPLE)
  set(exports ${PROJECT_SOURCE_DIR}/host/exports.map)
  target_link_options(Glyphary PRIVATE
    -Wl,--version-script=${exports} ${GLYPHARY_NO_UNDEFINED} -Wl,--exclude-libs,ALL)
  set_target_properties(Glyphary PROPERTIES LINK_DEPENDS ${exports})
endif()
