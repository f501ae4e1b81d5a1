# Runs one benchmark program as a tool reading its figures would, and checks
# what it answered: its exit status, and its results as JSON both on standard
# output (--benchmark_format=json) and in the file --benchmark_out names.
#
#   cmake -DBENCH=program -DOUT=file.json [-DEXPECT_ERROR=ON] -P check_run.cmake -- [program's arguments]
#
# Without EXPECT_ERROR the program must exit 0 with no run in error; with it
# (OSTREL_BENCH_ERROR set in the environment), exit 1 with that run shown in
# error in both places.
set(args "")
set(seen_dashes OFF)
foreach(i RANGE ${CMAKE_ARGC})
  if(seen_dashes AND i LESS CMAKE_ARGC)
    list(APPEND args "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(seen_dashes ON)
  endif()
endforeach()

file(REMOVE "${OUT}")
execute_process(COMMAND "${BENCH}" ${args} --benchmark_format=json "--benchmark_out=${OUT}"
                        --benchmark_out_format=json
                RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE said)

# The runs of one JSON text: fails unless it parses and holds at least one.
function(check_runs where text)
  string(JSON count ERROR_VARIABLE problem LENGTH "${text}" benchmarks)
  if(problem)
    message(FATAL_ERROR "${where}: not JSON with benchmarks (${problem}):\n${text}\n${said}")
  endif()
  if(count EQUAL 0)
    message(FATAL_ERROR "${where}: no benchmark ran\n${said}")
  endif()
  set(errors 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON failed ERROR_VARIABLE absent GET "${text}" benchmarks ${i} error_occurred)
    if(NOT absent AND failed)
      math(EXPR errors "${errors} + 1")
    endif()
  endforeach()
  if(EXPECT_ERROR AND errors EQUAL 0)
    message(FATAL_ERROR "${where}: the forced error is not shown\n${text}")
  elseif(NOT EXPECT_ERROR AND errors GREATER 0)
    message(FATAL_ERROR "${where}: ${errors} run(s) in error\n${text}\n${said}")
  endif()
endfunction()

check_runs("standard output" "${shown}")
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "--benchmark_out wrote no ${OUT}\n${said}")
endif()
file(READ "${OUT}" written)
check_runs("${OUT}" "${written}")

if(EXPECT_ERROR)
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "a run in error, and the program exited ${status}\n${said}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "the program exited ${status}\n${said}")
endif()
message(STATUS "${said}")
