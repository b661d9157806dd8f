#!/usr/bin/env bash
# Usage: make_sound.sh SOURCE OUTPUT SOUND_FONT
# Renders a recipe (.sox) or a tune (.abc) to a 16-bit WAV file, the same on every run.
set -euf -o pipefail
source=$1 output=$2 sound_font=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The words after a keyword that starts a line of the source ("mix" in a recipe, "%mix" in a tune).
setting() { sed -nE "s/^%?$1 +//p" "$source"; }

render_recipe() {
  local layers=() effects
  while read -r effects; do
    layers+=("$work/layer${#layers[@]}.wav")
    sox -R -r 44100 -c 1 -n "${layers[-1]}" $effects
  done < <(grep '^synth ' "$source")
  if ((${#layers[@]} == 1)); then
    mv "${layers[0]}" "$work/raw.wav"
  else
    sox -R -m "${layers[@]}" "$work/raw.wav"
  fi
}

render_tune() {
  abc2midi "$source" -o "$work/tune.mid" >"$work/log"
  if grep -E '^(Error|Warning)' "$work/log" >&2; then exit 1; fi
  fluidsynth -niq -C 0 -r 32000 -g 0.3 -O s32 -F "$work/raw.wav" "$sound_font" "$work/tune.mid"
}

# Lays what comes after $1 seconds over the beginning, so that the sound repeats without a seam. A tune's
# last notes ring on into its first bar; a recipe's steady sound is cross-faded with itself.
close_loop() {
  local fade_in=() fade_out=()
  if [[ $source == *.sox ]]; then
    fade_in=(fade t 0.2)
    fade_out=(trim 0 0.2 fade t 0 0.2 0.2)
  fi
  sox -R "$work/raw.wav" "$work/body.wav" trim 0 "$1" "${fade_in[@]}"
  sox -R "$work/raw.wav" "$work/tail.wav" trim "$1" "${fade_out[@]}"
  sox -R -m "$work/body.wav" "$work/tail.wav" "$work/raw.wav"
}

if [[ $source == *.abc ]]; then render_tune; else render_recipe; fi
loop_seconds=$(setting loop)
if [[ -n $loop_seconds ]]; then close_loop "$loop_seconds"; fi
sox -R "$work/raw.wav" -b 16 "$work/done.wav" $(setting mix)
mkdir -p "$(dirname "$output")"
mv "$work/done.wav" "$output"
