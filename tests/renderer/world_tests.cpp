// Projectiles, effect lists, super cut-ins and auras, mirun's circles and the
// dash trails.
#include <array>
#include <functional>

#include "app/sprites.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "renderer_fixture.h"

namespace {

using Rect = std::array<int, 4>;
// Only the first two corners are kept, as left, top, right, bottom; a mirrored draw shows up as
// right below left, e.g. {328, 200, 200, 232}.
Rect RectOf(const DrawCall& c) { return {c.x[0], c.y[0], c.x[1], c.y[1]}; }

// The corners a quad helper gives for the arguments.
using QuadHelper = int (*)(int, int, int, int, int, int, int, int, int);
// The helper must log at least one draw, since the last logged call is read back. The expected
// corners come from the helper itself, so a test checks which arguments the renderer passed rather
// than fixed numbers. It clears the log, so call it only after Draw's result is held in a vector.
std::array<int, 8> QuadOf(QuadHelper helper, int cx, int cy, int w, int h, int yaw, int roll,
                          int mirror) {
  kit::testing::ClearDrawLog();
  helper(cx, cy, w, h, yaw, roll, 1, 1, mirror);
  const DrawCall& c = kit::testing::DrawLog().back();
  return {c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2], c.x[3], c.y[3]};
}
// All four corners, for draws that are not axis-aligned rectangles.
std::array<int, 8> CornersOf(const DrawCall& c) {
  return {c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2], c.x[3], c.y[3]};
}

// Keeps graphs in the half-open range from base up to base + count: ARROW_BASE with 2 catches 2000
// and 2001 only.
std::vector<DrawCall> DrawsFrom(const std::vector<DrawCall>& draws, int32_t base, int32_t count) {
  std::vector<DrawCall> found;
  for (const DrawCall& c : draws)
    if (c.graph >= base && c.graph < base + count) found.push_back(c);
  return found;
}

class WorldTest : public RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    // gCameraY stays 0 from the reset, so world y reaches the kit unchanged: 200.2 arrives as 200
    // while 300.9 arrives as 200.
    gCameraX = 100.0f;  // world rectangles land 100 px to the left
  }
};

// Each row reuses slot 7, rebuilt from a value-initialised Projectile so that no field of an
// earlier row carries over.
TEST_F(WorldTest, ProjectilesByKind) {
  struct Row {
    int kind, age, facing;
    std::vector<int32_t> graphs;
    std::vector<Rect> rects;  // screen rectangles as they reach the kit
    int mode;
  };
  // Every projectile at world (300.9, 200.2), 128 x 32.
  const Row rows[] = {
      {PROJ_SWORD, 1, 0, {Scene(73)}, {{200, 200, 328, 232}}, 0},
      {PROJ_ARROW, 4, 1, {ARROW_BASE + 1}, {{328, 200, 200, 232}}, 2},
      {PROJ_VOLLEY_ARROW, 8, 0, {ARROW_BASE + 0}, {{200, 200, 328, 232}}, 2},
      {PROJ_DIAG_ARROW, 5, 0, {DIAG_ARROW_BASE + 1}, {{200, 200, 328, 232}}, 2},
      // The big arrow's glow sits behind its head on either side.
      {PROJ_BIG_ARROW, 1, 0, {BIG_ARROW_BASE, BIG_ARROW_GLOW_BASE},
       {{200, 200, 328, 232}, {48, 145, 304, 401}}, 2},
      {PROJ_BIG_ARROW, 1, 1, {BIG_ARROW_BASE, BIG_ARROW_GLOW_BASE},
       {{328, 200, 200, 232}, {456, 145, 200, 401}}, 2},
      {PROJ_CHAIN, 9, 1, {Scene(111)}, {{328, 200, 200, 232}}, 0},
      {PROJ_BEAM, 8, 0, {BEAM_BASE + 2}, {{200, 200, 920, 680}}, 2},
      {9, 1, 0, {}, {}, 0},
  };
  // The last row, with kind 9, has empty lists, so the size check requires that it draw nothing at
  // all.
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.kind << " facing " << row.facing);
    gProjectiles[7] = Projectile{};
    gProjectiles[7].kind = row.kind;
    gProjectiles[7].age = row.age;
    gProjectiles[7].facing = row.facing;
    gProjectiles[7].x = 300.9f;
    gProjectiles[7].y = 200.2f;
    gProjectiles[7].width = 128;
    gProjectiles[7].height = 32;
    std::vector<DrawCall> shots;
    // Keeps scene 73, scene 111 and every handle from 2000 to 2999, which covers all the effect
    // tables but leaves out the frame counter digits (3000 up) and the throw sprites (4000 up).
    for (const DrawCall& c : Draw())
      if (c.graph == Scene(73) || c.graph == Scene(111) || (c.graph >= ARROW_BASE && c.graph < 3000))
        shots.push_back(c);
    ASSERT_EQ(shots.size(), row.graphs.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].graph, row.graphs[i]);
      EXPECT_EQ(RectOf(shots[i]), row.rects[i]);
      EXPECT_EQ(shots[i].blendMode, row.mode);
      // Blend mode 2 always comes with weight 255 here, and mode 0 with weight 0.
      EXPECT_EQ(shots[i].blendWeight, row.mode == 2 ? 255 : 0);
    }
  }
  // The falling arrow: a quad turned a quarter, its size given height first.
  gProjectiles[7].kind = PROJ_FALLING_ARROW;
  // Position and size still hold the last row's values, so the falling arrow is at world (300.9,
  // 200.2), 128 x 32.
  gProjectiles[7].age = 6;
  gProjectiles[7].facing = 1;
  const auto falling = DrawsFrom(Draw(), ARROW_BASE, 2);
  ASSERT_EQ(falling.size(), 1u);
  EXPECT_EQ(falling[0].graph, ARROW_BASE + 1);
  // Width and height are passed to the quad helper as 32 and 128, swapped against the slot's 128 x
  // 32.
  EXPECT_EQ(CornersOf(falling[0]), QuadOf(DrawTurnedSpriteZoomed, 300, 200, 32, 128, 0, 90, 0));
  // A free slot draws nothing.
  gProjectiles[7].age = 0;
  // Age 0 marks the slot as unused even though its kind and position are still set.
  EXPECT_TRUE(DrawsFrom(Draw(), ARROW_BASE, 2).empty());
}

