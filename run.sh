#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it on the bundled sample
# meet. Extra arguments go to velmora-cli instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${VELMORA_BUILD_PACKAGES[@]}"

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build build-run

if [ $# -gt 0 ]; then
  exec build-run/src/cli/velmora-cli "$@"
fi
# Until the desktop program exists, the sample meet is shown by velmora-cli.
exec build-run/src/cli/velmora-cli info resources/sample/laurentides-2021.vlm
