# One Qt Test program per window test file (tests/<dir>/ui/*.cpp), run offscreen with a temporary home, with
# Qt's own texts in Japanese as in the programs.
# Qt's Japanese texts are installed by one object file, compiled once and linked into each test program
# (as an object, so that its start-up function stays in).
add_library(ui_test_qt_texts OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/UiTestQtTexts.cpp)
target_link_libraries(ui_test_qt_texts PRIVATE zazeri_ui)
target_compile_options(ui_test_qt_texts PRIVATE ${ZAZERI_TEST_COMPILE_OPTIONS})
# Most of a window test's compile time is spent in Qt's headers: they are precompiled once, by the first
# test program, and every other one reuses that (their flags are the same, which reusing needs).
set(ui_test_pch_owner "")
foreach(dir IN LISTS ZAZERI_ENGINE_DIRS ITEMS shared idle app)
  file(GLOB ui_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/ui/*.cpp)
  foreach(source IN LISTS ui_test_sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source} $<TARGET_OBJECTS:ui_test_qt_texts>)
    target_link_libraries(${name} PRIVATE zazeri_ui Qt6::Test)
    target_compile_options(${name} PRIVATE ${ZAZERI_TEST_COMPILE_OPTIONS} -Winvalid-pch)
    if(ui_test_pch_owner)
      target_precompile_headers(${name} REUSE_FROM ${ui_test_pch_owner})
    else()
      target_precompile_headers(${name} PRIVATE <QtTest> <QtWidgets> <QtPrintSupport>)
      set(ui_test_pch_owner ${name})
    endif()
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
# The forms again at a larger desktop font (1.5 times, as a higher font dpi gives it) and at twice the scale.
if(TARGET FormLayoutTest)
  foreach(run IN ITEMS "LargeFont;QT_FONT_DPI=144" "DoubleScale;QT_SCALE_FACTOR=2")
    list(GET run 0 suffix)
    list(GET run 1 setting)
    add_test(NAME FormLayoutTest_${suffix}
             COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${setting}
                     ${CMAKE_CURRENT_SOURCE_DIR}/run-in-temp-home.sh $<TARGET_FILE:FormLayoutTest>)
    set_tests_properties(FormLayoutTest_${suffix} PROPERTIES LABELS ui)
  endforeach()
endif()
