#!/bin/bash
# A session typed with real key events into the program's window under a
# virtual X server must look exactly like the same keys played headless:
# the window's picture (taken with ImageMagick, scaled back down where the
# window is enlarged) against the headless screenshot, pixel for pixel.
# Also: Print Screen saves the picture, F7 and closing the window save the
# data file, SIGTERM ends the program without saving.
set -u
tunex=$(realpath "$1")
for tool in Xvfb xdotool import compare convert python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A display of its own: the server picks a free number and tells it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

# A build without the window frontend has nothing to test here.
mkdir "$work/check"
(cd "$work/check" && timeout 20 "$tunex" --scale 1 --keys '{F7}' >"$work/check/out.txt" 2>&1)
if grep -q 'has no window' "$work/check/out.txt"; then
  echo "skipped: this build has no window"
  exit 77
fi
[ -f "$work/check/tunex1.dat" ] || fail "the window did not play the key script: $(cat "$work/check/out.txt")"

session_keys=(c 1 4 7 Return Escape Return F1 Escape)
mkdir "$work/headless"
(cd "$work/headless" &&
  "$tunex" --headless --keys 'c147{Enter}{Esc}{Enter}{F1}{Esc}{shot:expected.png}') ||
  fail "headless run failed"
expected=$work/headless/expected.png

# start_window DIR OPTIONS...: runs the program in DIR, sets program_pid and
# window to its window, focused.
start_window() {
  local dir=$1
  shift
  mkdir -p "$dir"
  (cd "$dir" && exec "$tunex" "$@" >"$dir/out.txt" 2>&1) &
  program_pid=$!
  window=$(timeout 10 xdotool search --sync --name '^TUNEX$' | head -1)
  [ -n "$window" ] || fail "no window named TUNEX"
  xdotool windowfocus --sync "$window"
}

# type_keys KEY...: each as one key event.
type_keys() {
  for key in "$@"; do xdotool key --window 0 "$key"; done
}

# shows_expected FACTOR [CROP]: waits until the window shows the expected
# picture, enlarged FACTOR times (at CROP, a WxH+X+Y geometry, when given).
shows_expected() {
  local factor=$1 crop=${2:-}
  for _ in $(seq 50); do
    import -window "$window" "$work/window.png" 2>/dev/null
    if [ -n "$crop" ]; then
      convert "$work/window.png" -crop "$crop" +repage "$work/window.png"
    fi
    if [ "$factor" != 1 ]; then
      convert "$work/window.png" -sample "$((100 / factor))%" "$work/window.png"
    fi
    [ "$(compare -metric AE "$work/window.png" "$expected" null: 2>&1)" = 0 ] && return 0
    sleep 0.1
  done
  compare -metric AE "$work/window.png" "$expected" null: 2>&1
  echo " pixels differ"
  return 1
}

# close_window: asks the window to close as a window manager does
# (WM_DELETE_WINDOW).
close_window() {
  python3 - "$window" <<'PYTHON' || fail "could not ask the window to close"
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
PYTHON
}

# ends_with STATUS: waits for the program to end with that exit status.
ends_with() {
  local status
  for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end (expected status $1)"
  wait "$program_pid"
  status=$?
  program_pid=
  [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

# 1. At 1x: the session, Print Screen, F7.
run=$work/one
start_window "$run" --scale 1
type_keys "${session_keys[@]}"
shows_expected 1 || fail "the 1x window does not show the headless picture"
type_keys Print
type_keys F7
ends_with 0
shots=("$run"/tunex-*.png)
[ -f "${shots[0]}" ] || fail "Print Screen saved no picture"
[[ "$(basename "${shots[0]}")" =~ ^tunex-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "shot named ${shots[0]}"
[ "$(compare -metric AE "${shots[0]}" "$expected" null: 2>&1)" = 0 ] ||
  fail "the Print Screen picture differs from the screen"
[ -f "$run/tunex1.dat" ] || fail "F7 did not save tunex1.dat"
[ -s "$run/out.txt" ] && fail "the window wrote messages: $(cat "$run/out.txt")"

# 2. Where the desktop has room the window opens at 2x; made larger, it
# keeps the largest whole multiple in its middle, black around it. The
# session, then closing the window saves as F7 does. (Full screen is left to
# desktops: without a window manager the window system does not resize the
# window for it.)
run=$work/two
start_window "$run"
[ "$(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*')" = 1280x960 ] ||
  fail "the window did not open at 2x"
type_keys "${session_keys[@]}"
xdotool windowsize --sync "$window" 1400 1000
shows_expected 2 1280x960+60+20 || fail "the larger window does not show the headless picture"
import -window "$window" "$work/whole.png"
for margin in 1400x20+0+0 1400x20+0+980 60x1000+0+0 60x1000+1340+0; do
  [ "$(convert "$work/whole.png" -crop "$margin" +repage -format '%[fx:maxima]' info:)" = 0 ] ||
    fail "the margin $margin around the picture is not black"
done
close_window
ends_with 0
cmp -s "$run/tunex1.dat" "$work/one/tunex1.dat" ||
  fail "closing the window saved other values than F7"

# 3. SIGTERM and SIGINT end the program without saving. (Job control on,
# so that the background program does not start with SIGINT ignored.)
set -m
for signal in TERM:143 INT:130; do
  run=$work/signal-${signal%:*}
  start_window "$run" --scale 1
  type_keys c 1 4 7 Return
  sleep 0.3
  kill -"${signal%:*}" "$program_pid"
  ends_with "${signal#*:}"
  [ -e "$run/tunex1.dat" ] && fail "SIG${signal%:*} saved the data file"
done
set +m
# 4. A key refused at a value prompt (Up) sounds the warning tone: about
# 100 ms of 800 Hz, heard here through SDL's audio driver that writes to a
# file (float samples, mono, 22050 per second).
run=$work/tone
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/tone.raw start_window "$run" --scale 1
type_keys c 1 Up
sleep 0.5
type_keys 4 7 Return Escape F7
ends_with 0
python3 - "$work/tone.raw" <<'PYTHON' || fail "no warning tone"
import array, sys
samples = array.array("f", open(sys.argv[1], "rb").read())
loud = [i for i, v in enumerate(samples) if abs(v) > 0.01]
if not loud:
    sys.exit("the tone is silent")
tone = samples[loud[0]:loud[-1] + 1]
seconds = len(tone) / 22050
crossings = sum(1 for a, b in zip(tone, tone[1:]) if (a < 0) != (b < 0))
hz = crossings / 2 / seconds
if not (0.08 < seconds < 0.12 and 760 < hz < 840):
    sys.exit(f"tone of {seconds * 1000:.0f} ms at {hz:.0f} Hz")
PYTHON
# 5. Closing the window in a menu, at a value prompt, on a help page or in
# the microstrip panel also saves and ends the program.
for keys in "c" "l 2 4" "F1" "m"; do
  run=$work/close-${keys// /}
  start_window "$run" --scale 1
  # shellcheck disable=SC2086
  type_keys $keys
  sleep 0.3
  close_window
  ends_with 0
  [ -f "$run/tunex1.dat" ] || fail "closing the window after '$keys' did not save"
done
echo "ok"
exit 0
