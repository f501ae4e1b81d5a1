#!/usr/bin/env bash
# The station in real windows on an X server: starts a virtual X server of
# its own (Xvfb, no window manager), a station on a fresh demo restaurant,
# and drives it with real mouse clicks and key presses (xdotool) as a cashier
# would: a wrong access key gives "Usuario no existe o está desactivado!",
# Enter answers it, the right key opens the floor, "Salir" asks "Desea Salir
# del Sistema?" and "Sí" ends the station. At each form and each message box
# it reads the screen and checks that the window is painted: the form's back
# colour and text, the box's light background with its text inside the box
# (the box fits its text) and no black.
#
# The screen is read from the server's own framebuffer (Xvfb -fbdir), that
# is, what a monitor would show. Do not read it with xwd: on a screen with
# more than one visual (Xvfb offers 32-bit ones) xwd puts the picture
# together window by window and leaves black every window that lies wholly
# inside another one, such as a message box over its form, although the
# screen shows the box painted.
#
# usage: test_real_window.sh STATION DATA_TOOL [WORK_FOLDER]
# Prints "SKIPPED: ..." and exits 0 where Xvfb, xdotool or ImageMagick is
# missing (ctest counts that as skipped, never as passed).
set -euo pipefail
station="$1"
data_tool="$2"
work="${3:-$(mktemp -d "${TMPDIR:-/tmp}/ostrel-ventana-XXXXXX")}"

for tool in Xvfb xdotool xwininfo convert compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: no se encontró $tool (paquetes xvfb, xdotool, x11-utils, imagemagick)"
    exit 0
  fi
done

rm -rf "$work"
mkdir -p "$work/fb"
xvfb_pid=""
station_pid=""
stop() {
  if [ -n "$station_pid" ]; then kill "$station_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap stop EXIT

fail() {
  echo "FALLA: $*" >&2
  [ -f "$work/station.log" ] && sed 's/^/  estación: /' "$work/station.log" >&2
  exit 1
}

"$data_tool" --workdir "$work/demo" demo >"$work/demo.log" 2>&1 || fail "no se pudo crear la demostración"

# A display number of its own: Xvfb writes the one it took on descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work/fb" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# On two busy cores the server can take many seconds to come up: the wait
# is for it, bounded only so that a server that never comes is told.
for _ in $(seq 1 1200); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb no arrancó: $(cat "$work/xvfb.log")"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
# The station starts once the display answers a client: under a heavy
# parallel load the first connection can come before the server takes it.
answered=0
for _ in $(seq 1 1200); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && { answered=1; break; }
  sleep 0.1
done
((answered)) || fail "Xvfb no atendió a ningún cliente en $DISPLAY: $(cat "$work/xvfb.log")"

QT_QPA_PLATFORM=xcb "$station" --workdir "$work/demo" --station CAJA1 --fiscal-station FISC01 \
  >"$work/station.log" 2>&1 &
station_pid=$!

# The station's visible window whose whole title matches $1 (waits up to
# 60 s, for two busy cores; xdotool's own --name search also takes titles
# that do not match).
window() {
  local id
  for _ in $(seq 1 600); do
    for id in $(xdotool search --onlyvisible --pid "$station_pid" --name . 2>/dev/null); do
      if xdotool getwindowname "$id" 2>/dev/null | grep -qxE "$1"; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no apareció la ventana \"$1\""
}

# The window's place on the screen as WxH+X+Y.
place() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}

# Waits until the window with id $1 is gone (up to 30 s).
gone() {
  for _ in $(seq 1 300); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    [ "$(xwininfo -id "$1" 2>/dev/null | awk '/Map State/ {print $3}')" = IsViewable ] || return 0
    sleep 0.1
  done
  fail "la ventana $1 sigue en pantalla"
}

# Clicks at x, y inside window $1, then moves the pointer (which Xvfb draws
# on the screen) out of every window, each move made before the next step
# (--sync). The server hands the station its input in the order it came, so
# a click needs no pause after it: what it does is waited for by the step
# that looks for it (window, expect, gone).
click() {
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1 mousemove --sync 1020 760
}

