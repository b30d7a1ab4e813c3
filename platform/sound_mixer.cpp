// The mixer and the audio device. Sounds are already in the device's format,
// so mixing is a sum: every playing sound at full volume, added up in 32 bits
// and clipped once to int16. (SDL_MixAudioFormat clips after every voice, so
// loud voices that cancel each other would come out wrong.) A sound still
// being decoded plays only the frames published so far.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/sound_internal.h"
#include "platform/sound_jobs.h"
#include "platform/testing.h"

namespace kit::detail {

SoundSlot gSoundSlots[kSoundSlots];
int gPlayingSlots[kSoundSlots];
int gPlayingCount = 0;
int gMixRate = 44100;
int gMixChannels = 2;

namespace {

constexpr int kDefaultRate = 44100;
constexpr int kChunkFrames = 512;
constexpr int kMaxChannels = 8;

SDL_AudioDeviceID gDevice = 0;
bool gAudioSubsystemOurs = false;
// The mixer lock: the device's callback, the game's thread and the
// decoding worker all take it, device or not.
std::mutex gMixerLock;

void AudioCallback(void*, Uint8* stream, int bytes) {
  int frameBytes = gMixChannels * static_cast<int>(sizeof(int16_t));
  std::lock_guard<std::mutex> hold(gMixerLock);
  MixPlayingSounds(reinterpret_cast<int16_t*>(stream), bytes / frameBytes);
}

// Adds `frames` frames of one sound into the accumulator, wrapping a looped
// sound to its first frame right after its last one. A sound whose decode
// has not reached its position waits there, silent; it wraps or ends only
// once it is complete.
void AddSound(SoundSlot& s, int32_t* acc, int frames, int channels) {
  const SoundPcm& pcm = *s.pcm;
  int done = 0;
  while (done < frames && s.playing) {
    size_t available = pcm.frames > s.position ? pcm.frames - s.position : 0;
    size_t take = std::min(static_cast<size_t>(frames - done), available);
    if (take > 0) {
      const int16_t* src = pcm.samples + s.position * static_cast<size_t>(channels);
      int32_t* dst = acc + static_cast<size_t>(done) * static_cast<size_t>(channels);
      size_t samples = take * static_cast<size_t>(channels);
      for (size_t i = 0; i < samples; ++i) dst[i] += src[i];
    }
    s.position += take;
    done += static_cast<int>(take);
    if (s.position >= pcm.frames) {
      if (!pcm.complete) return;
      s.position = 0;
      // A sound whose body did not decode has no frame to loop over.
      if (!s.loop || pcm.frames == 0) s.playing = false;
    }
  }
}

}  // namespace

void LockMixer() { gMixerLock.lock(); }

void UnlockMixer() { gMixerLock.unlock(); }

void MixPlayingSounds(int16_t* out, int frames) {
  static int32_t acc[kChunkFrames * kMaxChannels];
  const int channels = gMixChannels;
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    size_t samples = static_cast<size_t>(n) * static_cast<size_t>(channels);
    std::fill(acc, acc + samples, 0);
    for (int i = 0; i < gPlayingCount; ++i) {
      AddSound(gSoundSlots[gPlayingSlots[i]], acc, n, channels);
    }
    // Sounds that ended leave the playing list (order kept).
    int kept = 0;
    for (int i = 0; i < gPlayingCount; ++i) {
      if (gSoundSlots[gPlayingSlots[i]].playing) gPlayingSlots[kept++] = gPlayingSlots[i];
    }
    gPlayingCount = kept;
    for (size_t i = 0; i < samples; ++i) {
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(acc[i], INT16_MIN, INT16_MAX));
    }
    out += samples;
    frames -= n;
  }
}

void StartAudio(bool headless) {
  if (gDevice || headless) return;
  gAudioSubsystemOurs = false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    gAudioSubsystemOurs = true;
  }
  // SDL's dummy and disk drivers would pull samples on a timer of their own;
  // without a real device the mixer only advances when asked (MixFrames).
  const char* driver = SDL_GetCurrentAudioDriver();
  bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
  if (real) {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = gMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(gMixChannels);
    want.samples = 1024;
    want.callback = AudioCallback;
    // Sounds already loaded are in the current rate: only an empty table may
    // follow the device's own rate.
    int allowed = CountLiveSounds() == 0 ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE : 0;
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allowed);
    if (gDevice) {
      gMixRate = have.freq;
      SDL_PauseAudioDevice(gDevice, 0);
      return;
    }
  }
  if (gAudioSubsystemOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gAudioSubsystemOurs = false;
}

void StopAudio() {
  if (gDevice) {
    SDL_CloseAudioDevice(gDevice);  // waits for the callback to return
    gDevice = 0;
  }
  ReleaseEverySound();
  // Released decodes stop after their current piece; this waits for them.
  StopSoundWorkers();
  if (gAudioSubsystemOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gAudioSubsystemOurs = false;
  gMixRate = kDefaultRate;
}

void ResetAudio() {
  StopAudio();
  ClearSoundLogs();
  ResetSoundDecoding();
}

}  // namespace kit::detail

namespace kit::testing {

int MixRate() { return detail::gMixRate; }
int MixChannels() { return detail::gMixChannels; }

void MixFrames(int16_t* out, int frames) {
  if (!out || frames <= 0) return;
  // Tests hear every playing sound whole, however far its decode has got.
  std::vector<std::shared_ptr<detail::SoundJob>> decoding;
  detail::LockMixer();
  for (int i = 0; i < detail::gPlayingCount; ++i) {
    const detail::SoundSlot& s = detail::gSoundSlots[detail::gPlayingSlots[i]];
    if (s.job) decoding.push_back(s.job);
  }
  detail::UnlockMixer();
  for (const auto& job : decoding) detail::WaitForSoundJob(job);
  detail::LockMixer();
  detail::MixPlayingSounds(out, frames);
  detail::UnlockMixer();
}

}  // namespace kit::testing
