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

// A source format the converter takes: anything else is a broken header.
bool SourceAccepted(int channels, long rate) {
  return channels >= 1 && channels <= kMaxSourceChannels && rate >= kMinSourceRate &&
         rate <= kMaxSourceRate;
}

// Frames `sourceFrames` frames at `sourceRate` become at `rate` (rounded).
size_t FramesAtRate(uint64_t sourceFrames, long sourceRate, int rate) {
  if (sourceRate <= 0) return 0;
  return static_cast<size_t>((sourceFrames * static_cast<uint64_t>(rate) +
                              static_cast<uint64_t>(sourceRate) / 2) /
                             static_cast<uint64_t>(sourceRate));
}

// Whether a sound of `sourceFrames` frames at `sourceRate` stays within
// kMaxSoundSeconds once converted.
bool FramesFit(uint64_t sourceFrames, long sourceRate, int rate) {
  return sourceFrames <= static_cast<uint64_t>(kMaxSourceRate) * kMaxSoundSeconds &&
         FramesAtRate(sourceFrames, sourceRate, rate) <=
             static_cast<size_t>(rate) * kMaxSoundSeconds;
}

// One conversion from a source format to the mixer's, appending to `out`
// and refusing to grow it beyond `maxSamples`. After every piece it
// publishes the frames that are final: those the resampler's padding at
// the end cannot reach.
class Converter {
 public:
  Converter(PcmOutput& out, int rate, int channels)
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
    if (!SourceAccepted(channels, rate)) return false;
    if (stream_ && format == format_ && channels == srcChannels_ &&
        rate == srcRate_) {
      return true;
    }
    if (!Finish()) return false;
    Close();
    srcFrameBytes_ = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
    srcFramesPut_ = 0;
    segmentStart_ = out_.samples.size();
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
    return FramesAtRate(sourceFrames, srcRate_, rate_);
  }
  bool FitsFrames(uint64_t sourceFrames) const { return FramesFit(sourceFrames, srcRate_, rate_); }

  // Converts source PCM, publishing what became final after every piece.
  bool Put(const void* data, size_t bytes) {
    srcFramesPut_ += bytes / srcFrameBytes_;
    return PutBytes(data, bytes, true);
  }

  // Frames of the output no later step changes: earlier formats' output,
  // and of this one only as many frames as the source put so far makes
  // (Finish cuts whatever the resampler adds beyond them).
  size_t SettledFrames() const {
    const size_t channels = static_cast<size_t>(channels_);
    const size_t have = out_.samples.size() / channels;
    if (!stream_) return have;
    return std::min(have, segmentStart_ / channels + OutputFrames(srcFramesPut_));
  }

  // Pushes out what the resampler still holds. SDL's flush leaves the last
  // few hundred frames inside the resampler when the data came in large
  // pieces, so silence goes in after the sound and the output is cut back to
  // the sound's own length (the resampler adds no delay at the start).
  bool Finish() {
    if (!stream_) return true;
    if (srcRate_ != rate_) {
      static const uint8_t silence[kPaddingFrames * kMaxSourceChannels * 4] = {};
      if (!PutBytes(silence, kPaddingFrames * srcFrameBytes_, false)) return false;
    }
    if (SDL_AudioStreamFlush(stream_) != 0 || !Drain()) return false;
    size_t keep = segmentStart_ + OutputFrames(srcFramesPut_) * static_cast<size_t>(channels_);
    if (out_.samples.size() > keep) out_.samples.resize(keep);
    Close();
    return true;
  }

 private:
  static constexpr size_t kPaddingFrames = 2048;

  bool PutBytes(const void* data, size_t bytes, bool publish) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (bytes > 0) {
      size_t n = std::min(bytes, kPieceBytes);
      if (!stream_ || SDL_AudioStreamPut(stream_, p, static_cast<int>(n)) != 0) return false;
      if (!Drain()) return false;
      if (publish && !out_.Publish(SettledFrames())) return false;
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
      std::vector<int16_t>& out = out_.samples;
      if (out.size() + samples > maxSamples_) return false;
      size_t at = out.size();
      // Growing by hand: the storage must only move through the output.
      if (at + samples > out.capacity()) out_.Reallocate(std::max(at + samples, 2 * at));
      out.resize(at + samples);
      int got = SDL_AudioStreamGet(stream_, out.data() + at, available);
      if (got < 0) return false;
      out.resize(at + static_cast<size_t>(got) / sizeof(int16_t));
      if (got == 0) return true;
    }
  }
  void Close() {
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = nullptr;
  }

  PcmOutput& out_;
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

