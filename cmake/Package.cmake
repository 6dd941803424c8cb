# The Debian package, made by cpack from the build and the install rules above:
#   cpack --config build/CPackConfig.cmake   (or: cmake --build build --target package)
# gives zazeri_<project version>_amd64.deb. cpack rather than a debian/ folder: the package is made from
# the build that is already there, with the very rules cmake --install follows, and the version stays in
# one place, the project() line; debhelper would build everything a second time and keep the version
# in debian/changelog as well.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zazeri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZAZERI_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZAZERI_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Installed under /usr through DESTDIR, so that the desktop entry and the unit name /usr/bin.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link are found by dpkg-shlibdeps. Qt's platform plugins, the Japanese font
# the grid is drawn in and Qt's own Japanese texts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal working-hours register: overtime, pay estimate, paid leave")
set(CPACK_PACKAGE_DESCRIPTION
    "Zazeri keeps the clock-in and clock-out times of every working day in a month
grid and works out, to the minute, the normal overtime, the late-night overtime
and the working time of each day and month, a pay estimate, the progress
towards an overtime or take-home target and a paid-leave account. It can fill
in the times when the computer starts and shuts down, summarises periods of
months and prints reports. Its texts are Japanese.

The package holds zazeri (the month register window), nappo (its idle tray
program) and zazeri-cli (the same engine for scripts and terminals).")
include(CPack)
