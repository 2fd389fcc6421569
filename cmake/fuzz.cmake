# One program per kind of outside input: tests/fuzz/<kind>.cpp becomes pellmar-fuzz-<kind>, with its seeds in
# tests/fuzz/corpus/<kind>/. With PELLMAR_FUZZ they link libFuzzer (the fuzz preset, `make fuzz`); otherwise a small
# main replays the seeds, so that `make test` keeps them building and passing.
option(PELLMAR_FUZZ "Link the fuzz targets with libFuzzer" OFF)

file(GLOB fuzz_targets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/fuzz ${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp)
list(REMOVE_ITEM fuzz_targets replay.cpp fuzz_support.cpp)
foreach(source ${fuzz_targets})
  get_filename_component(kind ${source} NAME_WE)
  set(name pellmar-fuzz-${kind})
  pellmar_program(${name} tests/fuzz/${source} tests/fuzz/fuzz_support.cpp)
  target_include_directories(${name} PRIVATE tests)
  # The loopback server of the level download.
  target_link_libraries(${name} PRIVATE PkgConfig::HTTPLIB)
  if(PELLMAR_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE tests/fuzz/replay.cpp)
    add_test(NAME fuzz-seeds-${kind} COMMAND ${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${kind})
  endif()
endforeach()
