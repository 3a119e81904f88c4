#!/usr/bin/env bash
# Takes the pictures of the running program that the software-centre metadata and the documents
# show: starts the built program on a virtual display with a private home and a shipped clone
# file, opens pages through the tree with the keyboard and captures the main window.
# Usage: screenshots.sh [--dark] BUILD_DIR OUT_DIR [KEYS...]
# Without KEYS it takes the channel page (channels.png) and the bank overview (banks.png);
# with KEYS it presses them (xdotool key names, "click:X,Y" clicks the window there) and takes
# one picture, OUT_DIR/shot.png. --dark gives the program a dark desktop palette (Debian's
# qt6ct and its "darker" colours). QT_SCALE_FACTOR and the like pass through.
set -euo pipefail
dark=
if [ "${1:-}" = --dark ]; then
  dark=--dark
  shift
fi
build=$(realpath "$1")
out=$(realpath "$2")
shift 2
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian: xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$out"
cp "$(dirname "$0")/../data/RT5064N_Pmr.icf" "$home/Radio.icf"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
if [ -n "$dark" ]; then
  colours=/usr/share/qt6ct/colors/darker.conf
  [ -f "$colours" ] || { echo "qt6ct is missing (Debian: qt6ct)" >&2; exit 1; }
  mkdir -p "$XDG_CONFIG_HOME/qt6ct"
  printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\nstyle=Fusion\n' "$colours" \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
  export QT_QPA_PLATFORMTHEME=qt6ct
fi

# Runs inside the virtual display: $1 the program, then pairs of (keys, picture).
session() {
  "$1" "$home/Radio.icf" >/dev/null 2>&1 &
  local program=$! window=
  shift
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "RT5064N" | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  sleep 2
  while [ $# -ge 2 ]; do
    local keys=$1 picture=$2
    shift 2
    # The tree's root first, so that every list of keys starts from the same place.
    xdotool mousemove --window "$window" 60 70 click 1
    for key in $keys; do
      case $key in
        click:*) IFS=, read -r x y <<<"${key#click:}"; xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
        *) xdotool key --window "$window" "$key" ;;
      esac
      sleep 0.3
    done
    sleep 1
    import -window "$window" "$picture"
  done
  kill "$program"
  wait "$program" || true
}

if [ -n "${RT_SCREENSHOT_DISPLAY:-}" ]; then
  session "$build/bin/rt5064n" "$@"
  exit
fi
if [ $# -eq 0 ]; then
  set -- "Down Right Down Down" "$out/channels.png" "Down Down" "$out/banks.png"
else
  set -- "$*" "$out/shot.png"
fi
# This script again, inside the virtual display.
RT_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" $dark "$build" "$out" "$@"
