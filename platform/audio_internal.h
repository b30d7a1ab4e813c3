// Between the kit's lifecycle and its sound module: the window side starts
// and stops the audio device; the sound side owns the mixer and the sounds.
#pragma once

namespace kit::detail {
// Opens the audio device (SDL's audio subsystem must already be wanted by the
// caller's SDL_Init flags or is initialised here). A missing device is not an
// error: sounds still load and play silently. Returns nothing to check.
void StartAudio(bool headless);
// Stops playback, frees every sound and closes the device.
void StopAudio();
// Back to the state at program start (for tests): no sounds, empty logs.
void ResetAudio();
}  // namespace kit::detail
