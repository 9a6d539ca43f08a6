#!/usr/bin/env bash
# Installs what is missing, checks format and layers, runs every test under the sanitizers,
# and makes the release build.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
scripts/format.sh --check
scripts/check_layers.sh
for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset"
done
ctest --preset sanitize --parallel "$(nproc)"
