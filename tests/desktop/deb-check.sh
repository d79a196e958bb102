#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root (dpkg -x) and checks the
# installed copy as a desktop would meet it: the entries validate, the file
# types are recognised, and the installed programs run from there with a
# fresh HOME, writing nothing into their own folder.
#
#   tests/desktop/deb-check.sh [BUILD_DIR]     (after the build; scripts/test.sh calls it)
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
scratch=$(mktemp -d)
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "deb-check: $*" >&2; exit 1; }

# 1. The package.
(cd "$build_dir" && cpack -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$scratch"/cpack/orvel_*.deb)
root="$scratch/root"
dpkg -x "$deb" "$root"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpng16-16 libimagequant0 fonts-wine; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
share="$root/usr/share"
app="$root/usr/lib/orvel"
for file in "$root/usr/bin/orvel" "$root/usr/bin/orvel-cli" "$app/.orvel-installed" "$app/Packages/Miravo buttons.bpk" \
            "$share/applications/orvel.desktop" "$share/mime/packages/orvel.xml" "$share/thumbnailers/orvel.thumbnailer" \
            "$share/icons/hicolor/256x256/apps/orvel.png" \
            "$share/icons/hicolor/scalable/mimetypes/application-x-orvel-package.svg"; do
  [ -e "$file" ] || fail "the package lacks ${file#"$root"}"
done

# 2. The entries, as a desktop reads them.
# Hints count too: a desktop entry that validates with remarks gets them fixed.
hints=$(desktop-file-validate "$share/applications/orvel.desktop") || fail "desktop-file-validate: $hints"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
grep -q '^MimeType=application/x-orvel-package;application/x-orvel-collection;' "$share/applications/orvel.desktop" ||
  fail "the desktop entry names no file types"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null || fail "appstreamcli validate"
exec_path=$(sed -n 's/^Exec=\([^ ]*\) .*/\1/p' "$share/thumbnailers/orvel.thumbnailer")
[ -x "$root$exec_path" ] || fail "the thumbnailer entry runs $exec_path, which the package does not hold"

# 3. The file types, by header alone (names without extension).
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
cp "$app/Packages/Miravo buttons.bpk" "$scratch/package-sample"
cp "$(ls "$app"/Demos/*.bcx | head -n 1)" "$scratch/collection-sample"
cp "$scratch/collection-sample" "$scratch/menu.bcx"
head -c 4096 /dev/urandom >"$scratch/random-sample"
mime_of() {
  XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$scratch/none" XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$1"
}
[ "$(mime_of "$scratch/package-sample")" = application/x-orvel-package ] || fail "a package is not recognised"
[ "$(mime_of "$scratch/collection-sample")" = application/x-orvel-collection ] || fail "a collection is not recognised"
[[ "$(mime_of "$scratch/random-sample")" != application/x-orvel* ]] || fail "random bytes taken for a package"

# 4. The installed programs, with a fresh HOME.
home="$scratch/home"
mkdir -p "$home"
before=$(cd "$app" && find . -printf '%p %s %T@\n' | sort)
run() { env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen "$@"; }
mkdir -m 0700 "$scratch/runtime"
run "$root/usr/bin/orvel-cli" info "$app/Packages/Miravo buttons.bpk" >"$scratch/info.txt" || fail "orvel-cli info"
grep -q '^Templates: *[1-9]' "$scratch/info.txt" || fail "orvel-cli info read no templates: $(cat "$scratch/info.txt")"
run "$root$exec_path" -s 128 "$scratch/package-sample" "$scratch/thumb.png" || fail "the installed thumbnailer"
[ -s "$scratch/thumb.png" ] || fail "the installed thumbnailer wrote nothing"

run ORVEL_INSTANCE_NAME="orvel-deb-check-$$" "$root/usr/bin/orvel" >"$scratch/orvel.log" 2>&1 &
app_pid=$!
sleep 6
kill -0 "$app_pid" 2>/dev/null || { cat "$scratch/orvel.log" >&2; fail "the installed orvel ended on its own"; }
# A second start hands a collection to it and ends at once.
timeout 20 env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
  ORVEL_INSTANCE_NAME="orvel-deb-check-$$" "$root/usr/bin/orvel" "$scratch/menu.bcx" || fail "a second start did not hand over its file"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

after=$(cd "$app" && find . -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the installed programs changed their own folder"
[ -d "$home/.local/share/orvel" ] || fail "no user data folder under \$XDG_DATA_HOME"
# The first start copies nothing: the shipped packages are read where they lie.
if [ -n "$(find "$home/.local/share/orvel" -name '*.bpk' -o -name '*.bcx' | head -n 1)" ]; then
  fail "the first start copied packages into the user's folder"
fi
echo "deb-check: $(basename "$deb") ($(du -h "$deb" | cut -f1)) installs, validates and runs"
