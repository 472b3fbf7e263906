#!/usr/bin/env bash
# Fuzz smoke run: builds the libFuzzer targets of the project-file reader and
# of the runtime's run-data loader with clang in their own build folder and
# runs a few thousand inputs of each from a small seed corpus (the project
# reader's written by its seed tool, plus the files the project tests wrote;
# the loader's the payloads the runtime tests wrote). Any crash or sanitizer
# report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-fuzz"
runs=${FUZZ_RUNS:-3000}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELT_FUZZ=ON -DVELT_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_project_reader fuzz_project_seeds fuzz_run_data

corpus="$build/fuzz-corpus/project"
rm -rf "$corpus"
mkdir -p "$corpus"
ASAN_OPTIONS=detect_leaks=0 "$build/bin/fuzz_project_seeds" "$corpus"
for seeds in "$root/build/tests/project/fuzz-seeds"; do
  if [ -d "$seeds" ]; then
    cp "$seeds"/* "$corpus"/ 2>/dev/null || true
  fi
done

echo "fuzz: project reader, $runs runs from $(ls "$corpus" | wc -l) seeds"
ASAN_OPTIONS=detect_leaks=1 "$build/bin/fuzz_project_reader" -runs="$runs" -max_len=65536 \
  -timeout=10 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 20
status=${PIPESTATUS[0]}

corpus="$build/fuzz-corpus/rundata"
rm -rf "$corpus"
mkdir -p "$corpus"
if [ -d "$root/build/tests/runtime/fuzz-seeds" ]; then
  cp "$root/build/tests/runtime/fuzz-seeds"/* "$corpus"/ 2>/dev/null || true
fi
echo "fuzz: run-data loader, $runs runs from $(ls "$corpus" | wc -l) seeds"
ASAN_OPTIONS=detect_leaks=1 "$build/bin/fuzz_run_data" -runs="$runs" -max_len=65536 \
  -timeout=10 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 20
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
exit "$status"
