#!/usr/bin/env bash
# Builds TUNEX (installing what the build needs) and runs it in the current
# folder, passing every argument on to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
bash "$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}"
build="$here/build/release"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTUNEX_BENCH=OFF >/dev/null
cmake --build "$build" --target tunex -j "$(nproc)" >/dev/null
exec "$build/app/tunex" "$@"
