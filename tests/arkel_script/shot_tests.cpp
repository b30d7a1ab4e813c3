// The projectiles, launch flashes and super starts of arkel's moves, for
// both facings.
#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "fighters/arkel/arkel.h"
#include "platform/kit.h"
#include "script_fixture.h"

namespace {

// One frame that spawns a projectile, with the fields it must have. Example: SwordRight expects x
// 568.25 = 400.25 + 168 and y 755.5 = 610.5 + 145.
struct ShotCase {
  const char* name;
  int32_t move;
  int32_t frame;
  int32_t facingLeft;
  int32_t kind;
  float x;  // expected, from ARKEL_X = 400.25 and ARKEL_Y = 610.5
  float y;
  float vx;
  float vy;
  int32_t width;
  int32_t height;
  int32_t flashKind;  // 0 = the shot has no flash
  int32_t shotSound;  // gSounds entry, 0 none
};

// Each move is listed for both facings. The x offset changes with facing (three arrows: +196
// right, −60 left) and vx changes sign, but the volley keeps x 480.25 for both.
const ShotCase kShotCases[] = {
    {"SwordRight", 14, 23, 0, PROJ_SWORD, 568.25f, 755.5f, 5.0f, 0.0f, 60, 60, 0, 0},
    {"SwordLeft", 14, 23, 1, PROJ_SWORD, 428.25f, 755.5f, -5.0f, 0.0f, 60, 60, 0, 0},
    {"ThreeArrowsRight", 24, 18, 0, PROJ_ARROW, 596.25f, 725.5f, 20.0f, 0.0f, 128, 32, 1, 15},
    {"ThreeArrowsLeft", 24, 34, 1, PROJ_ARROW, 340.25f, 725.5f, -20.0f, 0.0f, 128, 32, 1, 15},
    {"AirArrowsRight", 25, 24, 0, PROJ_ARROW, 596.25f, 705.5f, 20.0f, 0.0f, 128, 32, 1, 15},
    {"AirArrowsLeft", 25, 30, 1, PROJ_ARROW, 340.25f, 705.5f, -20.0f, 0.0f, 128, 32, 1, 15},
    {"DiagonalRight", 26, 18, 0, PROJ_DIAG_ARROW, 596.25f, 720.5f, 10.0f, 10.0f, 104, 64, 2, 15},
    {"DiagonalLeft", 26, 24, 1, PROJ_DIAG_ARROW, 388.25f, 720.5f, -10.0f, 10.0f, 104, 64, 2, 15},
    {"BigArrowRight", 27, 14, 0, PROJ_BIG_ARROW, 544.25f, 690.5f, 20.0f, -20.0f, 104, 64, 3, 25},
    {"BigArrowLeft", 27, 14, 1, PROJ_BIG_ARROW, 440.25f, 690.5f, -20.0f, -20.0f, 104, 64, 3, 25},
    {"VolleyRight", 29, 89, 0, PROJ_VOLLEY_ARROW, 480.25f, 725.5f, 20.0f, 0.0f, 128, 32, 1, 15},
    {"VolleyLeft", 29, 160, 1, PROJ_VOLLEY_ARROW, 480.25f, 725.5f, -20.0f, 0.0f, 128, 32, 1, 15},
};

class ShotTest : public ScriptTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, SpawnsThePlacedAndAimedProjectileWithItsFlashAndSound) {
  const ShotCase& c = GetParam();
  Arkel().facingLeft = c.facingLeft;
  // A taken slot first: the shot goes to the first free one.
  FillPool(1);
  RunFrame(c.move, c.frame);

  // Slot 0 was filled just before, so slot 1 is the first free slot.
  const Projectile& p = gProjectiles[1];
  EXPECT_EQ(p.age, 1);
  EXPECT_EQ(p.owner, 0);
  EXPECT_EQ(p.hitsLeft, 1);
  EXPECT_EQ(p.kind, c.kind);
  EXPECT_EQ(p.x, c.x);
  EXPECT_EQ(p.y, c.y);
  EXPECT_EQ(p.vx, c.vx);
  EXPECT_EQ(p.vy, c.vy);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
  EXPECT_EQ(p.facing, c.facingLeft);
  // Exactly two live slots: the filler and this shot, so nothing else was spawned.
  EXPECT_EQ(LiveProjectiles().size(), 2u);

  if (c.flashKind > 0) {
    EXPECT_EQ(gLaunchFlashes[0].timer, 1);
    EXPECT_EQ(gLaunchFlashes[0].x, 400);  // truncated position
    EXPECT_EQ(gLaunchFlashes[0].y, 610);
    EXPECT_EQ(gLaunchFlashes[0].facing, c.facingLeft);
    EXPECT_EQ(gLaunchFlashes[0].kind, c.flashKind);
  } else {
    EXPECT_EQ(gLaunchFlashes[0].timer, 0);
  }
  // TakeSounds drops voice handles, so only the shot's battle sound is compared.
  std::vector<int> sounds;
  if (c.shotSound > 0) sounds.push_back(SoundHandle(c.shotSound));
  EXPECT_EQ(TakeSounds(), sounds);
}

