#!/usr/bin/env bash
# install_checks.sh CHECK PREFIX [ARG...]: one check of the program as installed into PREFIX.
# Each CTest test in this folder runs one CHECK; "install" makes the prefix the others read.
# Every check fails loudly, naming what is wrong or which tool is missing.
set -euo pipefail
check=${1:?usage: install_checks.sh CHECK PREFIX [ARG...]}
prefix=${2:?usage: install_checks.sh CHECK PREFIX [ARG...]}
shift 2
app_id=${BRIKKO_APP_ID:?BRIKKO_APP_ID is not set}
mime_type=${BRIKKO_PACKAGE_MIME_TYPE:?BRIKKO_PACKAGE_MIME_TYPE is not set}
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
# need TOOL PACKAGE: the Debian package that holds TOOL, which tools/install-deps.sh installs.
need() { command -v "$1" >/dev/null || fail "$1 is not installed (Debian package $2; run tools/install-deps.sh)"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What an install holds, relative to the prefix; the Debian package holds the same under usr/.
icon_sizes=(16 32 48 64 128 256)
installed_files=(
  bin/brikko-editor
  bin/brikko-pack
  share/brikko/Pomoc/index.htm
  share/brikko/Przyklady.dat
  share/brikko/Samples.dat
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/mime/packages/$app_id.xml"
  share/man/man1/brikko-editor.1.gz
  share/man/man1/brikko-pack.1.gz
  share/bash-completion/completions/brikko-pack
  share/doc/brikko/copyright
  share/doc/brikko/changelog.gz
)
for size in "${icon_sizes[@]}"; do
  installed_files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

case $check in

install)  # ARG: cmake, the build folder
  cmake=${1:?} build=${2:?}
  rm -rf "$prefix"
  "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
  for file in "${installed_files[@]}"; do
    [[ -f "$prefix/$file" ]] || fail "the install lacks $file"
  done
  [[ -x "$prefix/bin/brikko-editor" && -x "$prefix/bin/brikko-pack" ]] || fail "the programs are not executable"
  need file file
  for size in "${icon_sizes[@]}"; do
    picture=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [[ "$picture" == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is: $picture"
  done
  echo "PASS: ${#installed_files[@]} files installed into $prefix"
  ;;

pack)  # the installed brikko-pack on the installed samples, run from outside the build
  cd "$work"
  version=$(env -i PATH="$prefix/bin:/usr/bin:/bin" brikko-pack --version) || fail "the installed brikko-pack does not run"
  [[ "$version" == "brikko-pack "* ]] || fail "unexpected version line: $version"
  for package in "$prefix"/share/brikko/*.dat; do
    env -i PATH="$prefix/bin:/usr/bin:/bin" brikko-pack check "$package" >"$work/check.log" ||
      { cat "$work/check.log" >&2; fail "brikko-pack check $package"; }
  done
  echo "PASS: $version checks every installed sample"
  ;;

desktop)  # the desktop entry is valid and names an installed icon and the installed file type
  need desktop-file-validate desktop-file-utils
  entry="$prefix/share/applications/$app_id.desktop"
  report=$(desktop-file-validate "$entry" 2>&1) || true
  [[ -z "$report" ]] || fail "desktop-file-validate: $report"
  grep -qx 'Exec=brikko-editor %f' "$entry" || fail "the entry does not pass the file to open: $(grep ^Exec= "$entry")"
  grep -qx "MimeType=$mime_type;" "$entry" || fail "the entry does not claim $mime_type: $(grep ^MimeType= "$entry")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] || fail "Icon=$icon is not in the installed icon theme"
  grep -q "type=\"$mime_type\"" "$prefix/share/mime/packages/$app_id.xml" || fail "$mime_type is not defined by the installed file types"
  echo "PASS: the desktop entry is valid"
  ;;

appstream)  # the AppStream metadata is valid and points at the installed desktop entry
  need appstreamcli appstream
  metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
  [[ -f "$prefix/share/applications/$launchable" ]] || fail "the metadata launches '$launchable', which is not installed"
  echo "PASS: the AppStream metadata is valid"
  ;;

mime)  # ARG: the Qt MIME lookup tool
  # The file types are looked up the way file managers do, reading the database that
  # update-mime-database makes, found through XDG_DATA_DIRS: GIO (GNOME and most others)
  # with the prefix laid over the system's database, as an install to /usr/local or
  # ~/.local is seen; and Qt's MIME database (KDE, Qt file dialogs) with the system's types
  # and ours in one database, as the Debian package into /usr gives. (Qt 6.4 takes the
  # content match of the last database folder that has one, whatever its priority, so over
  # a separate prefix it calls a package plain XML; xdg-mime is no use here: outside a known
  # desktop it asks file(1), which never reads the database.)
  qt_lookup=${1:?}
  need update-mime-database shared-mime-info
  need gio libglib2.0-bin
  need iconv libc-bin
  XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime" || fail "update-mime-database $prefix/share/mime"
  mkdir -p "$work/system/mime/packages"
  cp /usr/share/mime/packages/*.xml "$prefix/share/mime/packages/$app_id.xml" "$work/system/mime/packages/"
  XDG_DATA_DIRS="$work/system" update-mime-database "$work/system/mime" || fail "update-mime-database $work/system/mime"
  export XDG_DATA_HOME="$work/no-user-data" GIO_USE_VFS=local
  gio_lookup() { XDG_DATA_DIRS="$prefix/share:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
  qt_lookup() { XDG_DATA_DIRS="$work/system" "$qt_lookup" "$1"; }

  files="$work/files"
  mkdir -p "$files"
  cp "$prefix/share/brikko/Samples.dat" "$prefix/share/brikko/Przyklady.dat" "$files/"
  cp "$prefix/share/brikko/Samples.dat" "$files/package-without-suffix"
  # The same package as UTF-16 little-endian with a byte-order mark, as the editor also reads.
  { printf '\xff\xfe'; sed 's/encoding="windows-1250"/encoding="UTF-16"/' "$files/Samples.dat" | iconv -f WINDOWS-1250 -t UTF-16LE; } >"$files/utf16.dat"
  # Element names in any case.
  printf '<?xml version="1.0" encoding="windows-1250"?>\r\n<ZESTAW>\r\n</ZESTAW>\r\n' >"$files/capitals.dat"
  echo "Shopping: bread, milk, tiles." >"$files/notes.dat"
  printf '<?xml version="1.0"?>\n<inventory><item/></inventory>\n' >"$files/other-xml.dat"
  head -c 512 /dev/urandom >"$files/binary.dat"

  # file and the type it must be given ("!type": any type but that)
  cases=(
    "Samples.dat $mime_type"
    "Przyklady.dat $mime_type"
    "package-without-suffix $mime_type"
    "utf16.dat $mime_type"
    "capitals.dat $mime_type"
    "notes.dat text/plain"
    "other-xml.dat application/xml"
    "binary.dat !$mime_type"
  )
  failures=0
  for entry in "${cases[@]}"; do
    read -r file expected <<<"$entry"
    for lookup in gio qt; do
      type=$(${lookup}_lookup "$files/$file")
      if [[ "$expected" == "!"* && "$type" == "${expected#!}" || "$expected" != "!"* && "$type" != "$expected" ]]; then
        echo "FAIL: $lookup calls $file '$type', expected $expected" >&2
        failures=$((failures + 1))
      fi
    done
  done
  [[ $failures -eq 0 ]] || exit 1

  # The editor is offered for the type.
  # GIO finds the applications for a type in the cache that update-desktop-database makes,
  # and offers one only when its program is on PATH.
  need update-desktop-database desktop-file-utils
  update-desktop-database "$prefix/share/applications" || fail "update-desktop-database $prefix/share/applications"
  offered=$(PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share:/usr/share" gio mime "$mime_type")
  grep -q "$app_id.desktop" <<<"$offered" || fail "GIO does not offer $app_id.desktop for $mime_type: $offered"
  echo "PASS: ${#cases[@]} files typed alike by GIO and Qt; the editor is offered for packages"
  ;;

man)  # both pages render without a warning, and brikko-pack's names every command of its --help
  need groff groff-base
  need lexgrog man-db
  need zcat gzip
  for page in "$prefix"/share/man/man1/brikko-editor.1.gz "$prefix"/share/man/man1/brikko-pack.1.gz; do
    warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [[ -z "$warnings" ]] || fail "$(basename "$page"): $warnings"
    lexgrog "$page" >/dev/null || fail "$(basename "$page") has no NAME line that whatis can read"
  done
  page=$(zcat "$prefix/share/man/man1/brikko-pack.1.gz" | groff -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
  commands=$("$prefix/bin/brikko-pack" --help | awk '/^Commands:/ { on = 1; next } /^$/ { on = 0 } on { print $1 }')
  [[ -n "$commands" ]] || fail "no commands in brikko-pack --help"
  for command in $commands; do
    grep -q "Usage: brikko-pack $command" <<<"$page" || fail "the brikko-pack page lacks the command $command"
  done
  echo "PASS: manual pages render cleanly and cover every command"
  ;;

completion)  # the installed bash completion, with the installed brikko-pack
  cd "$work"
  touch a.dat b.json c.png d.txt
  mkdir folder
  # words on the command line (the last is the one being completed) | expected completions
  cases=(
    "brikko-pack |check export field import render show"
    "brikko-pack ch|check"
    "brikko-pack --|--help --version"
    "brikko-pack show |a.dat folder"
    "brikko-pack export a.dat -o |b.json folder"
    "brikko-pack import |b.json folder"
    "brikko-pack import b.json --output |a.dat folder"
    "brikko-pack import -o x.dat |b.json folder"
    "brikko-pack render a.dat -o |c.png folder"
    "brikko-pack render a.dat --columns |"
    "brikko-pack render a.dat --|--columns --help --output"
    "brikko-pack check a.dat |"
    "brikko-pack field |decipher encipher"
    "brikko-pack nosuch |"
  )
  failures=0
  for entry in "${cases[@]}"; do
    line=${entry%|*} expected=${entry#*|}
    got=$(PATH="$prefix/bin:$PATH" bash -c '
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      _brikko_pack 2>/dev/null
      printf "%s\n" "${COMPREPLY[@]}" | sort | xargs' _ \
      "$prefix/share/bash-completion/completions/brikko-pack" ${line% *} "${line##* }")
    if [[ "$got" != "$expected" ]]; then
      echo "FAIL: '$line' completes to '$got', expected '$expected'" >&2
      failures=$((failures + 1))
    fi
  done
  [[ $failures -eq 0 ]] || exit 1
  echo "PASS: ${#cases[@]} completions"
  ;;

deb)  # ARG: cpack, the build folder
  cpack=${1:?} build=${2:?}
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  need file file
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
  debs=("$work"/*.deb)
  [[ -f "${debs[0]}" ]] || { cat "$work/cpack.log" >&2; fail "cpack made no .deb"; }
  dpkg-deb --contents "${debs[0]}" | awk '{ print $NF }' | sed 's:^\./::' >"$work/contents"
  for file in "${installed_files[@]}"; do
    grep -qx "usr/$file" "$work/contents" || fail "the package lacks usr/$file"
  done
  depends=$(dpkg-deb -f "${debs[0]}" Depends)
  grep -q 'libqt6gui6' <<<"$depends" || fail "the dependencies were not read from the binaries: '$depends'"
  grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "the package does not depend on Qt's display plugins: '$depends'"
  section=$(dpkg-deb -f "${debs[0]}" Section)
  [[ "$section" == editors ]] || fail "the package is in section '$section', not editors"
  # Debian's own check of the package: no error may be left; what else it notes is shown.
  need lintian lintian
  lintian --fail-on error --display-info "${debs[0]}" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian reports errors in $(basename "${debs[0]}")"
  }
  grep -v '^running with root privileges' "$work/lintian.log" || true
  echo "PASS: $(basename "${debs[0]}") holds every installed file and passes lintian; Depends: $depends"
  ;;

*)
  fail "unknown check $check"
  ;;
esac
