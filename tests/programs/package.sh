#!/usr/bin/env bash
# The Debian packages, packed by CPack from this build folder into a scratch
# folder and never installed: their control fields, exactly the files each
# should hold at their places, checksums that match, lintian without errors
# or warnings, the desktop entry and the metainfo valid, the example
# resonators as they are in the source tree, the unpacked program running
# its report, its version, a figure and a headless start, and, where the
# Python module is built, the unpacked python3-tunex imported by Debian's
# /usr/bin/python3 and giving the packed program's numbers.
set -uo pipefail
tunex="$(realpath "$1")"
build="${TUNEX_BUILD_DIR:?}" source_dir="${TUNEX_SOURCE_DIR:?}"
# Sanitizer and fuzzing builds are not what ships, and the plain build packs the same files.
[ "${TUNEX_INSTRUMENTED:-0}" = 1 ] && { echo "not packed in an instrumented build"; exit 77; }
for tool in cpack dpkg-deb dpkg-shlibdeps file rsvg-convert lintian desktop-file-validate appstreamcli identify; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

version="$(sed -nE 's/^project\(tunex VERSION ([0-9.]+).*/\1/p' "$source_dir/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$work/out/tunex_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no tunex_${version}_${arch}.deb"; exit 1; }

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tunex ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" =~ ^(science|electronics)$ ]] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends="$(field Depends)"
# console-data for the font; the rest is what dpkg-shlibdeps found in the binary.
for dep in console-data 'libc6 (>=' 'libsdl2-2.0-0 (>=' 'libpng16-16 (>=' 'libstdc++6 (>='; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done
description="$(field Description)"
[ "$(sed -n 1p <<<"$description")" = "resonator calculator for voltage-controlled oscillators" ] ||
  fail "synopsis: $(sed -n 1p <<<"$description")"
tr -s ' \n' ' ' <<<"$description" | grep -q 'tuning band' || fail "the long description lacks the tuning band"
[ "$(field Installed-Size)" -gt 0 ] 2>/dev/null || fail "Installed-Size: $(field Installed-Size)"

