# Sourced by the scripts that drive the real editor under a display of their own: an Xvfb,
# the editor started on it, its windows found and clicked with xdotool, screenshots with
# ImageMagick. The caller sets `editor` (the program) before start_editor, and may set
# `window_scale` (default 1) for an editor started with QT_SCALE_FACTOR: its window is then that
# many times 850 x 600 on screen, and `click` takes the window's own (unscaled) coordinates.
#
# Every failure names the step, prints the editor's output and keeps the work folder (with a
# screenshot of the whole display) for a look afterwards; on success the folder goes.

session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$session_here/../../tools/install-deps.sh" >/dev/null
for tool in Xvfb xdpyinfo xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (run tools/install-deps.sh)" >&2; exit 1; }
done

# The first start's language follows the system's: these scripts expect the Polish one, as a
# system that names no language gets, unless a script sets LANG itself.
export LANG=C.UTF-8
# Copies of unsaved work go below each test's own HOME, never the user's.
unset XDG_STATE_HOME
unset LC_ALL LC_MESSAGES

title="Brikko v - Edytor"
work=$(mktemp -d "${TMPDIR:-/tmp}/brikko-editor-test.XXXXXX")
xvfb_pid=""
editor_pid=""
window_scale=1
keep_work=0
step="starting"

session_cleanup() {
  if [[ -n "$editor_pid" ]]; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [[ $keep_work -eq 1 ]] || rm -rf "$work"
}
trap session_cleanup EXIT
# A test stopped from outside (a CTest timeout, Ctrl+C) still cleans up.
trap 'exit 143' TERM INT HUP
# A command that fails outside a test of its own is a failure of the step, reported as such.
set -E
trap 'fail "\"$BASH_COMMAND\" failed"' ERR

# Sets the step that a failure is reported under.
at() { step=$*; }

fail() {
  trap - ERR
  echo "FAIL at step '$step': $*" >&2
  if [[ -n "${DISPLAY:-}" && -n "$xvfb_pid" ]] && import -window root "$work/failure.png" 2>/dev/null; then
    echo "screenshot of the display: $work/failure.png" >&2
  fi
  if [[ -s "$work/editor.log" ]]; then
    echo "--- the editor's output:" >&2
    cat "$work/editor.log" >&2
  fi
  echo "the work folder is kept: $work" >&2
  keep_work=1
  exit 1
}

# Polls `condition` (a command) every 0.1 s for up to `tenths` tenths of a second, failing
# with `what` when it never holds or when the editor ends meanwhile.
wait_until() {
  local tenths=$1 what=$2
  shift 2
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    if [[ -n "$editor_pid" ]] && ! kill -0 "$editor_pid" 2>/dev/null; then
      # It may have ended between the two looks, and the condition may be its ending.
      "$@" && return 0
      editor_pid=""
      fail "the editor ended while waiting: $what"
    fi
    sleep 0.1
  done
  fail "$what"
}

# start_display [WxH]: a display of its own, 1280 x 1024 unless given: Xvfb picks a free one
# and writes its number once it accepts connections. No desktop is named, so Qt uses its own
# dialogs.
start_display() {
  at "start Xvfb"
  local size=${1:-1280x1024}
  local attempt
  for attempt in 1 2 3; do
    : >"$work/display"
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 5>&-
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    if [[ -s "$work/display" ]]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      # Only a display that answers is used. (-noreset: without it the server starts over
      # each time its last client leaves, and refuses connections meanwhile.)
      xdpyinfo >/dev/null 2>&1 && break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    [[ $attempt -lt 3 ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  done
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION
}

# start_editor [ARG...]: the editor in the background, its output in editor.log; sets
# main_window once its window shows.
start_editor() {
  at "start the editor $*"
  "$editor" "$@" >"$work/editor.log" 2>&1 &
  editor_pid=$!
  main_window=""
  wait_until 150 "no window titled '$title' appeared" find_main_window
  eval "$(xdotool getwindowgeometry --shell "$main_window")"
  local width=$((850 * window_scale)) height=$((600 * window_scale))
  [[ "$WIDTH" == "$width" && "$HEIGHT" == "$height" ]] || fail "the window is ${WIDTH}x${HEIGHT}, expected ${width}x${height}"
}

find_main_window() {
  main_window=$(xdotool search --all --onlyvisible --pid "$editor_pid" --name "^${title}\$" 2>/dev/null | head -n1 || true)
  [[ -n "$main_window" ]]
}

# The editor's other visible windows of the size WxH (dialogs and drop-downs have no title
# of their own, so they are told apart by their size). H may be "*" for any height: a message
# box grows for a long detail.
visible_windows_sized() {
  local size=$1 id
  for id in $(xdotool search --all --onlyvisible --pid "$editor_pid" 2>/dev/null); do
    [[ "$id" == "$main_window" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    # shellcheck disable=SC2053 # the size may hold a pattern
    [[ "${WIDTH}x${HEIGHT}" == ${size/\*/[0-9]*} ]] && echo "$id"
  done
  return 0
}
window_sized_shown() { [[ -n "$(visible_windows_sized "$1")" ]]; }
window_sized_gone() { [[ -z "$(visible_windows_sized "$1")" ]]; }

# click X Y: a left click at X, Y of the main window, wherever the window lies.
click() {
  xdotool mousemove --sync --window "$main_window" $(($1 * window_scale)) $(($2 * window_scale)) click 1
}

# type_text TEXT: typed on the keyboard into whatever has the focus. xdotool reads the text
# in the locale's encoding, so the locale is made UTF-8 whatever the test runs under.
type_text() {
  LC_ALL=C.UTF-8 xdotool type --delay 15 "$1"
}

# shot FILE: the main window as it is on screen.
shot() {
  import -window "$main_window" "$1" || fail "could not take a screenshot"
}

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

# close_editor: a click on the close mark (18 x 17 at 818, 2); with nothing unsaved the
# editor ends at once, with status 0.
close_editor() {
  at "close the editor"
  click 827 10
  wait_until 100 "the editor did not end after a click on the close mark" editor_ended
  local status=0
  wait "$editor_pid" || status=$?
  editor_pid=""
  [[ "$status" -eq 0 ]] || fail "the editor ended with status $status"
}
editor_ended() { ! kill -0 "$editor_pid" 2>/dev/null; }
