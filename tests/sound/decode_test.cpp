// Creating sounds from WAV, Ogg Vorbis and MP3 bytes held in memory.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "platform/kit.h"
#include "platform/sound_decode.h"
#include "platform/testing.h"
#include "sound/fixtures.h"

using namespace sound_fixtures;
namespace kt = kit::testing;

namespace {

const double kFreqs[2] = {440.0, 880.0};

// Cycles per second of one channel, counted between firm crossings of zero
// (a little hysteresis so that codec noise near zero does not count).
double MeasureFrequency(const std::vector<int16_t>& pcm, int channels, int channel, int from,
                        int to, int rate) {
  int cycles = 0;
  int first = -1, last = -1;
  bool low = false;
  for (int i = from; i < to; ++i) {
    int16_t s = pcm[static_cast<size_t>(i) * channels + channel];
    if (s < -2000) low = true;
    if (low && s > 2000) {
      low = false;
      if (first < 0) {
        first = i;
      } else {
        ++cycles;
        last = i;
      }
    }
  }
  return cycles > 0 ? static_cast<double>(cycles) * rate / (last - first) : 0.0;
}

double MeasureRms(const std::vector<int16_t>& pcm, int channels, int channel, int from, int to) {
  double sum = 0;
  for (int i = from; i < to; ++i) {
    double s = pcm[static_cast<size_t>(i) * channels + channel];
    sum += s * s;
  }
  return std::sqrt(sum / (to - from));
}

struct DecodeCase {
  const char* name;
  char format;  // 'W', 'O', 'M'
  int rate;
  int channels;
  int bits;  // WAV only
};

class SoundDecode : public SoundTest, public ::testing::WithParamInterface<DecodeCase> {};

// Each format, rate and layout comes out at the mix rate, as long as the
// source, with each channel's pitch and level where they were.
TEST_P(SoundDecode, ComesOutAtTheMixRateWithPitchAndLevelKept) {
  const DecodeCase& c = GetParam();
  const double seconds = 0.5;
  std::vector<int16_t> pcm = Tone(c.rate, c.channels, seconds, kFreqs);
  Bytes file = c.format == 'W'   ? MakeWav(pcm, c.rate, c.channels, c.bits)
               : c.format == 'O' ? EncodeOgg(pcm, c.rate, c.channels)
                                 : EncodeMp3(pcm, c.rate, c.channels);
  int handle = kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size()));
  ASSERT_GT(handle, 0);
  EXPECT_EQ(kt::SoundEventLog().back().format, c.format);
  EXPECT_EQ(kt::SoundEventLog().back().result, handle);
  EXPECT_EQ(kt::LiveSoundCount(), 1);

  const int rate = kt::MixRate();
  const int channels = kt::MixChannels();
  ASSERT_EQ(rate, 44100);
  ASSERT_EQ(channels, 2);
  int expected = static_cast<int>(std::lround(seconds * rate));
  int frames = kt::SoundFrames(handle);
  if (c.rate == rate && c.format == 'W') {
    EXPECT_EQ(frames, expected);
  } else {
    EXPECT_NEAR(frames, expected, expected / 200) << "frames at the mix rate";
  }

  std::vector<int16_t> out = PlayAndMix(handle, kit::PLAY_BACKGROUND, frames + 500);
  int from = rate / 10, to = frames - rate / 10;
  for (int ch = 0; ch < channels; ++ch) {
    double freq = kFreqs[c.channels == 1 ? 0 : ch];
    EXPECT_NEAR(MeasureFrequency(out, channels, ch, from, to, rate), freq, freq * 0.01)
        << "channel " << ch;
    EXPECT_NEAR(MeasureRms(out, channels, ch, from, to), 16384 / std::sqrt(2.0), 16384 * 0.1)
        << "channel " << ch;
    // Once the sound has ended the mix is silent.
    EXPECT_EQ(MeasureRms(out, channels, ch, frames, frames + 500), 0.0);
  }
  if (c.channels == 1) {
    for (int i = 0; i < frames; ++i) ASSERT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecode,
    ::testing::Values(DecodeCase{"Wav16Stereo44100", 'W', 44100, 2, 16},
                      DecodeCase{"Wav8Mono22050", 'W', 22050, 1, 8},
                      DecodeCase{"Wav16Mono48000", 'W', 48000, 1, 16},
                      DecodeCase{"Wav16Stereo11025", 'W', 11025, 2, 16},
                      DecodeCase{"OggStereo44100", 'O', 44100, 2, 0},
                      DecodeCase{"OggMono22050", 'O', 22050, 1, 0},
                      DecodeCase{"Mp3Stereo44100", 'M', 44100, 2, 0},
                      DecodeCase{"Mp3Mono22050", 'M', 22050, 1, 0},
                      DecodeCase{"Mp3Stereo48000", 'M', 48000, 2, 0}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// WAV at the mix rate reaches the mixer sample for sample (8-bit samples
// scaled to 16 bits, mono on both channels), and the kit keeps its own copy of the bytes.
TEST_F(SoundTest, WavSamplesArriveExactlyAndTheCallersBytesAreNotKept) {
  struct Case {
    int channels;
    int bits;
  };
  for (Case c : {Case{2, 16}, Case{1, 8}}) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
    std::vector<int16_t> pcm;
    for (int i = 0; i < 600 * c.channels; ++i) pcm.push_back(static_cast<int16_t>((i * 97) << 4));
    if (c.bits == 8) {
      for (int16_t& s : pcm) s = static_cast<int16_t>(s & 0xFF00);
    }
    Bytes file = MakeWav(pcm, 44100, c.channels, c.bits);
    int handle = kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size()));
    ASSERT_GT(handle, 0);
    std::fill(file.begin(), file.end(), 0x5A);
    file = Bytes();
    std::vector<int16_t> out = PlayAndMix(handle, kit::PLAY_BACKGROUND, 600);
    for (int i = 0; i < 600; ++i) {
      for (int ch = 0; ch < 2; ++ch) {
        // SDL scales 8-bit samples by 32767 / 128, not 256.
        int expected = pcm[static_cast<size_t>(i) * c.channels + (c.channels == 2 ? ch : 0)];
        ASSERT_NEAR(out[2 * i + ch], expected, c.bits == 8 ? 1 : 0)
            << "frame " << i << " channel " << ch;
      }
    }
  }
}

