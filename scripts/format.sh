#!/usr/bin/env bash
# Formats every C++ file; with --check, fails on one that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 64 -P "$(nproc)" clang-format-19 "${mode[@]}"
