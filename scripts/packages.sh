# The Debian packages the project needs, sourced by run.sh and test.sh.
# shellcheck shell=bash
BUILD_PACKAGES=(ca-certificates cmake g++ make pkg-config libpng-dev zlib1g-dev
                libsdl2-dev console-data)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
               desktop-file-utils chromium chromium-driver python3-selenium)
# The web page (web.sh); its browser tests also need TEST_PACKAGES.
WEB_PACKAGES=(ca-certificates cmake make emscripten console-data gzip)
