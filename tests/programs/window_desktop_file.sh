#!/bin/bash
# The desktop entry must pass desktop-file-validate and start the program
# with its window, not in a terminal.
set -eu
command -v desktop-file-validate >/dev/null || exit 77
entry=${TUNEX_SOURCE_DIR:?}/data/tunex.desktop
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; exit 1; }
# Hints are advice; warnings and errors are faults.
if [ -n "$out" ] && echo "$out" | grep -qv 'hint:'; then
  echo "$out"
  exit 1
fi
for line in 'Name=TUNEX' 'Exec=tunex' 'Terminal=false' 'Categories=Science;Electronics;'; do
  grep -qxF "$line" "$entry" || { echo "missing: $line"; exit 1; }
done
