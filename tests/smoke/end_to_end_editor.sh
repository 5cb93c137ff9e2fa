#!/usr/bin/env bash
# end_to_end_editor.sh EDITOR PACK: a package made through the real editor's windows, as a
# user makes one, then read back with PACK. Under a display of its own and with fresh
# settings and home folders: File > Nowy zestaw, the package dialog filled in by typing,
# two rows painted (the first in the starting colour, the last in one picked from the
# palette), the board saved, the package saved with Ctrl+S through the save dialog (which
# starts in the documents folder and adds the .dat suffix), the editor closed on its close
# mark. `PACK export` must then give exactly what was typed and painted, and the settings
# file must have been written.
set -euo pipefail
editor=${1:?usage: end_to_end_editor.sh EDITOR PACK}
pack=${2:?usage: end_to_end_editor.sh EDITOR PACK}
source "$(dirname "$0")/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

package_name="Pakiet testowy"
# Plain ASCII: xdotool types other letters by remapping a key for a moment, which is not reliable
# on a loaded machine; Polish letters in the dialogs are tested in-process.
author="Jozef Nowak"
board_name="Dwa rzedy"
saved="$work/home/Documents/Zestaw e2e.dat"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME/Documents"
start_editor

# Sizes of the editor's secondary windows, which have no titles of their own.
drop_down=152x121
package_dialog=385x250
message_box=350x150

at "open the File menu"
click 65 40  # the title "Plik" (49 x 16 at 41, 32)
wait_until 50 "the File drop-down did not open" window_sized_shown $drop_down

at "choose Nowy zestaw"
# The drop-down lies at 42, 54 of the window; its first entry is 121 x 13 at 16, 15.
click 88 75
wait_until 50 "the package dialog did not open" window_sized_shown $package_dialog

# The dialog lies at 235, 149 of the window; its fields are 256 x 14 at 64, 56 / 64, 112 / 63, 168.
at "type the package's name"
click 319 212
type_text "$package_name"
at "type the author"
click 319 268
type_text "$author"
at "type the first board's name"
click 318 324
type_text "$board_name"
xdotool key Return
wait_until 50 "the package dialog stayed open" window_sized_gone $package_dialog
window_sized_gone $message_box || fail "the package dialog refused what was typed"

# Cell (x, y) of the grid is 18 x 18 at 19 (x - 1), 19 (y - 1) of the grid, which lies at
# 385, 155 of the editor page, itself at 23, 62 of the window.
cell() { click $((23 + 385 + 19 * ($1 - 1) + 9)) $((62 + 155 + 19 * ($2 - 1) + 9)); }
at "paint row 1 in the starting colour"
for x in $(seq 10); do cell "$x" 1; done
at "pick colour 5 from the palette and paint row 10"
click $((23 + 99 + 8)) $((62 + 415 + 8))  # colour 5: 17 x 17 at 99, 415 of the page
for x in $(seq 10); do cell "$x" 10; done

at "save the board"
click $((23 + 44 + 60)) $((62 + 99 + 6))  # the command label, 121 x 13 at 44, 99 of the page

at "save the package with Ctrl+S"
xdotool key ctrl+s
# The save dialog by its title in Polish, "Wskaż miejsce zapisu" (the language of fresh settings).
save_dialog_shown() { xdotool search --all --onlyvisible --pid "$editor_pid" --name '^Wska.* miejsce zapisu' >/dev/null 2>&1; }
save_dialog_gone() { ! save_dialog_shown; }
save_dialog_or_message() { save_dialog_shown || window_sized_shown $message_box; }
wait_until 50 "the save dialog did not open" save_dialog_or_message
window_sized_gone $message_box || fail "a message box opened instead of the save dialog (the board was refused?)"
at "type the file's name into the save dialog"
# Keys typed before the dialog has the keyboard would go to the main window.
save_dialog=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name '^Wska.* miejsce zapisu' | head -n1)
save_dialog_focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$save_dialog" ]]; }
wait_until 50 "the save dialog did not get the keyboard" save_dialog_focused
type_text "$(basename "$saved" .dat)"
xdotool key Return
wait_until 50 "the save dialog stayed open" save_dialog_gone
wait_until 20 "no package was written at $saved" test -s "$saved"

close_editor

at "read the package back with brikko-pack export"
"$pack" export "$saved" >"$work/exported.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "$pack export failed"; }
expected=$(jq -n --arg name "$package_name" --arg author "$author" --arg board "$board_name" '{
  name: $name, author: $author,
  boards: [{name: $board, rows: (["aaaaaaaaaa"] + [range(8) | "kkkkkkkkkk"] + ["eeeeeeeeee"])}]}')
if ! jq -e --argjson expected "$expected" '. == $expected' "$work/exported.json" >/dev/null; then
  echo "expected: $expected" >&2
  echo "exported: $(cat "$work/exported.json")" >&2
  fail "the saved package is not what was typed and painted"
fi

at "check the settings file"
[[ -s "$XDG_CONFIG_HOME/Korvel/BrikkoEd/BrikkoEd.ini" ]] || fail "no settings file under $XDG_CONFIG_HOME"
echo "PASS: a package made in the editor's windows reads back as typed and painted"
