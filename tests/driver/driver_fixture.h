// Shared set-up of the battle frame tests: a headless kit, every battle
// global back at program start, and sound handles that tell the sounds
// apart in the kit's sound log.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The battle as the versus switch leaves it: arkel against mirun, both
  // styles 0, InitBattle run (no data files: the tables stay empty).
  void StartBattle();
  // Both fighters standing on the floor with the round intro over.
  void StartFighting();

  // One battle frame; the sound handles it played, in order.
  std::vector<int> Frame();
  // One battle frame; whether the fighters were updated in it (seen through
  // the gauge each fighter's update remembers).
  bool FrameMovedFighters();

  std::filesystem::path root_;
};

// Handles the fixture puts in the sound tables.
int SoundHandle(int slot);
int VoiceHandle(int player, int slot);
int Count(const std::vector<int>& sounds, int handle);
