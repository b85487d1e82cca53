# Runs PROGRAM --script SCENARIO on the fresh program folder HOME (filled from
# the build's template at the start) and compares what it prints with EXPECTED.
file(REMOVE_RECURSE ${HOME})
set(ENV{QUORVEX_HOME} ${HOME})
execute_process(COMMAND ${PROGRAM} --script ${SCENARIO}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- expected\n${expected}--- got\n${out}${err}")
endif()
