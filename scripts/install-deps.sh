#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# With --web also what the browser build and its test need: emscripten, Chromium, Node.js, the
# Debian source packages the web build compiles (scripts/fetch-web-sources.sh) and the browser
# test's npm packages (tests/web, from its lock file).
# Idempotent: when everything is present it only runs dpkg-query and exits.
set -euo pipefail
cd "$(dirname "$0")/.."

WEB=0
[ "${1:-}" = "--web" ] && WEB=1

PACKAGES=(
  build-essential cmake ninja-build pkg-config git python3
  clang-format clang-tidy
  libsdl2-dev libgles-dev libegl-dev libimgui-dev libglm-dev
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libcurl4-openssl-dev libstb-dev
  libogg-dev libvorbis-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev
)
if [ $WEB -eq 1 ]; then
  # dpkg-dev unpacks the source packages; node-acorn is emscripten's JavaScript optimiser.
  PACKAGES+=(emscripten chromium dpkg-dev node-acorn)
  # Node.js and npm from Debian, unless a node of 18 or newer is already there.
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    PACKAGES+=(nodejs npm)
  fi
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

web_extras() {
  [ $WEB -eq 1 ] || return 0
  ./scripts/fetch-web-sources.sh
  if [ ! -f tests/web/node_modules/.package-lock.json ] ||
      [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    echo "install-deps: npm ci in tests/web"
    (cd tests/web && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  web_extras
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: these packages are missing and this user can neither use sudo nor is root:" >&2
  echo "  ${missing[*]}" >&2
  echo "install-deps: install them with apt-get (as root) and run again." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
web_extras
