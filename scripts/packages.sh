# The Debian packages the project needs, sourced by run.sh, test.sh and package.sh.
# shellcheck shell=bash
BUILD_PACKAGES=(ca-certificates cmake g++ make pkg-config libpng-dev zlib1g-dev libcli11-dev
                libsdl2-dev console-data nlohmann-json3-dev libcairo2-dev libfmt-dev)
# What the tests need; the package test builds and inspects the Debian package.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
               desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian
               chromium chromium-driver python3-selenium ngspice
               python3-scikit-rf python3-scipy
               pybind11-dev python3-dev python3-numpy python3-pytest
               python3-dask python3-distributed)
# What package.sh needs on top of the build: dpkg-shlibdeps and dpkg-buildflags,
# file (CPack finds the binaries with it), the icon renderer, lintian, and
# what the Python module's package is built with.
PACKAGE_PACKAGES=(dpkg-dev file librsvg2-bin lintian pybind11-dev python3-dev python3-numpy)
# CI also builds the fuzz targets with clang and runs clang-tidy.
CI_PACKAGES=(clang libclang-rt-dev clang-tidy)
# The web page (web.sh), which compiles fmt in from its headers; its browser
# tests also need TEST_PACKAGES.
WEB_PACKAGES=(ca-certificates cmake make emscripten nodejs console-data gzip libfmt-dev)
