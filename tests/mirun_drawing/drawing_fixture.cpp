/*
 * Resets the kit and the battle globals for mirun's drawing tests, writes animation ticks the
 * tests ask for, and reads the kit's draw log back as the sprite rectangle one draw asked for.
 * Expected builds the rectangle a test compares with what DrawOnce returns, using the same
 * truncated position and facing.
 */
#include "drawing_fixture.h"

#include <cstring>

#include "battle/battle_state.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "fighters/mirun/mirun.h"
#include "platform/testing.h"

using kit::testing::DrawCall;
using kit::testing::DrawLog;

void MirunDrawingTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::EnableDrawLog(true);
  std::memset(gFighters, 0, sizeof gFighters);
  gCameraX = 0;
  gCameraY = 0;
  gShakeX = 0;
  gShakeY = 0;
  gKoTimer = 0;
  for (int p = 0; p < 2; ++p) {
    for (int32_t plane = 0; plane < ANIM_PLANES; ++plane) {
      for (int32_t row = 0; row < ANIM_ROWS; ++row) {
        for (int32_t t = 0; t < ANIM_TICKS; ++t) {
          // Offsets are 0 and every pose is kBackground until a test writes a tick.
          gAnimTable[p][plane][row][t] = plane == ANIM_POSE ? kBackground : 0;
        }
      }
    }
    for (int32_t pose = 0; pose < FIGHTER_SPRITE_COUNT; ++pose) {
      // Each handle tells player and pose apart: player 1's pose 12 is 7000 + 1000 + 12 = 8012.
      gFighterSprites[p][pose] = kHandleBase + p * 1000 + pose;
    }
    Fighter& f = gFighters[p];
    f.character = CHARACTER_MIRUN;
    f.spriteWidth = 480;
    f.spriteHeight = 448;
    // The fractional x shows truncation: 100.75 and 400.75 are drawn at 100 and 400.
    f.x = 100.75f + 300.0f * static_cast<float>(p);
    f.y = 482.5f;
    f.facingLeft = p;
  }
}

void MirunDrawingTest::TearDown() { kit::testing::ResetKit(); }

void MirunDrawingTest::SetTick(int32_t row, int32_t tick, Tick value, int player) {
  gAnimTable[player][ANIM_POSE][row][tick] = value.pose;
  gAnimTable[player][ANIM_X][row][tick] = value.dx;
  gAnimTable[player][ANIM_Y][row][tick] = value.dy;
}

Tick MirunDrawingTest::Generated(int32_t row, int32_t tick) {
  // Row 7, tick 3 gives pose (21 + 3) % 500 = 24, dx 703, dy -703.
  return {(row * 3 + tick) % 500, row * 100 + tick, -(row * 100 + tick)};
}

void MirunDrawingTest::FillRow(int32_t row, int32_t length, int player) {
  for (int32_t t = 0; t < length; ++t) SetTick(row, t, Generated(row, t), player);
  SetTick(row, length, {-1, 0, 0}, player);
}

std::optional<Drawn> MirunDrawingTest::DrawOnce(int player) {
  kit::testing::ClearDrawLog();
  DrawFighterMirun(player);
  const auto& log = DrawLog();
  // No draw at all means nothing was drawn, not a failure.
  if (log.empty()) return std::nullopt;
  EXPECT_EQ(2u, log.size()) << "one sprite with its reflection";
  if (log.size() < 2) return std::nullopt;
  // The second call is taken as the sprite, drawn with transparency, and the first as its
  // reflection.
  const DrawCall& sprite = log[1];
  EXPECT_EQ(1, sprite.trans);
  // The reflection is the same image over the same columns.
  EXPECT_EQ(sprite.graph, log[0].graph);
  EXPECT_EQ(sprite.x[0], log[0].x[0]);
  EXPECT_EQ(sprite.x[1], log[0].x[1]);
  // A mirrored draw gives its x corners swapped; they are put back in order so the result is
  // always the unmirrored rectangle.
  const bool mirrored = sprite.x[0] > sprite.x[1];
  return Drawn{sprite.graph, mirrored ? sprite.x[1] : sprite.x[0],
               sprite.y[0],  mirrored ? sprite.x[0] : sprite.x[1],
               sprite.y[1],  mirrored};
}

Drawn MirunDrawingTest::Expected(int32_t pose, int32_t dx, int32_t dy, int player) {
  const Fighter& f = gFighters[player];
  const int32_t X = static_cast<int32_t>(f.x);
  // Truncation toward zero: 482.5 becomes 482.
  const int32_t Y = static_cast<int32_t>(f.y);
  return {gFighterSprites[player][pose], X + dx,           Y + dy, X + f.spriteWidth + dx,
          Y + f.spriteHeight + dy,       f.facingLeft != 0};
}

Fighter& MirunDrawingTest::fighter(int player) { return gFighters[player]; }

bool operator==(const Drawn& a, const Drawn& b) {
  return a.graph == b.graph && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.mirrored == b.mirrored;
}

void PrintTo(const Drawn& d, std::ostream* os) {
  *os << "image " << d.graph << " (" << d.x1 << ", " << d.y1 << ")-(" << d.x2 << ", " << d.y2 << ")"
      << (d.mirrored ? " mirrored" : "");
}
