// Playing, restarting, looping, mixing and releasing sounds, and what stays
// true without an audio device.
#include <climits>
#include <set>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "sound/fixtures.h"

using namespace sound_fixtures;
namespace kt = kit::testing;

namespace {

int16_t Ramp(int i) { return static_cast<int16_t>(i); }
int16_t NegRamp(int i) { return static_cast<int16_t>(-i); }

int Create(const Bytes& file) {
  return kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size()));
}

std::vector<int16_t> Mix(int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  kt::MixFrames(out.data(), frames);
  return out;
}

// A replay of a playing sound stops it and starts it again from its first
// frame: the same handle never sounds twice at once.
TEST_F(SoundTest, ReplayRestartsFromTheFirstFrame) {
  int ramp = Create(MakeWavFrames(1000, Ramp, NegRamp));
  ASSERT_GT(ramp, 0);
  EXPECT_EQ(kit::PlaySoundHandle(ramp, kit::PLAY_BACKGROUND, 1), 0);
  Mix(300);
  EXPECT_EQ(kt::SoundPosition(ramp), 300);
  EXPECT_EQ(kit::PlaySoundHandle(ramp, kit::PLAY_BACKGROUND, 1), 0);
  std::vector<int16_t> out = Mix(200);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(out[2 * i], i) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], -i) << "frame " << i;
  }
  ASSERT_EQ(kt::SoundLog().size(), 2u);
  EXPECT_EQ(kt::SoundLog()[1].handle, ramp);
  EXPECT_EQ(kt::SoundLog()[1].mode, kit::PLAY_BACKGROUND);
  EXPECT_EQ(kt::SoundLog()[1].fromStart, 1);
  EXPECT_EQ(kt::SoundLog()[1].result, 0);
}

// Mode 1 plays once and falls silent; the handle stays valid and plays again.
TEST_F(SoundTest, PlayOnceEndsAndCanBeReplayed) {
  int ramp = Create(MakeWavFrames(1000, Ramp, Ramp));
  std::vector<int16_t> out = PlayAndMix(ramp, kit::PLAY_BACKGROUND, 1500);
  for (int i = 0; i < 1500; ++i) ASSERT_EQ(out[2 * i], i < 1000 ? i : 0) << "frame " << i;
  EXPECT_FALSE(kt::IsSoundPlaying(ramp));
  EXPECT_EQ(kt::SoundFrames(ramp), 1000);
  out = PlayAndMix(ramp, kit::PLAY_BACKGROUND, 10);
  EXPECT_EQ(out[2 * 9], 9);
  EXPECT_TRUE(kt::IsSoundPlaying(ramp));
}

// Mode 3 loops without a gap: the frame after the last is the first, over
// several passes and across mix calls of any size.
TEST_F(SoundTest, LoopGoesOnWithoutAGap) {
  int ramp = Create(MakeWavFrames(1000, Ramp, NegRamp));
  kit::PlaySoundHandle(ramp, kit::PLAY_LOOP, 1);
  std::vector<int16_t> out;
  for (int piece : {1, 999, 1, 777, 1222, 3000}) {
    std::vector<int16_t> part = Mix(piece);
    out.insert(out.end(), part.begin(), part.end());
  }
  for (size_t i = 0; i < out.size() / 2; ++i) {
    ASSERT_EQ(out[2 * i], static_cast<int>(i % 1000)) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], -static_cast<int>(i % 1000)) << "frame " << i;
  }
  EXPECT_TRUE(kt::IsSoundPlaying(ramp));
}

// Different sounds add up, each from its own start; the sum is clipped to
// 16 bits once, after every sound was added, and never wraps around.
TEST_F(SoundTest, SoundsMixBySumClippedOnce) {
  int ramp = Create(MakeWavFrames(1000, Ramp, NegRamp));
  int hundred = Create(MakeWavConstant(500, 100));
  kit::PlaySoundHandle(ramp, kit::PLAY_BACKGROUND, 1);
  Mix(200);
  kit::PlaySoundHandle(hundred, kit::PLAY_BACKGROUND, 1);
  std::vector<int16_t> out = Mix(1000);
  for (int i = 0; i < 1000; ++i) {
    int ramped = i + 200 < 1000 ? i + 200 : 0;
    int added = i < 500 ? 100 : 0;
    ASSERT_EQ(out[2 * i], ramped + added) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], -ramped + added) << "frame " << i;
  }

  struct Case {
    std::vector<int16_t> levels;
    int16_t expected;
  };
  const Case cases[] = {
      {{30000, 30000}, 32767},
      {{-30000, -30000}, -32768},
      {{32767, 1}, 32767},
      {{-32768, -1}, -32768},
      {{30000, 30000, -30000}, 30000},
      {{20000, 20000, 20000, -32768, -32768}, -5536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels.size() << " sounds, expecting " << c.expected);
    kit::ReleaseAllSounds(0);
    for (int16_t level : c.levels) kit::PlaySoundHandle(Create(MakeWavConstant(64, level)), 1, 1);
    out = Mix(64);
    for (int16_t s : out) ASSERT_EQ(s, c.expected);
  }
}

