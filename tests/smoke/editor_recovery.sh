#!/usr/bin/env bash
# editor_recovery.sh EDITOR PACK: unsaved work survives a kill. A package of one board (row 1
# in colour 1) opened from the command line; in the editor, a drag paints row 2, and the board
# is left in the editor, neither stored nor saved. Once the copy of the unsaved work is on
# disk, the editor is killed with SIGKILL. Started again, it asks whether to restore the work;
# Enter (Yes) brings the board back in the editor, Alt+S stores it and Ctrl+S saves the package
# to its own file. `PACK export` must show rows 1 and 2 in colour 1, and no copy may be left.
set -euo pipefail
editor=${1:?usage: editor_recovery.sh EDITOR PACK}
pack=${2:?usage: editor_recovery.sh EDITOR PACK}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

empty_row=kkkkkkkkkk
package="$work/kept.dat"
jq -n --arg e $empty_row '{name: "Odzysk", author: "Test",
  boards: [{name: "B", rows: (["aaaaaaaaaa"] + [range(9) | $e])}]}' >"$work/kept.json"
"$pack" import "$work/kept.json" -o "$package" 2>/dev/null || fail "could not make the package"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
recovery="$HOME/.local/state/Korvel/BrikkoEd/Recovery"
message_box="350x*"
start_editor "$package"

cell_x() { echo $((23 + 385 + 19 * ($1 - 1) + 9)); }
cell_y() { echo $((62 + 155 + 19 * ($1 - 1) + 9)); }

at "paint row 2 in the editor and leave it unsaved"
click 400 10
xdotool key alt+e
sleep 0.5
xdotool mousemove --sync --window "$main_window" "$(cell_x 1)" "$(cell_y 2)" mousedown 1
xdotool mousemove --sync --window "$main_window" "$(cell_x 10)" "$(cell_y 2)"
xdotool mouseup 1
copy_written() { compgen -G "$recovery/*.rec" >/dev/null; }
wait_until 100 "no copy of the unsaved work was written" copy_written

at "kill the editor"
kill -KILL "$editor_pid"
wait "$editor_pid" 2>/dev/null || true
editor_pid=""
copy_written || fail "the copy went with the editor"

at "start again and restore"
start_editor
wait_until 100 "no question about the unsaved work" window_sized_shown "$message_box"
xdotool key Return
wait_until 50 "the question stayed open" window_sized_gone "$message_box"

at "store the restored board and save the package"
click 400 10
xdotool key alt+s
sleep 0.5
window_sized_gone "$message_box" || fail "storing the restored board was refused or asked something"
before=$(stat -c %i.%.9Y "$package")
xdotool key ctrl+s
saved() { [[ "$(stat -c %i.%.9Y "$package")" != "$before" ]]; }
wait_until 50 "the package was not saved to its own file" saved
window_sized_gone "$message_box" || fail "a message box opened"

close_editor
copy_written && fail "a copy was left after the work was saved and the editor closed"

at "read the package back"
"$pack" export "$package" >"$work/exported.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
rows=$(jq -c '.boards[0].rows' "$work/exported.json")
expected=$(jq -nc --arg e $empty_row '["aaaaaaaaaa", "aaaaaaaaaa"] + [range(8) | $e]')
[[ "$rows" == "$expected" ]] || fail "the saved board is $rows, expected $expected"
echo "PASS: unsaved work in the editor survived SIGKILL, was restored, stored and saved to its own file"
