#!/usr/bin/env bash
# The window's, the plot's and the screen files' libraries (SDL2, cairo,
# libpng, zlib and what they pull in) are the program's modules', loaded
# only when a run needs them: the program links none of them, a batch
# command loads none, a figure loads cairo, an interactive run the screen
# files. Without its modules the program still runs its batch commands;
# a figure or an interactive run it cannot make is one line and status 1.
set -uo pipefail
tunex="$(realpath "$1")"
command -v readelf >/dev/null || { echo "readelf is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
printf '4.5,1.6,30,1,0,144,0.1,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat
modules='libSDL2|libcairo|libpng|libz\.|libX11|libwayland|libasound|libpulse|libfreetype'

needed="$(readelf -d "$tunex" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
[ -n "$needed" ] || fail "readelf found no libraries the program needs"
grep -E "$modules" <<<"$needed" && fail "the program links a module's library"

# The libraries a run loads, as the dynamic loader names them.
loaded() { LD_DEBUG=files "$@" 2>&1 >/dev/null | grep -o 'file=[^ ]*' | sort -u; }
for command in "report" "sweep --points 11 -o rows.csv" "sweep --points 11 --json" "--version"; do
  # shellcheck disable=SC2086
  libraries="$(loaded "$tunex" $command)"
  grep -E "$modules" <<<"$libraries" && fail "tunex $command loads a module's library"
done
libraries="$(loaded "$tunex" sweep --points 11 --plot curve.png -o rows.csv)"
grep -q libcairo <<<"$libraries" || fail "a figure does not load cairo: $libraries"
[ "$(head -c 4 curve.png | od -An -c | tr -d ' ')" = '211PNG' ] || fail "curve.png is no PNG"
libraries="$(loaded "$tunex" --headless --keys '{F7}' --screenshot shot.png)"
grep -q libpng <<<"$libraries" || fail "a headless run with a screenshot does not load libpng"
grep -q libSDL2 <<<"$libraries" && fail "a headless run loads SDL2"
[ -s shot.png ] || fail "the headless run wrote no screenshot"

# A copy of the program with no modules beside it (unless an installed
# program's modules are where this build would look for them).
mkdir -p alone/bin && cp "$tunex" alone/bin/tunex
installed="$(strings alone/bin/tunex | grep -m1 -E '^/.*/lib/(.*/)?tunex$')"
if [ -n "$installed" ] && [ -d "$installed" ]; then
  echo "not run without modules: an installed program's are in $installed"
else
  alone/bin/tunex report >report 2>err; status=$?
  [ "$status" = 0 ] && grep -q 'MHz' report || fail "report without modules: exit $status ($(cat err))"
  rm -f curve.png rows.csv
  alone/bin/tunex sweep --points 11 --plot curve.png -o rows.csv 2>err; status=$?
  [ "$status" = 1 ] || fail "a figure without its module: exit $status"
  grep -q 'plot module' err && [ "$(grep -c 'tunex:' err)" = 1 ] || fail "message: $(cat err)"
  [ -e curve.png ] && fail "a figure without its module left curve.png"
  [ -s rows.csv ] || fail "a figure without its module kept the rows from being written"
  alone/bin/tunex --headless --keys '{F7}' >out 2>err; status=$?
  [ "$status" = 1 ] && [ "$(wc -l <err)" = 1 ] || fail "headless without modules: exit $status ($(cat err))"
fi
[ "$failed" = 0 ] && echo ok
exit "$failed"
