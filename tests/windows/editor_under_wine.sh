#!/usr/bin/env bash
# editor_under_wine.sh WINE-RUN EDITOR LINUX-EDITOR LINUX-PACK [SHOTS]: the Windows editor
# in a real window under Wine, on an Xvfb of its own, beside the Linux build of the same sources.
# WINE-RUN runs a program in the build's Wine prefix; EDITOR starts the Windows editor there.
# - both start with the same package named on the command line (its file name has Polish
#   letters) and the same settings; the Windows window must be nearly the Linux one, pixel for
#   pixel (the pictures are the same; only the drawing of text differs, see `matches`);
# - both are compared in Polish and, after Help > english, in English;
# - under Wine: the File menu opens, a row is painted by a drag and the board stored (Alt+E,
#   Alt+S), the package saved with Ctrl+S, and the editor closed;
# - the Linux brikko-pack then reads the saved file and finds the painted row.
# Prints both start-to-window times. With SHOTS, the four screenshots are kept there
# ({linux,windows}-{pl,en}.png).
set -euo pipefail
wine_run=${1:?usage: editor_under_wine.sh WINE-RUN EDITOR LINUX-EDITOR LINUX-PACK [SHOTS]}
windows_editor=${2:?usage: editor_under_wine.sh WINE-RUN EDITOR LINUX-EDITOR LINUX-PACK [SHOTS]}
linux_editor=${3:?usage: editor_under_wine.sh WINE-RUN EDITOR LINUX-EDITOR LINUX-PACK [SHOTS]}
pack=${4:?usage: editor_under_wine.sh WINE-RUN EDITOR LINUX-EDITOR LINUX-PACK [SHOTS]}
shots=${5:-}
source "$(dirname "$0")/../smoke/editor_session.sh"
command -v jq >/dev/null || fail "jq is not installed (run tools/install-deps.sh)"

empty_row=kkkkkkkkkk
at "make the package"
jq -n --arg e $empty_row '{name: "Próba pod Wine", author: "Test",
  boards: [{name: "Żółta", rows: (["aaaaaaaaaa"] + [range(9) | $e])}]}' >"$work/wine.json"
"$pack" import "$work/wine.json" -o "$work/linux.dat" 2>/dev/null || fail "could not make the package"
package="$work/Zażółć gęślą.dat"
cp "$work/linux.dat" "$package"

start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

# differing A B [BLUR]: how many pixels of A and B differ by more than a few levels of grey
# (fuzz 3 %); with BLUR, of the two pictures blurred by that radius, by more than a fifth.
differing() {
  local count
  if [[ -n "${3:-}" ]]; then
    convert "$1" -blur "0x$3" "$work/blurred-a.png" && convert "$2" -blur "0x$3" "$work/blurred-b.png" ||
      fail "could not blur $1 and $2"
    count=$(compare -metric AE -fuzz 20% "$work/blurred-a.png" "$work/blurred-b.png" null: 2>&1 || true)
  else
    count=$(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true)
  fi
  [[ "$count" =~ ^[0-9]+$ ]] || fail "could not compare $1 and $2: $count"
  echo "$count"
}

# matches WINDOWS SAME OTHER: the Windows screenshot is the Linux one of the same state (SAME)
# but for the drawing of text, and not the one in the other language (OTHER). The skin's
# pictures are decoded by the same libjpeg-turbo code and drawn 1:1 on both, so they agree to a
# few levels of grey; the captions are drawn in the same font by FreeType through fontconfig on
# Linux and by Wine's GDI on Windows, whose hinting and anti-aliasing differ (a glyph's advance
# may round to another pixel), so the pixels of text differ: at most 2 % of the window may
# (10,200 pixels; a wrong picture or layout changes far more). A wrong language changes only
# text, as much as the drawing does pixel for pixel, so the pictures are also compared blurred
# (radius 2), where a glyph drawn a pixel aside hardly counts and another word does: there the
# Windows window must be at least twice as near to the Linux one in its own language as to the
# one in the other (seen: 345 against 1,094 pixels).
matches() {
  local same other blurred_same blurred_other
  same=$(differing "$1" "$2")
  other=$(differing "$1" "$3")
  blurred_same=$(differing "$1" "$2" 2)
  blurred_other=$(differing "$1" "$3" 2)
  echo "$(basename "$1"): $same of 510000 pixels differ from $(basename "$2"), $other from $(basename "$3");" \
    "blurred: $blurred_same and $blurred_other"
  [[ "$same" -le 10200 && $((blurred_same * 2)) -le "$blurred_other" ]]
}

