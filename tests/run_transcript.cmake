# Runs one console transcript: feeds INPUT to VORN (with the options listed in
# ARGS_FILE, when it exists), compares standard output with EXPECTED byte for
# byte, prints a unified diff on mismatch.
get_filename_component(actual_dir ${ACTUAL} DIRECTORY)
file(MAKE_DIRECTORY ${actual_dir})
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
set(options "")
if(EXISTS ${ARGS_FILE})
  file(READ ${ARGS_FILE} options)
  separate_arguments(options UNIX_COMMAND "${options}")
endif()
execute_process(COMMAND ${VORN} ${options}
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

# Graph files: when NAME.dots lists files (relative to the working directory),
# each must have been written and Graphviz must render it.
string(REGEX REPLACE "\\.in$" ".dots" dots_list ${INPUT})
if(EXISTS ${dots_list})
  find_program(DOT_PROGRAM dot)
  if(NOT DOT_PROGRAM)
    message(FATAL_ERROR "Graphviz (dot) is needed to render the graph files of ${INPUT}")
  endif()
  file(STRINGS ${dots_list} dot_files)
  foreach(dot_file ${dot_files})
    if(NOT EXISTS ${WORKDIR}/${dot_file})
      message(FATAL_ERROR "${dot_file} was not written")
    endif()
    execute_process(COMMAND ${DOT_PROGRAM} -Tsvg -o ${WORKDIR}/${dot_file}.svg ${WORKDIR}/${dot_file}
                    RESULT_VARIABLE rendered ERROR_VARIABLE dot_errors)
    if(NOT rendered EQUAL 0 OR dot_errors MATCHES "Error")
      message(FATAL_ERROR "Graphviz could not render ${dot_file}:\n${dot_errors}")
    endif()
    file(SIZE ${WORKDIR}/${dot_file}.svg svg_size)
    if(svg_size EQUAL 0)
      message(FATAL_ERROR "Graphviz drew nothing for ${dot_file}")
    endif()
  endforeach()
endif()
