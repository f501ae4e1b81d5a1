# shellcheck shell=bash
# Sourced by the set-up scripts: apt_install_missing PACKAGE... installs the
# packages not installed yet, quietly, and answers 0 when it installed any
# (1 when all were there). As root apt-get runs as it is; otherwise through
# sudo, which would drop an exported DEBIAN_FRONTEND, so it is handed over
# through env.
apt_install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 1
  echo "Instalando: ${missing[*]}"
  local run=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Faltan paquetes y no hay sudo: instálelos como root (su -c 'apt-get install ${missing[*]}')" \
           "o instale sudo y agregue este usuario al grupo sudo, y repita." >&2
      exit 1
    fi
    run=(sudo "${run[@]}")
  fi
  "${run[@]}" apt-get update -qq
  "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  return 0
}
