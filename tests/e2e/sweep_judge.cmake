# The judge of a run under an injected fault (read_fault_sweep.cmake,
# sync_fault_sweep.cmake, write_fault_sweep.cmake), included by each. A run
# made by run_script.cmake with SWEEP set leaves in its folder transcript.txt
# (what the station printed), stderr.txt, status.txt and, with BOOKS_REPORT, the books report
# of the test seam OSTREL_BOOKS_REPORT (platform/data/books_report.h): one
# line "<reads> <syncs> start|commit|unsure TABLE=hash ..." for the shared
# database as first opened and after each commit to it.

# The words a box may say after a failure. A sweep may set them before
# including this file.
if(NOT DEFINED sweep_one_shape)
  set(sweep_one_shape "Problemas al (leer|grabar) [A-Z0-9-]+: .+ \\([0-9][0-9]\\)!")
endif()
set(sweep_stopped "Esta estación dejó de grabar tras una grabación que no se pudo asegurar: .+")
set(sweep_closed "[Ll]a carpeta de trabajo .+ está cerrada: .+")
set(sweep_unexpected "Falla inesperada en .+: la operación no se realizó\\. Avise al supervisor\\.")
# Whether the runs under a fault answer the box they stop at (sweep_run);
# rule e (sweep_rule_stops) reads what followed. A sweep that judges no
# rule e may set it FALSE before including this file.
if(NOT DEFINED sweep_answer_at_stop)
  set(sweep_answer_at_stop TRUE)
endif()
# Records an action writes on its way that are not what it commits: the
# table's lock record and the login record (a log of the session).
set(sweep_housekeeping BLOQUEO LOGIN)
# Files whose failure is told and leaves its action going on: the
# session's closing login record (a log of the session) is written as the
# session ends, after a failure too.
set(sweep_goes_on LOGIN)
if(NOT DEFINED sweep_notice)
  set(sweep_notice "No se pudo asegurar en disco la última operación .+")
endif()

