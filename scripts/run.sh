#!/usr/bin/env bash
# Installs what a station computer is missing, builds the station and the
# data tool (scripts/setup.sh --station), (re)creates the demo restaurant and
# starts a station on it. Without a display it runs a short scripted tour
# instead and saves a picture of each form it passes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"
work="${OSTREL_DEMO_DIR:-$root/work-demo}"
station="${OSTREL_STATION:-CAJA1}"

bash "$root/scripts/setup.sh" --station
# Under a station still open on the folder the tool re-makes nothing: it
# says so in one line and this script stops there.
"$build/bin/ostrel-data" --workdir "$work" demo
echo "Restaurante de demostración en $work"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/ostrel" --workdir "$work" --station "$station" --fiscal-station FISC01
fi

echo "No hay pantalla: se recorre la demostración sin ventanas."
rm -rf "$work/RECORRIDO"
export QT_QPA_PLATFORM=offscreen
if "$build/bin/ostrel" --workdir "$work" --station "$station" --fiscal-station FISC01 --script "$root/scripts/tour.script"; then
  echo "Imágenes de cada formulario en $work/RECORRIDO/"
  ls "$work/RECORRIDO"
else
  echo "El recorrido falló (ver arriba)." >&2
  exit 1
fi
