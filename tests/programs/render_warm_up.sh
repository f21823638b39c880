#!/usr/bin/env bash
# The saver draws every world once out of sight before the show starts, for the GL driver to build its
# programs then. That must change nothing the show draws: the same stills with the warm-up and without,
# from the first frame (GL's state, the random numbers, the space dust, the flares' fades) to frames after
# world changes (the objects of the worlds drawn in the warm-up), every frame drawn and reached fast.
set -euo pipefail
tool=$1 fixtures=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config
"$tool" archive pack "$fixtures/show" "$scratch/show.rar" >/dev/null

# name, moments, options...: every moment with --warm-up against the same moment without.
compare() {
    local name=$1 moments=$2; shift 2
    for way in plain warm; do
        local flag=(); [ $way = warm ] && flag=(--warm-up)
        # shellcheck disable=SC2086
        "$tool" render --seed 11 --clock 10:20:30 --size 320x180 --at $moments "$@" "${flag[@]}" \
            -o "$scratch/$name-$way.png" >/dev/null
    done
    for moment in $moments; do
        if ! cmp -s "$scratch/$name-plain-$moment.png" "$scratch/$name-warm-$moment.png"; then
            echo "$name: the frame at $moment s differs after the warm-up"
            exit 1
        fi
    done
    echo "$name: stills identical at $moments s"
}

compare first-frames "0 0.05 1 3" --every-frame
# A scene change, a world change and fades lie within the first minute of seed 11; the later moments
# fall in further worlds.
compare embedded "9 21 47 62 130 250 400"
compare small "0 2 9 17" --archive "$scratch/show.rar" --every-frame
