#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts the desktop program on
# the bundled sample meet. Without a display it says so and writes the sample
# meet's results as a PDF and as text instead. Extra arguments go to
# velmora-cli.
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
sample=resources/sample/laurentides-2021.vlm
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build-run/src/app/velmora "$sample"
fi
mkdir -p out
# Qt wants a private runtime folder; a machine without a desktop session has none.
made_runtime=""
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  made_runtime=1
fi
echo "No display: writing the sample meet's moguls results to out/laurentides-2021-results.pdf and .txt instead."
status=0
build-run/src/app/velmora --pdf out/laurentides-2021-results.pdf \
  --text out/laurentides-2021-results.txt "$sample" --format 3A --order scores --event M || status=$?
if [[ -n "$made_runtime" ]]; then rm -rf "$XDG_RUNTIME_DIR"; fi
exit "$status"
