# What play.sh and test.sh share. Their own progress goes to stderr: stdout belongs to the game and the tests.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "kivo: $*" >&2; }

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "this is not Debian: make sure that what packages.txt lists is installed"
        return
    fi

    local wanted installed missing
    wanted=$(grep -v '^\(#\|$\)' "$root/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "there is no sudo here. As root, please run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "the first $preset build takes a few minutes"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    fi
    cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"} >&2
}