// What every format's decoder shares: the conversion and the ending.
class DecoderBase : public SoundDecoder {
 public:
  DecoderBase(int rate, int channels) : rate_(rate), channels_(channels) {}
  bool Decode(PcmOutput& out) final {
    std::vector<int16_t>& samples = out.samples;
    samples.clear();
    bool ok = false;
    {
      Converter convert(out, rate_, channels_);
      ok = DecodeBody(convert, out);
    }
    // Whole frames only; a sound without a single frame is no sound.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels_));
    if (!ok || samples.empty()) {
      samples.clear();
      out.Reallocate(0);
      return false;
    }
    if (samples.capacity() - samples.size() > samples.size() / 16) out.Reallocate(samples.size());
    return true;
  }

 protected:
  // Converts the body, which Open has checked, into `out`.
  virtual bool DecodeBody(Converter& convert, PcmOutput& out) = 0;
  // Room for `frames` frames, before the first sample goes in.
  void Reserve(PcmOutput& out, size_t frames) const {
    size_t count = frames * static_cast<size_t>(channels_);
    if (count > out.samples.capacity()) out.Reallocate(count);
  }

  int rate_;
  int channels_;
};

template <typename Decoder>
std::unique_ptr<SoundDecoder> OpenAs(const uint8_t* bytes, size_t size, int rate, int channels) {
  auto decoder = std::make_unique<Decoder>(rate, channels);
  if (!decoder->Open(bytes, size)) return nullptr;
  return decoder;
}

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

// Everything in the file up to its samples is read when the sound is
// opened, with SDL's reader (which also unpacks ADPCM): a small sound
// effect's whole load. The body's conversion is what is left.
class WavDecoder : public DecoderBase {
 public:
  using DecoderBase::DecoderBase;
  ~WavDecoder() override {
    if (pcm_) SDL_FreeWAV(pcm_);
  }

  bool Open(const uint8_t* bytes, size_t size) {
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
    if (!SDL_LoadWAV_RW(rw, 1, &spec_, &pcm_, &length_)) {
      pcm_ = nullptr;
      return false;
    }
    // A file without a whole frame, or one too long, is no sound.
    size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec_.format) / 8) * spec_.channels;
    return frameBytes > 0 && SourceAccepted(spec_.channels, spec_.freq) &&
           FramesAtRate(length_ / frameBytes, spec_.freq, rate_) > 0 &&
           FramesFit(length_ / frameBytes, spec_.freq, rate_);
  }

 private:
  bool DecodeBody(Converter& convert, PcmOutput&) override {
    return convert.Begin(spec_.format, spec_.channels, spec_.freq) && convert.Put(pcm_, length_) &&
           convert.Finish();
  }

  SDL_AudioSpec spec_{};
  Uint8* pcm_ = nullptr;
  Uint32 length_ = 0;
};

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

// Opening reads the headers (and, the source being seekable, finds the
// length at the end of the stream); the body is read from a copy of the
// file the decoder keeps.
class VorbisDecoder : public DecoderBase {
 public:
  using DecoderBase::DecoderBase;
  ~VorbisDecoder() override {
    if (opened_) ov_clear(&vf_);
  }

  bool Open(const uint8_t* bytes, size_t size) {
    bytes_.assign(bytes, bytes + size);
    file_ = MemoryFile{bytes_.data(), bytes_.size(), 0};
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&file_, &vf_, nullptr, 0, callbacks) != 0) return false;
    opened_ = true;
    const vorbis_info* info = ov_info(&vf_, -1);
    return info && SourceAccepted(info->channels, info->rate);
  }

 private:
  bool DecodeBody(Converter& convert, PcmOutput& out) override {
    const vorbis_info* info = ov_info(&vf_, -1);
    if (!info || !convert.Begin(AUDIO_S16LSB, info->channels, info->rate)) return false;
    // The declared length, when it is believable, sizes the output once.
    ogg_int64_t total = ov_pcm_total(&vf_, -1);
    if (total > 0 && convert.FitsFrames(static_cast<uint64_t>(total))) {
      Reserve(out, convert.OutputFrames(static_cast<uint64_t>(total)));
    }
    if (ov_seekable(&vf_)) ov_pcm_seek(&vf_, 0);
    static thread_local char piece[16 * 1024];
    bool ok = true;
    for (;;) {
      int link = 0;
      long got = ov_read(&vf_, piece, sizeof piece, 0, 2, 1, &link);
      if (got == OV_HOLE) continue;  // a gap in the page stream: go on after it
      if (got == 0) break;
      if (got < 0) {
        // Damage further on: keep what decoded before it.
        ok = !out.samples.empty();
        break;
      }
      // A chained file may change its format between links.
      const vorbis_info* linkInfo = ov_info(&vf_, link);
      if (!linkInfo || !convert.Begin(AUDIO_S16LSB, linkInfo->channels, linkInfo->rate) ||
          !convert.Put(piece, static_cast<size_t>(got))) {
        ok = false;
        break;
      }
    }
    return ok && convert.Finish();
  }

  std::vector<uint8_t> bytes_;
  MemoryFile file_{};  // the decoder reads through this: it must not move
  OggVorbis_File vf_{};
  bool opened_ = false;
};

