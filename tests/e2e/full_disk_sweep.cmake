# A real full disk over a station script: from the Nth write of the
# station's shared data folder on, the C library answers ENOSPC (the preload
# shim tests/e2e/full_disk/full_disk_shim.c), and the run is judged by what
# the cashier is told and what the books keep.
#   cmake -DSTATION=<exe> -DDATA_TOOL=<ostrel-data> -DSCRIPT=<file.script> -DWORK=<folder>
#         -DSHIM=<the shim's library> [-DPOINTS=N] -P full_disk_sweep.cmake
# The script first runs clean (run_script.cmake: it must pass), then once
# more with the shim counting, not refusing: W writes to the data folder,
# S of them made before the station first wrote a record (its start-up:
# the shared-memory index of the databases it opens).
# Then, for each chosen N, it runs with the disk full from the Nth write on
# (a full disk stays full). The points: N = 1 (a station that cannot start)
# and POINTS (default 4) spread evenly over S+1..W, the first and the last
# among them, or each of S+1..W (POINTS=every); every write from the first
# with OSTREL_LONG_RUNS=1 (the start-up's too, alike in every script). A
# script that writes nothing to the data folder past its start-up has
# nothing to refuse: the sweep is skipped (sweep_skipped). The shim's report
# names the file first refused and the call. A run passes only when
#   exit: it stopped at a line of the script (status 1) with a write refused;
#     or ran every line (status 0) with its books the clean run's whole (a
#     refused copy of the log into the database, a checkpoint, loses
#     nothing); or, refused during its start-up, did not start, saying
#     "disco lleno" on standard error; a run whose own writes ended before
#     N (the database's checkpoints vary from run to run) never met a full
#     disk and must be the clean run;
#   rule a: the first box after the refusal is "Problemas al grabar NAME:
#     disco lleno (95)!", or "…; no se pudo seguir: <that>" after what the
#     action saved, or the stopped station's message; NAME is the data file
#     the refused write belonged to: the file's own name for a file of its
#     own (a scratch file's without the station's name), and for the shared
#     database (OSTREL.DB and its log) one of the files the unit that could
#     not commit changes in the clean run (the clean run's next commit after
#     the run's last one). The database's index ("-shm") serves every
#     access: refused, it is told by the access that needed it, a read's as
#     "Problemas al leer NAME: disco lleno (95)!", NAME any shared file;
#   rule b: no later box names the same failure again;
#   rule e: run again with that box answered and nothing typed after it,
#     the station shows no second box;
#   rule c: every state its books passed through (books_report.h) is the
#     clean run's at the same place, so the books end at a state before the
#     refusal (no unit half written, nothing committed after it), and the
#     station wrote nothing after its script stopped.
# Each run that fails says "sweep-fault: <script> full disk N of W rule <r>: …".
if(NOT DEFINED POINTS)
  set(POINTS 4)
endif()
# A read is told so only where the index was refused (see rule a).
set(sweep_one_shape "Problemas al (leer|grabar) [A-Z0-9-]+: disco lleno \\(95\\)!")
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
include("${here}/sweep_judge.cmake")
sweep_clean_run(-DBOOKS_REPORT=${WORK}/clean_books.txt)
sweep_books("${WORK}/clean_books.txt" clean_books)

set(shim -DSTATION_ENV=LD_PRELOAD=${SHIM} -DSTATION_ENV=OSTREL_FULL_DISK_REPORT=full_disk.txt)
sweep_run("${WORK}/count" "${SCRIPT}" ${shim})
if(NOT sweep_ran EQUAL 0)
  message(FATAL_ERROR "the run counting the writes failed:\n${sweep_said}")
endif()
file(STRINGS "${WORK}/count/full_disk.txt" counted)
if(NOT counted MATCHES "writes ([0-9]+)")
  message(FATAL_ERROR "the counting run wrote no count of its writes")
endif()
set(writes ${CMAKE_MATCH_1})
if(NOT counted MATCHES "started ([0-9]+)")
  # Only the start-up's index was written: the script writes no record.
  sweep_skipped("the script wrote nothing to the data folder past its start-up: nothing to refuse")
  return()
endif()
set(started ${CMAKE_MATCH_1})
if(NOT writes GREATER started)
  sweep_skipped("the script wrote nothing to the data folder: nothing to refuse")
  return()
