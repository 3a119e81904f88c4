#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a plain build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Ends with one line counting both runs.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

passed=0
failed=0
status=0
run_suite() {
  local dir=$1
  shift
  echo "== $dir: building"
  if ! bash scripts/build.sh "$dir" "$@"; then
    echo "== $dir: build failed"
    status=1
    return
  fi
  echo "== $dir: testing"
  local log
  log=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  # CTest's summary: "NN% tests passed, F tests failed out of T"
  local summary
  summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$summary" ]; then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
    t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")
    passed=$((passed + t - f))
    failed=$((failed + f))
  else
    status=1
  fi
  rm -f "$log"
}

run_suite build
run_suite build-sanitize -DRT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
echo "total: $passed passed, $failed failed"
exit $status
