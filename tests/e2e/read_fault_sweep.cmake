# One failed read at a time over a station script: no run in which a read of
# a shared data file failed may end as the clean run did.
#   cmake -DSTATION=<exe> -DDATA_TOOL=<ostrel-data> -DSCRIPT=<file.script> -DWORK=<folder>
#         [-DPOINTS=N] -P read_fault_sweep.cmake
# The script first runs clean (run_script.cmake: it must pass), counting the
# station's reads R. Then, for each chosen N in 1..R, it runs again with the
# Nth read failing (an I/O error): the station must stop at a line of the
# script (exit status 1: a message box the script did not expect, or one
# still showing at its end) or refuse to start (2), never end with every
# line run (0) and never abort (any other status). The points: N spread evenly over 1..R, the first
# and the last among them (POINTS, default 4); every read with
# OSTREL_LONG_RUNS=1. The folder the script starts on is made once and
# copied for each run.
if(NOT DEFINED POINTS)
  set(POINTS 4)
endif()
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
set(runner "${here}/run_script.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSTATION=${STATION} -DDATA_TOOL=${DATA_TOOL} -DSCRIPT=${SCRIPT}
          -DWORK=${WORK}/clean -DPREPARED=${WORK}/prepared -DREADS_REPORT=${WORK}/reads.txt -P "${runner}"
  RESULT_VARIABLE clean OUTPUT_VARIABLE clean_out ERROR_VARIABLE clean_err)
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "the clean run failed:\n${clean_out}${clean_err}")
endif()
if(NOT EXISTS "${WORK}/reads.txt")
  message(FATAL_ERROR "the clean run wrote no count of its reads")
endif()
file(STRINGS "${WORK}/reads.txt" reads LIMIT_COUNT 1)
if(reads EQUAL 0)
  message(STATUS "the script reads no shared data file")
  return()
endif()

set(points "")
if("$ENV{OSTREL_LONG_RUNS}" STREQUAL "1" OR POINTS GREATER_EQUAL reads)
  foreach(n RANGE 1 ${reads})
    list(APPEND points ${n})
  endforeach()
else()
  math(EXPR last_step "${POINTS} - 1")
  foreach(i RANGE 0 ${last_step})
    # 1 + i * (R - 1) / (POINTS - 1): the first read, the last, and evenly between.
    math(EXPR n "1 + (${i} * (${reads} - 1)) / ${last_step}")
    list(APPEND points ${n})
  endforeach()
  list(REMOVE_DUPLICATES points)
endif()

set(problems "")
foreach(n IN LISTS points)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DSTATION=${STATION} -DDATA_TOOL=${DATA_TOOL} -DSCRIPT=${SCRIPT}
            -DWORK=${WORK}/read${n} -DPREPARED=${WORK}/prepared -DFAIL_AT_READ=${n} -P "${runner}"
    RESULT_VARIABLE run OUTPUT_VARIABLE run_out ERROR_VARIABLE run_err)
  set(said "${run_out}${run_err}")
  if(run EQUAL 0)
    string(APPEND problems "read ${n} of ${reads} failed and the run ended as the clean run did\n")
  elseif(said MATCHES "exit status ([0-9]+), expected")
    if(NOT CMAKE_MATCH_1 EQUAL 1 AND NOT CMAKE_MATCH_1 EQUAL 2)
      string(APPEND problems "read ${n} of ${reads} failed and the station ended with status ${CMAKE_MATCH_1}:\n${said}\n")
    else()
      file(REMOVE_RECURSE "${WORK}/read${n}")
    endif()
  else()
    # Every line ran (status 0) although a read failed: only the files or the
    # transcript tell it.
    string(APPEND problems "read ${n} of ${reads} failed and every line of the script still ran:\n${said}\n")
  endif()
endforeach()
list(LENGTH points tried)
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${SCRIPT}: ${tried} of ${reads} reads failed one at a time:\n${problems}")
endif()
message(STATUS "${tried} of ${reads} reads failed one at a time: each stopped the script at a message")
