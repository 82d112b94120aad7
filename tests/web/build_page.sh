#!/usr/bin/env bash
# Builds the web page for the browser tests with the README's command, and
# the web build's digit scanner; the sanitizer and fuzz builds skip it, as
# they skip the browser tests.
set -euo pipefail
[ "${TUNEX_SKIP_WEB_TESTS:-0}" = 1 ] && { echo "skipped in the sanitizer and fuzz builds"; exit 77; }
# $1 is web.sh, $2 the folder it builds the page in (in the build tree, so
# that the tests write nothing into the sources).
"$1" "$2"
# The web build's digit scanner, for the test that holds it to the native one.
NODE_PATH=/usr/share/nodejs cmake --build "$2-objects" --target tunex_web_digit_check \
  -j 4 >/dev/null
