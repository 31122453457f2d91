#!/usr/bin/env bash
# Builds the benchmarks (the bench preset), runs them all (the window ones under Xvfb) and
# prints one table: each target of the game's speed and memory with what was measured and the
# ratio. Then the rows of the storage benchmarks as they came.
#
#   bench/run.sh                 build, run, print
#   BENCH_NO_BUILD=1 bench/run.sh   run what is built
#   BENCH_BUILD=dir bench/run.sh    another build folder (default build/bench)
#   BENCH_KEEP=dir bench/run.sh     keep the raw output (JSON) of each benchmark in dir
#
# Frame times depend on how busy the machine is; the processor time per frame (every thread
# counted) does much less, so both are shown.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD:-build/bench}
if [ "${BENCH_NO_BUILD:-}" != 1 ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "${BENCH_JOBS:-6}" >/dev/null
fi
out=${BENCH_KEEP:-$(mktemp -d)}
mkdir -p "$out"
[ -n "${BENCH_KEEP:-}" ] || trap 'rm -rf "$out"' EXIT

# run NAME COMMAND...: the benchmark's results (JSON) go to $out/NAME.json.
run() {
  local name=$1
  shift
  echo "bench: $name" >&2
  if ! "$@" --benchmark_format=json >"$out/$name.json" 2>"$out/$name.log"; then
    echo "bench: $name failed; its log:" >&2
    tail -5 "$out/$name.log" >&2
  fi
}
xvfb=(xvfb-run -a -s "-screen 0 2400x1200x24")
run window "${xvfb[@]}" "$build/bench/bench_window_frame"
run main_scene "$build/bench/bench_main_scene"
run engine_frame "$build/bench/bench_engine_frame"
run repair "$build/bench/bench_repair_part"
run storage "$build/bench/bench_storage"
run rooms "$build/bench/bench_room_switch"
run roomsopen "$build/bench/bench_rooms_open"
run orders "$build/bench/bench_orders"

# value FILE NAME-PATTERN FIELD: the field of the first run whose name matches, with times in
# milliseconds ("" when there is none). Google Benchmark's JSON has one field a line.
value() {
  [ -f "$out/$1.json" ] || return 0
  awk -v want="$2" -v field="$3" '
    function text(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { name = text($0); inside = name ~ want; v = ""; unit = ""; next }
    !inside { next }
    /"error_occurred": *true/ { inside = 0; next }
    /"time_unit":/ { unit = text($0) }
    $0 ~ ("\"" field "\":") { v = text($0) }
    /^ *}/ {
      inside = 0
      if (v == "") next
      if (field == "real_time" || field == "cpu_time")
        v = unit == "ns" ? v / 1e6 : unit == "us" ? v / 1e3 : unit == "s" ? v * 1e3 : v
      print v
      exit
    }' "$out/$1.json"
}

fmt() { [ -n "$1" ] && printf "%.${2:-1}f" "$1" || printf "n/a"; }
ratio() { [ -n "$1" ] && [ -n "$2" ] && awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1fx", a / b }' || printf "n/a"; }
meets() { [ -n "$1" ] && awk -v v="$1" -v t="$2" 'BEGIN { exit !(v <= t) }' && echo "met" || echo "NOT met"; }

firstMin=$(value window '^Startup' first_frame_min_ms)
firstMed=$(value window '^Startup' first_frame_median_ms)
peak720=$(value window '^PeakMemory/1280/720' peak_MB)
peak1080=$(value window '^PeakMemory/2340/1080' peak_MB)
bare=$(value window '^BareWindow' real_time)
bareCpu=$(value window '^BareWindow' cpu_ms)
renderer=$(value window '^Workshop/quality:0/' label)
declare -A frame cpu
for q in 0 1 2; do
  frame[$q]=$(value window "^Workshop/quality:$q/" real_time)
  cpu[$q]=$(value window "^Workshop/quality:$q/" cpu_ms)
done
autoLow=$(value window '^Workshop/quality:0/' low)
headless=$(value main_scene '^BM_MainSceneWorkshop' real_time)
headlessAllocs=$(value main_scene '^BM_MainSceneWorkshop' 'allocs/frame')
windowAllocs=$(value window '^Workshop/quality:0/' allocs)
repair1k=$(value repair 'TryRepairPartSqlite/1000($|/)' real_time)
repair10k=$(value repair 'TryRepairPartSqlite/10000($|/)' real_time)
# The same records' bytes (those one repair writes) through SQLite alone.
raw1k=$(value repair 'RawSqliteRepairBytes/1000($|/)' real_time)
raw10k=$(value repair 'RawSqliteRepairBytes/10000($|/)' real_time)
paintFirst=$(value rooms '^BM_OpenPaintshopFirst' real_time)
storeFirst=$(value rooms '^BM_OpenWarehouseFirst' real_time)
paintOpen=$(value rooms '^BM_OpenPaintshop/' real_time)
storeOpen=$(value rooms '^BM_OpenWarehouse/' real_time)
paintBack=$(value rooms '^BM_BackFromPaintshop' real_time)
storeBack=$(value rooms '^BM_BackFromWarehouse' real_time)
garageFirst=$(value roomsopen '^OpenGarageFirst/3/20' real_time)
garageAgain=$(value roomsopen '^OpenGarageAgain/3/20' real_time)
museumFirst=$(value roomsopen '^OpenMuseumFirst' real_time)
museumAgain=$(value roomsopen '^OpenMuseumAgain' real_time)
jobsMake=$(value orders '^BM_CreateJobs' real_time)
jobsFill=$(value orders '^BM_FillJobsSqlite' real_time)
missionStart=$(value orders '^BM_MissionStartSqlite/0/' real_time)
missionStart1k=$(value orders '^BM_MissionStartSqlite/1000/' real_time)
jobAccept=$(value orders '^BM_JobAcceptSqlite/0/' real_time)
jobAccept1k=$(value orders '^BM_JobAcceptSqlite/1000/' real_time)
frameJob=$(value orders '^BM_WorkshopFrameJob' real_time)
frameOwn=$(value orders '^BM_WorkshopFrameOwnCar' real_time)
allocsJob=$(value orders '^BM_WorkshopFrameJob' 'allocs/frame')
allocsOwn=$(value orders '^BM_WorkshopFrameOwnCar' 'allocs/frame')
roomWorst=$(awk -v a="$garageFirst" -v b="$museumFirst" 'BEGIN { if (a == "" || b == "") exit; print (a > b) ? a : b }')

autoName=$(awk -v v="$autoLow" 'BEGIN { print (v + 0 == 1) ? "low" : "high" }')
frameRatio=$(ratio "${frame[0]}" "$bare")
frameRatioValue=$([ -n "${frame[0]}" ] && [ -n "$bare" ] && awk -v a="${frame[0]}" -v b="$bare" 'BEGIN { print a / b }' || true)
repairRatioValue=$([ -n "$repair1k" ] && [ -n "$raw1k" ] && awk -v a="$repair1k" -v b="$raw1k" 'BEGIN { print a / b }' || true)

echo
echo "Renderer: ${renderer:-unknown}"
echo
printf '| %-58s | %-34s | %-12s | %-7s |\n' "What" "Measured" "Target" "Status"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..60})" "$(printf -- '-%.0s' {1..36})" \
  "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..9})"
