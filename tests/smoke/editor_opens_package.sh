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
