# One failed read at a time over a station script, each run judged by what
# the cashier is told and what the books keep.
#   cmake -DSTATION=<exe> -DDATA_TOOL=<ostrel-data> -DSCRIPT=<file.script> -DWORK=<folder>
#         [-DPOINTS=N] -P read_fault_sweep.cmake
# The script first runs clean (run_script.cmake: it must pass), counting the
# station's reads R. Then, for each chosen N in 1..R, it runs again with the
# Nth read failing (an I/O error). The points: N spread evenly over 1..R,
# the first and the last among them (POINTS, default 4); every read with
# OSTREL_LONG_RUNS=1 (a script that reads no shared file is skipped:
# sweep_skipped). The folder the script starts on is made once and copied
# for each run. A run passes only when
#   exit: it stopped at a line of the script (status 1), or the station
#     refused to start (status 2) saying why on standard error;
#   rule a: the first box shown after the failed read is a file failure in
#     the one shape "Problemas al leer|grabar NAME: cause (NN)!", "… ; no se
#     pudo seguir: <the one shape>" (after a commit), the stopped station's
#     message (or the closed folder's), or the unexpected failure's;
#   rule b: no later box of the run names the same failure (file and
#     status) again;
#   rule e: the failure stops its action: with that box answered and
#     nothing typed after it, the station shows no further box (but for a
#     failure of the session's closing login record, told as the session
#     ends); the run
#     itself answers the box it stops at and settles before it ends
#     (sweep_run), so that no second run is needed;
#   rule c: its books (every record of every shared data file, hashed by
#     the station's books report, platform/data/books_report.h) equal a
#     state they had before the failed read, and the station wrote nothing
#     after its script stopped but the release of what it held. Up to that
#     read a run is the clean run, so these are the clean run's states,
#     written by the same clock.
# Each run that fails says "sweep-fault: <script> read N of R rule <r>: …"
# with the boxes it saw, so that faults are counted by script, read and rule.
if(NOT DEFINED POINTS)
  set(POINTS 4)
endif()
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
include("${here}/sweep_judge.cmake")
sweep_clean_run(-DREADS_REPORT=${WORK}/reads.txt)
if(NOT EXISTS "${WORK}/reads.txt")
  message(FATAL_ERROR "the clean run wrote no count of its reads")
endif()
file(STRINGS "${WORK}/reads.txt" reads LIMIT_COUNT 1)
if(reads EQUAL 0)
  sweep_skipped("the script reads no shared data file: nothing to fail")
  return()
endif()

sweep_points(1 ${reads} ${POINTS} points)

