#!/usr/bin/env bash
# editor_screenshots.sh EDITOR PACKAGE FOLDER: the screenshots of the real editor that the
# README and the AppStream metadata show, taken under a display of its own and written into
# FOLDER: screenshot-list.png (PACKAGE's board list, English interface) and
# screenshot-editor.png (its first board in the editor). Run by the build target `screenshots`.
set -euo pipefail
editor=${1:?usage: editor_screenshots.sh EDITOR PACKAGE FOLDER}
package=${2:?usage: editor_screenshots.sh EDITOR PACKAGE FOLDER}
folder=${3:?usage: editor_screenshots.sh EDITOR PACKAGE FOLDER}
source "$(dirname "$0")/editor_session.sh"

[[ -f "$package" ]] || fail "no package at $package"
mkdir -p "$folder"
start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

start_editor "$package"
at "switch to English: Help (49 x 16 at 103, 34), then its entry 'english'"
click 127 42
wait_until 50 "the Help drop-down did not open" window_sized_shown 152x121
click $((106 + 32 + 10)) $((54 + 99 + 6))
wait_until 50 "the Help drop-down did not close" window_sized_gone 152x121
# The pointer away from every label, so that none is drawn highlighted.
xdotool mousemove --sync --window "$main_window" 840 590
at "screenshot of the board list"
settled_shot "$work/list.png"
at "open the first board in the editor (Alt+E)"
xdotool key --window "$main_window" alt+e
sleep 0.5
at "screenshot of the board editor"
settled_shot "$work/editor.png"
# Stored without time stamps, so that a picture that did not change stays byte-identical.
convert "$work/list.png" -strip -define png:exclude-chunks=date,time "$folder/screenshot-list.png"
convert "$work/editor.png" -strip -define png:exclude-chunks=date,time "$folder/screenshot-editor.png"
close_editor
echo "PASS: screenshots written to $folder"
