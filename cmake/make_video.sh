#!/usr/bin/env bash
# Usage: make_video.sh SOURCE OUTPUT FONT
# Renders a recipe (.video) to a small MP4 file, H.264 and AAC, the same on every run.
set -euf -o pipefail
source=$1 output=$2 font=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What follows the keyword on the lines that it starts, joined by commas into one chain of filters. "$font" in
# them is the font file.
chain() {
  local filters
  filters=$(sed -nE "s/^$1 +//p" "$source" | paste -sd ,)
  if [[ -z $filters ]]; then
    echo "$source: no line starts with \"$1\"" >&2
    exit 1
  fi
  echo "${filters//\$font/$font}"
}

seconds=$(chain seconds) picture=$(chain picture) sound=$(chain sound)
ffmpeg -v error -nostdin -f lavfi -i "$picture" -f lavfi -i "$sound" -t "$seconds" \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
  -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -x264-params threads=1 \
  -c:a aac -b:a 32k -ac 1 -ar 44100 "$work/done.mp4"
mkdir -p "$(dirname "$output")"
mv "$work/done.mp4" "$output"