// ---- MP3 ------------------------------------------------------------------------

// Opening feeds the whole file to libmpg123 (which keeps its own copy) and
// reads up to the first frame's format; the body is every frame from there.
class Mp3Decoder : public DecoderBase {
 public:
  using DecoderBase::DecoderBase;
  ~Mp3Decoder() override {
    if (mh_) mpg123_delete(mh_);
  }

  bool Open(const uint8_t* bytes, size_t size) {
    static const bool ready = mpg123_init() == MPG123_OK;
    if (!ready) return false;
    int error = 0;
    mh_ = mpg123_new(nullptr, &error);
    if (!mh_) return false;
    mpg123_param(mh_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Only 16-bit output, at whatever rate and channel count the file has.
    mpg123_format_none(mh_);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
      mpg123_format(mh_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open_feed(mh_) != MPG123_OK ||
        mpg123_set_filesize(mh_, static_cast<off_t>(size)) != MPG123_OK ||
        mpg123_feed(mh_, bytes, size) != MPG123_OK) {
      return false;
    }
    // Up to the first format: a file where none is found holds no sound
    // (and no sample comes before it).
    for (;;) {
      size_t done = 0;
      int result = mpg123_read(mh_, gPiece, sizeof gPiece, &done);
      if (result == MPG123_NEW_FORMAT) return ReadFormat(&firstFormat_);
      if (result != MPG123_OK || done > 0) return false;
    }
  }

 private:
  struct Format {
    long rate = 0;
    int channels = 0;
    off_t length = 0;  // in source frames, from the info frame or the file's size
  };

  bool ReadFormat(Format* format) {
    int encoding = 0;
    bool ok = mpg123_getformat(mh_, &format->rate, &format->channels, &encoding) == MPG123_OK &&
              encoding == MPG123_ENC_SIGNED_16 && SourceAccepted(format->channels, format->rate);
    format->length = mpg123_length(mh_);
    return ok;
  }

  // Starts converting from a new format; the first one's length, when it
  // is believable, sizes the output once.
  bool BeginFormat(const Format& format, bool first, Converter& convert, PcmOutput& out) {
    if (!convert.Begin(AUDIO_S16SYS, format.channels, format.rate)) return false;
    if (first && format.length > 0 && convert.FitsFrames(static_cast<uint64_t>(format.length))) {
      Reserve(out, convert.OutputFrames(static_cast<uint64_t>(format.length)));
    }
    return true;
  }

  bool DecodeBody(Converter& convert, PcmOutput& out) override {
    bool ok = BeginFormat(firstFormat_, true, convert, out);
    bool any = false;
    while (ok) {
      size_t done = 0;
      int result = mpg123_read(mh_, gPiece, sizeof gPiece, &done);
      if (result == MPG123_NEW_FORMAT) {
        Format format;
        ok = ReadFormat(&format) && BeginFormat(format, !any, convert, out);
        continue;
      }
      if (done > 0) {
        ok = convert.Put(gPiece, done);
        any = true;
      }
      // Everything was fed at once: needing more means the end of the file.
      if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
      if (result != MPG123_OK) ok = any;  // keep what decoded before the damage
      if (result != MPG123_OK) break;
    }
    return ok && any && convert.Finish();
  }

  static thread_local unsigned char gPiece[32 * 1024];
  mpg123_handle* mh_ = nullptr;
  Format firstFormat_;
};
thread_local unsigned char Mp3Decoder::gPiece[32 * 1024];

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

void PcmOutput::Reallocate(size_t capacity) {
  std::vector<int16_t> moved;
  moved.reserve(std::max(capacity, samples.size()));
  moved.assign(samples.begin(), samples.end());
  samples.swap(moved);
  Moved();
}

std::unique_ptr<SoundDecoder> OpenSound(const uint8_t* bytes, size_t size, int rate, int channels,
                                        SoundFormat* format) {
  SoundFormat kind = DetectSoundFormat(bytes, size);
  if (format) *format = kind;
  switch (kind) {
    case SoundFormat::Wav: return OpenAs<WavDecoder>(bytes, size, rate, channels);
    case SoundFormat::Vorbis: return OpenAs<VorbisDecoder>(bytes, size, rate, channels);
    case SoundFormat::Mp3: return OpenAs<Mp3Decoder>(bytes, size, rate, channels);
    case SoundFormat::Unknown: break;
  }
  return nullptr;
}

bool DecodeSound(const uint8_t* bytes, size_t size, int rate, int channels,
                 std::vector<int16_t>& out, SoundFormat* format) {
  out.clear();
  std::unique_ptr<SoundDecoder> decoder = OpenSound(bytes, size, rate, channels, format);
  PcmOutput output(out);
  if (!decoder) {
    std::vector<int16_t>().swap(out);
    return false;
  }
  return decoder->Decode(output);
}

}  // namespace kit::detail
