# Runs PROGRAM --script SCENARIO [ARGS] on the fresh program folder HOME (filled from
# the build's template at the start) and compares what it prints with EXPECTED.
# The scenario runs in the fresh folder HOME.files, where its relative file
# answers land; every PDF it saves there ("file NAME.pdf") must then pass
# PDF_CHECK: a sound file, one page picture a page. With FOLDERS (names apart
# by ","), HOME is filled from TEMPLATE first and holds those working folders,
# as the start-up of the program that starts this one leaves them.
file(REMOVE_RECURSE ${HOME} ${HOME}.files)
file(MAKE_DIRECTORY ${HOME}.files)
if(FOLDERS)
  file(COPY ${TEMPLATE}/ DESTINATION ${HOME})
  string(REPLACE "," ";" folders "${FOLDERS}")
  foreach(folder ${folders})
    file(MAKE_DIRECTORY ${HOME}/${folder})
  endforeach()
endif()
set(ENV{QUORVEX_HOME} ${HOME})
execute_process(COMMAND ${PROGRAM} --script ${SCENARIO} ${ARGS}
  WORKING_DIRECTORY ${HOME}.files
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- expected\n${expected}--- got\n${out}${err}")
endif()

file(STRINGS ${SCENARIO} answers REGEX "^[ \t]*file[ \t]+")
foreach(answer ${answers})
  string(REGEX REPLACE "^[ \t]*file[ \t]+" "" path "${answer}")
  string(STRIP "${path}" path)
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" path "${path}")
  string(TOLOWER "${path}" lower)
  if(NOT lower MATCHES "\\.pdf$")
    continue()
  endif()
  if(NOT IS_ABSOLUTE "${path}")
    set(path ${HOME}.files/${path})
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "the scenario saved no PDF at ${path}")
  endif()
  if(NOT PDF_CHECK)
    message(FATAL_ERROR "no PDF_CHECK program given to check ${path}")
  endif()
  execute_process(COMMAND ${PDF_CHECK} ${path}
    OUTPUT_VARIABLE checked ERROR_VARIABLE problem RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the saved PDF is not sound: ${problem}")
  endif()
  message(STATUS "${checked}")
endforeach()
