// The chain, the beam super with its freeze and aura, and the throw
// execution with its landing, for both facings.
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/strike.h"
#include "fighters/mirun/mirun.h"
#include "mirun_fixture.h"

namespace {

// One facing's expected spawn: the facingLeft given to mirun, then the x, vx and facing the
// projectile must carry. The chain and the beam map facingLeft to the projectile's facing in
// opposite ways, so facing is listed per case.
struct ShotCase {
  int32_t facingLeft;
  float x;
  float vx;
  int32_t facing;
};

// Checks every field of a freshly spawned shot. Age 1 and hitsLeft 1 are what a spawn leaves, and
// RunFrame only runs the script, so they hold however many frames pass after the spawn. Positions
// are compared exactly.
void ExpectShot(const Projectile& p, int32_t owner, int32_t kind, const ShotCase& c, float y,
                int32_t width, int32_t height) {
  EXPECT_EQ(p.owner, owner);
  EXPECT_EQ(p.kind, kind);
  EXPECT_EQ(p.age, 1);
  EXPECT_EQ(p.hitsLeft, 1);
  EXPECT_EQ(p.x, c.x);
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(p.vx, c.vx);
  EXPECT_EQ(p.vy, 0.0f);
  EXPECT_EQ(p.width, width);
  EXPECT_EQ(p.height, height);
  EXPECT_EQ(p.facing, c.facing);
}

// The chain comes in from the screen edge mirun faces, toward mirun.
TEST_F(MirunScriptTest, ChainFliesInFromTheFacedScreenEdgeAtSixteen) {
  // Facing right (0), the chain starts 640 px right of the camera and moves at -20; facing left,
  // it starts 640 px left and moves at +20.
  const ShotCase cases[] = {
      {0, CAMERA_X + 640.0f, -20.0f, 1},
      {1, CAMERA_X - 640.0f, 20.0f, 0},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.facingLeft);
    // Clears the pool so the second facing does not see the first facing's chain.
    std::memset(gProjectiles, 0, sizeof gProjectiles);
    Mirun().facingLeft = c.facingLeft;
    for (int32_t frame = 1; frame <= 40; ++frame) {
      RunFrame(15, frame);
      // None before frame 16 and exactly one from 16 through 40: the chain spawns once, not once
      // per frame.
      ASSERT_EQ(LiveProjectiles().size(), frame < 16 ? 0u : 1u) << frame;
    }
    ExpectShot(LiveProjectiles()[0], 0, PROJ_CHAIN, c, MIRUN_Y + 252, 640, 40);
  }
}

TEST_F(MirunScriptTest, BeamSuperFreezesAtFourAndFiresAtThirtyTwo) {
  // Facing right puts the beam at 400.75 + 200 = 600.75; facing left puts it at 400.75 - 440 =
  // -39.25. Neither moves.
  const ShotCase cases[] = {
      {0, MIRUN_X + 200, 0.0f, 0},
      {1, MIRUN_X - 440, 0.0f, 1},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.facingLeft);
    std::memset(gProjectiles, 0, sizeof gProjectiles);
    std::memset(gSuperAuras, 0, sizeof gSuperAuras);
    // A marker: player 0's super must leave player 1's aura entry at 5.
    gSuperAuras[1].timer = 5;
    gSuperFreeze = 0;
    Mirun().facingLeft = c.facingLeft;
    for (int32_t frame = 1; frame <= 3; ++frame) RunFrame(17, frame);
    // Drops the frame-2 start sounds and voice, so the later checks see only the events at frames
    // 4 and 32.
    TakeSoundsAndVoices();
    EXPECT_EQ(gSuperFreeze, 0);

    RunFrame(17, 4);
    EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(6)});
    EXPECT_EQ(gSuperFreeze, 32);
    // The aura sits at the same place on either side.
    EXPECT_EQ(gSuperAuras[0].timer, 1);
    // Integer positions: 400 and 482 are MIRUN_X and MIRUN_Y truncated, plus 240 and 280,
    // whichever way mirun faces.
    EXPECT_EQ(gSuperAuras[0].x, 400 + 240);
    EXPECT_EQ(gSuperAuras[0].y, 482 + 280);
    EXPECT_EQ(gSuperAuras[1].timer, 5) << "the opponent's aura is not touched";

    for (int32_t frame = 5; frame <= 31; ++frame) RunFrame(17, frame);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_TRUE(LiveProjectiles().empty());

    RunFrame(17, 32);
    EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(26)});
    ASSERT_EQ(LiveProjectiles().size(), 1u);
    ExpectShot(LiveProjectiles()[0], 0, PROJ_BEAM, c, MIRUN_Y + 60, 720, 480);
  }
}

TEST_F(MirunScriptTest, SecondPlayersSuperUsesItsOwnAuraAndOwnsItsBeam) {
  // Puts mirun in slot 1 and calls the script directly, since RunFrame drives player 0 only. The
  // aura index and the beam's owner both follow the player.
  std::swap(gFighters[0], gFighters[1]);
  Fighter& mirun = gFighters[1];
  mirun.moveId = 17;
  mirun.moveFrame = 4;
  RunMoveScriptMirun(1);
  EXPECT_EQ(gSuperAuras[0].timer, 0);
  EXPECT_EQ(gSuperAuras[1].timer, 1);
  mirun.moveFrame = 32;
  RunMoveScriptMirun(1);
  ASSERT_EQ(LiveProjectiles().size(), 1u);
  EXPECT_EQ(LiveProjectiles()[0].owner, 1);
}

