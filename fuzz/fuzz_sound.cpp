// Any bytes handed to the sound loader: a handle or -1, never a crash, a
// leak or an unbounded allocation.
#include <cstddef>
#include <cstdint>

#include "platform/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024 * 1024) return 0;
  int handle = kit::CreateSoundFromFileData(data, static_cast<int>(size));
  if (handle != -1) {
    kit::PlaySoundHandle(handle, kit::PLAY_LOOP, 1);
  }
  kit::ReleaseAllSounds(0);
  return 0;
}
