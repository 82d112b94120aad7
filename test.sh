#!/usr/bin/env bash
# Builds TUNEX with its tests (installing what they need) and runs them all.
# TUNEX_SANITIZE=1 builds and runs everything with ASan and UBSan instead;
# TUNEX_WERROR=1 makes every compiler warning an error.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
bash "$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs="$(nproc)"
werror=OFF
[ "${TUNEX_WERROR:-0}" = 1 ] && werror=ON
if [ "${TUNEX_SANITIZE:-0}" = 1 ]; then
  build="$here/build/sanitize"
  # System libraries of the window keep a few allocations for good.
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTUNEX_SANITIZE=ON -DTUNEX_BENCH=OFF \
    -DTUNEX_WERROR="$werror" >/dev/null
else
  build="$here/build/test"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNEX_WERROR="$werror" >/dev/null
fi
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
