#!/usr/bin/env bash
# tools/check_install.sh PRESET: installs that build into a scratch folder and uses it as a player would. The
# app runs under Xvfb with OpenGL, xdotool joins a table and bets, and the practice casino must book the bet.
# Leaves a screenshot in build/installed.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
screenshot=$root/build/installed.png
patience=40
attempts=4

# Places in the 1280 x 720 window: two on the lobby's first tile, two at its Baccarat table.
play_button=(215 332)
lowest_range=(216 120)
player_spot=(306 477)
confirm_button=(1180 336)
booked_bet='^T01 holds 10 on BaDeal$'

started=()
scratch=$(mktemp -d)
finish() {
    # One by one, so that the app does not outlive its display.
    for process in "${started[@]}"; do
        kill "$process" 2>/dev/null || true
        wait "$process" || true
    done
    rm -rf "$scratch"
}
trap finish EXIT

fail() {
    [[ ! -s display ]] || shoot || true
    tail -n 40 ./*.log >&2
    echo "check_install: $1" >&2
    exit 1
}

# start NAME COMMAND...: runs it in the background, with its output in NAME.log.
start() {
    : >"$1.log"
    "${@:2}" >>"$1.log" 2>&1 &
    started=($! "${started[@]}")
}

# within SECONDS COMMAND...: repeats the command until it succeeds.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

house_told() { grep -q "$1" house.log; }
windows_opened() { grep -c '^T01 opens betting$' house.log || true; }
window_opened_after() { (($(windows_opened) > $1)); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3; }
shoot() { ffmpeg -nostdin -v error -y -f x11grab -draw_mouse 0 -i "$DISPLAY" -frames:v 1 "$screenshot"; }

start_programs() {
    start xvfb Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>display
    within $patience test -s display || fail "Xvfb did not start"
    export DISPLAY=:$(<display)

    start house tree/bin/orvane-practice --pace 3 --verbose --write-config practice.json
    within $patience test -s practice.json || fail "the practice casino did not start"

    # A bare environment: the user's stored values, keychain and Qt settings stay out of reach.
    start app env -i DISPLAY="$DISPLAY" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" LANG=C.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus" SDL_AUDIODRIVER=dummy \
        QSG_INFO=1 QT_MESSAGE_PATTERN='%{type}: %{message}' tree/bin/orvane --config practice.json
    within $patience house_told '^call getAllTableRoutes' || fail "the app did not reach the lobby"
    window=$(xdotool search --onlyvisible --name '^Orvane$') || fail "the app has no window"
}

join_table() {
    sleep 1
    click "${play_button[@]}"
    click "${lowest_range[@]}"
    within 5 house_told '^call getBetStatus$'
}

bet_in_next_window() {
    within $patience window_opened_after "$(windows_opened)" || fail "betting did not open"
    sleep 1
    click "${player_spot[@]}"
    click "${confirm_button[@]}"
    within 5 house_told '^T01 holds '
}

# A busy machine may let a click come too early or too late.
retry() {
    for ((attempt = 1; attempt <= attempts; ++attempt)); do
        if "$1"; then return; fi
        echo "check_install: $1 had no effect in attempt $attempt" >&2
    done
    fail "gave up on $1"
}

"$root/tools/build.sh" "$preset" orvane orvane-practice
cmake --install "$root/build/$preset" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"
# The tree must not depend on where it was installed.
mv prefix tree

start_programs
retry join_table
retry bet_in_next_window
sleep 0.5
shoot

house_told "$booked_bet" || fail "the house booked another bet"
kill -0 "${started[0]}" || fail "the app has ended"
grep -q 'Using QRhi with backend OpenGL' app.log || fail "the scene graph does not use OpenGL"
grep -q 'RENDERER: llvmpipe' app.log || fail "OpenGL is not drawn by llvmpipe"
if grep -E '^(warning|critical|fatal):' app.log; then fail "the app wrote a warning"; fi
# A blank window packs into a few kilobytes.
(($(stat -c %s "$screenshot") > 100000)) || fail "the window is blank"
echo "The installed app has placed a bet under OpenGL. See $screenshot"
