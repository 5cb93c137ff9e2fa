#!/usr/bin/env bash
# editor_contact_sheet.sh EDITOR PACKAGE FOLDER: every window and dialog of the real editor on
# one page, to look over after a change of the skin, the captions or the layout. The editor is
# driven under a display of its own, in each interface language and at scale factors 1 and 2;
# each window is shot over the main window behind it, and the shots are laid out, each labelled
# with the window's name, into FOLDER/contact-sheet-{pl,en}-{1,2}x.png. The single shots are
# kept beside them, in FOLDER/{pl,en}-{1,2}x/. PACKAGE is the sample package Samples.dat: its
# first board is what the board editor's shots change. Run by the build target `contact_sheet`.
set -euo pipefail
usage="usage: editor_contact_sheet.sh EDITOR PACKAGE FOLDER"
editor=${1:?$usage}
package=${2:?$usage}
folder=${3:?$usage}
source "$(dirname "$0")/editor_session.sh"
command -v montage >/dev/null || fail "montage is not installed (run tools/install-deps.sh)"

[[ -f "$package" ]] || fail "no package at $package"
mkdir -p "$folder"
cp "$package" "$work/package.dat"
# Room for the main window at scale 2 (1700 x 1200).
start_display 2000x1400
export HOME="$work/home"
mkdir -p "$HOME"

# Sizes at scale 1 of the secondary windows, which have no titles of their own. A message box
# grows downwards with its text, so only its width tells it.
drop_down=152x121
package_dialog=385x250
name_dialog=385x145
about_box=304x263
message_box=350