// Each test is named after its case, so the names must be unique and valid test name characters.
INSTANTIATE_TEST_SUITE_P(Moves, ShotTest, ::testing::ValuesIn(kShotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, AShotIntoAFullPoolIsDroppedButStillFlashesAndSounds) {
  // With every slot taken, no slot may be overwritten: all of them still hold PROJ_CHAIN
  // afterwards.
  FillPool(PROJECTILE_COUNT);
  RunFrame(24, 18);
  for (const Projectile& p : gProjectiles) EXPECT_EQ(p.kind, PROJ_CHAIN);
  EXPECT_EQ(gLaunchFlashes[0].timer, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(15)});
}

struct SuperCase {
  int32_t move;
  int32_t frame;
  int32_t facingLeft;
  int32_t auraX;  // from the truncated position 400, 610
  int32_t auraY;
};

class SuperStartTest : public ScriptTest, public ::testing::WithParamInterface<SuperCase> {};

TEST_P(SuperStartTest, FreezesTheBattleAndRestartsOnlyTheOwnAura) {
  const SuperCase& c = GetParam();
  Arkel().facingLeft = c.facingLeft;
  // Both entries are preset so the test can see what the super start rewrites: this player's entry
  // gets timer 1 and a new position while facing 1 and kind 3 survive, and the other player's
  // entry must keep timer 12.
  gSuperAuras[0] = {1, 2, 9, 1, 3};   // a running aura of this player
  gSuperAuras[1] = {5, 6, 12, 0, 0};  // and of the other one
  RunFrame(c.move, c.frame);
  EXPECT_EQ(gSuperFreeze, 32);
  EXPECT_EQ(gSuperAuras[0].timer, 1);
  EXPECT_EQ(gSuperAuras[0].x, c.auraX);
  EXPECT_EQ(gSuperAuras[0].y, c.auraY);
  EXPECT_EQ(gSuperAuras[0].facing, 1);  // facing and kind are kept
  EXPECT_EQ(gSuperAuras[0].kind, 3);
  EXPECT_EQ(gSuperAuras[1].timer, 12);
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(6)});
  EXPECT_TRUE(LiveProjectiles().empty());
}

// Aura offsets from the truncated 400, 610: move 27 gives +199 facing right and +89 facing left,
// with y +72. Move 28 gives +154 and +134, with y +140.
INSTANTIATE_TEST_SUITE_P(BothSupers, SuperStartTest,
                         ::testing::Values(SuperCase{27, 13, 0, 599, 682},
                                           SuperCase{27, 13, 1, 489, 682},
                                           SuperCase{28, 5, 0, 554, 750},
                                           SuperCase{28, 5, 1, 534, 750}));

TEST_F(ScriptTest, SecondPlayersSuperUsesItsOwnAuraEntry) {
  // Copying Arkel into slot 1 makes player 1 an arkel as well, so the script runs for that index
  // and must pick aura entry 1.
  Opponent() = Arkel();
  gFighters[1].moveId = 27;
  gFighters[1].moveFrame = 13;
  RunMoveScriptArkel(1);
  EXPECT_EQ(gSuperAuras[1].timer, 1);
  EXPECT_EQ(gSuperAuras[0].timer, 0);
}

// Frame 14 follows the freeze set at frame 13. It only adds one to comboSuperShots, here from 2 to
// 3.
TEST_F(ScriptTest, EachBigArrowCountsAShotOfTheCombo) {
  Arkel().comboSuperShots = 2;
  RunFrame(27, 14);
  EXPECT_EQ(Arkel().comboSuperShots, 3);
  EXPECT_EQ(gSuperFreeze, 0);  // the freeze started the frame before
}

// The arrow rain of move 30: the random draws place the arrows.
class ArrowRainTest : public ScriptTest {
 protected:
  // The draws the next `n` arrows will take, after the hurt roll.
  static std::vector<int> Upcoming(unsigned seed, int n) {
    // Replays the generator to learn the draws: one hurt roll, then two draws per arrow. It then
    // sets the seed again so RunFrame takes the same draws.
    kit::srand(seed);
    kit::rand();  // the hurt roll
    std::vector<int> draws;
    for (int i = 0; i < 2 * n; ++i) draws.push_back(kit::rand());
    kit::srand(seed);
    return draws;
  }
};

