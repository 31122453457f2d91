#!/usr/bin/env bash
# Installs what is missing, builds the release game (the game alone: ./test.sh builds the
# rest) and starts it. Arguments go to the game (for example ./play.sh --language Russian).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target spanner-street -j "$(nproc 2>/dev/null || echo 2)"
exec ./build/release/spanner-street "$@"
