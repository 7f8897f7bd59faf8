#!/usr/bin/env bash
# Builds the Debian package and proves it: its dependencies were computed, its menu entry and
# AppStream description validate, and the game it installs starts from the menu entry's
# command and draws its first logo in a private X server. The installed game without its
# content stops with a clear message instead.
#
#   scripts/test-package.sh [--build DIR] [--no-build] [--keep DIR]
#
# --build is the build folder (build/test); --no-build takes it as it is (test.sh has just
# built it); --keep leaves the package, the unpacked root and the logs in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stop-processes.sh

build=build/test
do_build=1
keep=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="${2:?}"; shift ;;
    --no-build) do_build=0 ;;
    --keep) keep="${2:?}"; shift ;;
    *) echo "usage: $0 [--build DIR] [--no-build] [--keep DIR]" >&2; exit 2 ;;
  esac
  shift
done

say() { echo "test-package: $*" >&2; }
fail() {
  say "FAILED: $*"
  exit 1
}

work=$(mktemp -d /tmp/wendmoor-test-package.XXXXXX)
xvfb_pid=""
launcher_pid=""
game_pid=""
cleanup() {
  stop_process "$game_pid"
  [ -n "$launcher_pid" ] && wait "$launcher_pid" 2>/dev/null || true
  stop_process "$xvfb_pid"
  leave_work "$work" "$keep"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---- the package ----
if [ "$do_build" = 1 ]; then
  ./scripts/install-deps.sh >&2
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 >&2
fi
probe="$build/bin/wendmoor-windowbench"
harness="$build/bin/wendmoor-harness"
[ -x "$probe" ] || fail "the window probe was not built (X11 and XTest headers missing? run scripts/install-deps.sh)"
[ -x "$harness" ] || fail "the harness was not built"
rm -f "$build"/wendmoor_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { tail -20 "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$build"/wendmoor_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no package"
cp "$deb" "$work/"
say "package $(basename "$deb"), $(du -h "$deb" | cut -f1)"

# dpkg-shlibdeps, not a hand-written list: the libraries the game links, with versions.
depends=$(dpkg-deb -f "$deb" Depends)
say "depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libc6; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "the package does not depend on $lib"
done
grep -q '(>= ' <<<"$depends" || fail "the dependencies carry no versions: $depends"
# The system can satisfy them.
apt-get install -s "$(realpath "$deb")" >"$work/apt.log" 2>&1 || { tail -5 "$work/apt.log" >&2; fail "apt cannot install the package"; }

# ---- unpacked into a private root, as dpkg lays it out ----
root="$work/root"
dpkg -x "$deb" "$root"
app=com.quorringames.wendmoor
desktop="$root/usr/share/applications/$app.desktop"
metainfo="$root/usr/share/metainfo/$app.metainfo.xml"
[ -f "$desktop" ] || fail "no menu entry in the package"
[ -f "$metainfo" ] || fail "no AppStream metainfo in the package"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli rejects the metainfo"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no ${size} px icon"
  [ "$(file -b "$png" | grep -o "$size x $size")" = "$size x $size" ] || fail "the ${size} px icon is $(file -b "$png")"
done
[ -d "$root/usr/share/wendmoor/Images" ] || fail "the content is not in /usr/share/wendmoor"

# The menu entry's command, as the desktop would run it, inside the private root.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
game="$root/usr/bin/${exec_line%% *}"
[ -x "$game" ] || fail "the menu entry's command $exec_line is not in the package's /usr/bin"

# The player's folders, private to this run (the instance lock lives in the runtime folder).
mkdir -p "$work/data" "$work/run"
chmod 700 "$work/run"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy

# ---- without a display first: the game without its content says so and stops ----
# (no display, so the message box is only printed and waits for nobody)
missing_content() {
  local want=$1
  shift
  set +e
  env -u DISPLAY SDL_VIDEODRIVER=offscreen timeout 20 "$@" >"$work/missing.log" 2>&1
  local rc=$?
  set -e
  [ "$rc" = 1 ] || fail "the game without its content ended with $rc, not 1: $(tail -3 "$work/missing.log")"
  grep -q "^Error: .*$want" "$work/missing.log" || fail "no clear message: $(tail -3 "$work/missing.log")"
}
mkdir -p "$work/lonely"
cp "$game" "$work/lonely/"
missing_content "was not found" "$work/lonely/$(basename "$game")"
mv "$root/usr/share/wendmoor/Sounds" "$work/Sounds.aside"
missing_content "incomplete; missing: Sounds/" "$game"
mv "$work/Sounds.aside" "$root/usr/share/wendmoor/Sounds"
say "without its content the game stops with: $(grep -m1 '^Error: ' "$work/missing.log")"

# ---- the first logo, as the harness draws it, and the white it fades in from ----
SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$work/harness-data" \
  "$harness" run --frames 41 --shot 1:"$work/white.png" --shot 40:"$work/logo.png" >"$work/harness.log" 2>&1 \
  || fail "the harness could not draw the first logo: $(tail -3 "$work/harness.log")"

# ---- the installed game in a private X server ----
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
unset SDL_VIDEODRIVER WENDMOOR_RENDERER

"$probe" launch --timeout 60 --log "$work/game.log" -- "$game" >"$work/launch.txt" &
launcher_pid=$!
for _ in $(seq 100); do grep -q '^pid ' "$work/launch.txt" && break; sleep 0.05; done
game_pid=$(awk '$1=="pid"{print $2}' "$work/launch.txt")
[ -n "$game_pid" ] || fail "the installed game did not start"
# Its content came from the package, not from the build tree.
grep -q "$root/usr/bin/" <(readlink "/proc/$game_pid/exe") || fail "the running game is not the installed one"
# Judged where the logo differs from the white, so a white window is not taken for it.
"$probe" wait --pid "$game_pid" --like "$work/logo.png" --unlike "$work/white.png" --timeout 60 \
  --fail-shot "$work/failed-logo.png" >&2 || fail "the installed game did not draw its first logo: $(tail -5 "$work/game.log")"
say "the installed game drew its first logo ($(awk '$1=="first_frame_ms"{print $2}' "$work/launch.txt") ms to its first frame)"
say "passed"
