#!/usr/bin/env bash
# editor_keyboard.sh EDITOR PACK PACKAGE: the real editor used from the keyboard alone, with
# keys as the X server delivers them, under a display of its own and fresh settings:
# - the File drop-down: Down and Up move its highlight over the available entries only (on the
#   start screen Save and Save as are not), Enter runs the highlighted one (Open package: the
#   open dialog), Escape closes it and runs nothing;
# - the package dialog: Ctrl+N opens it, Tab and Shift+Tab move between its fields, Enter is OK;
#   the board is painted, stored with Alt+S and the package saved with Ctrl+S, and PACK must read
#   back each text in its own field;
# - Escape cancels the board-name dialog (Alt+N) and the delete question (Alt+U): nothing is
#   added or deleted, so the close mark ends the editor without asking;
# - in a copy of PACKAGE (13 boards, five rows, two of them in view), the current board's name,
#   drawn in red, is in view after every arrow, a Delete answered Yes and its undo, while Page
#   Down, Page Up and Home scroll it out of view without selecting another; after the undo the
#   saved package reads back as the original.
set -euo pipefail
editor=${1:?usage: editor_keyboard.sh EDITOR PACK PACKAGE}
pack=${2:?usage: editor_keyboard.sh EDITOR PACK PACKAGE}
package=${3:?usage: editor_keyboard.sh EDITOR PACK PACKAGE}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

# Sizes of the editor's windows that have no titles of their own.
drop_down=152x121
package_dialog=385x250
board_name_dialog=385x145

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME/Documents"

