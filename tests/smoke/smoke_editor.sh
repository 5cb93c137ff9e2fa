#!/usr/bin/env bash
# Starts the real editor under its own Xvfb, checks its window (title, size, not blank),
# clicks the close mark and expects a clean exit. Fails loudly when it cannot run.
set -euo pipefail
editor=${1:?usage: smoke_editor.sh path/to/brikko-editor}
source "$(dirname "$0")/editor_session.sh"

start_display
export XDG_CONFIG_HOME="$work/config"
start_editor   # checks the title and the size 850 x 600

at "screenshot"
sleep 0.5  # let the first paint land
shot "$work/shot.png"
colours=$(convert "$work/shot.png" -format '%k' info:)
[[ "$colours" -gt 4 ]] || fail "the screenshot is blank ($colours colours)"
echo "window $main_window: ${WIDTH}x${HEIGHT} at $X,$Y, $colours colours"

close_editor
echo "PASS: editor window shown and closed cleanly"
