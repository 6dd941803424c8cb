# cmake --install: the three programs with the help page next to them (where zazeri looks for it), the
# program icon in the hicolor theme, the desktop entry and the systemd user unit.
include(GNUInstallDirs)
set(ZAZERI_SYSTEMD_USER_UNIT_DIR lib/systemd/user
    CACHE STRING "Folder of the systemd user unit, under the prefix (systemd searches it for /usr and /usr/local)")

install(TARGETS zazeri nappo zazeri-cli zazeri-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/help/Zazeri.html DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(png IN LISTS ZAZERI_PROGRAM_ICONS)
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zazeri.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/zazeri.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(CODE "set(ZAZERI_DIST_DIR \"${CMAKE_SOURCE_DIR}/dist\")
              set(ZAZERI_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
              set(ZAZERI_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
              set(ZAZERI_SYSTEMD_USER_UNIT_DIR \"${ZAZERI_SYSTEMD_USER_UNIT_DIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDistFiles.cmake)
