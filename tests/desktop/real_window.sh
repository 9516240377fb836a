#!/usr/bin/env bash
# Goes through the screens with a real mouse in a real window: xvfb-run real_window.sh PATH_TO_KIVO
# It waits for what the game prints and saves, never for the clock, so a busy machine only makes it slower.
set -euo pipefail
kivo=$1
width=640 height=360
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

start() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$kivo" --geometry ${width}x$height --user-dir "$work" "$@" >"$work/out" 2>"$work/err" &
    game=$!
    expect "the title screen" called addGoogleSignInButton 1
    window=$(xdotool search --sync --name '^Kivo$' | head -n 1)
}

stop() {
    kill -TERM "$game"
    wait "$game" || { cat "$work/err" >&2 && exit 1; }
    if grep -E 'missing:|unreadable:' "$work/err"; then exit 1; fi
}

# Places are thousandths of the window, from its lower left.
point() { xdotool mousemove --window "$window" $(($1 * width / 1000)) $((height - $2 * height / 1000)); }
click() { point "$1" "$2" && xdotool click 1; }
click_panel() { click $((500 + $1 * 3 / 4)) $((500 + $2 * 9 / 10)); }
drag() { point "$1" "$2" && xdotool mousedown 1 && point "$3" "$4" && xdotool mouseup 1; }

called() { (($(grep -c "^host: $1" "$work/out") >= $2)); }
saved() { grep -q "$1" "$work/kivo.dat"; }

expect() {
    local what=$1
    shift
    for _ in {1..400}; do
        "$@" && return
        sleep 0.25
    done
    echo "gave up waiting for $what" >&2
    cat "$work/out" "$work/err" "$work/kivo.dat" >&2
    exit 1
}

ring_is_left() { called showAds 1 || { click 700 150 && false; }; }
level_is_built() { called loadAds 2 || { click 500 500 && false; }; }
level_is_paused() { saved 0_SAVE_FILE_KEY_1 || { click 50 930 && false; }; }
level_is_reset() { ! saved 0_SAVE_FILE_KEY_1 || { click 500 500 && sleep 0.5 && click_panel 10 -250 && click_panel -140 -250 && false; }; }
title_is_back() { called addGoogleSignInButton "$1" || { click "$2" "$3" && false; }; }

play_to_the_map() {
    click 720 300
    expect "the ring" called loadAds 1
    sleep 0.5
    drag 500 500 540 500
    expect "the map" ring_is_left
}

start
play_to_the_map
expect "level 1" level_is_built
expect "the pause" level_is_paused

click 920 880          # settings
click_panel -210 110   # sound: quieter
click_panel 250 -120   # music: louder
click_panel 140 -230   # save
expect "the sound volume" saved '"m_numSfxVolume":6'
expect "the music volume" saved '"m_numBgmVolume":9'

click_panel 260 -250   # continue
click 50 930           # the first touch after a pause is swallowed
click 50 930
click_panel -240 -250  # quit
click_panel -140 -250  # yes
expect "the map again" called showAds 2

expect "the title screen again" title_is_back 2 830 900
sleep 0.5
click 600 70
expect "the credits" called hideGoogleSignInButton 2
expect "the way back from the credits" title_is_back 3 40 40
stop

start
play_to_the_map
saved 0_SAVE_FILE_KEY_1
expect "the level's reset" level_is_reset
stop

# Closing the window saves the running level.
start --level 2
expect "level 2" called loadAds 1
stop
saved 0_SAVE_FILE_KEY_2
