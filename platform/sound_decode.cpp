// WAV through SDL's own reader, Ogg Vorbis through libvorbisfile and MP3
// through libmpg123, all straight from memory. Every decoder pushes its PCM
// through one SDL_AudioStream, which converts sample format, channel layout
// and rate to the mixer's in one go.
#include "platform/sound_decode.h"

#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace kit::detail {
namespace {

// Sample rates outside this range are taken as a broken header: a rate of a
// few hertz would make the converter blow one byte up into seconds.
constexpr long kMinSourceRate = 4000;
constexpr long kMaxSourceRate = 384000;
constexpr int kMaxSourceChannels = 8;
// Decoders hand over PCM in pieces of this size, which bounds the
// converter's working memory whatever the file's length.
constexpr size_t kPieceBytes = 64 * 1024;

// One conversion from a source format to the mixer's, appending to `out`
// and refusing to grow it beyond `maxSamples`.
class Converter {
 public:
  Converter(std::vector<int16_t>& out, int rate, int channels)
      : out_(out),
        rate_(rate),
        channels_(channels),
        maxSamples_(static_cast<size_t>(rate) * kMaxSoundSeconds *
                    static_cast<size_t>(channels)) {}
  ~Converter() { Close(); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Starts (or, when the source format changes mid-file, restarts) the
  // conversion from this source format.
  bool Begin(SDL_AudioFormat format, int channels, long rate) {
    if (channels < 1 || channels > kMaxSourceChannels ||
        rate < kMinSourceRate || rate > kMaxSourceRate) {
      return false;
    }
    if (stream_ && format == format_ && channels == srcChannels_ &&
        rate == srcRate_) {
      return true;
    }
    if (!Finish()) return false;
    Close();
    srcFrameBytes_ = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    srcFramesPut_ = 0;
    segmentStart_ = out_.size();
    stream_ = SDL_NewAudioStream(format, static_cast<Uint8>(channels),
                                 static_cast<int>(rate), AUDIO_S16SYS,
                                 static_cast<Uint8>(channels_), rate_);
    format_ = format;
    srcChannels_ = channels;
    srcRate_ = rate;
    return stream_ != nullptr;
  }

  // Frames this many source frames become at the mixer's rate (rounded).
  size_t OutputFrames(uint64_t sourceFrames) const {
    if (srcRate_ <= 0) return 0;
    return static_cast<size_t>((sourceFrames * static_cast<uint64_t>(rate_) +
                                static_cast<uint64_t>(srcRate_) / 2) /
                               static_cast<uint64_t>(srcRate_));
  }
  bool FitsFrames(uint64_t sourceFrames) const {
    return sourceFrames <= static_cast<uint64_t>(kMaxSourceRate) * kMaxSoundSeconds &&
           OutputFrames(sourceFrames) * static_cast<size_t>(channels_) <= maxSamples_;
  }

  bool Put(const void* data, size_t bytes) {
    srcFramesPut_ += bytes / srcFrameBytes_;
    return PutBytes(data, bytes);
  }

  // Pushes out what the resampler still holds. SDL's flush leaves the last
  // few hundred frames inside the resampler when the data came in large
  // pieces, so silence goes in after the sound and the output is cut back to
  // the sound's own length (the resampler adds no delay at the start).
  bool Finish() {
    if (!stream_) return true;
    if (srcRate_ != rate_) {
      static const uint8_t silence[kPaddingFrames * kMaxSourceChannels * 4] = {};
      if (!PutBytes(silence, kPaddingFrames * srcFrameBytes_)) return false;
    }
    if (SDL_AudioStreamFlush(stream_) != 0 || !Drain()) return false;
    size_t keep = segmentStart_ + OutputFrames(srcFramesPut_) * static_cast<size_t>(channels_);
    if (out_.size() > keep) out_.resize(keep);
    Close();
    return true;
  }

 private:
  static constexpr size_t kPaddingFrames = 2048;

  bool PutBytes(const void* data, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (bytes > 0) {
      size_t n = std::min(bytes, kPieceBytes);
      if (!stream_ || SDL_AudioStreamPut(stream_, p, static_cast<int>(n)) != 0) return false;
      if (!Drain()) return false;
      p += n;
      bytes -= n;
    }
    return true;
  }

  bool Drain() {
    for (;;) {
      int available = SDL_AudioStreamAvailable(stream_);
      if (available <= 0) return true;
      size_t samples = static_cast<size_t>(available) / sizeof(int16_t);
      if (out_.size() + samples > maxSamples_) return false;
      size_t at = out_.size();
      out_.resize(at + samples);
      int got = SDL_AudioStreamGet(stream_, out_.data() + at, available);
      if (got < 0) return false;
      out_.resize(at + static_cast<size_t>(got) / sizeof(int16_t));
      if (got == 0) return true;
    }
  }
  void Close() {
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
  }

  std::vector<int16_t>& out_;
  int rate_;
  int channels_;
  size_t maxSamples_;
  SDL_AudioStream* stream_ = nullptr;
  size_t srcFrameBytes_ = 1;
  uint64_t srcFramesPut_ = 0;
  size_t segmentStart_ = 0;  // where this source format's output begins
  SDL_AudioFormat format_ = 0;
  int srcChannels_ = 0;
  long srcRate_ = 0;
};

// ---- WAV --------------------------------------------------------------------

// The chunk walk SDL's reader does, done first on the bytes we hold: SDL
// allocates whatever length a chunk claims before it reads it. A chunk other
// than the samples that overruns the file is broken (false). A data chunk cut
// short by a truncated file is read as far as it goes: `dataLengthAt` then
// tells where its length field is, so that the caller can shorten it.
// `formatTag` is the first fmt chunk's encoding (0 when there is none).
bool WalkWavChunks(const uint8_t* bytes, size_t size, size_t* dataLengthAt,
                   uint16_t* formatTag) {
  *dataLengthAt = 0;
  *formatTag = 0;
  size_t at = 12;
  while (size - at >= 8) {
    uint32_t length = static_cast<uint32_t>(bytes[at + 4]) |
                      static_cast<uint32_t>(bytes[at + 5]) << 8 |
                      static_cast<uint32_t>(bytes[at + 6]) << 16 |
                      static_cast<uint32_t>(bytes[at + 7]) << 24;
    bool isData = std::memcmp(bytes + at, "data", 4) == 0;
    if (length > size - at - 8) {
      if (isData) *dataLengthAt = at + 4;
      return isData;
    }
    if (isData) return true;
    if (*formatTag == 0 && length >= 2 && std::memcmp(bytes + at, "fmt ", 4) == 0) {
      *formatTag = static_cast<uint16_t>(bytes[at + 8] | bytes[at + 9] << 8);
    }
    at += 8 + length;
    if (length & 1) {
      if (at == size) return false;
      ++at;
    }
  }
  return false;
}

// Sets one of SDL's hints for the WAV load and puts the previous value back.
class ScopedHint {
 public:
  ScopedHint(const char* name, const char* value) : name_(name) {
    const char* before = SDL_GetHint(name);
    had_ = before != nullptr;
    if (had_) before_ = before;
    SDL_SetHint(name, value);
  }
  ~ScopedHint() {
    if (had_) {
      SDL_SetHint(name_, before_.c_str());
    } else {
      SDL_ResetHint(name_);
    }
  }
  ScopedHint(const ScopedHint&) = delete;
  ScopedHint& operator=(const ScopedHint&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string before_;
};

constexpr uint16_t kMsAdpcmTag = 0x0002;
constexpr uint16_t kImaAdpcmTag = 0x0011;

bool DecodeWav(const uint8_t* bytes, size_t size, Converter& convert) {
  size_t dataLengthAt = 0;
  uint16_t formatTag = 0;
  if (size > static_cast<size_t>(INT32_MAX) ||
      !WalkWavChunks(bytes, size, &dataLengthAt, &formatTag)) {
    return false;
  }
  std::vector<uint8_t> patched;
  if (dataLengthAt != 0) {
    patched.assign(bytes, bytes + size);
    auto present = static_cast<uint32_t>(size - dataLengthAt - 4);
    for (int i = 0; i < 4; ++i) patched[dataLengthAt + i] = static_cast<uint8_t>(present >> (8 * i));
    bytes = patched.data();
  }
  ScopedHint truncation(SDL_HINT_WAVE_TRUNCATION, "dropframe");
  // ADPCM encoders pad the last block with silence; the fact chunk gives the
  // sound's true length in frames, and without it a looped sound would
  // stutter at every repeat. SDL cuts the sound to that count ("ignorezero"):
  // a count of 0 is ignored, and one longer than the blocks hold leaves the
  // blocks' length. A file without a fact chunk keeps the blocks' length.
  // PCM's data chunk is exact by itself; a fact chunk there is optional and
  // often left stale by editors, so it is not looked at.
  const bool blockCoded = formatTag == kMsAdpcmTag || formatTag == kImaAdpcmTag;
  ScopedHint fact(SDL_HINT_WAVE_FACT_CHUNK, blockCoded ? "ignorezero" : "ignore");
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return false;
  SDL_AudioSpec spec;
  Uint8* pcm = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &pcm, &length)) return false;
  size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  bool ok = frameBytes > 0 && convert.Begin(spec.format, spec.channels, spec.freq) &&
            convert.FitsFrames(length / frameBytes) && convert.Put(pcm, length) &&
            convert.Finish();
  SDL_FreeWAV(pcm);
  return ok;
}

// ---- Ogg Vorbis ---------------------------------------------------------------

struct MemoryFile {
  const uint8_t* bytes;
  size_t size;
  size_t at;
};

size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  size_t items = std::min(count, (file->size - file->at) / size);
  std::memcpy(dst, file->bytes + file->at, items * size);
  file->at += items * size;
  return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->at)
                     : whence == SEEK_END ? static_cast<ogg_int64_t>(file->size)
                                          : -1;
  if (base < 0) return -1;
  ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(file->size)) return -1;
  file->at = static_cast<size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

