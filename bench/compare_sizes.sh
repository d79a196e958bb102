#!/usr/bin/env bash
# Compares our exported images with what pngquant, gifsicle -O3 and ImageMagick
# make of the same pictures, in bytes and in time, and prints Markdown tables.
#
#   bench/compare_sizes.sh [BUILD_DIR] [RUNS]     (defaults: build, 11)
#
# export_bench --samples writes our exports and the full-colour pictures they
# were made from (background see-through). The other tools get those pictures;
# gifsicle also gets our own GIFs, to show what a lossless re-optimisation
# would still save. Our times come from export_bench (medians), theirs are the
# median wall time of RUNS runs of each command line, process start included.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-11}"
bench="$build/bin/export_bench"
[ -x "$bench" ] || { echo "compare_sizes: $bench not found; build the export_bench target first" >&2; exit 1; }

# ImageMagick 6 as Debian ships it, by its versioned names.
convert=$(command -v convert-im6.q16 || true)
compare=$(command -v compare-im6.q16 || true)
identify=$(command -v identify-im6.q16 || true)
for tool in pngquant gifsicle; do
  command -v "$tool" >/dev/null || { echo "compare_sizes: $tool missing; run scripts/install-deps.sh" >&2; exit 1; }
done
[ -n "$convert" ] && [ -n "$compare" ] && [ -n "$identify" ] || { echo "compare_sizes: ImageMagick missing; run scripts/install-deps.sh" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
s="$work/samples"
o="$work/other"
mkdir -p "$o"
QT_QPA_PLATFORM=offscreen "$bench" --samples="$s" 2>/dev/null

size() { stat -c %s "$1"; }
# Median wall time in milliseconds of RUNS runs of a command.
median_ms() {
  local times=()
  for ((i = 0; i < runs; ++i)); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}
percent() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%+.1f %%", (a - b) * 100 / b}'; }

# --- the other tools' files
frames=("$s"/frames/frame_*.png)
pngquant_cmd=(pngquant --force --speed 1 --nofs 256 --output "$o/big_pngquant.png" "$s/big_source.png")
im_png_cmd=("$convert" "$s/big_source.png" +dither -colors 256 "PNG8:$o/big_im.png")
im_gif_cmd=("$convert" "$s/big_source.png" +dither -colors 256 "$o/big_im.gif")
im_anim_plain_cmd=("$convert" -delay 8 -loop 0 -dispose background "${frames[@]}" +dither -colors 256
  "$o/anim_im_plain.gif")
im_anim_cmd=("$convert" -delay 8 -loop 0 -dispose background "${frames[@]}" +dither -colors 256 -layers optimize
  "$o/anim_im.gif")
"${pngquant_cmd[@]}"
"${im_png_cmd[@]}"
"${im_gif_cmd[@]}"
"${im_anim_plain_cmd[@]}"
"${im_anim_cmd[@]}"
gifsicle -O3 "$s/big.gif" -o "$o/big_gifsicle.gif"
gifsicle -O3 "$o/big_im.gif" -o "$o/big_im_gifsicle.gif"
gifsicle -O3 "$s/anim_plain.gif" -o "$o/anim_plain_gifsicle.gif"
gifsicle -O3 "$s/anim.gif" -o "$o/anim_gifsicle.gif"
gifsicle -O3 "$o/anim_im.gif" -o "$o/anim_im_gifsicle.gif"

echo "### Exported file sizes (bytes)"
echo
echo "| Image | Ours | Compared with | Theirs | Ours vs theirs |"
echo "|---|---|---|---|---|"
row() { echo "| $1 | $(size "$2") | $3 | $(size "$4") | $(percent "$(size "$2")" "$(size "$4")") |"; }
row "500 × 250 PNG" "$s/big.png" "pngquant --speed 1 --nofs 256" "$o/big_pngquant.png"
row "500 × 250 PNG" "$s/big.png" "convert +dither -colors 256 PNG8:" "$o/big_im.png"
row "500 × 250 GIF" "$s/big.gif" "gifsicle -O3 of our GIF" "$o/big_gifsicle.gif"
row "500 × 250 GIF" "$s/big.gif" "convert +dither -colors 256, then gifsicle -O3" "$o/big_im_gifsicle.gif"
row "200 × 60, 20 frames, crop+merge" "$s/anim.gif" "gifsicle -O3 of our unoptimised GIF" "$o/anim_plain_gifsicle.gif"
row "200 × 60, 20 frames, crop+merge" "$s/anim.gif" "gifsicle -O3 of our optimised GIF" "$o/anim_gifsicle.gif"
row "200 × 60, 20 frames, crop+merge" "$s/anim.gif" "convert -layers optimize, then gifsicle -O3" "$o/anim_im_gifsicle.gif"
row "200 × 60, 20 frames, crop+merge" "$s/anim.gif" "convert -layers optimize" "$o/anim_im.gif"
row "200 × 60, 20 frames, no optimisation" "$s/anim_plain.gif" "convert, no optimisation" "$o/anim_im_plain.gif"

echo
echo "### Export times (median, ms)"
echo
ours=$(QT_QPA_PLATFORM=offscreen "$bench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | awk -F, '/_median"/ {gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1 "=" $3}')
ours_of() { echo "$ours" | awk -F= -v n="$1" '$1 == n {printf "%.1f", $2}'; }
echo "| Export | Ours (render + encode + write) | Command line | Theirs (encode only) |"
echo "|---|---|---|---|"
echo "| 500 × 250 PNG | $(ours_of BM_ExportPng_500x250) | convert … PNG8: | $(median_ms "${im_png_cmd[@]}") |"
echo "| 500 × 250 PNG | $(ours_of BM_ExportPng_500x250) | pngquant --speed 1 | $(median_ms "${pngquant_cmd[@]}") |"
echo "| 500 × 250 GIF | $(ours_of BM_ExportGif_500x250) | convert … .gif | $(median_ms "${im_gif_cmd[@]}") |"
echo "| 200 × 60, 20 frames | $(ours_of BM_ExportAnimatedGif_200x60/0) | convert … (no optimisation) | $(median_ms "${im_anim_plain_cmd[@]}") |"
echo "| 200 × 60, 20 frames, crop+merge | $(ours_of BM_ExportAnimatedGif_200x60/3) | convert … -layers optimize | $(median_ms "${im_anim_cmd[@]}") |"
echo
echo "Colours and error against the full-colour picture (RMSE, 0..1) of the 500 × 250 GIFs:"
for f in "$s/big.gif" "$o/big_im.gif"; do
  rmse=$("$compare" -metric RMSE "$f" "$s/big_source.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
  echo "- $(basename "$f"): $("$identify" -format '%k' "$f") colours, RMSE $rmse"
done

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
  for stage in p a; do
    picture="$a/rgba/${stage}_menubutton1.png"
    cwebp -quiet -lossless -z 9 -exact "$picture" -o "$o/${stage}_cwebp.webp"
    pngquant --force --speed 1 --nofs 256 --output "$o/${stage}_pngquant.png" "$picture"
    row "$stage: lossless WebP" "$a/webp/${stage}_menubutton1.webp" "cwebp -lossless -z 9 -exact" "$o/${stage}_cwebp.webp"
    row "$stage: palette PNG with alpha" "$a/palette/${stage}_menubutton1.png" "pngquant --speed 1 --nofs 256" "$o/${stage}_pngquant.png"
    row "$stage: 32-bit RGBA PNG" "$picture" "pngquant --speed 1 --nofs 256" "$o/${stage}_pngquant.png"
  done
else
  echo "compare_sizes: cwebp missing (package webp); the real-alpha sizes are left out" >&2
fi
