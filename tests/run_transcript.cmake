# Runs one console transcript: feeds INPUT to VORN, compares standard output
# with EXPECTED byte for byte, prints a unified diff on mismatch.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${actual_dir})
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${VORN}
                INPUT_FILE ${INPUT}
                OUTPUT_FILE ${ACTUAL}
                ERROR_VARIABLE errors
                RESULT_VARIABLE status
                WORKING_DIRECTORY ${WORKDIR}
                TIMEOUT 600)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorn exited with status '${status}'\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
                RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u --label expected --label actual ${EXPECTED} ${ACTUAL}
                  OUTPUT_VARIABLE delta)
  message(FATAL_ERROR "standard output differs from ${EXPECTED}:\n${delta}")
endif()
