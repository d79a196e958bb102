#!/usr/bin/env bash
# Times the program's start as a user sees it: from launching `orvel` until its
# main window is on the (virtual) screen, with a package of TEMPLATES templates
# selected. Prints one time per run in milliseconds, then the median.
#
#   bench/start_time.sh [BUILD_DIR] [TEMPLATES] [RUNS]     (defaults: build, 2000, 5)
#
# Runs under xvfb-run; the window is looked for every 5 ms with xdotool, so a
# time is at most a few milliseconds late.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
templates="${2:-2000}"
runs="${3:-5}"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "start_time: $tool missing; run scripts/install-deps.sh" >&2; exit 1; }
done
[ -x "$build/bin/orvel" ] && [ -x "$build/bin/main_window_bench" ] ||
  { echo "start_time: build the orvel and main_window_bench targets first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Packages"
"$build/bin/main_window_bench" --write-package "$work/Packages/bench.bpk" "$templates"

cat > "$work/runs.sh" <<'RUNS'
#!/usr/bin/env bash
set -u
for _ in $(seq "$RUNS"); do
  t0=$(date +%s%N)
  "$ORVEL" 2>"$ERRORS" &
  pid=$!
  until xdotool search --onlyvisible --name '^Orvel Rur Oviviro$' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "start_time: the program ended before its window showed:" >&2; cat "$ERRORS" >&2; exit 1; }
    sleep 0.005
  done
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
RUNS
chmod +x "$work/runs.sh"
times=$(ERRORS="$work/errors.txt" ORVEL="$build/bin/orvel" RUNS="$runs" ORVEL_APP_DIR="$work" ORVEL_SETTINGS_FILE="$work/settings.ini" \
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$work/runs.sh")
echo "$times" | tr '\n' ' '
echo
echo "median: $(echo "$times" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}') ms to the main window, $templates templates"
