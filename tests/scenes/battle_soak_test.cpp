// Whole battles played headless from the versus scene on: two mashing
// players, or a mashing player against the CPU, for thousands of frames.
// Every subsystem runs together on the stand-in data; the fighters must
// stay on the stage (walls and screen edges hold them after their own
// update; a push later in the frame may still move them a little), lives
// within their bars, and hits must land.
#include <algorithm>
#include <random>

#include "app/shell.h"
#include "battle/fighter.h"
#include "scene_harness.h"

namespace {

// A player who mashes: a random direction and button set, held for a few
// frames, drawn from a fixed seed so every run is the same battle.
class Masher {
 public:
  explicit Masher(uint32_t seed) : rng_(seed) {}
  int Next() {
    if (hold_-- > 0) return bits_;
    static constexpr int kDirections[] = {0, kLeft, kRight, kUp, kDown, kDown | kLeft,
                                          kDown | kRight, kUp | kLeft, kUp | kRight};
    bits_ = kDirections[rng_() % 9];
    const int buttons = static_cast<int>(rng_() % 64);  // buttons 1..6 at random
    for (int b = 0; b < 6; ++b)
      if (buttons & (1 << b)) bits_ |= kit::PadButtonBit(b + 1);
    hold_ = static_cast<int>(rng_() % 8);
    return bits_;
  }

 private:
  std::mt19937 rng_;
  int bits_ = 0;
  int hold_ = 0;
};

class BattleSoakTest : public SceneTest {
 protected:
  // Runs up to `frames` battle frames; stops early when the battle ends.
  // Returns the number of battle frames played.
  int Play(int frames, bool cpuPlayer1) {
    EnterVersus();
    for (int i = 0; i < 120 && gScene != SCENE_BATTLE; ++i) Step();
    EXPECT_EQ(gScene, SCENE_BATTLE);
    gFighters[1].cpuControlled = cpuPlayer1 ? 1 : 0;
    Masher p0(12345), p1(67890);
    int played = 0;
    for (; played < frames && gScene == SCENE_BATTLE; ++played) {
      Step(p0.Next(), p1.Next());
      for (int p = 0; p < 2; ++p) {
        const Fighter& f = gFighters[p];
        const float centre = f.x + static_cast<float>(f.spriteWidth / 2);
        EXPECT_GE(centre, 0.0f) << "player " << p << " frame " << played;
        EXPECT_LE(centre, 1280.0f) << "player " << p << " frame " << played;
        EXPECT_LE(f.life, f.maxLife) << "player " << p << " frame " << played;
        EXPECT_GE(f.stocks, 0);
        minLife_[p] = std::min(minLife_[p], f.life);
      }
      if (HasFailure()) break;
    }
    return played;
  }

  float minLife_[2] = {1e9f, 1e9f};
};

TEST_F(BattleSoakTest, TwoMashingPlayersHitEachOther) {
  const int played = Play(2500, false);
  EXPECT_GT(played, 300);
  EXPECT_LT(minLife_[0], gFighters[0].maxLife) << "player 0 was never hit";
  EXPECT_LT(minLife_[1], gFighters[1].maxLife) << "player 1 was never hit";
}

TEST_F(BattleSoakTest, MashingPlayerAgainstTheCpu) {
  const int played = Play(2500, true);
  EXPECT_GT(played, 300);
  EXPECT_LT(minLife_[0], gFighters[0].maxLife) << "the CPU never hit player 0";
  EXPECT_LT(minLife_[1], gFighters[1].maxLife) << "the CPU was never hit";
}

}  // namespace
