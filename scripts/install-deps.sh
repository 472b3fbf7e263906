#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  g++-arm-linux-gnueabihf  # the cross compiler of the user functions of QD-series panels
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  libminizip-dev zlib1g-dev
  libmodbus-dev  # the Modbus RTU slave the device driver is tested against
  clang libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core fonts-wqy-zenhei
  locales
  xvfb x11-apps  # a virtual display and xwd: screenshots of the editor
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  run=(false)
fi

# A locale with a decimal comma, for the tests that read and write numbers
# under one; without it those tests are skipped, nothing fails.
comma_locale() {
  locale -a 2>/dev/null | grep -ix 'de_DE.utf8' >/dev/null && return 0
  "${run[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 \
    || echo "install-deps: could not generate the locale de_DE.UTF-8; the decimal-comma tests will be skipped" >&2
}

if [ ${#missing[@]} -eq 0 ]; then
  comma_locale
  exit 0
fi
if [ "${run[*]}" = false ]; then
  echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "${run[@]}" apt-get update -qq >"$log" 2>&1 \
   || ! "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
comma_locale