// Handles that name no live sound do nothing and give -1; a handle is never
// 0 or -1 and never comes back after it was released.
TEST_F(SoundTest, InvalidAndStaleHandlesDoNothing) {
  Bytes wav = MakeWavConstant(100, 1000);
  int stale = Create(wav);
  kit::ReleaseAllSounds(0);
  int live = Create(wav);
  ASSERT_NE(live, stale);
  for (int handle : {-1, 0, 1, 1024, 12345, INT_MIN, INT_MAX, 0x40000000, stale, live + 1,
                     live ^ (1 << 10), live & ~0x40000000}) {
    SCOPED_TRACE(handle);
    EXPECT_EQ(kit::PlaySoundHandle(handle, kit::PLAY_LOOP, 1), -1);
    EXPECT_EQ(kt::SoundLog().back().result, -1);
    EXPECT_FALSE(kt::IsSoundPlaying(handle));
    EXPECT_EQ(kt::SoundFrames(handle), -1);
  }
  for (int16_t s : Mix(100)) ASSERT_EQ(s, 0);
  EXPECT_EQ(kit::PlaySoundHandle(live, kit::PLAY_BACKGROUND, 1), 0);
  EXPECT_EQ(Mix(1)[0], 1000);

  std::set<int> seen{stale, live};
  for (int i = 0; i < 3000; ++i) {
    int handle = Create(wav);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(seen.insert(handle).second) << "handle given twice: " << handle;
    if (i % 7 == 0) kit::ReleaseAllSounds(0);
  }
}

// ReleaseAllSounds silences and frees every sound at once, playing or not.
TEST_F(SoundTest, ReleaseAllStopsAndFreesEverything) {
  int music = Create(MakeWavConstant(4000, 300));
  int effect = Create(MakeWavConstant(4000, 20));
  int idle = Create(MakeWavConstant(10, 1));
  kit::PlaySoundHandle(music, kit::PLAY_LOOP, 1);
  kit::PlaySoundHandle(effect, kit::PLAY_BACKGROUND, 1);
  EXPECT_EQ(Mix(10)[0], 320);
  EXPECT_EQ(kt::LiveSoundCount(), 3);
  EXPECT_EQ(kit::ReleaseAllSounds(0), 0);
  EXPECT_EQ(kt::LiveSoundCount(), 0);
  EXPECT_EQ(kt::SoundEventLog().back().kind, kt::SoundEvent::ReleaseAll);
  for (int handle : {music, effect, idle}) EXPECT_EQ(kit::PlaySoundHandle(handle, 1, 1), -1);
  for (int16_t s : Mix(500)) ASSERT_EQ(s, 0);
}

// Without a device (SDL's dummy driver here) sounds load at 44100 Hz stereo
// and play silently; the mixer only moves when pulled.
TEST_F(SoundTest, NoDeviceStillLoadsAndPlays) {
  kit::detail::ResetAudio();
  kit::detail::StartAudio(false);
  EXPECT_EQ(kt::MixRate(), 44100);
  EXPECT_EQ(kt::MixChannels(), 2);
  int sound = Create(MakeWavConstant(100, 7));
  ASSERT_GT(sound, 0);
  EXPECT_EQ(kit::PlaySoundHandle(sound, kit::PLAY_BACKGROUND, 1), 0);
  EXPECT_EQ(kt::SoundPosition(sound), 0);
  EXPECT_EQ(Mix(1)[0], 7);
  kit::detail::StopAudio();
  EXPECT_EQ(kt::LiveSoundCount(), 0);
}

// The kit ends the program when its sound table overflows; with the exit
// stopped by the test, the overflowing creation gives -1.
int gExitCode = 0;
TEST_F(SoundTest, TableOverflowEndsTheProgram) {
  kt::SetExitFunction([](int code) { gExitCode = code; });
  Bytes wav = MakeWavConstant(4, 1);
  for (int i = 0; i < 1024; ++i) ASSERT_GT(Create(wav), 0) << "sound " << i;
  EXPECT_EQ(gExitCode, 0);
  EXPECT_EQ(Create(wav), -1);
  EXPECT_EQ(gExitCode, -1);
  kt::SetExitFunction(nullptr);
}

}  // namespace
