#!/bin/bash
# Measures the window under a virtual X server (Xvfb), watching the server's
# frame buffer directly so that no screenshot tool slows the measurement:
#   - start-up: from starting the program to its first frame;
#   - idle: processor use over 10 s while the program sits in its key loop;
#   - key to frame: from a real key event (xdotool) to the first frame that
#     shows its effect, for F1 (a help page) and Esc (the main screen again).
# Usage: bench/measure_window.sh [path/to/tunex] [extra options...]
# Targets: start-up under 150 ms, idle under 2 % of one core, key to frame
# under one frame (17 ms).
set -u
tunex=${1:-$(dirname "$0")/../build/app/tunex}
shift || true
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "measure_window: $tool is missing" >&2; exit 77; }
done
tunex=$(realpath "$tunex")

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: the server picks a free number and tells it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work" -br -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "measure_window: Xvfb did not start" >&2; exit 1; }
display=:$(cat "$work/display")
mkdir "$work/run"

DISPLAY=$display python3 - "$work/Xvfb_screen0" "$work/run" "$tunex" --scale 1 "$@" <<'PYTHON'
import mmap, os, statistics, subprocess, sys, time

fb_path, run_dir, command = sys.argv[1], sys.argv[2], sys.argv[3:]
fb_file = open(fb_path, "rb")
fb = mmap.mmap(fb_file.fileno(), 0, access=mmap.ACCESS_READ)
tick = os.sysconf("SC_CLK_TCK")

def frame():
    return fb[:]

def wait_change(before, timeout=2.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if fb[:] != before:
            return time.monotonic()
    return None

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick

blank = frame()
started = time.monotonic()
program = subprocess.Popen(command, cwd=run_dir, stdout=subprocess.DEVNULL)
shown = wait_change(blank, 5.0)
if shown is None:
    program.kill()
    sys.exit("measure_window: the program showed no frame")
print(f"start-up to first frame: {(shown - started) * 1000:.1f} ms (target < 150 ms)")

time.sleep(1.0)
window = subprocess.run(["xdotool", "search", "--sync", "--name", "^TUNEX$"],
                        capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window])
time.sleep(0.5)

before = cpu_seconds(program.pid)
time.sleep(10.0)
idle = (cpu_seconds(program.pid) - before) / 10.0 * 100
print(f"processor use while idle: {idle:.2f} % of one core (target < 2 %)")

sent_to_frame, start_to_frame = [], []
for _ in range(10):
    for key in ("F1", "Escape"):
        time.sleep(0.25)
        before = frame()
        t0 = time.monotonic()
        subprocess.run(["xdotool", "key", "--delay", "0", key])
        t_sent = time.monotonic()
        t1 = wait_change(before)
        if t1 is None:
            print(f"key {key}: no frame within 2 s")
            continue
        sent_to_frame.append(max(0.0, t1 - t_sent) * 1000)
        start_to_frame.append((t1 - t0) * 1000)

def summary(values):
    return (f"median {statistics.median(values):.1f} ms, max {max(values):.1f} ms"
            if values else "no samples")
print(f"key to frame, after the key was sent: {summary(sent_to_frame)} (target < 17 ms)")
print(f"key to frame, including xdotool's start: {summary(start_to_frame)}")
program.kill()
program.wait()
PYTHON
