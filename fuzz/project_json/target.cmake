target_sources(${fuzz_target} PRIVATE
  ${PROJECT_SOURCE_DIR}/hostsim/ProjectJson.cpp ${PROJECT_SOURCE_DIR}/hostsim/JsonGuard.cpp ${PROJECT_SOURCE_DIR}/hostsim/ProjectState.cpp)
