// Sound until the mixer lands: nothing loads, nothing plays.
#include "platform/audio_internal.h"
#include "platform/kit.h"

namespace kit {
int CreateSoundFromFileData(const void*, int) { return -1; }
int PlaySoundHandle(int, int, int) { return -1; }
int ReleaseAllSounds(int) { return 0; }
namespace detail {
void StartAudio(bool) {}
void StopAudio() {}
void ResetAudio() {}
}  // namespace detail
}  // namespace kit
