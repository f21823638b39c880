#!/usr/bin/env bash
# vantor3d-tool video read back with ffprobe and ffmpeg.
#   video_tool.sh TOOL SCRATCH file NAME EXT FPS WxH SOUND [DATA OPTIONS...]
#     a video from second 1 to 3: its codecs, size, rate, frame count and the length of both streams;
#     its frame at second 2 against the still `render --at 2` draws (PSNR); SOUND is "music" (heard)
#     or "silent"
#   video_tool.sh TOOL SCRATCH far
#     a video from far into the show: reached without drawing every frame, its first frame against the
#     still `render --at` draws there
#   video_tool.sh TOOL SCRATCH stop
#     SIGTERM part-way: a shorter file that decodes without a fault, or no file at all
set -euo pipefail
tool=$1 scratch=$2 check=$3
shift 3
mkdir -p "$scratch/config"
export XDG_CONFIG_HOME=$scratch/config

fail() {
    echo "$*"
    exit 1
}

probe() {  # file, stream, entries
    ffprobe -v error -select_streams "$2" -show_entries "$3" -of default=noprint_wrappers=1:nokey=1 "$1"
}

# Seconds of sound the file decodes to.
soundSeconds() {
    local bytes
    bytes=$(ffmpeg -v error -i "$1" -map 0:a -f s16le -ac 1 -ar 48000 - | wc -c)
    awk -v b="$bytes" 'BEGIN { print b / 96000 }'
}

checkFile() {
    local name=$1 ext=$2 fps=$3 size=$4 sound=$5
    shift 5
    local out=$scratch/$name.$ext still=$scratch/$name-still.png frame=$scratch/$name-frame.png
    local music=() codecs
    [ "$sound" = silent ] && music=(--no-music)
    "$tool" video "$@" --seed 4 --size "$size" --fps "$fps" --from 1 --to 3 --clock 10:20:30 "${music[@]}" \
        -o "$out" >/dev/null
    case $ext in
        mp4) codecs="h264 aac" ;;
        webm | mkv) codecs="vp9 opus" ;;
    esac
    [ "$(probe "$out" v:0 stream=codec_name) $(probe "$out" a:0 stream=codec_name)" = "$codecs" ] ||
        fail "$name: codecs are not $codecs"
    [ "$(probe "$out" v:0 stream=width)x$(probe "$out" v:0 stream=height)" = "$size" ] || fail "$name: not $size"
    [ "$(probe "$out" v:0 stream=r_frame_rate)" = "$fps/1" ] || fail "$name: not $fps frames per second"
    local frames
    frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
        -of default=noprint_wrappers=1:nokey=1 "$out")
    [ "$frames" -eq $((2 * fps)) ] || fail "$name: $frames frames, not $((2 * fps))"
    local heard
    heard=$(soundSeconds "$out")
    echo "$heard" | awk -v fps="$fps" '{ d = $1 - 2; if (d < 0) d = -d; exit !(d <= 1 / fps) }' ||
        fail "$name: $heard s of sound to 2 s of pictures"

    # Second 2 is frame (2 - 1) x fps; the clock runs with the video, one second on by then.
    "$tool" render "$@" --seed 4 --size "$size" --at 2 --clock 10:20:31 -o "$still" >/dev/null
    ffmpeg -v error -y -i "$out" -vf "select=eq(n\\,$fps)" -frames:v 1 "$frame"
    local psnr
    psnr=$(psnrOf "$frame" "$still")
    awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p >= 35) }' || fail "$name: frame at 2 s is $psnr dB from the still"

    local level
    level=$(ffmpeg -i "$out" -map 0:a -af volumedetect -f null - 2>&1 | sed -n 's/.*max_volume: \(-*[0-9.inf]*\) dB/\1/p')
    if [ "$sound" = music ]; then
        awk -v l="$level" 'BEGIN { exit !(l > -30) }' || fail "$name: the music peaks at only $level dB"
        # The show's music has played through the six seconds of its loading screen and one of the show.
        "$tool" "$@" archive cat music.ogg >"$scratch/$name-track.ogg"
        level="$level dB, $(expectMusic "$name" "$out" "$scratch/$name-track.ogg" 7)"
    else
        awk -v l="$level" 'BEGIN { exit !(l == "-inf" || l < -80) }' || fail "$name: silence peaks at $level dB"
        level="$level dB"
    fi
    echo "$name: $codecs, $size, $fps/s, $frames frames, $heard s of sound, still $psnr dB, peak $level"
}

