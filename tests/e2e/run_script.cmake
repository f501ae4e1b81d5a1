# Runs one station script as a test: a fresh working folder and a station
# name of its own, then the exit status and, where a FILE.transcript lies
# beside the script, the transcript compared line for line.
#   cmake -DSTATION=<exe> -DSCRIPT=<file.script> -DWORK=<folder> [-DDATA_TOOL=<ostrel-data>]
#         [-DFAIL_AT_READ=N | -DFAIL_SYNC=N | -DFAIL_WRITE=N] [-DREADS_REPORT=FILE]
#         [-DWRITES_REPORT=FILE] [-DBOOKS_REPORT=FILE]
#         [-DPREPARED=<folder>] [-DDEMO_CACHE=<folder>] -P run_script.cmake
# The script's first lines may say "# exit: N" (default 0),
# "# stderr: TEXT" (a text the diagnostics must contain), "# stdout: TEXT" (a
# text the transcript must contain), "# local-root: DIR" (passed as
# --local-root, relative to the working folder), "# picture: FILE W H" (FILE,
# under the working folder, is a PNG of W by H pixels), and, when DATA_TOOL
# is given, "# demo: YYYYMMDD" (the demo restaurant of that date is made
# first; default 20261214), "# demo: none" (an empty folder), and any number
# of "# load: NAME FILE" (the data file NAME replaced by the records of FILE,
# a path beside the script) and "# dump: NAME FILE" (after the run,
# `ostrel-data dump NAME` must equal FILE, a path beside the script), and
# "# file: DEST FILE" (FILE, beside the script, copied to DEST under the
# working folder before the run: answers for test doubles). "# beside:
# FILE" runs a second station ("<station>_2", same working folder) on the
# script FILE beside this one at the same time; it must end with status 0.
# The two scripts meet through files ("snapshot" on one, "wait-file" on the
# other). "# same: PATH FILE" (after the run, PATH under the working folder
# holds exactly the bytes of FILE, a path beside the script).
# "# absent: PATH" (after the run, nothing lies at PATH under the working
# folder). "# fiscal-station: NAME" starts the station (and the second one) with
# --fiscal-station NAME. "# kitchen-test" starts it with --kitchen-test.
# "# customer-display: TABLE" starts it with --customer-display TABLE.
# Print-spooler scripts need the test scheduler of scripts/test_spooler.sh
# (OSTREL_TEST_CUPS, OSTREL_TEST_CUPS_OUT); without it they say so and are
# skipped. "# spooler: QUEUE" makes a raw queue of the script's own on it
# ("# spooler: QUEUE refuse": one that does not accept jobs); "# programs: FILE"
# copies FILE, beside the script, to the working folder's PROGRAMAS.TXT with
# @SPOOLER@ made the scheduler's address and @QUEUE@ each queue's name;
# "# queued: QUEUE PATH" (after the run, a job of the queue holds exactly
# the bytes of PATH under the working folder; one job for each such line, and
# no other); "# unqueued: QUEUE" (the queue got no job).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${SCRIPT}" NAME_WE)
string(REGEX REPLACE "[^A-Za-z0-9_-]" "_" station "E2E_${name}")

# On the server engine (OSTREL_TEST_PG, set by scripts/test.sh) the script's
# data files live in a database of its own, made afresh and dropped at the end.
set(database "")
if(DEFINED ENV{OSTREL_TEST_PG})
  string(MD5 work_hash "${WORK}")
  string(SUBSTRING "${work_hash}" 0 12 work_hash)
  string(TOLOWER "ostrel_e2e_${name}_${work_hash}" database)
  set(admin psql "$ENV{OSTREL_TEST_PG}/postgres" -qAt -v ON_ERROR_STOP=1)
  execute_process(COMMAND ${admin} -c "DROP DATABASE IF EXISTS \"${database}\" WITH (FORCE)"
                  -c "CREATE DATABASE \"${database}\"" RESULT_VARIABLE made_db ERROR_VARIABLE made_db_err)
  if(NOT made_db EQUAL 0)
    message(FATAL_ERROR "test database failed: ${made_db_err}")
  endif()
  set(ENV{OSTREL_DATA} "$ENV{OSTREL_TEST_PG}/${database}")
endif()

