# macOS: the plug-in is a bundle, Glyphary.plugin, loaded by the host. Its
# executable exports only the entry point; its PiPL is the resource file
# Contents/Resources/Glyphary.rsrc (cmake/Pipl.cmake). Only the module is
# built on macOS: the stand-in host and the tests are for Linux and Windows.
enable_language(OBJC OBJCXX)
set(CMAKE_OSX_DEPLOYMENT_TARGET "10.13" CACHE STRING "Oldest macOS the plug-in runs on")
set(GLYPHARY_BUILD_HOSTSIM OFF CACHE BOOL "" FORCE)
set(GLYPHARY_BUILD_TESTS OFF CACHE BOOL "" FORCE)

function(glyphary_make_mac_bundle target)
  set_target_properties(${target} PROPERTIES
    BUNDLE TRUE
    BUNDLE_EXTENSION plugin
    MACOSX_BUNDLE_INFO_PLIST ${PROJECT_SOURCE_DIR}/cmake/MacBundleInfo.plist.in
    MACOSX_BUNDLE_BUNDLE_NAME Glyphary
    MACOSX_BUNDLE_GUI_IDENTIFIER org.glyphary.Glyphary
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION})
  target_link_options(${target} PRIVATE -Wl,-exported_symbol,_EntryPointFunc)
endfunction()