// Each row expects exactly one draw of its cell, with a given blend mode and weight, and either a
// rectangle or the corners a quad helper gives. Rectangles show the camera shift and the
// mirroring: dust at world x 400 becomes 300 to 540, and the facing-1 air dash trail runs from 460
// back to 300.
TEST_F(WorldTest, EffectListsPickTheirCellsByTimer) {
  struct Row {
    const char* name;
    EffectRecord* record;
    int timer, facing;
    int32_t graph;
    int mode, weight;
    // A null function selects the rectangle check; otherwise the lambda builds the expected quad
    // when the row is checked.
    std::function<std::array<int, 8>()> quad;  // empty: a rectangle
    Rect rect;
  };
  // Every record at world (400, 300).
  const Row rows[] = {
      {"dust", &gDustEffects[3], 7, 0, Scene(64), 0, 0, nullptr, {300, 300, 540, 540}},
      {"impact", &gImpactEffects[0], 4, 1, Scene(90), 2, 210, nullptr, {300, 300, 500, 500}},
      {"impact end", &gImpactEffects[0], 19, 0, Scene(94), 2, 210, nullptr, {300, 300, 500, 500}},
      {"air dash", &gAirDashTrails[9], 10, 1, Scene(68), 2, 128, nullptr, {460, 300, 300, 460}},
      {"shot flash", &gLaunchFlashes[0], 15, 1, LAUNCH_FLASH1_BASE + 3, 2, 128, nullptr,
       {588, 300, 300, 620}},
      {"slash", &gSlashSparks[6][49], 14, 1, Scene(30), 2, 255,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 400, 300, 320, 320, 0, 0, 1); }, {}},
      {"guard cancel", &gGuardCancelFlashes[99], 17, 0, Scene(120), 2, 255,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 400, 300, 400, 400, 0, 0, 0); }, {}},
      {"guard spark right", &gGuardSparks[0], 12, 1, Scene(13), 2, 225,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 464, 364, 128, 128, 60, 0, 0); }, {}},
      {"guard spark left", &gGuardSparks[0], 1, 0, Scene(8), 2, 225,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 464, 364, 128, 128, 240, 0, 0); }, {}},
      {"just defend", &gJustDefendSparks[0], 16, 1, Scene(98), 2, 95,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 400, 300, 200, 200, 0, 0, 1); }, {}},
      {"arrow burst", &gBurstEffects[0], 19, 0, ARROW_REMAIN_BASE + 4, 2, 255,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 400, 300, 200, 200, 0, 0, 0); }, {}},
      {"sword burst", &gBurstEffects[0], 10, 1, Scene(73), 0, 0,
       [] { return QuadOf(DrawTurnedSpriteZoomed, 430, 330, 60, 60, 0, 40, 1); }, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row starts from a quiet battle so the previous row's record no longer draws; the reset
    // also clears the camera, which is set again.
    ResetBattleGlobals();
    gCameraX = 100.0f;
    // The fifth field of the record: launch flashes get 1, a burst gets PROJ_SWORD when the row
    // expects Scene(73) and PROJ_ARROW otherwise, and every other list gets 0.
    const int kind = row.record == &gLaunchFlashes[0] ? 1
                     : row.record == &gBurstEffects[0] ? (row.graph == Scene(73) ? PROJ_SWORD : PROJ_ARROW)
                                                       : 0;
    *row.record = {400, 300, row.timer, row.facing, kind};
    const auto found = DrawsOf(Draw(), row.graph);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].blendMode, row.mode);
    EXPECT_EQ(found[0].blendWeight, row.weight);
    if (row.quad) {
      EXPECT_EQ(CornersOf(found[0]), row.quad());
    } else {
      EXPECT_EQ(RectOf(found[0]), row.rect);
    }
  }
}

