#!/usr/bin/env bash
# Builds the editor for 64-bit Windows and packs it: brikko-<version>-windows-x64.zip (the
# program folder, to unpack anywhere) and brikko-<version>-windows-x64-setup.exe (the
# installer). Usage: tools/build-windows.sh [BUILD_DIR]   (default: build-windows-release)
# Qt, libjpeg-turbo and giflib for Windows come from tools/windows-deps.sh, which builds them
# the first time (about half an hour on two cores) and reuses them afterwards.
# The last two lines printed are the paths of the zip and of the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-windows-release}

tools/install-deps.sh
deps=$(tools/windows-deps.sh)
eval "$deps"

cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIKKO_BENCH=OFF -DBRIKKO_WINDOWS_QT="$BRIKKO_WINDOWS_QT" \
  -DBRIKKO_WINDOWS_JPEG="$BRIKKO_WINDOWS_JPEG" -DBRIKKO_WINDOWS_GIF="$BRIKKO_WINDOWS_GIF" >&2
cmake --build "$build_dir" -j"$(nproc)" --target brikko-editor brikko-pack brikko_samples brikko_program_files >&2
cmake --build "$build_dir" --target windows_zip windows_installer >&2

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build_dir/CPackConfig.cmake")
zip="$build_dir/packages/brikko-$version-windows-x64.zip"
installer="$build_dir/packages/brikko-$version-windows-x64-setup.exe"
for file in "$zip" "$installer"; do
  [[ -f "$file" ]] || { echo "build-windows: $file was not made" >&2; exit 1; }
done
realpath "$zip"
realpath "$installer"
