# End-to-end tests of zazeri-cli: a GoogleTest program that runs the real binary.
file(GLOB cli_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*.cpp)
if(cli_test_sources AND TARGET zazeri-cli)
  add_executable(cli_tests ${cli_test_sources})
  target_link_libraries(cli_tests PRIVATE zazeri_core GTest::gtest GTest::gtest_main)
  target_compile_options(cli_tests PRIVATE ${ZAZERI_TEST_COMPILE_OPTIONS})
  target_include_directories(cli_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(cli_tests PRIVATE ZAZERI_CLI="$<TARGET_FILE:zazeri-cli>"
                                                ZAZERI_TEST_DATA="${ZAZERI_TEST_DATA}")
  add_dependencies(cli_tests zazeri-cli)
  gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS cli)
endif()

# End-to-end tests of the window programs (tests/programs/*.cpp): Qt Test programs that start the real
# binaries offscreen, each with its own temporary home and runtime folder.
file(GLOB program_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/programs/*.cpp)
if(TARGET nappo)
  foreach(source IN LISTS program_test_sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE zazeri_ui Qt6::Test)
    target_compile_options(${name} PRIVATE ${ZAZERI_TEST_COMPILE_OPTIONS})
    target_compile_definitions(${name} PRIVATE NAPPO_PROGRAM="$<TARGET_FILE:nappo>"
                                               ZAZERI_PROGRAM="$<TARGET_FILE:zazeri>")
    add_dependencies(${name} nappo zazeri)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                     ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS programs)
  endforeach()
endif()

# cmake --install into a temporary prefix, checked file by file (tests/install/check-install.sh).
if(TARGET zazeri AND TARGET zazeri-cli)
  add_test(NAME InstallTest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install/check-install.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
                   ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh)
  set_tests_properties(InstallTest PROPERTIES LABELS programs SKIP_RETURN_CODE 77)
endif()

# The window and the settings dialog as a screen reader reads them over AT-SPI, on a virtual X display
# (exit 77, skipped, where the accessibility bus or its Python binding is missing).
if(TARGET zazeri AND TARGET zazeri-cli)
  add_test(NAME ScreenReaderTest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/programs/screen-reader.sh $<TARGET_FILE:zazeri>
                   $<TARGET_FILE:zazeri-cli> ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh)
  set_tests_properties(ScreenReaderTest PROPERTIES LABELS programs SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# zazeri as a Wayland client of a headless weston (exit 77, skipped, without weston or qt6-wayland).
if(TARGET zazeri AND TARGET zazeri-cli)
  add_test(NAME WaylandTest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh ${CMAKE_CURRENT_SOURCE_DIR}/programs/wayland.sh
                   $<TARGET_FILE:zazeri> $<TARGET_FILE:zazeri-cli>)
  set_tests_properties(WaylandTest PROPERTIES LABELS programs SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# The programs' command lines without a display, the manual page of zazeri-cli and its bash completion.
if(TARGET zazeri AND TARGET zazeri-cli)
  add_test(NAME CommandLineTest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/programs/command-line.sh ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                   ${CMAKE_BINARY_DIR}/dist ${PROJECT_VERSION})
  set_tests_properties(CommandLineTest PROPERTIES LABELS programs)
  # The Debian package, built by cpack and checked (tests/package/check-package.sh).
  add_test(NAME PackageTest
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/check-package.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION} ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh)
  set_tests_properties(PackageTest PROPERTIES LABELS package SKIP_RETURN_CODE 77)
endif()

# nappo records logind's signals from a stand-in logind on a private system bus (exit 77, skipped, without
# dbus-daemon or the Python GObject binding).
if(TARGET nappo)
  add_test(NAME PcRecordTest COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/programs/pc-record.sh $<TARGET_FILE:nappo>)
  set_tests_properties(PcRecordTest PROPERTIES LABELS programs SKIP_RETURN_CODE 77 TIMEOUT 60)
endif()
