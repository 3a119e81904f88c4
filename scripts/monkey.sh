#!/usr/bin/env bash
# monkey.sh STEPS SEED: a longer random walk through the main window (STEPS per model variant,
# from SEED) in the sanitizer tree build-sanitize/, built first when needed. A finding prints
# its seed and the steps since the last page change, and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-}
seed=${2:-}
if ! [[ $steps =~ ^[1-9][0-9]*$ && $seed =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/monkey.sh STEPS SEED" >&2
  exit 64
fi
BUILD=build-sanitize
cmake -S . -B "$BUILD" -G Ninja -DRT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DRT_EXTRAS=OFF >/dev/null
cmake --build "$BUILD" --target gui_tests
RT_MONKEY_STEPS=$steps RT_MONKEY_SEED=$seed QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$BUILD"/bin/gui_tests --gtest_filter='Variants/Monkey.*'
