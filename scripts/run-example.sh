#!/usr/bin/env bash
# Builds in release mode and runs the bundled example through atrivo-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
build/release/bin/atrivo-run "$@"
