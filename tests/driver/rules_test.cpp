// The driver's rules on the fighters: gauge level sounds and caps, spent
// tap timers, hit stun ending a move, the life floor and the overlays.
#include <vector>

#include "battle/battle_state.h"
#include "battle/driver.h"
#include "battle/fighter.h"
#include "driver_fixture.h"
#include "platform/testing.h"

namespace kt = kit::testing;

namespace {

TEST_F(DriverTest, GaugeLevelSoundsOncePerUpdate) {
  struct Case {
    int32_t style, prev;
    float gauge;
    int sounds;
  };
  const Case cases[] = {
      {1, 140, 160.0f, 1}, {0, 90, 210.0f, 1},  // a jump over levels sounds once
      {0, 99, 99.5f, 1},   {0, 90, 99.0f, 0},   {0, 100, 150.0f, 0},
      {0, 150, 199.5f, 1}, {0, 250, 320.0f, 1}, {0, 300, 400.0f, 0},
      {1, 149, 149.5f, 1}, {1, 0, 149.0f, 0},   {1, 150, 160.0f, 0},
  };
  // No SetUp runs between cases, so each case sets every value the call reads.
  for (const Case& c : cases) {
    gFighters[1].style = c.style;
    gFighters[1].gauge = c.gauge;
    gPrevGauge[1] = c.prev;
    kt::ClearSoundLog();
    PlayGaugeLevelSound(1);
    std::vector<int> played;
    for (const auto& call : kt::SoundLog()) played.push_back(call.handle);
    EXPECT_EQ(Count(played, SoundHandle(8)), c.sounds)
        << c.style << " " << c.prev << " " << c.gauge;
    EXPECT_EQ(played.size(), static_cast<size_t>(c.sounds));
    // The remembered gauge is the truncated value, so 99.5 is stored as 99.
    EXPECT_EQ(gPrevGauge[1], static_cast<int32_t>(c.gauge));
  }
}

// The gauge is remembered in the fighter's update, before the frame caps it.
TEST_F(DriverTest, GaugeCapsAfterTheUpdateRemembersIt) {
  StartFighting();
  gFighters[0].style = 0;
  gFighters[0].gauge = 320.5f;
  gPrevGauge[0] = 250;
  gFighters[1].style = 1;
  gFighters[1].gauge = 151.0f;
  gPrevGauge[1] = 151;
  const std::vector<int> sounds = Frame();
  EXPECT_EQ(Count(sounds, SoundHandle(8)), 1);
  EXPECT_EQ(gPrevGauge[0], 320);
  // The frame caps a style-0 gauge at 300 and a style-1 gauge at 150 only after the update has
  // remembered 320, which is why the sound still plays.
  EXPECT_EQ(gFighters[0].gauge, 300.0f);
  EXPECT_EQ(gFighters[1].gauge, 150.0f);
  // A capped gauge does not sound again.
  EXPECT_EQ(Count(Frame(), SoundHandle(8)), 0);
  // The second update remembers the capped 300.
  EXPECT_EQ(gPrevGauge[0], 300);
}

TEST_F(DriverTest, RunningMoveOrDashSpendsTheTapTimers) {
  struct Case {
    int32_t moveFrame, dashTimer, after;
  };
  // A running move or a dash sets both tap timers to the spent value 24, even in a hit-stop frame;
  // with neither, the hit-stop frame leaves them at 5.
  for (const Case c : {Case{3, 0, 24}, Case{0, 2, 24}, Case{0, 0, 5}}) {
    StartFighting();
    for (Fighter& f : gFighters) {
      f.moveFrame = c.moveFrame;
      f.dashTimer = c.dashTimer;
      f.forwardTapTimer = 5;
      f.downTapTimer = 5;
    }
    gHitStop = 2;  // also in a hit-stop frame
    Frame();
    for (const Fighter& f : gFighters) {
      EXPECT_EQ(f.forwardTapTimer, c.after) << c.moveFrame << " " << c.dashTimer;
      EXPECT_EQ(f.downTapTimer, c.after) << c.moveFrame << " " << c.dashTimer;
    }
  }
}

TEST_F(DriverTest, HitStunEndsARunningMoveInTheSameFrame) {
  StartFighting();
  gFighters[0].moveFrame = 6;
  gFighters[1].moveFrame = 6;
  gFighters[1].hitStun = 4;
  gHitStop = 2;
  Frame();
  EXPECT_EQ(gFighters[0].moveFrame, 6);
  // Only the fighter in hit stun loses its move.
  EXPECT_EQ(gFighters[1].moveFrame, 0);
  EXPECT_EQ(gFighters[1].forwardTapTimer, 24) << "the move still spent the taps";
}

TEST_F(DriverTest, LifeFloorWhileAFighterPreventsTheKo) {
  for (const int32_t guard : {0, 1}) {
    StartFighting();
    gFighters[0].preventKo = guard;
    gFighters[0].life = -10.0f;
    gFighters[1].life = 0.0f;
    gHitStop = 2;
    Frame();
    // The guard on fighter 0 floors both lives at 1, including fighter 1's life of exactly 0.
    EXPECT_EQ(gFighters[0].life, guard ? 1.0f : -10.0f);
    EXPECT_EQ(gFighters[1].life, guard ? 1.0f : 0.0f);
  }
}

// A hit-stop of 1000 keeps the fighters from being updated for the whole test, so only the driver
// changes the overlay.
TEST_F(DriverTest, LaunchOverlayStepsByFive) {
  StartFighting();
  gHitStop = 1000;
  gFighters[1].launched = 1;
  for (int frame = 1; frame <= 52; ++frame) {
    Frame();
    // Alpha rises by 5 each frame while a fighter is launched and holds at 255 from frame 51 on.
    ASSERT_EQ(gLaunchOverlayAlpha, frame < 51 ? 5 * frame : 255) << frame;
  }
  gFighters[1].launched = 0;
  // Once no fighter is launched, the alpha falls by 5 per frame, from 255 to 250.
  Frame();
  EXPECT_EQ(gLaunchOverlayAlpha, 250);
}

// The down banner counts down and stops at 0, the HUD blink wraps from 39 to 0, and the backdrop
// scroll adds 2 and wraps at 1280 to 0.
TEST_F(DriverTest, BannersBlinkAndScrollCountEveryFrame) {
  StartFighting();
  gHitStop = 1000;
  gDownBannerTimer = 2;
  gHudBlink = 38;
  gBackdropScroll = 1278;
  Frame();
  EXPECT_EQ(gDownBannerTimer, 1);
  EXPECT_EQ(gHudBlink, 39);
  EXPECT_EQ(gBackdropScroll, 1280);
  Frame();
  EXPECT_EQ(gDownBannerTimer, 0);
  EXPECT_EQ(gHudBlink, 0);
  EXPECT_EQ(gBackdropScroll, 0);
  Frame();
  EXPECT_EQ(gDownBannerTimer, 0);
  EXPECT_EQ(gHudBlink, 1);
  EXPECT_EQ(gBackdropScroll, 2);
}

}  // namespace
