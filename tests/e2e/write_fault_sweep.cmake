# One refused write at a time over a station script, each run judged by
# what the cashier is told and what the books keep.
#   cmake -DSTATION=<exe> -DDATA_TOOL=<ostrel-data> -DSCRIPT=<file.script> -DWORK=<folder>
#         [-DPOINTS=N] -P write_fault_sweep.cmake
# The script first runs clean (run_script.cmake: it must pass), counting the
# changes W it makes to shared data files (new records, rewrites,
# deletes, bulk commits) (OSTREL_WRITES_REPORT,
# platform/data/fault_seams.h). Then, for each chosen N in 1..W, it runs
# again with the Nth change refused as on a full disk ("disco lleno",
# 95). The points: N spread evenly over 1..W, the first and the last among
# them (POINTS, default 4), or every one (POINTS=every, or with
# OSTREL_LONG_RUNS=1). A script that changes no shared file has nothing
# to refuse: the sweep is skipped (sweep_skipped). A run passes only when
#   exit: it stopped at a line of the script (status 1): a refused write
#     is told;
#   rule a: the first box shown after the refusal tells it in the one
#     shape "Problemas al grabar NAME: disco lleno (95)!" (NAME the data
#     file's upper-case name, no path), or "…; no se pudo seguir: <the one
#     shape>" after what the action saved before it, or is the stopped
#     station's message;
#   rule b: no later box of the run names the same failure again;
#   rule e: the refusal stops its action: with that box answered and
#     nothing typed after it, the station shows no second box (but for a
#     refused closing login record, told as the session ends); the run itself
#     answers the box it stops at and settles before it ends (sweep_run);
#   rule c: its books (books_report.h) at the end equal a state they had
#     before the refused write, and the station wrote nothing after its
#     script stopped. Up to that write a run is the clean run: the states
#     before it are those noted with fewer reads than the refusal had made
#     (the writes report says how many), or as many and equal to the clean
#     run's state at the same place.
# Each run that fails says "sweep-fault: <script> write N of W rule <r>: …"
# with the boxes it saw, so that faults are counted by script, write and rule.
if(NOT DEFINED POINTS)
  set(POINTS 4)
endif()
# A write refused as on a full disk is told as such, by the file it was for.
set(sweep_one_shape "Problemas al grabar [A-Z0-9-]+: [^!]*disco lleno[^!]* \\(95\\)!")
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
include("${here}/sweep_judge.cmake")
sweep_clean_run(-DWRITES_REPORT=${WORK}/writes.txt -DBOOKS_REPORT=${WORK}/clean_books.txt)
if(NOT EXISTS "${WORK}/writes.txt")
  message(FATAL_ERROR "the clean run wrote no count of its writes")
endif()
file(STRINGS "${WORK}/writes.txt" writes LIMIT_COUNT 1)
if(writes EQUAL 0)
  sweep_skipped("the clean run changed no shared data file: nothing to refuse")
  return()
endif()
sweep_books("${WORK}/clean_books.txt" clean_books)

sweep_points(1 ${writes} ${POINTS} points)

set(problems "")
set(failed_runs 0)
foreach(n IN LISTS points)
  set(run "${WORK}/write${n}")
  sweep_run("${run}" "${SCRIPT}" -DFAIL_WRITE=${n} -DWRITES_REPORT=${run}/writes.txt
            -DBOOKS_REPORT=${run}/books.txt)
  set(status "")
  if(EXISTS "${run}/status.txt")
    file(STRINGS "${run}/status.txt" status LIMIT_COUNT 1)
  endif()
  set(head "sweep-fault: ${script_name} write ${n} of ${writes}")
  set(found "")
  set(kind "")
  # The refusal leaves no line of its own in the transcript: the boxes are
  # those after the lines it shares with the clean run's.
  sweep_boxes("${run}" "^$." "${WORK}/clean/transcript.txt" boxes)
  sweep_boxes_said("${boxes}" "${boxes_lines}" said)
  set(refused_after "")
  if(EXISTS "${run}/writes.txt")
    file(STRINGS "${run}/writes.txt" refusal REGEX "^refused after read [0-9]+$")
    if(refusal MATCHES "([0-9]+)$")
      set(refused_after ${CMAKE_MATCH_1})
    endif()
  endif()
  if(refused_after STREQUAL "")
    string(APPEND found "${head} rule exit: the station ended (status ${status}) without the write refused; "
                        "boxes:${said}\n")
  elseif(status STREQUAL "0")
    string(APPEND found "${head} rule exit: every line of the script ran although a write was refused; "
                        "boxes:${said}\n")
  elseif(NOT status STREQUAL "1")
    string(APPEND found "${head} rule exit: the station ended with status ${status}:\n${sweep_said}\n")
  else()
    list(LENGTH boxes count)
    if(count EQUAL 0)
      string(APPEND found "${head} rule a: no box after the refused write (the run stopped at a line without "
                          "telling)\n")
    else()
      list(GET boxes 0 first)
      sweep_kind("${first}" kind)
      if(NOT kind STREQUAL "one-shape" AND NOT kind STREQUAL "done" AND NOT kind STREQUAL "stopped")
        string(APPEND found "${head} rule a: the first box after the refused write is not the one shape "
                            "(\"Problemas al grabar NAME: disco lleno (95)!\"); boxes:${said}\n")
      endif()
      # Rule b: the same failure told again later in the run.
      sweep_rule_told_twice()
    endif()
  endif()
  # Rule e: the refusal stops its action, told once. The script stopped at
  # the first box; with that box answered (the run answered it at its stop)
  # and nothing after it, it must show no further box: with no new input, any box would be the same
  # action going on, or telling its failure a second time in other words.
  sweep_rule_stops(TRUE write -DFAIL_WRITE=${n} "^$." "a second box in the action after the refusal was told")
  # Rule c: the books at the end equal a state reached before the refused
  # write, and nothing was written after the script stopped.
  sweep_books("${run}/books.txt" books)
  list(LENGTH books_states states)
  if(states GREATER 0 AND NOT refused_after STREQUAL "")
    list(GET books_states -1 final)
    list(LENGTH clean_books_states clean_states)
    set(before "")
    set(after_reads "")
    set(index 0)
    foreach(at IN LISTS books_reads)
      list(GET books_states ${index} state)
      set(clean_state "")
      if(index LESS clean_states)
        list(GET clean_books_states ${index} clean_state)
      endif()
      if(at LESS refused_after OR (at EQUAL refused_after AND state STREQUAL clean_state))
        list(APPEND before "${state}")
      else()
        list(APPEND after_reads "${at}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    list(FIND before "${final}" equal_at)
    if(equal_at EQUAL -1)
      if(before STREQUAL "")
        set(differ "(no state noted before the refused write)")
      else()
        list(GET before -1 last_before)
        sweep_books_differ("${last_before}" "${final}" differ)
      endif()
      list(LENGTH after_reads commits_after)
      string(APPEND found "${head} rule c: the books equal no state before the refused write (half written, or "
                          "${commits_after} commit(s) after it); against the last state before it, these files "
                          "differ: ${differ}; boxes:${said}\n")
    endif()
  endif()
  sweep_rule_closing()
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
  message(FATAL_ERROR "${SCRIPT}: ${failed_runs} of ${tried} runs (of ${writes} writes, refused one at a time) "
                      "broke the rule, as listed above; each run's folder is kept under ${WORK}")
endif()
message(STATUS "${tried} of ${writes} writes refused one at a time: each told in the one shape, once, the books "
               "as before it")
