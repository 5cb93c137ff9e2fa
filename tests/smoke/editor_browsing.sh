#!/usr/bin/env bash
# editor_browsing.sh EDITOR PACK: the board list used on several boards at once in the real
# editor, with the mouse and keys as the X server delivers them. A package of nine boards, the
# sixth empty (it breaks the rules), opened from the command line:
# - a click on the first board and a Shift+click on the third select the three; Delete asks
#   once and Enter deletes all three;
# - F8 goes to the empty board, which F2 renames "Oznaczona";
# - Ctrl+F with "lodz" finds "Łódź" (case and Polish marks folded), which F2 renames
#   "Znaleziona";
# - the first board is dragged onto the right half of the fifth, which puts it after that board;
# - Ctrl+S saves, and `PACK export` must show the boards in the order these steps leave them.
set -euo pipefail
editor=${1:?usage: editor_browsing.sh EDITOR PACK}
pack=${2:?usage: editor_browsing.sh EDITOR PACK}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

empty_row=kkkkkkkkkk
package="$work/browse.dat"
jq -n --arg e $empty_row '
  def board($name): {name: $name, rows: (["aaaaaaaaaa"] + [range(9) | $e])};
  {name: "Przegląd", author: "Test", boards: [
    board("Alfa"), board("Beta"), board("Gamma"), board("Delta"), board("Epsilon"),
    {name: "Pusta", rows: [range(10) | $e]}, board("Łódź"), board("Zeta"), board("Eta")]}' >"$work/browse.json"
"$pack" import "$work/browse.json" -o "$package" 2>/dev/null || fail "could not make the package"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
start_editor "$package"
message_box='350x*'
board_name_dialog=385x145

# The middle of board I's picture while the list shows its first rows: the list's viewport lies
# at 246, 95 of the page (at 23, 62), its boards 11 + 2 from its left, 140 apart, rows 160 high.
board_x() { echo $((23 + 246 + 11 + 2 + 140 * ($1 % 3) + 60)); }
board_y() { echo $((62 + 95 + 160 * ($1 / 3) + 60)); }

# Keys typed before a window has the keyboard would go to another one.
has_keyboard() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
other_window_with_keyboard() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
  [[ -n "$focus" && "$focus" != "$main_window" ]] && xdotool search --all --onlyvisible --pid "$editor_pid" 2>/dev/null | grep -qx "$focus"
}
# The title strip takes the keyboard with a click, each time at another place: xdotool waits for a
# pointer to move, and one already where it is sent does not.
title_x=400
keyboard_to_main_window() {
  title_x=$((title_x == 400 ? 410 : 400))
  click "$title_x" 10
  wait_until 50 "the main window did not get the keyboard" has_keyboard "$main_window"
}
only_main_window() { [[ "$(xdotool search --all --onlyvisible --pid "$editor_pid" 2>/dev/null)" == "$main_window" ]]; }
# answer_dialog KEYS...: waits for a dialog or question of the editor to take the keyboard, sends
# the keys, waits for it to close and gives the main window the keyboard again (without a window
# manager nothing hands it back).
answer_dialog() {
  wait_until 50 "no dialog took the keyboard ($step)" other_window_with_keyboard
  xdotool key "$@"
  wait_until 50 "the dialog stayed open ($step)" only_main_window
  keyboard_to_main_window
}
type_in_dialog() {
  wait_until 50 "no dialog took the keyboard ($step)" other_window_with_keyboard
  type_text "$1"
  answer_dialog Return
}

keyboard_to_main_window

at "click the first board, Shift+click the third, Delete, Enter"
click "$(board_x 0)" "$(board_y 0)"
xdotool keydown shift
click "$(board_x 2)" "$(board_y 2)"
xdotool keyup shift
xdotool key Delete
answer_dialog Return

at "F8 to the board that breaks the rules, F2 renames it"
xdotool key F8 F2
type_in_dialog "Oznaczona"

at "Ctrl+F finds Łódź by lodz, F2 renames it"
xdotool key ctrl+f
type_in_dialog "lodz"
xdotool key F2
type_in_dialog "Znaleziona"

at "drag the first board onto the right half of the fifth"
xdotool mousemove --sync --window "$main_window" "$(board_x 0)" "$(board_y 0)" mousedown 1
for step_x in 10 30 60 100; do
  xdotool mousemove --sync --window "$main_window" $(($(board_x 0) + step_x)) $(($(board_y 0) + step_x))
  sleep 0.05
done
xdotool mousemove --sync --window "$main_window" $(($(board_x 4) + 40)) "$(board_y 4)"
sleep 0.1
xdotool mouseup 1

at "save with Ctrl+S"
before=$(stat -c %i.%.9Y "$package")
xdotool key ctrl+s
saved() { [[ "$(stat -c %i.%.9Y "$package")" != "$before" ]]; }
wait_until 50 "the package was not saved" saved
window_sized_gone "$message_box" || fail "a message box opened"

at "read the package back"
"$pack" export "$package" >"$work/saved.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
got=$(jq -c '[.boards[].name]' "$work/saved.json")
expected='["Epsilon","Oznaczona","Znaleziona","Zeta","Delta","Eta"]'
[[ "$got" == "$expected" ]] || fail "the saved boards are $got, expected $expected"

close_editor
echo "editor_browsing: ok"
