// Sounds decoded on the decoding worker: the same samples as a decode inside
// the creation call, played while the decode is still going, played sounds
// decoded first, and releases and shutdowns with decodes in flight.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/sound_decode.h"
#include "platform/sound_internal.h"
#include "platform/sound_jobs.h"
#include "platform/testing.h"
#include "sound/fixtures.h"

using namespace sound_fixtures;
namespace kt = kit::testing;

namespace {

const double kFreqs[2] = {440.0, 660.0};

int Create(const Bytes& file) {
  return kit::CreateSoundFromFileData(file.data(), static_cast<int>(file.size()));
}

// What the decode inside the creation call makes of the file.
std::vector<int16_t> DecodedInTheCall(const Bytes& file) {
  std::vector<int16_t> pcm;
  EXPECT_TRUE(kit::detail::DecodeSound(file.data(), file.size(), kt::MixRate(), kt::MixChannels(),
                                       pcm, nullptr));
  return pcm;
}

// Mixes without waiting for any decode, as the device does.
std::vector<int16_t> MixAsTheDevice(int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  kit::detail::LockMixer();
  kit::detail::MixPlayingSounds(out.data(), frames);
  kit::detail::UnlockMixer();
  return out;
}

// Checks that `out` holds the frames [from, from + out frames) of `pcm`.
void ExpectFrames(const std::vector<int16_t>& out, const std::vector<int16_t>& pcm, size_t from) {
  for (size_t i = 0; i < out.size(); ++i) {
    ASSERT_EQ(out[i], pcm[2 * from + i]) << "frame " << from + i / 2 << " channel " << i % 2;
  }
}

// Holds the decoding worker at every publish until the test lets it go on
// (or lets it run freely), and notes which decodes completed, in order.
class WorkerGate {
 public:
  struct Event {
    size_t frames;  // published so far, or the whole length once complete
    bool complete;
  };

  WorkerGate() {
    gGate = this;
    kit::detail::SetSoundPublishHook(&Hook);
  }
  ~WorkerGate() {
    RunFreely();
    kit::detail::SetSoundPublishHook(nullptr);
    gGate = nullptr;
  }

  // Waits until the worker stands at a publish of `handle`, or has
  // completed it.
  Event WaitFor(int handle) {
    std::unique_lock<std::mutex> hold(lock_);
    Event event{};
    changed_.wait(hold, [&] {
      for (const auto& [h, frames] : completions_) {
        if (h == handle) event = Event{frames, true};
      }
      if (!event.complete && waitingHandle_ == handle) event = Event{waitingFrames_, false};
      return event.complete || waitingHandle_ == handle;
    });
    return event;
  }
  // Lets the waiting worker go on to its next publish.
  void Step() {
    std::lock_guard<std::mutex> hold(lock_);
    waitingHandle_ = 0;
    ++steps_;
    changed_.notify_all();
  }
  void RunFreely() {
    std::lock_guard<std::mutex> hold(lock_);
    free_ = true;
    changed_.notify_all();
  }
  // The decodes completed, in order, with their frames, once there are
  // `count` of them.
  std::vector<std::pair<int, size_t>> WaitForCompletions(size_t count) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return completions_.size() >= count; });
    return completions_;
  }

 private:
  static void Hook(int handle, size_t frames, bool complete) {
    WorkerGate& g = *gGate;
    std::unique_lock<std::mutex> hold(g.lock_);
    if (complete) {
      g.completions_.emplace_back(handle, frames);
      g.changed_.notify_all();
      return;
    }
    if (g.free_) return;
    const int step = g.steps_;
    g.waitingHandle_ = handle;
    g.waitingFrames_ = frames;
    g.changed_.notify_all();
    g.changed_.wait(hold, [&] { return g.free_ || g.steps_ != step; });
  }

  static inline WorkerGate* gGate = nullptr;
  std::mutex lock_;
  std::condition_variable changed_;
  int waitingHandle_ = 0;
  size_t waitingFrames_ = 0;
  int steps_ = 0;
  bool free_ = false;
  std::vector<std::pair<int, size_t>> completions_;
};

