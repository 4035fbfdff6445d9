#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all of the product's. JOBS says how many at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/dev/compile_commands.json ]] || tools/build.sh dev

# clang cannot read the header that g++ has precompiled.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E 's/ -Winvalid-pch -include [^ ]+//; s/ -Werror//' build/dev/compile_commands.json >"$database/compile_commands.json"

(($#)) || set -- $(git ls-files 'src/*.cpp' 'practice/*.cpp' 'tools/*.cpp')
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p "$database"
