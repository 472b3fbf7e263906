#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor (with a project file, it opens it).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/velt ]; then
  echo "run.sh: built; the editor build/bin/velt does not exist yet."
  exit 0
fi
args=()
[ $# -gt 0 ] && args+=("$(realpath "$1")")
exec build/bin/velt "${args[@]}"
