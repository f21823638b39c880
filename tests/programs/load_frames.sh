#!/usr/bin/env bash
# Frames drawn after the sequential load (each picture decoded on the main thread as its line comes,
# levels by gluBuild2DMipmaps), after the load with a GL object of its own for every texture and
# geometry line, and after the show's own load (decoded ahead on workers, levels made there, lines that
# name the same file sharing one object) must be the same pixels. Run on the embedded data set and on
# the small test show, at moments of the show and in one scene of every world.
set -euo pipefail
tool=$1 fixture=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config
"$tool" archive pack "$fixture" "$scratch/small.rar" >/dev/null

flagsOf() {  # load
    case $1 in
        sequential) echo --sequential-load ;;
        unshared) echo --unshared ;;
    esac
}

same() {  # what, file of the show's load, file of another load
    if ! cmp -s "$2" "$3"; then
        echo "$1 differs between the loads"
        exit 1
    fi
}

compare() {  # name, archive options...
    local name=$1; shift
    for load in sequential unshared ahead; do
        # shellcheck disable=SC2046
        "$tool" "$@" render --seed 11 --clock 10:20:30 --size 320x180 --at 2 8 17 $(flagsOf $load) \
            -o "$scratch/$name-$load.png" >/dev/null
    done
    for moment in 2 8 17; do
        for load in sequential unshared; do
            same "$name: the frame at $moment s after the $load load" "$scratch/$name-ahead-$moment.png" \
                "$scratch/$name-$load-$moment.png"
        done
    done
    echo "$name: frames identical"
}

# The first scene file of every world of the embedded data set, a few seconds in.
compareScenes() {
    local members world dir scene
    members=$("$tool" archive list | cut -f1)
    "$tool" archive cat worlds.txt | tr -d '\r' | awk '$1 == "world" { w = $2 } $1 == "scenedir" { print w, $2 }' |
        while read -r world dir; do
            scene=$(grep -iF "$dir" <<<"$members" | sed "s/^.*\\\\//" | sort | head -1)
            for load in unshared ahead; do
                # shellcheck disable=SC2046
                "$tool" render --seed 11 --clock 10:20:30 --size 320x180 --world "$world" --scene "$scene" \
                    --time 3 $(flagsOf $load) -o "$scratch/scene-$world-$load.png" >/dev/null
            done
            same "$world/$scene: the still" "$scratch/scene-$world-ahead.png" "$scratch/scene-$world-unshared.png"
            echo "$world/$scene: stills identical"
        done
}

compare embedded
compare small --archive "$scratch/small.rar"
compareScenes
