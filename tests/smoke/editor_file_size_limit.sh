#!/usr/bin/env bash
# editor_file_size_limit.sh EDITOR PACKAGE: a save beyond the file-size limit (ulimit -f) is an
# ordinary failed save. The real editor, started under a limit of 1 KiB with a larger package
# given on its command line, deletes a board and saves with Ctrl+S: the save must fail with a
# message box while the editor lives on (SIGXFSZ would end it), the earlier file must stay
# byte-identical, and the package must still count as changed (Close asks about it).
set -euo pipefail
real_editor=${1:?usage: editor_file_size_limit.sh EDITOR PACKAGE}
package=${2:?usage: editor_file_size_limit.sh EDITOR PACKAGE}
source "$(dirname "$0")/editor_session.sh"

message_box="350x*"  # a failure message grows for its detail
start_display
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
cp "$package" "$work/package.dat"
cp "$package" "$work/earlier.dat"
[[ $(stat -c %s "$work/package.dat") -gt 2048 ]] || fail "the package is too small to pass the limit"

# The limit for the editor alone; exec keeps the process, so its windows are found by its id.
editor="$work/limited-editor"
printf '#!/usr/bin/env bash\nulimit -f 1\nexec "%s" "$@"\n' "$real_editor" >"$editor"
chmod +x "$editor"
start_editor "$work/package.dat"
window_sized_gone "$message_box" || fail "the package did not open under the limit"

at "delete the current board"
click 400 10  # the title strip, giving the window the keyboard
xdotool key alt+u
wait_until 50 "no question about deleting" window_sized_shown "$message_box"
xdotool key Return
wait_until 50 "the question stayed open" window_sized_gone "$message_box"

at "save beyond the limit"
xdotool key ctrl+s
wait_until 50 "no message about the failed save" window_sized_shown "$message_box"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended"
cmp -s "$work/package.dat" "$work/earlier.dat" || fail "the earlier file changed"
xdotool key Return
wait_until 50 "the message stayed open" window_sized_gone "$message_box"

at "close: the package is still changed"
click 827 10
wait_until 50 "Close asked nothing: the package no longer counted as changed" window_sized_shown "$message_box"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended"
echo "PASS: a save beyond ulimit -f failed with a message; the editor and its changes survived"
