#!/usr/bin/env bash
# Makes one sound of the asset list as an MP3 file.
# Noise and square waves are full scale and filters overshoot them: each such
# recipe lowers the level before its filter (and raises it less after), so
# no step clips.
# Usage: tools/make_sounds.sh SOUNDS_TSV LINE_NUMBER OUT_DIR STAMP_FILE
# The row on LINE_NUMBER of SOUNDS_TSV holds: name, kind, source.
#   voice  - source is the words, spoken with espeak-ng
#   effect - source is "recipe pitch", a short sound made with sox
#   loop   - the same, two seconds long so that it repeats without a gap
#   music  - source is "tune N", a short melody that loops
# The file is written next to its final name and moved into place, so an
# interrupted build never leaves half a sound behind.
set -euo pipefail

tsv=$1
line=$2
out_dir=$3
stamp=$4

row=$(sed -n "${line}p" "$tsv")
IFS=$'\t' read -r name kind source <<<"$row"
if [ -z "${name:-}" ] || [ -z "${kind:-}" ]; then
    echo "make_sounds: line $line of $tsv is not a sound row" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wav=$work/sound.wav
rate=44100

# -R: noise is seeded the same way on every run, so a sound is made the same.
synth() { sox -R -n -r $rate -c 1 "$1" synth "${@:2}"; }

# One note of a tune: a plucked string with a soft sine under it.
note() {
    local file=$1 freq=$2 len=$3
    synth "$work/a.wav" "$len" pluck "$freq" fade 0 "$len" "$len" gain -4
    synth "$work/b.wav" "$len" sine "$freq" fade 0.02 "$len" 0.1 gain -16
    sox -m "$work/a.wav" "$work/b.wav" "$file"
}

# A melody of sixteen notes over four bass notes, 4.8 seconds, that loops.
make_tune() {
    local notes bass
    case $1 in
        1)
            notes="523 659 784 659 698 880 784 659 587 698 880 698 659 784 1047 784"
            bass="131 175 147 131"
            ;;
        *)
            notes="392 494 587 494 523 659 587 494 440 523 659 523 494 587 784 587"
            bass="98 131 110 98"
            ;;
    esac
    local parts=() lows=() i=0
    for f in $notes; do
        note "$work/n$i.wav" "$f" 0.3
        parts+=("$work/n$i.wav")
        i=$((i + 1))
    done
    for f in $bass; do
        synth "$work/b$i.wav" 1.2 triangle "$f" fade 0.02 1.2 0.3 gain -14
        lows+=("$work/b$i.wav")
        i=$((i + 1))
    done
    sox "${parts[@]}" "$work/melody.wav"
    sox "${lows[@]}" "$work/bass.wav"
    sox -m "$work/melody.wav" "$work/bass.wav" "$wav" gain -n -3
}

make_effect() {
    local recipe=$1 pitch=${2:-0} len=${3:-}
    case $recipe in
        click) synth "$wav" 0.07 sine "$pitch" fade 0 0.07 0.05 gain -3 ;;
        chime) synth "$wav" 0.9 pluck "$pitch" fade 0 0.9 0.8 reverb 40 channels 1 gain -n -3 ;;
        fanfare)
            local parts=() i=0
            for m in 1 1.25 1.5 2; do
                f=$(awk -v p="$pitch" -v m="$m" 'BEGIN { printf "%d", p * m }')
                synth "$work/f$i.wav" 0.16 pluck "$f" fade 0 0.16 0.1
                parts+=("$work/f$i.wav")
                i=$((i + 1))
            done
            synth "$work/tail.wav" 0.7 pluck "$((pitch * 2))" fade 0 0.7 0.6
            sox "${parts[@]}" "$work/tail.wav" "$wav" reverb 30 channels 1 gain -n -3
            ;;
        pop) synth "$wav" 0.1 sine "$pitch":"$((pitch / 3))" fade 0 0.1 0.07 gain -3 ;;
        squeak) synth "$wav" 0.22 sine "$pitch":"$((pitch * 3 / 2))" fade 0.01 0.22 0.08 gain -6 ;;
        tick) synth "$wav" 0.04 square "$pitch" fade 0 0.04 0.03 gain -10 ;;
        rip) synth "$wav" 0.35 whitenoise gain -6 highpass 900 tremolo 40 70 fade 0 0.35 0.15 gain -2 ;;
        squish) synth "$wav" "${len:-0.45}" brownnoise lowpass 700 tremolo 9 80 fade 0.03 "${len:-0.45}" 0.1 gain -2 ;;
        swish) synth "$wav" "${len:-0.5}" pinknoise bandpass 1400 900 fade 0.1 "${len:-0.5}" 0.2 gain -4 ;;
        whoosh) synth "$wav" 2 brownnoise highpass 150 gain -6 ;;
        comb) synth "$wav" 2 whitenoise gain -6 highpass 2500 tremolo 14 100 gain -4 ;;
        hum) synth "$wav" 2 sawtooth "$pitch" lowpass 900 tremolo 6 20 gain -12 ;;
        shimmer)
            synth "$work/s1.wav" 2 sine "$pitch" tremolo 7 60
            synth "$work/s2.wav" 2 sine "$((pitch * 3 / 2))" tremolo 5 60
            sox -m "$work/s1.wav" "$work/s2.wav" "$wav" gain -12
            ;;
        sizzle) synth "$wav" 2 whitenoise gain -6 highpass 3500 tremolo 30 60 gain -8 ;;
        buzz) synth "$wav" 2 square "$pitch" gain -6 lowpass 1400 gain -10 ;;
        snip)
            synth "$work/snip.wav" 0.06 whitenoise gain -6 highpass 3000 fade 0 0.06 0.05 pad 0 0.44
            sox "$work/snip.wav" "$wav" repeat 3
            ;;
        rain) synth "$wav" 2 pinknoise highpass 700 gain -10 ;;
        hiss) synth "$wav" 2 whitenoise gain -6 highpass 4000 gain -9 ;;
        steam) synth "$wav" 2 whitenoise bandpass 1800 1500 tremolo 3 30 gain -12 ;;
        *)
            echo "make_sounds: unknown recipe '$recipe' for '$name'" >&2
            exit 1
            ;;
    esac
}

case $kind in
    voice)
        # A girl's voice when the voice variants are installed, else the plain one.
        espeak-ng -v en-us+f3 -s 150 -p 65 -w "$work/voice.wav" "$source" 2>/dev/null ||
            espeak-ng -v en -s 150 -p 70 -w "$work/voice.wav" "$source"
        sox "$work/voice.wav" -r $rate -c 1 "$wav" gain -n -2
        ;;
    effect | loop)
        read -r recipe pitch <<<"$source"
        if [ "$kind" = loop ] && { [ "$recipe" = squish ] || [ "$recipe" = swish ]; }; then
            make_effect "$recipe" "$pitch" 2
        else
            make_effect "$recipe" "$pitch"
        fi
        ;;
    music)
        read -r _ tune <<<"$source"
        make_tune "$tune"
        ;;
    *)
        echo "make_sounds: unknown kind '$kind' for '$name'" >&2
        exit 1
        ;;
esac

mkdir -p "$out_dir"
lame --quiet -b 96 "$wav" "$work/sound.mp3"
mv -f "$work/sound.mp3" "$out_dir/$name"
mkdir -p "$(dirname "$stamp")"
: >"$stamp"