bool DecodeVorbis(const uint8_t* bytes, size_t size, Converter& convert,
                  std::vector<int16_t>& out, int channels) {
  MemoryFile file{bytes, size, 0};
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return false;
  bool ok = false;
  const vorbis_info* info = ov_info(&vf, -1);
  if (info && convert.Begin(AUDIO_S16LSB, info->channels, info->rate)) {
    // The declared length, when it is believable, sizes the output once.
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0 && convert.FitsFrames(static_cast<uint64_t>(total))) {
      out.reserve(convert.OutputFrames(static_cast<uint64_t>(total)) *
                  static_cast<size_t>(channels));
    }
    if (ov_seekable(&vf)) ov_pcm_seek(&vf, 0);
    static thread_local char piece[16 * 1024];
    ok = true;
    for (;;) {
      int link = 0;
      long got = ov_read(&vf, piece, sizeof piece, 0, 2, 1, &link);
      if (got == OV_HOLE) continue;  // a gap in the page stream: go on after it
      if (got == 0) break;
      if (got < 0) {
        // Damage further on: keep what decoded before it.
        ok = !out.empty();
        break;
      }
      // A chained file may change its format between links.
      const vorbis_info* linkInfo = ov_info(&vf, link);
      if (!linkInfo || !convert.Begin(AUDIO_S16LSB, linkInfo->channels, linkInfo->rate) ||
          !convert.Put(piece, static_cast<size_t>(got))) {
        ok = false;
        break;
      }
    }
    ok = ok && convert.Finish();
  }
  ov_clear(&vf);
  return ok;
}