# english: Help (49 x 16 at 103, 34), then its entry "english".
english() {
  at "switch to English"
  click 127 42
  wait_until 50 "the Help drop-down did not open" window_sized_shown $drop_down
  click $((106 + 32 + 10)) $((54 + 99 + 6))
  wait_until 50 "the Help drop-down did not close" window_sized_gone $drop_down
  xdotool mousemove --sync --window "$main_window" 840 590
}
drop_down=152x121
message_box=350x150

# started MS: how long the last start_editor took to show the window.
timed_start() {
  local began
  began=$(date +%s%N)
  start_editor "$@"
  started_ms=$((($(date +%s%N) - began) / 1000000))
}

at "the Linux editor with the package"
editor=$linux_editor
timed_start "$package"
linux_ms=$started_ms
xdotool mousemove --sync --window "$main_window" 840 590
settled_shot "$work/linux-pl.png"
english
settled_shot "$work/linux-en.png"
close_editor

at "the Wine prefix, without settings of an earlier run"
"$wine_run" wineboot --init >/dev/null 2>&1 || fail "wineboot failed"
app_data=$("$wine_run" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
app_data=$("$wine_run" winepath -u "$app_data" 2>/dev/null)
[[ -d "$app_data" ]] || fail "no application-data folder in the Wine prefix ('$app_data')"
rm -rf "$app_data/Korvel/BrikkoEd"
windows_package=$("$wine_run" winepath -w "$package" 2>/dev/null | tr -d '\r')
[[ "$windows_package" == *"Zażółć gęślą.dat" ]] || fail "winepath gave '$windows_package'"
# The editor waits for the prefix to be idle before it starts; that wait is not its start.
"$wine_run" --wait-idle

at "the Windows editor with the package"
editor=$windows_editor
timed_start "$windows_package"
windows_ms=$started_ms
xdotool mousemove --sync --window "$main_window" 840 590
settled_shot "$work/windows-pl.png"
echo "start to visible window: Linux $linux_ms ms, Windows under Wine $windows_ms ms"
matches "$work/windows-pl.png" "$work/linux-pl.png" "$work/linux-en.png" ||
  fail "the Windows window in Polish differs from the Linux one"
english
settled_shot "$work/windows-en.png"
matches "$work/windows-en.png" "$work/linux-en.png" "$work/linux-pl.png" ||
  fail "the Windows window in English differs from the Linux one"

at "open the File menu and close it again"
click 65 40  # the title "Plik" (49 x 16 at 41, 32)
wait_until 50 "the File drop-down did not open" window_sized_shown $drop_down
click 425 592  # the bare background below the view closes it
wait_until 50 "the File drop-down did not close" window_sized_gone $drop_down

# Cell (x, y) of the grid: 18 x 18 at 19 (x - 1), 19 (y - 1) of the grid, at 385, 155 of the
# editor page, itself at 23, 62 of the window.
cell_x() { echo $((23 + 385 + 19 * ($1 - 1) + 9)); }
cell_y() { echo $((62 + 155 + 19 * ($1 - 1) + 9)); }
at "edit the board (Alt+E) and paint row 2 by a drag"
xdotool key --window "$main_window" alt+e
sleep 0.5
xdotool mousemove --sync --window "$main_window" "$(cell_x 1)" "$(cell_y 2)" mousedown 1
for x in 4 7 10; do xdotool mousemove --sync --window "$main_window" "$(cell_x $x)" "$(cell_y 2)"; done
xdotool mouseup 1
at "store the board (Alt+S) and save (Ctrl+S)"
xdotool key --window "$main_window" alt+s
sleep 0.5
window_sized_gone $message_box || fail "the board was refused"
before=$(stat -c %Y.%s "$package"; cksum <"$package")
xdotool key --window "$main_window" ctrl+s
saved() { [[ "$(stat -c %Y.%s "$package"; cksum <"$package")" != "$before" ]]; }
wait_until 100 "the package was not saved" saved
window_sized_gone $message_box || fail "a message box opened on save"

if [[ -n "$shots" ]]; then
  mkdir -p "$shots"
  cp "$work"/{linux,windows}-{pl,en}.png "$shots/"
fi
close_editor

at "read the saved package with the Linux brikko-pack"
"$pack" export "$package" >"$work/exported.json" 2>"$work/pack.log" || { cat "$work/pack.log" >&2; fail "export failed"; }
rows=$(jq -c '.boards[0].rows' "$work/exported.json")
expected=$(jq -nc --arg e $empty_row '["aaaaaaaaaa", "aaaaaaaaaa"] + [range(8) | $e]')
[[ "$rows" == "$expected" ]] || fail "the saved board is $rows, expected $expected"
echo "PASS: the Windows editor under Wine looks like the Linux one, opened, painted, stored, saved and closed"
