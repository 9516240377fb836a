#!/usr/bin/env bash
# Runs the four fuzz targets side by side, seeded from the default pack: fuzz/run.sh [SECONDS]
# What they find is left in build/fuzz/. Needs the Debian packages clang and libclang-rt-dev besides packages.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
targets=(level save sheet font)

build release pack kivo play_tests
build fuzz "${targets[@]/#/fuzz_}"
cd "$root/build/fuzz"

say "gathering seeds"
mkdir -p "${targets[@]/#/corpus/}"
cp ../assets/textureAtlasCoords.plist corpus/sheet/
cp ../assets/kivoFont.fnt corpus/font/
../release/play_tests --gtest_filter='Playthrough.*' >&2
for level in {1..10}; do
    {
        printf %s $((level % 10))
        for file in "origlevel$level" "level${level}_img_parts_info-hd" "level${level}_water_highlights-hd"; do
            [[ ! -f ../assets/$file.txt ]] || cat "../assets/$file.txt"
            printf '\f'
        done
    } >"corpus/level/$level"
    { printf %s $((level % 10)) && cat ../playthrough.dat; } >"corpus/save/$level"
done

status=0
for target in "${targets[@]}"; do
    "./fuzz_$target" "corpus/$target" -max_total_time="${1:-600}" -timeout=20 -artifact_prefix="$target-" &>"$target.log" &
done
for target in "${targets[@]}"; do
    wait -n || status=1
done
tail -n 1 "${targets[@]/%/.log}"
exit $status
