#!/usr/bin/env bash
# Installs what is missing, builds Paylode with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
build=${PAYLODE_BUILD_DIR:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# CI turns warnings into errors (PAYLODE_WARNINGS_AS_ERRORS=ON); a local build only shows them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DPAYLODE_WARNINGS_AS_ERRORS="${PAYLODE_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
