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

# Each subcommand has its help; the older flag form with -h is its help, not
# a data file named "-h".
for sub in report sweep microstrip; do
  "$tunex" "$sub" --help >out 2>err; status=$?
  [ "$status" = 0 ] || fail "$sub --help exit $status"
  grep -q "^Usage: tunex $sub " out || fail "$sub --help: $(head -1 out)"
  "$tunex" "--$sub" -h >out2 2>err; status=$?
  [ "$status" = 0 ] && cmp -s out out2 || fail "--$sub -h is not the help of $sub"
  grep -q -- "$sub \[DATAFILE\]" <("$tunex" --help) || fail "--help does not list $sub"
done

# A failed write to standard output is status 1 with one line, in every mode.
printf '4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >tunex1.dat
for args in "--help" "--version" "report" "report --json" "sweep" "microstrip" "sweep --help"; do
  # shellcheck disable=SC2086
  "$tunex" $args >/dev/full 2>err; status=$?
  [ "$status" = 1 ] || fail "'$args' into /dev/full: exit $status"
  [ "$(grep -c '^tunex: ' err)" = 1 ] && grep -q 'standard output' err ||
    fail "'$args' into /dev/full: stderr $(cat err)"
done

# -o writes the main output into the file and nothing on stdout; a file that
# cannot be written is status 1 and leaves no partial file.
"$tunex" sweep --points 3 -o curve.csv >out 2>err; status=$?
[ "$status" = 0 ] && [ ! -s out ] || fail "sweep -o: exit $status, stdout $(cat out)"
[ "$(wc -l <curve.csv)" = 4 ] || fail "sweep -o: $(wc -l <curve.csv) lines"
"$tunex" report -o "$work/missing/report.txt" >out 2>err; status=$?
[ "$status" = 1 ] || fail "report -o into a missing folder: exit $status"
grep -q "missing/report.txt" err || fail "the unwritable output is not named: $(cat err)"
[ ! -e missing ] || fail "a folder was made for the output"
rm tunex1.dat

# A data file named on the command line that cannot be read is refused: no
# batch run computes on defaults nobody asked for.
printf '4.5,1.6\r\n' >short.dat
for args in "microstrip typo.dat --zo 50" "report short.dat" "--sweep typo.dat --json"; do
  # shellcheck disable=SC2086
  "$tunex" $args >out 2>err; status=$?
  [ "$status" = 2 ] || fail "'$args' exit $status"
  [ "$(wc -l <err)" = 1 ] || fail "'$args' stderr: $(cat err)"
  [ ! -s out ] || fail "'$args' wrote to stdout"
done
rm short.dat

# A key script is a regular file or a pipe of at most 1 MB: a folder, a
# device that never ends and a longer file are refused, not played.
mkdir keys.d
head -c 1048577 /dev/zero | tr '\0' 'x' >long.keys

# Each refused command line: its arguments, and a word the message must name.
refused=(
  "--bogus|--bogus"
  "--scale 9|--scale"
  "--keys|--keys"
  "--headless --font $work/missing.psf|missing.psf"
  "--headless --keys-file $work/missing.keys|missing.keys"
  "--headless --keys-file $work/keys.d|folder"
  "--headless --keys-file /dev/zero|device"
  "--headless --keys-file $work/long.keys|1048576 bytes"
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

# A pipe and a FIFO are read to their end, as a file is.
rm -f tunex1.dat
"$tunex" --headless --keys-file <(printf '{F7}') >out 2>err; status=$?
[ "$status" = 0 ] && [ -e tunex1.dat ] || fail "a key script from a pipe: exit $status $(cat err)"
rm -f tunex1.dat
mkfifo keys.fifo
printf '{F7}' >keys.fifo &
timeout 60 "$tunex" --headless --keys-file keys.fifo >out 2>err; status=$?
[ "$status" = 0 ] && [ -e tunex1.dat ] || fail "a key script from a FIFO: exit $status $(cat err)"
rm -f tunex1.dat

# Without a display the window cannot open; the message points to --headless.
# A window that opened anyway would wait for keys: the time limit ends it.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$tunex" >out 2>err; status=$?
[ "$status" = 2 ] || fail "no display: exit $status"
[ "$(wc -l <err)" = 1 ] || fail "no display: stderr is not one line: $(cat err)"
grep -q -- '--headless' err || fail "no display: message does not suggest --headless: $(cat err)"
[ ! -e tunex1.dat ] || fail "no display: a data file was written"

exit "$failed"
