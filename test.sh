#!/usr/bin/env bash
# Installs what is missing, builds once with the dev preset (ASan + UBSan, warnings as errors),
# runs every test on that build (the window tests inside Xvfb), checks formatting and checks
# that every include follows the folder table in src/layers.txt; then builds the web version
# and runs the browser test on it (headless Chromium as a phone).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh --web

jobs=${SPANNER_JOBS:-$(nproc 2>/dev/null || echo 2)}
status=0

echo "== format check"
if ! ./scripts/check-format.sh; then
  status=1
fi

echo "== folder dependencies (src/layers.txt)"
if ! python3 scripts/check-layers.py; then
  status=1
fi

echo "== configure and build (dev)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"

echo "== clang-tidy (.clang-tidy)"
# Every source on CI; SPANNER_TIDY=changed checks only what differs from main.
tidy_args=()
if [ "${SPANNER_TIDY:-all}" = changed ]; then tidy_args=(--changed); fi
if ! ./scripts/tidy.sh --build build/dev "${tidy_args[@]}"; then
  status=1
fi

echo "== tests"
before=$(git status --porcelain 2>/dev/null || true)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# Tests never touch the player's real saves.
export SPANNER_DATA_DIR="$(mktemp -d)"
trap 'rm -rf "$SPANNER_DATA_DIR"' EXIT
if ! xvfb-run -a -s "-screen 0 1280x720x24" \
    ctest --preset dev -j "$jobs" --timeout 600; then
  status=1
fi

# A few seconds of every fuzz target, from its seeds (skipped without clang and libFuzzer);
# scripts/fuzz.sh runs them for longer.
echo "== fuzz smoke run"
if ! ./scripts/fuzz.sh 5; then
  status=1
fi

echo "== web build and browser test"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
if ! node tests/web/browser-test.mjs build/web/site build/web-test; then
  status=1
fi

# Tests write only to temporary folders: the tree must look the same after them.
if [ "$(git status --porcelain 2>/dev/null)" != "$before" ]; then
  echo "test.sh: the tests changed files in the tree:"
  git status --porcelain
  status=1
fi

if [ $status -ne 0 ]; then
  echo "test.sh: FAILED"
else
  echo "test.sh: all passed"
fi
exit $status
