find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)
enable_testing()

pellmar_glob(support_sources tests/support)
add_library(test_support OBJECT ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC engine GTest::gmock PkgConfig::HTTPLIB)
target_compile_options(test_support PUBLIC -O0)
target_precompile_headers(test_support PRIVATE <precompiled.h> <gmock/gmock.h>)

# ctest gives every test a process of its own. The sanitizers make the game several times slower, and the longest
# journeys with it.
set(PELLMAR_TEST_TIMEOUT 900 CACHE STRING "Seconds that a test may run")
function(pellmar_test_program name)
  add_executable(${name} $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:game> ${ARGN})
  target_link_libraries(${name} PRIVATE test_support GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM test_support)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${PELLMAR_TEST_TIMEOUT})
endfunction()

pellmar_glob(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "^tests/(support|journeys|fuzz)/")
pellmar_test_program(pellmar-tests ${test_sources})

pellmar_glob(journey_sources tests/journeys)
if(journey_sources)
  pellmar_test_program(pellmar-journeys ${journey_sources})
  add_dependencies(pellmar-journeys pellmar-drive pellmar-view)
endif()

# The tour of every screen, in English at one shape, fails on a text at fault and when a popup, tutorial or tab that the
# game shows is not reached; its check is tried on a screen that holds each fault.
add_test(NAME tour.CheckFindsEachFault COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/tour/tour_test.py
                                               $<TARGET_FILE:pellmar-drive>)
add_test(NAME tour.ReachesEveryScreen
         COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/tour.py --driver $<TARGET_FILE:pellmar-drive> --langs en
                 --sizes 16:9 --out ${CMAKE_BINARY_DIR}/tour-check --check)
set_tests_properties(tour.ReachesEveryScreen PROPERTIES TIMEOUT 900)
