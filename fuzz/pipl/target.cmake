target_sources(${fuzz_target} PRIVATE ${PROJECT_SOURCE_DIR}/hostsim/ElfSection.cpp)