// The burst kinds PROJ_CHAIN and PROJ_BEAM and launch flash kind 3 must leave all five remain
// cells, the sword image and the four cells of both flash tables undrawn.
TEST_F(WorldTest, ChainAndBeamBurstsAndThirdFlashKindDrawNothing) {
  gBurstEffects[0] = {400, 300, 1, 0, PROJ_CHAIN};
  gBurstEffects[1] = {400, 300, 1, 0, PROJ_BEAM};
  gLaunchFlashes[0] = {400, 300, 3, 0, 3};
  const auto draws = Draw();
  EXPECT_TRUE(DrawsFrom(draws, ARROW_REMAIN_BASE, 5).empty());
  EXPECT_TRUE(DrawsOf(draws, Scene(73)).empty());
  EXPECT_TRUE(DrawsFrom(draws, LAUNCH_FLASH1_BASE, 4).empty());
  EXPECT_TRUE(DrawsFrom(draws, LAUNCH_FLASH2_BASE, 4).empty());
}

// The cut-in follows player 1's aura and facing. A mirrored row swaps left and right, e.g.
// -800..-160 becomes 1440..800, and at freeze 1 the image is 90 px larger on every side, 820 x
// 660.
TEST_F(WorldTest, SuperCutInSlidesHoldsAndSwells) {
  struct Row {
    int freeze, timer, facingLeft;
    Rect rect;  // as it reaches the kit
  };
  const Row rows[] = {
      {31, 2, 0, {-800, 0, -160, 480}},  // sliding in from the left
      {31, 2, 1, {1440, 0, 800, 480}},   // from the right, mirrored
      {23, 10, 0, {0, 0, 640, 480}},
      {10, 23, 1, {640, 0, 0, 480}},
      {1, 32, 0, {-90, -90, 730, 570}},  // swelling as the freeze ends
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "freeze " << row.freeze << " aura " << row.timer);
    gSuperFreeze = row.freeze;
    gSuperAuras[1] = {500, 400, row.timer, 0, 0};
    gFighters[1].facingLeft = row.facingLeft;
    // Every row overwrites the freeze, aura and facing it uses, so the rows do not depend on their
    // order.
    const auto cutIns = DrawsOf(Draw(), Scene(4));
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(RectOf(cutIns[0]), row.rect);
    EXPECT_EQ(cutIns[0].blendMode, 0);
  }
  // An aura at timer 1 shows neither cut-in nor aura.
  gSuperAuras[1].timer = 1;
  // The freeze is still 1 from the last row, so only the aura's timer of 1 hides the cut-in and
  // the aura ring.
  const auto draws = Draw();
  EXPECT_TRUE(DrawsOf(draws, Scene(4)).empty());
  EXPECT_TRUE(DrawsOf(draws, Scene(79)).empty());
}

TEST_F(WorldTest, SuperAuraLayers) {
  for (auto [t, burst] : {std::pair{5, 75}, {19, 78}, {24, 76}}) {
    SCOPED_TRACE(t);
    gSuperAuras[0] = {500, 400, t, 1, 0};
    const auto draws = Draw();
    const auto rings = DrawsOf(draws, Scene(79));
    ASSERT_EQ(rings.size(), 2u);
    // The ring grows 8 px a tick from 100 and turns 20 degrees a tick: t = 5 gives 140 px at 100
    // degrees, t = 19 gives 252 px at 20 degrees after the wrap.
    const int size = t * 8 + 100;
    // The two ring draws of an aura go through different helpers with the same arguments.
    EXPECT_EQ(CornersOf(rings[0]), QuadOf(DrawTiltedSprite, 500, 400, size, size, t * 20 % 360, 0, 1));
    EXPECT_EQ(CornersOf(rings[1]), QuadOf(DrawTurnedSprite, 500, 400, size, size, t * 20 % 360, 0, 1));
    // Scene(80) is drawn once while the timer is below 10 and not at all after.
    EXPECT_EQ(DrawsOf(draws, Scene(80)).size(), t < 10 ? 1u : 0u);
    const auto bursts = DrawsOf(draws, Scene(burst));
    ASSERT_EQ(bursts.size(), 2u);
    // Only the second burst draw is checked, a fixed 400 px square at the aura's position; which
    // scene image it uses depends on the timer, as the pairs above list.
    EXPECT_EQ(CornersOf(bursts[1]), QuadOf(DrawTurnedSprite, 500, 400, 400, 400, 0, 0, 0));
    for (const DrawCall& c : rings) EXPECT_EQ(c.blendMode, 2);
  }
}