set(problems "")
set(failed_runs 0)
foreach(n IN LISTS points)
  set(run "${WORK}/read${n}")
  sweep_run("${run}" "${SCRIPT}" -DFAIL_AT_READ=${n} -DBOOKS_REPORT=${run}/books.txt)
  set(status "")
  if(EXISTS "${run}/status.txt")
    file(STRINGS "${run}/status.txt" status LIMIT_COUNT 1)
  endif()
  set(head "sweep-fault: ${script_name} read ${n} of ${reads}")
  set(found "")
  set(kind "")
  sweep_boxes("${run}" "falla provocada" "${WORK}/clean/transcript.txt" boxes)
  sweep_boxes_said("${boxes}" "${boxes_lines}" said)
  if(status STREQUAL "0")
    string(APPEND found "${head} rule exit: every line of the script ran although the read failed; boxes:${said}\n")
  elseif(status STREQUAL "2")
    file(READ "${run}/stderr.txt" refusal)
    if(NOT refusal MATCHES "^[^\n:]+: [^\n]+")
      string(APPEND found "${head} rule exit: status 2 without the station's refusal on standard error: ${refusal}\n")
    endif()
  elseif(NOT status STREQUAL "1")
    string(APPEND found "${head} rule exit: the station ended with status ${status}:\n${sweep_said}\n")
  else()
    list(LENGTH boxes count)
    if(count EQUAL 0)
      string(APPEND found "${head} rule a: no box after the failed read (the run stopped at a line without telling)\n")
    else()
      list(GET boxes 0 first)
      sweep_kind("${first}" kind)
      if(kind STREQUAL "other" OR kind STREQUAL "notice" OR kind STREQUAL "question")
        string(APPEND found "${head} rule a: the first box after the failed read is not in the one shape; boxes:${said}\n")
      endif()
      # Rule b: the same failure told again later in the run.
      sweep_rule_told_twice()
    endif()
  endif()
  # Rule e: the failure stops its action. The script stopped at the box;
  # the same run with that box answered and nothing after it must show no
  # further box: with no new input, any box would be the same action going
  # on after its failure was told (a question, a form's own words).
  set(checked TRUE)
  if(kind STREQUAL "other" OR kind STREQUAL "question")
    set(checked FALSE)
  endif()
  sweep_rule_stops(${checked} read -DFAIL_AT_READ=${n} "falla provocada"
                   "the action went on after its failure was told")
  # Rule c: the books at the end equal a state reached before the failed read.
  sweep_books("${run}/books.txt" books)
  list(LENGTH books_states states)
  if(states GREATER 0)
    list(GET books_states -1 final)
    set(before "")
    set(after_reads "")
    set(index 0)
    foreach(at IN LISTS books_reads)
      list(GET books_states ${index} state)
      if(at LESS n)
        list(APPEND before "${state}")
      else()
        list(APPEND after_reads "${at}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    list(FIND before "${final}" equal_at)
    if(equal_at EQUAL -1)
      if(before STREQUAL "")
        set(differ "(no state noted before the failed read)")
      else()
        list(GET before -1 last_before)
        sweep_books_differ("${last_before}" "${final}" differ)
      endif()
      list(LENGTH after_reads commits_after)
      list(JOIN after_reads ", " after_reads)
      string(APPEND found "${head} rule c: the books equal no state before the failed read: ${commits_after} "
                          "commit(s) after it (at reads ${after_reads}); against the last state before it, "
                          "these files differ: ${differ}; boxes:${said}\n")
    endif()
  endif()
  if(books_closing)
    string(APPEND found "${head} rule c: after its script stopped the station wrote ${books_closing}; "
                        "boxes:${said}\n")
  endif()
  # Rule d: an action that committed (more than the housekeeping records of
  # sweep_judge.cmake) before its failed read says what it committed. The
  # action: the line before the one the script stopped at, and that one.
  if(status STREQUAL "1" AND states GREATER 1 AND NOT kind STREQUAL "done")
    set(action_line 0)
    list(LENGTH books_marks mark_count)
    if(mark_count GREATER 1)
      list(GET books_marks -2 action_line)
    endif()
    math(EXPR last_state "${states} - 1")
    foreach(index RANGE 1 ${last_state})
      list(GET books_reads ${index} at)
      list(GET books_lines ${index} line)
      list(GET books_kinds ${index} state_kind)
      if(at LESS n AND line GREATER_EQUAL action_line AND state_kind STREQUAL "commit")
        math(EXPR previous "${index} - 1")
        list(GET books_states ${index} state)
        list(GET books_states ${previous} previous_state)
        sweep_books_differ("${previous_state}" "${state}" differ)
        string(REPLACE ", " ";" committed "${differ}")
        list(REMOVE_ITEM committed ${sweep_housekeeping})
        if(committed)
          list(JOIN committed ", " committed)
          string(APPEND found "${head} rule d: line ${line} committed (${committed}) before the failed read and "
                              "the box does not say so (\"… grabado; no se pudo seguir: …\"); boxes:${said}\n")
          break()
        endif()
      endif()
    endforeach()
  endif()
  if(found STREQUAL "")
    file(REMOVE_RECURSE "${run}")
  else()
    string(APPEND problems "${found}")
    math(EXPR failed_runs "${failed_runs} + 1")
  endif()
endforeach()
list(LENGTH points tried)
if(NOT problems STREQUAL "")
  sweep_shown("${problems}" problems)
  # Printed as they are, one fault a line and its boxes under it (a fatal
  # error's text would be wrapped).
  message(NOTICE "${problems}")
  message(FATAL_ERROR "${SCRIPT}: ${failed_runs} of ${tried} runs (of ${reads} reads, failed one at a time) "
                      "broke the rule, as listed above; each run's folder is kept under ${WORK}")
endif()
message(STATUS "${tried} of ${reads} reads failed one at a time: each told in the one shape, once, the books as before it")