row() { printf '| %-58s | %-34s | %-12s | %-7s |\n' "$1" "$2" "$3" "$4"; }
row "process start to first drawn frame (5 runs: min, median)" \
  "$(fmt "$firstMin" 0) ms, $(fmt "$firstMed" 0) ms" "<= 300 ms" "$(meets "$firstMed" 300)"
row "peak memory, workshop, 1280x720" "$(fmt "$peak720") MB" "<= 150 MB" "$(meets "$peak720" 150)"
row "peak memory, workshop, 2340x1080" "$(fmt "$peak1080") MB" "<= 200 MB" "$(meets "$peak1080" 200)"
row "main scene frame vs bare frame (automatic: $autoName)" \
  "$(fmt "${frame[0]}" 2) vs $(fmt "$bare" 2) ms = $frameRatio" "<= 4x" "$(meets "$frameRatioValue" 4)"
row "  the same in processor time per frame" \
  "$(fmt "${cpu[0]}" 1) vs $(fmt "$bareCpu" 1) ms = $(ratio "${cpu[0]}" "$bareCpu")" "" ""
row "  at low quality" "$(fmt "${frame[1]}" 2) ms ($(ratio "${frame[1]}" "$bare")), cpu $(fmt "${cpu[1]}") ms" "" ""
row "  at high quality" "$(fmt "${frame[2]}" 2) ms ($(ratio "${frame[2]}" "$bare")), cpu $(fmt "${cpu[2]}") ms" "" ""
row "main scene headless: logic and interface build" "$(fmt "$headless" 3) ms a frame" "" ""
row "heap allocations per frame (headless, window)" "$(fmt "$headlessAllocs" 2), $(fmt "$windowAllocs" 2)" "0" ""
row "repair, 1,000 stored parts, vs raw SQLite upsert + commit" \
  "$(fmt "$repair1k" 3) vs $(fmt "$raw1k" 3) ms = $(ratio "$repair1k" "$raw1k")" "<= 1.5x" \
  "$(meets "$repairRatioValue" 1.5)"