// Files cut short decode as far as they go.
TEST_F(SoundTest, TruncatedFilesPlayWhatTheyHold) {
  // Long enough that half the Ogg file lies past its header pages.
  std::vector<int16_t> pcm = Tone(44100, 2, 4.0, kFreqs);
  Bytes wav = MakeWav(pcm, 44100, 2, 16);
  Bytes cutWav(wav.begin(), wav.begin() + 44 + 4 * 1000);  // header still claims 4 s
  Bytes hugeClaim = cutWav;
  for (int i = 40; i < 44; ++i) hugeClaim[i] = 0xFF;  // data chunk claims 4 GB
  Bytes ogg = EncodeOgg(pcm, 44100, 2);
  Bytes mp3 = EncodeMp3(pcm, 44100, 2);
  struct Case {
    const char* name;
    Bytes bytes;
    int minFrames, maxFrames;
  };
  const Case cases[] = {
      {"wav", cutWav, 1000, 1000},
      {"wav claiming 4 GB", hugeClaim, 1000, 1000},
      {"ogg", Bytes(ogg.begin(), ogg.begin() + ogg.size() / 2), 44100, 3 * 44100},
      {"mp3", Bytes(mp3.begin(), mp3.begin() + mp3.size() / 2), 44100, 3 * 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int handle = kit::CreateSoundFromFileData(c.bytes.data(), static_cast<int>(c.bytes.size()));
    ASSERT_GT(handle, 0);
    EXPECT_GE(kt::SoundFrames(handle), c.minFrames);
    EXPECT_LE(kt::SoundFrames(handle), c.maxFrames);
  }
}

Bytes WithBytes(Bytes b, size_t at, std::initializer_list<uint8_t> values) {
  for (uint8_t v : values) b.at(at++) = v;
  return b;
}

// Anything that does not decode to at least one frame gives -1 and creates
// nothing.
TEST_F(SoundTest, UndecodableBytesGiveMinusOne) {
  std::vector<int16_t> pcm = Tone(44100, 2, 0.2, kFreqs);
  Bytes wav = MakeWav(pcm, 44100, 2, 16);
  Bytes ogg = EncodeOgg(pcm, 44100, 2);
  Bytes mp3 = EncodeMp3(pcm, 44100, 2);
  std::mt19937 random(7);
  Bytes noise(20000);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  auto prefixed = [&noise](const char* head) {
    Bytes b = noise;
    std::memcpy(b.data(), head, std::strlen(head));
    return b;
  };
  // A WAV whose samples last longer than the kit accepts (15 minutes).
  Bytes tooLong = MakeWav(std::vector<int16_t>(4000 * 901, 0), 4000, 1, 8);

  struct Case {
    const char* name;
    Bytes bytes;
    int size;  // -2: the length of bytes
  };
  const Case cases[] = {
      {"empty", Bytes{}, 0},
      {"negative size", wav, -5},
      {"three bytes", Bytes{'R', 'I', 'F'}, -2},
      {"noise", noise, -2},
      {"wav header only", Bytes(wav.begin(), wav.begin() + 44), -2},
      {"wav cut inside fmt", Bytes(wav.begin(), wav.begin() + 30), -2},
      {"wav fmt chunk claims 4 GB", WithBytes(wav, 16, {0xF0, 0xFF, 0xFF, 0xFF}), -2},
      {"wav 0 channels", WithBytes(wav, 22, {0, 0}), -2},
      {"wav rate 0", WithBytes(wav, 24, {0, 0, 0, 0}), -2},
      {"wav 12-bit", WithBytes(wav, 34, {12, 0}), -2},
      {"wav mp3 payload", WithBytes(wav, 20, {0x55, 0}), -2},
      {"wav no data chunk", WithBytes(wav, 36, {'d', 'a', 't', 'x'}), -2},
      {"wav longer than 15 minutes", tooLong, -2},
      {"riff noise", prefixed("RIFF\x10\0\0\0WAVE"), -2},
      {"ogg first page only", Bytes(ogg.begin(), ogg.begin() + 58), -2},
      {"ogg noise", prefixed("OggS"), -2},
      {"ogg header damaged", WithBytes(ogg, 30, {0, 0, 0, 0, 0, 0}), -2},
      {"mp3 id3 noise", prefixed("ID3\x04\0\0\0\0\0\x10"), -2},
      {"mp3 frame sync then zeros", WithBytes(Bytes(4000, 0), 0, {0xFF, 0xFB, 0x90, 0x64}), -2},
      {"mp3 first frame only", Bytes(mp3.begin(), mp3.begin() + 4), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int size = c.size == -2 ? static_cast<int>(c.bytes.size()) : c.size;
    EXPECT_EQ(kit::CreateSoundFromFileData(c.bytes.empty() ? nullptr : c.bytes.data(), size), -1);
    EXPECT_EQ(kt::SoundEventLog().back().result, -1);
  }
  EXPECT_EQ(kt::LiveSoundCount(), 0);
}

// Damaged copies of good files either decode or give -1; never a crash (the
// sanitizer build runs this too). Decoded on the worker, a damaged file
// whose header opens gives what the decode inside the call gives, sample for
// sample, or, when its body turns out not to decode, a sound that plays
// nothing.
TEST_F(SoundTest, DamagedFilesNeverCrash) {
  std::vector<int16_t> pcm = Tone(22050, 1, 0.3, kFreqs);
  const Bytes good[] = {MakeWav(pcm, 22050, 1, 16), EncodeOgg(pcm, 22050, 1),
                        EncodeMp3(pcm, 22050, 1)};
  std::mt19937 random(11);
  int bodiesThatFailed = 0;
  for (const Bytes& file : good) {
    for (int round = 0; round < 150; ++round) {
      Bytes damaged = file;
      int flips = 1 + static_cast<int>(random() % 8);
      for (int i = 0; i < flips; ++i) {
        damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
      }
      if (random() % 3 == 0) damaged.resize(random() % damaged.size() + 1);
      std::vector<int16_t> inTheCall;
      bool decodes = kit::detail::DecodeSound(damaged.data(), damaged.size(), kt::MixRate(),
                                              kt::MixChannels(), inTheCall, nullptr);
      int handle = kit::CreateSoundFromFileData(damaged.data(), static_cast<int>(damaged.size()));
      if (handle == -1) {
        EXPECT_FALSE(decodes) << "round " << round;
        continue;
      }
      SCOPED_TRACE(testing::Message() << "round " << round);
      int frames = kt::SoundFrames(handle);
      ASSERT_EQ(frames, static_cast<int>(inTheCall.size() / 2));
      if (!decodes) ++bodiesThatFailed;
      std::vector<int16_t> out = PlayAndMix(handle, kit::PLAY_LOOP, frames + 10);
      EXPECT_EQ(kt::IsSoundPlaying(handle), decodes);
      for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(out[2 * i], inTheCall[2 * i]) << "frame " << i;
        ASSERT_EQ(out[2 * i + 1], inTheCall[2 * i + 1]) << "frame " << i;
      }
      for (int i = 2 * frames; i < static_cast<int>(out.size()); ++i) {
        ASSERT_EQ(out[i], decodes ? inTheCall[i - 2 * frames] : 0) << "sample " << i;
      }
      kit::ReleaseAllSounds(0);
    }
  }
  // The damage hits bodies as well as headers.
  EXPECT_GT(bodiesThatFailed, 0);
}

}  // namespace
