# Runs one station script as a test: a fresh working folder and a station
# name of its own, then the exit status and, where a FILE.transcript lies
# beside the script, the transcript compared line for line.
#   cmake -DSTATION=<exe> -DSCRIPT=<file.script> -DWORK=<folder> -P run_script.cmake
# The script's first lines may say "# exit: N" (default 0) and
# "# stderr: TEXT" (a text the diagnostics must contain).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${SCRIPT}" NAME_WE)
string(REGEX REPLACE "[^A-Za-z0-9_-]" "_" station "E2E_${name}")

set(expected_exit 0)
set(expected_stderr "")
file(STRINGS "${SCRIPT}" header LIMIT_COUNT 10)
foreach(line IN LISTS header)
  if(line MATCHES "^# exit: ([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# stderr: (.*)$")
    set(expected_stderr "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(
  COMMAND "${STATION}" --workdir "${WORK}" --station "${station}" --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)

set(problems "")
if(NOT status STREQUAL "${expected_exit}")
  string(APPEND problems "exit status ${status}, expected ${expected_exit}\n")
endif()
if(NOT expected_stderr STREQUAL "")
  string(FIND "${err}" "${expected_stderr}" at)
  if(at EQUAL -1)
    string(APPEND problems "standard error lacks: ${expected_stderr}\n")
  endif()
endif()
get_filename_component(dir "${SCRIPT}" DIRECTORY)
set(transcript "${dir}/${name}.transcript")
if(EXISTS "${transcript}")
  file(READ "${transcript}" expected_out)
  if(NOT out STREQUAL expected_out)
    string(APPEND problems "transcript differs; expected:\n${expected_out}\n")
  endif()
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}--- standard output:\n${out}--- standard error:\n${err}")
endif()
