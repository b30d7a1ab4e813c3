// The mixer and the audio device. Sounds are already in the device's format,
// so mixing is a sum: every playing sound at full volume, added up in 32 bits
// and clipped once to int16. (SDL_MixAudioFormat clips after every voice, so
// loud voices that cancel each other would come out wrong.)
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/audio_internal.h"
#include "platform/sound_internal.h"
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

void AudioCallback(void*, Uint8* stream, int bytes) {
  // SDL holds the device lock around this call.
  int frameBytes = gMixChannels * static_cast<int>(sizeof(int16_t));
  MixPlayingSounds(reinterpret_cast<int16_t*>(stream), bytes / frameBytes);
}

// Adds `frames` frames of one sound into the accumulator, wrapping a looped
// sound to its first frame right after its last one.
void AddSound(SoundSlot& s, int32_t* acc, int frames, int channels) {
  int done = 0;
  while (done < frames && s.playing) {
    size_t take = std::min(static_cast<size_t>(frames - done), s.frames - s.position);
    const int16_t* src = s.pcm.data() + s.position * static_cast<size_t>(channels);
    int32_t* dst = acc + static_cast<size_t>(done) * static_cast<size_t>(channels);
    size_t samples = take * static_cast<size_t>(channels);
    for (size_t i = 0; i < samples; ++i) dst[i] += src[i];
    s.position += take;
    done += static_cast<int>(take);
    if (s.position >= s.frames) {
      s.position = 0;
      if (!s.loop) s.playing = false;
    }
  }
}

}  // namespace

void LockMixer() {
  if (gDevice) SDL_LockAudioDevice(gDevice);
}

void UnlockMixer() {
  if (gDevice) SDL_UnlockAudioDevice(gDevice);
}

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
  if (gAudioSubsystemOurs) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gAudioSubsystemOurs = false;
  gMixRate = kDefaultRate;
}

void ResetAudio() {
  StopAudio();
  ClearSoundLogs();
}

}  // namespace kit::detail

namespace kit::testing {

int MixRate() { return detail::gMixRate; }
int MixChannels() { return detail::gMixChannels; }

void MixFrames(int16_t* out, int frames) {
  if (!out || frames <= 0) return;
  detail::LockMixer();
  detail::MixPlayingSounds(out, frames);
  detail::UnlockMixer();
}

}  // namespace kit::testing
