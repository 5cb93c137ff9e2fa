#!/usr/bin/env bash
# editor_undo.sh EDITOR PACK: undo and redo in the real editor, with mouse and keys as the X
# server delivers them. A package of one board (row 1 in colour 1) opened from the command
# line; in the editor, a fast drag along row 2 (the pointer jumps from its first cell to its
# last) and a press on cell (5, 5), a lone cell the colour rules refuse; Ctrl+Z three times
# takes both back (the third finds nothing more: the drag was one step), Ctrl+Y brings the
# whole drag back. The board is then stored (it would be
# refused with the lone cell), the store undone and redone in the list with Ctrl+Z and
# Ctrl+Shift+Z, and the package saved with Ctrl+S. `PACK export` must show rows 1 and 2 in
# colour 1 and nothing else.
set -euo pipefail
editor=${1:?usage: editor_undo.sh EDITOR PACK}
pack=${2:?usage: editor_undo.sh EDITOR PACK}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

empty_row=kkkkkkkkkk
package="$work/undo.dat"
jq -n --arg e $empty_row '{name: "Cofanie", author: "Test",
  boards: [{name: "B", rows: (["aaaaaaaaaa"] + [range(9) | $e])}]}' >"$work/undo.json"
"$pack" import "$work/undo.json" -o "$package" 2>/dev/null || fail "could not make the package"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
start_editor "$package"
message_box=350x150

# Cell (x, y) of the grid: 18 x 18 at 19 (x - 1), 19 (y - 1) of the grid, at 385, 155 of the
# editor page, itself at 23, 62 of the window.
cell_x() { echo $((23 + 385 + 19 * ($1 - 1) + 9)); }
cell_y() { echo $((62 + 155 + 19 * ($1 - 1) + 9)); }

at "edit the board with Alt+E"
xdotool key alt+e
# The editor page shows the board's name caption; give the switch a moment.
sleep 0.5

at "drag along row 2 in one jump"
xdotool mousemove --sync --window "$main_window" "$(cell_x 1)" "$(cell_y 2)" mousedown 1
xdotool mousemove --sync --window "$main_window" "$(cell_x 10)" "$(cell_y 2)"
xdotool mouseup 1
at "press on cell (5, 5)"
click "$(cell_x 5)" "$(cell_y 5)"

at "undo the press and the drag, redo the drag"
xdotool key ctrl+z ctrl+z ctrl+z ctrl+y

at "store the board with Alt+S"
xdotool key alt+s
sleep 0.5
window_sized_gone $message_box || fail "the board was refused: undo left the lone cell or lost the drag"

at "undo and redo the store in the list, then save with Ctrl+S"
before=$(stat -c %i.%.9Y "$package")
xdotool key ctrl+z ctrl+shift+z ctrl+s
saved() { [[ "$(stat -c %i.%.9Y "$package")" != "$before" ]]; }
wait_until 50 "the package was not saved" saved
window_sized_gone $message_box || fail "a message box opened"

close_editor

at "read the package back"
"$pack" export "$package" >"$work/exported.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
rows=$(jq -c '.boards[0].rows' "$work/exported.json")
expected=$(jq -nc --arg e $empty_row '["aaaaaaaaaa", "aaaaaaaaaa"] + [range(8) | $e]')
[[ "$rows" == "$expected" ]] || fail "the saved board is $rows, expected $expected"
echo "PASS: a drag and a press undone, the drag redone as one step, the store undone and redone"
