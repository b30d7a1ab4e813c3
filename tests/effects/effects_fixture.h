// Every effect list free and the camera at its battle-start place.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "battle/battle_state.h"
#include "battle/effects.h"

// Resets the effect globals both before and after each test, so whatever one test spawns or moves
// can never leak into the next test.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearAll(); }
  void TearDown() override { ClearAll(); }

  // Zeroing whole records sets every timer to 0, the value LiveCount treats as free; tests also
  // call this between loop cases to start each case fresh.
  static void ClearAll() {
    std::memset(gImpactEffects, 0, sizeof gImpactEffects);
    std::memset(gGuardSparks, 0, sizeof gGuardSparks);
    std::memset(gSlashSparks, 0, sizeof gSlashSparks);
    std::memset(gJustDefendSparks, 0, sizeof gJustDefendSparks);
    std::memset(gAirDashTrails, 0, sizeof gAirDashTrails);
    std::memset(gLaunchFlashes, 0, sizeof gLaunchFlashes);
    std::memset(gDustEffects, 0, sizeof gDustEffects);
    std::memset(gGuardCancelFlashes, 0, sizeof gGuardCancelFlashes);
    std::memset(gSuperAuras, 0, sizeof gSuperAuras);
    std::memset(gBurstEffects, 0, sizeof gBurstEffects);
    std::memset(gThrowAnims, 0, sizeof gThrowAnims);
    // The burst tests rely on gCameraY being 480, which puts the bottom screen edge at 960.
    gCameraX = 320.0f;
    gCameraY = 480.0f;
  }

  // Counts records whose timer is nonzero; the tests pass gSlashSparks[0] with rows times count to
  // cover every row at once.
  static int32_t LiveCount(const EffectRecord* list, int32_t count) {
    int32_t live = 0;
    for (int32_t i = 0; i < count; ++i) live += list[i].timer != 0 ? 1 : 0;
    return live;
  }
};
