#!/usr/bin/env bash
# Builds what the editor needs on 64-bit Windows and Debian ships only for Linux: Qt (qtbase),
# libjpeg-turbo and giflib, each from Debian's source package at the version installed on this
# machine (Qt's moc, rcc and uic come from the host, so the two must match), cross-compiled with
# MinGW-w64 (the posix-thread compiler).
#
# Each library is installed into a cache folder of its own, named by its version and a digest of
# the function that builds it, and reused while both stay the same; only what is missing is
# built. The cache lives in $BRIKKO_WINDOWS_DEPS_CACHE (default ~/.cache/brikko/windows-deps).
# A lock keeps two runs from building into it at once; a library appears in it only once it is
# completely installed.
#
# Progress goes to standard error. Standard output gets three shell assignments, for eval:
#   BRIKKO_WINDOWS_QT=<prefix> BRIKKO_WINDOWS_JPEG=<prefix> BRIKKO_WINDOWS_GIF=<prefix>
set -euo pipefail
shopt -s inherit_errexit

readonly target=x86_64-w64-mingw32
readonly cache="${BRIKKO_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brikko/windows-deps}"
jobs=$(nproc)

say() { printf 'windows-deps: %s\n' "$*" >&2; }
fail() { printf 'windows-deps: %s\n' "$*" >&2; exit 1; }

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else fail "need root (or sudo) for: $*"; fi
}

for tool in $target-gcc-posix $target-g++-posix $target-windres $target-ar cmake ninja perl dpkg-source apt-get; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/install-deps.sh installs it)."
done

# installed_version DEBIAN-PACKAGE: the version of a -dev package on this machine.
installed_version() {
  local v
  v=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null) || true
  [[ -n "$v" ]] || fail "$1 is not installed; the Windows build takes the same version of its source (tools/install-deps.sh installs it)."
  printf '%s\n' "$v"
}

# The archives this machine installed the -dev packages from, as source entries: apt-get source
# needs them, and a machine set up for binaries only has none. Nothing is written when apt
# already knows the sources.
enable_source_entries() {
  local list=/etc/apt/sources.list.d/brikko-windows-deps-src.list
  if apt-get source --print-uris --only-source "$1=$2" >/dev/null 2>&1; then return; fi
  say "enabling source entries for the archives the installed packages came from ($list)"
  local entries
  entries=$(for p in qt6-base-dev libjpeg62-turbo-dev libgif-dev; do
      apt-cache policy "$p" | awk '
        /^ \*\*\* / { mine = 1; next }
        /^     [0-9]/ { mine = 0 }
        mine && $2 ~ /^[a-z+]+:\/\// {
          split($3, sc, "/"); printf "deb-src %s %s %s\n", $2, sc[1], sc[2]
        }'
    done | sort -u)
  [[ -n "$entries" ]] || fail "cannot tell which archive the installed packages came from; add deb-src entries to apt's sources by hand."
  printf '# Added by brikko tools/windows-deps.sh: the source side of the archives already configured.\n%s\n' \
    "$entries" | as_root tee "$list" >/dev/null
  as_root apt-get update -qq >&2 || fail "apt-get update failed after adding $list"
}

# fetch_source SOURCE-PACKAGE VERSION WORKDIR: unpacks Debian's source, its patches applied
# (among them the security fixes Debian made), and prints the folder.
fetch_source() {
  enable_source_entries "$1" "$2"
  say "fetching the source of $1 $2"
  (cd "$3" && apt-get source -qq --only-source "$1=$2" >&2) \
    || fail "apt-get source $1=$2 failed: the archive no longer offers this version's source, or it cannot be reached."
  local dir
  dir=$(find "$3" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n1)
  [[ -n "$dir" ]] || fail "apt-get source $1=$2 left no source folder"
  printf '%s\n' "$dir"
}

# CMake settings for cross-compiling with MinGW-w64, shared by the libraries built here.
cross_cmake_args() {
  printf '%s\n' \
    -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
    -DCMAKE_C_COMPILER=$target-gcc-posix -DCMAKE_CXX_COMPILER=$target-g++-posix \
    -DCMAKE_RC_COMPILER=$target-windres -DCMAKE_AR="$(command -v $target-ar)" \
    -DCMAKE_FIND_ROOT_PATH=/usr/$target -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY -DCMAKE_BUILD_TYPE=Release
}

