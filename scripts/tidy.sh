#!/usr/bin/env bash
# Runs clang-tidy over every source file, or over those whose path matches an argument.
# Needs the Debian package clang-tidy besides packages.txt.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# clang cannot read GCC's precompiled headers.
cmake -S "$root" -B "$root/build/tidy" --preset dev -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >&2
run-clang-tidy -quiet -p "$root/build/tidy" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "$@"