struct Fixture {
  const char* name;
  Bytes file;
};

// Real sounds of every format, most of them at a rate the mixer converts.
std::vector<Fixture> Sounds() {
  const double seconds = 1.5;
  auto tone = [&](int rate, int channels) { return Tone(rate, channels, seconds, kFreqs); };
  return {
      {"wav 16-bit mono 22050", MakeWav(tone(22050, 1), 22050, 1, 16)},
      {"wav 8-bit stereo 11025", MakeWav(tone(11025, 2), 11025, 2, 8)},
      {"wav ms adpcm", ReadEncoded("tone-ms-adpcm.wav")},
      {"ogg stereo 44100", EncodeOgg(tone(44100, 2), 44100, 2)},
      {"ogg mono 22050", EncodeOgg(tone(22050, 1), 22050, 1)},
      {"mp3 mono 22050", EncodeMp3(tone(22050, 1), 22050, 1)},
      {"mp3 stereo 48000", EncodeMp3(tone(48000, 2), 48000, 2)},
  };
}

// Created together, so that the worker decodes them one after the other
// while the test goes on, every sound plays the samples the decode inside
// the creation call makes, to the last one.
TEST_F(SoundTest, WorkerDecodesTheSameSamplesAsTheCreationCall) {
  std::vector<Fixture> sounds = Sounds();
  std::vector<int> handles;
  for (const Fixture& f : sounds) {
    ASSERT_FALSE(f.file.empty()) << f.name;
    handles.push_back(Create(f.file));
  }
  for (size_t k = 0; k < sounds.size(); ++k) {
    SCOPED_TRACE(sounds[k].name);
    std::vector<int16_t> expected = DecodedInTheCall(sounds[k].file);
    ASSERT_GT(handles[k], 0);
    ASSERT_EQ(kt::SoundFrames(handles[k]), static_cast<int>(expected.size() / 2));
    std::vector<int16_t> out = PlayAndMix(handles[k], kit::PLAY_BACKGROUND, kt::SoundFrames(handles[k]));
    ExpectFrames(out, expected, 0);
    EXPECT_FALSE(kt::IsSoundPlaying(handles[k]));
  }
  // Decoded inside the call, the same files give the same sounds.
  kt::SetSoundDecodeThreads(0);
  for (const Fixture& f : sounds) {
    SCOPED_TRACE(f.name);
    int handle = Create(f.file);
    std::vector<int16_t> expected = DecodedInTheCall(f.file);
    ASSERT_EQ(kt::SoundFrames(handle), static_cast<int>(expected.size() / 2));
    ExpectFrames(PlayAndMix(handle, kit::PLAY_BACKGROUND, kt::SoundFrames(handle)), expected, 0);
  }
}

