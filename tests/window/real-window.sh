#!/usr/bin/env bash
# Plays the players' binary in a real window, with a real pointer. Usage: xvfb-run real-window.sh BIN_DIR
set -euo pipefail
bin=$1
data=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        kill -0 "$game" || fail "the game ended before $1"
        [ $SECONDS -lt $deadline ] || fail "timed out before $1"
        sleep 0.3
    done
}

# refused MESSAGE COMMAND...: the command must fail and say so.
refused() {
    local output
    if output=$(timeout 60 "${@:2}" 2>&1); then fail "not refused: ${*:2}"; fi
    grep -qiE "$1" <<<"$output" || fail "expected \"$1\" but got: $output"
}

# width WINDOW: in pixels; "root" is the display's.
width() {
    if [ "$1" = root ]; then xwininfo -root; else xwininfo -id "$1"; fi | awk '/Width:/ { print $2 }'
}

light_pixels() { import -window "$1" png:- 2>/dev/null | convert - -colorspace gray -threshold 60% -format '%[fx:int(mean*w*h)]' info:; }

# refused_in_a_box MESSAGE COMMAND...: as refused, but on a display the message shows in a window too, and the
# command waits for the player to close it.
refused_in_a_box() {
    local output box status=0
    output=$(mktemp)
    timeout 60 "${@:2}" >"$output" 2>&1 &
    local refusal=$!
    local deadline=$((SECONDS + 30))
    # Light text on a dark ground: a window still blank has no light pixel, and a line of text has a thousand.
    until box=$(xwininfo -name "Glimmerpot has stopped" 2>/dev/null | awk '/Window id:/ { print $4 }') &&
        [ -n "$box" ] && [ "$(light_pixels "$box")" -gt 1000 ]; do
        kill -0 "$refusal" 2>/dev/null || fail "no window told of: $(cat "$output")"
        [ $SECONDS -lt $deadline ] || fail "timed out before the refusal's window showed its text"
        sleep 0.3
    done
    [ -z "${KEEP:-}" ] || import -window "$box" "$KEEP/refusal.png"
    [ "$(width "$box")" -le "$(width root)" ] || fail "the refusal's window is wider than the display: ${*:2}"
    kill -0 "$refusal" || fail "the game did not wait for the refusal to be read"
    xdotool key --window "$box" Return
    wait "$refusal" || status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "not refused, or not ended by closing the window: ${*:2}"
    grep -qiE "$1" "$output" || fail "expected \"$1\" but got: $(cat "$output")"
    rm -f "$output"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Glimmerpot$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q CARDINAL; }
is_painted() { [ "$(import -window "$window" -format %k info:)" -gt 1000 ]; }
stored() { sqlite3 -cmd '.timeout 5000' "$data/preferences.db" "SELECT value ->> '\$.$1' FROM preferences WHERE key = 'UserProfileVo'"; }
has_stored() { [ "$(stored "$1")" -ge "$2" ] 2>/dev/null; }

launch() {
    # A shell makes its background jobs ignore SIGINT.
    env --default-signal=INT "$bin/glimmerpot" --data-dir "$data" &
    game=$!
    eventually "its window opened" find_window
}

# quit_by COMMAND...: the command must end the game in order.
quit_by() {
    "$@"
    wait "$game" || fail "the game did not end in order on: $*"
    game=
}

# Where a new player has to click in a window of that size, a line "X Y" for each step: the privacy policy's Accept,
# the first machine's tile, its spin button, and a big win's Collect.
first_steps() {
    {
        echo 'service consent not-required'
        for target in AcceptButton TutorialSpot TutorialSpot; do
            printf '%s\n' "await target $target" 'wait 2' "where $target" "tap $target" 'wait 1'
        done
        printf '%s\n' lobby 'open Zozidida' 'force 10' 'tap Spin' 'wait 30' 'where CollectButton'
    } | "$bin/glimmerpot-drive" --size "$1" | tr -c '0-9\n' ' '
}

# click_until X Y COMMAND...
click_until() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
    "${@:3}"
}

# Only a spin that has ended lets the next one begin. A big win, which luck may bring, has to be collected instead.
end_spin() {
    click_until ${places[2]} has_stored 'SlotsStats[0].Spins' 2 || click_until ${places[3]} has_stored SoftCurrency 1000001
}

refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$bin/glimmerpot" --data-dir "$data"
refused_in_a_box "/dev/null/data" "$bin/glimmerpot" --data-dir /dev/null/data
refused_in_a_box "the path is too long" "$bin/glimmerpot" --data-dir "$data/deep/$(printf '%0240d' 0)/$(printf '%0240d' 0)"
echo "not a database, but somebody's coins" >"$data/preferences.db"
echo given >"$data/ad-consent"

launch
refused_in_a_box "another copy" "$bin/glimmerpot" --data-dir "$data"
grep -rq "somebody's coins" "$data" || fail "the damaged preferences were not kept"
xdotool windowsize "$window" 800 600
eventually "the window had an icon" has_icon
eventually "anything was drawn" is_painted
steps=$(first_steps 800x600)
mapfile -t places <<<"$steps"
eventually "a click accepted the privacy policy" click_until ${places[0]} has_stored PlayerLevel 1
eventually "a click opened the first machine" click_until ${places[1]} has_stored TutorialStep 1
eventually "a click spun the reels" click_until ${places[2]} has_stored 'SlotsStats[0].Spins' 1
eventually "the spin had ended" end_spin
quit_by "$(dirname "$0")/close-window.py" "$window"
coins=$(stored SoftCurrency)

for signal in TERM INT; do
    launch
    has_size 800x600 || fail "the window has forgotten its size"
    quit_by kill "-$signal" "$game"
done
has_stored 'SlotsStats[0].Spins' 1 || fail "the spin is gone from the profile"
has_stored SoftCurrency "$coins" || fail "coins are gone from the profile"

# A disk that refuses the last save as the game quits can no longer be told of in the game: a window tells of it.
guest=$(printf '%s\n' lobby restart 'wait 4' 'where GuestButton' | "$bin/glimmerpot-drive" --size 800x600 | tr -c '0-9\n' ' ')
said=$(mktemp)
# Standard error goes through a pipe, which the limit on file sizes leaves alone.
env --default-signal=INT --ignore-signal=XFSZ "$bin/glimmerpot" --data-dir "$data" 2> >(cat >"$said") &
game=$!
eventually "its window opened" find_window
prlimit --pid "$game" --fsize=0:unlimited
# The sign-in raises the player's session count, which the disk no longer takes.
sessions=$(stored SessionCounter)
sleep 5
xdotool mousemove --window "$window" $guest click 1
sleep 5
[ "$(stored SessionCounter)" = "$sessions" ] || fail "the disk took the save after all"
kill -TERM "$game"
deadline=$((SECONDS + 30))
until box=$(xwininfo -name "Glimmerpot has stopped" 2>/dev/null | awk '/Window id:/ { print $4 }') && [ -n "$box" ]; do
    kill -0 "$game" 2>/dev/null || fail "no window told of the lost save: $(cat "$said")"
    [ $SECONDS -lt $deadline ] || fail "timed out before the lost save's window showed"
    sleep 0.3
done
xdotool key --window "$box" Return
status=0
wait "$game" || status=$?
game=
[ "$status" -ne 0 ] || fail "a lost save ended the game as if all was well"
sleep 0.5
grep -q "could not be kept" "$said" || fail "the lost save was not named: $(cat "$said")"
rm -f "$said"

# A damaged cloud record whose copy cannot be kept stops the game during the sign-in that reads it, and says why in a
# window; the profile on the device stays as it was.
rescue=$(mktemp -d)
printf '%s\n' lobby 'set SoftCurrency 4321' 'wait 2' | "$bin/glimmerpot-drive" --data-dir "$rescue" >/dev/null 2>&1
# A device that has never reached the game signs in by itself, once the privacy policy is accepted.
sqlite3 "$rescue/preferences.db" \
    "UPDATE preferences SET value = json_set(value, '\$.SessionCounter', 0) WHERE key = 'NewGameState'"
sqlite3 "$rescue/cloud.db" "UPDATE records SET json = '{\"data\":'"
echo "a file where the copies' folder goes" >"$rescue/damaged"
refused_in_a_box "no copy of it can be kept" "$bin/glimmerpot" --data-dir "$rescue"
[ "$(sqlite3 "$rescue/cloud.db" "SELECT json FROM records")" = '{"data":' ] || fail "the damaged record was replaced"
[ "$(data=$rescue stored SoftCurrency)" = 4321 ] || fail "the profile on the device changed"
rm -rf "$rescue"
