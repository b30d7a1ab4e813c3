// Facing, camera, shake and hit counters. The facing and camera cases run in
// hit-stop frames, so the fighters stay where the case puts them.
#include <vector>

#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "driver_fixture.h"

namespace {

// arkel 288 wide (half 144), mirun 480 wide (half 240).
void Place(float x0, float x1) {
  gFighters[0].x = x0;
  gFighters[1].x = x1;
}

TEST_F(DriverTest, FacingAndCameraFollowTheCentres) {
  struct Case {
    float x0, x1;
    int32_t face0, face1;
    float cameraX;
  };
  const Case cases[] = {
      {100.0f, 600.0f, 0, 1, 222.0f},   // centres 244 and 840
      {100.5f, 600.0f, 0, 1, 222.25f},  // float position, integer half width
      {700.0f, 100.0f, 1, 0, 272.0f},   // centres 844 and 340
      {100.0f, 4.0f, 0, 1, 0.0f},       // equal centres 244; camera stops at 0
      {1100.0f, 900.0f, 1, 0, 640.0f},  // centres 1244 and 1140; stops at 640
  };
  for (const Case& c : cases) {
    StartFighting();
    gFighters[0].facingLeft = 1 - c.face0;
    gFighters[1].facingLeft = 1 - c.face1;
    Place(c.x0, c.x1);
    gHitStop = 2;
    Frame();
    EXPECT_EQ(gFighters[0].facingLeft, c.face0) << c.x0 << " " << c.x1;
    EXPECT_EQ(gFighters[1].facingLeft, c.face1) << c.x0 << " " << c.x1;
    EXPECT_FLOAT_EQ(gCameraX, c.cameraX) << c.x0 << " " << c.x1;
  }
}

TEST_F(DriverTest, OnlyAFreeFighterTurns) {
  enum Busy { AIRBORNE, MOVE, DOWN, DASH };
  for (const Busy busy : {AIRBORNE, MOVE, DOWN, DASH}) {
    StartFighting();
    Place(700.0f, 100.0f);  // player 0 should face left, player 1 right
    for (Fighter& f : gFighters) f.facingLeft = 7;
    Fighter& f = gFighters[0];
    if (busy == AIRBORNE) f.airborne = 1;
    if (busy == MOVE) f.moveFrame = 2;
    if (busy == DOWN) f.downCounter = 30;
    if (busy == DASH) f.dashTimer = 5;
    gHitStop = 2;
    Frame();
    EXPECT_EQ(gFighters[0].facingLeft, 7) << busy;
    EXPECT_EQ(gFighters[1].facingLeft, 0) << busy;
  }
}

TEST_F(DriverTest, VerticalCameraFollowsTheMiddleOfBothHeights) {
  struct Case {
    float y0, y1;
    int32_t height0;
    float cameraY;
  };
  const Case cases[] = {
      {300.0f, 200.0f, 320, 202.0f},  // middles 460 and 424
      {300.0f, 200.0f, 321, 202.0f},  // integer half height
      {301.0f, 200.0f, 320, 202.5f},
      {610.0f, 482.0f, 320, 480.0f},  // both on the floor: stops at 480
      {-300.0f, -200.0f, 320, 0.0f},  // stops at 0
  };
  for (const Case& c : cases) {
    StartFighting();
    gFighters[0].spriteHeight = c.height0;
    gFighters[0].y = c.y0;
    gFighters[1].y = c.y1;
    gHitStop = 2;
    Frame();
    EXPECT_FLOAT_EQ(gCameraY, c.cameraY) << c.y0 << " " << c.y1;
  }
}

// The camera is placed before the fighters move, so it follows one frame
// behind the walk.
TEST_F(DriverTest, CameraUsesThePositionsBeforeTheFrameMoves) {
  StartFighting();
  Place(300.0f, 700.0f);  // centres 444 and 940, push boxes apart
  gFighters[0].travelDirX = 1;
  gFighters[0].facingLeft = 0;
  gKoTimer = 0;
  gRoundIntroTimer = 1;  // no control this frame: the walk comes from travelDirX
  Frame();
  EXPECT_FLOAT_EQ(gFighters[0].x, 303.0f) << "arkel walks 3 px";
  EXPECT_FLOAT_EQ(gCameraX, (444.0f + 940.0f) / 2.0f - 320.0f);
  gRoundIntroTimer = 1;
  gFighters[0].travelDirX = 0;
  Frame();
  EXPECT_FLOAT_EQ(gCameraX, (447.0f + 940.0f) / 2.0f - 320.0f);
}

TEST_F(DriverTest, PushApartMovesBothByTwiceTheirWalkingSpeed) {
  StartFighting();
  Place(300.0f, 250.0f);  // centres 444 and 490: push boxes overlap
  gHitStop = 2;
  Frame();
  // Player 0 (arkel) pushes 6 px, then player 1 (mirun) 10 px.
  EXPECT_FLOAT_EQ(gFighters[0].x, 284.0f);
  EXPECT_FLOAT_EQ(gFighters[1].x, 266.0f);
}

TEST_F(DriverTest, ShakeBobsVerticallyOnly) {
  StartFighting();
  gShakeYTimer = 10.0f;
  std::vector<int32_t> shake;
  for (int frame = 0; frame < 12; ++frame) {
    Frame();
    shake.push_back(gShakeY);
    EXPECT_EQ(gShakeX, 0);
  }
  EXPECT_EQ(shake, (std::vector<int32_t>{0, -8, 0, 6, 0, -4, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(gShakeYTimer, 0.0f);
}

TEST_F(DriverTest, HitCounterShowsTheOpponentsComboThenFades) {
  StartFighting();
  gHitStop = 1000;  // keeps the combo counts where the test puts them
  const HitCounterDisplay& d = gHitCounterDisplays[0];
  gFighters[1].comboCount = 1;
  Frame();
  EXPECT_EQ(d.state, 0) << "a single hit shows nothing";

  gFighters[1].comboCount = 2;  // player 0 hits player 1 twice
  Frame();
  EXPECT_EQ(d.state, 1);
  EXPECT_EQ(d.x, -320) << "slides in from -350 in the same frame";
  EXPECT_EQ(d.shownCount, 2);
  EXPECT_EQ(d.pop, 54);
  EXPECT_EQ(gHitCounterDisplays[1].state, 0) << "player 1 hits nobody";

  Frame();
  EXPECT_EQ(d.x, -290);
  EXPECT_EQ(d.pop, 44);
  gFighters[1].comboCount = 3;
  Frame();
  EXPECT_EQ(d.pop, 54) << "a new count pops up again";
  EXPECT_EQ(d.shownCount, 3);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(d.x, 10) << "the slide overshoots to +10 and stops";
  EXPECT_EQ(d.pop, 0);

  gFighters[1].comboCount = 0;
  Frame();
  EXPECT_EQ(d.state, 7) << "the fade starts and steps in the same frame";
  for (int i = 1; i < 50; ++i) Frame();
  EXPECT_EQ(d.state, 252);
  EXPECT_EQ(d.shownCount, 3);
  Frame();
  EXPECT_EQ(d.state, 0);
  EXPECT_EQ(d.shownCount, 0);
}

}  // namespace
