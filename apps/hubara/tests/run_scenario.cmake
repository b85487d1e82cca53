# Runs PROGRAM --script SCENARIO [ARGS] on the fresh program folder HOME (filled from
# the build's template at the start) and compares what it prints with EXPECTED
# (scenario_step.cmake). With FOLDERS (names apart by ","), HOME is filled from
# TEMPLATE first and holds those working folders, as the start-up of the
# program that starts this one leaves them.
file(REMOVE_RECURSE ${HOME} ${HOME}.files ${HOME}.out)
file(MAKE_DIRECTORY ${HOME}.files)
if(FOLDERS)
  file(COPY ${TEMPLATE}/ DESTINATION ${HOME})
  string(REPLACE "," ";" folders "${FOLDERS}")
  foreach(folder ${folders})
    file(MAKE_DIRECTORY ${HOME}/${folder})
  endforeach()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/scenario_step.cmake)
run_scenario_step(${PROGRAM} ${SCENARIO} "${ARGS}" ${EXPECTED})
# A passed run leaves nothing behind; a failed one keeps its folder to look at.
file(REMOVE_RECURSE ${HOME} ${HOME}.files ${HOME}.out)
