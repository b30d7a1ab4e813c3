/*
 * Helpers for the sound tests: playing one sound and pulling its mix, reading stored encoded
 * files, and resetting audio around each test.
 */
#include "sound/fixtures.h"

#include <fstream>
#include <iterator>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace sound_fixtures {

std::vector<int16_t> PlayAndMix(int handle, int mode, int frames) {
  kit::PlaySoundHandle(handle, mode, 1);
  std::vector<int16_t> out(static_cast<size_t>(frames) * kit::testing::MixChannels());
  kit::testing::MixFrames(out.data(), frames);
  return out;
}

Bytes ReadEncoded(const std::string& name) {
  std::ifstream file(std::string(ENCODED_DIR) + "/" + name, std::ios::binary);
  // A missing file leaves the stream failed, so the iterators give an empty vector.
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void SoundTest::SetUp() {
  kit::detail::ResetAudio();
  kit::detail::StartAudio(true);
}

void SoundTest::TearDown() { kit::detail::ResetAudio(); }

}  // namespace sound_fixtures
