target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/hostsim/core/ElfSection.cpp)
