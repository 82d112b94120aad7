#!/bin/bash
# The desktop entry must pass desktop-file-validate and start the program
# with its window, not in a terminal, in ~/TUNEX: made when missing, used as
# it is when there, and no start at all when it cannot be made.
set -u
command -v desktop-file-validate >/dev/null || exit 77
entry=${TUNEX_SOURCE_DIR:?}/data/tunex.desktop
failed=0
fail() { echo "FAIL: $*"; failed=1; }
out=$(desktop-file-validate "$entry" 2>&1) || fail "$out"
# Hints are advice; warnings and errors are faults.
if [ -n "$out" ] && echo "$out" | grep -qv 'hint:'; then fail "$out"; fi
for line in 'Name=TUNEX' 'TryExec=tunex' 'Icon=tunex' 'Terminal=false' \
  'Categories=Science;Electronics;'; do
  grep -qxF "$line" "$entry" || fail "missing: $line"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A stand-in for the program that tells where and how it was started.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$PWD $#" >>"%s/started"\n' "$work" >"$work/bin/tunex"
chmod +x "$work/bin/tunex"
# The Exec line quotes with plain double quotes and no escapes, which a shell
# reads the same way as the desktop's launcher.
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
start() { (cd / && eval "HOME=\"$1\" PATH=\"$work/bin:/usr/bin:/bin\" $exec_line") 2>/dev/null; }

home="$work/home"
mkdir "$home"
start "$home" || fail "start in a fresh home folder: exit $?"
[ -d "$home/TUNEX" ] || fail "no ~/TUNEX was made"
[ "$(cat "$work/started" 2>/dev/null)" = "$home/TUNEX 0" ] ||
  fail "started as: $(cat "$work/started" 2>/dev/null)"

rm -f "$work/started"
printf '4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' \
  >"$home/TUNEX/tunex1.dat"
cp "$home/TUNEX/tunex1.dat" "$work/kept.dat"
start "$home" || fail "start with ~/TUNEX there: exit $?"
[ "$(cat "$work/started" 2>/dev/null)" = "$home/TUNEX 0" ] ||
  fail "second start as: $(cat "$work/started" 2>/dev/null)"
cmp -s "$home/TUNEX/tunex1.dat" "$work/kept.dat" || fail "the data file was touched"

rm -f "$work/started"
blocked="$work/blocked"
mkdir "$blocked"
: >"$blocked/TUNEX"
start "$blocked" && fail "started although ~/TUNEX is a file"
[ ! -e "$work/started" ] || fail "the program ran in: $(cat "$work/started")"

exit "$failed"
