# glyphary_add_pipl(TARGET [OPTIONS pipl.py options...]): builds the PiPL
# property list and attaches it to the module: an ELF section ".glyphary.pipl"
# on Linux (read by the host without running any code), a "PiPL" resource
# 16000 on Windows, a resource file in the bundle's Resources on macOS.
# OPTIONS describe another plug-in (test fixtures).
function(glyphary_add_pipl target)
  cmake_parse_arguments(PIPL "" "" "OPTIONS" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  if(APPLE)
    set(bin ${CMAKE_CURRENT_BINARY_DIR}/${target}.rsrc)
    list(APPEND PIPL_OPTIONS --mac --rsrc)
  else()
    set(bin ${CMAKE_CURRENT_BINARY_DIR}/${target}.pipl.bin)
  endif()
  add_custom_command(OUTPUT ${bin}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/host/pipl.py ${bin} ${PIPL_OPTIONS}
    DEPENDS ${PROJECT_SOURCE_DIR}/host/pipl.py VERBATIM)
  if(APPLE)
    set_source_files_properties(${bin} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    target_sources(${target} PRIVATE ${bin})
  elseif(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.pipl.rc)
    file(WRITE ${rc} "LANGUAGE 9, 1\n16000 PiPL \"${bin}\"\n")
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${bin})
    target_sources(${target} PRIVATE ${rc})
  else()
    # A C file whose top-level asm pulls the bytes into the section.
    set(src ${CMAKE_CURRENT_BINARY_DIR}/${target}.pipl.c)
    file(WRITE ${src} "__asm__ (\".pushsection .glyphary.pipl,\\\"a\\\"\\n.incbin \\\"${bin}\\\"\\n.popsection\\n\");\n")
    set_source_files_properties(${src} PROPERTIES OBJECT_DEPENDS ${bin})
    target_sources(${target} PRIVATE ${src})
  endif()
endfunction()
