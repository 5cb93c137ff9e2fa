#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brikko editor authors
# SPDX-License-Identifier: MIT
#
# installer_test.sh SETUP_EXE WINE_PREFIX_DIR: the Windows installer, run under Wine, installs,
# associates .dat and uninstalls cleanly, per user and for all users; the installed editor starts
# from its Start menu entry and opens a package through the association, and its window shows
# (on the display the caller gives, e.g. under xvfb-run).
#
# The prefix should be the test's own: the test rewrites its .dat association and waits for
# every process in it to end. It is made when missing.
#
# BRIKKO_INSTALLER_STUB=1: no real program is needed. The test builds a program folder whose
# brikko-editor.exe is a stub that writes its command line, as UTF-8, to
# brikko-editor-args.txt beside itself and then stays up a while, like the editor would; the
# installer made from it with makensis is written to SETUP_EXE.
set -euo pipefail
usage="usage: installer_test.sh SETUP_EXE WINE_PREFIX_DIR"
setup=${1:?$usage}
export WINEPREFIX=${2:?$usage}
export WINEDEBUG=-all LC_ALL=C.UTF-8
# winemenubuilder would mirror the Start menu entry and the association into the host's
# ~/.local/share; nothing of the test may leave the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
here=$(cd "$(dirname "$0")" && pwd)
stub=${BRIKKO_INSTALLER_STUB:-0}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
die() { echo "FAIL: $*"; exit 1; }
for tool in wine wineserver winepath iconv; do
  command -v "$tool" >/dev/null || die "$tool is not installed (Debian: wine, wine64, libc-bin)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $stub == 1 ]]; then
  for tool in makensis x86_64-w64-mingw32-gcc-posix; do
    command -v "$tool" >/dev/null || die "$tool is not installed (Debian: nsis, gcc-mingw-w64-x86-64-posix)"
  done
  program="$work/program"
  mkdir -p "$program/platforms" "$program/Pomoc"
  cat >"$work/stub.c" <<'EOF'
#include <windows.h>
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show)
{
    (void)instance; (void)previous; (void)arguments; (void)show;
    wchar_t path[MAX_PATH + 32];
    DWORD n = GetModuleFileNameW(NULL, path, MAX_PATH);
    while (n > 0 && path[n - 1] != L'\\')
        --n;
    lstrcpyW(path + n, L"brikko-editor-args.txt");
    char line[8192];
    int size = WideCharToMultiByte(CP_UTF8, 0, GetCommandLineW(), -1, line, sizeof line, NULL, NULL);
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written;
    if (size <= 0 || file == INVALID_HANDLE_VALUE || !WriteFile(file, line, size - 1, &written, NULL))
        return 1;
    CloseHandle(file);
    Sleep(60000);
    return 0;
}
EOF
  x86_64-w64-mingw32-gcc-posix -municode -mwindows -O2 -s -o "$program/brikko-editor.exe" "$work/stub.c"
  echo qwindows >"$program/platforms/qwindows.dll"
  echo '<html></html>' >"$program/Pomoc/index.htm"
  cp "$here/../../LICENSE" "$program/LICENSE.txt"
  makensis -V2 -DVERSION=0.0.0-test "-DPROGRAM_DIR=$program" "-DOUTFILE=$setup" \
    "-DLICENSE_FILE=$here/../../LICENSE" "$here/../../resources/windows/installer.nsi" >"$work/makensis.log" 2>&1 ||
    { cat "$work/makensis.log"; die "makensis failed"; }
fi
[[ -f $setup ]] || die "no installer at $setup"

# wait_gone PATTERN: waits up to 60 s for the prefix's processes whose command line matches
# PATTERN to end. (Not `wineserver -w`: on a display Wine's desktop process stays for good.)
wait_gone() {
  for _ in $(seq 600); do
    pgrep -f "$1" >/dev/null || return 0
    sleep 0.1
  done
  fail "still running after a minute: $(pgrep -af "$1")"
}
# Whatever the test leaves running in its prefix ends with it.
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wine wineboot --init >/dev/null 2>&1 || die "wineboot could not make the prefix $WINEPREFIX"
  wait_gone 'wineboot\.exe'
fi

# A copy under a plain path: cmd is needed to hand /D= over unquoted (wine quotes arguments
# that hold spaces, and NSIS then ignores /D), and it cannot quote the program's path itself.
cp "$setup" "$work/brikko-installer.exe"
installer_win=$(winepath -w "$work/brikko-installer.exe")
export_win=$(winepath -w "$work/export.reg")
winvar() { wine cmd /c "echo %$1%" | tr -d '\r'; }
appdata=$(winvar APPDATA)
localappdata=$(winvar LOCALAPPDATA)
programdata=$(winvar ProgramData)
programfiles=$(winvar ProgramW6432)
unix() { winepath -u "$1" | sed 's:/$::'; }
user_menu="$(unix "$appdata")/Microsoft/Windows/Start Menu/Programs/Brikko Editor.lnk"
common_menu="$(unix "$programdata")/Microsoft/Windows/Start Menu/Programs/Brikko Editor.lnk"
settings="$(unix "$appdata")/Korvel/BrikkoEd/BrikkoEd.ini"

