#!/usr/bin/env bash
# Takes the pictures of the ten machines at rest at 2400 x 1080 with the banner, in the players' window (real clicks:
# the lobby, a machine's tile, a wait, the picture, Escape) and as the driver draws them, and writes:
#   docs/pictures/wide-machines-window.jpg, docs/pictures/wide-machines-driver.jpg   two columns, five rows, at half size
#   docs/pictures/joins/tuvaldin.jpg, orventis.jpg, quarvello.jpg                     both joins from the window, 3x
# and prints how many pixels differ between window and driver for each machine.
# Usage: xvfb-run -a -s "-screen 0 2560x1440x24" tools/pictures/wide-machines.sh BIN_DIR [OUT_DIR]
# KEEP names a folder in which to keep the full pictures.
set -euo pipefail
bin=$1
out=${2:-docs/pictures}
work=${KEEP:-$(mktemp -d)}
game=
trap '[ -z "$game" ] || kill -KILL "$game"; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=absent

SIZE=2400x1080
# A machine's level name, then the name that players know.
# In the order of the lobby's tiles: the first five are in view as it opens, the others once it is dragged along.
MACHINES=(Zizavavad81:Quarvello Zozidida:Briskando DureZuzera:Telmarune Tigers:Zandorive RariDodod:Melquistar
    Books:Orventis Hunters:Paldrack DudodAzev2:Sirronel DiruzOravid:Tuvaldin Lucky:Wexholme)
# Where the wheel turns the lobby's tiles on to their end before the sixth, and by how many notches: more than it takes,
# so that both sides come to the same stop.
WHEEL=(1200 444 20)
# Both joins, cropped from the window's picture and enlarged three times, for these.
JOINED=(DiruzOravid:tuvaldin Books:orventis Zizavavad81:quarvello)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

drive() {
    timeout 600 "$bin/glimmerpot-drive" --render --size "$SIZE" --data-dir "$1" 2>"$work/drive.log" ||
        fail "the driver: $(tail -3 "$work/drive.log")"
}

# A saved game past the consent sheet, in which the player never paid, so that the banner shows, and at a level that
# opens every machine and is past the hints; one copy for each side.
mkdir -p "$work/saved" "$out/joins"
printf '%s\n' lobby 'set PlayerLevel 42' 'wait 1' | drive "$work/saved" >/dev/null
for copy in driver window; do
    cp -r "$work/saved" "$work/$copy-data"
    rm -f "$work/$copy-data/lock"
done

