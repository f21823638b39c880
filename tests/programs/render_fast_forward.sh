#!/usr/bin/env bash
# A still reached by stepping the frames before it undrawn (but for the flares' depth reads) must be the
# same pixels as the still after drawing every frame: at moments of the embedded show, of the small
# test shows, in one scene of every world, and when the flares' fades are not settled at the moment
# (no depth reads at all), where the render says so and draws every frame itself.
set -euo pipefail
tool=$1 fixtures=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config
for show in show round; do "$tool" archive pack "$fixtures/$show" "$scratch/$show.rar" >/dev/null; done

same() {  # what, file reached fast, file after every frame
    if ! cmp -s "$2" "$3"; then
        echo "$1 differs from the still after every frame"
        exit 1
    fi
}

# name, moments, archive options...: every moment of one run against the same moment of the other.
compareMoments() {
    local name=$1 moments=$2; shift 2
    for way in fast every; do
        local flag=(); [ $way = every ] && flag=(--every-frame)
        # shellcheck disable=SC2086
        "$tool" "$@" render --seed 11 --clock 10:20:30 --size 320x180 --at $moments "${flag[@]}" \
            -o "$scratch/$name-$way.png" >/dev/null
    done
    for moment in $moments; do
        same "$name: the frame at $moment s" "$scratch/$name-fast-$moment.png" "$scratch/$name-every-$moment.png"
    done
    echo "$name: stills identical at $moments s"
}

# A scene change, a world change and fades lie within the first minute of seed 11.
compareMoments embedded "3 9 21 47 62"
compareMoments small "2 9 17" --archive "$scratch/show.rar"
compareMoments round "5 14" --archive "$scratch/round.rar"

# The first scene file of every world of the embedded data set, past the seconds of depth reads.
members=$("$tool" archive list | cut -f1)
"$tool" archive cat worlds.txt | tr -d '\r' | awk '$1 == "world" { w = $2 } $1 == "scenedir" { print w, $2 }' |
    while read -r world dir; do
        scene=$(grep -iF "$dir" <<<"$members" | sed "s/^.*\\\\//" | sort | head -1)
        for way in fast every; do
            flag=(); [ $way = every ] && flag=(--every-frame)
            "$tool" render --seed 11 --clock 10:20:30 --size 320x180 --world "$world" --scene "$scene" \
                --time 7 "${flag[@]}" -o "$scratch/scene-$world-$way.png" >/dev/null
        done
        same "$world/$scene: the still" "$scratch/scene-$world-fast.png" "$scratch/scene-$world-every.png"
        echo "$world/$scene: stills identical"
    done

# Without depth reads a flare's fade cannot be known: the render draws every frame instead. The still
# of frame 0 was written before that was found; the second try leaves it and keeps no .bak of it.
"$tool" render --seed 11 --clock 10:20:30 --size 320x180 --at 0 12 --depth-reads 0 -o "$scratch/unsettled.png" \
    >"$scratch/unsettled.out" 2>"$scratch/unsettled.err"
grep -q "drawing every frame" "$scratch/unsettled.err" || { echo "no word of drawing every frame"; exit 1; }
[ "$(grep -c "unsettled-0.png" "$scratch/unsettled.out")" = 1 ] || { cat "$scratch/unsettled.out"; exit 1; }
if ls "$scratch"/unsettled*.bak* >/dev/null 2>&1; then echo "the second try kept the first one's still as .bak"; exit 1; fi
"$tool" render --seed 11 --clock 10:20:30 --size 320x180 --at 12 --every-frame -o "$scratch/every-12.png" >/dev/null
same "the still drawn again after an unsettled fade" "$scratch/unsettled-12.png" "$scratch/every-12.png"
echo "unsettled fade: drawn every frame, still identical"
