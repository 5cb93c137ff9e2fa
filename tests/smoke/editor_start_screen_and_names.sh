#!/usr/bin/env bash
# editor_start_screen_and_names.sh EDITOR BRIKKO-PACK SKIN: what only the real window shows of
# the start screen and of long names, under an Xvfb of its own:
# - the start screen is the picture of the interface language (SKIN/layout/startpol.jpg at first,
#   startang.jpg after Help > english), and its button runs New package;
# - a dialog opened over an open package (Edit info) has the bare background behind it, not the
#   start screen;
# - long board names stay inside their slots of the list, also after the selection moved.
set -euo pipefail
editor=${1:?usage: editor_start_screen_and_names.sh EDITOR BRIKKO-PACK SKIN}
pack=${2:?usage: editor_start_screen_and_names.sh EDITOR BRIKKO-PACK SKIN}
skin=${3:?usage: editor_start_screen_and_names.sh EDITOR BRIKKO-PACK SKIN}
source "$(dirname "$0")/editor_session.sh"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

# differing A B: how many pixels of two pictures of one size differ beyond JPEG noise.
differing() {
  local count
  count=$(compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 || true)
  [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare $1 and $2: $count"
  echo "$count"
}
# shows_picture SHOT PICTURE OTHER: the view area of SHOT is PICTURE, not OTHER.
shows_picture() {
  view_area "$1" "$work/view.png"
  local mine other
  mine=$(differing "$work/view.png" "$2")
  other=$(differing "$work/view.png" "$3")
  echo "view area against $(basename "$2"): $mine pixels differ; against $(basename "$3"): $other"
  [[ "$mine" -lt 500 && "$other" -gt 2000 ]] || fail "the view area is not $(basename "$2")"
}

start_editor
at "the Polish start screen"
settled_shot "$work/start-pl.png"
shows_picture "$work/start-pl.png" "$skin/layout/startpol.jpg" "$skin/layout/startang.jpg"

at "Help > english"
click 127 42  # the title "Pomoc" (49 x 16 at 103, 34)
wait_until 50 "the Help drop-down did not open" window_sized_shown 152x121
click $((106 + 32 + 30)) $((54 + 99 + 6))  # "english", 94 x 13 at 32, 99 of the drop-down
wait_until 50 "the drop-down did not close" window_sized_gone 152x121
settled_shot "$work/start-en.png"
shows_picture "$work/start-en.png" "$skin/layout/startang.jpg" "$skin/layout/startpol.jpg"

at "the start screen's first button runs New package"
click $((23 + 175 + 86)) $((62 + 248 + 11))
wait_until 50 "no package dialog opened" window_sized_shown 385x250
xdotool key Escape
wait_until 50 "the package dialog did not close" window_sized_gone 385x250
close_editor

# A package whose names are far wider than their places: three boards in a row, each one full
# row of one colour.
long="Plansza o bardzo długiej nazwie, dłuższej niż miejsce pod obrazkiem"
row_of() { printf '"%s"' "$1"; for _ in 1 2 3 4 5 6 7 8 9; do printf ',"kkkkkkkkkk"'; done; }
cat >"$work/long.json" <<JSON
{"name": "Zestaw o nazwie tak długiej, że nie mieści się w wierszu nad listą plansz ani w edytorze",
 "author": "Autor o równie długim imieniu i nazwisku, którego koniec też musi być widoczny",
 "boards": [{"name": "$long 1", "rows": [$(row_of aaaaaaaaaa)]},
            {"name": "$long 2", "rows": [$(row_of bbbbbbbbbb)]},
            {"name": "$long 3", "rows": [$(row_of cccccccccc)]}]}
JSON
"$pack" import "$work/long.json" -o "$work/long.dat" >/dev/null || fail "brikko-pack could not write the package"

# names_apart SHOT: no name reaches a border between two slots of the first row (the list lies
# at 23 + 246 + 11, 62 + 95; slots begin at 2 + 140 k; names lie 130 .. 147 below a row's top).
names_apart() {
  local border min
  for border in 142 282; do
    min=$(convert "$1" -crop "2x18+$((280 + border - 1))+$((157 + 130))" +repage -colorspace Gray -format '%[fx:minima]' info:)
    awk -v m="$min" 'BEGIN { exit !(m > 0.9) }' || fail "a name crosses the border at list x $border ($(basename "$1"))"
  done
}

start_editor "$work/long.dat"
at "the list of long names"
settled_shot "$work/list.png"
window_sized_gone 350x150 || fail "a message box is open: the package was not loaded"
names_apart "$work/list.png"
at "the second board selected"
click $((280 + 140 + 60)) $((157 + 60))
settled_shot "$work/list-selected.png"
names_apart "$work/list-selected.png"

at "Edit info over the open package"
click $((23 + 45 + 40)) $((62 + 167 + 6))  # "Edytuj info", 116 x 13 at 45, 167 of the page
wait_until 50 "the package dialog did not open" window_sized_shown 385x250
settled_shot "$work/behind-dialog.png"
# Left of the dialog (which lies at 235, 149): the bare background, where the start screen
# would show its card and its tiles.
convert "$work/behind-dialog.png" -crop 80x400+150+120 +repage "$work/behind.png"
convert "$skin/layout/tlo.jpg" -crop 80x400+150+120 +repage "$work/bare.png"
convert "$skin/layout/startpol.jpg" -crop 80x400+$((150 - 23))+$((120 - 62)) +repage "$work/start-part.png"
bare=$(differing "$work/behind.png" "$work/bare.png")
start=$(differing "$work/behind.png" "$work/start-part.png")
echo "behind the dialog: $bare pixels differ from the bare background, $start from the start screen"
[[ "$bare" -lt 100 && "$start" -gt 1000 ]] || fail "the start screen shows behind the dialog"
xdotool key Escape
wait_until 50 "the package dialog did not close" window_sized_gone 385x250
close_editor

echo "PASS: start screen in each language, bare background behind a dialog, names inside their slots"