# The driver goes from the first screen to the lobby, pictures each machine and says where what it taps is, in the order
# in which the window clicks them.
{
printf '%s\n' 'await target GuestButton' 'wait 2' 'where GuestButton' 'tap GuestButton' 'wait 3'
for machine in "${MACHINES[@]}"; do
    level=${machine%%:*}
    [ "$level" != "${MACHINES[5]%%:*}" ] || printf '%s\n' "wheel ${WHEEL[0]} ${WHEEL[1]} -${WHEEL[2]}" 'wait 3'
    printf '%s\n' 'wait 2' "where $level" "tap $level" 'wait 7' "shot $work/$level-driver.png" \
        'back' 'wait 7'
done
} | drive "$work/driver-data" | grep -E '^\{"x":' >"$work/places"
[ "$(wc -l <"$work/places")" -eq $((${#MACHINES[@]} + 1)) ] || fail "the driver did not say where every tile is"

"$bin/glimmerpot" --data-dir "$work/window-data" >"$work/game.log" 2>&1 &
game=$!
deadline=$((SECONDS + 60))
until window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -1) && [ -n "$window" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -3 "$work/game.log")"
    [ $SECONDS -lt $deadline ] || fail "no window opened"
    sleep 0.2
done
until xdotool getwindowgeometry "$window" | grep -q "Geometry: $SIZE\$"; do
    xdotool windowsize "$window" "${SIZE%x*}" "${SIZE#*x}" windowmove "$window" 0 0
    [ $SECONDS -lt $deadline ] || fail "the window would not take the size $SIZE"
    sleep 0.5
done
# click PLACE: where the driver said, as {"x":X,"y":Y}.
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(tr -c '0-9\n' ' ' <<<"$1") click 1
}
is_painted() { [ "$(import -window "$window" -format %k info:)" -gt 1000 ]; }
until is_painted; do
    [ $SECONDS -lt $deadline ] || fail "the window was not painted"
    sleep 0.5
done
sleep 4
click "$(head -1 "$work/places")"
sleep 6
mapfile -t places < <(tail -n +2 "$work/places")
for i in "${!MACHINES[@]}"; do
    level=${MACHINES[$i]%%:*}
    place=${places[$i]}
    if [ "$i" -eq 5 ]; then
        xdotool mousemove --window "$window" "${WHEEL[0]}" "${WHEEL[1]}" click --repeat "${WHEEL[2]}" --delay 60 5
        sleep 4
    fi
    click "$place"
    # An interstitial may come with the machine or with the lobby after it, and ends by itself after 5 s.
    sleep 8
    import -window "$window" "$work/$level-window.png"
    xdotool key --window "$window" Escape
    sleep 8
done
kill "$game"
wait "$game" || true
game=

# montage SIDE: the ten at half size, two columns and five rows, each labelled with the name that players know.
montage_of() {
    local frames=() machine
    for machine in "${MACHINES[@]}"; do
        frames+=("$work/${machine%%:*}-$1.png")
    done
    convert "${frames[@]}" -resize 50% "$work/half-%d.png"
    montage "$work"/half-{0..9}.png -tile 2x5 -geometry +4+4 -background '#111' -quality 80 "$out/wide-machines-$1.jpg"
}
montage_of window
montage_of driver

# The joins lie where the 960 x 540 stage, fitted to the height above the banner, meets the sides.
read -r width height < <(identify -format '%w %h\n' "$work/DiruzOravid-window.png")
above=$(awk -v h="$height" -v w="$width" 'BEGIN { s = w < h ? w : h; printf "%d", h - 55 * s / 540 }')
left=$(awk -v w="$width" -v h="$above" 'BEGIN { printf "%d", (w - 960 * h / 540) / 2 }')
# Between the bars at the top and the bottom, 50 pixels to each side of each join, which a red tick above marks.
top=$((above * 8 / 100))
tall=$((above * 87 / 100 - top))
mark=(-background '#222' -gravity north -splice 0x10 +gravity -fill '#ff3b3b' -draw 'rectangle 49,0 50,8')
for joined in "${JOINED[@]}"; do
    picture="$work/${joined%%:*}-window.png"
    convert \( "$picture" -crop "100x$tall+$((left - 50))+$top" +repage "${mark[@]}" \) \
        \( -size 40x$((tall + 10)) xc:"#808080" \) \
        \( "$picture" -crop "100x$tall+$((width - left - 50))+$top" +repage "${mark[@]}" \) +append \
        -filter point -resize 300% -quality 80 "$out/joins/${joined#*:}.jpg"
done

# The reels show what luck drew, on each side its own, so the sides of the scenery are counted apart: the strips
# beside the stage between the bars.
sides() {
    convert "$1" \( +clone -crop "${left}x$tall+0+$top" +repage \) \( -clone 0 -crop "${left}x$tall+$((width - left))+$top" \
        +repage \) -delete 0 +append "$2"
}
for machine in "${MACHINES[@]}"; do
    level=${machine%%:*}
    whole=$(compare -metric AE -fuzz 5% "$work/$level-window.png" "$work/$level-driver.png" null: 2>&1 || true)
    sides "$work/$level-window.png" "$work/sides-window.png"
    sides "$work/$level-driver.png" "$work/sides-driver.png"
    beside=$(compare -metric AE -fuzz 5% "$work/sides-window.png" "$work/sides-driver.png" null: 2>&1 || true)
    echo "${machine#*:}: $whole of $((width * height)) pixels differ by more than 5%, $beside of $((2 * left * tall)) beside the stage"
done
