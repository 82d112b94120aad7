#!/bin/sh
# Writes the compiled program as a script (tunex-wasm.js beside it), for a
# page opened from the disk, where the browser does not fetch tunex.wasm.
set -eu
wasm="$1"
out="$2"
{
  printf "Module.wasmBinary = Uint8Array.from(atob('"
  base64 -w0 "$wasm"
  printf "'), (c) => c.charCodeAt(0));\n"
} > "$out.tmp"
mv "$out.tmp" "$out"
