# The sanitizer build (clang): everything, JUCE included, carries
# AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, plus
# libFuzzer's coverage so that the fuzz targets can share the same objects.
# Any report ends the process with an error, so a test that triggers one fails.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The sanitizer build needs clang: CC=clang CXX=clang++")
endif()
set(sanitizer_flags "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
string(APPEND CMAKE_CXX_FLAGS " ${sanitizer_flags}")
string(APPEND CMAKE_C_FLAGS " ${sanitizer_flags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")
# Valgrind cannot run sanitized programs.
set(GLYPHARY_NO_VALGRIND ON)
set(GLYPHARY_NO_UNDEFINED "")

# The runtime options, built into every sanitized
# executable so that a bare ctest or a hand-run hostsim behaves the same.
function(glyphary_add_sanitizer_defaults)
  foreach(target hostsim glyphary_tests)
    if(TARGET ${target})
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/sanitize/SanitizerDefaults.c)
    endif()
  endforeach()
endfunction()
