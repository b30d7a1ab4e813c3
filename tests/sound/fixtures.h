// The sound tests' fixture: an empty sound table and no device around every
// test, and a way to hear one sound alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound/encoders.h"

namespace sound_fixtures {

// Plays a sound alone (mode 1 or 3, from the start) and pulls `frames`
// frames of the mix.
std::vector<int16_t> PlayAndMix(int handle, int mode, int frames);

// A file of tests/encoded, written by a public encoder; empty if missing.
Bytes ReadEncoded(const std::string& name);

// Every test starts and ends with an empty sound table and no device.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace sound_fixtures
