#!/usr/bin/env bash
# The one test command: installs what is missing, configures, builds and runs every test.
#
#   scripts/test.sh              the plain build in build/ (what CI runs)
#   scripts/test.sh --sanitize   the same suite built with AddressSanitizer and
#                                UndefinedBehaviorSanitizer (gcc) in build-asan/;
#                                any finding fails the test that met it
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: scripts/test.sh [--sanitize]" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh

# First and cheap: no source file includes one of a higher level (prints the level graph).
python3 tools/include_levels.py

if [ "$sanitize" -eq 1 ]; then
  build_dir=${ORVEL_BUILD_DIR:-build-asan}
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" >/dev/null
  # Leaks are checked; the suppressions name only caches of third-party libraries.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  build_dir=${ORVEL_BUILD_DIR:-build}
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"

# The exported pages in headless Chromium.
ORVEL_BUILD_DIR="$build_dir" node --test tests/browser/

# The .deb: built, unpacked into a scratch root and run from there.
if [ "$sanitize" -eq 0 ]; then
  bash tests/desktop/deb-check.sh "$build_dir"
fi
