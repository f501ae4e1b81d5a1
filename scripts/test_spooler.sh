# A throwaway CUPS scheduler for the print-spooler tests, sourced by
# scripts/test.sh:
#   test_spooler_start  cupsd with a configuration of its own in a temporary
#                       folder, listening on loopback only on a free port, with
#                       the "ostrelarchivo" backend: a queue whose device is
#                       "ostrelarchivo:" writes each job's bytes, untouched, to
#                       <folder>/salida/<queue>/<job id>. Exports
#                       OSTREL_TEST_CUPS (host:port) and OSTREL_TEST_CUPS_OUT
#                       (the salida folder). Queues are made by the tests.
#   test_spooler_stop   stops it and removes the folder (test.sh traps it on EXIT)
# Run as root the scheduler hands its jobs to the "lp" user, as an installed
# one does; run as any other user it runs as that user.

test_spooler_start() {
  local cupsd
  cupsd="$(command -v cupsd || echo /usr/sbin/cupsd)"
  if [ ! -x "$cupsd" ] || ! command -v lpadmin >/dev/null; then
    echo "No se encontró cupsd o lpadmin (paquetes cups y cups-client)" >&2
    return 1
  fi
  test_spooler_dir="$(mktemp -d "${TMPDIR:-/tmp}/ostrel-cups-XXXXXX")"
  chmod 755 "$test_spooler_dir"
  local d="$test_spooler_dir"
  mkdir -p "$d/spool" "$d/cache" "$d/state" "$d/tmp" "$d/log" "$d/ppd" "$d/bin/backend" "$d/salida"
  ln -s /usr/lib/cups/daemon "$d/bin/daemon"
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 20000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  cat >"$d/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$d/cups-files.conf" <<EOF
ServerRoot $d
ServerBin $d/bin
RequestRoot $d/spool
CacheDir $d/cache
StateDir $d/state
TempDir $d/tmp
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
Sandboxing Relaxed
EOF
  if [ "$(id -u)" -eq 0 ]; then
    printf 'User lp\nGroup lp\n' >>"$d/cups-files.conf"
    chown lp "$d/salida" "$d/tmp"
  fi
  cat >"$d/bin/backend/ostrelarchivo" <<EOF
#!/bin/sh
# Writes the job's bytes as they came (the spooled file, else standard input)
# to $d/salida/<queue>/<job id>, whole, by a rename.
if [ \$# -eq 0 ]; then echo 'direct ostrelarchivo "Unknown" "Archivo de pruebas"'; exit 0; fi
out="$d/salida/\$PRINTER"
mkdir -p "\$out" || exit 1
if [ \$# -ge 6 ]; then cat -- "\$6"; else cat; fi >"\$out/\$1.tmp" && mv -- "\$out/\$1.tmp" "\$out/\$1"
EOF
  chmod 755 "$d/bin/backend/ostrelarchivo"
  "$cupsd" -f -c "$d/cupsd.conf" -s "$d/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  test_spooler_pid=$!
  for _ in $(seq 1 50); do
    lpstat -h "127.0.0.1:$port" -r >/dev/null 2>&1 && break
    kill -0 "$test_spooler_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! lpstat -h "127.0.0.1:$port" -r >/dev/null 2>&1; then
    cat "$d/log/cupsd.out" "$d/log/error_log" >&2 2>/dev/null
    test_spooler_stop
    return 1
  fi
  export OSTREL_TEST_CUPS="127.0.0.1:$port"
  export OSTREL_TEST_CUPS_OUT="$d/salida"
}

test_spooler_stop() {
  [ -n "${test_spooler_dir:-}" ] || return 0
  if [ -n "${test_spooler_pid:-}" ]; then
    kill "$test_spooler_pid" 2>/dev/null || true
    wait "$test_spooler_pid" 2>/dev/null || true
  fi
  rm -rf "$test_spooler_dir"
  test_spooler_dir=""
  test_spooler_pid=""
  unset OSTREL_TEST_CUPS OSTREL_TEST_CUPS_OUT
}