TEST_F(MirunScriptTest, FullPoolDropsTheShotsButNotTheirSounds) {
  FillPool();
  // Keeps the last slot so that any overwrite by a spawn would show.
  const Projectile last = gProjectiles[PROJECTILE_COUNT - 1];
  RunFrame(15, 16);
  RunFrame(17, 32);
  // Only the beam's sound 26 is heard. The chain has no sound of its own at frame 16, and the
  // beam's sound plays even though its shot has no slot.
  EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(26)});
  EXPECT_EQ(gProjectiles[PROJECTILE_COUNT - 1].kind, last.kind);
  // Every slot keeps the age of 9 the filled pool holds, so no slot was reused.
  for (const Projectile& p : gProjectiles) EXPECT_EQ(p.age, 9);
}

struct ThrowCase {
  int32_t facingLeft;
  float opponentLandingX;  // behind the thrower
  int32_t opponentFacing;
};

TEST_F(MirunScriptTest, ThrowCarriesTheVictimBackAndLandsItAtFifteen) {
  const float back = -2.0f;
  // Facing right: 400.75 - 24 + 240 - 144 - 50 = 422.75. Facing left: 400.75 + 24 + 240 - 144 + 50
  // = 570.75. The 24 is 12 carry steps of 2 px.
  const ThrowCase cases[] = {
      {0, MIRUN_X + 12 * back + 240 - 144 - 50, 1},
      {1, MIRUN_X - 12 * back + 240 - 144 + 50, 0},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.facingLeft);
    std::memset(gDustEffects, 0, sizeof gDustEffects);
    Mirun().facingLeft = c.facingLeft;
    Mirun().x = MIRUN_X;
    Mirun().gauge = 50.0f;
    Opponent().x = OPPONENT_X;
    // Starts the victim facing the other way, so the check after landing shows that the landing
    // sets the facing.
    Opponent().facingLeft = c.opponentFacing == 1 ? 0 : 1;
    Opponent().life = 20000.0f;
    Opponent().gauge = 7.0f;
    // Stun 30 must be cleared to 0 by the landing, and combo count 1 fixes the damage at the full
    // 1600.
    Opponent().hitStun = 30;
    Opponent().comboCount = 1;
    gShakeYTimer = 0.0f;

    for (int32_t frame = 1; frame <= 2; ++frame) RunFrame(25, frame);
    EXPECT_EQ(Mirun().x, MIRUN_X);
    EXPECT_EQ(Opponent().x, OPPONENT_X);
    // In frames 3 to 14 mirun steps 2 px backward each update (x - 2 facing right, x + 2 facing
    // left), and the victim's x is set equal to mirun's after the step.
    for (int32_t frame = 3; frame <= 14; ++frame) {
      const float x = Mirun().x;
      RunFrame(25, frame);
      EXPECT_EQ(Mirun().x, c.facingLeft == 0 ? x + back : x - back) << frame;
      EXPECT_EQ(Opponent().x, Mirun().x) << frame;
    }
    EXPECT_EQ(Opponent().life, 20000.0f);
    TakeSoundsAndVoices();

    RunFrame(25, 15);
    EXPECT_EQ(Opponent().x, c.opponentLandingX);
    EXPECT_EQ(Opponent().downCounter, 12);
    EXPECT_EQ(Opponent().hitStun, 0);
    EXPECT_EQ(Opponent().life, 20000.0f - 1600.0f);  // 2.0 x 800 at full life
    EXPECT_EQ(gLastStrikeDamage, 1600);
    // The landing gives mirun 50 → 60 and the victim 7 → 11.
    EXPECT_EQ(Mirun().gauge, 60.0f);
    EXPECT_EQ(Opponent().gauge, 11.0f);
    EXPECT_EQ(Opponent().facingLeft, c.opponentFacing);
    EXPECT_EQ(gDustEffects[0].timer, 1);
    // Facing right: 422.75 + 144 - 120 = 446.75, truncated to 446.
    EXPECT_EQ(gDustEffects[0].x, static_cast<int32_t>(c.opponentLandingX + 144 - 120));
    EXPECT_EQ(gDustEffects[0].y, 810);
    EXPECT_EQ(gShakeYTimer, 10.0f);
    EXPECT_EQ(TakeSounds(), std::vector<int>{SoundHandle(4)});
    EXPECT_EQ(Mirun().x, c.facingLeft == 0 ? MIRUN_X + 12 * back : MIRUN_X - 12 * back);

    // Frame 16 on: nothing more.
    RunFrame(25, 16);
    // Frame 16 repeats neither the damage nor the sound, so life stays at 18400.
    EXPECT_EQ(Opponent().life, 18400.0f);
    EXPECT_TRUE(TakeSounds().empty());
  }
}

TEST_F(MirunScriptTest, ThrowDamageFollowsTheVictimsLife) {
  // With combo count 1 again, half the life brings 1120 damage against 1600 at full life, so the
  // damage depends on the victim's life.
  Opponent().life = 10000.0f;  // half of arkel's 20000
  Opponent().comboCount = 1;
  RunFrame(25, 15);
  EXPECT_EQ(Opponent().life, 10000.0f - 1120.0f);
}

}  // namespace
