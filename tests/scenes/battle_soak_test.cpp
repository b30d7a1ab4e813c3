// Whole battles played headless from character select on: two mashing
// players, or a mashing player against the CPU, for thousands of frames,
// with both pairings of the characters and both styles. Every subsystem runs
// together on the stand-in data; lives stay within their bars, hits land,
// and the fighters stay on the stage as the frame order keeps them there:
// - each fighter's own update ends with its centre inside the walls and on
//   the screen; player 1 updates last and nothing moves a fighter after it,
//   so that holds for player 1 at the end of every frame in which the
//   fighters update (player 0 may still be pushed or placed by player 1's
//   update in the same frame);
// - in a frame in which the fighters do not update (hit-stop, odd KO timer)
//   only the push-apart moves them, straight away from each other by equal
//   amounts: two overlapping fighters in a corner go a little past the wall
//   until their next update puts them back.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/shell.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "scene_harness.h"

namespace {

struct Pairing {
  const char* name;
  int32_t character[2];
  int32_t style[2];  // player 1's is ignored against the CPU: it follows the character
  bool cpu;          // player 1 is the CPU
  uint32_t seed[2];  // the mashers' seeds
};

void PrintTo(const Pairing& s, std::ostream* os) { *os << s.name; }

constexpr int32_t A = CHARACTER_ARKEL;
constexpr int32_t M = CHARACTER_MIRUN;

const Pairing kSetups[] = {
    {"ArkelStyle0VsMirunStyle0", {A, M}, {0, 0}, false, {12345, 67890}},
    {"ArkelStyle1VsMirunStyle1", {A, M}, {1, 1}, false, {271, 828}},
    {"MirunStyle0VsArkelStyle1", {M, A}, {0, 1}, false, {4242, 1717}},
    {"MirunStyle1VsArkelStyle0", {M, A}, {1, 0}, false, {99, 31337}},
    {"ArkelStyle0VsCpuMirun", {A, M}, {0, 0}, true, {12345, 67890}},
    {"ArkelStyle1VsCpuMirun", {A, M}, {1, 0}, true, {555, 777}},
    {"MirunStyle0VsCpuArkel", {M, A}, {0, 0}, true, {8080, 443}},
    {"MirunStyle1VsCpuArkel", {M, A}, {1, 0}, true, {2024, 1999}},
};

// Float rounding of positions near 1000 px.
constexpr float kSlack = 0.01f;
constexpr float kWallLeft = 30.0f;
constexpr float kWallRight = 1250.0f;
constexpr float kScreenMargin = 30.0f;

float Centre(const Fighter& f) { return f.x + static_cast<float>(f.spriteWidth / 2); }

class BattleSoakTest : public SceneTest, public ::testing::WithParamInterface<Pairing> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    kit::testing::EnableDrawLog(false);  // thousands of frames; nothing here reads it
  }

  // Cursor presses from the start slot onto a character.
  static std::vector<int> MovesTo(int32_t character) {
    if (character == A) return {kDown};
    return {kRight, kDown, kDown};
  }

  // Through character select and the versus scene into the battle.
  void EnterBattle(const Pairing& s) {
    EnterSelect(s.cpu ? 0 : 1);
    gFighters[0].style = s.style[0];
    gFighters[1].style = s.style[1];
    if (s.cpu) {
      // Player 0 picks his character, keeps his style, then picks the CPU's.
      for (int k : MovesTo(s.character[0])) Tap(k);
      Tap(kConfirm);
      Tap(kConfirm);
      for (int k : MovesTo(s.character[1])) Tap(k);
      Tap(kConfirm);
    } else {
      const std::vector<int> m0 = MovesTo(s.character[0]), m1 = MovesTo(s.character[1]);
      for (size_t i = 0; i < std::max(m0.size(), m1.size()); ++i)
        Tap(i < m0.size() ? m0[i] : 0, i < m1.size() ? m1[i] : 0);
      Tap(kConfirm, kConfirm);
      Tap(kConfirm, kConfirm);
    }
    for (int i = 0; i < 400 && gScene != SCENE_BATTLE; ++i) Step();
    ASSERT_EQ(gScene, SCENE_BATTLE);
    for (int p = 0; p < 2; ++p) ASSERT_EQ(gFighters[p].character, s.character[p]) << p;
    ASSERT_EQ(gFighters[0].style, s.style[0]);
    if (!s.cpu) {
      ASSERT_EQ(gFighters[1].style, s.style[1]);
    }
    ASSERT_EQ(gFighters[1].cpuControlled, s.cpu ? 1 : 0);
  }

  // Runs up to `frames` battle frames; stops early when the battle ends.
  // Returns the number of battle frames played.
  int Play(const Pairing& s, int frames) {
    Masher p0(s.seed[0]), p1(s.seed[1]);
    int played = 0;
    for (; played < frames && gScene == SCENE_BATTLE; ++played) {
      // What decides, before the frame, whether the fighters update in it.
      const bool surelyHeld = gKoTimer % 2 != 0 || gHitStop != 0 || gSuperFreeze > 0;
      const float before[2] = {Centre(gFighters[0]), Centre(gFighters[1])};
      const int32_t guardStun[2] = {gFighters[0].guardStun, gFighters[1].guardStun};

      Step(p0.Next(), p1.Next());

      const float after[2] = {Centre(gFighters[0]), Centre(gFighters[1])};
      const std::string at = "frame " + std::to_string(played);
      if (surelyHeld) {
        CheckOnlyPushedApart(before, after, at);
      } else if (!GuardCancelHeldTheFrame(guardStun)) {
        // The fighters updated; player 1 last.
        const float c = after[1];
        EXPECT_GE(c, kWallLeft - kSlack) << at;
        EXPECT_LE(c, kWallRight + kSlack) << at;
        EXPECT_GE(c, gCameraX + kScreenMargin - kSlack) << at;
        EXPECT_LE(c, gCameraX + 640.0f - kScreenMargin + kSlack) << at;
      }
      for (int p = 0; p < 2; ++p) {
        const Fighter& f = gFighters[p];
        EXPECT_LE(f.life, f.maxLife) << "player " << p << " " << at;
        EXPECT_GE(f.stocks, 0);
        minLife_[p] = std::min(minLife_[p], f.life);
      }
      if (HasFailure()) break;
    }
    return played;
  }

  // A guard cancel in player control sets a hit-stop before the gate, so
  // that frame holds the fighters although nothing before it said so: the
  // cancelling fighter's guard stun is gone and the hit-stop runs.
  static bool GuardCancelHeldTheFrame(const int32_t (&guardStunBefore)[2]) {
    if (gHitStop == 0) return false;
    for (int p = 0; p < 2; ++p)
      if (guardStunBefore[p] > 0 && gFighters[p].guardStun == 0) return true;
    return false;
  }

  // Each fighter's push moves both by truncate(2 x its walking speed), away
  // from each other.
  static void CheckOnlyPushedApart(const float (&before)[2], const float (&after)[2],
                                   const std::string& at) {
    const float d0 = after[0] - before[0];
    const float d1 = after[1] - before[1];
    const float reach = static_cast<float>(TruncateToInt(2.0f * gFighters[0].walkSpeed) +
                                           TruncateToInt(2.0f * gFighters[1].walkSpeed));
    EXPECT_NEAR(d0 + d1, 0.0f, kSlack) << at;
    EXPECT_LE(std::fabs(d0), reach + kSlack) << at;
    EXPECT_GE(std::fabs(after[1] - after[0]), std::fabs(before[1] - before[0]) - kSlack) << at;
  }

  float minLife_[2] = {1e9f, 1e9f};
};

TEST_P(BattleSoakTest, FightersStayOnTheStageAndHitEachOther) {
  const Pairing& s = GetParam();
  EnterBattle(s);
  if (HasFatalFailure()) return;
  const int played = Play(s, 2500);
  EXPECT_GT(played, 300);
  EXPECT_LT(minLife_[0], gFighters[0].maxLife) << "player 0 was never hit";
  EXPECT_LT(minLife_[1], gFighters[1].maxLife) << "player 1 was never hit";
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleSoakTest, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Pairing>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
