# A station that cannot start, as its user meets it: the station executable
# run for windows on the offscreen platform (or with no display at all) over
# a fresh working folder, its status, standard error and station log checked.
#   cmake -DSTATION=<exe> -DWORK=<folder> -P start_refusal.cmake
# Cases: a refused program table shows its reason in a box (the log says what
# the box showed) and in a scripted run shows none; a data server that turns
# the station away is told in Spanish, libpq's own words only in the log and
# never the password; with no display the station asks for one and makes
# nothing.
set(station_name REHUSADA)
set(log "${WORK}/STATIONS/${station_name}/${station_name}.log")

function(fresh_folder)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
endfunction()

# run(<environment...> -- <station arguments...>): sets rc, err and station_log.
function(run)
  list(FIND ARGN "--" split)
  list(SUBLIST ARGN 0 ${split} environment)
  math(EXPR first "${split} + 1")
  set(arguments "")
  list(LENGTH ARGN count)
  if(first LESS count)
    list(SUBLIST ARGN ${first} -1 arguments)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
                          "${STATION}" --workdir "${WORK}" --station ${station_name} ${arguments}
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE text TIMEOUT 60)
  set(station_log "")
  if(EXISTS "${log}")
    file(READ "${log}" station_log)
  endif()
  set(rc "${code}" PARENT_SCOPE)
  set(err "${text}" PARENT_SCOPE)
  set(station_log "${station_log}" PARENT_SCOPE)
endfunction()

# expect(<what> <condition...>)
function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${what}\n  status: ${rc}\n  stderr: ${err}\n  log: ${station_log}")
  endif()
endfunction()

function(contains text part out)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

set(offscreen --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen)
set(table_reason "Tabla de programas ${WORK}/PROGRAMAS.TXT, línea 1")

# A refused program table, in windows: the box shows it.
fresh_folder()
file(WRITE "${WORK}/PROGRAMAS.TXT" "PRINT = /no/existe\n")
run(${offscreen} --)
contains("${err}" "ostrel: ${table_reason}" said)
contains("${station_log}" "aviso en pantalla: ${table_reason}" boxed)
expect("a refused table: status 2, the reason on stderr" rc EQUAL 2 AND said)
expect("a refused table in windows: the box is shown" boxed)

# The same in a scripted run: no box.
fresh_folder()
file(WRITE "${WORK}/PROGRAMAS.TXT" "PRINT = /no/existe\n")
file(WRITE "${WORK}/none.script" "expect-form frmVentana\n")
run(${offscreen} -- --script "${WORK}/none.script")
contains("${station_log}" "aviso en pantalla" boxed)
expect("a refused table in a scripted run: status 2" rc EQUAL 2)
expect("a scripted run shows no box" NOT boxed)

# A data server nobody listens for.
fresh_folder()
run(${offscreen} -- --data "postgresql://caja:secreto@127.0.0.1:1/rest")
set(reason "no se pudo conectar con postgresql://caja:***@127.0.0.1:1/rest: el servidor de datos no acepta conexiones")
contains("${err}" "ostrel: ${reason}" said)
contains("${err}" "Connection refused" libpq_on_stderr)
contains("${station_log}" "Connection refused" libpq_in_log)
contains("${station_log}" "aviso en pantalla: No se pudo conectar con postgresql://caja:***@127.0.0.1:1/rest" boxed)
contains("${err}${station_log}" "secreto" password)
expect("a refused server: status 2 and the Spanish reason" rc EQUAL 2 AND said)
expect("libpq's words only in the log" libpq_in_log AND NOT libpq_on_stderr)
expect("a refused server in windows: the box is shown" boxed)
expect("the password never shown" NOT password)

# No display, no platform chosen and no script: the station asks for a display.
fresh_folder()
run(--unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --)
contains("${err}" "ostrel: no hay pantalla" said)
contains("${err}" "--script" hinted)
expect("no display: status 2, asking for a display or --script" rc EQUAL 2 AND said AND hinted)
expect("no display: nothing made" NOT EXISTS "${WORK}/STATIONS")
