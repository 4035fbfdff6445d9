#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...]: configures on first use, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
