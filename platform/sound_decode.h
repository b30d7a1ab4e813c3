// Turns a whole sound file held in memory into interleaved int16 PCM at the
// mixer's rate and channel count, so that playing a sound is only a sum.
// Two steps: opening reads the file's header (cheap, on the thread that
// creates the sound); decoding turns the body into PCM (on the sound
// decoding worker, or at once).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit::detail {

enum class SoundFormat : char { Unknown = 0, Wav = 'W', Vorbis = 'O', Mp3 = 'M' };

// The container the bytes look like, by their first bytes only.
SoundFormat DetectSoundFormat(const uint8_t* bytes, size_t size);

// Longest sound the kit accepts, so that a broken or hostile file cannot
// make it decode (and hold) gigabytes.
constexpr int kMaxSoundSeconds = 15 * 60;

// Where a decoder puts its PCM: it appends to `samples` and, after every
// piece, tells which leading frames are final (no later step changes or
// cuts them). A subclass may let another thread read those frames while the
// decode goes on; the storage then only moves through Reallocate.
class PcmOutput {
 public:
  explicit PcmOutput(std::vector<int16_t>& samples) : samples(samples) {}
  virtual ~PcmOutput() = default;
  PcmOutput(const PcmOutput&) = delete;
  PcmOutput& operator=(const PcmOutput&) = delete;

  // Moves the samples to new storage for `capacity` samples (at least their
  // count); the old storage is freed after Moved.
  void Reallocate(size_t capacity);
  // The first `frames` frames are final. False stops the decode.
  virtual bool Publish(size_t /*frames*/) { return true; }

  std::vector<int16_t>& samples;

 protected:
  // The samples have just moved to new storage.
  virtual void Moved() {}
};

// A sound whose header has been read and accepted, ready to decode its body.
// Owns everything it needs (a copy of the bytes where the decoder reads
// them late): the caller's bytes may go once Open returns.
class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;
  // Decodes the body into `out` at the rate and channel count given to
  // OpenSound. False (and `out.samples` empty) when it holds no sample, does
  // not decode, or would be longer than kMaxSoundSeconds. Runs once.
  virtual bool Decode(PcmOutput& out) = 0;
};

// Reads the header: nullptr when the bytes are no sound the kit reads (an
// unknown format, or a WAV, Ogg or MP3 header that does not open).
// `format` gets what the bytes looked like either way.
std::unique_ptr<SoundDecoder> OpenSound(const uint8_t* bytes, size_t size, int rate, int channels,
                                        SoundFormat* format);

// Opens and decodes at once: three minutes of music cost about 0.3 s and
// 30 MiB here. False (and `out` empty) on the failures of OpenSound and
// Decode. Keeps no pointer into `bytes`.
bool DecodeSound(const uint8_t* bytes, size_t size, int rate, int channels,
                 std::vector<int16_t>& out, SoundFormat* format);

}  // namespace kit::detail