classes=Software\\Classes
uninstall_key=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brikko

# reg_value ROOT KEY NAME: the value as regedit exports it ("text", dword:..., hex(0):...);
# NAME "" is the default value; nothing when absent. regedit writes UTF-16, which survives
# the Polish letters that `reg query` turns into '?' or look-alikes.
reg_value() {
  local root=HKEY_CURRENT_USER entry
  [[ $1 == HKLM ]] && root=HKEY_LOCAL_MACHINE
  if [[ -z $3 ]]; then entry='@='; else entry="\"$3\"="; fi
  rm -f "$work/export.reg"
  wine regedit /E "$export_win" "$root\\$2" >/dev/null 2>&1 || true
  [[ -f $work/export.reg ]] || return 0
  iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' |
    section="[$root\\$2]" entry=$entry awk '
      BEGIN { section = tolower(ENVIRON["section"]); entry = ENVIRON["entry"] }
      /^\[/ { inside = (tolower($0) == section); next }
      inside && index($0, entry) == 1 { print substr($0, length(entry) + 1); exit }'
}
# reg_text TEXT: TEXT as a string value reads in that export.
reg_text() { local s=${1//\\/\\\\}; printf '"%s"' "${s//\"/\\\"}"; }
has_key() { wine reg query "$1\\$2" >/dev/null 2>&1; }
expect_value() { # ROOT KEY NAME EXPECTED WHAT
  local got
  got=$(reg_value "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "$5: $1\\$2 [${3:-(Default)}] is ${got:-absent}, expected $4"
}

# Nothing of an earlier, failed run may decide this one.
reset_prefix() {
  local root key
  for root in HKCU HKLM; do
    for key in "$classes\\.dat" "$classes\\Brikko.Package" "$classes\\Applications\\brikko-editor.exe" "$uninstall_key"; do
      wine reg delete "$root\\$key" /f >/dev/null 2>&1 || true
    done
  done
  rm -rf "$(unix "$localappdata")/Programs/Brikko"* "$(unix "$programfiles")/Brikko" \
    "$user_menu" "$common_menu"
}

# install WHAT ARGS...: the installer, silent, in the language of $language; its exit code
# must be 0.
language=C.UTF-8
install() {
  local what=$1 rc=0
  shift
  LC_ALL=$language wine cmd /c "$installer_win /S $*" >"$work/install.log" 2>&1 || rc=$?
  wait_gone 'brikko-installer\.exe'
  ((rc == 0)) || { cat "$work/install.log"; fail "$what: the installer exited with $rc"; }
}
# uninstall WHAT FOLDER_WIN: the folder's uninstaller, silent. It copies itself to a folder
# ~nsu*.tmp in %TEMP% and returns at once; the copy does the work, so the wait is for it.
uninstall() {
  local rc=0
  wine "$2\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || rc=$?
  wait_gone 'Uninstall\.exe|~nsu|Au_\.exe|Un_.\.exe'
  ((rc == 0)) || { cat "$work/uninstall.log"; fail "$1: the uninstaller exited with $rc"; }
}

# started_editor PATTERN: waits up to 20 s for a brikko-editor.exe whose command line (Wine
# shows a program's Windows command line as the process's own) holds PATTERN, and prints it.
started_editor() {
  local found=""
  for _ in $(seq 40); do
    found=$(pgrep -af 'brikko-editor\.exe' | grep -F "$1" || true)
    [[ -n $found ]] && break
    sleep 0.5
  done
  printf '%s' "$found"
}
stop_editor() {
  wine taskkill /F /IM brikko-editor.exe >/dev/null 2>&1 || true
  wait_gone 'brikko-editor\.exe'
}

# check_installed WHAT ROOT FOLDER_WIN SHORTCUT DESCRIPTION MODE
check_installed() {
  local what=$1 root=$2 folder=$3 command
  command=$(reg_text "\"$folder\\brikko-editor.exe\" \"%1\"")
  [[ -f "$(unix "$folder")/brikko-editor.exe" ]] || fail "$what: no brikko-editor.exe in $folder"
  [[ -f $4 ]] || fail "$what: no Start menu shortcut at $4"
  expect_value "$root" "$classes\\Brikko.Package\\shell\\open\\command" "" "$command" "$what"
  expect_value "$root" "$classes\\Brikko.Package" "" "$(reg_text "$5")" "$what"
  expect_value "$root" "$classes\\Applications\\brikko-editor.exe\\shell\\open\\command" "" "$command" "$what"
  expect_value "$root" "$classes\\.dat\\OpenWithProgids" Brikko.Package "hex(0):" "$what"
  expect_value "$root" "$uninstall_key" InstallLocation "$(reg_text "$folder")" "$what"
  [[ $(reg_value "$root" "$uninstall_key" UninstallString) == *Uninstall.exe\\\"\ /$6\" ]] ||
    fail "$what: the uninstall entry does not name the mode /$6"
}

# check_removed WHAT ROOT FOLDER_WIN SHORTCUT
check_removed() {
  local what=$1 root=$2 key
  [[ ! -e "$(unix "$3")" ]] || fail "$what: $3 is still there after uninstalling: $(ls -A "$(unix "$3")")"
  [[ ! -e $4 ]] || fail "$what: the Start menu shortcut is still there after uninstalling"
  for key in "$classes\\Brikko.Package" "$classes\\Applications\\brikko-editor.exe" "$uninstall_key"; do
    ! has_key "$root" "$key" || fail "$what: $root\\$key is still there after uninstalling"
  done
  [[ -z $(reg_value "$root" "$classes\\.dat\\OpenWithProgids" Brikko.Package) ]] ||
    fail "$what: .dat\\OpenWithProgids still offers Brikko.Package after uninstalling"
  [[ -f $settings ]] || fail "$what: the uninstaller removed the user's settings"
}

# The user's settings, which no uninstall may take.
mkdir -p "$(dirname "$settings")"
echo '[General]' >"$settings"

echo "-- per user, into a folder of the user's choice, .dat unclaimed"
reset_prefix
folder="$localappdata\\Programs\\Brikko Test Ł"
install "per user" /CurrentUser "/D=$folder"
check_installed "per user" HKCU "$folder" "$user_menu" "Brikko package" CurrentUser
expect_value HKCU "$classes\\.dat" "" '"Brikko.Package"' "per user, .dat unclaimed"
! has_key HKLM "$classes\\Brikko.Package" || fail "per user: the ProgID was also written for all users"
uninstall "per user" "$folder"
check_removed "per user" HKCU "$folder" "$user_menu"
! has_key HKCU "$classes\\.dat" || fail "per user: .dat, made by the installer, is still there"

echo "-- per user, in Polish, to the default folder, .dat owned by another program"
reset_prefix
wine reg add "HKCU\\$classes\\.dat" /ve /d Other.File /f >/dev/null
folder="$localappdata\\Programs\\Brikko"
language=pl_PL.UTF-8
install "per user, .dat owned" /CurrentUser
language=C.UTF-8
check_installed "per user, .dat owned" HKCU "$folder" "$user_menu" "Zestaw Brikko" CurrentUser
expect_value HKCU "$classes\\.dat" "" '"Other.File"' "per user, .dat owned, installed"
uninstall "per user, .dat owned" "$folder"
check_removed "per user, .dat owned" HKCU "$folder" "$user_menu"
expect_value HKCU "$classes\\.dat" "" '"Other.File"' "per user, .dat owned, uninstalled"

# Wine's HKCR shows HKLM's classes only, not the user's, so only an all-users association
# opens a file there.
echo "-- all users, to the default folder; the Start menu entry and opening a package start the editor"
reset_prefix
folder="$programfiles\\Brikko"
install "all users" /AllUsers
check_installed "all users" HKLM "$folder" "$common_menu" "Brikko package" AllUsers
expect_value HKLM "$classes\\.dat" "" '"Brikko.Package"' "all users, .dat unclaimed"
wine start /unix "$common_menu" >"$work/start.log" 2>&1 || fail "all users: the Start menu entry did not start: $(cat "$work/start.log")"
[[ -n $(started_editor "brikko-editor.exe") ]] || fail "all users: the Start menu entry started no brikko-editor.exe"
stop_editor
mkdir -p "$work/packages ż"
package="$work/packages ż/Zestaw ą.dat"
if [[ $stub == 1 ]]; then
  echo '<?xml version="1.0"?><Zestaw/>' >"$package"
else
  cp "$(unix "$folder")/Samples.dat" "$package"
fi
package_win=$(winepath -w "$package")
wine start /unix "$package" >"$work/start.log" 2>&1 || fail "all users: start could not open $package_win: $(cat "$work/start.log")"
started=$(started_editor "$package_win")
[[ -n $started ]] || fail "all users: opening $package_win started no brikko-editor.exe with it"
if [[ $stub != 1 ]]; then
  # The installed folder holds all the editor needs: its window shows.
  command -v xdotool >/dev/null || die "xdotool is not installed (run tools/install-deps.sh)"
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Brikko v - Edytor$' 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || fail "all users: the editor opened by the association shows no window"
else
  args="$(unix "$folder")/brikko-editor-args.txt"
  expected="\"$folder\\brikko-editor.exe\" \"$package_win\""
  [[ -f $args && $(cat "$args") == "$expected" ]] ||
    fail "all users: the editor's command line is $(cat "$args" 2>/dev/null || echo missing), expected $expected"
fi
stop_editor
uninstall "all users" "$folder"
check_removed "all users" HKLM "$folder" "$common_menu"
! has_key HKLM "$classes\\.dat" || fail "all users: .dat, made by the installer, is still there"

if ((failures)); then
  echo "$failures installer check(s) failed"
  exit 1
fi
echo "PASS: the installer installs, associates and uninstalls, per user and for all users"
