#!/usr/bin/env bash
# Installs what is missing, builds what has changed and starts the game. Options go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build release kivo pack
exec "$root/build/release/kivo" "$@"
