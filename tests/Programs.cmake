# End-to-end tests of zazeri-cli: a GoogleTest program that runs the real binary.
file(GLOB cli_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*.cpp)
if(cli_test_sources AND TARGET zazeri-cli)
  add_executable(cli_tests ${cli_test_sources})
  target_link_libraries(cli_tests PRIVATE zazeri_core GTest::gtest GTest::gtest_main)
  target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(cli_tests PRIVATE ZAZERI_CLI="$<TARGET_FILE:zazeri-cli>"
                                                ZAZERI_TEST_DATA="${ZAZERI_TEST_DATA}")
  add_dependencies(cli_tests zazeri-cli)
  gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS cli)
endif()