endif()

# A station that cannot start, then the script's own writes (every write
# from the first with OSTREL_LONG_RUNS=1).
math(EXPR first "${started} + 1")
if("$ENV{OSTREL_LONG_RUNS}" STREQUAL "1")
  set(first 1)
endif()
sweep_points(${first} ${writes} ${POINTS} points)
list(PREPEND points 1)
list(REMOVE_DUPLICATES points)

sweep_script_lines(script_lines)
file(STRINGS "${WORK}/station_args.txt" station_args)
list(FIND station_args "--station" station_at)
math(EXPR station_at "${station_at} + 1")
list(GET station_args ${station_at} station_name)

set(problems "")
set(failed_runs 0)
foreach(n IN LISTS points)
  set(run "${WORK}/full${n}")
  set(fault ${shim} -DSTATION_ENV=OSTREL_FULL_DISK_AT=${n})
  sweep_run("${run}" "${SCRIPT}" ${fault} -DBOOKS_REPORT=${run}/books.txt)
  set(status "")
  file(STRINGS "${run}/status.txt" status LIMIT_COUNT 1)
  set(head "sweep-fault: ${script_name} full disk ${n} of ${writes}")
  set(found "")
  set(refused "")
  if(EXISTS "${run}/full_disk.txt")
    file(STRINGS "${run}/full_disk.txt" refused REGEX "^refused ")
  endif()
  sweep_boxes("${run}" "^$." "${WORK}/clean/transcript.txt" boxes)
  sweep_boxes_said("${boxes}" "${boxes_lines}" said)
  sweep_books("${run}/books.txt" books)
  # The writes of this run (the database's checkpoints and log frames vary
  # from run to run: a point near the end may lie past this run's last).
  set(run_writes "")
  if(EXISTS "${run}/full_disk.txt")
    file(STRINGS "${run}/full_disk.txt" run_writes REGEX "^writes ")
    string(REGEX REPLACE "^writes " "" run_writes "${run_writes}")
  endif()
  if(refused STREQUAL "" AND NOT run_writes STREQUAL "" AND run_writes LESS n)
    # The disk never filled for this run: it must be the clean run.
    if(NOT status STREQUAL "0" OR NOT books_states STREQUAL clean_books_states)
      string(APPEND found "${head} rule exit: the disk never filled (${run_writes} writes in this run) and the "
                          "run is not the clean run (status ${status}); boxes:${said}\n")
    endif()
  elseif(refused STREQUAL "")
    string(APPEND found "${head} rule exit: the station ended (status ${status}) without a write refused; "
                        "boxes:${said}\n")
  elseif(NOT status STREQUAL "0" AND NOT status STREQUAL "1")
    # Only its start-up refused may stop the station: it does not start,
    # and says why.
    file(READ "${run}/stderr.txt" err)
    if(n GREATER started OR NOT err MATCHES "disco lleno")
      string(APPEND found "${head} rule exit: the station ended with status ${status} (${refused}), not "
                          "refusing to start for a full disk:\n${sweep_said}\n")
    endif()
  elseif(status STREQUAL "0")
    # Right only when nothing the script did was lost: a refused copy of the
    # log into the database (a checkpoint) or a write after the last commit.
    # The session's log records carry the time of the station's clock,
    # which runs in a script without a clock line: they differ from run to
    # run whatever the disk did.
    string(REGEX REPLACE "LOGIN=[0-9a-f]+" "LOGIN=" run_kept "${books_states}")
    string(REGEX REPLACE "LOGIN=[0-9a-f]+" "LOGIN=" clean_kept "${clean_books_states}")
    if(NOT run_kept STREQUAL clean_kept)
      string(APPEND found "${head} rule exit: every line of the script ran although a write was refused "
                          "(${refused}) and the books are not the clean run's; boxes:${said}\n")
    endif()
  endif()
  if(NOT refused STREQUAL "" AND status STREQUAL "1")
    # The data file the refused write belonged to.
    string(REGEX REPLACE "^refused [0-9]+ [a-z0-9_]+ " "" refused_path "${refused}")
    string(REGEX REPLACE "-(wal|shm|journal)$" "" refused_base "${refused_path}")
    list(LENGTH books_states noted)
    list(LENGTH clean_books_states clean_noted)
    set(expected "")
    if(refused_path STREQUAL "OSTREL.DB-shm" AND clean_noted GREATER 0)
      # The shared database's index serves every access, a read's too: the
      # file told is the one whose access could not map it, any shared file.
      list(GET clean_books_states -1 state_last)
      string(REGEX REPLACE "=[^,]*" "" expected "${state_last}")
      string(REPLACE "," ";" expected "${expected}")
    elseif(refused_base STREQUAL "OSTREL.DB")
      # The shared database: the unit that could not commit is the clean
      # run's next commit after the run's last one.
      if(noted GREATER 0 AND noted LESS clean_noted)
        math(EXPR before "${noted} - 1")
        list(GET clean_books_states ${before} state_before)
        list(GET clean_books_states ${noted} state_refused)
        sweep_books_differ("${state_before}" "${state_refused}" expected)
        string(REPLACE ", " ";" expected "${expected}")
      endif()
    elseif(refused_base MATCHES "^(.*/)?([^/]+)\\.[A-Za-z]+$")
      # A file of its own; a scratch file carries the station's name
      # ("TEMPORAL-FR-<station>.DAT"), which the file's name does not.
      string(REGEX REPLACE "-${station_name}$" "" expected "${CMAKE_MATCH_2}")
      string(TOUPPER "${expected}" expected)
    endif()
    list(LENGTH boxes count)
    if(count EQUAL 0)
      string(APPEND found "${head} rule a: no box after the refused write (${refused})\n")
    else()
      list(GET boxes 0 first)
      sweep_kind("${first}" kind)
      if(NOT kind STREQUAL "one-shape" AND NOT kind STREQUAL "done" AND NOT kind STREQUAL "stopped")
        string(APPEND found "${head} rule a: the first box after the refused write (${refused}) is not the one "
                            "shape (\"Problemas al grabar NAME: disco lleno (95)!\"); boxes:${said}\n")
      elseif(first MATCHES "Problemas al leer " AND NOT refused_path MATCHES "-shm$")
        string(APPEND found "${head} rule a: the refused write (${refused}) is told as a read; boxes:${said}\n")
      elseif(NOT kind STREQUAL "stopped" AND NOT (refused_base STREQUAL "OSTREL.DB" AND expected STREQUAL ""))
        # (A unit whose commit changed no table's hash in the clean run, a
        # rewrite of what was there, names no file to hold the box to.)
        sweep_failure_named("${first}" named)
        string(REGEX REPLACE " .*" "" named_file "${named}")
        list(FIND expected "${named_file}" named_at)
        if(named_at EQUAL -1)
          string(REPLACE ";" ", " expected_said "${expected}")
          string(APPEND found "${head} rule a: the box names ${named_file}, but the refused write (${refused}) "
                              "was of the unit changing: ${expected_said}; boxes:${said}\n")
        endif()
      endif()
      sweep_rule_told_twice()
    endif()
    sweep_rule_stops(TRUE fulldisk "${fault}" "^$." "a second box in the action after the refusal was told")
    # Rule c: every state noted is the clean run's at the same place.
    set(index 0)
    foreach(state IN LISTS books_states)
      set(clean_state "")
      if(index LESS clean_noted)
        list(GET clean_books_states ${index} clean_state)
      endif()
      if(NOT state STREQUAL clean_state)
        if(index EQUAL 0)
          set(differ "(the first state)")
        else()
          math(EXPR previous "${index} - 1")
          list(GET books_states ${previous} last_before)
          sweep_books_differ("${last_before}" "${state}" differ)
        endif()
        string(APPEND found "${head} rule c: state ${index} of the books is not the clean run's (half written, or "
                            "committed after the refusal: ${refused}); changed from the state before: ${differ}; "
                            "boxes:${said}\n")
        break()
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  sweep_rule_closing()
  sweep_run_judged()
endforeach()
list(LENGTH points tried)
sweep_verdict(${tried} "of ${writes} writes, ${started} at start-up; the disk full from each"
              "${tried} of ${writes} writes (${started} at start-up) with the disk full from each: each told in the \
one shape, once, naming its file, the books as before it")
