# Runs a program and checks its exit code and output (standard output and error together).
#   cmake -DPROGRAM=path "-DARGS=a|b|c" "-DEXPECT=text one|text two" -DEXIT=0|nonzero
#         [-DLINES=N] [-DENV=NAME=VALUE|...] -P run_and_expect.cmake
# ARGS and EXPECT are separated by "|"; each EXPECT text must appear; LINES is the exact count of output lines.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectTexts.cmake)
string(REPLACE "|" ";" args "${ARGS}")
set(env_command "")
if(ENV)
  string(REPLACE "|" ";" env_list "${ENV}")
  set(env_command ${CMAKE_COMMAND} -E env ${env_list})
endif()
execute_process(COMMAND ${env_command} ${PROGRAM} ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(all "${out}${err}")
if(EXIT STREQUAL "nonzero")
  if(code EQUAL 0)
    message(FATAL_ERROR "expected a failure exit code, got 0\n${all}")
  endif()
elseif(NOT code EQUAL EXIT)
  message(FATAL_ERROR "expected exit code ${EXIT}, got ${code}\n${all}")
endif()
expect_texts("${all}" "${EXPECT}")
if(DEFINED LINES)
  string(REGEX MATCHALL "\n" newlines "${all}")
  list(LENGTH newlines count)
  if(NOT count EQUAL LINES)
    message(FATAL_ERROR "expected ${LINES} output lines, got ${count}\n${all}")
  endif()
endif()
