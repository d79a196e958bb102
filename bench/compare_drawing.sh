#!/usr/bin/env bash
# DrawMeAt of two render_bench builds side by side: both run in turns,
# ROUNDS times 5 repetitions each, and the least CPU time of each case is kept.
# Prints after ÷ before per case. One build is usually an older commit's.
#
#   bench/compare_drawing.sh BEFORE/render_bench AFTER/render_bench [ROUNDS]
set -euo pipefail
before=$1 after=$2 rounds=${3:-3}
for _ in $(seq "$rounds"); do
  for side in before after; do
    QT_QPA_PLATFORM=offscreen "${!side}" --benchmark_filter=BM_DrawMeAt --benchmark_repetitions=5 \
      --benchmark_format=csv 2>/dev/null |
      grep -v '_mean\|_median\|_stddev\|_cv' | awk -F, -v s="$side" 'NR > 1 { gsub(/"/, "", $1); print s, $1, $4 }'
  done
done | python3 -c '
import sys, collections
least = collections.defaultdict(lambda: float("inf"))
for line in sys.stdin:
    side, case, cpu = line.split()
    least[(side, case)] = min(least[(side, case)], float(cpu))
for case in sorted({c for _, c in least}):
    b, a = least[("before", case)], least[("after", case)]
    print(f"{case:24s} before {b:8.1f} us  after {a:8.1f} us  ratio {a / b:.3f}")
'
