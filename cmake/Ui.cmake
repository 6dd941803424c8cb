# The windows: zazeri_ui (every src/<dir>/ui/*.cpp and the shared components) and the zazeri program.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport DBus Test)
set(CMAKE_AUTOMOC ON)

file(GLOB ZAZERI_UI_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/*/ui/*.h
     ${CMAKE_SOURCE_DIR}/src/shared/*.cpp ${CMAKE_SOURCE_DIR}/src/shared/*.h)
add_library(zazeri_ui STATIC ${ZAZERI_UI_SOURCES})
target_include_directories(zazeri_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zazeri_ui PUBLIC zazeri_core Qt6::Widgets Qt6::PrintSupport Qt6::DBus)
# The help page is found next to the program (the build folder), where it is installed, or in the source
# tree when neither copy is there.
target_compile_definitions(zazeri_ui PRIVATE ZAZERI_VERSION="${PROJECT_VERSION}"
                           ZAZERI_HELP_INSTALL_DIR="${ZAZERI_HELP_INSTALL_DIR}"
                           ZAZERI_HELP_SOURCE_DIR="${CMAKE_SOURCE_DIR}/resources/help")
# The tray images and the program icon in every size, shared with nappo (its own copy below).
set(ZAZERI_TRAY_IMAGES ${CMAKE_SOURCE_DIR}/resources/icons/tray-overtime.png
                       ${CMAKE_SOURCE_DIR}/resources/icons/tray-computer.png)
file(GLOB ZAZERI_PROGRAM_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/zazeri-*.png)
qt_add_resources(zazeri_ui zazeri_icons PREFIX / BASE ${CMAKE_SOURCE_DIR}/resources
                 FILES ${ZAZERI_TRAY_IMAGES} ${ZAZERI_PROGRAM_ICONS})
configure_file(${CMAKE_SOURCE_DIR}/resources/help/Zazeri.html ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Zazeri.html
               COPYONLY)

add_executable(zazeri ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${CMAKE_SOURCE_DIR}/src/app/DownWithoutDisplay.cpp)
target_link_libraries(zazeri PRIVATE zazeri_ui)

# nappo, the idle tray program, with the tray images and the program icon built in. Built from its own few sources rather than
# zazeri_ui: the library's one moc unit would drag every window into this small resident program.
add_executable(nappo ${CMAKE_SOURCE_DIR}/src/idle/main.cpp
               ${CMAKE_SOURCE_DIR}/src/idle/ui/IdleTray.cpp ${CMAKE_SOURCE_DIR}/src/idle/ui/IdleTray.h
               ${CMAKE_SOURCE_DIR}/src/shared/SingleInstance.cpp ${CMAKE_SOURCE_DIR}/src/shared/SingleInstance.h
               ${CMAKE_SOURCE_DIR}/src/shared/WindowReturn.cpp ${CMAKE_SOURCE_DIR}/src/shared/WindowReturn.h
               ${CMAKE_SOURCE_DIR}/src/shared/ShutdownSignals.cpp ${CMAKE_SOURCE_DIR}/src/shared/ShutdownSignals.h
               ${CMAKE_SOURCE_DIR}/src/shared/ProgramIcon.cpp ${CMAKE_SOURCE_DIR}/src/shared/ProgramIcon.h
               ${CMAKE_SOURCE_DIR}/src/shared/QtTexts.cpp ${CMAKE_SOURCE_DIR}/src/shared/QtTexts.h
               ${CMAKE_SOURCE_DIR}/src/shared/BeforeWindows.cpp ${CMAKE_SOURCE_DIR}/src/shared/BeforeWindows.h
               ${CMAKE_SOURCE_DIR}/src/core/ui/DesktopServices.cpp ${CMAKE_SOURCE_DIR}/src/core/ui/DesktopServices.h
               ${CMAKE_SOURCE_DIR}/src/shared/PcRecordListener.cpp ${CMAKE_SOURCE_DIR}/src/shared/PcRecordListener.h)
target_include_directories(nappo PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(nappo PRIVATE ZAZERI_VERSION="${PROJECT_VERSION}")
# Its message boxes go through the desktop services, which a session's end closes; of the engine only the
# few objects those and the PC's record use are linked, and no library the rest of the engine needs is loaded.
target_link_libraries(nappo PRIVATE Qt6::Widgets Qt6::DBus zazeri_core)
target_link_options(nappo PRIVATE LINKER:--as-needed)
qt_add_resources(nappo tray_icons PREFIX / BASE ${CMAKE_SOURCE_DIR}/resources
                 FILES ${ZAZERI_TRAY_IMAGES} ${ZAZERI_PROGRAM_ICONS})