TEST_F(WorldTest, MirunCirclesFollowMoveIdAndFrame) {
  Fighter& f = gFighters[1];
  f.character = CHARACTER_MIRUN;
  f.spriteWidth = 480;
  f.x = 600.7f;
  f.y = 482.0f;
  // The small circle, also after the move was cut short (frame 0, id kept).
  f.moveId = 15;
  // With facing 0 the circle's x is 600, and with facing 1 it is 1080, 480 px (the sprite width)
  // further right. Its roll is the frame times 10, wrapped at 360, and frame 0 still draws the
  // circle.
  for (auto [facing, frame, cx] : {std::tuple{0, 4, 600}, {1, 0, 1080}, {1, 40, 1080}}) {
    SCOPED_TRACE(frame);
    f.facingLeft = facing;
    f.moveFrame = frame;
    const auto circle = DrawsOf(Draw(), Scene(110));
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(CornersOf(circle[0]),
              QuadOf(DrawTurnedSprite, cx, 782, 128, 128, 45, frame * 10 % 360, 0));
    EXPECT_EQ(circle[0].blendMode, 2);
  }
  // Not mirun: no circle, whatever the move id.
  f.character = CHARACTER_ARKEL;
  EXPECT_TRUE(DrawsOf(Draw(), Scene(110)).empty());

  f.character = CHARACTER_MIRUN;
  f.moveId = 17;
  f.facingLeft = 0;
  struct Row {
    int frame, cell, roll;
  };
  // Move 17 walks the circle cells: frame 0 gives cell 0, frame 31 cell 7, frame 32 nothing, then
  // cell 7 again, rolled 330 at frame 33 and 40 at frame 40.
  for (Row row : {Row{0, 0, 0}, Row{31, 7, 0}, Row{32, -1, 0}, Row{33, 7, 330}, Row{40, 7, 40}}) {
    SCOPED_TRACE(row.frame);
    f.moveFrame = row.frame;
    const auto circles = DrawsFrom(Draw(), CIRCLE_BASE, 8);
    if (row.cell < 0) {
      EXPECT_TRUE(circles.empty());
      continue;
    }
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].graph, CIRCLE_BASE + row.cell);
    EXPECT_EQ(CornersOf(circles[0]), QuadOf(DrawTurnedSpriteZoomed, 1020, 802, 320, 320, 45, row.roll, 0));
  }
}

// Four consecutive scene images from Scene(69) form the trail; which one is drawn depends on
// character, move and frame, e.g. mirun's frame 15 gives Scene(72) and frame 16 Scene(69) again.
// Moves other than 20 and 22, and frame 0, draw none.
TEST_F(WorldTest, DashTrailBehindTheFightersCentre) {
  struct Row {
    int character, facingLeft, moveId, moveFrame;
    int32_t graph;
    Rect rect;
  };
  // Fighter at world (400.6, 500.9); the camera moves rectangles 100 px left.
  const Row rows[] = {
      {CHARACTER_ARKEL, 0, 20, 1, Scene(69), {284, 580, 444, 740}},
      {CHARACTER_ARKEL, 1, 22, 4, Scene(70), {604, 580, 444, 740}},
      {CHARACTER_MIRUN, 0, 20, 15, Scene(72), {380, 724, 540, 884}},
      {CHARACTER_MIRUN, 1, 22, 16, Scene(69), {700, 724, 540, 884}},
      {CHARACTER_MIRUN, 0, 20, 0, -1, {}},   // no move running
      {CHARACTER_ARKEL, 0, 21, 3, -1, {}},   // another move
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.character << " " << row.facingLeft << " " << row.moveFrame);
    Fighter& f = gFighters[0];
    f.character = row.character;
    // The expected rectangles differ by character, so each row sets the sprite size that goes with
    // it.
    f.spriteWidth = row.character == CHARACTER_ARKEL ? 288 : 480;
    f.spriteHeight = row.character == CHARACTER_ARKEL ? 320 : 448;
    f.x = 400.6f;
    f.y = 500.9f;
    f.facingLeft = row.facingLeft;
    f.moveId = row.moveId;
    f.moveFrame = row.moveFrame;
    const auto trails = DrawsFrom(Draw(), Scene(69), 4);
    if (row.graph < 0) {
      EXPECT_TRUE(trails.empty());
      continue;
    }
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0].graph, row.graph);
    EXPECT_EQ(RectOf(trails[0]), row.rect);
    EXPECT_EQ(trails[0].blendWeight, 128);
  }
}

}  // namespace
