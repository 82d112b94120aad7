#!/usr/bin/env bash
# The command line: help and version succeed; a bad option, value, font, key
# script or a missing display is one line on stderr and status 2, before
# anything is shown or written.
set -uo pipefail
tunex="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$tunex" --help >out 2>err; status=$?
[ "$status" = 0 ] || fail "--help exit $status"
grep -q -- '--headless' out || fail "--help does not list --headless"
[ ! -s err ] || fail "--help wrote to stderr"

"$tunex" --version >out 2>err; status=$?
[ "$status" = 0 ] || fail "--version exit $status"
grep -Eq '^tunex [0-9]+\.[0-9]+' out || fail "--version printed: $(cat out)"

# Each refused command line: its arguments, and a word the message must name.
refused=(
  "--bogus|--bogus"
  "--scale 9|--scale"
  "--keys|--keys"
  "--headless --font $work/missing.psf|missing.psf"
  "--headless --keys-file $work/missing.keys|missing.keys"
  "--headless --keys {F7}{Fnord}|Fnord"
  "stray|stray"
)
for entry in "${refused[@]}"; do
  args="${entry%%|*}" named="${entry##*|}"
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] || fail "'$args' exit $status"
  [ "$(wc -l <err)" = 1 ] || fail "'$args' stderr is not one line: $(cat err)"
  grep -q -- "$named" err || fail "'$args' message does not name $named: $(cat err)"
  [ ! -s out ] || fail "'$args' wrote to stdout"
  # The key script is refused before start-up: F7 was never played.
  [ ! -e tunex1.dat ] || fail "'$args' wrote a data file"
done

# Without a display the window cannot open; the message points to --headless.
# A window that opened anyway would wait for keys: the time limit ends it.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$tunex" >out 2>err; status=$?
[ "$status" = 2 ] || fail "no display: exit $status"
[ "$(wc -l <err)" = 1 ] || fail "no display: stderr is not one line: $(cat err)"
grep -q -- '--headless' err || fail "no display: message does not suggest --headless: $(cat err)"
[ ! -e tunex1.dat ] || fail "no display: a data file was written"

exit "$failed"
