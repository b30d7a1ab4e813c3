// Shared set-up of the projectile tests: an empty pool, two grounded fighters
// with no boxes, the camera at the stage's left edge, sounds with
// recognisable handles, and helpers to place projectiles and hurt boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"

class ProjectileTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Spawns through the spawn rule and returns the slot taken (-1 if none).
  int32_t Spawn(int32_t owner, int32_t kind, float x, float y, float vx, float vy,
                int32_t facing);
  // Gives a slot its kind's boxes and properties, as a previous step would.
  void Prime(int32_t slot);
  // Hurt box 0 of a fighter, relative to its x and y.
  void SetBody(int32_t player, int32_t left, int32_t right, int32_t top, int32_t bottom);

  // Handles the sound log shows for a played gSounds entry.
  static int32_t SoundHandle(int32_t index) { return 1000 + index; }
  static std::vector<int32_t> PlayedSounds();

  static int32_t LiveCount(const EffectRecord* list, int32_t count);
};

// Sizes the spawners use per kind.
int32_t KindWidth(int32_t kind);
int32_t KindHeight(int32_t kind);
