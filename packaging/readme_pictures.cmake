# Runs the demonstration DEMO in a fresh program folder under WORK with
# TOOL (readme_pictures), which writes the form's picture to DOC/form.png,
# then draws the first page of the cut sheet it saved as DOC/cut_sheet.png.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/files ${DOC})
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QUORVEX_HOME} ${WORK}/home)
set(ENV{QUORVEX_SHARE} ${SHARE})
# In a sanitizer build the tool runs under the tests' leak suppressions.
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../scripts/sanitize.supp:print_suppressions=0")
execute_process(COMMAND ${TOOL} ${DEMO} ${DOC}/form.png
  WORKING_DIRECTORY ${WORK}/files RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "readme_pictures failed (${code}):\n${err}")
endif()
execute_process(COMMAND ${PDFTOPPM} -png -r 60 -f 1 -l 1 -singlefile
    ${WORK}/files/door_inline.pdf ${DOC}/cut_sheet
  RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pdftoppm failed (${code}):\n${err}")
endif()
