#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target snacklane
exec build/release/snacklane
