#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy on the sources of src/ and tools/ (or on the
# files given), using the compile commands of a configured build. Exits non-zero on a finding.
#   scripts/tidy.sh [--build DIR] [--changed] [FILE...]
# --changed checks only the .cpp files that differ from main (and those not committed yet);
# with no file and no --changed every source is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/dev
changed=0
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --changed) changed=1; shift ;;
    *) files+=("$1"); shift ;;
  esac
done

if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure that build first" >&2
  exit 2
fi
if [ ${#files[@]} -eq 0 ]; then
  if [ $changed -eq 1 ] && git rev-parse --verify -q main >/dev/null; then
    mapfile -t files < <( { git diff --name-only "$(git merge-base HEAD main)" -- 'src/*.cpp' 'tools/*.cpp';
                            git ls-files --others --exclude-standard -- 'src/*.cpp' 'tools/*.cpp'; } |
                          sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done)
  else
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'tools/*.cpp')
  fi
fi
# The browser front end is compiled by the web preset alone (emscripten's headers): a desktop
# build has no compile commands for it.
mapfile -t files < <(printf '%s\n' "${files[@]}" | grep -v -e '^src/engine/web/' -e '^src/app/WebMain\.cpp$' || true)
if [ ${#files[@]} -eq 0 ]; then
  echo "tidy: nothing to check"
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || status=$?
if [ $status -ne 0 ] || grep -qE '(warning|error):' "$log"; then
  grep -E '(warning|error):' -A3 "$log" | head -200
  echo "tidy: findings in ${#files[@]} checked file(s)"
  exit 1
fi
echo "tidy: ${#files[@]} file(s) clean"
