#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: a plain build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Then runs each fuzz target under libFuzzer for
# a bounded time, each run counting as one test. Ends with one line counting all of these.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

# Seconds of libFuzzer per fuzz target: coverage-guided runs find what the fixed inputs of the
# deterministic fuzz tests miss.
FUZZ_SECONDS=60

passed=0
failed=0
status=0

# run_counted COMMAND...: runs COMMAND showing its output, and adds the counts of its CTest-style
# summary "... tests passed, F tests failed out of T".
run_counted() {
  local log
  log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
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
  run_counted ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 600
}

# The test trees leave out the demos and benchmarks, which no test runs.
run_suite build -DRT_EXTRAS=OFF
run_suite build-sanitize -DRT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DRT_EXTRAS=OFF
run_counted bash scripts/fuzz.sh "$FUZZ_SECONDS"
echo "total: $passed passed, $failed failed"
exit $status
