# glyphary_embed_binaries(TARGET NAMESPACE FILES...): compiles each file into
# the target as NAMESPACE::<stem>_png (const char*) and <stem>_pngSize (int).
function(glyphary_embed_binaries target ns)
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  file(MAKE_DIRECTORY ${gen_dir})
  set(sources)
  foreach(f ${ARGN})
    get_filename_component(stem ${f} NAME_WE)
    set(out ${gen_dir}/${stem}_png.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${f} -DOUT=${out} -DNS=${ns} -DSYM=${stem}_png
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      DEPENDS ${f} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
      VERBATIM)
    list(APPEND sources ${out})
  endforeach()
  target_sources(${target} PRIVATE ${sources})
endfunction()
