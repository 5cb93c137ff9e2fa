#!/usr/bin/env bash
# Installs whatever the build, the tests and the editor need and the machine lacks.
# Debian and Ubuntu only; elsewhere it names the packages and stops.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libjpeg62-turbo-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils imagemagick jq python3 openbox
  fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream shared-mime-info libglib2.0-bin
  dpkg-dev file gzip groff-base lintian qt6-translations-l10n
  g++-mingw-w64-x86-64-posix googletest wine wine64
  ninja-build nsis fonts-wine perl xz-utils zip unzip
)

if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
  echo "This script installs packages on Debian or Ubuntu only." >&2
  echo "Install these (or your system's equivalents) by hand, then run again:" >&2
  printf '  %s\n' "${packages[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Need root (or sudo) to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
