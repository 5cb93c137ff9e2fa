#!/usr/bin/env bash
# message_box_tab.sh EDITOR PACKAGE [openbox]: Tab moves the message box's highlight in the
# real editor, with keys as the X server delivers them. The editor opens a copy of the package
# and is asked to delete the current board (Alt+U), a Yes/No/Cancel question with Yes
# highlighted. Tab must highlight No, as screenshots of the box show (each button compared with
# the skin's pictures), and Enter must then answer No: the board stays, so the package is
# unchanged and the close mark ends the editor without a question. With "openbox" the same
# runs under that window manager, which gives the windows the focus itself.
set -euo pipefail
editor=${1:?usage: message_box_tab.sh EDITOR PACKAGE [openbox]}
package=${2:?usage: message_box_tab.sh EDITOR PACKAGE [openbox]}
window_manager=${3:-}
source "$(dirname "$0")/editor_session.sh"

skin="$session_here/../../resources/skin"
message_box=350x150
wm_pid=""

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
if [[ -n "$window_manager" ]]; then
  at "start the window manager $window_manager"
  command -v "$window_manager" >/dev/null || fail "$window_manager is not installed (run tools/install-deps.sh)"
  "$window_manager" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" 2>/dev/null || true; session_cleanup' EXIT
  # It manages the display once it has named itself on the root window.
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until 100 "$window_manager did not start" wm_running
fi
at "copy the package"
cp "$package" "$work/package.dat"
start_editor "$work/package.dat"
window_sized_gone $message_box || fail "the package did not open"

# shows SHOT LEFT PICTURE...: whether the button at LEFT, 116 of the box in the screenshot is
# one of the pictures (either language's), allowing for the JPEG decoders' rounding.
shows() {
  local shot=$1 left=$2 picture error
  shift 2
  convert "$shot" -crop "88x26+$left+116" +repage "$work/button.png"
  for picture in "$@"; do
    error=$(compare -metric RMSE "$work/button.png" "$skin/$picture.jpg" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v e="$error" 'BEGIN { exit !(e != "" && e < 0.03) }' && return 0
  done
  return 1
}

# highlighted SHOT: the button of the Yes/No/Cancel box that shows its highlighted picture.
highlighted() {
  local shot=$1 found=""
  shows "$shot" 63 buttakakt butyesakt && found+="yes"
  shows "$shot" 156 butnieakt butnoakt && found+="no"
  shows "$shot" 248 butanulujakt butcancelakt && found+="cancel"
  echo "${found:-none}"
}

# expect_highlight BUTTON WHAT: waits up to 3 s for the box to show BUTTON highlighted.
expect_highlight() {
  local seen=""
  for _ in $(seq 30); do
    import -window "$box" "$work/box.png" 2>/dev/null && seen=$(highlighted "$work/box.png")
    [[ "$seen" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "$2 (the box shows highlighted: ${seen:-nothing readable})"
}

at "ask to delete the current board"
click 400 10  # the title strip, giving the window the keyboard
xdotool key alt+u
wait_until 50 "no question about deleting" window_sized_shown $message_box
box=$(visible_windows_sized $message_box | head -n1)
expect_highlight yes "Yes is not highlighted when the question opens"

at "Tab"
xdotool key Tab
expect_highlight no "Tab did not move the highlight from Yes to No"

at "Enter answers No"
xdotool key Return
wait_until 50 "the question stayed open after Enter" window_sized_gone $message_box

at "close: nothing was deleted"
click 827 10
asked_or_ended() { editor_ended || window_sized_shown $message_box; }
wait_until 100 "the editor neither ended nor asked after a click on the close mark" asked_or_ended
editor_ended || fail "Close asked about a changed package: Enter answered Yes and the board was deleted"
status=0
wait "$editor_pid" || status=$?
editor_pid=""
[[ "$status" -eq 0 ]] || fail "the editor ended with status $status"
echo "PASS: Tab moved the message box's highlight to No and Enter answered No${window_manager:+ (under $window_manager)}"
