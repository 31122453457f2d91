#!/usr/bin/env bash
# Installs what is missing, builds the release game (the game alone: ./test.sh builds the
# rest) and starts it. Arguments go to the game (for example ./play.sh --language Russian).
# ./play.sh --web [--host ADDRESS] [--port N] builds the browser version instead and serves it
# on http://127.0.0.1:8321/ (--host 0.0.0.0 lets a phone on the same network open it).
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "--web" ]; then
  shift
  host=127.0.0.1
  port=8321
  while [ $# -gt 0 ]; do
    case "$1" in
      --host) host="$2"; shift 2 ;;
      --port) port="$2"; shift 2 ;;
      *) echo "play.sh --web: unknown option $1" >&2; exit 2 ;;
    esac
  done
  ./scripts/install-deps.sh --web
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
  exec node tests/web/serve.mjs build/web/site "$port" "$host"
fi

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target spanner-street -j "$(nproc 2>/dev/null || echo 2)"
exec ./build/release/spanner-street "$@"
