#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (core libraries and targets
# only), then runs each target for SECONDS (default 60), one after another.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 1200 gif png
#
# Each target starts from its seeds in git (fuzz/corpus/NAME), its kept crash
# inputs (fuzz/crashes/NAME) and, for the picture readers, the public corpora
# in ../shared/fixtures when present. The corpus it grows stays in
# build-fuzz/corpus/NAME (not in git); findings land in build-fuzz/findings/NAME,
# logs in build-fuzz/logs (ORVEL_FUZZ_LOG_DIR chooses another folder). The
# summary at the end gives executions, time, coverage and findings per target;
# the exit status is 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(bmp gif png jpeg picture blob package html attributes templatedef config dictionary)
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

bash scripts/install-deps.sh

build_dir=${ORVEL_FUZZ_BUILD_DIR:-build-fuzz}
log_dir=${ORVEL_FUZZ_LOG_DIR:-$build_dir/logs}
shared=../shared/fixtures
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVEL_FUZZ=ON -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
nice -n 10 ninja -C "$build_dir" -j2 "${targets[@]/%/_fuzzer}"

# Public corpora that seed each picture reader (read only; new inputs go to the grown corpus).
extra_seeds() {
  case "$1" in
    bmp) echo "$shared/bmp/bmpsuite-2.8/g $shared/bmp/bmpsuite-2.8/q $shared/bmp/bmpsuite-2.8/b" ;;
    gif) echo "$shared/gif/pygif-test-suite $shared/gif/peterdn-gif-test-suite $shared/gif/libnsgif $shared/gif/image-gif $shared/gif/wuffs" ;;
    png) echo "$shared/png/pngsuite $shared/png/libpng-testpngs $shared/png/libpng-contrib-pngsuite" ;;
    jpeg) echo "$shared/jpeg/libjpeg-turbo $shared/jpeg/pillow $shared/jpeg/wuffs $shared/jpeg/jpeg-decoder/crashtest" ;;
  esac
}
max_len() {
  case "$1" in
    bmp | gif | png | jpeg | picture) echo 65536 ;;
    package | blob) echo 262144 ;;
    *) echo 16384 ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

mkdir -p "$log_dir"
summary="$log_dir/summary.txt"
printf '%-12s %10s %8s %8s %8s\n' target executions seconds cov findings | tee "$summary"
found=0
for t in "${targets[@]}"; do
  corpus="$build_dir/corpus/$t"
  findings="$build_dir/findings/$t"
  mkdir -p "$corpus" "$findings"
  seeds=(fuzz/corpus/"$t")
  [ -d fuzz/crashes/"$t" ] && seeds+=(fuzz/crashes/"$t")
  for d in $(extra_seeds "$t"); do [ -d "$d" ] && seeds+=("$d"); done
  dict=()
  [ -f fuzz/"$t".dict ] && dict=(-dict=fuzz/"$t".dict)
  log="$log_dir/$t.log"
  start=$(date +%s)
  marker="$findings/.run-start"
  touch "$marker"
  set +e
  nice -n 19 "$build_dir/bin/${t}_fuzzer" "$corpus" "${seeds[@]}" "${dict[@]}" \
    -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=30 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  set -e
  elapsed=$(($(date +%s) - start))
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  # Only what this run found: earlier findings stay in the folder until someone has looked at them.
  hits=$(find "$findings" -type f ! -name .run-start -newer "$marker" | wc -l)
  [ "$hits" -gt 0 ] && found=1
  printf '%-12s %10s %8s %8s %8s\n' "$t" "${runs:-?}" "$elapsed" "${cov:-?}" "$hits" | tee -a "$summary"
done
[ "$found" -eq 0 ] || echo "fuzz: findings in $build_dir/findings (minimise with -minimize_crash=1, keep in fuzz/crashes/NAME)"
exit "$found"
