// Turns a whole sound file held in memory into interleaved int16 PCM at the
// mixer's rate and channel count, so that playing a sound is only a sum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::detail {

enum class SoundFormat : char { Unknown = 0, Wav = 'W', Vorbis = 'O', Mp3 = 'M' };

// The container the bytes look like, by their first bytes only.
SoundFormat DetectSoundFormat(const uint8_t* bytes, size_t size);

// Longest sound the kit accepts, so that a broken or hostile file cannot
// make it decode (and hold) gigabytes.
constexpr int kMaxSoundSeconds = 15 * 60;

// Decodes and converts the whole file at once, as the game expects of a
// sound's creation: three minutes of music cost about 0.3 s and 30 MiB here,
// which the loading frame and the memory budget both afford. False (and
// `out` empty) when the data does not decode, holds no sample, or would be
// longer than kMaxSoundSeconds. Keeps no pointer into `bytes`.
bool DecodeSound(const uint8_t* bytes, size_t size, int rate, int channels,
                 std::vector<int16_t>& out, SoundFormat* format);

}  // namespace kit::detail
