# A throwaway PostgreSQL cluster for the tests of the server engine, sourced
# by scripts/test.sh:
#   test_server_start   initdb in a temporary folder (as the "postgres" user
#                       when run as root, made when missing), listening on
#                       loopback only on a free port; exports OSTREL_TEST_PG
#   test_server_stop    stops it and removes the folder (test.sh traps it on EXIT)

test_server_start() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "No se encontró initdb (paquete postgresql)" >&2
    return 1
  fi
  local as=()
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin postgres
    as=(runuser -u postgres --)
  fi
  test_server_dir="$(mktemp -d "${TMPDIR:-/tmp}/ostrel-pg-XXXXXX")"
  chmod 755 "$test_server_dir"
  [ ${#as[@]} -gt 0 ] && chown postgres "$test_server_dir"
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 20000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  test_server_ctl=("${as[@]}" "$bin/pg_ctl" -D "$test_server_dir/data")
  "${as[@]}" "$bin/initdb" -D "$test_server_dir/data" -U postgres -A trust --no-sync -E UTF8 >"$test_server_dir/initdb.log" 2>&1 ||
    { cat "$test_server_dir/initdb.log" >&2; return 1; }
  # Throwaway data: no fsync. Many test processes at once: many connections.
  "${test_server_ctl[@]}" -w -l "$test_server_dir/server.log" \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $test_server_dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400" \
    start >/dev/null || { cat "$test_server_dir/server.log" >&2; return 1; }
  export OSTREL_TEST_PG="postgresql://postgres@127.0.0.1:$port"
}

test_server_stop() {
  [ -n "${test_server_dir:-}" ] || return 0
  "${test_server_ctl[@]}" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$test_server_dir"
  test_server_dir=""
}
