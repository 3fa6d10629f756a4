#!/usr/bin/env bash
# Fuzzes every target of build-fuzz for a fixed time and records what each run did.
#   tools/run-fuzz.sh BUILD SECONDS PARALLEL [TARGET...]
# Each target runs as one process (no -jobs), PARALLEL of them at a time, over a working corpus
# in BUILD/corpus/<target> that starts from fuzz/corpus/<target> and grows from run to run.
# A crash, a hang (-timeout) or an excess of memory (-rss_limit_mb) leaves its input in
# BUILD/artifacts/ and fails the run; BUILD/fuzz-report.txt gets one line per target.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
parallel=$3
shift 3
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=(open_game probability_file auto_bet_file dice_roll_file sessions_log events_log_index hot_keys compile_script)
fi
mkdir -p "$build/artifacts" "$build/logs" "$build/fuzz/scratch"

run_one() {
  local t=$1
  mkdir -p "$build/corpus/$t"
  cd "$build/fuzz/scratch"
  local status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$t-" "$build/corpus/$t" "$here/fuzz/corpus/$t" \
      >"$build/logs/$t.log" 2>&1 || status=$?
  local runs cov ft corpus
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -o 'cov: [0-9]*' "$build/logs/$t.log" | tail -1 | grep -o '[0-9]*' || echo '?')
  ft=$(grep -o 'ft: [0-9]*' "$build/logs/$t.log" | tail -1 | grep -o '[0-9]*' || echo '?')
  corpus=$(ls "$build/corpus/$t" | wc -l)
  printf '%-18s %s  seconds=%s executions=%s coverage=%s features=%s corpus=%s exit=%s\n' \
    "$t" "$(date -u +%FT%TZ)" "$seconds" "$runs" "$cov" "$ft" "$corpus" "$status" | tee -a "$build/fuzz-report.txt"
  return $status
}
export -f run_one
export build here seconds

failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}' || failed=1
if [ $failed -ne 0 ]; then
  echo "A fuzz target failed: its log is in $build/logs/, its input in $build/artifacts/." >&2
  exit 1
fi
