// Shared set-up of the throw tests: the battle globals cleared, both fighters
// standing on the floor with every box empty, the kit's draw and sound logs
// on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "battle/fighter.h"

class ThrowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Player `attacker` in a throw (arkel's kind 1.0) with attack box 0 set
  // to the given edges (relative to its x / y, the same for both facings);
  // the other player free on the ground with body box 0 at the given edges.
  void ArmThrow(int attacker, int32_t left, int32_t top, int32_t right, int32_t bottom);
  void SetBodyBox(int player, int32_t slot, int32_t left, int32_t top, int32_t right,
                  int32_t bottom);
};

// A fighter of `character` standing on the floor at x with no move, life
// full and every box empty.
void PlaceFighter(Fighter& f, int32_t character, float x, int32_t facingLeft);
