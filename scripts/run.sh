#!/usr/bin/env bash
# Installs what is missing, builds the program, the command-line tool and their data (not the
# tests), and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target rt5064n rt5064n-clone
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display available: the program needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run build/bin/rt5064n" >&2
  exit 1
fi
exec build/bin/rt5064n