// ---- MP3 ------------------------------------------------------------------------

bool DecodeMp3(const uint8_t* bytes, size_t size, Converter& convert,
               std::vector<int16_t>& out, int mixChannels) {
  static const bool ready = mpg123_init() == MPG123_OK;
  if (!ready) return false;
  int error = 0;
  mpg123_handle* mh = mpg123_new(nullptr, &error);
  if (!mh) return false;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Only 16-bit output, at whatever rate and channel count the file has.
  mpg123_format_none(mh);
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i) {
    mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  bool ok = mpg123_open_feed(mh) == MPG123_OK &&
            mpg123_set_filesize(mh, static_cast<off_t>(size)) == MPG123_OK &&
            mpg123_feed(mh, bytes, size) == MPG123_OK;
  bool any = false;
  static thread_local unsigned char piece[32 * 1024];
  while (ok) {
    size_t done = 0;
    int result = mpg123_read(mh, piece, sizeof piece, &done);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0, encoding = 0;
      ok = mpg123_getformat(mh, &rate, &channels, &encoding) == MPG123_OK &&
           encoding == MPG123_ENC_SIGNED_16 &&
           convert.Begin(AUDIO_S16SYS, channels, rate);
      // The length from the file's info frame (or its size), when believable,
      // sizes the output once.
      off_t length = mpg123_length(mh);
      if (ok && !any && length > 0 && convert.FitsFrames(static_cast<uint64_t>(length))) {
        out.reserve(convert.OutputFrames(static_cast<uint64_t>(length)) *
                    static_cast<size_t>(mixChannels));
      }
      continue;
    }
    if (done > 0) {
      ok = convert.Put(piece, done);
      any = true;
    }
    // Everything was fed at once: needing more means the end of the file.
    if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
    if (result != MPG123_OK) ok = any;  // keep what decoded before the damage
    if (result != MPG123_OK) break;
  }
  ok = ok && any && convert.Finish();
  mpg123_delete(mh);
  return ok;
}

}  // namespace

