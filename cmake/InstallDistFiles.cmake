# Run by cmake --install (after the variables ZAZERI_* are set): the desktop entry and the systemd user unit.
# In dist/ they name their program bare; the installed copies get the installed path,
# since neither a launcher nor systemd searches a prefix such as ~/.local. Done here, at install time, so
# that cmake --install --prefix is honoured.
function(install_dist_file name folder)
  file(READ "${ZAZERI_DIST_DIR}/${name}" text)
  # After the key and any of systemd's prefixes ("-": a failure does not fail the unit).
  string(REGEX REPLACE "(\nExec[A-Za-z]*=[-@:+!]*)" "\\1${CMAKE_INSTALL_PREFIX}/${ZAZERI_BINDIR}/" text "${text}")
  set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
  message(STATUS "Installing: ${target}/${name}")
  file(MAKE_DIRECTORY "${target}")
  file(WRITE "${target}/${name}" "${text}")
endfunction()

install_dist_file(zazeri.desktop "${ZAZERI_APPLICATIONS_DIR}")
install_dist_file(zazeri-clock.service "${ZAZERI_SYSTEMD_USER_UNIT_DIR}")