# Waits until window $1 has the keyboard focus (up to 10 s): keys sent
# before that would reach the window that had it.
focused() {
  for _ in $(seq 1 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "la ventana $1 no tomó el foco del teclado"
}

# The part $2 (WxH+X+Y) of the screen as the monitor shows it, into $1.
capture() {
  convert "xwd:$work/fb/Xvfb_screen0" -crop "$2" +repage "$1"
}

# Share (0..1) of the pixels of picture $1 within fuzz $3 of colour $2.
share() {
  local size differ
  size="$(convert "$1" -format '%wx%h' info:)"
  convert -size "$size" "xc:$2" "$work/solid.png"
  differ="$(compare -metric AE -fuzz "$3" "$1" "$work/solid.png" null: 2>&1 >/dev/null || true)"
  awk -v d="$differ" -v s="$size" 'BEGIN { split(s, a, "x"); n = a[1] * a[2]; printf "%.4f", (n - d) / n }'
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# A form (window $1, called $2 in messages) is painted: at least $4 of it in
# its back colour $3, and some text in colour $5.
form_painted() {
  local picture="$work/$2.png" back text
  capture "$picture" "$(place "$1")"
  back="$(share "$picture" "$3" 3%)"
  text="$(share "$picture" "$5" 12%)"
  at_least "$back" "$4" && at_least "$text" 0.002 && return 0
  echo "$2: fondo $3 $back, texto $5 $text" >"$work/why"
  return 1
}

# A message box (window $1, called $2) is painted and fits its text: mostly
# the light background of a box, dark text pixels, the text clear of the
# box's edges, and no black area.
box_painted() {
  local picture="$work/$2.png" geometry light text black inked
  geometry="$(place "$1")"
  capture "$picture" "$geometry"
  light="$(share "$picture" '#efefef' 2%)"
  text="$(share "$picture" black 30%)"
  black="$(share "$picture" black 1%)"
  # Where the dark pixels (text, icon outline) lie: WxH+X+Y inside the box.
  inked="$(convert "$picture" -fuzz 30% -fill white +opaque black -format '%@' info: 2>/dev/null)"
  [[ "$inked" =~ ^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$ ]] || inked="0x0+0+0"
  local w h iw ih ix iy
  w="${geometry%%x*}"
  h="${geometry#*x}" && h="${h%%+*}"
  iw="${inked%%x*}"
  ih="${inked#*x}" && ih="${ih%%+*}"
  ix="$(echo "$inked" | cut -d+ -f2)"
  iy="$(echo "$inked" | cut -d+ -f3)"
  if at_least "$light" 0.5 && at_least "$text" 0.01 && at_least 0.3 "$black" &&
    ((ix >= 4 && iy >= 4 && ix + iw <= w - 4 && iy + ih <= h - 4)); then
    return 0
  fi
  echo "$2 ($geometry): fondo claro $light, texto $text, negro $black, texto en $inked" >"$work/why"
  return 1
}

# Retries check "$@" for up to 5 s (painting follows the map).
expect() {
  for _ in $(seq 1 25); do
    "$@" && return 0
    sleep 0.2
  done
  fail "$(cat "$work/why")"
}

# The access form: its keypad is where its definition puts it.
login="$(window 'QV - Acceso al Sistema de Ventas')"
expect form_painted "$login" acceso '#00ffff' 0.4 '#000080'

# A key that names nobody: 9, Aceptar.
click "$login" 371 94
click "$login" 303 316
box="$(window QV)"
expect box_painted "$box" usuario_no_existe
focused "$box"
xdotool key Return
gone "$box"
expect form_painted "$login" acceso_de_nuevo '#00ffff' 0.4 '#000080'

# The demo's cashier, 1234, Aceptar: the floor.
click "$login" 236 206
click "$login" 303 206
click "$login" 371 206
click "$login" 236 150
click "$login" 303 316
floor="$(window '.*USUARIO: .*CAJA: 01.*')"
expect form_painted "$floor" mesas '#f4e8d0' 0.3 black

# "Salir" asks; the preselected answer is No, Shift+Tab and Space choose Sí.
click "$floor" 742 477
box="$(window QV)"
expect box_painted "$box" desea_salir
focused "$box"
# One key after the other, in the order the server hands them on.
xdotool key shift+Tab space
for _ in $(seq 1 100); do
  kill -0 "$station_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$station_pid" 2>/dev/null && fail "la estación no terminó al contestar Sí"
status=0
wait "$station_pid" || status=$?
station_pid=""
((status == 0)) || fail "la estación terminó con estado $status"
echo "Formularios y cuadros de mensaje legibles en una ventana real ($work)"
