#!/usr/bin/env bash
# Builds the release with Debian's build flags (installing what that needs)
# and writes the Debian packages build/package/tunex_<version>_<arch>.deb
# and, with the Python module built, python3-tunex_<version>_<arch>.deb,
# each checked with lintian when it is installed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/packages.sh"
bash "$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
cd "$here"
build="$here/build/package"
# Hardened as Debian builds its own packages: fortified functions, stack
# protector, read-only relocations bound at start, in the program and in
# the modules it loads.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTUNEX_BENCH=OFF \
  -DCMAKE_C_FLAGS="$CPPFLAGS $CFLAGS" -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/tunex_*.deb "$build"/python3-tunex_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
for deb in "$build"/tunex_*.deb "$build"/python3-tunex_*.deb; do
  [ -f "$deb" ] || continue
  if command -v lintian >/dev/null; then
    # Its remark about running as root is no finding about the package.
    lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
  fi
  echo "$deb"
done
