// Sound files made in memory for the sound tests and benchmark: WAV written
// by hand, Ogg Vorbis through libvorbisenc, MP3 through libmp3lame.
#pragma once

#include <cstdint>
#include <vector>

namespace sound_fixtures {

using Bytes = std::vector<uint8_t>;

// Interleaved int16 frames: channel c is a sine of freqs[c] Hz at half scale.
std::vector<int16_t> Tone(int rate, int channels, double seconds, const double* freqs);

// A PCM WAV file of the given samples (8-bit samples are taken from the top
// byte, as unsigned).
Bytes MakeWav(const std::vector<int16_t>& pcm, int rate, int channels, int bits);
// A 16-bit stereo WAV at 44100 Hz where every frame is (left(i), right(i)).
Bytes MakeWavFrames(int frames, int16_t (*left)(int), int16_t (*right)(int));
Bytes MakeWavConstant(int frames, int16_t value);

Bytes EncodeOgg(const std::vector<int16_t>& pcm, int rate, int channels);
Bytes EncodeMp3(const std::vector<int16_t>& pcm, int rate, int channels);

}  // namespace sound_fixtures
