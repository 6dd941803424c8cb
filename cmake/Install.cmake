# cmake --install: the three programs, zazeri-report where zazeri-cli runs it, the help page where zazeri
# looks for it, the program icon in the hicolor theme, the desktop entry, the systemd user unit, the manual
# pages, the bash completion of zazeri-cli and the AppStream entry.
include(GNUInstallDirs)
# Folders made by the install get the usual modes whatever the umask (the package checks them).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ZAZERI_SYSTEMD_USER_UNIT_DIR lib/systemd/user
    CACHE STRING "Folder of the systemd user unit, under the prefix (systemd searches it for /usr and /usr/local)")

install(TARGETS zazeri nappo zazeri-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zazeri-report RUNTIME DESTINATION ${ZAZERI_REPORT_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/help/Zazeri.html DESTINATION ${ZAZERI_HELP_INSTALL_DIR})

foreach(png IN LISTS ZAZERI_PROGRAM_ICONS)
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zazeri.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/zazeri.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Made at build time from dist/: the manual pages with the version (English, and Japanese under ja/), the changelog, the bash completion with
# the settings keys (cmake/MakeDistFiles.cmake).
set(ZAZERI_PACKAGE_MAINTAINER "Zazeri developers <zazeri-developers@example.org>"
    CACHE STRING "Maintainer of the Debian package: the person who builds and hands it out")
set(ZAZERI_VERSION ${PROJECT_VERSION})
set(dist_out ${CMAKE_BINARY_DIR}/dist)
set(man_pages)
set(man_pages_ja)
set(man_sources)
foreach(page zazeri nappo zazeri-cli)
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/${page}.1 ${dist_out}/man/${page}.1 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/dist/man/ja/${page}.1 ${dist_out}/man/ja/${page}.1 @ONLY)
  list(APPEND man_pages ${dist_out}/man/${page}.1.gz)
  list(APPEND man_pages_ja ${dist_out}/man/ja/${page}.1.gz)
  list(APPEND man_sources ${dist_out}/man/${page}.1 ${dist_out}/man/ja/${page}.1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/changelog.in ${dist_out}/changelog @ONLY)
add_custom_command(
  OUTPUT ${man_pages} ${man_pages_ja} ${dist_out}/changelog.gz ${dist_out}/zazeri-cli
  COMMAND ${CMAKE_COMMAND} -DOUT=${dist_out} -DCLI=$<TARGET_FILE:zazeri-cli>
          -DCOMPLETION=${CMAKE_SOURCE_DIR}/dist/bash-completion/zazeri-cli.in
          -P ${CMAKE_SOURCE_DIR}/cmake/MakeDistFiles.cmake
  DEPENDS zazeri-cli ${CMAKE_SOURCE_DIR}/cmake/MakeDistFiles.cmake
          ${CMAKE_SOURCE_DIR}/dist/bash-completion/zazeri-cli.in
          ${man_sources} ${dist_out}/changelog
  VERBATIM)
add_custom_target(zazeri_dist_files ALL DEPENDS ${man_pages} ${man_pages_ja} ${dist_out}/changelog.gz
                                                ${dist_out}/zazeri-cli)

install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${man_pages_ja} DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${dist_out}/zazeri-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/dist/jp.mirevo.zazeri.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist_out}/changelog.gz ${CMAKE_SOURCE_DIR}/dist/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zazeri)

install(CODE "set(ZAZERI_DIST_DIR \"${CMAKE_SOURCE_DIR}/dist\")
              set(ZAZERI_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
              set(ZAZERI_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
              set(ZAZERI_SYSTEMD_USER_UNIT_DIR \"${ZAZERI_SYSTEMD_USER_UNIT_DIR}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallDistFiles.cmake)