# A message box is 350 wide and grows downwards with a long text.
message_boxes() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    [[ "$id" == "$main_window" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [[ "$WIDTH" == 350 ]] && echo "$id"
  done
  return 0
}
message_box_shown() { [[ -n "$(message_boxes)" ]]; }
message_box_gone() { [[ -z "$(message_boxes)" ]]; }

# Keys typed before a window has the keyboard would go to another one.
has_keyboard() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
wait_for_keyboard() { wait_until 50 "$2 did not get the keyboard" has_keyboard "$1"; }
# The main window takes the keyboard with a click on its title strip.
keyboard_to_main_window() {
  click 400 10
  wait_for_keyboard "$main_window" "the main window"
}

# The Qt file dialogs by their Polish titles (the language of fresh settings).
open_dialog='^Wska.* plik$'
save_dialog='^Wska.* miejsce zapisu$'
dialog_titled() { xdotool search --all --onlyvisible --pid "$editor_pid" --name "$1" 2>/dev/null | head -n1; }
titled_shown() { [[ -n "$(dialog_titled "$1")" ]]; }
titled_gone() { [[ -z "$(dialog_titled "$1")" ]]; }

# ---- The File drop-down ----

# highlighted_entry SHOT: the File entry (0 New, 1 Open, 2 Save, 3 Save as, 4 Close) lying on
# the highlight band, read at the right end of each entry where no caption reaches, or "none".
highlighted_entry() {
  local i top rgb found=none
  local tops=(15 30 45 60 97)
  for i in "${!tops[@]}"; do
    top=${tops[$i]}
    rgb=$(convert "$1" -crop "4x9+132+$((top + 2))" +repage -format '%[fx:int(255*mean.r)] %[fx:int(255*mean.g)] %[fx:int(255*mean.b)]' info:)
    # The band is 255, 224, 178.
    read -r r g b <<<"$rgb"
    if ((r > 240 && g > 210 && g < 238 && b > 160 && b < 195)); then
      [[ "$found" == none ]] || { echo "several"; return 0; }
      found=$i
    fi
  done
  echo "$found"
}
# expect_entry INDEX WHAT: waits up to 3 s for the drop-down to show entry INDEX highlighted.
expect_entry() {
  local seen=""
  for _ in $(seq 30); do
    import -window "$menu" "$work/menu.png" 2>/dev/null && seen=$(highlighted_entry "$work/menu.png")
    [[ "$seen" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "$2 (the highlighted entry is ${seen:-unreadable})"
}
open_file_menu() {
  click 65 40  # the title "Plik", 49 x 16 at 41, 32; the pointer stays off the entries
  wait_until 50 "the File drop-down did not open" window_sized_shown $drop_down
  menu=$(visible_windows_sized $drop_down | head -n1)
  expect_entry none "an entry is highlighted as the drop-down opens"
}

start_editor
keyboard_to_main_window

at "File drop-down on the start screen: Down and Up skip Save and Save as"
open_file_menu
# Each row: the key, then the entry it must highlight.
while read -r key entry; do
  xdotool key "$key"
  expect_entry "$entry" "$key did not highlight entry $entry"
done <<'KEYS'
Down 0
Down 1
Down 4
Down 0
Up 4
Up 1
KEYS

at "File drop-down: Enter runs Open package"
xdotool key Return
wait_until 50 "Enter did not open the open dialog" titled_shown "$open_dialog"
window_sized_gone $drop_down || fail "the drop-down stayed open after Enter"
wait_for_keyboard "$(dialog_titled "$open_dialog")" "the open dialog"
xdotool key Escape
wait_until 50 "Escape did not close the open dialog" titled_gone "$open_dialog"

at "File drop-down: Escape closes it without running the highlighted entry"
keyboard_to_main_window
open_file_menu
xdotool key Down
expect_entry 0 "Down did not highlight New package"
xdotool key Escape
wait_until 50 "Escape did not close the drop-down" window_sized_gone $drop_down
sleep 1
window_sized_gone $package_dialog || fail "Escape ran New package"

# ---- The package dialog ----

at "Ctrl+N opens the package dialog"
xdotool key ctrl+n
wait_until 50 "Ctrl+N did not open the package dialog" window_sized_shown $package_dialog
wait_for_keyboard "$(visible_windows_sized $package_dialog | head -n1)" "the package dialog"

at "fill the package dialog with Tab and Shift+Tab"
# Shift+Tab twice goes back from the board's name to the package's; End and X finish it there.
type_text "Test pack"
xdotool key Tab
type_text "Ann"
xdotool key Tab
type_text "First"
xdotool key shift+Tab shift+Tab End
type_text "X"
xdotool key Return
wait_until 50 "Enter did not close the package dialog" window_sized_gone $package_dialog
message_box_gone || fail "the package dialog refused what was typed (a field left empty?)"

# Cell (x, y) of the grid: 18 x 18 at 19 (x - 1), 19 (y - 1) of the grid, at 385, 155 of the
# editor page, itself at 23, 62 of the window.
cell() { click $((23 + 385 + 19 * ($1 - 1) + 9)) $((62 + 155 + 19 * ($2 - 1) + 9)); }
at "paint two cells side by side and store the board with Alt+S"
cell 1 1
cell 2 1
xdotool key alt+s

at "save the package with Ctrl+S"
xdotool key ctrl+s
save_dialog_or_message() { titled_shown "$save_dialog" || message_box_shown; }
wait_until 50 "Ctrl+S did not open the save dialog" save_dialog_or_message
message_box_gone || fail "a message box opened instead of the save dialog (the board was refused?)"
wait_for_keyboard "$(dialog_titled "$save_dialog")" "the save dialog"
type_text "keys"
xdotool key Return
wait_until 50 "the save dialog stayed open" titled_gone "$save_dialog"
saved="$HOME/Documents/keys.dat"
wait_until 20 "no package was written at $saved" test -s "$saved"

at "read the package back"
"$pack" export "$saved" >"$work/new.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
got=$(jq -c '{name, author, boards: [.boards[].name]}' "$work/new.json")
expected='{"name":"Test packX","author":"Ann","boards":["First"]}'
[[ "$got" == "$expected" ]] || fail "the saved package is $got, expected $expected"

# ---- Escape in the board-name dialog and in the delete question ----

# same_list WHAT: the view area shows the list as it was before the dialog, not the
# board editor or a list with a board more or less.
same_list() {
  settled_shot "$work/now.png"
  view_area "$work/now.png" "$work/now-view.png"
  local count
  count=$(compare -metric AE -fuzz 2% "$work/now-view.png" "$work/list-view.png" null: 2>&1 || true)
  [[ "$count" == 0 ]] || fail "$1 ($count pixels of the view area differ from the list before)"
}

at "Alt+N, a name typed, Escape"
keyboard_to_main_window
settled_shot "$work/list.png"
view_area "$work/list.png" "$work/list-view.png"
xdotool key alt+n
wait_until 50 "Alt+N did not open the board-name dialog" window_sized_shown $board_name_dialog
wait_for_keyboard "$(visible_windows_sized $board_name_dialog | head -n1)" "the board-name dialog"
type_text "Extra"
xdotool key Escape
wait_until 50 "Escape did not close the board-name dialog" window_sized_gone $board_name_dialog
same_list "the list did not come back as it was after Escape in the board-name dialog"

at "Alt+U, Escape"
keyboard_to_main_window
xdotool key alt+u
wait_until 50 "Alt+U did not ask about deleting" message_box_shown
xdotool key Escape
wait_until 50 "Escape did not close the delete question" message_box_gone
same_list "the list changed after Escape in the delete question"

at "close: nothing was added or deleted"
click 827 10
asked_or_ended() { editor_ended || message_box_shown; }
wait_until 100 "the editor neither ended nor asked after a click on the close mark" asked_or_ended
editor_ended || fail "Close asked about a changed package: Escape added or deleted a board"
status=0
wait "$editor_pid" || status=$?
editor_pid=""
[[ "$status" -eq 0 ]] || fail "the editor ended with status $status"

# ---- The current board stays in view ----

# The list's viewport is 457 x 345 at 246, 95 of the page (at 23, 62): two whole rows of 160,
# each board's name 130 .. 148 below its row's top, in columns 140 wide from 11 + 2.
viewport_x=$((23 + 246)) viewport_y=$((62 + 95))

# red_names SHOT: the places in view ("row,column", row 0 or 1 of the viewport) whose name is
# drawn in red, space-separated, or "none".
red_names() {
  local row column count found=""
  convert "$1" -crop "457x345+$viewport_x+$viewport_y" +repage \
    -fx 'r > 0.7 && g < 0.4 && b < 0.4 ? 1 : 0' "$work/red.png"
  for row in 0 1; do
    for column in 0 1 2; do
      count=$(convert "$work/red.png" -crop "136x18+$((11 + 4 + 140 * column))+$((160 * row + 130))" +repage \
        -format '%[fx:int(mean * w * h + 0.5)]' info:)
      ((count < 10)) || found+="${found:+ }$row,$column"
    done
  done
  echo "${found:-none}"
}
# The viewport alone, to see that a key changed what it shows.
viewport_of() { convert "$1" -crop "457x345+$viewport_x+$viewport_y" +repage "$2"; }

# view_changed: whether the viewport differs from before.png, the one the last step left.
view_changed() {
  shot "$work/now.png"
  viewport_of "$work/now.png" "$work/now-view.png"
  [[ $(compare -metric AE "$work/now-view.png" "$work/before.png" null: 2>&1 || true) != 0 ]]
}

at "copy the sample package"
cp "$package" "$work/samples.dat"
"$pack" export "$work/samples.dat" >"$work/samples.json"
[[ $(jq '.boards | length' "$work/samples.json") == 13 ]] || fail "the steps below are worked out for 13 boards"
start_editor "$work/samples.dat"
keyboard_to_main_window

at "the list as it opens"
settled_shot "$work/list.png"
message_box_gone || fail "the package did not open"
seen=$(red_names "$work/list.png")
[[ "$seen" == "0,0" ]] || fail "the first board's red name is not at the top left (red names: $seen)"
viewport_of "$work/list.png" "$work/before.png"

# Each row: the keys (comma-separated), then where the current board's red name must be
# afterwards (row,column of the viewport), or "none" once it is scrolled out. Boards 0 .. 12 lie
# in rows 0 .. 4, two of them in view: Page Down and Page Up scroll by two rows, at most to rows
# 3 and 4, and Home to the top; a current board out of view is brought in by the least scroll, at
# the top of the view from above and at the bottom from below. Deleting board 10 makes the next
# one (at 10 now) current, and the undo puts board 10 back, current again. Every step changes
# the view, which is awaited before it is read. "delete" is Delete answered Yes with Enter.
step_number=0
while read -r keys expected; do
  step_number=$((step_number + 1))
  at "list step $step_number: $keys"
  if [[ "$keys" == delete ]]; then
    xdotool key Delete
    wait_until 50 "Delete did not ask" message_box_shown
    xdotool key Return
    wait_until 50 "Enter did not answer the delete question" message_box_gone
  else
    IFS=, read -ra key_list <<<"$keys"
    xdotool key "${key_list[@]}"
  fi
  wait_until 30 "$keys did not change the list" view_changed
  settled_shot "$work/step$step_number.png"
  viewport_of "$work/step$step_number.png" "$work/before.png"
  seen=$(red_names "$work/step$step_number.png")
  [[ "$seen" == "$expected" ]] || fail "the current board's red name is at ${seen}, expected ${expected}"
done <<'STEPS'
Next none
Prior 0,0
Next,Next none
Right 0,1
Next none
Down 0,1
Down 1,1
Down 1,1
Home none
delete 1,1
Home none
ctrl+z 1,1
STEPS

at "save after the undo and read back"
before=$(stat -c %i.%.9Y "$work/samples.dat")
xdotool key ctrl+s
written() { [[ "$(stat -c %i.%.9Y "$work/samples.dat")" != "$before" ]]; }
wait_until 50 "Ctrl+S did not save the package" written
close_editor
"$pack" export "$work/samples.dat" >"$work/after.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
cmp -s "$work/samples.json" "$work/after.json" || fail "the package after a delete and its undo differs from the original"

echo "PASS: the File drop-down, the package dialog's fields, Escape in dialogs and the list's selection, all from the keyboard"
