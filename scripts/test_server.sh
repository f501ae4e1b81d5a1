# Throwaway PostgreSQL clusters for the tests of the server engine, sourced
# by scripts/test.sh:
#   test_server_start   initdb in a temporary folder (as the "postgres" user
#                       when run as root, made when missing), listening on
#                       loopback only on a free port; exports OSTREL_TEST_PG.
#                       Beside it, a cluster whose messages are Spanish
#                       (lc_messages es_VE.UTF-8, the locale made when
#                       missing and this is root); exports OSTREL_TEST_PG_ES,
#                       left unset when the locale cannot be had (its tests
#                       then skip, saying why). Clusters whose messages are
#                       German and French likewise (OSTREL_TEST_PG_DE,
#                       OSTREL_TEST_PG_FR). And a small cluster of 8
#                       connections (3 kept for the superuser), for a server
#                       with its slots all but taken; exports OSTREL_TEST_PG_SMALL
#   test_server_stop    stops them and removes their folders (test.sh traps it on EXIT)

# One cluster in a new folder: $1 the variable to export its location in,
# $2 more server options. Its folder is added to test_server_dirs.
test_server_cluster() {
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
  local dir
  dir="$(mktemp -d "${TMPDIR:-/tmp}/ostrel-pg-XXXXXX")"
  chmod 755 "$dir"
  [ ${#as[@]} -gt 0 ] && chown postgres "$dir"
  test_server_dirs+=("$dir")
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 20000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  "${as[@]}" "$bin/initdb" -D "$dir/data" -U postgres -A trust --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; return 1; }
  # Throwaway data: no fsync. Many test processes at once: many connections.
  "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -w -l "$dir/server.log" \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=400 $2" \
    start >/dev/null || { cat "$dir/server.log" >&2; return 1; }
  export "$1=postgresql://postgres@127.0.0.1:$port"
}

# A locale (es_VE: the one a server installed in Venezuela gets from
# initdb) made here when missing (root only), with the server's messages in
# its language installed; false when it cannot be had.
test_server_locale() {
  local lang="${1%%_*}"
  [ -f "$(ls /usr/share/locale/"$lang"/LC_MESSAGES/postgres-*.mo 2>/dev/null | head -n 1)" ] || return 1
  locale -a 2>/dev/null | grep -qix "$1.utf8" && return 0
  [ "$(id -u)" -eq 0 ] || return 1
  localedef -i "$1" -f UTF-8 "$1.UTF-8" >/dev/null 2>&1 || return 1
  locale -a 2>/dev/null | grep -qix "$1.utf8"
}

# A cluster whose messages are in the language of locale $2, exported in $1;
# left unset, saying so, when the locale cannot be had.
test_server_language_cluster() {
  unset "$1"
  if test_server_locale "$2"; then
    test_server_cluster "$1" "-c lc_messages=$2.UTF-8" || unset "$1"
  else
    echo "SKIPPED: no hay locale $2 ni mensajes del servidor en su idioma: las pruebas de $1 se omiten" >&2
  fi
}

test_server_start() {
  test_server_dirs=()
  test_server_cluster OSTREL_TEST_PG "" || return 1
  unset OSTREL_TEST_PG_SMALL
  test_server_language_cluster OSTREL_TEST_PG_ES es_VE
  test_server_language_cluster OSTREL_TEST_PG_DE de_DE
  test_server_language_cluster OSTREL_TEST_PG_FR fr_FR
  # The options after the shared ones win: max_connections given twice.
  test_server_cluster OSTREL_TEST_PG_SMALL "-c max_connections=8 -c superuser_reserved_connections=3" ||
    unset OSTREL_TEST_PG_SMALL
  return 0
}

test_server_stop() {
  [ -n "${test_server_dirs+x}" ] || return 0
  local dir
  for dir in "${test_server_dirs[@]}"; do
    if [ "$(id -u)" -eq 0 ]; then
      runuser -u postgres -- "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    else
      "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
  done
  test_server_dirs=()
}
