#!/usr/bin/env bash
# Configures and builds. Usage: scripts/build.sh [folder] [CMake arguments...]
# The folder is build/ unless the first argument names another (one that does
# not begin with "-"), so that e.g. a sanitizer build keeps its own folder:
#   scripts/build.sh build-asan -DKZM1_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  dir=$1
  shift
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