get_filename_component(sweep_here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
set(sweep_runner "${sweep_here}/run_script.cmake")
get_filename_component(script_name "${SCRIPT}" NAME_WE)

# sweep_run(<folder> <script> <-D arguments>...): one run of the script
# from the folder the sweep prepared (${WORK}/prepared). The clean run goes
# through run_script.cmake, which makes that folder, checks the script's
# expectations and notes the station's arguments; the later runs, judged
# here and not by the script's expectations, start the station straight
# from a copy of the folder, as run_script.cmake would (status.txt,
# stderr.txt and transcript.txt in the folder). The -D arguments are
# run_script.cmake's: FAIL_AT_READ, FAIL_SYNC, FAIL_WRITE, READS_REPORT,
# WRITES_REPORT, BOOKS_REPORT; and, for the later runs, STATION_ENV=NAME=VALUE.
# The later runs are made with the station's seam OSTREL_ANSWER_AT_STOP
# (unless sweep_answer_at_stop is FALSE) (platform/headless/engine.h): where
# the run stops at a box, the station answers it and goes on to its next wait
# for input, and its transcript tells after the stop what followed (rule e,
# sweep_rule_stops, reads it from the same run).
function(sweep_run folder script)
  if(NOT EXISTS "${WORK}/station_args.txt")
    set(demo_cache "")
    if(DEFINED DEMO_CACHE)
      set(demo_cache -DDEMO_CACHE=${DEMO_CACHE})
    endif()
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -DSTATION=${STATION} -DDATA_TOOL=${DATA_TOOL} -DSCRIPT=${script} ${demo_cache}
              -DWORK=${folder} -DPREPARED=${WORK}/prepared -DARGS_REPORT=${WORK}/station_args.txt
              ${ARGN} -P "${sweep_runner}"
      RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(sweep_ran "${ran}" PARENT_SCOPE)
    set(sweep_said "${out}${err}" PARENT_SCOPE)
    return()
  endif()
  file(STRINGS "${WORK}/station_args.txt" station_args)
  set(station_env "")
  if(sweep_answer_at_stop)
    list(APPEND station_env OSTREL_ANSWER_AT_STOP=1)
  endif()
  foreach(argument IN LISTS ARGN)
    if(argument MATCHES "^-D(FAIL_AT_READ|FAIL_SYNC|FAIL_WRITE|READS_REPORT|WRITES_REPORT|BOOKS_REPORT)=(.*)$")
      list(APPEND station_env "OSTREL_${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    elseif(argument MATCHES "^-DSTATION_ENV=(.*)$")
      # A variable of the station's environment as it is (the full-disk
      # sweep's LD_PRELOAD and OSTREL_FULL_DISK_*); later runs only.
      list(APPEND station_env "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "sweep_run: unknown argument ${argument}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${folder}")
  file(COPY "${WORK}/prepared/" DESTINATION "${folder}")
  execute_process(
    COMMAND env ${station_env} "${STATION}" --workdir "${folder}" ${station_args} --script "${script}"
    WORKING_DIRECTORY "${folder}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 120)
  file(WRITE "${folder}/status.txt" "${status}\n")
  file(WRITE "${folder}/stderr.txt" "${err}")
  file(WRITE "${folder}/transcript.txt" "${out}")
  set(sweep_ran "${status}" PARENT_SCOPE)
  set(sweep_said "--- standard output:\n${out}--- standard error:\n${err}" PARENT_SCOPE)
endfunction()

# sweep_clean_run(<-D arguments>...): the script run clean into
# ${WORK}/clean, the folder it starts on made there once; it must pass.
function(sweep_clean_run)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  sweep_run("${WORK}/clean" "${SCRIPT}" ${ARGN})
  if(NOT sweep_ran EQUAL 0)
    message(FATAL_ERROR "the clean run failed:\n${sweep_said}")
  endif()
endfunction()

# The lines of FILE as a list; ";", "[" and "]" (which a CMake list does not
# keep) stand as {sc}, {lb} and {rb} until sweep_shown() puts them back.
function(sweep_lines file var)
  set(text "")
  if(EXISTS "${file}")
    file(READ "${file}" text)
  endif()
  string(REPLACE ";" "{sc}" text "${text}")
  string(REPLACE "[" "{lb}" text "${text}")
  string(REPLACE "]" "{rb}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(sweep_shown text var)
  string(REPLACE "{sc}" ";" text "${text}")
  string(REPLACE "{lb}" "[" text "${text}")
  string(REPLACE "{rb}" "]" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The texts of the boxes the run showed after its fault, in order: those
# the transcript lists after the first line matching MARKER (the log of the
# injected fault; without one, after the lines it shares with the clean
# transcript CLEAN), then the box still showing when the script stopped
# (standard error's "found message"). Sets <var> (a list, kept as by
# sweep_lines) and <var>_lines (the script line at which each was met, "-"
# where the transcript does not say). What the transcript tells after the
# stop (the seam OSTREL_ANSWER_AT_STOP, see sweep_run) is not among them:
# <var>_answered is TRUE when the box showing at the stop was answered
# there, and <var>_after lists the boxes shown after that answer (answered
# or still showing when the station settled); <var>_stop_told is TRUE when
# the transcript tells the stop at all (the seam was armed and a box showed).
function(sweep_boxes run marker clean var)
  sweep_lines("${run}/transcript.txt" lines)
  set(after "")
  set(answered FALSE)
  list(FIND lines "log tras la parada: respuesta ok" stop_at)
  set(stop_told FALSE)
  if(NOT stop_at EQUAL -1)
    set(stop_told TRUE)
    math(EXPR first_after "${stop_at} + 1")
    list(SUBLIST lines ${first_after} -1 after_lines)
    list(SUBLIST lines 0 ${stop_at} lines)
    foreach(line IN LISTS after_lines)
      if(line MATCHES "^message style=[0-9]+ title=\".*\" text=\"(.*)\" answer=[0-9]+$")
        if(NOT answered)
          # The answer to the stop's own box.
          set(answered TRUE)
        else()
          list(APPEND after "${CMAKE_MATCH_1}")
        endif()
      elseif(line MATCHES "^log tras la parada: caja en espera \"(.*)\"$")
        list(APPEND after "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  set(${var}_stop_told ${stop_told} PARENT_SCOPE)
  set(${var}_answered ${answered} PARENT_SCOPE)
  set(${var}_after "${after}" PARENT_SCOPE)
  set(start -1)
  set(index 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "${marker}")
      set(start ${index})
      break()
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(start EQUAL -1)
    sweep_lines("${clean}" clean_lines)
    set(start 0)
    list(LENGTH lines count)
    list(LENGTH clean_lines clean_count)
    while(start LESS count AND start LESS clean_count)
      list(GET lines ${start} a)
      list(GET clean_lines ${start} b)
      if(NOT a STREQUAL b)
        break()
      endif()
      math(EXPR start "${start} + 1")
    endwhile()
  endif()
  set(boxes "")
  set(where "")
  set(index 0)
  foreach(line IN LISTS lines)
    if(index GREATER_EQUAL start AND line MATCHES "^message style=[0-9]+ title=\".*\" text=\"(.*)\" answer=[0-9]+$")
      list(APPEND boxes "${CMAKE_MATCH_1}")
      list(APPEND where "-")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  # A helper program of the station may write into the same standard error
  # (a stand-in's "OK …"), even within the line, after the box's text too:
  # the line's number and the box are looked for apart.
  sweep_lines("${run}/stderr.txt" err)
  set(number "-")
  foreach(line IN LISTS err)
    if(line MATCHES "^line ([0-9]+): ")
      set(number ${CMAKE_MATCH_1})
    endif()
    if(line MATCHES "found message \"(.*)\"( still waiting)?(OK .*)?$")
      list(APPEND boxes "${CMAKE_MATCH_1}")
      list(APPEND where "${number}")
    endif()
  endforeach()
  set(${var} "${boxes}" PARENT_SCOPE)
  set(${var}_lines "${where}" PARENT_SCOPE)
endfunction()

# The kind of a box's text after a failure: one-shape, done (something
# committed, then the one shape or the stop), stopped, closed, unexpected,
# notice (the failed sync's own), question, or other.
function(sweep_kind text var)
  if(text MATCHES "^${sweep_one_shape}$")
    set(kind one-shape)
  elseif(text MATCHES "^[^{]+{sc} no se pudo seguir: (${sweep_one_shape}|${sweep_stopped})$")
    set(kind done)
  elseif(text MATCHES "^${sweep_stopped}$")
    set(kind stopped)
  elseif(text MATCHES "^${sweep_closed}$")
    set(kind closed)
  elseif(text MATCHES "^${sweep_unexpected}$")
    set(kind unexpected)
  elseif(text MATCHES "^${sweep_notice}$" OR text MATCHES "^[^{]+{sc} no se pudo seguir: ${sweep_notice}$")
    # The notice, alone or after what the action committed before the
    # commit whose sync failed ("Renglón eliminado; no se pudo seguir: …").
    set(kind notice)
  elseif(text MATCHES "\\?$")
    # A question the action asks (leaving the system, say): no refusal.
    set(kind question)
  else()
    set(kind other)
  endif()
  set(${var} ${kind} PARENT_SCOPE)
endfunction()

# What names one failure in a box: "NAME (NN)" of the one shape within it,
# else the whole text.
function(sweep_failure_named text var)
  if(text MATCHES "Problemas al (leer|grabar) ([A-Z0-9-]+): .+ (\\([0-9][0-9]\\))!$")
    set(${var} "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}" PARENT_SCOPE)
  else()
    set(${var} "${text}" PARENT_SCOPE)
  endif()
endfunction()

# Whether `text` tells a failure of a file in `sweep_goes_on` (the session's
# log record, an operation of its own: told, it stops nothing else).
function(sweep_goes_on_box text var)
  sweep_failure_named("${text}" named)
  string(REGEX REPLACE " .*" "" named_file "${named}")
  list(FIND sweep_goes_on "${named_file}" at)
  if(at EQUAL -1)
    set(${var} FALSE PARENT_SCOPE)
  else()
    set(${var} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The books report of a run, up to where its script stopped, as lists:
# <var>_reads and <var>_syncs (reads and syncs made before each state),
# <var>_kinds (start, commit, unsure), <var>_states (the tables' hashes,
# one string per state), <var>_lines (the script line during which each
# was noted) and <var>_marks (the lines started, in order). What the
# station committed after its script stopped is its own closing: that may
# release what the station held (sweep_housekeeping) and nothing more;
# <var>_closing names the other files it changed (empty when none), for
# the sweeps to fail the run.
function(sweep_books report var)
  sweep_lines("${report}" lines)
  set(reads "")
  set(syncs "")
  set(kinds "")
  set(states "")
  set(at_lines "")
  set(marks "")
  set(current 0)
  set(after_stop FALSE)
  set(closing_state "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "stopped")
      set(after_stop TRUE)
    elseif(after_stop)
      if(line MATCHES "^[0-9]+ [0-9]+ [a-z]+ (.*)$")
        string(REPLACE " " "," closing_state "${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "^line ([0-9]+)$")
      set(current ${CMAKE_MATCH_1})
      list(APPEND marks ${current})
    elseif(line MATCHES "^([0-9]+) ([0-9]+) ([a-z]+) (.*)$")
      list(APPEND at_lines ${current})
      list(APPEND reads ${CMAKE_MATCH_1})
      list(APPEND syncs ${CMAKE_MATCH_2})
      list(APPEND kinds ${CMAKE_MATCH_3})
      string(REPLACE " " "," state "${CMAKE_MATCH_4}")
      list(APPEND states "${state}")
    endif()
  endforeach()
  set(${var}_reads "${reads}" PARENT_SCOPE)
  set(${var}_syncs "${syncs}" PARENT_SCOPE)
  set(${var}_kinds "${kinds}" PARENT_SCOPE)
  set(${var}_states "${states}" PARENT_SCOPE)
  set(${var}_lines "${at_lines}" PARENT_SCOPE)
  set(${var}_marks "${marks}" PARENT_SCOPE)
  set(closing "")
  if(NOT closing_state STREQUAL "" AND states)
    list(GET states -1 at_stop)
    sweep_books_differ("${at_stop}" "${closing_state}" differ)
    string(REPLACE ", " ";" closing "${differ}")
    list(REMOVE_ITEM closing ${sweep_housekeeping})
    list(JOIN closing ", " closing)
  endif()
  set(${var}_closing "${closing}" PARENT_SCOPE)
endfunction()

# The data files whose records differ between two states.
function(sweep_books_differ a b var)
  string(REPLACE "," ";" a_tables "${a}")
  string(REPLACE "," ";" b_tables "${b}")
  set(differ "")
  foreach(entry IN LISTS a_tables)
    list(FIND b_tables "${entry}" at)
    if(at EQUAL -1 AND entry MATCHES "^([^=]+)=")
      list(APPEND differ "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  foreach(entry IN LISTS b_tables)
    if(entry MATCHES "^([^=]+)=")
      set(table "${CMAKE_MATCH_1}")
      if(NOT "${a}," MATCHES "(^|,)${table}=")
        list(APPEND differ "${table}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES differ)
  string(REPLACE ";" ", " differ "${differ}")
  set(${var} "${differ}" PARENT_SCOPE)
endfunction()

# The boxes seen, for a failure's message.
function(sweep_boxes_said boxes where var)
  set(said "")
  set(index 0)
  foreach(text IN LISTS boxes)
    list(GET where ${index} line)
    sweep_shown("${text}" shown)
    if(line STREQUAL "-")
      string(APPEND said "\n      answered: \"${shown}\"")
    else()
      string(APPEND said "\n      showing at line ${line}: \"${shown}\"")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(said STREQUAL "")
    set(said " (no box)")
  endif()
  set(${var} "${said}" PARENT_SCOPE)
endfunction()

# sweep_script_lines(<var>): the script's lines, kept as sweep_lines keeps
# them, each ending in "|" so that no blank line is lost from the count; the
# files beside the script (its header's) copied into ${WORK}, where the
# scripts sweep_write_script writes are run from.
function(sweep_script_lines var)
  file(READ "${SCRIPT}" text)
  string(REPLACE "|" "{bar}" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" "|\n" text "${text}")
  file(WRITE "${WORK}/script_marked.txt" "${text}|\n")
  sweep_lines("${WORK}/script_marked.txt" lines)
  set(${var} "${lines}" PARENT_SCOPE)
  get_filename_component(dir "${SCRIPT}" DIRECTORY)
  file(GLOB beside_files "${dir}/*")
  foreach(beside IN LISTS beside_files)
    get_filename_component(beside_name "${beside}" NAME)
    if(NOT EXISTS "${WORK}/${beside_name}" AND NOT IS_DIRECTORY "${beside}")
      file(COPY "${beside}" DESTINATION "${WORK}")
    endif()
  endforeach()
endfunction()

# sweep_write_script(<lines> <file>): lines (as sweep_script_lines keeps
# them, or added ones such as "answer ok") written as a script.
function(sweep_write_script lines file)
  list(JOIN lines "\n" text)
  sweep_shown("${text}" text)
  string(REPLACE "|\n" "\n" text "${text}\n")
  string(REPLACE "{bar}" "|" text "${text}")
  file(WRITE "${file}" "${text}")
endfunction()

# Rule b, for the caller's run (its `boxes`, `said` and `head`): the
# failure the first box names, told again by a later box. Appends the fault
# to the caller's `found`.
function(sweep_rule_told_twice)
  list(LENGTH boxes count)
  if(count LESS 2)
    return()
  endif()
  list(GET boxes 0 first)
  sweep_failure_named("${first}" named)
  list(SUBLIST boxes 1 -1 later)
  foreach(text IN LISTS later)
    sweep_failure_named("${text}" again)
    if(again STREQUAL named)
      sweep_shown("${named}" shown)
      set(found "${found}${head} rule b: the failure (${shown}) is told twice; boxes:${said}\n" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# How many of the boxes in list `boxes_var` count for rule e: the first, and
# every later one but those telling a failure of the session's log record
# (sweep_goes_on: an operation of its own, as the login's closing record
# written when the session ends after the failure).
function(sweep_count_stopping boxes_var var)
  set(count 0)
  foreach(text IN LISTS ${boxes_var})
    sweep_goes_on_box("${text}" goes_on)
    if(count EQUAL 0 OR NOT goes_on)
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# Rule e, for the caller's run (its `status`, `run`, `n`, `boxes`, `boxes_lines`,
# `boxes_answered`, `boxes_after` and `head`): the failure stops its action.
# The script stopped at the box; the same run with that box answered and
# nothing after it typed must show no further box: with no new input, any
# box would be the same action going on after its failure was told, or
# telling it again in other words. The run itself answered the box at its
# stop and settled (sweep_run): the boxes it showed after the fault, the
# answered one among them, are counted as that run's would be. A failure of
# a file in `sweep_goes_on` goes on by design. A run whose transcript does
# not tell the stop (made without the seam) is made again with that box
# answered, as a second run: `tag` names its script ("read", "write"),
# `fault` is the option that makes the run's fault again, `marker` what
# marks the fault's box in a transcript. `checked`: whether the first box is
# one the rule holds to; `what` how the fault reads. Appends it to the
# caller's `found`.
function(sweep_rule_stops checked tag fault marker what)
  if(NOT checked OR NOT status STREQUAL "1" OR NOT boxes)
    return()
  endif()
  list(GET boxes 0 first)
  sweep_goes_on_box("${first}" goes_on)
  if(goes_on)
    return()
  endif()
  list(GET boxes_lines -1 stopped_line)
  if(stopped_line STREQUAL "-" OR NOT stopped_line GREATER 1)
    return()
  endif()
  if(NOT boxes_stop_told)
    # A run made without the seam (a sweep that started the station its own
    # way): the same run again, that box answered and nothing typed after it.
    if(NOT DEFINED script_lines)
      sweep_script_lines(script_lines)
    endif()
    math(EXPR keep "${stopped_line} - 1")
    list(SUBLIST script_lines 0 ${keep} follow_lines)
    list(APPEND follow_lines "answer ok")
    set(follow_script "${WORK}/${script_name}.${tag}${n}.script")
    sweep_write_script("${follow_lines}" "${follow_script}")
    sweep_run("${run}_answered" "${follow_script}" ${fault})
    sweep_boxes("${run}_answered" "${marker}" "${WORK}/clean/transcript.txt" answered_boxes)
    sweep_count_stopping(answered_boxes answered_count)
    if(answered_count GREATER 1)
      sweep_boxes_said("${answered_boxes}" "${answered_boxes_lines}" answered_said)
      set(found "${found}${head} rule e: ${what} (its box answered, nothing more typed); boxes:${answered_said}\n"
          PARENT_SCOPE)
    else()
      file(REMOVE_RECURSE "${run}_answered")
      file(REMOVE "${follow_script}")
    endif()
    return()
  endif()
  # The boxes of the answered run: those before the stop, the stop's own
  # (the last, when answered: else it never closed), and those after it.
  set(answered_boxes "${boxes}")
  if(NOT boxes_answered)
    list(REMOVE_AT answered_boxes -1)
  endif()
  set(answered_lines "")
  foreach(text IN LISTS answered_boxes)
    list(APPEND answered_lines "-")
  endforeach()
  foreach(text IN LISTS boxes_after)
    list(APPEND answered_boxes "${text}")
    list(APPEND answered_lines "${stopped_line}")
  endforeach()
  sweep_count_stopping(answered_boxes answered_count)
  if(answered_count GREATER 1)
    sweep_boxes_said("${answered_boxes}" "${answered_lines}" answered_said)
    set(found "${found}${head} rule e: ${what} (its box answered, nothing more typed); boxes:${answered_said}\n"
        PARENT_SCOPE)
  endif()
endfunction()

# The end of rule c, for the caller's run (its `books_closing`, `boxes`,
# `said` and `head`): the station wrote nothing after its script stopped but
# the release of what it held, or, after a failure of the session's log
# record (which stops nothing: sweep_goes_on), what the session went on to do.
# Appends the fault to the caller's `found`.
function(sweep_rule_closing)
  set(goes_on FALSE)
  if(boxes)
    list(GET boxes 0 first)
    sweep_goes_on_box("${first}" goes_on)
  endif()
  if(books_closing AND NOT goes_on)
    set(found "${found}${head} rule c: after its script stopped the station wrote ${books_closing}; boxes:${said}\n"
        PARENT_SCOPE)
  endif()
endfunction()

# The end of one run, for the caller's `run` and `found`: a run that passed
# leaves no folder; one that failed adds its faults to the caller's
# `problems` and counts in its `failed_runs`.
function(sweep_run_judged)
  if(found STREQUAL "")
    file(REMOVE_RECURSE "${run}")
  else()
    set(problems "${problems}${found}" PARENT_SCOPE)
    math(EXPR failed "${failed_runs} + 1")
    set(failed_runs ${failed} PARENT_SCOPE)
  endif()
endfunction()

# A sweep whose clean run gave it nothing to fail (no read, no change of a
# shared file, no write to the data folder): said as skipped, `why` after
# it, and ctest counts the test skipped (its SKIP_REGULAR_EXPRESSION,
# tests/e2e/CMakeLists.txt), never passed as if it had swept. The caller
# returns after it.
function(sweep_skipped why)
  message(STATUS "SKIPPED: nothing to sweep: ${script_name}: ${why}")
endfunction()

# The sweep's verdict, for the caller's `problems` and `failed_runs`: each
# fault printed as it is, one a line with its boxes under it (a fatal
# error's text would be wrapped), then the failure naming `tried` runs and
# what they were (`what`); or, when none failed, `passed`.
function(sweep_verdict tried what passed)
  if(NOT problems STREQUAL "")
    sweep_shown("${problems}" shown)
    message(NOTICE "${shown}")
    message(FATAL_ERROR "${SCRIPT}: ${failed_runs} of ${tried} runs (${what}) broke the rule, as listed above; each "
                        "run's folder is kept under ${WORK}")
  endif()
  message(STATUS "${passed}")
endfunction()

# sweep_points(<first> <last> <count> <var>): `count` points spread evenly
# over first..last, the first and the last among them (every one when
# `count` is "every" or covers them all, or with OSTREL_LONG_RUNS=1).
function(sweep_points first last count var)
  set(points "")
  math(EXPR span "${last} - ${first}")
  if("$ENV{OSTREL_LONG_RUNS}" STREQUAL "1" OR count STREQUAL "every" OR count GREATER span OR count LESS 2)
    foreach(n RANGE ${first} ${last})
      list(APPEND points ${n})
    endforeach()
  else()
    math(EXPR last_step "${count} - 1")
    foreach(i RANGE 0 ${last_step})
      math(EXPR n "${first} + (${i} * ${span}) / ${last_step}")
      list(APPEND points ${n})
    endforeach()
    list(REMOVE_DUPLICATES points)
  endif()
  set(${var} "${points}" PARENT_SCOPE)
endfunction()
