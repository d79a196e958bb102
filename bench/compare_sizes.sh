#!/usr/bin/env bash
# Compares our exported images with what other tools make of the same
# pictures, over a fixed set of buttons (the benchmark's two and shipped
# ones), and prints one Markdown table per kind of export. Every comparison is
# a ratio ours ÷ theirs: below 1.00 we are smaller, closer or faster.
#
#   bench/compare_sizes.sh [BUILD_DIR] [RUNS]     (defaults: build, 5)
#
# export_bench --samples writes, for each button, our exports (PNG at level 7,
# GIF with the colour count left to us, background see-through) and the
# full-colour pictures they were made from. The other tools get those
# pictures, except gifsicle, which gets our own unoptimised animation (a
# lossless re-optimisation of the same frames).
# Error is the RMSE (0..1) against the full-colour picture, both flattened on
# magenta so see-through pixels count; for animations the mean over frames.
# Our times are in-process medians of render + encode + write; theirs the
# median wall time of RUNS runs of their command lines, process start included.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
bench="$build/bin/export_bench"
[ -x "$bench" ] || { echo "compare_sizes: $bench not found; build the export_bench target first" >&2; exit 1; }

# ImageMagick 6 as Debian ships it, by its versioned names.
convert=$(command -v convert-im6.q16 || true)
compare=$(command -v compare-im6.q16 || true)
identify=$(command -v identify-im6.q16 || true)
for tool in pngquant optipng gifsicle; do
  command -v "$tool" >/dev/null || { echo "compare_sizes: $tool missing; run scripts/install-deps.sh" >&2; exit 1; }
