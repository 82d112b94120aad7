#!/bin/bash
# Without an X11 or Wayland display the program must not run invisibly
# (waiting for keys nobody can type): it says so in one line, suggests
# --headless, and ends with status 2, leaving the data file alone.
set -u
tunex=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for display in unset :377; do
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout 10 "$tunex" 2>err.txt
  else
    env -u WAYLAND_DISPLAY DISPLAY="$display" XDG_RUNTIME_DIR="$work" timeout 10 "$tunex" 2>err.txt
  fi
  status=$?
  [ "$status" = 2 ] || { echo "FAIL: display $display: exit status $status, expected 2"; exit 1; }
  [ "$(wc -l <err.txt)" = 1 ] || { echo "FAIL: display $display: not one line:"; cat err.txt; exit 1; }
  grep -q -- --headless err.txt || { echo "FAIL: no hint of --headless: $(cat err.txt)"; exit 1; }
  [ -e tunex1.dat ] && { echo "FAIL: a data file was written"; exit 1; }
done
echo ok
