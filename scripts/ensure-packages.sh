#!/usr/bin/env bash
# Installs the Debian packages given as arguments when any of them is missing.
# Uses sudo when not run as root. Quiet when everything is already there;
# otherwise one line, with apt's own output in a log file that is kept (and
# named) only when the installation fails.
set -euo pipefail

missing=()
for pkg in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
    echo "missing packages (${missing[*]}) and no sudo to install them as $(id -un)" >&2
    exit 1
  fi
fi
echo "installing: ${missing[*]}" >&2
log="$(mktemp "${TMPDIR:-/tmp}/tunex-packages.XXXXXX.log")"
export DEBIAN_FRONTEND=noninteractive
# Another installation (an automatic upgrade on a fresh machine) may hold the lock for a while.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
if "${apt[@]}" update >"$log" 2>&1 &&
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  rm -f "$log"
else
  echo "installing the packages failed; apt's output is in $log" >&2
  exit 1
fi
