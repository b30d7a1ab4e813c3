// Shared set-up of the renderer tests: the battle's globals at rest, every
// image table filled with recognisable made-up handles, and the kit's draw
// log recording what DrawBattle draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/testing.h"

// Made-up handles: scene image i is SCENE_BASE + i, cell c of an effect
// array is its base + c.
constexpr int32_t SCENE_BASE = 1000;
constexpr int32_t ARROW_BASE = 2000;
constexpr int32_t ARROW_REMAIN_BASE = 2100;
constexpr int32_t LAUNCH_FLASH1_BASE = 2200;
constexpr int32_t DIAG_ARROW_BASE = 2300;
constexpr int32_t LAUNCH_FLASH2_BASE = 2400;
constexpr int32_t BIG_ARROW_BASE = 2500;
constexpr int32_t BIG_ARROW_GLOW_BASE = 2600;
constexpr int32_t CIRCLE_BASE = 2700;
constexpr int32_t BEAM_BASE = 2800;
constexpr int32_t FPS_DIGIT_BASE = 3000;
constexpr int32_t THROW_SPRITE_BASE = 4000;

constexpr int32_t Scene(int32_t index) { return SCENE_BASE + index; }

using kit::testing::DrawCall;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs DrawBattle and returns the image draws it made.
  std::vector<DrawCall> Draw();
};

// Resets every global the renderer reads to a quiet battle: nothing on screen
// but the stage, the HUD and the frame counter.
void ResetBattleGlobals();
// Fills the image tables with the made-up handles.
void FillMadeUpHandles();

// The draws of one image, in order.
std::vector<DrawCall> DrawsOf(const std::vector<DrawCall>& draws, int32_t graph);
bool IsDefaultState(const DrawCall& call);