# Exactly these files, at the places Debian's policy gives them.
root="$work/root"
dpkg-deb -x "$deb" "$root" && dpkg-deb -e "$deb" "$work/control" || fail "cannot unpack"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ "${#metainfo[@]}" = 1 ] && [ -f "${metainfo[0]}" ] || fail "metainfo files: ${metainfo[*]}"
metainfo="${metainfo[0]}"
expected="$work/expected"
{
  echo usr/bin/tunex
  multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
  for module in plot screen-files window; do echo "usr/lib/$multiarch/tunex/$module.so"; done
  echo usr/share/applications/tunex.desktop
  echo usr/share/doc/tunex/changelog.gz
  echo usr/share/doc/tunex/copyright
  for size in 16 32 48 64 128 256; do echo "usr/share/icons/hicolor/${size}x${size}/apps/tunex.png"; done
  echo usr/share/icons/hicolor/scalable/apps/tunex.svg
  echo usr/share/lintian/overrides/tunex
  echo usr/share/man/man1/tunex.1.gz
  echo "usr/share/metainfo/$(basename "$metainfo")"
  for example in "$source_dir"/data/examples/*; do echo "usr/share/tunex/examples/$(basename "$example")"; done
} | sort >"$expected"
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/files"
diff "$expected" "$work/files" >"$work/diff" || fail "files (< missing, > unexpected): $(cat "$work/diff")"
(cd "$root" && md5sum --quiet -c "$work/control/md5sums") || fail "md5sums do not match"
[ "$(stat -c %a "$root/usr/bin/tunex")" = 755 ] || fail "tunex mode $(stat -c %a "$root/usr/bin/tunex")"
file "$root/usr/bin/tunex" | grep -q ', stripped' || fail "the binary is not stripped"
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/tunex.png"
  [ "$(identify -format '%m %w %h' "$png" 2>&1)" = "PNG $size $size" ] ||
    fail "$size px icon: $(identify "$png" 2>&1)"
done
cmp -s "$root/usr/share/icons/hicolor/scalable/apps/tunex.svg" "$source_dir/data/tunex.svg" ||
  fail "the scalable icon is not data/tunex.svg"
cmp -s "$root/usr/share/applications/tunex.desktop" "$source_dir/data/tunex.desktop" ||
  fail "the desktop entry is not data/tunex.desktop"
# The compressed documents are gzip -9n (no name, no time stamp) and carry the version.
for gz in usr/share/man/man1/tunex.1.gz usr/share/doc/tunex/changelog.gz; do
  gzip -t "$root/$gz" || fail "$gz is not gzip"
  [ "$(od -An -tx1 -j4 -N4 "$root/$gz" | tr -d ' ')" = 00000000 ] || fail "$gz has a time stamp"
done
# The example resonators byte for byte (the data files keep their CR LF), and
# an index that names exactly the data files beside it.
examples="$root/usr/share/tunex/examples"
for example in "$source_dir"/data/examples/*; do
  cmp -s "$examples/$(basename "$example")" "$example" || fail "$(basename "$example") differs from the source"
done
/usr/bin/python3 - "$examples" <<'PY' || fail "the installed index does not name exactly the installed data files"
import json, pathlib, sys
folder = pathlib.Path(sys.argv[1])
named = sorted(e["name"] + ".dat" for e in json.loads((folder / "index.json").read_text())["examples"])
sys.exit(named != sorted(p.name for p in folder.glob("*.dat")))
PY
# The first line, read without closing the pipe early: head would stop
# zcat with SIGPIPE on a long file, which pipefail counts as a failure.
firstLine() { zcat "$1" | sed -n 1p; }
firstLine "$root/usr/share/man/man1/tunex.1.gz" | grep -qF "\"TUNEX $version\"" ||
  fail "man page heading: $(firstLine "$root/usr/share/man/man1/tunex.1.gz")"
firstLine "$root/usr/share/doc/tunex/changelog.gz" | grep -q "^tunex ($version) " ||
  fail "changelog top entry: $(firstLine "$root/usr/share/doc/tunex/changelog.gz")"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/tunex/copyright" || fail "copyright is not machine-readable"

# The desktop entry and the metainfo as software centres read them.
out=$(desktop-file-validate "$root/usr/share/applications/tunex.desktop" 2>&1) || fail "$out"
if [ -n "$out" ] && echo "$out" | grep -qv 'hint:'; then fail "$out"; fi
appstreamcli validate --no-net --explain "$metainfo" >"$work/appstream" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream")"
id="$(basename "$metainfo" .metainfo.xml)"
for want in "<id>$id</id>" '<launchable type="desktop-id">tunex.desktop</launchable>' \
  "<release version=\"$version\"" 'docs/main-screen.png</image>' '<binary>tunex</binary>'; do
  grep -qF "$want" "$metainfo" || fail "metainfo lacks $want"
done
[ -f "$source_dir/docs/main-screen.png" ] || fail "the metainfo's screenshot is not the README's"

lintian --fail-on error,warning "$deb" >"$work/lintian" 2>"$work/lintian.err" ||
  fail "lintian: $(cat "$work/lintian" "$work/lintian.err")"

# The unpacked program: its version, the report of the first test circuit
# as the built program writes it, and a headless start that saves.
run="$work/run"
mkdir "$run" && cd "$run" || exit 1
packed="$root/usr/bin/tunex"
[ "$(env -u DISPLAY "$packed" --version)" = "tunex $version" ] ||
  fail "--version: $(env -u DISPLAY "$packed" --version 2>&1)"
printf '4.5,1.6,30,1,0,144,0,50,10,10,20,1000000,30,15,8,1000,0,0,0,100,1,0\r\n' >first.dat
env -u DISPLAY "$packed" --report first.dat >report 2>err; status=$?
[ "$status" = 0 ] || fail "--report exit $status ($(cat err))"
grep -qF '109.20 MHz' report || fail "the report lacks the band centre 109.20 MHz"
"$tunex" --report first.dat >built-report 2>/dev/null
cmp -s report built-report || fail "the packed program's report differs from the built one's"
# The packed program finds its plot module in the package: a figure.
env -u DISPLAY "$packed" sweep first.dat --points 11 --plot curve.png -o rows.csv 2>err ||
  fail "sweep --plot: $(cat err)"
[ "$(identify -format '%m' curve.png 2>&1)" = PNG ] || fail "curve.png: $(identify curve.png 2>&1)"
# Every installed example converges at its three settings in the packed program.
for example in "$examples"/*.dat; do
  env -u DISPLAY "$packed" --report "$example" --json >example.json 2>err ||
    fail "--report $(basename "$example"): $(cat err)"
  /usr/bin/python3 -c 'import json, sys; sys.exit(not all(s["fres_MHz"] for s in json.load(open(sys.argv[1]))["settings"]))' \
    example.json 2>/dev/null || fail "$(basename "$example") does not converge: $(cat example.json)"
done
env -u DISPLAY "$packed" --headless --keys '{Enter}{F7}' >out 2>err; status=$?
[ "$status" = 0 ] || fail "headless start: exit $status ($(cat err))"
[ -s tunex1.dat ] || fail "the headless start saved no tunex1.dat"

# The Python module's package, from the same build.
if [ -d "$build/python/tunex" ]; then
  pydeb="$work/out/python3-tunex_${version}_${arch}.deb"
  [ -f "$pydeb" ] || { ls "$work/out"; echo "FAIL: no python3-tunex_${version}_${arch}.deb"; exit 1; }
  pyfield() { dpkg-deb -f "$pydeb" "$1"; }
  [ "$(pyfield Package)" = python3-tunex ] || fail "python3-tunex Package: $(pyfield Package)"
  [ "$(pyfield Version)" = "$version" ] || fail "python3-tunex Version: $(pyfield Version)"
  [ "$(pyfield Architecture)" = "$arch" ] || fail "python3-tunex Architecture: $(pyfield Architecture)"
  [ "$(pyfield Section)" = python ] || fail "python3-tunex Section: $(pyfield Section)"
  [ "$(pyfield Priority)" = optional ] || fail "python3-tunex Priority: $(pyfield Priority)"
  [ -n "$(pyfield Maintainer)" ] || fail "python3-tunex has no Maintainer"
  # The interpreter the module is loaded by, which its Depends must name.
  read -r major minor suffix < <(/usr/bin/python3 -c \
    'import sys, sysconfig; print(sys.version_info[0], sys.version_info[1], sysconfig.get_config_var("EXT_SUFFIX"))')
  pydepends="$(pyfield Depends)"
  for dep in "python3 (>= $major.$minor)" "python3 (<< $major.$((minor + 1)))" python3-numpy \
    "tunex (= $version)" 'libc6 (>=' 'libstdc++6 (>='; do
    [[ "$pydepends" == *"$dep"* ]] || fail "python3-tunex Depends lacks $dep: $pydepends"
  done
  [ "$(pyfield Description | sed -n 1p)" != "$(field Description | sed -n 1p)" ] ||
    fail "python3-tunex has the program's synopsis"
  pyroot="$work/pyroot"
  dpkg-deb -x "$pydeb" "$pyroot" && dpkg-deb -e "$pydeb" "$work/pycontrol" || fail "cannot unpack python3-tunex"
  dist=usr/lib/python3/dist-packages/tunex
  printf '%s\n' "$dist/__init__.py" "$dist/__init__.pyi" "$dist/_native$suffix" "$dist/py.typed" \
    usr/share/doc/python3-tunex/changelog.gz usr/share/doc/python3-tunex/copyright \
    usr/share/lintian/overrides/python3-tunex | sort >"$work/pyexpected"
  (cd "$pyroot" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/pyfiles"
  diff "$work/pyexpected" "$work/pyfiles" >"$work/pydiff" ||
    fail "python3-tunex files (< missing, > unexpected): $(cat "$work/pydiff")"
  (cd "$pyroot" && md5sum --quiet -c "$work/pycontrol/md5sums") || fail "python3-tunex md5sums do not match"
  file "$pyroot/$dist/_native$suffix" | grep -q ', stripped' || fail "the module is not stripped"
  for kept in __init__.py __init__.pyi; do
    cmp -s "$pyroot/$dist/$kept" "$source_dir/python/tunex/$kept" || fail "$kept differs from the source"
  done
  lintian --fail-on error,warning "$pydeb" >"$work/pylintian" 2>"$work/pylintian.err" ||
    fail "lintian python3-tunex: $(cat "$work/pylintian" "$work/pylintian.err")"
  # The unpacked module, and none from the build tree, gives the packed
  # program's band of an example, the single itself.
  env -u DISPLAY "$packed" report --example 2m-band --json >band.json 2>err || fail "report --example: $(cat err)"
  env -u PYTHONPATH PYTHONPATH="$pyroot/usr/lib/python3/dist-packages" /usr/bin/python3 - "$pyroot" band.json <<'PY' ||
import json, sys
import numpy, tunex
assert tunex.__file__.startswith(sys.argv[1]), tunex.__file__
mine = tunex.report(tunex.example("2m-band"))["band"]
theirs = json.load(open(sys.argv[2]))["band"]
assert all(mine[k] == float(numpy.float32(theirs[k])) for k in theirs), (mine, theirs)
PY
    fail "the unpacked module does not give the packed program's band"
fi

exit "$failed"