# secondary_windows W[xH]: the editor's visible windows but the main one that are W wide (and H
# high), at the scale in use; with no size given, all of them.
secondary_windows() {
  local width=${1%%x*} height="" id
  [[ "$1" == *x* ]] && height=$((${1#*x} * window_scale))
  [[ -n "$width" ]] && width=$((width * window_scale))
  for id in $(xdotool search --all --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    [[ "$id" == "$main_window" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [[ -z "$width" || "$WIDTH" == "$width" ]] && [[ -z "$height" || "$HEIGHT" == "$height" ]] && echo "$id"
  done
  return 0
}
secondary_shown() { [[ -n "$(secondary_windows "$1")" ]]; }
secondary_gone() { [[ -z "$(secondary_windows "$1")" ]]; }
file_dialog_focused() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$file_dialog" ]]; }

# snap NAME LABEL [WINDOW]: the screen where the main window lies (widened to hold WINDOW as
# well), once two screenshots in a row agree, as tile NAME of the sheet, labelled LABEL.
snap() {
  local name=$1 label=$2 file previous="$work/previous.png" left top right bottom
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT))
  if [[ -n "${3:-}" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$3")"
    ((X < left)) && left=$X
    ((Y < top)) && top=$Y
    ((X + WIDTH > right)) && right=$((X + WIDTH))
    ((Y + HEIGHT > bottom)) && bottom=$((Y + HEIGHT))
  fi
  # The pointer away from every label, so that none is drawn highlighted. (Not --sync: it
  # waits for a motion, and there is none when the pointer is there already.)
  xdotool mousemove --window "$main_window" $((840 * window_scale)) $((590 * window_scale))
  tile=$((tile + 1))
  file="$shots/$(printf %02d "$tile")-$name.png"
  local area="$((right - left))x$((bottom - top))+$left+$top"
  import -window root -crop "$area" +repage "$previous"
  for _ in $(seq 50); do
    sleep 0.1
    import -window root -crop "$area" +repage "$file"
    if [[ $(compare -metric AE "$file" "$previous" null: 2>&1 || true) == 0 ]]; then
      tiles+=(-label "$label" "$file")
      return 0
    fi
    cp "$file" "$previous"
  done
  fail "the screen did not settle for the $label"
}

# shoot NAME LABEL SIZE: waits for the window of SIZE that the step before opened, shoots it
# and closes it with Escape.
shoot() {
  local name=$1 label=$2 size=$3 window
  at "$label ($language, scale $window_scale)"
  wait_until 50 "the $label did not open" secondary_shown "$size"
  window=$(secondary_windows "$size" | head -n1)
  snap "$name" "$label" "$window"
  xdotool key Escape
  wait_until 50 "the $label did not close on Escape" secondary_gone "$size"
}

stop_editor() {
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

# Cell (x, y) of the board grid: 18 x 18 at 19 (x - 1), 19 (y - 1) of the grid, which lies at
# 385, 155 of the editor page, itself at 23, 62 of the window.
click_cell() { click $((23 + 385 + 19 * ($1 - 1) + 9)) $((62 + 155 + 19 * ($2 - 1) + 9)); }

# contact_sheet LANGUAGE SCALE: every window in LANGUAGE (pl or en) at scale factor SCALE.
contact_sheet() {
  language=$1
  window_scale=$2
  export QT_SCALE_FACTOR=$2
  # Fresh settings: the first start speaks the system's language, and every start after it
  # keeps that. The locale also gives Qt's file dialog its dates and sizes, as a user sees them.
  export XDG_CONFIG_HOME="$work/config-$1-$2"
  case $language in
    pl) export LANG=pl_PL.UTF-8 ;;
    en) export LANG=en_GB.UTF-8 ;;
  esac
  shots="$folder/$1-$2x"
  rm -rf "$shots"
  mkdir -p "$shots"
  tile=0
  tiles=()

  start_editor
  click 400 10  # the title strip, giving the window the keyboard
  at "start screen ($language, scale $window_scale)"
  snap start "start screen"
  click 65 40  # "Plik" (49 x 16 at 41, 32)
  shoot file-menu "File menu" $drop_down
  click 127 42  # "Pomoc" (49 x 16 at 103, 34)
  shoot help-menu "Help menu" $drop_down
  click 127 42
  wait_until 50 "the Help drop-down did not open" secondary_shown $drop_down
  # The Help drop-down lies at 106, 54 of the window; "O programie" is 121 x 13 at 16, 53 of it.
  click $((106 + 16 + 40)) $((54 + 53 + 6))
  shoot about "About box" $about_box
  xdotool key ctrl+n
  shoot new-package "New package (Ctrl+N)" $package_dialog
  at "file dialog ($language, scale $window_scale)"
  xdotool key ctrl+o
  # Qt's own dialog: the one window besides the main one, whatever its size. Keys typed before
  # it has the keyboard would go to the main window.
  wait_until 50 "the file dialog did not open" secondary_shown ""
  file_dialog=$(secondary_windows "" | head -n1)
  wait_until 50 "the file dialog did not get the keyboard" file_dialog_focused
  snap file-dialog "Open package (Ctrl+O)" "$file_dialog"
  xdotool key Escape
  wait_until 50 "the file dialog did not close on Escape" secondary_gone ""
  close_editor

  start_editor "$work/package.dat"
  click 400 10  # the title strip, giving the window the keyboard
  at "board list ($language, scale $window_scale)"
  secondary_gone "" || fail "a window opened over the board list: the package was not loaded"
  snap list "Board list"
  xdotool key alt+n
  shoot new-board "New board name (Alt+N)" $name_dialog
  xdotool key F2
  shoot rename-board "Rename board (F2)" $name_dialog
  xdotool key ctrl+g
  shoot go-to-board "Go to board (Ctrl+G)" $name_dialog
  xdotool key ctrl+f
  shoot find-board "Find board (Ctrl+F)" $name_dialog
  click $((23 + 45 + 40)) $((62 + 167 + 6))  # "Edytuj info", 116 x 13 at 45, 167 of the list page
  shoot edit-info "Edit info" $package_dialog
  xdotool key Delete
  shoot delete-question "Delete question (Delete)" $message_box
  at "board editor ($language, scale $window_scale)"
  xdotool key alt+e
  sleep 0.5
  snap editor "Board editor (Alt+E)"
  # The first board is stripes of one colour a row: a cell of row 5 in the first colour
  # stands apart from row 1, which the colour rules refuse.
  at "paint a lone cell"
  click_cell 5 5
  xdotool key alt+s
  shoot refused-board "Refused board (Alt+S)" $message_box
  xdotool key alt+t
  shoot board-changed "Board changed, save? (end edit)" $message_box
  stop_editor

  start_editor "$work/missing.dat"
  shoot open-failure "Open failure (missing file)" $message_box
  stop_editor

  at "lay out contact-sheet-$language-${window_scale}x.png"
  montage "${tiles[@]}" -font DejaVu-Sans -pointsize $((14 * window_scale)) -tile 4x \
    -geometry "+$((6 * window_scale))+$((6 * window_scale))" -background '#c8c8c8' \
    -title "brikko-editor: $language, scale $window_scale" \
    -depth 8 -strip -define png:exclude-chunks=date,time "$folder/contact-sheet-$language-${window_scale}x.png"
  echo "contact-sheet-$language-${window_scale}x.png: $tile windows"
}

for scale in 1 2; do
  for language in pl en; do
    contact_sheet "$language" "$scale"
  done
done
echo "PASS: contact sheets written to $folder"
