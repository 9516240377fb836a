#!/usr/bin/env bash
# Runs the fuzz targets side by side, seeded from the default pack and a playthrough: fuzz/run.sh [SECONDS]
# The first four play the game around each input, the others call one reader each. What they find is left in
# build/fuzz/; once it is mended, the input belongs in fuzz/regressions/TARGET/, which the tests replay.
# Needs the Debian packages clang and libclang-rt-dev besides packages.txt.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"
games=(level save sheet font)
readers=(read_level read_grid read_water read_save read_sheet read_font)
targets=("${games[@]}" "${readers[@]}")

build release pack kivo play_tests
build fuzz "${targets[@]/#/fuzz_}"
cd "$root/build/fuzz"

say "gathering seeds"
mkdir -p "${targets[@]/#/corpus/}"
for target in sheet read_sheet; do cp ../assets/textureAtlasCoords.plist "corpus/$target/"; done
for target in font read_font; do cp ../assets/kivoFont.fnt "corpus/$target/"; done
../release/play_tests --gtest_filter='Playthrough.*' >&2
cp ../playthrough.dat corpus/read_save/
water_levels=(3 5 6)
for level in {1..10}; do
    level_file=../assets/origlevel$level.txt
    grid_file=../assets/level${level}_img_parts_info-hd.txt
    water_file=../assets/level${level}_water_highlights-hd.txt
    {
        printf %s $((level % 10))
        for file in "$level_file" "$grid_file" "$water_file"; do
            [[ ! -f $file ]] || cat "$file"
            printf '\f'
        done
    } >"corpus/level/$level"
    { cat "$level_file" && printf '\f' && { [[ ! -f $grid_file ]] || cat "$grid_file"; }; } >"corpus/read_level/$level"
    if [[ -f $grid_file ]]; then
        # The first byte gives the number of backgrounds, five lines each.
        { printf %s $(($(wc -l <"$grid_file") / 5 % 8)) && cat "$grid_file"; } >"corpus/read_grid/$level"
    fi
    for index in "${!water_levels[@]}"; do
        if ((water_levels[index] == level)) && [[ -f $water_file ]]; then
            { printf %s "$index" && cat "$water_file"; } >"corpus/read_water/$level"
        fi
    done
    { printf %s $((level % 10)) && cat ../playthrough.dat; } >"corpus/save/$level"
done
for target in "${targets[@]}"; do
    [[ ! -d $root/fuzz/regressions/$target ]] || cp "$root/fuzz/regressions/$target"/* "corpus/$target/"
done

# Each keeps its files in a folder of its own, in memory where there is room for it.
temp=$(mktemp -d "$([[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/kivo-fuzz-XXXXXX")
trap 'rm -rf "$temp"' EXIT
status=0
for target in "${targets[@]}"; do
    timeout=10
    [[ " ${games[*]} " != *" $target "* ]] || timeout=20
    TMPDIR=$temp nice -n 19 "./fuzz_$target" "corpus/$target" -max_total_time="${1:-600}" -timeout=$timeout \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$target-" &>"$target.log" &
done
for target in "${targets[@]}"; do
    wait -n || status=1
done
grep -H 'stat::number_of_executed_units' "${targets[@]/%/.log}"
exit $status