SoundFormat DetectSoundFormat(const uint8_t* bytes, size_t size) {
  if (!bytes || size < 4) return SoundFormat::Unknown;
  if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WAVE", 4) == 0) {
    return SoundFormat::Wav;
  }
  if (std::memcmp(bytes, "OggS", 4) == 0) return SoundFormat::Vorbis;
  if (std::memcmp(bytes, "ID3", 3) == 0) return SoundFormat::Mp3;
  // An MPEG audio frame header: 11 sync bits, a known version and layer.
  if (bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x18) != 0x08 &&
      (bytes[1] & 0x06) != 0) {
    return SoundFormat::Mp3;
  }
  return SoundFormat::Unknown;
}

bool DecodeSound(const uint8_t* bytes, size_t size, int rate, int channels,
                 std::vector<int16_t>& out, SoundFormat* format) {
  out.clear();
  SoundFormat kind = DetectSoundFormat(bytes, size);
  if (format) *format = kind;
  Converter convert(out, rate, channels);
  bool ok = false;
  switch (kind) {
    case SoundFormat::Wav: ok = DecodeWav(bytes, size, convert); break;
    case SoundFormat::Vorbis: ok = DecodeVorbis(bytes, size, convert, out, channels); break;
    case SoundFormat::Mp3: ok = DecodeMp3(bytes, size, convert, out, channels); break;
    case SoundFormat::Unknown: break;
  }
  // Whole frames only; a sound without a single frame is no sound.
  out.resize(out.size() - out.size() % static_cast<size_t>(channels));
  if (!ok || out.empty()) {
    std::vector<int16_t>().swap(out);
    return false;
  }
  if (out.capacity() - out.size() > out.size() / 16) out.shrink_to_fit();
  return true;
}

}  // namespace kit::detail
