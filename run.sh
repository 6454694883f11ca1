#!/usr/bin/env bash
# Builds Paylode (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DPAYLODE_BUILD_TESTS=OFF -DPAYLODE_BUILD_BENCH=OFF >/dev/null
cmake --build build-release --target paylode paylode-calc -j2

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
run.sh: there is no display to show the Paylode window on ($DISPLAY and $WAYLAND_DISPLAY are empty).
The program is built. To use it without a screen:
  xvfb-run ./run.sh                                           # the window on a virtual display
  build-release/src/cli/paylode-calc samples/household.tsv    # the calculator in the terminal
  scripts/screenshots                                         # pictures of the windows in build/screenshots/
MSG
    exit 1
fi
exec build-release/src/app/paylode "$@"
