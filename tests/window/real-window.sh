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

find_window() { window=$(xdotool search --onlyvisible --name '^Glimmerpot$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q CARDINAL; }
is_painted() { [ "$(import -window "$window" -format %k info:)" -gt 1000 ]; }
has_profile() { [ -n "$(sqlite3 "$data/preferences.db" "SELECT 1 FROM preferences WHERE key = 'UserProfileVo'")" ]; }

launch() {
    # A shell makes its background jobs ignore SIGINT.
    env --default-signal=INT "$bin/glimmerpot" --data-dir "$data" &
    game=$!
    eventually "its window opened" find_window
}

quit_on() {
    kill "-$1" "$game"
    wait "$game" || fail "SIG$1 did not end the game in order"
    game=
}

# Where the first launch shows its Accept button in a window of that size, as "X Y".
accept_button() {
    printf 'service consent not-required\nawait target AcceptButton\nwait 2\nwhere AcceptButton\n' | "$bin/glimmerpot-drive" --size "$1" | tr -c '0-9' ' '
}

click_until_saved() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    has_profile
}

refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$bin/glimmerpot" --data-dir "$data"
refused "/dev/null/data" "$bin/glimmerpot" --data-dir /dev/null/data
echo "not a database, but somebody's coins" >"$data/preferences.db"
echo given >"$data/ad-consent"

launch
refused "another copy" "$bin/glimmerpot" --data-dir "$data"
grep -rq "somebody's coins" "$data" || fail "the damaged preferences were not kept"
xdotool windowsize "$window" 800 600
eventually "the window had an icon" has_icon
eventually "anything was drawn" is_painted
place=$(accept_button 800x600)
read -r x y <<<"$place"
eventually "a click accepted the privacy policy" click_until_saved "$x" "$y"
quit_on TERM

launch
has_size 800x600 || fail "the window has forgotten its size"
quit_on INT
has_profile || fail "the profile is gone"