done
[ -n "$convert" ] && [ -n "$compare" ] && [ -n "$identify" ] || { echo "compare_sizes: ImageMagick missing; run scripts/install-deps.sh" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
s="$work/samples"
QT_QPA_PLATFORM=offscreen "$bench" --samples="$s" 2>/dev/null

size() { stat -c %s "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "—" }'; }
# Sizes to three places: a few bytes either way still shows.
size_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else printf "—" }'; }
ours_ms() { awk -v n="$1" -v k="$2" '$1 == n && $2 == k { printf "%.1f", $3 }' "$s/times.txt"; }
# Median wall time in milliseconds of RUNS runs of a shell command line.
median_ms() {
  local times=() start end
  for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    bash -c "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}
flat() { "$convert" "$1" -background '#ff00ff' -flatten "$2"; }
rmse() { # picture, full-colour source
  flat "$1" "$work/a.png"
  flat "$2" "$work/b.png"
  "$compare" -metric RMSE "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true
}
# Mean RMSE of an animation's frames against the full-colour frames.
anim_rmse() {
  rm -rf "$work/co" && mkdir "$work/co"
  "$convert" "$1" -coalesce "$work/co/f_%02d.png"
  local total=0 n=0 f e
  for f in "$2"/frame_*.png; do
    e=$(rmse "$work/co/f_$(basename "$f" .png | sed 's/frame_//').png" "$f")
    total=$(awk -v t="$total" -v e="$e" 'BEGIN {print t + e}')
    n=$((n + 1))
  done
  awk -v t="$total" -v n="$n" 'BEGIN {printf "%.5f", t / n}'
}
colours() { "$identify" -format '%k' "$1" | head -c 12; }

declare -A sum
add() { sum[$1]=$(awk -v a="${sum[$1]:-0}" -v b="$2" 'BEGIN {print a + b}'); }
head_row() {
  echo "| Button | Ours (bytes) | Theirs (bytes) | Size | Error ours | Error theirs | Error | Time ours (ms) | Time theirs (ms) | Time |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
}
row() { # name ours theirs eo et to tt key
  echo "| $1 | $2 | $3 | $(size_ratio "$2" "$3") | $4 | $5 | $(ratio "$4" "$5") | $6 | $7 | $(ratio "$6" "$7") |"
  add "$8.ours" "$2"; add "$8.theirs" "$3"
}
total() { echo "| **all** | ${sum[$1.ours]} | ${sum[$1.theirs]} | **$(size_ratio "${sum[$1.ours]}" "${sum[$1.theirs]}")** | | | | | | |"; }

echo "### PNG: ours (level 7) ÷ pngquant --speed 1 --nofs 256, then optipng -o2"
echo
head_row
for d in "$s"/still/*/; do
  b=$(basename "$d")
  cmd="pngquant --force --speed 1 --nofs 256 --output '$work/q.png' '$d/source.png' && optipng -quiet -o2 '$work/q.png'"
  bash -c "$cmd"
  theirs_ms=$(median_ms "$cmd")
  row "$b" "$(size "$d/ours.png")" "$(size "$work/q.png")" "$(rmse "$d/ours.png" "$d/source.png")" \
    "$(rmse "$work/q.png" "$d/source.png")" "$(ours_ms "$b" png)" "$theirs_ms" png
done
total png

echo
echo "### Still GIF: ours (colours automatic) ÷ convert +dither -colors N, then gifsicle -O3, N the fewest colours that reach our error"
echo
head_row
for d in "$s"/still/*/; do
  b=$(basename "$d")
  n=$(colours "$d/ours.gif")
  ours_error=$(rmse "$d/ours.gif" "$d/source.png")
  # Equal error: the fewest colours (by halving) with which ImageMagick's
  # picture is no further from the source than ours; 256 at most.
  low=2 high=256
  while ((low < high)); do
    mid=$(((low + high) / 2))
    "$convert" "$d/source.png" +dither -colors "$mid" "$work/m.gif"
    if awk -v a="$(rmse "$work/m.gif" "$d/source.png")" -v b="$ours_error" 'BEGIN {exit !(a <= b)}'; then
      high=$mid
    else
      low=$((mid + 1))
    fi
  done
  cmd="'$convert' '$d/source.png' +dither -colors $high '$work/m.gif' && gifsicle -O3 '$work/m.gif' -o '$work/g.gif'"
  bash -c "$cmd"
  theirs_ms=$(median_ms "$cmd")
  row "$b ($n; $high colours)" "$(size "$d/ours.gif")" "$(size "$work/g.gif")" "$ours_error" \
    "$(rmse "$work/g.gif" "$d/source.png")" "$(ours_ms "$b" gif)" "$theirs_ms" gif
done
total gif

echo
echo "### Animated GIF, cropped and merged: ours ÷ gifsicle -O3 of our unoptimised GIF"
echo
head_row
for d in "$s"/anim/*/; do
  b=$(basename "$d")
  cmd="gifsicle -O3 '$d/anim_plain.gif' -o '$work/a.gif'"
  bash -c "$cmd"
  theirs_ms=$(median_ms "$cmd")
  e=$(anim_rmse "$d/anim.gif" "$d/frames")
  row "$b" "$(size "$d/anim.gif")" "$(size "$work/a.gif")" "$e" "$(anim_rmse "$work/a.gif" "$d/frames")" \
    "$(ours_ms "$b" anim)" "$theirs_ms" anim
done
total anim

echo
echo "### Animated GIF, cropped and merged: ours ÷ convert -layers optimize, then gifsicle -O3"
echo
head_row
for d in "$s"/anim/*/; do
  b=$(basename "$d")
  cmd="'$convert' -delay 8 -loop 0 -dispose background '$d'/frames/frame_*.png +dither -colors 256 -layers optimize '$work/m.gif' && gifsicle -O3 '$work/m.gif' -o '$work/i.gif'"
  bash -c "$cmd"
  theirs_ms=$(median_ms "$cmd")
  row "$b" "$(size "$d/anim.gif")" "$(size "$work/i.gif")" "$(anim_rmse "$d/anim.gif" "$d/frames")" \
    "$(anim_rmse "$work/i.gif" "$d/frames")" "$(ours_ms "$b" anim)" "$theirs_ms" im
done
total im

# --- real alpha: our WebP and palette PNG with per-entry alpha against cwebp
# and pngquant on the same picture, the RGBA PNG we export of the house button.
if command -v cwebp >/dev/null; then
  cli="$build/bin/orvel-cli"
  miravo="$build/bin/Packages/Miravo buttons.bpk"
  a="$work/alpha"
  for kind in "rgba:--format png --alpha rgba" "palette:--format png --alpha palette" "webp:--format webp"; do
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen "$cli" export "$miravo" 0 --dir "$a/${kind%%:*}" --transparent 1 ${kind#*:} >/dev/null
  done
  echo
  echo "### Real alpha (Miravo Blue, 130 × 30, base and mouse-over, bytes)"
  echo
  echo "| Image | Ours | Compared with | Theirs | Ours vs theirs |"
  echo "|---|---|---|---|---|"
  alpha_row() { echo "| $1 | $(size "$2") | $3 | $(size "$4") | $(size_ratio "$(size "$2")" "$(size "$4")") |"; }
  for stage in p a; do
    picture="$a/rgba/${stage}_menubutton1.png"
    cwebp -quiet -lossless -z 9 -exact "$picture" -o "$work/${stage}_cwebp.webp"
    pngquant --force --speed 1 --nofs 256 --output "$work/${stage}_pngquant.png" "$picture"
    alpha_row "$stage: lossless WebP" "$a/webp/${stage}_menubutton1.webp" "cwebp -lossless -z 9 -exact" "$work/${stage}_cwebp.webp"
    alpha_row "$stage: palette PNG with alpha" "$a/palette/${stage}_menubutton1.png" "pngquant --speed 1 --nofs 256" "$work/${stage}_pngquant.png"
    alpha_row "$stage: 32-bit RGBA PNG" "$picture" "pngquant --speed 1 --nofs 256" "$work/${stage}_pngquant.png"
  done
else
  echo "compare_sizes: cwebp missing (package webp); the real-alpha sizes are left out" >&2
fi
