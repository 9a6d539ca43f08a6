#!/usr/bin/env bash
# Fails on an include that points up the layers, or that lets a library out of the folder that wraps it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first. The model and the features are one layer, but the model's headers stay free of features.
layers=(engine core config 'model|features' client ui/kit view ui/windows app)
status=0

# forbid FILE_PATTERN INCLUDE_PATTERN WHY [EXEMPT_FILE_PATTERN]
forbid() {
    local found
    found=$(grep -rnE "^#include $2" src | grep -E "^src/$1" | grep -vE "^src/${4:-$^}" || true)
    [[ -z $found ]] && return
    printf '%s:\n%s\n' "$3" "$found" >&2
    status=1
}

for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    forbid "(${layers[i]})/" "\"($above)/" "${layers[i]} includes a layer above it"
done
forbid 'model/[^:]*\.h:' '"features/' "a model header includes a feature"
forbid '' '"(\.\./|tools/|tests/)' "includes are spelled from src/ and stay inside it"
forbid '' '[<"]SDL' "only engine/sdl includes SDL" 'engine/sdl/'
forbid '' '<box2d/' "only engine/physics includes Box2D" 'engine/physics/[^:]*\.cpp:'
forbid '' '<yaml-cpp/' "only the engine includes yaml-cpp" 'engine/'
forbid '' '<zlib\.h>' "only the checked file includes zlib" 'engine/services/checked_file\.cpp:'
exit $status
