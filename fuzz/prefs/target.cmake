# The panel is built with the unit tests' in-process host.
target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/FakeHost.cpp)
target_include_directories(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
