// Any bytes handed to the sound loader: a handle or -1, never a crash, a
// leak or an unbounded allocation. The body is decoded inside the creation
// call, so every input reaches the decoders before it is released.
#include <cstddef>
#include <cstdint>

#include "platform/kit.h"
#include "platform/testing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool decodeInTheCall = (kit::testing::SetSoundDecodeThreads(0), true);
  (void)decodeInTheCall;
  if (size > 16 * 1024 * 1024) return 0;
  int handle = kit::CreateSoundFromFileData(data, static_cast<int>(size));
  if (handle != -1) {
    kit::PlaySoundHandle(handle, kit::PLAY_LOOP, 1);
  }
  kit::ReleaseAllSounds(0);
  return 0;
}
