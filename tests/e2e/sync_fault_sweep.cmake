# One failed log sync at a time over a station script: after each commit
# of the run whose sync fails, the station must tell the notice of the
# failed sync once, then refuse each later action with the stopped station's
# message once, and write nothing more.
#   cmake -DSTATION=<exe> -DDATA_TOOL=<ostrel-data> -DSCRIPT=<file.script> -DWORK=<folder>
#         [-DFOLLOW=N] -P sync_fault_sweep.cmake
# The script first runs clean (it must pass), its books report
# (platform/data/books_report.h) counting the log syncs S its commits made.
# Then for each N in 1..S it runs with the Nth sync failing. A scripted run
# stops at the first box it did not expect; the sweep then runs the script
# again with that box answered ("answer ok" before the line it stopped at),
# up to FOLLOW times (default 3), to see the boxes of the later actions.
# A run passes only when
#   rule a: the first box after the failed sync is its notice;
#   rule b: every later box is the stopped station's message (or a question
#     the action asks first), one for each action (script line), and the
#     notice is not told again;
#   rule c: the books equal the state just before the unsure commit or just
#     after it (the commit may or may not be on disk), whatever came later,
#     and the station wrote nothing after its script stopped but the
#     release of what it held.
# Each run that fails says "sweep-fault: <script> sync N of S rule <r>: …".
if(NOT DEFINED FOLLOW)
  set(FOLLOW 3)
endif()
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
# Each follow-up here is a run of its own that answers the box and goes on
# with the script (rule e's answer at the stop is not needed).
set(sweep_answer_at_stop FALSE)
include("${here}/sweep_judge.cmake")
sweep_clean_run(-DBOOKS_REPORT=${WORK}/clean_books.txt)
sweep_books("${WORK}/clean_books.txt" clean_books)
set(syncs 0)
if(clean_books_syncs)
  list(GET clean_books_syncs -1 syncs)
endif()
if(syncs EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the clean run synced no commit: nothing to sweep")
endif()

# The script's lines, for the runs that answer a box.
sweep_script_lines(script_lines)

set(problems "")
set(failed_runs 0)
foreach(n RANGE 1 ${syncs})
  set(head "sweep-fault: ${script_name} sync ${n} of ${syncs}")
  set(found "")
  set(answered "")   # the original lines before which a box was answered
  set(script "${SCRIPT}")
  foreach(follow RANGE 0 ${FOLLOW})
    set(run "${WORK}/sync${n}_${follow}")
    sweep_run("${run}" "${script}" -DFAIL_SYNC=${n} -DBOOKS_REPORT=${run}/books.txt)
    file(STRINGS "${run}/status.txt" status LIMIT_COUNT 1)
    sweep_boxes("${run}" "no se pudo asegurar en disco" "${WORK}/clean/transcript.txt" boxes)
    # The box still showing where the script stopped, named by the line of
    # the original script: each answer put in stands before its original
    # line, shifting the lines after it.
    set(original "-")
    if(boxes_lines)
      list(GET boxes_lines -1 stopped_line)
    else()
      set(stopped_line "-")
    endif()
    if(NOT stopped_line STREQUAL "-")
      list(SORT answered COMPARE NATURAL)
      set(original ${stopped_line})
      set(put_in 0)
      foreach(line IN LISTS answered)
        math(EXPR at "${line} + ${put_in}")
        if(at LESS stopped_line)
          math(EXPR original "${original} - 1")
        endif()
        math(EXPR put_in "${put_in} + 1")
      endforeach()
      list(POP_BACK boxes_lines)
      list(APPEND boxes_lines ${original})
    endif()
    sweep_boxes_said("${boxes}" "${boxes_lines}" said)
    # Rule c on every run of the chain: nothing written after the unsure commit.
    sweep_books("${run}/books.txt" books)
    list(FIND books_kinds unsure unsure_at)
    if(unsure_at EQUAL -1)
      string(APPEND found "${head} rule c: no commit was left unsure (the failed sync was not a commit's)\n")
      break()
    endif()
    list(GET books_states -1 final)
    list(GET books_states ${unsure_at} after_commit)
    math(EXPR before_at "${unsure_at} - 1")
    set(before_commit "")
    if(before_at GREATER_EQUAL 0)
      list(GET books_states ${before_at} before_commit)
    endif()
    if(NOT final STREQUAL after_commit AND NOT final STREQUAL before_commit)
      sweep_books_differ("${after_commit}" "${final}" differ)
      string(APPEND found "${head} rule c: written after the unsure commit (follow-up ${follow}); "
                          "these files differ from the state it left: ${differ}; boxes:${said}\n")
    endif()
    if(books_closing)
      string(APPEND found "${head} rule c: after its script stopped the station wrote ${books_closing} "
                          "(follow-up ${follow}); boxes:${said}\n")
    endif()
    list(LENGTH boxes count)
    if(count EQUAL 0)
      string(APPEND found "${head} rule a: no box after the failed sync (status ${status})\n")
      break()
    endif()
    list(GET boxes 0 first)
    sweep_kind("${first}" kind)
    if(NOT kind STREQUAL "notice")
      string(APPEND found "${head} rule a: the first box after the failed sync is not its notice; boxes:${said}\n")
      break()
    endif()
    set(index 0)
    set(told_twice FALSE)
    foreach(text IN LISTS boxes)
      if(index GREATER 0)
        sweep_kind("${text}" later_kind)
        if(NOT later_kind STREQUAL "stopped" AND NOT later_kind STREQUAL "question")
          string(APPEND found "${head} rule b: box ${index} after the notice is not the stopped station's message; "
                              "boxes:${said}\n")
          set(told_twice TRUE)
          break()
        endif()
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(told_twice)
      break()
    endif()
    if(NOT status STREQUAL "1" OR original STREQUAL "-")
      break()
    endif()
    list(FIND answered ${original} twice)
    if(NOT twice EQUAL -1 AND follow GREATER 0)
      string(APPEND found "${head} rule b: a second box in one action (before line ${original}, after answering "
                          "the first); boxes:${said}\n")
      break()
    endif()
    if(follow EQUAL FOLLOW)
      break()
    endif()
    # The same script with that box answered, to see the next action's.
    list(APPEND answered ${original})
    set(follow_lines "")
    set(number 1)
    foreach(line IN LISTS script_lines)
      list(FIND answered ${number} answer_here)
      if(NOT answer_here EQUAL -1)
        list(APPEND follow_lines "answer ok")
      endif()
      list(APPEND follow_lines "${line}")
      math(EXPR number "${number} + 1")
    endforeach()
    # Beside the script's header files, so that they are found.
    math(EXPR next "${follow} + 1")
    set(script "${WORK}/${script_name}.sync${n}_${next}.script")
    sweep_write_script("${follow_lines}" "${script}")
  endforeach()
  message(STATUS "sync ${n} of ${syncs}: the last run's boxes after the failed sync:${said}")
  if(found STREQUAL "")
    file(GLOB chain "${WORK}/sync${n}_*")
    if(chain)
      file(REMOVE_RECURSE ${chain})
    endif()
  else()
    string(APPEND problems "${found}")
    math(EXPR failed_runs "${failed_runs} + 1")
  endif()
endforeach()
if(NOT problems STREQUAL "")
  message(NOTICE "${problems}")
  message(FATAL_ERROR "${SCRIPT}: ${failed_runs} of ${syncs} syncs, failed one at a time, broke the rule, as "
                      "listed above; each run's folder is kept under ${WORK}")
endif()
message(STATUS "${syncs} syncs failed one at a time: each told once, each later action refused once, nothing written after")