[ -n "$raw10k" ] && row "repair, 10,000 stored parts, vs raw SQLite" \
  "$(fmt "$repair10k" 3) vs $(fmt "$raw10k" 3) ms = $(ratio "$repair10k" "$raw10k")" "" ""
row "repair with 10,000 stored parts" "$(fmt "$repair10k" 2) ms" "<= 2 ms" "$(meets "$repair10k" 2)"
row "tap to the paintshop's first frame (headless): first, again" \
  "$(fmt "$paintFirst" 2), $(fmt "$paintOpen" 2) ms" "<= 100 ms" "$(meets "$paintFirst" 100)"
row "tap to the warehouse's first frame (headless): first, again" \
  "$(fmt "$storeFirst" 2), $(fmt "$storeOpen" 2) ms" "<= 100 ms" "$(meets "$storeFirst" 100)"
row "  back to the workshop's first frame" \
  "$(fmt "$paintBack" 2) ms, $(fmt "$storeBack" 2) ms" "<= 100 ms" \
  "$(meets "$(awk -v a="$paintBack" -v b="$storeBack" 'BEGIN { print (a > b ? a : b) }')" 100)"
row "tap to the room's first frame: garage (20 cars), museum" \
  "$(fmt "$garageFirst" 1), $(fmt "$museumFirst" 1) ms" "<= 100 ms" "$(meets "$roomWorst" 100)"
row "  opened again (the cars kept)" "$(fmt "$garageAgain" 2), $(fmt "$museumAgain" 2) ms" "" ""
row "the day's job offers: made, and refilled with the save" \
  "$(fmt "$jobsMake" 3) ms, $(fmt "$jobsFill" 2) ms" "" ""
row "mission start, job accept on SQLite (1,000 parts stored)" \
  "$(fmt "$missionStart" 2), $(fmt "$jobAccept" 2) ms ($(fmt "$missionStart1k" 2), $(fmt "$jobAccept1k" 2))" "" ""
row "workshop frame headless, a job running vs own car" \
  "$(fmt "$frameJob" 3) vs $(fmt "$frameOwn" 3) ms = $(ratio "$frameJob" "$frameOwn")" "" ""
row "  heap allocations per frame, the job's vs own car" "$(fmt "$allocsJob" 2), $(fmt "$allocsOwn" 2)" \
  "no more" "$(meets "$(awk -v a="$allocsJob" -v b="$allocsOwn" 'BEGIN { if (a != "" && b != "") print a - b }')" 0)"

echo
echo "Storage benchmarks as measured:"
for f in repair storage; do
  [ -f "$out/$f.json" ] || continue
  awk 'function text(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    /"name":/ { name = text($0) } /"real_time":/ { t = text($0) }
    /"time_unit":/ { printf "  %-56s %12.3f %s\n", name, t, text($0) }' "$out/$f.json"
done
