#!/usr/bin/env bash
# editor_opens_package.sh EDITOR PACKAGE: `EDITOR PACKAGE` shows the package's board list at
# start, not the start screen. The start screen is what the same editor shows without a
# file; the list page must cover the view area instead, with no message box, and the editor
# must still end at once on the close mark (nothing was changed).
set -euo pipefail
editor=${1:?usage: editor_opens_package.sh EDITOR PACKAGE}
package=${2:?usage: editor_opens_package.sh EDITOR PACKAGE}
source "$(dirname "$0")/editor_session.sh"

[[ -f "$package" ]] || fail "no package at $package"
start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

# settled_shot FILE: the main window once two screenshots in a row agree and it is not blank.
settled_shot() {
  local file=$1 previous="$work/previous.png"
  shot "$previous"
  for _ in $(seq 50); do
    sleep 0.1
    shot "$file"
    if [[ $(convert "$file" -format '%k' info:) -gt 4 ]] &&
       [[ $(compare -metric AE "$file" "$previous" null: 2>&1 || true) == 0 ]]; then
      return 0
    fi
    cp "$file" "$previous"
  done
  fail "the window did not settle"
}
# The view area (800 x 513 at 23, 62) of a screenshot.
view_area() { convert "$1" -crop 800x513+23+62 +repage "$2"; }

start_editor
at "screenshot of the start screen"
settled_shot "$work/start.png"
close_editor

start_editor "$package"
at "screenshot with the package open"
settled_shot "$work/opened.png"
window_sized_gone 350x150 || fail "a message box is open: the package was not loaded"
view_area "$work/start.png" "$work/start-view.png"
view_area "$work/opened.png" "$work/opened-view.png"
changed=$(compare -metric AE "$work/start-view.png" "$work/opened-view.png" null: 2>&1 || true)
[[ "$changed" =~ ^[0-9]+$ ]] || fail "could not compare the screenshots: $changed"
# The list page covers most of the view area; a caption or two would change far fewer pixels.
[[ "$changed" -gt 100000 ]] || fail "only $changed pixels of the view area differ from the start screen"
close_editor
echo "PASS: $package opened at start ($changed of 410400 view pixels differ from the start screen)"
