#!/usr/bin/env bash
# Shows the same still moments in the players' window and in the driver's offscreen frame, at several sizes and in
# full screen, and fails unless the pictures agree. Usage: xvfb-run window-matches-driver.sh BIN_DIR [window-manager]
set -euo pipefail
bin=$1
manager=${2:-}
# KEEP names a folder in which to keep the pictures.
work=${KEEP:-$(mktemp -d)}
game=
trap '[ -z "$game" ] || kill -KILL "$game"; [ -z "${wm:-}" ] || kill "$wm"; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent

# The sizes, the second of them the usual full screen, the third 20:9. Clicks happen at the first.
SIZES=(1280x720 1920x1080 2400x1080)
# The share of the pixels that may differ by more than the tolerance of colour.
TOLERANCE=5%
MOST_DIFFERING=0.005

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# drive DATA_DIR [SEED]: runs the driver's script from standard input on that folder, drawing, at the first size.
drive() {
    timeout 300 "$bin/glimmerpot-drive" --render --size "${SIZES[0]}" --data-dir "$1" --seed "${2:-1}" 2>"$work/drive.log" ||
        fail "the driver: $(tail -3 "$work/drive.log")"
}

# shots NAME PREFIX [SIZE...]: lines of the driver's script that take pictures of the present moment at each size, by
# default every one: PREFIXNAME-WxH.png, and then PREFIXNAME-WxH-later.png and PREFIXNAME-WxH-latest.png, which show
# what moves.
shots() {
    local sizes=("${@:3}") size
    [ ${#sizes[@]} -gt 0 ] || sizes=("${SIZES[@]}")
    for size in "${sizes[@]}"; do
        printf '%s\n' "resize $size" 'wait 2' "shot $work/$2$1-$size.png" 'wait 0.7' "shot $work/$2$1-$size-later.png" \
            'wait 1.6' "shot $work/$2$1-$size-latest.png"
    done
    echo "resize ${SIZES[0]}"
}

# Lines that tap NAME once a tap can reach it, saying first where the pointer has to go.
tap() {
    printf '%s\n' "await target $1" 'wait 2' "where $1" "tap $1"
}

# copies DATA_DIR TWIN...: the same saved game for each side. The driver's clock is set to now, as the window's is.
copies() {
    local copy
    for copy in "${@:2}"; do
        cp -r "$1" "$copy"
        rm -f "$copy/lock"
        date -u +%Y-%m-%dT%H:%M:%S >"$copy/virtual-clock.txt"
    done
}

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] || fail "timed out before $1"
        sleep 0.5
    done
}

is_painted() { [ "$(import -window "$window" -format %k info:)" -gt 1000 ]; }

launch() {
    "$bin/glimmerpot" --data-dir "$1" >"$work/game.log" 2>&1 &
    game=$!
    local deadline=$((SECONDS + 60))
    until window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1) && [ -n "$window" ]; do
        kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -3 "$work/game.log")"
        [ $SECONDS -lt $deadline ] || fail "no window opened"
        sleep 0.2
    done
}

quit() {
    kill "$game"
    wait "$game" || fail "the game did not end in order"
    game=
}

# placed SIZE [X,Y]: whether the window has that size, and stands there.
placed() {
    xdotool getwindowgeometry "$window" >"$work/geometry"
    grep -q "Geometry: $1\$" "$work/geometry" && { [ -z "${2:-}" ] || grep -q "Position: $2 " "$work/geometry"; }
}

resize() {
    local deadline=$((SECONDS + 30))
    until xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$"; do
        xdotool windowsize "$window" "${1%x*}" "${1#*x}" windowmove "$window" 0 0
        [ $SECONDS -lt $deadline ] || fail "the window would not take the size $1"
        sleep 0.5
    done
}

# differing A B [MASK]: how many pixels differ by more than the tolerance, of those that the mask leaves black.
differing() {
    local a=$1 b=$2
    if [ -n "${3:-}" ]; then
        a="$work/masked-a.png" b="$work/masked-b.png"
        convert "$1" "$3" -compose Lighten -composite "$a"
        convert "$2" "$3" -compose Lighten -composite "$b"
    fi
    compare -metric AE -fuzz "$TOLERANCE" "$a" "$b" null: 2>&1 | awk '{ printf "%d", $1 }'
}

