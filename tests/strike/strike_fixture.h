// Two fighters set up by hand for the strike and damage tests: player 0 on
// the left facing right, player 1 on the right facing left, both arkel-sized
// at full life, every box empty, the effect lists and the sound log clear.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/effects.h"
#include "battle/fighter.h"

class StrikeTest : public ::testing::Test {
 protected:
  void SetUp() override;

 public:
  // Attack box i of fighter p in both facings' pairs (x relative to x, y to y).
  static void SetAttackBox(int p, int i, int32_t left, int32_t right, int32_t top, int32_t bottom);
  static void SetBodyBox(int p, int i, int32_t left, int32_t right, int32_t top, int32_t bottom);
  // Gives player p a running mid attack with distinct property values and
  // one attack box that overlaps the opponent's body box 0.
  static void ArmAttack(int p);

  // gSounds slot s holds handle SOUND_BASE + s, so the log tells the slot.
  static constexpr int32_t SOUND_BASE = 500;
  static std::vector<int32_t> PlayedSoundSlots();

  static int LiveCount(const EffectRecord* list, int count);
  template <int N>
  static int LiveCount(const EffectRecord (&list)[N]) {
    return LiveCount(list, N);
  }
};
