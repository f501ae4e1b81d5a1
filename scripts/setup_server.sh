#!/usr/bin/env bash
# The data server's computer, for stations on several computers: installs
# the PostgreSQL server (only when missing), starts its cluster when it is
# down, and makes the stations' login and database when they are missing
# (the password asked on the terminal; never one of its own).
#
#   bash scripts/setup_server.sh [LOGIN [DATABASE]]     (default: ostrel restaurante)
#
# Until the server accepts connections from the network it prints the steps
# that allow them (listen_addresses, pg_hba.conf, a restart, port 5432);
# with everything in place it prints nothing. Run as root: the server's own
# commands run as its user through runuser.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# psql, createuser and createdb run as the postgres user, which may not
# enter the folder this script was started from: they start from /.
cd /
login="${1:-ostrel}"
database="${2:-restaurante}"

# The names go into SQL and command lines: plain lower-case names only.
for name in "$login" "$database"; do
  if ! [[ "$name" =~ ^[a-z_][a-z0-9_]{0,62}$ ]]; then
    echo "Nombre inválido \"$name\": solo minúsculas, dígitos y \"_\", sin empezar por dígito" >&2
    exit 2
  fi
done
if [ "$(id -u)" -ne 0 ]; then
  echo "Ejecute como root (su -c 'bash scripts/setup_server.sh'): el servidor se instala y se administra como root." >&2
  exit 1
fi

source "$root/scripts/apt_install.sh"
apt_install_missing postgresql || true

# The cluster the package made (the newest, when there are several).
read -r version cluster port status _ < <(pg_lsclusters --no-header | sort -V | tail -n1)
if [ "$status" != "online" ]; then
  pg_ctlcluster "$version" "$cluster" start
fi
as_postgres=(runuser -u postgres -- psql -p "$port" -qtAX -v ON_ERROR_STOP=1)

if [ -z "$("${as_postgres[@]}" -c "SELECT 1 FROM pg_roles WHERE rolname = '$login'")" ]; then
  if [ -t 0 ]; then
    echo "Contraseña del usuario \"$login\" de las estaciones:"
    runuser -u postgres -- createuser -p "$port" --pwprompt "$login"
  else
    echo "Falta el usuario de las estaciones; créelo desde una terminal:" >&2
    echo "  runuser -u postgres -- createuser -p $port --pwprompt $login" >&2
  fi
fi
if [ -n "$("${as_postgres[@]}" -c "SELECT 1 FROM pg_roles WHERE rolname = '$login'")" ] &&
   [ -z "$("${as_postgres[@]}" -c "SELECT 1 FROM pg_database WHERE datname = '$database'")" ]; then
  runuser -u postgres -- createdb -p "$port" --owner "$login" "$database"
fi

listening="$("${as_postgres[@]}" -c "SHOW listen_addresses")"
if [ "$listening" = "localhost" ] || [ "$listening" = "127.0.0.1" ]; then
  config="/etc/postgresql/$version/$cluster"
  cat <<STEPS
El servidor solo acepta conexiones de esta computadora. Para las estaciones de la red:
  1. En $config/postgresql.conf:
       listen_addresses = '*'
  2. En $config/pg_hba.conf, una línea por red de las estaciones (aquí 192.168.1.0/24):
       host  $database  $login  192.168.1.0/24  scram-sha-256
  3. Reinicie el servidor:
       pg_ctlcluster $version $cluster restart
  4. Abra el puerto $port/tcp solo a esa red, si hay cortafuegos:
       ufw allow from 192.168.1.0/24 to any port $port proto tcp
Cada estación usa entonces --data postgresql://$login@SERVIDOR:$port/$database
(la contraseña en ~/.pgpass del usuario de la estación, no en la línea de órdenes).
STEPS
fi
