#!/usr/bin/env bash
# high_density_screen.sh EDITOR PACKAGE [SHOTS]: at a scale factor of 2 the real editor shows
# the window it shows at 1, twice as large and sharper. The same screens (start screen, board
# list, a message box, board editor) are shot at QT_SCALE_FACTOR=1 and 2 and compared:
#   - every window is exactly twice as wide and as high;
#   - the 2x shot, each 2 x 2 block of pixels averaged into one, matches the 1x shot: small on
#     average, and in every 10 x 10 block, so that no part of the skin sits elsewhere;
#   - the 2x shot has detail of its own, finer than whole blocks: the 1x shot enlarged has
#     none, and the 2x pictures make the difference, as areas that show pictures only (the
#     start screen's card, the board grid, the message box's icon) show.
# With SHOTS, the screenshots are kept there (NAME-1.png, NAME-2.png).
set -euo pipefail
editor=${1:?usage: high_density_screen.sh EDITOR PACKAGE [SHOTS]}
package=${2:?usage: high_density_screen.sh EDITOR PACKAGE [SHOTS]}
source "$(dirname "$0")/editor_session.sh"
shots=${3:-$work/shots}
mkdir -p "$shots"

# Limits, in levels of 0 .. 255. The pictures are drawn for each scale, so their edges and text
# differ a little after averaging; a part out of place or a wrong picture differs by far more.
mean_limit=2.5
block_limit=48
# Detail: the mean difference between a 2x shot and its own 2 x 2 blocks. Text drawn by the
# program is sharp at 2x either way; where there are only pictures, only the 2x pictures give
# any (the 1x pictures enlarged give none).
detail_minimum=0.5

[[ -f "$package" ]] || fail "no package at $package"
start_display 2000x1400
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"
cp "$package" "$work/package.dat"

# settled_shot FILE [WINDOW]: the window (the main one unless given) once two screenshots in a
# row agree.
settled_shot() {
  local file=$1 window=${2:-$main_window} previous="$work/previous.png"
  import -window "$window" "$previous"
  for _ in $(seq 50); do
    sleep 0.1
    import -window "$window" "$file"
    [[ $(compare -metric AE "$file" "$previous" null: 2>&1 || true) == 0 ]] && return 0
    cp "$file" "$previous"
  done
  fail "the window did not settle"
}

stop_editor() {
  kill "$editor_pid"
  wait "$editor_pid" 2>/dev/null || true
  editor_pid=""
}

# mean_difference A B: the mean difference of two pictures of one size, 0 .. 255.
mean_difference() {
  { compare -metric MAE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p' | awk '{ printf "%.2f", $1 * 255 }'
}

# detail PICTURE: how far a 2x picture is from its own 2 x 2 blocks enlarged again.
detail() {
  convert "$1" -scale 50% -sample 200% "$work/blocky.png"
  mean_difference "$1" "$work/blocky.png"
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

shoot_scale() {
  local scale=$1 box
  window_scale=$scale
  export QT_SCALE_FACTOR=$scale
  # Settings of its own, so that each scale's start screen lists the same (no) recent packages.
  export XDG_CONFIG_HOME="$work/config-$scale"

  start_editor
  at "scale $scale: the start screen"
  settled_shot "$shots/start-$scale.png"
  stop_editor

  start_editor "$work/package.dat"
  at "scale $scale: the board list"
  window_sized_gone $((350 * scale))x$((150 * scale)) || fail "a message box is open: the package was not loaded"
  settled_shot "$shots/list-$scale.png"

  at "scale $scale: a message box"
  click 400 10  # the title strip, giving the window the keyboard
  xdotool key alt+u
  wait_until 50 "no question about deleting" window_sized_shown $((350 * scale))x$((150 * scale))
  box=$(visible_windows_sized $((350 * scale))x$((150 * scale)) | head -n1)
  settled_shot "$shots/question-$scale.png" "$box"
  xdotool key a  # Anuluj: cancel
  wait_until 50 "the question stayed open after its Cancel key" window_sized_gone $((350 * scale))x$((150 * scale))

  at "scale $scale: the board editor"
  xdotool key alt+e
  sleep 0.3
  settled_shot "$shots/editor-$scale.png"
  stop_editor
}

shoot_scale 1
shoot_scale 2

# compare_scales NAME: NAME-2.png against NAME-1.png.
compare_scales() {
  local name=$1 one="$shots/$1-1.png" two="$shots/$1-2.png" w1 h1 w2 h2 mean block
  at "compare $name at scales 1 and 2"
  read -r w1 h1 < <(identify -format '%w %h\n' "$one")
  read -r w2 h2 < <(identify -format '%w %h\n' "$two")
  [[ $w2 -eq $((2 * w1)) && $h2 -eq $((2 * h1)) ]] || fail "$name is ${w2}x${h2} at scale 2, ${w1}x${h1} at 1"
  convert "$two" -scale 50% "$work/$name-averaged.png"
  mean=$(mean_difference "$one" "$work/$name-averaged.png")
  block=$(convert "$one" "$work/$name-averaged.png" -compose difference -composite -colorspace gray -scale 10% \
    -format '%[fx:255 * maxima]' info:)
  below "$mean" "$mean_limit" || fail "$name: the 2x shot averaged differs from the 1x one by $mean on average"
  below "$block" "$block_limit" || fail "$name: a 10 x 10 block differs by $block (a part out of place?)"
  echo "$name: ${w1}x${h1} -> ${w2}x${h2}, averaged difference $mean (worst block $block), detail $(detail "$two")"
}

for name in start list question editor; do
  compare_scales "$name"
done

at "the 2x pictures are used"
# Areas of the windows, in their own pixels, that show pictures only: no text drawn by the
# program, so at 2x they have detail only from the 2x pictures.
picture_areas=(
  "start 500x280+170+170"  # the welcome card of the background
  "editor 192x192+408+217"  # the board grid and its tiles
  "question 42x43+12+4"  # the message box's icon
)
for entry in "${picture_areas[@]}"; do
  read -r name area <<<"$entry"
  IFS='x+' read -r w h x y <<<"$area"
  convert "$shots/$name-2.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage "$work/area.png"
  area_detail=$(detail "$work/area.png")
  below "$detail_minimum" "$area_detail" ||
    fail "$name: the pictures at $area have detail $area_detail at 2x, not above $detail_minimum: the 1x pictures enlarged"
  echo "$name: pictures at $area, detail $area_detail"
done
echo "PASS: at scale 2 every window is twice as large, matches scale 1 and shows the 2x pictures"
