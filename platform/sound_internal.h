// What the sound table and the mixer share. The table is written by the game's
// thread; the mixer runs on SDL's audio thread. Every field the mixer touches
// (`playing`, `loop`, `position` and the playing list) changes only while the
// mixer is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::detail {

// Far above the 74 sounds a battle holds at once.
constexpr int kSoundSlots = 1024;

struct SoundSlot {
  std::vector<int16_t> pcm;  // interleaved, at the mixer's rate and channels
  size_t frames = 0;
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

// Held while the game's thread changes what the mixer reads. Without an open
// device there is no other thread and these do nothing.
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

}  // namespace kit::detail
