#!/usr/bin/env bash
# Starts the real app on a virtual X display, clicks into each content scene and out again, and ends it by its button.
set -euo pipefail

zuve=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1. The app wrote:"
    cat log
    exit 1
}

if "$zuve" >log 2>/dev/null || ! grep -q "no display" log; then fail "with no display it must say so and fail"; fi

start_display() {
    rm -f display
    Xvfb -displayfd 3 -screen 0 960x640x24 -nolisten tcp "$@" 3>display 2>/dev/null &
    for _ in $(seq 600); do [ -s display ] && break || sleep 0.1; done
    export DISPLAY=":$(cat display)"
}

start_display -extension GLX
if timeout 60 "$zuve" >log 2>/dev/null || ! grep -q "OpenGL" log; then fail "with no GL it must say so and fail"; fi

start_display
"$zuve" >log 2>&1 &
app=$!

# In content units, which are two pixels each on this screen.
click() {
    xdotool mousemove $(($1 * 2)) $(($2 * 2)) click 1
    sleep 0.3
}

# Repeats some clicks until the app writes a line, since clicks during a fade are rightly lost.
until_it_writes() {
    local line=$1 before
    shift
    before=$(wc -l <log)
    for _ in $(seq 100); do
        "$@"
        tail -n +$((before + 1)) log | grep -q -- "$line" && return
    done
    fail "it never wrote '$line'"
}

# No place clicked here is a button on the screen that follows, so a late click does no harm.
leave_by_menu() {
    click 45 35
    click 45 177
}
photoexcitation() { click 30 136; }
light_reactions() { click 195 195; }
learn() { click 265 70; }
interact() { click 420 200; }
take_test() { click 120 255; }
answer_no() { click 400 300; }

# From the topic menu, or from whatever scene is still on screen.
enter() {
    leave_by_menu
    sleep 0.5
    "$1"
    sleep 0.5
    "$2"
}

for topic in "Photo photoexcitation" "Light light_reactions"; do
    read -r category button <<<"$topic"
    until_it_writes "$category --> Learn --> Start" enter "$button" learn
    until_it_writes '^onLockNext$\|^1$' answer_no
    until_it_writes "$category --> Interaction --> Start" enter "$button" interact
    until_it_writes "$category --> Test --> Start" enter "$button" take_test
done

quit() {
    leave_by_menu
    sleep 0.5
    click 30 290
}
until_it_writes applicationExit quit
wait "$app" || fail "it ended with status $?"

[ "$(head -n 1 log)" = applicationStart ] || fail "it did not begin with applicationStart"
[ "$(grep -c '^1$' log)" -ge 3 ] || fail "a step machine never reached its first step"
! grep -q '^Cannot\|no scene named' log || fail "something was missing"
