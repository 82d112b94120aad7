#!/usr/bin/env bash
# The set-up's package installation, with dpkg-query and apt-get stood in for:
# silent when everything is there; one line naming the missing packages while
# apt's output goes to a log that is removed; on failure the log is kept and
# named, and the status is 1.
set -uo pipefail
script="${TUNEX_SOURCE_DIR:?}/scripts/ensure-packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

mkdir "$work/bin" "$work/tmp"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
grep -qx "$3" "$STUB_INSTALLED" && echo 'install ok installed'
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_CALLS"
for i in 1 2 3 4 5; do echo "Selecting previously unselected package ($i)"; done
case " $* " in *" broken "*) echo "E: Unable to locate package broken" >&2; exit 100;; esac
exit 0
STUB
# Root, so that no sudo is asked for.
printf '#!/bin/sh\n[ "$1" = -u ] && echo 0 || exec /usr/bin/id "$@"\n' >"$work/bin/id"
chmod +x "$work/bin/"*
printf 'cmake\ng++\n' >"$work/installed"
ensure() {
  env PATH="$work/bin:$PATH" TMPDIR="$work/tmp" STUB_INSTALLED="$work/installed" \
    STUB_CALLS="$work/calls" bash "$script" "$@" >"$work/out" 2>"$work/err"
}

ensure cmake g++; status=$?
[ "$status" = 0 ] || fail "all there: exit $status"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "all there, yet: $(cat "$work/out" "$work/err")"
[ ! -e "$work/calls" ] || fail "apt-get ran although nothing was missing"

ensure cmake xvfb lintian; status=$?
[ "$status" = 0 ] || fail "install: exit $status"
[ ! -s "$work/out" ] || fail "install wrote to stdout: $(cat "$work/out")"
[ "$(cat "$work/err")" = "installing: xvfb lintian" ] || fail "install said: $(cat "$work/err")"
grep -q 'install .*xvfb lintian' "$work/calls" || fail "apt-get calls: $(cat "$work/calls")"
[ -z "$(ls "$work/tmp")" ] || fail "log left after success: $(ls "$work/tmp")"

ensure xvfb broken; status=$?
[ "$status" = 1 ] || fail "failed install: exit $status"
log="$(ls "$work"/tmp/*.log 2>/dev/null)"
[ -n "$log" ] && grep -q 'Unable to locate package broken' "$log" || fail "no log with apt's message"
[ "$(wc -l <"$work/err")" = 2 ] && grep -qF "$log" "$work/err" ||
  fail "failed install said: $(cat "$work/err")"

exit "$failed"