# changes A B FUZZ MASK: makes the mask white where the pictures A and B differ by more than FUZZ, and black elsewhere.
changes() {
    compare -fuzz "$3" -highlight-color white -lowlight-color black -compose Src "$1" "$2" "$4" 2>/dev/null || true
}

# moved PICTURE FUZZ MASK: makes the mask white where the driver's later pictures of the moment differ from the first.
moved() {
    changes "$work/$1.png" "$work/$1-later.png" "$2" "$3"
    changes "$work/$1.png" "$work/$1-latest.png" "$2" "$work/latest.png"
    convert "$3" "$work/latest.png" -compose Lighten -composite "$3"
}

# moving NAME SIZE [BENEATH]: a mask, white where the pictures of the moment may differ by right. Over time: a sparkle,
# a turning wheel, with their edges. With the seed: the box that holds what luck draws, such as the symbols that a
# machine shows when it opens. A popup over a blurred picture of the moment BENEATH it also leaves out what moved
# there by more than the tolerance, since the window may have caught that at another step of its movement.
moving() {
    local mask="$work/$1-$2-moving.png" luck
    moved "$1-$2" 1% "$mask"
    convert "$mask" -morphology Dilate Disk:4 "$mask"
    luck=$(convert "$work/$1-$2.png" "$work/luck-$1-$2.png" -compose Difference -composite -threshold 1% -format %@ \
        info: 2>/dev/null)
    # shellcheck disable=SC2086
    [[ $luck == 0x0* ]] || convert "$mask" -fill white -draw "rectangle $(tr 'x+' '  ' <<<"$luck" |
        awk '{ print $3 "," $4, $3 + $1 - 1 "," $4 + $2 - 1 }')" "$mask"
    if [ -n "${3:-}" ]; then
        moved "$3-$2" "$TOLERANCE" "$work/other.png"
        convert "$mask" \( "$work/other.png" -morphology Dilate Disk:16 \) -compose Lighten -composite "$mask"
    fi
    echo "$mask"
}

# share_differing A B SIZE [MASK]: the share of the compared pixels that differ.
share_differing() {
    local total moving=0
    total=$(awk -v s="$3" 'BEGIN { split(s, p, "x"); print p[1] * p[2] }')
    [ -z "${4:-}" ] || moving=$(convert "$4" -format '%[fx:int(mean * w * h + 0.5)]' info:)
    awk -v d="$(differing "$1" "$2" "${4:-}")" -v t="$total" -v m="$moving" 'BEGIN { print d / (t - m) }'
}

# agrees NAME SIZE [BENEATH]: captures the window until it agrees with the driver's picture of the moment, for a minute at most,
# since the window runs on the wall clock and may come to the moment later than the driver did.
agrees() {
    local real="$work/$1-$2-window.png" deadline=$((SECONDS + 60)) mask
    mask=$(moving "$1" "$2" "${3:-}")
    left_out=$(convert "$mask" -format '%[fx:100 * mean]' info:)
    while :; do
        import -window "$window" "$real"
        share=$(share_differing "$real" "$work/$1-$2.png" "$2" "$mask")
        awk -v s="$share" -v most="$MOST_DIFFERING" 'BEGIN { exit !(s <= most) }' && return
        [ $SECONDS -lt $deadline ] || return 1
        sleep 1
    done
}

# compare_at NAME SIZE [BENEATH]: the window as it stands beside the driver's picture of the moment at that size.
compare_at() {
    local share
    agrees "$1" "$2" "${3:-}" || failed+=("$1 at $2")
    awk -v s="$share" -v l="$left_out" -v m="$1 at $2${manager:+ with a window manager}" \
        'BEGIN { printf "%s: %.3f %% differ, %.1f %% that moves left out\n", m, 100 * s, l }'
}

# compare_moment NAME [BENEATH]: the window, at every size, beside the driver's picture of the moment.
compare_moment() {
    local size
    for size in "${SIZES[@]}"; do
        resize "$size"
        compare_at "$1" "$size" "${2:-}"
    done
    resize "${SIZES[0]}"
}

# full_screen NAME: F11 has the window fill the screen, where it must show the moment whole, and Alt+Enter brings the
# window back as it was.
full_screen() {
    xdotool key --window "$window" F11
    eventually "the window filled the screen" placed "$screen" 0,0
    compare_at "$1" "$screen"
    xdotool key --window "$window" alt+Return
    eventually "the window came back from full screen" placed "${SIZES[0]}"
    [ -z "$manager" ] || maximised_full_screen
}

