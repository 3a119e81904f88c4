#!/usr/bin/env bash
# fuzz.sh SECONDS: builds every fuzz target with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each for SECONDS (one per core at a time)
# on a scratch copy of its seed corpus, so that the corpus in the repository never changes.
# Prints the executions each target reached; a finding fails the run and its input is kept
# under build-fuzz/findings/.
# Ends with one line counted as CTest counts: "fuzz: P tests passed, F tests failed out of T".
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS" >&2
  exit 64
fi

BUILD=build-fuzz
FINDINGS=$BUILD/findings
# A single input running this long is a hang, and a finding.
INPUT_TIMEOUT=60

bash scripts/setup.sh cmake ninja-build clang libclang-rt-14-dev || exit 1
echo "== $BUILD: building"
if ! bash scripts/build.sh "$BUILD" -DRT_LIBFUZZER=ON -DCMAKE_CXX_COMPILER=clang++; then
  echo "== $BUILD: build failed"
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$FINDINGS"
# Each target runs on a core of its own: as many at once as there are cores, each still for
# SECONDS, and the results are reported in name order.
jobs=$(nproc)

# fuzz_one TARGET: one bounded run; its output goes to the scratch log, its exit status beside it.
fuzz_one() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus=$scratch/$name
  mkdir -p "$corpus"
  cp -R tests/fuzz/corpus/"$name"/. "$corpus"/
  "$target" -max_total_time="$seconds" -timeout="$INPUT_TIMEOUT" -print_final_stats=1 \
    -artifact_prefix="$FINDINGS/$name-" "$corpus" >"$scratch/$name.log" 2>&1
  echo $? >"$scratch/$name.status"
}

targets=("$BUILD"/bin/*_fuzz)
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  echo "== fuzz $(basename "$target"): ${seconds} s"
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log=$scratch/$name.log
  result=$(cat "$scratch/$name.status" 2>/dev/null || echo 1)
  executions=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  if [ "$result" -eq 0 ]; then
    echo "== fuzz $name: ${executions:-?} executions, no finding"
    passed=$((passed + 1))
  else
    tail -n 60 "$log"
    kept=$(sed -nE 's/.*Test unit written to (.*)$/\1/p' "$log" | tail -n 1)
    echo "== fuzz $name: FINDING after ${executions:-?} executions (exit $result), input kept at ${kept:-nowhere}"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed tests passed, $failed tests failed out of $((passed + failed))"
[ "$failed" -eq 0 ]
