#!/usr/bin/env bash
# Runs clang-tidy (the checks of the root .clang-tidy) over every product
# source that the build in $1 (default build/test) compiles; the headers are
# checked through the sources that include them. Fails on any finding.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/test}"
jobs="${TIDY_JOBS:-$(nproc)}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 2; }
# The product's folders are those of the layering.
folders="$(grep -oE '^[a-z]+' "$here/cmake/layers.txt" | sort -u | paste -sd '|')"
grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"file": *"//; s/"$//' |
  grep -E "^$here/($folders)/" | sort -u |
  xargs -r -P "$jobs" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
  { grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
