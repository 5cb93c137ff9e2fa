#!/usr/bin/env bash
# Fails when a C++ file of the project does not follow .clang-format, naming each one.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