set(expected_exit 0)
set(expected_stderr "")
set(expected_stdout "")
set(local_root_args "")
set(pictures "")
set(demo_date "20261214")
set(loads "")
set(dumps "")
set(beside "")
set(copies "")
set(sames "")
set(absents "")
set(fiscal_args "")
set(kitchen_test_args "")
set(display_args "")
set(spooler_queues "")
set(refused_queues "")
set(programs_file "")
set(queued "")
set(unqueued "")
get_filename_component(dir "${SCRIPT}" DIRECTORY)
file(STRINGS "${SCRIPT}" header LIMIT_COUNT 40)
foreach(line IN LISTS header)
  if(line MATCHES "^# exit: ([0-9]+)")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# stderr: (.*)$")
    set(expected_stderr "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# stdout: (.*)$")
    set(expected_stdout "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# local-root: (.+)$")
    set(local_root_args --local-root "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# picture: ([^ ]+) ([0-9]+) ([0-9]+)$")
    list(APPEND pictures "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}=${CMAKE_MATCH_3}")
  elseif(line MATCHES "^# demo: ([0-9]+|none)")
    set(demo_date "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# load: ([A-Z0-9-]+) (.+)$")
    list(APPEND loads "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(line MATCHES "^# dump: ([A-Z0-9-]+) (.+)$")
    list(APPEND dumps "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(line MATCHES "^# file: ([^ ]+) (.+)$")
    list(APPEND copies "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(line MATCHES "^# same: ([^ ]+) (.+)$")
    list(APPEND sames "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(line MATCHES "^# absent: (.+)$")
    list(APPEND absents "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# fiscal-station: (.+)$")
    set(fiscal_args --fiscal-station "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# kitchen-test$")
    set(kitchen_test_args --kitchen-test)
  elseif(line MATCHES "^# customer-display: (.+)$")
    set(display_args --customer-display "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# spooler: ([A-Z0-9]+)( refuse)?$")
    list(APPEND spooler_queues "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2)
      list(APPEND refused_queues "${CMAKE_MATCH_1}")
    endif()
  elseif(line MATCHES "^# programs: (.+)$")
    set(programs_file "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# queued: ([A-Z0-9]+) (.+)$")
    list(APPEND queued "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(line MATCHES "^# unqueued: ([A-Z0-9]+)$")
    list(APPEND unqueued "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# beside: (.+)$")
    set(beside "${CMAKE_MATCH_1}")
  endif()
endforeach()

# The script's queues, named after its station so that scripts running at
# once on one scheduler never share one.
if(spooler_queues)
  if(NOT DEFINED ENV{OSTREL_TEST_CUPS} OR NOT DEFINED ENV{OSTREL_TEST_CUPS_OUT})
    message("SKIPPED: sin planificador de impresión de pruebas (OSTREL_TEST_CUPS, OSTREL_TEST_CUPS_OUT); "
            "scripts/test.sh lo inicia con scripts/test_spooler.sh")
    return()
  endif()
  set(SPOOLER "$ENV{OSTREL_TEST_CUPS}")
  foreach(queue IN LISTS spooler_queues)
    string(TOUPPER "${station}_${queue}" queue_name)
    set(${queue} "${queue_name}")
    file(REMOVE_RECURSE "$ENV{OSTREL_TEST_CUPS_OUT}/${queue_name}")
    execute_process(COMMAND lpadmin -h "${SPOOLER}" -x "${queue_name}" OUTPUT_QUIET ERROR_QUIET)
    execute_process(COMMAND lpadmin -h "${SPOOLER}" -p "${queue_name}" -E -v ostrelarchivo:/
                    RESULT_VARIABLE made_queue ERROR_VARIABLE made_queue_err)
    if(NOT made_queue EQUAL 0)
      message(FATAL_ERROR "queue ${queue_name} not made: ${made_queue_err}")
    endif()
    list(FIND refused_queues "${queue}" refused_at)
    if(NOT refused_at EQUAL -1)
      execute_process(COMMAND cupsreject -h "${SPOOLER}" "${queue_name}" RESULT_VARIABLE rejected)
      if(NOT rejected EQUAL 0)
        message(FATAL_ERROR "queue ${queue_name} still accepts jobs")
      endif()
    endif()
  endforeach()
endif()

# PREPARED=<folder> (the read-fault sweep): the working folder as the script
# starts is made once, kept there, and copied for every later run.
set(prepared_ready FALSE)
if(DEFINED PREPARED AND EXISTS "${PREPARED}")
  file(COPY "${PREPARED}/" DESTINATION "${WORK}")
  set(prepared_ready TRUE)
endif()

# DEMO_CACHE=<folder> (the e2e tests, on the embedded engine): the demo
# restaurant of a date is made once there, by this build's data tool, and
# copied into each working folder (it is the same whatever folder it is
# made in); a test that finds none makes it aside and renames it into
# place (a rename onto another test's, never empty, fails), so that tests
# running at once never see half of one.
if(DATA_TOOL AND NOT prepared_ready)
  if(NOT demo_date STREQUAL "none")
    set(demo_into "${WORK}")
    if(DEFINED DEMO_CACHE AND NOT database)
      file(TIMESTAMP "${DATA_TOOL}" tool_made "%Y%m%d%H%M%S" UTC)
      set(cached_demo "${DEMO_CACHE}/${demo_date}-${tool_made}")
      string(MD5 work_hash "${WORK}")
      set(demo_into "${cached_demo}.${work_hash}")
      if(EXISTS "${cached_demo}")
        set(demo_into "")
      endif()
    endif()
    if(NOT demo_into STREQUAL "")
      file(REMOVE_RECURSE "${demo_into}")
      execute_process(COMMAND "${DATA_TOOL}" --workdir "${demo_into}" demo --date "${demo_date}"
                      RESULT_VARIABLE made ERROR_VARIABLE made_err)
      if(NOT made EQUAL 0)
        message(FATAL_ERROR "demo failed: ${made_err}")
      endif()
    endif()
    if(DEFINED cached_demo)
      if(NOT demo_into STREQUAL "")
        file(RENAME "${demo_into}" "${cached_demo}" RESULT renamed)
        if(NOT renamed STREQUAL "0")
          file(REMOVE_RECURSE "${demo_into}")  # another test's is there already
        endif()
      endif()
      file(COPY "${cached_demo}/" DESTINATION "${WORK}")
    endif()
  endif()
  foreach(load IN LISTS loads)
    string(REPLACE "=" ";" parts "${load}")
    list(GET parts 0 file_name)
    list(GET parts 1 records)
    execute_process(COMMAND "${DATA_TOOL}" --workdir "${WORK}" load "${file_name}"
                    INPUT_FILE "${dir}/${records}" RESULT_VARIABLE loaded ERROR_VARIABLE load_err)
    if(NOT loaded EQUAL 0)
      message(FATAL_ERROR "load ${file_name} failed: ${load_err}")
    endif()
  endforeach()
endif()

foreach(copy IN LISTS copies)
  string(REPLACE "=" ";" parts "${copy}")
  list(GET parts 0 dest)
  list(GET parts 1 source)
  configure_file("${dir}/${source}" "${WORK}/${dest}" COPYONLY)
endforeach()

if(programs_file)
  configure_file("${dir}/${programs_file}" "${WORK}/PROGRAMAS.TXT" @ONLY)
endif()

if(DEFINED PREPARED AND NOT prepared_ready)
  file(COPY "${WORK}/" DESTINATION "${PREPARED}")
endif()

# The second station runs in the background, its output and then its exit
# status (written whole, by a rename) into files of the working folder.
if(beside)
  set(beside_run [=[out="$1"; err="$2"; rc="$3"; shift 3
( "$@" >"$out" 2>"$err"; echo $? >"$rc.tmp"; mv "$rc.tmp" "$rc" ) </dev/null >/dev/null 2>&1 &]=])
  execute_process(COMMAND sh -c "${beside_run}" sh "${WORK}/beside.out" "${WORK}/beside.err" "${WORK}/beside.rc"
                          "${STATION}" --workdir "${WORK}" --station "${station}_2" ${fiscal_args} --script "${dir}/${beside}"
                  WORKING_DIRECTORY "${WORK}")
endif()

# The fault sweeps (read_fault_sweep.cmake, sync_fault_sweep.cmake,
# write_fault_sweep.cmake) arm the station alone, never the data tool around
# it: FAIL_AT_READ=N fails its Nth read of a shared file, FAIL_SYNC=N its Nth
# log sync, FAIL_WRITE=N refuses its Nth change of a shared file as on a full disk,
# READS_REPORT=FILE has it write how many reads it made, WRITES_REPORT=FILE
# how many changes of shared files it made (platform/data/fault_seams.h),
# BOOKS_REPORT=FILE the state of its books after each commit
# (platform/data/books_report.h). A run under a fault is
# judged by its sweep: the expectations on files and transcript are left out,
# and its status and standard error are kept in the folder.
set(station_env "")
set(faulted FALSE)
if(DEFINED FAIL_AT_READ)
  list(APPEND station_env "OSTREL_FAIL_AT_READ=${FAIL_AT_READ}")
  set(faulted TRUE)
endif()
if(DEFINED FAIL_SYNC)
  list(APPEND station_env "OSTREL_FAIL_SYNC=${FAIL_SYNC}")
  set(faulted TRUE)
endif()
if(DEFINED FAIL_WRITE)
  list(APPEND station_env "OSTREL_FAIL_WRITE=${FAIL_WRITE}")
  set(faulted TRUE)
endif()
if(DEFINED READS_REPORT)
  list(APPEND station_env "OSTREL_READS_REPORT=${READS_REPORT}")
endif()
if(DEFINED WRITES_REPORT)
  list(APPEND station_env "OSTREL_WRITES_REPORT=${WRITES_REPORT}")
endif()
if(DEFINED BOOKS_REPORT)
  file(REMOVE "${BOOKS_REPORT}")
  list(APPEND station_env "OSTREL_BOOKS_REPORT=${BOOKS_REPORT}")
endif()
set(station_args --station "${station}" ${local_root_args} ${fiscal_args} ${kitchen_test_args} ${display_args})
# ARGS_REPORT=FILE (the fault sweeps): the station's arguments, one a line,
# so that a sweep starts its later runs itself, from the prepared folder.
if(DEFINED ARGS_REPORT)
  list(JOIN station_args "\n" args_lines)
  file(WRITE "${ARGS_REPORT}" "${args_lines}\n")
endif()
# env(1), not "cmake -E env": a second CMake start costs as much as a short run.
execute_process(
  COMMAND env ${station_env} "${STATION}" --workdir "${WORK}" ${station_args} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)

file(WRITE "${WORK}/status.txt" "${status}\n")
file(WRITE "${WORK}/stderr.txt" "${err}")
if(faulted)
  set(dumps "")
  set(sames "")
  set(absents "")
  set(pictures "")
  set(expected_stdout "")
  set(expected_stderr "")
endif()

set(problems "")
if(beside)
  foreach(attempt RANGE 600)
    if(EXISTS "${WORK}/beside.rc")
      break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.1)
  endforeach()
  set(beside_status "(still running)")
  if(EXISTS "${WORK}/beside.rc")
    file(STRINGS "${WORK}/beside.rc" beside_status LIMIT_COUNT 1)
  endif()
  if(NOT beside_status STREQUAL "0")
    file(READ "${WORK}/beside.out" beside_out)
    file(READ "${WORK}/beside.err" beside_err)
    string(APPEND problems "second station (${beside}) exit status ${beside_status}\n"
                           "--- its standard output:\n${beside_out}--- its standard error:\n${beside_err}")
  endif()
endif()
if(NOT status STREQUAL "${expected_exit}")
  string(APPEND problems "exit status ${status}, expected ${expected_exit}\n")
endif()
if(NOT expected_stderr STREQUAL "")
  string(FIND "${err}" "${expected_stderr}" at)
  if(at EQUAL -1)
    string(APPEND problems "standard error lacks: ${expected_stderr}\n")
  endif()
endif()
if(NOT expected_stdout STREQUAL "")
  string(FIND "${out}" "${expected_stdout}" at)
  if(at EQUAL -1)
    string(APPEND problems "transcript lacks: ${expected_stdout}\n")
  endif()
endif()
foreach(picture IN LISTS pictures)
  string(REPLACE "=" ";" parts "${picture}")
  list(GET parts 0 png)
  list(GET parts 1 width)
  list(GET parts 2 height)
  if(NOT EXISTS "${WORK}/${png}")
    string(APPEND problems "${png} was not written\n")
    continue()
  endif()
  # The PNG signature, then the IHDR chunk: width and height, 4 bytes each, big-endian.
  file(READ "${WORK}/${png}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 w_hex)
  string(SUBSTRING "${head}" 40 8 h_hex)
  math(EXPR w "0x${w_hex}")
  math(EXPR h "0x${h_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL width OR NOT h EQUAL height)
    string(APPEND problems "${png}: ${w} by ${h} pixels (signature ${signature}), expected a PNG of ${width} by ${height}\n")
  endif()
endforeach()
foreach(dump IN LISTS dumps)
  string(REPLACE "=" ";" parts "${dump}")
  list(GET parts 0 file_name)
  list(GET parts 1 expected_file)
  # Compared as files: records may hold zero bytes, which no CMake string keeps.
  set(found_file "${WORK}/dump_${file_name}.txt")
  execute_process(COMMAND "${DATA_TOOL}" --workdir "${WORK}" dump "${file_name}"
                  RESULT_VARIABLE dumped OUTPUT_FILE "${found_file}" ERROR_VARIABLE dump_err)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${found_file}" "${dir}/${expected_file}"
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT dumped EQUAL 0)
    string(APPEND problems "dump ${file_name} failed: ${dump_err}\n")
  elseif(NOT differs EQUAL 0)
    string(APPEND problems "${file_name} differs from ${expected_file}; found: ${found_file}\n")
  endif()
endforeach()
foreach(same IN LISTS sames)
  string(REPLACE "=" ";" parts "${same}")
  list(GET parts 0 made_file)
  list(GET parts 1 expected_file)
  if(NOT EXISTS "${WORK}/${made_file}")
    string(APPEND problems "${made_file} was not written\n")
  else()
    file(SHA256 "${WORK}/${made_file}" made_hash)
    file(SHA256 "${dir}/${expected_file}" expected_hash)
    if(NOT made_hash STREQUAL expected_hash)
      string(APPEND problems "${made_file} differs from ${expected_file}\n")
    endif()
  endif()
endforeach()
# Each queue's jobs, once the scheduler has finished every job it holds for
# the queue: the station has ended, so each job it sent is there, and the
# backend writes each whole, by a rename, before the job is finished. Each
# named file must equal a job of its own, and no job may be left over; the
# queue of an "# unqueued:" line got none.
foreach(queue IN LISTS spooler_queues)
  set(queue_name "${${queue}}")
  foreach(attempt RANGE 150)
    execute_process(COMMAND lpstat -h "${SPOOLER}" -o "${queue_name}"
                    RESULT_VARIABLE asked OUTPUT_VARIABLE pending ERROR_QUIET)
    if(asked EQUAL 0 AND pending STREQUAL "")
      break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.1)
  endforeach()
  if(NOT asked EQUAL 0 OR NOT pending STREQUAL "")
    string(APPEND problems "queue ${queue_name} still holds unfinished jobs after 15 s: ${pending}\n")
  endif()
  set(wanted "")
  foreach(entry IN LISTS queued)
    if(entry MATCHES "^${queue}=(.+)$")
      list(APPEND wanted "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(LENGTH wanted wanted_count)
  list(FIND unqueued "${queue}" unqueued_at)
  if(wanted_count EQUAL 0 AND unqueued_at EQUAL -1)
    continue()
  endif()
  file(GLOB jobs "$ENV{OSTREL_TEST_CUPS_OUT}/${queue_name}/*")
  list(FILTER jobs INCLUDE REGEX "/[0-9]+$")
  list(LENGTH jobs count)
  if(NOT unqueued_at EQUAL -1)
    if(jobs)
      string(APPEND problems "queue ${queue_name} got jobs: ${jobs}\n")
    endif()
    continue()
  endif()
  if(NOT count EQUAL wanted_count)
    string(APPEND problems "queue ${queue_name} got ${count} jobs, expected ${wanted_count} (${wanted})\n")
  endif()
  foreach(made_file IN LISTS wanted)
    if(NOT EXISTS "${WORK}/${made_file}")
      string(APPEND problems "${made_file} was not written\n")
      continue()
    endif()
    file(SHA256 "${WORK}/${made_file}" made_hash)
    set(matched "")
    foreach(job IN LISTS jobs)
      file(SHA256 "${job}" job_hash)
      if(job_hash STREQUAL made_hash)
        set(matched "${job}")
        break()
      endif()
    endforeach()
    if(matched STREQUAL "")
      string(APPEND problems "no job of queue ${queue_name} holds the bytes of ${made_file}\n")
    else()
      list(REMOVE_ITEM jobs "${matched}")
    endif()
  endforeach()
endforeach()
foreach(queue IN LISTS spooler_queues)
  execute_process(COMMAND lpadmin -h "${SPOOLER}" -x "${${queue}}" OUTPUT_QUIET ERROR_QUIET)
endforeach()
foreach(absent IN LISTS absents)
  if(EXISTS "${WORK}/${absent}")
    string(APPEND problems "${absent} was written\n")
  endif()
endforeach()
set(transcript "${dir}/${name}.transcript")
file(WRITE "${WORK}/transcript.txt" "${out}")  # what the run printed, kept for a look after a failure
if(EXISTS "${transcript}" AND NOT faulted)
  file(READ "${transcript}" expected_out)
  if(NOT out STREQUAL expected_out)
    string(APPEND problems "transcript differs; expected:\n${expected_out}\n")
  endif()
endif()

if(database)
  execute_process(COMMAND ${admin} -c "DROP DATABASE IF EXISTS \"${database}\" WITH (FORCE)" OUTPUT_QUIET ERROR_QUIET)
endif()

if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${problems}--- standard output:\n${out}--- standard error:\n${err}")
endif()
