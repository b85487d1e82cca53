# Installs the build into the fresh folder DEST and checks the installed
# layout as a dealer's machine has it: every program and its launcher, the
# icon, the desktop host and the data beside the programs, no folder secret
# in the template, and the installed Hubara running the demonstration from
# there into a program folder of its own.
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${DEST}
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

set(missing)
foreach(path lib/quorvex/quorvex_qt.so share/quorvex/Stock.db share/quorvex/Customer.db
    share/quorvex/Drawing.dat share/icons/hicolor/128x128/apps/quorvex.png
    share/doc/quorvex/README.md share/doc/quorvex/form.png share/doc/quorvex/cut_sheet.png)
  if(NOT EXISTS ${DEST}/${path})
    list(APPEND missing ${path})
  endif()
endforeach()
# Each picture the installed README shows is installed where its link points.
file(STRINGS ${DEST}/share/doc/quorvex/README.md pictures REGEX "!\\[[^]]*\\]\\([^)]+\\)")
foreach(line ${pictures})
  string(REGEX REPLACE ".*!\\[[^]]*\\]\\(([^)]+)\\).*" "\\1" link "${line}")
  if(NOT EXISTS ${DEST}/share/doc/quorvex/${link})
    list(APPEND missing "share/doc/quorvex/${link} (the README's picture)")
  endif()
endforeach()
if(NOT pictures)
  list(APPEND missing "the README's pictures")
endif()
foreach(program hubara glidara swingara axlara turnara fixara)
  set(launcher ${DEST}/share/applications/quorvex-${program}.desktop)
  if(NOT EXISTS ${DEST}/bin/${program})
    list(APPEND missing bin/${program})
  endif()
  if(NOT EXISTS ${launcher})
    list(APPEND missing share/applications/quorvex-${program}.desktop)
    continue()
  endif()
  # The launcher starts the installed program by name, with its icon.
  file(STRINGS ${launcher} exec REGEX "^Exec=")
  file(STRINGS ${launcher} icon REGEX "^Icon=")
  if(NOT exec MATCHES "^Exec=${program}( SA)?$" OR NOT icon STREQUAL "Icon=quorvex")
    message(FATAL_ERROR "${launcher}: ${exec} ${icon}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()
file(GLOB secrets ${DEST}/share/quorvex/StockTables.*)
if(secrets)
  message(FATAL_ERROR "the template holds a program folder's own files: ${secrets}")
endif()

set(ENV{QUORVEX_HOME} ${DEST}/home)
unset(ENV{QUORVEX_SHARE})
execute_process(COMMAND ${DEST}/bin/hubara --script ${DEMO}
  WORKING_DIRECTORY ${DEST}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT out MATCHES "lList=")
  message(FATAL_ERROR "the installed hubara did not run the demonstration (${code}):\n${out}${err}")
endif()
# A passed check leaves no copy of the programs behind.
file(REMOVE_RECURSE ${DEST})