# PSNR of two pictures in dB, "inf" when they are the same.
psnrOf() {
    ffmpeg -i "$1" -i "$2" -lavfi psnr -f null - 2>&1 | sed -n 's/.*PSNR.* average:\([0-9.inf]*\).*/\1/p'
}

startFarIn() {
    local out=$scratch/far.mp4 still=$scratch/far-still.png frame=$scratch/far-frame.png psnr
    "$tool" video --seed 4 --size 320x180 --from 120 --duration 0.5 --clock 10:20:30 --no-music -o "$out" \
        >/dev/null 2>"$scratch/far.log"
    ! grep -q "drawing every frame" "$scratch/far.log" || fail "two minutes in took every frame: $(cat "$scratch/far.log")"
    "$tool" render --seed 4 --size 320x180 --at 120 --clock 10:20:30 -o "$still" >/dev/null
    ffmpeg -v error -y -i "$out" -frames:v 1 "$frame"
    psnr=$(psnrOf "$frame" "$still")
    awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p >= 35) }' || fail "the first frame at 120 s is $psnr dB from the still"
    echo "from 120 s: the first frame is $psnr dB from the still"
}

# Half a second of the file's sound from `at` against the track from `seconds`, as a correlation.
soundMatch() {  # file, at, track, seconds
    paste <(ffmpeg -v error -i "$1" -map 0:a -ss "$2" -t 0.5 -f s16le -ac 1 -ar 48000 - | od -An -v -td2 -w2) \
        <(ffmpeg -v error -ss "$4" -i "$3" -t 0.5 -f s16le -ac 1 -ar 48000 - | od -An -v -td2 -w2) |
        awk 'NF == 2 { a += $1 * $2; b += $1 * $1; c += $2 * $2 } END { print (b > 0 && c > 0) ? a / sqrt(b * c) : 0 }'
}

# The music the file should carry: from `seconds` into the track on, and from its start again once it
# has played to its end within the file's two seconds.
expectMusic() {  # name, file, track, seconds
    local length match
    length=$(ffprobe -v error -show_entries format=duration -of default=noprint_wrappers=1:nokey=1 "$3")
    local from
    from=$(awk -v s="$4" -v l="$length" 'BEGIN { print s - l * int(s / l) }')
    match=$(soundMatch "$2" 0 "$3" "$from")
    awk -v m="$match" 'BEGIN { exit !(m > 0.9) }' || fail "$1: the sound is not the music from $from s on ($match)"
    local again
    again=$(awk -v f="$from" -v l="$length" 'BEGIN { print l - f }')
    if awk -v a="$again" 'BEGIN { exit !(a + 0.5 <= 2) }'; then
        match=$(soundMatch "$2" "$again" "$3" 0)
        awk -v m="$match" 'BEGIN { exit !(m > 0.9) }' || fail "$1: the music does not start again at $again s ($match)"
    fi
    echo "music from $from s of $length ($match)"
}

stopPartWay() {
    local out=$scratch/stopped.mp4
    rm -f "$out" "$out.partial"
    "$tool" video --seed 4 --size 160x90 --duration 600 -o "$out" >/dev/null 2>"$scratch/stopped.log" &
    local pid=$!
    # Stopped once frames are being written.
    for _ in $(seq 600); do
        [ -s "$out.partial" ] && [ "$(stat -c %s "$out.partial")" -gt 20000 ] && break
        sleep 0.1
    done
    kill -TERM "$pid"
    local code=0
    wait "$pid" || code=$?
    [ "$code" -ne 0 ] || fail "a stopped run exits 0"
    [ ! -e "$out.partial" ] || fail "the passing file stays behind"
    if [ ! -e "$out" ]; then
        grep -q "no file written" "$scratch/stopped.log" || fail "no file and no word why"
        echo "stopped before any frame: no file"
        return
    fi
    ffmpeg -v error -xerror -i "$out" -f null - 2>"$scratch/decode.log" || fail "the stopped file does not decode"
    [ ! -s "$scratch/decode.log" ] || fail "the stopped file decodes with faults: $(cat "$scratch/decode.log")"
    local frames
    frames=$(probe "$out" v:0 stream=nb_frames)
    [ "$frames" -gt 0 ] && [ "$frames" -lt 18000 ] || fail "the stopped file has $frames frames"
    grep -q "stopped after $frames of 18000 frames" "$scratch/stopped.log" || fail "$(cat "$scratch/stopped.log")"
    echo "stopped part-way: $frames frames, decodes cleanly"
}

case $check in
    file) checkFile "$@" ;;
    far) startFarIn ;;
    stop) stopPartWay ;;
esac
