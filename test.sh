#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
status=0
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300 || status=1

# The common, model, record, shape, part, plug-in (with a plug-in's pages on
# the shared libraries), runtime, system template reload and screen editor
# tests again under AddressSanitizer; the caches that system libraries keep
# for life are not reported as leaks.
sanitized=(test_common test_model test_records test_shapes test_parts test_plugins test_plugin_pages test_runtime test_reload test_screen)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_ASAN=ON -DVELT_BENCH=OFF >/dev/null
# The target list is read whole first: a grep that stops at its first match
# would end ninja with a broken pipe and drop the target under pipefail.
targets=$(ninja -C build-asan -t targets all 2>/dev/null || true)
present=()
for t in "${sanitized[@]}"; do
  grep -q "^$t:" <<<"$targets" && present+=("$t")
done
if [ ${#present[@]} -gt 0 ]; then
  cmake --build build-asan -j "$jobs" --target "${present[@]}"
  labels=$(IFS='|'; echo "${present[*]}")
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp ASAN_OPTIONS=detect_leaks=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 300 \
    -L "^(${labels//test_/})\$" || status=1
fi

# The port, gate and worker tests (the runtime's port engine and its main
# window's threads among them)
# again under ThreadSanitizer, in a build folder of their own.
threaded=(test_transfer test_platform test_runtime test_runtime_window)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELT_TSAN=ON -DVELT_BENCH=OFF >/dev/null
targets=$(ninja -C build-tsan -t targets all 2>/dev/null || true)
present=()
for t in "${threaded[@]}"; do
  grep -q "^$t:" <<<"$targets" && present+=("$t")
done
if [ ${#present[@]} -gt 0 ]; then
  cmake --build build-tsan -j "$jobs" --target "${present[@]}"
  labels=$(IFS='|'; echo "${present[*]}")
  TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$jobs" --timeout 300 \
    -L "^(${labels//test_/})\$" || status=1
fi

# Fuzz smoke runs of the readers of outside bytes (clang's libFuzzer).
if [ -x scripts/fuzz-smoke.sh ]; then
  scripts/fuzz-smoke.sh || status=1
fi
exit $status
