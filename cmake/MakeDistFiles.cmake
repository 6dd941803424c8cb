# Run as a build step (cmake -P) with OUT, the folder of the files configured from dist/, CLI, the built
# zazeri-cli, and COMPLETION, the completion's template. Makes what the install takes from the build:
#   the manual pages (English and Japanese) and the changelog compressed, as Debian wants them (gzip -9n: no name, no time);
#   the bash completion of zazeri-cli with the settings keys that zazeri-cli itself knows.
foreach(file man/zazeri.1 man/nappo.1 man/zazeri-cli.1 man/ja/zazeri.1 man/ja/nappo.1 man/ja/zazeri-cli.1
             changelog)
  execute_process(COMMAND gzip -9nc "${OUT}/${file}" OUTPUT_FILE "${OUT}/${file}.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${OUT}/${file} failed")
  endif()
endforeach()

# config list in an empty home: every key in the program's order. The first-run settings it writes there
# are thrown away.
set(home "${OUT}/keys-home")
file(REMOVE_RECURSE "${home}")
file(MAKE_DIRECTORY "${home}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home} XDG_DATA_HOME=${home}
                        "${CLI}" config list
                OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${home}")
if(failed)
  message(FATAL_ERROR "${CLI} config list failed")
endif()
string(REGEX MATCHALL "(^|\n)[A-Za-z0-9_]+=" keys "${listed}")
list(TRANSFORM keys REPLACE "[\n=]" "")
list(LENGTH keys count)
if(count LESS 10)
  message(FATAL_ERROR "${CLI} config list gave ${count} keys")
endif()
list(JOIN keys " " ZAZERI_SETTING_KEYS)
configure_file("${COMPLETION}" "${OUT}/zazeri-cli" @ONLY)
