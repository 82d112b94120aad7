# The Debian packages the project needs, sourced by run.sh and test.sh.
# shellcheck shell=bash
BUILD_PACKAGES=(ca-certificates cmake g++ make pkg-config libpng-dev zlib1g-dev
                libsdl2-dev console-data nlohmann-json3-dev libcairo2-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
               desktop-file-utils)
# CI also builds the fuzz targets with clang and runs clang-tidy.
CI_PACKAGES=(clang libclang-rt-dev clang-tidy)
