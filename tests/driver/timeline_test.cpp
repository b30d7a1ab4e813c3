// A battle from its first frame to the switch back to character select:
// the round intro, the KO sequence and the fade, frame by frame.
#include <string>
#include <vector>

#include "app/input.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "driver_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace kt = kit::testing;

namespace {

TEST_F(DriverTest, RoundCallOnFrame100AndControlFromFrame181) {
  StartBattle();
  // Right held since the versus scene.
  gPlayerInput[0].horizontal = 1;
  const float startX = gFighters[0].x;
  std::vector<int> callFrames;
  for (int frame = 1; frame <= 181; ++frame) {
    const std::vector<int> sounds = Frame();
    if (Count(sounds, SoundHandle(27)) > 0) callFrames.push_back(frame);
    EXPECT_EQ(gRoundIntroTimer, frame < 180 ? 180 - frame : 0) << "frame " << frame;
    if (frame == 180) {
      EXPECT_EQ(gFighters[0].travelDirX, 0);
      EXPECT_EQ(gFighters[0].x, startX) << "no walking during the intro";
    }
  }
  EXPECT_EQ(callFrames, std::vector<int>{100});
  EXPECT_EQ(gFighters[0].travelDirX, 1) << "control starts on frame 181";
  EXPECT_GT(gFighters[0].x, startX);
}

TEST_F(DriverTest, FightersFallAndLandDuringTheRoundIntro) {
  StartBattle();  // both fighters start in the air, on the floor line
  Frame();
  EXPECT_EQ(gFighters[0].airborne, 0);
  EXPECT_EQ(gFighters[1].airborne, 0);
  EXPECT_EQ(gRoundIntroTimer, 179);
}

// Records the select scene's entry points, as the frame calls them.
std::string gSelectCalls;
void SelectUpdate() { gSelectCalls += 'U'; }
void SelectInit() { gSelectCalls += 'I'; }
void SelectImages() { gSelectCalls += 'M'; }
void SelectSounds() { gSelectCalls += 'S'; }

// From the update in which player 1 loses its last stock to the first
// frame of character select, run through the real frame loop.
TEST_F(DriverTest, KnockOutRunsTheSequenceAndFadesToSelect) {
  StartFighting();
  gSceneEntryPoints[SCENE_SELECT] = {SelectUpdate, SelectInit, SelectImages, SelectSounds};
  gSelectCalls.clear();
  gLastFrameTime = kit::timeGetTime();
  Fighter& loser = gFighters[1];
  loser.stocks = 0;
  loser.life = 0.0f;
  loser.prevLife = 100.0f;

  struct Seen {
    int32_t ko, fade, scene;
    int winnerCalls;
    bool moved;
    std::string select;
  };
  std::vector<Seen> seen(1);  // seen[f] = after frame f
  for (int frame = 1; frame <= 330 && gScene == SCENE_BATTLE; ++frame) {
    kt::ClearSoundLog();
    gSelectCalls.clear();
    gPrevGauge[0] = -1;
    gFighters[0].gauge = 0.0f;
    kt::AdvanceClock(17);
    RunFrame();
    int winnerCalls = 0;
    for (const auto& call : kt::SoundLog()) winnerCalls += call.handle == VoiceHandle(0, 21);
    seen.push_back({gKoTimer, gFade, gScene, winnerCalls, gPrevGauge[0] == 0, gSelectCalls});
  }
  ASSERT_EQ(seen.size(), 322u) << "the select scene starts in frame 321";

  EXPECT_EQ(seen[1].ko, 2) << "the KO frame already counts once";
  for (int f = 2; f <= 198; ++f) {
    ASSERT_EQ(seen[f].ko, f + 1) << f;
    // The gate reads the timer as the frame found it.
    EXPECT_EQ(seen[f].moved, f % 2 == 0) << "half speed, frame " << f;
  }
  // 200 is reached with both fighters at rest: in the same frame the
  // winner's phase starts at 202 and already counts on to 203.
  EXPECT_EQ(seen[199].ko, 203);
  EXPECT_FALSE(seen[199].moved);
  int winnerCalls = 0;
  for (int f = 1; f <= 321; ++f) winnerCalls += seen[f].winnerCalls;
  EXPECT_EQ(winnerCalls, 1);
  EXPECT_EQ(seen[199].winnerCalls, 1) << "player 0, still alive, calls its win";
  for (int f = 200; f <= 296; ++f) {
    ASSERT_EQ(seen[f].ko, f + 4) << f;
    EXPECT_EQ(seen[f].moved, f % 2 == 1) << f;  // frame f finds f + 3
    EXPECT_EQ(seen[f].fade, f == 296 ? 15 : 0) << f;
  }
  // The fade: 5 and 15 in the frame the timer reaches 300, +10 per frame,
  // the logic every frame since the timer stays at 300.
  for (int f = 297; f <= 320; ++f) {
    EXPECT_EQ(seen[f].ko, 300);
    EXPECT_EQ(seen[f].fade, 15 + 10 * (f - 296)) << f;
    EXPECT_EQ(seen[f].scene, SCENE_BATTLE);
    EXPECT_EQ(seen[f].select, "");
    EXPECT_TRUE(seen[f].moved) << f;
  }
  EXPECT_EQ(seen[320].fade, 255) << "255 is not yet past the end";
  EXPECT_EQ(seen[321].scene, SCENE_SELECT);
  EXPECT_EQ(seen[321].fade, 0);
  EXPECT_TRUE(seen[321].moved);
  // All three hooks, then the select scene's own update in the same frame.
  EXPECT_EQ(seen[321].select, "IMSU");
  EXPECT_EQ(gShakeX, 0);
}

// The wait at 200 and who makes the winner's call.
TEST_F(DriverTest, KoSequenceWaitsAt200UntilBothFightersRest) {
  struct Case {
    float life0, life1;
    int winner;
  };
  for (const Case c : {Case{0.0f, 500.0f, 1}, Case{500.0f, 0.0f, 0}, Case{-3.0f, -3.0f, 1}}) {
    gFighters[0] = gFighters[1] = Fighter{};
    StartFighting();
    gFighters[0].life = gFighters[0].prevLife = c.life0;
    gFighters[1].life = gFighters[1].prevLife = c.life1;
    gFighters[1 - c.winner].downCounter = 20;
    gFighters[c.winner].moveFrame = 3;  // its move still runs
    gFighters[c.winner].travelDirX = 1;
    gFighters[c.winner].crouching = 1;
    gFighters[c.winner].animTick = 40;
    gKoTimer = 200;
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(FrameMovedFighters()) << "the gate is open every frame at 200";
      EXPECT_EQ(gKoTimer, 200);
    }
    gFighters[c.winner].moveFrame = 0;
    const std::vector<int> sounds = Frame();
    EXPECT_EQ(gKoTimer, 203);
    EXPECT_EQ(Count(sounds, VoiceHandle(c.winner, 21)), 1);
    EXPECT_EQ(Count(sounds, VoiceHandle(1 - c.winner, 21)), 0);
    for (const Fighter& f : gFighters) {
      EXPECT_EQ(f.travelDirX, 0);
      EXPECT_EQ(f.crouching, 0);
      EXPECT_EQ(f.animTick, 0);
    }
  }
}

}  // namespace
