#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (core, GUI under Qt's offscreen
# platform, the real editor under Xvfb), then the core again under ASan and UBSan, then the
# fuzz targets for a short run each.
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

# Fuzz targets (libFuzzer with ASan and UBSan), each run briefly on its seed corpus.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBRIKKO_CORE_ONLY=ON -DBRIKKO_FUZZ=ON
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"

echo "All tests passed."
