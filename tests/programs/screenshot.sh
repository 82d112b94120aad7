#!/usr/bin/env bash
# Screenshots: --screenshot at the end and {shot:FILE} in the script write
# 640 x 480 PNGs; one that cannot be written is one line on stderr, the
# session goes on to its end, and the status says a picture is missing.
set -uo pipefail
tunex="$(realpath "$1")"
command -v identify >/dev/null || { echo "ImageMagick's identify is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" --headless --keys '{shot:start.png}{F1}{shot:help.png}{Esc}' --screenshot end.png \
  >out 2>err; status=$?
[ "$status" = 0 ] || fail "exit $status ($(cat err))"
for png in start.png help.png end.png; do
  [ "$(identify -format '%m %w %h' "$png" 2>&1)" = "PNG 640 480" ] ||
    fail "$png: $(identify "$png" 2>&1)"
done
# The main screen is not one flat colour, and the help page differs from it.
[ "$(identify -format '%k' start.png)" -gt 2 ] || fail "start.png has too few colours"
cmp -s start.png help.png && fail "the help page looks like the main screen"
ls | grep -q 'tmp' && fail "temporary files left: $(ls)"

# A screenshot into a missing folder: a message, and the script goes on to F7.
"$tunex" --headless --keys '{shot:missing/a.png}{F7}' >out 2>err; status=$?
[ "$status" = 1 ] || fail "failed shot: exit $status"
[ "$(wc -l <err)" = 1 ] && grep -q 'missing/a.png' err || fail "failed shot message: $(cat err)"
[ -e tunex1.dat ] || fail "the script did not go on to F7 after a failed shot"

exit "$failed"
