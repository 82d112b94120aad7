#!/usr/bin/env bash
# Builds TUNEX as a web page (installing what the build needs) into the
# folder given as its argument, build/web/ when none is: index.html and the
# compiled program beside it, the objects in the folder's name with
# "-objects". Any web server can serve the folder, and index.html also
# works opened from the disk.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
bash "$here/scripts/ensure-packages.sh" "${WEB_PACKAGES[@]}"
page="$(realpath -m "${1:-$here/build/web}")"
objects="$page-objects"
# Debian's emscripten optimises with node modules from Debian's own folder.
export NODE_PATH=/usr/share/nodejs
# Emscripten's default emulator passes node a flag that node 20 rejects; the
# build runs nothing it compiles.
toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
cmake -S "$here" -B "$objects" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_CROSSCOMPILING_EMULATOR= -DTUNEX_WEB_DIR="$page" >/dev/null
cmake --build "$objects" --target tunex_web -j "$(nproc)" >/dev/null
echo "$page/index.html"
