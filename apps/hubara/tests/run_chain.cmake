# Runs several programs one after the other on one fresh program folder HOME,
# as a user goes from one to the next: STEPS names "PROGRAM|SCENARIO" pairs
# apart by ",", each scenario compared with its .out (scenario_step.cmake);
# a heavy-glass program gets its "SA". HOME is filled from TEMPLATE and holds
# FOLDERS, as Hubara's start-up leaves it. Then the two unit data files SAME
# names below HOME.files must hold the same values, but for what a reader
# never takes back from a file (who saved it and when, the contact, the part
# number it works out afresh, the allocations of the last cut sheet).
file(REMOVE_RECURSE ${HOME} ${HOME}.files ${HOME}.out)
file(MAKE_DIRECTORY ${HOME}.files)
file(COPY ${TEMPLATE}/ DESTINATION ${HOME})
string(REPLACE "," ";" folders "${FOLDERS}")
foreach(folder ${folders})
  file(MAKE_DIRECTORY ${HOME}/${folder})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/scenario_step.cmake)
string(REPLACE "," ";" steps "${STEPS}")
foreach(step ${steps})
  string(REPLACE "|" ";" step "${step}")
  list(GET step 0 program)
  list(GET step 1 scenario)
  get_filename_component(name ${program} NAME)
  set(args SA)
  if(name STREQUAL "hubara")
    set(args "")
  endif()
  string(REGEX REPLACE "\\.txt$" ".out" expected ${scenario})
  run_scenario_step(${program} ${scenario} "${args}" ${expected})
endforeach()

if(SAME)
  string(REPLACE "," ";" same "${SAME}")
  set(i 0)
  foreach(file ${same})
    if(NOT EXISTS ${HOME}.files/${file})
      message(FATAL_ERROR "no unit data file ${file} was written")
    endif()
    file(READ ${HOME}.files/${file} text)
    foreach(element User Contact Entered ordpart Allocations)
      string(REGEX REPLACE "<${element}>.*</${element}>" "" text "${text}")
    endforeach()
    string(REPLACE "><" ">\n<" values_${i} "${text}")
    math(EXPR i "${i} + 1")
  endforeach()
  if(NOT values_0 STREQUAL values_1)
    message(FATAL_ERROR "the unit came back changed.\n--- ${SAME}\n${values_0}\n---\n${values_1}")
  endif()
endif()
# A passed run leaves nothing behind; a failed one keeps its folder to look at.
file(REMOVE_RECURSE ${HOME} ${HOME}.files ${HOME}.out)
