# One Qt Test program per window test file (tests/<dir>/ui/*.cpp), run offscreen with a temporary home, with
# Qt's own texts in Japanese as in the programs.
foreach(dir IN LISTS ZAZERI_ENGINE_DIRS ITEMS shared idle)
  file(GLOB ui_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/ui/*.cpp)
  foreach(source IN LISTS ui_test_sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} ${CMAKE_CURRENT_SOURCE_DIR}/UiTestQtTexts.cpp)
    target_link_libraries(${name} PRIVATE zazeri_ui Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE ZAZERI_TEST_DATA="${ZAZERI_TEST_DATA}")
    if(TARGET zazeri-cli)
      # Window tests that need another program writing beside the window use the real command.
      target_compile_definitions(${name} PRIVATE ZAZERI_CLI="$<TARGET_FILE:zazeri-cli>")
      add_dependencies(${name} zazeri-cli)
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                     ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS ui)
  endforeach()
endforeach()
