// What the sound table, the mixer and the sound decoding worker share. The
// table is written by the game's thread; the mixer runs on SDL's audio
// thread; the worker publishes decoded samples as it goes. Every field the
// mixer touches (a slot's `pcm`, `playing`, `loop`, `position`, what a
// SoundPcm publishes, and the playing list) changes only while the mixer
// is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit::detail {

// Far above the 74 sounds a battle holds at once.
constexpr int kSoundSlots = 1024;

struct SoundJob;

// One sound's samples: interleaved, at the mixer's rate and channels. While
// its decode runs, `frames` grows as pieces are published; the mixer plays
// only those. `complete` says `frames` is the sound's whole length (0 when
// its body did not decode).
struct SoundPcm {
  // ---- Under the mixer lock ------------------------------------------------
  const int16_t* samples = nullptr;
  size_t frames = 0;
  bool complete = false;
  // ---- The storage: written only by the decode until it is complete ----
  std::vector<int16_t> storage;
};

struct SoundSlot {
  std::shared_ptr<SoundPcm> pcm;  // set while live
  // The decode, while one was queued for the sound (game's thread only).
  std::shared_ptr<SoundJob> job;
  size_t position = 0;  // next frame to play
  uint32_t generation = 0;
  bool live = false;
  bool playing = false;
  bool loop = false;
};

extern SoundSlot gSoundSlots[kSoundSlots];
// Slots of the sounds now playing, in the order they started.
extern int gPlayingSlots[kSoundSlots];
extern int gPlayingCount;

// The format every sound is converted to at load: the device's when one is
// open, else 44100 Hz stereo.
extern int gMixRate;
extern int gMixChannels;

// Held while the game's thread or the decoding worker changes what the
// mixer reads, and by the mixer while it mixes.
void LockMixer();
void UnlockMixer();

// Mixes the next `frames` frames of every playing sound into `out`
// (interleaved int16) and advances them. The caller holds the mixer lock.
void MixPlayingSounds(int16_t* out, int frames);

// Stops every sound and frees every slot (the device stays as it is).
void ReleaseEverySound();
int CountLiveSounds();
// Back to no logs.
void ClearSoundLogs();
// Back to the game's decoding worker (tests may have asked for others).
void ResetSoundDecoding();

}  // namespace kit::detail
