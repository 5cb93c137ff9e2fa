#!/usr/bin/env bash
# editor_changed_file.sh EDITOR PACK: the real editor never overwrites blind a file that another
# process changed. A package opened from the command line is changed in the editor (its board
# deleted); meanwhile this script, another process, writes the file anew. Ctrl+S then asks
# first: Escape (Cancel) leaves the other program's file as it is; Ctrl+S again and Enter (Yes)
# replaces it with the editor's package, which `PACK export` reads back without boards.
set -euo pipefail
editor=${1:?usage: editor_changed_file.sh EDITOR PACK}
pack=${2:?usage: editor_changed_file.sh EDITOR PACK}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

package="$work/shared.dat"
empty_row=kkkkkkkkkk
jq -n --arg e $empty_row '{name: "Wspolny", author: "Test", boards: [{name: "B", rows: (["aaaaaaaaaa"] + [range(9) | $e])}]}' \
  >"$work/ours.json"
jq -n --arg e $empty_row '{name: "Obcy", author: "Inny program",
  boards: [{name: "X", rows: (["bbbbbbbbbb"] + [range(9) | $e])}, {name: "Y", rows: (["cccccccccc"] + [range(9) | $e])}]}' \
  >"$work/theirs.json"
"$pack" import "$work/ours.json" -o "$package" 2>/dev/null || fail "could not make the package"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
message_box="350x*"
start_editor "$package"

at "delete the board in the editor"
click 400 10
xdotool key Delete
wait_until 50 "no question about deleting" window_sized_shown "$message_box"
xdotool key Return
wait_until 50 "the question stayed open" window_sized_gone "$message_box"

at "another process writes the file"
"$pack" import "$work/theirs.json" -o "$package" 2>/dev/null || fail "the other process could not write"
cp "$package" "$work/theirs.dat"

at "Ctrl+S asks; Escape keeps their file"
xdotool key ctrl+s
wait_until 50 "saving over the changed file asked nothing" window_sized_shown "$message_box"
xdotool key Escape
wait_until 50 "the question stayed open" window_sized_gone "$message_box"
cmp -s "$package" "$work/theirs.dat" || fail "Cancel still wrote the file"

at "Ctrl+S and Enter replace it"
xdotool key ctrl+s
wait_until 50 "the second save asked nothing" window_sized_shown "$message_box"
xdotool key Return
saved() { ! cmp -s "$package" "$work/theirs.dat"; }
wait_until 50 "Yes did not write the file" saved
close_editor

at "read the package back"
boards=$("$pack" export "$package" 2>/dev/null | jq '.boards | length')
[[ "$boards" == 0 ]] || fail "the file holds $boards boards, expected the editor's package without boards"
echo "PASS: a file another process changed was not overwritten without asking; Cancel kept it, Yes replaced it"
