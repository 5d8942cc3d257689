find_package(PkgConfig REQUIRED)
pkg_check_modules(DUKTAPE REQUIRED IMPORTED_TARGET duktape)
target_link_libraries(${fuzz_target} PRIVATE PkgConfig::DUKTAPE)
