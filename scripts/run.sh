#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program's main job.
# Until the desktop application exists this writes the sample package and
# describes it with the command line tool.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=${ORVEL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$(nproc)" >/dev/null

sample="$build_dir/bin/Packages/Sample buttons.bpk"
"$build_dir/bin/orvel-make-sample" "$sample"
echo "The desktop application is not built yet; showing the sample package with orvel-cli instead."
exec "$build_dir/bin/orvel-cli" info "$sample" "$@"