# build_qtbase SOURCE PREFIX: Qt Core, Gui, Widgets and Test with the windows and offscreen
# platforms, shared, and nothing the editor does not use (no network, SQL, XML, OpenGL,
# printing, D-Bus; no image plugins, as the editor decodes its JPEG and GIF pictures itself).
build_qtbase() {
  local -a args
  mapfile -t args < <(cross_cmake_args)
  cmake -S "$1" -B "$1/../qtbase-build" "${args[@]}" \
    -DCMAKE_INSTALL_PREFIX="$2" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_testlib=ON -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF -DFEATURE_tabletevent=OFF \
    >&2
  cmake --build "$1/../qtbase-build" -j"$jobs" >&2
  cmake --install "$1/../qtbase-build" >&2
}

# build_libjpeg_turbo SOURCE PREFIX: the static library with the libjpeg 6b interface, as on
# Linux; no SIMD (it would need nasm, and the pictures are small).
build_libjpeg_turbo() {
  local -a args
  mapfile -t args < <(cross_cmake_args)
  cmake -S "$1" -B "$1/../jpeg-build" "${args[@]}" -DCMAKE_INSTALL_PREFIX="$2" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >&2
  cmake --build "$1/../jpeg-build" -j"$jobs" >&2
  cmake --install "$1/../jpeg-build" >&2
}

# build_giflib SOURCE PREFIX: the static library only, from its own makefile's list of sources.
build_giflib() {
  make -C "$1" -j"$jobs" libgif.a CC=$target-gcc-posix AR=$target-ar CFLAGS="-O2 -std=gnu99" >&2
  install -D -m644 "$1/gif_lib.h" "$2/include/gif_lib.h"
  install -D -m644 "$1/libgif.a" "$2/lib/libgif.a"
}

# provide NAME SOURCE-PACKAGE VERSION: the prefix of NAME, built into the cache when missing.
provide() {
  local name=$1 source_package=$2 version=$3
  local digest
  digest=$( { declare -f "build_$name" cross_cmake_args; echo "$target $version"; } | sha256sum | cut -c1-12)
  local prefix="$cache/$name-${version//[:~]/_}-$digest"
  if [[ -f "$prefix/.complete" ]]; then
    say "$name $version: cached in $prefix"
    printf '%s\n' "$prefix"
    return
  fi
  work=$(mktemp -d "$cache/.work-$name-XXXXXX")
  # The work folder (sources and build, gigabytes for Qt) goes however this ends; provide runs
  # in a command substitution, so this is that subshell's exit (and work is not local, so
  # that it is still set then).
  trap 'rm -rf "$work"' EXIT
  local source_dir
  source_dir=$(fetch_source "$source_package" "$version" "$work")
  say "$name $version: building (Qt takes about half an hour on two cores)"
  local started=$SECONDS
  "build_$name" "$source_dir" "$work/prefix"
  touch "$work/prefix/.complete"
  rm -rf "$prefix"
  mv "$work/prefix" "$prefix"
  say "$name $version: built in $((SECONDS - started)) s into $prefix"
  printf '%s\n' "$prefix"
}

mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  say "another run is building into $cache; waiting for it"
  flock 9
fi

qt_version=$(installed_version qt6-base-dev)
jpeg_version=$(installed_version libjpeg62-turbo-dev)
gif_version=$(installed_version libgif-dev)
# The tools that moc, rcc and uic generate code for must be the same release as the Qt built.
tools_version=$(installed_version qt6-base-dev-tools)
[[ "$tools_version" == "$qt_version" ]] || fail "qt6-base-dev $qt_version and qt6-base-dev-tools $tools_version differ; install one version of both."

gif=$(provide giflib giflib "$gif_version")
jpeg=$(provide libjpeg_turbo libjpeg-turbo "$jpeg_version")
qt=$(provide qtbase qt6-base "$qt_version")

printf 'BRIKKO_WINDOWS_QT=%q\nBRIKKO_WINDOWS_JPEG=%q\nBRIKKO_WINDOWS_GIF=%q\n' "$qt" "$jpeg" "$gif"
