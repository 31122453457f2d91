#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for the given number of seconds (60 by default),
# starting from its committed seeds in tests/fuzz/corpus/<name>/.
#
#   scripts/fuzz.sh [seconds] [name...]     e.g. scripts/fuzz.sh 600 record_store wav
#
# New inputs found go to build/fuzz/corpus/<name>/ (the committed seeds are never changed) and
# any crash to build/fuzz/crashes/<name>-*. The last lines give each target's executions. Without
# clang and libFuzzer it says so and exits 0. Exit code 1 when a target crashed.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! command -v clang++ >/dev/null 2>&1 ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /tmp/spanner-fuzz-probe.$$ >/dev/null 2>&1; then
  echo "fuzz: clang with libFuzzer is not available here; skipped"
  exit 0
fi
rm -f /tmp/spanner-fuzz-probe.$$

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j "$jobs" >/dev/null || { echo "fuzz: build failed"; exit 1; }

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in tests/fuzz/fuzz_*.cpp; do
    n=$(basename "$src" .cpp)
    names+=("${n#fuzz_}")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build/fuzz/crashes
status=0
summary=()
for name in "${names[@]}"; do
  binary="build/fuzz/tests/fuzz/fuzz_$name"
  if [ ! -x "$binary" ]; then
    echo "fuzz: no target fuzz_$name"
    status=1
    continue
  fi
  work="build/fuzz/corpus/$name"
  mkdir -p "$work"
  seeds="tests/fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  log="build/fuzz/$name.log"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$work" $seeds >"$log" 2>&1
  code=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ $code -ne 0 ]; then
    status=1
    summary+=("$(printf '%-16s %12s executions  CRASHED (see %s)' "$name" "${runs:-?}" "$log")")
  else
    summary+=("$(printf '%-16s %12s executions  0 crashes' "$name" "${runs:-?}")")
  fi
done
echo "== fuzz: ${seconds}s per target"
printf '%s\n' "${summary[@]}"
exit $status
