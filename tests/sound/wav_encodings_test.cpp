// WAV files as sox and ffmpeg write them: ADPCM sounds last as long as their
// fact chunk says, not as long as the padded last block; encodings the game
// does not read are refused.
#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/kit.h"
#include "platform/testing.h"
#include "sound/fixtures.h"

using namespace sound_fixtures;
namespace kt = kit::testing;

namespace {

uint32_t Le32(const Bytes& b, size_t at) {
  return uint32_t{b.at(at)} | uint32_t{b.at(at + 1)} << 8 | uint32_t{b.at(at + 2)} << 16 |
         uint32_t{b.at(at + 3)} << 24;
}
uint16_t Le16(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
void PutLe32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// Where the chunk with this id starts (its id), or 0.
size_t FindChunk(const Bytes& wav, const char* id) {
  for (size_t at = 12; at + 8 <= wav.size(); at += 8 + ((Le32(wav, at + 4) + 1) & ~1u)) {
    if (std::memcmp(&wav[at], id, 4) == 0) return at;
  }
  return 0;
}

// Frames the ADPCM blocks of the data chunk hold, padding included.
uint32_t BlockFrames(const Bytes& wav) {
  size_t fmt = FindChunk(wav, "fmt ");
  size_t data = FindChunk(wav, "data");
  const uint32_t blockAlign = Le16(wav, fmt + 8 + 12);
  const uint32_t framesPerBlock = Le16(wav, fmt + 8 + 18);
  EXPECT_EQ(Le32(wav, data + 4) % blockAlign, 0u) << "whole blocks";
  return Le32(wav, data + 4) / blockAlign * framesPerBlock;
}

Bytes WithFactCount(Bytes wav, uint32_t frames) {
  PutLe32(wav, FindChunk(wav, "fact") + 8, frames);
  return wav;
}

Bytes WithoutFact(Bytes wav) {
  size_t fact = FindChunk(wav, "fact");
  wav.erase(wav.begin() + static_cast<long>(fact),
            wav.begin() + static_cast<long>(fact + 8 + Le32(wav, fact + 4)));
  PutLe32(wav, 4, static_cast<uint32_t>(wav.size() - 8));
  return wav;
}

int FramesAtMixRate(const Bytes& file) {
  int handle = kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size()));
  EXPECT_GT(handle, 0);
  return handle > 0 ? kt::SoundFrames(handle) : -1;
}

// The fact chunk's count, to the frame, when it is above 0 and within the
// blocks; the blocks' length without a believable count. The fixtures' rates
// divide the mix rate, so the frame counts scale exactly.
TEST_F(SoundTest, AdpcmSoundsLastAsLongAsTheirFactChunkSays) {
  struct Fixture {
    const char* name;
    int rate;
  } fixtures[] = {{"tone-ms-adpcm.wav", 11025}, {"tone-ima-adpcm.wav", 22050}};
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const Bytes wav = ReadEncoded(f.name);
    ASSERT_NE(FindChunk(wav, "fact"), 0u);
    const uint32_t fact = Le32(wav, FindChunk(wav, "fact") + 8);
    const uint32_t blocks = BlockFrames(wav);
    ASSERT_LT(fact, blocks) << "the encoder padded the last block";
    ASSERT_EQ(kt::MixRate() % f.rate, 0);
    const int scale = kt::MixRate() / f.rate;
    struct Case {
      const char* name;
      Bytes bytes;
      uint32_t frames;
    } cases[] = {
        {"as written", wav, fact},
        {"without fact", WithoutFact(wav), blocks},
        {"fact 0", WithFactCount(wav, 0), blocks},
        {"fact beyond the blocks", WithFactCount(wav, blocks + 100), blocks},
        {"fact of one frame", WithFactCount(wav, 1), 1},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(FramesAtMixRate(c.bytes), static_cast<int>(c.frames) * scale);
    }
    kit::ReleaseAllSounds(0);
  }
}

// The kit sets SDL's WAV hints only for its own load and puts back what was
// there before, set or not.
TEST_F(SoundTest, WavLoadsLeaveSdlsHintsAsTheyFoundThem) {
  const Bytes wav = ReadEncoded("tone-ms-adpcm.wav");
  for (const char* before : {"strict", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(before ? before : "unset");
    SDL_ResetHint(SDL_HINT_WAVE_FACT_CHUNK);
    if (before) SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, before);
    FramesAtMixRate(wav);
    const char* after = SDL_GetHint(SDL_HINT_WAVE_FACT_CHUNK);
    EXPECT_EQ(after ? std::string(after) : "unset", before ? before : "unset");
  }
}

// PCM's data chunk gives its length; a fact chunk there is not looked at.
TEST_F(SoundTest, PcmWavKeepsItsLengthWhateverItsFactChunkSays) {
  Bytes pcm = MakeWavConstant(1000, 1234);
  Bytes withFact(pcm.begin(), pcm.begin() + 36);
  const uint8_t fact[] = {'f', 'a', 'c', 't', 4, 0, 0, 0, 100, 0, 0, 0};
  withFact.insert(withFact.end(), std::begin(fact), std::end(fact));
  withFact.insert(withFact.end(), pcm.begin() + 36, pcm.end());
  PutLe32(withFact, 4, static_cast<uint32_t>(withFact.size() - 8));
  EXPECT_EQ(FramesAtMixRate(withFact), 1000);
}

// Encodings inside WAV that the game does not read give -1 and create nothing.
TEST_F(SoundTest, GsmAndMp3InWavAreRefused) {
  for (const char* name : {"tone-gsm.wav", "tone-mp3.wav"}) {
    const Bytes file = ReadEncoded(name);
    ASSERT_FALSE(file.empty()) << name;
    EXPECT_EQ(kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size())), -1)
        << name;
  }
  EXPECT_EQ(kt::LiveSoundCount(), 0);
}

}  // namespace
