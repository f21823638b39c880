#!/usr/bin/env bash
# Frames drawn after the sequential load (each picture decoded on the main thread as its line comes,
# levels by gluBuild2DMipmaps) and after the show's own load (decoded ahead on workers, levels made
# there) must be the same pixels: the same texture names, the same texels. Run on the embedded data
# set and on the small test show, at moments in several scenes.
set -euo pipefail
tool=$1 fixture=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config
"$tool" archive pack "$fixture" "$scratch/small.rar" >/dev/null

compare() {  # name, archive options...
    local name=$1; shift
    for load in sequential ahead; do
        local flags=()
        [ "$load" = sequential ] && flags=(--sequential-load)
        "$tool" "$@" render --seed 11 --clock 10:20:30 --size 320x180 --at 2 8 17 "${flags[@]}" \
            -o "$scratch/$name-$load.png" >/dev/null
    done
    for moment in 2 8 17; do
        if ! cmp -s "$scratch/$name-sequential-$moment.png" "$scratch/$name-ahead-$moment.png"; then
            echo "$name: the frame at $moment s differs between the loads"
            exit 1
        fi
    done
    echo "$name: frames identical"
}
compare embedded
compare small --archive "$scratch/small.rar"
