#!/usr/bin/env bash
# Builds the web page for the browser tests with the README's command; the
# sanitizer build skips it, as it skips the browser tests.
set -euo pipefail
[ "${TUNEX_SANITIZE:-0}" = 1 ] && { echo "skipped in the sanitizer build"; exit 77; }
exec "$1"