is_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

# toggle_maximised: double-clicks the middle of the window's title bar, which has the window manager toggle it.
toggle_maximised() {
    local top x y
    top=$(xprop -id "$window" _NET_FRAME_EXTENTS | tr -c '0-9\n' ' ' | awk '{ print $3 }')
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
    xdotool mousemove $((x + 200)) $((y - top / 2)) click 1 sleep 0.1 click 1
}

# maximised_full_screen: a maximised window that leaves full screen is maximised again, then goes back to its size.
maximised_full_screen() {
    toggle_maximised
    eventually "the window was maximised" is_maximised
    xdotool key --window "$window" F11
    eventually "the maximised window filled the screen" placed "$screen" 0,0
    xdotool key --window "$window" alt+Return
    eventually "the window came back maximised from full screen" is_maximised
    sleep 1
    toggle_maximised
    eventually "the window came back from being maximised" placed "${SIZES[0]}"
}

# click NAME: clicks where the driver said that NAME is, in the order of its answers.
click() {
    local place
    [ $clicks -lt ${#places[@]} ] || fail "the driver did not say where $1 is"
    place=$(tr -c '0-9\n' ' ' <<<"${places[$clicks]}")
    clicks=$((clicks + 1))
    eventually "the window was painted" is_painted
    sleep 3
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $place click 1
}

# driver_steps SCRIPT [PREFIX]: the driver's lines for the player's steps, its pictures named with the prefix.
driver_steps() {
    local step name
    while read -r step name _; do
        case $step in
        tap) tap "$name" ;;
        shot) shots "$name" "${2:-}" ;;
        full) shots "$name" "${2:-}" "$screen" ;;
        back) echo back ;;
        *) echo "$step $name" ;;
        esac
    done <<<"$1"
}

# play DATA_DIR SCRIPT: has the driver play and picture the script, with two seeds, then the window go through the
# same moments. SCRIPT's lines are "tap NAME", "back", "wait S", "shot NAME [BENEATH]" and "full NAME", the last for
# a moment in full screen, in the order of the player's steps.
play() {
    local twin="$work/drive-data" own="$work/window-data" step name beneath
    rm -rf "$twin" "$own"
    copies "$1" "$twin" "$own"
    driver_steps "$2" luck- | drive "$twin" 2 >/dev/null
    rm -rf "$twin" && copies "$1" "$twin"
    mapfile -t places < <(driver_steps "$2" | drive "$twin" | grep -E '^\{"x":')
    clicks=0
    launch "$own"
    resize "${SIZES[0]}"
    while read -r step name beneath; do
        case $step in
        tap) click "$name" ;;
        back) sleep 2 && xdotool key --window "$window" Escape ;;
        shot) compare_moment "$name" "$beneath" ;;
        full) full_screen "$name" ;;
        wait) sleep "$name" ;;
        esac
    done <<<"$2"
    quit
}

has_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

if [ -n "$manager" ]; then
    "$manager" >/dev/null 2>&1 &
    wm=$!
    eventually "the window manager had started" has_manager
fi
failed=()
screen=$(xdpyinfo | awk '/dimensions:/ { print $2 }')

# A first launch: the consent sheet, then the privacy policy.
mkdir "$work/first"
play "$work/first" "$(printf '%s\n' 'wait 4' 'shot consent' 'tap SandboxConsent' 'shot privacy')"

# A saved game that has seen the lobby, so that the lobby keeps the order that it drew then, and that is past the level
# up to which hints point at the free bonuses.
mkdir "$work/saved"
printf '%s\n' lobby 'set PlayerLevel 30' | drive "$work/saved"
# The reels stand where luck drew them, so the machine's symbols are compared in its paytable.
play "$work/saved" "$(printf '%s\n' 'tap GuestButton' 'wait 3' 'shot lobby' 'back' 'shot exit lobby' 'back' \
    'tap ZozididaInfo' 'wait 3' 'shot paytable' 'back' 'tap Zozidida' 'wait 3' 'shot machine' 'full machine')"
remembered=$(cat "$work/window-data/window.txt")
[ "$remembered" = "${SIZES[0]}" ] || failed+=("the window remembered $remembered after full screen, not ${SIZES[0]}")

[ ${#failed[@]} -eq 0 ] || fail "$(printf '%s; ' "${failed[@]}")"