// A sound played while the worker is still on it plays the frames decoded
// so far, then waits silent at its position (a looped one does not wrap),
// and goes on exactly there as more frames come: the whole sound is the one
// the creation call would have decoded.
TEST_F(SoundTest, PlaybackStartsBeforeTheDecodeEnds) {
  std::vector<Fixture> sounds = Sounds();
  for (const Fixture& f : sounds) {
    SCOPED_TRACE(f.name);
    std::vector<int16_t> expected = DecodedInTheCall(f.file);
    const size_t length = expected.size() / 2;
    WorkerGate gate;
    int handle = Create(f.file);
    ASSERT_GT(handle, 0);
    WorkerGate::Event first = gate.WaitFor(handle);
    ASSERT_FALSE(first.complete);
    const size_t published = first.frames;
    ASSERT_GT(published, 0u);
    ASSERT_LT(published, length);

    EXPECT_EQ(kit::PlaySoundHandle(handle, kit::PLAY_LOOP, 1), 0);
    std::vector<int16_t> out = MixAsTheDevice(static_cast<int>(published) + 300);
    ExpectFrames(std::vector<int16_t>(out.begin(), out.begin() + 2 * published), expected, 0);
    for (size_t i = 2 * published; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "sample " << i;

    // Piece by piece, the sound goes on from where it waited.
    size_t played = published;
    for (int step = 0; step < 3; ++step) {
      gate.Step();
      WorkerGate::Event next = gate.WaitFor(handle);
      if (next.complete) break;
      ASSERT_GE(next.frames, played);
      ASSERT_LT(next.frames, length);
      ExpectFrames(MixAsTheDevice(static_cast<int>(next.frames - played)), expected, played);
      played = next.frames;
    }
    gate.RunFreely();
    ASSERT_EQ(kt::SoundFrames(handle), static_cast<int>(length));
    ExpectFrames(MixAsTheDevice(static_cast<int>(length - played)), expected, played);
    // Complete, the loop wraps to the first frame.
    ExpectFrames(MixAsTheDevice(100), expected, 0);
    kit::ReleaseAllSounds(0);
  }
}

// Sounds are decoded in the order they were created, except that a sound
// asked to play goes before the ones still waiting (the battle music is
// created after dozens of voices and played at once).
TEST_F(SoundTest, PlayedSoundIsDecodedBeforeTheWaitingOnes) {
  std::vector<Fixture> sounds = Sounds();
  WorkerGate gate;
  std::vector<int> handles;
  for (const Fixture& f : sounds) handles.push_back(Create(f.file));
  ASSERT_FALSE(gate.WaitFor(handles[0]).complete);
  kit::PlaySoundHandle(handles[5], kit::PLAY_BACKGROUND, 1);
  kit::PlaySoundHandle(handles[3], kit::PLAY_BACKGROUND, 1);
  gate.RunFreely();
  std::vector<int> order;
  for (const auto& [handle, frames] : gate.WaitForCompletions(handles.size())) order.push_back(handle);
  std::vector<int> expected = {handles[0], handles[3], handles[5], handles[1],
                               handles[2], handles[4], handles[6]};
  EXPECT_EQ(order, expected);
}

// ReleaseAllSounds with one decode running and others waiting: the running
// one stops, the waiting ones never start, nothing plays, and the worker goes
// on with the sounds created after.
TEST_F(SoundTest, ReleaseAllWithDecodesInFlight) {
  std::vector<Fixture> sounds = Sounds();
  std::vector<int> released;
  {
    WorkerGate gate;
    for (const Fixture& f : sounds) released.push_back(Create(f.file));
    ASSERT_FALSE(gate.WaitFor(released[0]).complete);
    kit::PlaySoundHandle(released[0], kit::PLAY_LOOP, 1);
    kit::PlaySoundHandle(released[4], kit::PLAY_LOOP, 1);
    MixAsTheDevice(100);
    kit::ReleaseAllSounds(0);
    EXPECT_EQ(kt::LiveSoundCount(), 0);
    gate.RunFreely();
    // The one that was running completes empty once it has stopped.
    std::vector<std::pair<int, size_t>> expected = {{released[0], 0}};
    EXPECT_EQ(gate.WaitForCompletions(1), expected);
    int after = Create(sounds[3].file);
    const size_t length = DecodedInTheCall(sounds[3].file).size() / 2;
    EXPECT_EQ(kt::SoundFrames(after), static_cast<int>(length));
    expected.emplace_back(after, length);
    EXPECT_EQ(gate.WaitForCompletions(2), expected);
  }
  for (int handle : released) EXPECT_EQ(kit::PlaySoundHandle(handle, kit::PLAY_LOOP, 1), -1);
  kit::ReleaseAllSounds(0);
  for (int16_t s : MixAsTheDevice(2000)) ASSERT_EQ(s, 0);

  // Shutting the sound down (as ShutdownKit does) with decodes running and
  // waiting, one of them playing.
  for (const Fixture& f : sounds) kit::PlaySoundHandle(Create(f.file), kit::PLAY_LOOP, 1);
  MixAsTheDevice(500);
  kit::detail::StopAudio();
  EXPECT_EQ(kt::LiveSoundCount(), 0);
  for (int16_t s : MixAsTheDevice(500)) ASSERT_EQ(s, 0);
}

}  // namespace