TEST_F(ArrowRainTest, FrameFortyFliesTwentyArrowsInFromEachScreenEdge) {
  const unsigned seed = 4242;
  const std::vector<int> draws = Upcoming(seed, 40);
  RunFrame(30, 40);
  const std::vector<Projectile> live = LiveProjectiles();
  ASSERT_EQ(live.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    const Projectile& p = live[i];
    // a is in 0..99 and b is in 0..399. Arrows 0–19 start left of the camera's left edge at 320 −
    // 128 − b, and arrows 20–39 start right of its right edge at 320 + 640 + b.
    const int a = draws[2 * i] % 100, b = draws[2 * i + 1] % 400;
    const bool fromRight = i >= 20;
    EXPECT_EQ(p.kind, PROJ_VOLLEY_ARROW);
    EXPECT_EQ(p.owner, 0);
    EXPECT_EQ(p.y, ARKEL_Y + 160 - 50 + a);
    EXPECT_EQ(p.x, fromRight ? 320.0f + 640 + b : 320.0f - 128 - b);
    EXPECT_EQ(p.vx, fromRight ? -20.0f : 20.0f);
    EXPECT_EQ(p.vy, 0.0f);
    EXPECT_EQ(p.facing, fromRight ? 1 : 0);
    EXPECT_EQ(p.width, 128);
    EXPECT_EQ(p.height, 32);
  }
  // 81 = one hurt roll + 40 arrows × 2 draws.
  EXPECT_EQ(DrawsSince(seed), 81);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ArrowRainTest, FrameSeventyDropsTwentyArrowsOverTheOpponent) {
  Arkel().facingLeft = 1;
  const unsigned seed = 77;
  const std::vector<int> draws = Upcoming(seed, 20);
  RunFrame(30, 70);
  const std::vector<Projectile> live = LiveProjectiles();
  ASSERT_EQ(live.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const Projectile& p = live[i];
    // Falling arrows take y directly from a (0..299) and x from b (0..99) around the opponent's
    // middle.
    const int a = draws[2 * i] % 300, b = draws[2 * i + 1] % 100;
    EXPECT_EQ(p.kind, PROJ_FALLING_ARROW);
    EXPECT_EQ(p.y, static_cast<float>(a));
    // The opponent is mirun, 480 wide.
    EXPECT_EQ(p.x, OPPONENT_X + 240 - 50 + b);
    EXPECT_EQ(p.vx, 0.0f);
    EXPECT_EQ(p.vy, 40.0f);
    EXPECT_EQ(p.facing, 1);
  }
  // 41 = one hurt roll + 20 arrows × 2 draws.
  EXPECT_EQ(DrawsSince(seed), 41);
}

TEST_F(ArrowRainTest, FrameHundredFortyRainsFallingThenLeftThenRightArrows) {
  RunFrame(30, 140);
  const std::vector<Projectile> live = LiveProjectiles();
  // Frame 140 spawns 60 arrows in slot order: 20 falling, 20 from the left (facing 0), then 20
  // from the right (facing 1).
  ASSERT_EQ(live.size(), 60u);
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(live[i].kind, i < 20 ? PROJ_FALLING_ARROW : PROJ_VOLLEY_ARROW);
    if (i >= 20) {
      EXPECT_EQ(live[i].facing, i < 40 ? 0 : 1);
    }
  }
}

TEST_F(ArrowRainTest, ArrowsThatFindNoSlotAreDroppedAndDrawNothing) {
  FillPool(95);
  const unsigned seed = 9;
  const std::vector<int> draws = Upcoming(seed, 5);
  RunFrame(30, 140);
  // Five falling arrows take the last slots; the edge arrows find none.
  const std::vector<Projectile> live = LiveProjectiles();
  ASSERT_EQ(live.size(), 100u);
  for (int i = 95; i < 100; ++i) {
    EXPECT_EQ(gProjectiles[i].kind, PROJ_FALLING_ARROW);
    EXPECT_EQ(gProjectiles[i].y, static_cast<float>(draws[2 * (i - 95)] % 300));
  }
  // Only the five arrows that got a slot took draws: 1 hurt roll + 5 × 2. Arrows with no slot draw
  // nothing.
  EXPECT_EQ(DrawsSince(seed), 1 + 10);
}

TEST_F(ArrowRainTest, OtherFramesShootNothing) {
  const unsigned seed = 3;
  kit::srand(seed);
  // Covers 196 frames, skipping the three frames that shoot.
  for (int32_t frame = 1; frame < 200; ++frame) {
    if (frame == 40 || frame == 70 || frame == 140) continue;
    RunFrame(30, frame);
  }
  EXPECT_TRUE(LiveProjectiles().empty());
  // One hurt roll per update, and the voice roll at frame 2.
  EXPECT_EQ(DrawsSince(seed), 196 + 1);
}

}  // namespace
