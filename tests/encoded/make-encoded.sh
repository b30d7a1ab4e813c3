#!/usr/bin/env bash
# Writes the small pictures and sounds in this folder with the public
# encoders that players' paint and sound tools are built on, so the kit's
# decoders are tried on files they did not write themselves. The files are
# kept in the repository: the tests need none of these tools. Run it again
# (from anywhere) only to remake them; the output is the same every time.
#
# Needs: imagemagick (convert), sox, ffmpeg (Debian packages of the same names).
set -euo pipefail
cd "$(dirname "$0")"
export LC_ALL=C

# An 8 x 4 picture holding the key green (0, 255, 0) in several places, colours
# that land on it once their low bits are cut (4, 255, 4), near misses
# (0, 252, 0) and full-scale, zero and middle levels of every channel.
source_picture() {
  cat <<'PPM'
P3
8 4
255
0 255 0   255 0 0   0 0 255   255 255 255   0 0 0   255 255 0   0 255 255   255 0 255
128 128 128   0 255 0   10 200 30   200 100 50   0 252 0   4 255 4   0 255 0   77 33 190
255 255 255   250 250 250   7 3 5   0 255 0   255 128 0   0 128 255   31 63 31   0 0 0
64 64 64   192 192 192   0 255 0   100 150 200   0 255 0   16 240 16   1 254 1   255 255 255
PPM
}

# 16-bit pictures, 5-6-5 and 5-5-5 bit fields, each with ImageMagick's own
# decode of it as raw 8-bit RGB, row by row from the top.
for layout in 565 555; do
  source_picture | convert ppm:- -define "bmp:subtype=RGB$layout" "key$layout.bmp"
  convert "key$layout.bmp" -depth 8 "rgb:key$layout.rgb"
done
# Picture formats the game does not read.
source_picture | convert ppm:- picture.gif
source_picture | convert ppm:- picture.tga

# Sounds: a 440 Hz tone (880 Hz on the right of stereo) at half scale, no
# dither so that the samples are the same on every run. The ADPCM encoders
# pad the last block; the fact chunk tells the true length.
sox -D -n -r 11025 -c 1 -e ms-adpcm tone-ms-adpcm.wav synth 0.1 sine 440 vol 0.5
sox -D -n -r 22050 -c 2 -e ima-adpcm tone-ima-adpcm.wav synth 0.05 sine 440 sine 880 vol 0.5
# Sound formats inside WAV that the game does not read.
sox -D -n -r 8000 -c 1 -e gsm-full-rate tone-gsm.wav synth 0.1 sine 440 vol 0.5
pcm=$(mktemp --suffix=.wav)
trap 'rm -f "$pcm"' EXIT
sox -D -n -r 22050 -c 1 -b 16 "$pcm" synth 0.1 sine 440 vol 0.5
ffmpeg -v error -y -fflags +bitexact -i "$pcm" -flags +bitexact -c:a libmp3lame -b:a 32k \
  -f wav tone-mp3.wav
