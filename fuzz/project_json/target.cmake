target_sources(${fuzz_target} PRIVATE
  ${PROJECT_SOURCE_DIR}/hostsim/project/ProjectJson.cpp ${PROJECT_SOURCE_DIR}/hostsim/project/JsonGuard.cpp ${PROJECT_SOURCE_DIR}/hostsim/project/ProjectState.cpp)
