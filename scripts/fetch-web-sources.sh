#!/usr/bin/env bash
# Fetches the Debian source packages the web build compiles itself (there is no WebAssembly
# package of them): SDL2, Dear ImGui, libogg and libvorbis. Runs apt-get with a configuration
# of its own under build/web-sources/apt (its own sources list with deb-src lines, its own
# package lists and cache), so the system's apt sources and lists stay untouched.
# Idempotent: a package already unpacked is not fetched again.
set -euo pipefail
cd "$(dirname "$0")/.."

DEST="$PWD/build/web-sources"
# Source package -> the folder name the web build looks for (its upstream name, no version).
PACKAGES=(libsdl2:SDL2 imgui:imgui libogg:libogg libvorbis:libvorbis)

missing=()
for entry in "${PACKAGES[@]}"; do
  [ -d "$DEST/${entry#*:}" ] || missing+=("$entry")
done
[ ${#missing[@]} -eq 0 ] && exit 0

APT="$DEST/apt"
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/parts" "$DEST/unpack"
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$APT/sources.list" <<EOF
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian-security bookworm-security main
EOF
APT_OPTS=(
  -o "Dir::Etc::SourceList=$APT/sources.list"
  -o "Dir::Etc::SourceParts=$APT/parts"
  -o "Dir::State::Lists=$APT/lists"
  -o "Dir::Cache=$APT/cache"
  -o "APT::Sandbox::User=root"
  -o "Debug::NoLocking=1"
)

echo "fetch-web-sources: apt-get update (private lists in $APT)"
apt-get "${APT_OPTS[@]}" -qq update

for entry in "${missing[@]}"; do
  pkg="${entry%%:*}"
  name="${entry#*:}"
  echo "fetch-web-sources: apt-get source $pkg"
  work="$DEST/unpack/$pkg"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get "${APT_OPTS[@]}" -qq source "$pkg" >/dev/null)
  # apt-get source leaves the unpacked tree beside the .dsc and tarballs.
  tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  if [ -z "$tree" ]; then
    echo "fetch-web-sources: $pkg did not unpack" >&2
    exit 1
  fi
  mv "$tree" "$DEST/$name"
  rm -rf "$work"
done
