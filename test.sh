#!/usr/bin/env bash
# Checks the formatting, then runs every test in the release build and again under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
cd "$root"

install_missing_packages

say "checking the formatting"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run --Werror

for preset in release asan; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
