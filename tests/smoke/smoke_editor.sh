#!/usr/bin/env bash
# Starts the real editor under its own Xvfb, checks its window (title, size, not blank),
# clicks the close mark and expects a clean exit. Fails loudly when it cannot run.
set -euo pipefail
editor=${1:?usage: smoke_editor.sh path/to/brikko-editor}
here=$(cd "$(dirname "$0")" && pwd)

"$here/../../tools/install-deps.sh" >/dev/null
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
cleanup() {
  [[ -n "$editor_pid" ]] && kill "$editor_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display and writes its number once it accepts connections.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_CONFIG_HOME="$work/config"

"$editor" >"$work/editor.log" 2>&1 &
editor_pid=$!

title="Brikko v - Edytor"
wid=""
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
  [[ -n "$wid" ]] && break
  kill -0 "$editor_pid" 2>/dev/null || { cat "$work/editor.log" >&2; fail "the editor exited before showing its window"; }
  sleep 0.1
done
[[ -n "$wid" ]] || { cat "$work/editor.log" >&2; fail "no window titled '$title' appeared"; }

[[ "$(xdotool getwindowname "$wid")" == "$title" ]] || fail "window title is '$(xdotool getwindowname "$wid")'"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ "$WIDTH" == 850 && "$HEIGHT" == 600 ]] || fail "window is ${WIDTH}x${HEIGHT}, expected 850x600"

sleep 0.5  # let the first paint land
import -window "$wid" "$work/shot.png" || fail "could not take a screenshot"
colours=$(convert "$work/shot.png" -format '%k' info:)
[[ "$colours" -gt 4 ]] || fail "the screenshot is blank ($colours colours)"
echo "window $wid: ${WIDTH}x${HEIGHT} at $X,$Y, $colours colours"

# The close mark's hotspot is 18 x 17 at (818, 2) in the window.
xdotool mousemove --window "$wid" 827 10 click 1
for _ in $(seq 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end after a click on the close mark"
status=0
wait "$editor_pid" || status=$?
editor_pid=""
[[ "$status" -eq 0 ]] || { cat "$work/editor.log" >&2; fail "the editor ended with status $status"; }
echo "PASS: editor window shown and closed cleanly"
