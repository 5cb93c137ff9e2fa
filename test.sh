#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (core, GUI under Qt's offscreen
# platform, the real editor under Xvfb), then the core again under ASan and UBSan, then the
# editor under ASan and UBSan for three minutes of random use, then the fuzz targets for a
# short run each, then the core and brikko-pack.exe cross-built for Windows and run under Wine,
# then the editor for Windows (with Qt built for Windows by tools/windows-deps.sh, once per
# machine: about half an hour the first time) under Wine: its tests, a real window beside the
# Linux editor's, and its installer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRIKKO_CORE_ONLY=ON -DBRIKKO_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The editor and brikko-pack under ASan and UBSan, for the real editor's three minutes of random
# use; only what that test runs is built.
cmake -S . -B build-gui-asan -DCMAKE_BUILD_TYPE=Debug -DBRIKKO_SANITIZE=ON
cmake --build build-gui-asan -j"$jobs" --target brikko-editor brikko-pack brikko_samples
ctest --test-dir build-gui-asan --output-on-failure -L reliability

# Fuzz targets (libFuzzer with ASan and UBSan), each run briefly on its seed corpus.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBRIKKO_CORE_ONLY=ON -DBRIKKO_FUZZ=ON
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"

# Windows: the core, its tests and brikko-pack.exe (without Qt), cross-built with MinGW-w64
# and run under Wine, in a Wine prefix inside build-windows. Only what the tests need is built.
for tool in x86_64-w64-mingw32-g++-posix wine; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "test.sh: $tool is missing; the Windows stage needs it (tools/install-deps.sh installs it)." >&2
    exit 1
  fi
done
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIKKO_CORE_ONLY=ON -DBRIKKO_PACK_WITHOUT_QT=ON -DBRIKKO_BENCH=OFF
cmake --build build-windows -j"$jobs"
ctest --test-dir build-windows --output-on-failure -j"$jobs"

deps=$(tools/windows-deps.sh)
eval "$deps"
cmake -S . -B build-windows-qt -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIKKO_BENCH=OFF -DBRIKKO_WINDOWS_QT="$BRIKKO_WINDOWS_QT" -DBRIKKO_WINDOWS_JPEG="$BRIKKO_WINDOWS_JPEG" \
  -DBRIKKO_WINDOWS_GIF="$BRIKKO_WINDOWS_GIF" -DBRIKKO_LINUX_BUILD="$PWD/build"
cmake --build build-windows-qt -j"$jobs"
cmake --build build-windows-qt --target windows_zip windows_installer
ctest --test-dir build-windows-qt --output-on-failure -j"$jobs"

echo "All tests passed."
