#!/usr/bin/env bash
# zip_runs_where_unpacked.sh ZIP WINE_PREFIX VERSION: the Windows zip, unpacked into a folder
# whose name has a space and Polish letters, holds everything its programs need: run with a
# plain Wine (no search path into the build, no Qt of the build), brikko-pack.exe starts,
# reads a sample package of the folder and draws it with Qt's Windows platform from the
# folder's platforms\.
set -euo pipefail
zip=${1:?usage: zip_runs_where_unpacked.sh ZIP WINE_PREFIX VERSION}
export WINEPREFIX=${2:?usage: zip_runs_where_unpacked.sh ZIP WINE_PREFIX VERSION}
version=${3:?usage: zip_runs_where_unpacked.sh ZIP WINE_PREFIX VERSION}
export WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f $zip ]] || fail "no zip at $zip (build the target windows_zip)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

where="$work/Programy użytkownika"
mkdir -p "$where"
unzip -q "$zip" -d "$where" || fail "could not unpack $zip"
folder="$where/brikko-$version-windows-x64"
[[ -f "$folder/brikko-editor.exe" && -f "$folder/brikko-pack.exe" ]] || fail "the zip holds no brikko-$version-windows-x64 folder with both programs"
[[ -f "$folder/platforms/qwindows.dll" && -f "$folder/translations/qtbase_pl.qm" && -f "$folder/Pomoc/index.htm" ]] ||
  fail "the zip lacks Qt's display plugin, its Polish texts or the help"

cd "$folder"
out=$(wine brikko-pack.exe --version 2>&1 | tr -d '\r') || fail "brikko-pack.exe --version failed: $out"
[[ "$out" == "brikko-pack $version" ]] || fail "brikko-pack.exe --version printed '$out'"
wine brikko-pack.exe render Samples.dat -o "$work/sheet.png" >"$work/render.log" 2>&1 ||
  fail "render failed: $(cat "$work/render.log")"
[[ $(head -c 8 "$work/sheet.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "render wrote no PNG picture"
echo "PASS: the unpacked zip runs on its own: brikko-pack $version drew Samples.dat"
