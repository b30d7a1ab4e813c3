// Start phase: which waiting request starts, by the cancel branch, the level
// rules of each style and the gauge costs; what a start writes; the guard
// cancel; and the road from a press to a running move through player control.
#include <cstdint>

#include "commands_fixture.h"
#include "fighters/arkel/command_readers.h"

namespace {

// Binds f to player 0 and adds helpers that put a waiting request into a slot before one Read. A
// start is judged by moveFrame becoming 1 with moveId equal to the request.
class StartTest : public ArkelCommandsTest {
 protected:
  // f refers into gFighters, which SetUp clears in place, so the reference stays valid across the
  // repeated SetUp calls in the loops.
  Fighter& f = gFighters[0];

  // One reading with request r waiting in slot j.
  void ReadWith(int32_t r, int32_t j = 1) {
    // Slot 1 by default, because Read empties slot 0 before the readers run, and a request put
    // there would be lost.
    gMoveRequests[0][j] = r;
    Read(0);
  }
  bool Started(int32_t r) const { return f.moveFrame == 1 && f.moveId == r; }
};

// Running level 1.0 is the light band. There, style 0 starts any request of level 1.0 or more,
// while style 1 starts only an equal level or 4.5 and up. At any other running level only a
// strictly higher level starts, so 2.3 over 2.3 and 5.0 over 5.0 do not. A request that does not
// start keeps its slot.
TEST_F(StartTest, CancelLevelsByStyle) {
  struct Case {
    float running;  // moveLevel of the running move (0 idle)
    int32_t request;
    bool starts[2];  // style 0, style 1
  };
  const Case cases[] = {
      // Idle: any level above 0.
      {0.0f, 20, {true, true}},
      {0.0f, 0, {true, true}},
      {0.0f, 30, {false, false}},  // no level
      // A light move running (standing A, 1.0).
      {1.0f, 0, {true, true}},  // equal level
      {1.0f, 4, {true, true}},
      {1.0f, 20, {false, false}},  // 0.5
      {1.0f, 6, {true, false}},    // 2.3 in style 0, 4.0 in style 1
      {1.0f, 7, {true, false}},
      {1.0f, 10, {true, false}},
      {1.0f, 16, {true, false}},  // 4.5 in style 0, 4.0 in style 1
      {1.0f, 23, {true, false}},
      {1.0f, 17, {true, true}},  // 4.5 in both
      {1.0f, 13, {true, true}},
      {1.0f, 18, {true, true}},
      // Beyond the light band only a higher level starts.
      {2.3f, 6, {false, true}},  // 2.3 in style 0, 4.0 in style 1
      {2.3f, 7, {true, true}},
      {4.0f, 10, {false, false}},
      {4.0f, 17, {true, true}},
      {5.0f, 13, {false, false}},
      {5.0f, 18, {true, true}},
      {0.5f, 20, {false, false}},
      {0.5f, 0, {true, true}},
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      SetUp();
      f.style = style;
      f.moveLevel = c.running;
      // moveFrame 5 marks a move as running only when a running level is given; moveId 3 is that
      // running move.
      f.moveFrame = c.running > 0.0f ? 5 : 0;
      f.moveId = 3;
      ReadWith(c.request);
      SCOPED_TRACE(testing::Message()
                   << "style " << style << " running " << c.running << " request " << c.request);
      EXPECT_EQ(Started(c.request), c.starts[style]);
      EXPECT_EQ(gMoveRequests[0][1], c.starts[style] ? -1 : c.request);
    }
  }
}

// A start needs moveFrame past cancelFrame when one is set, so 10 after 9 starts but 9 does not.
// It also needs no invulnerability, no just-defend freeze, and no live attack unless freeCancel is
// set. Knockdown, hit stun and guard stance block even with freeCancel.
TEST_F(StartTest, WhatBlocksAStart) {
  struct Case {
    const char* what;
    float invulTimer;
    int32_t justDefendTimer, cancelFrame, moveFrame, attackLive, freeCancel, guardStance;
    int32_t downCounter, hitStun;
    bool starts;
  };
  const Case cases[] = {
      {"free", 0.0f, 0, -1, 0, 0, 0, 0, 0, 0, true},
      {"invulnerable", 0.5f, 0, -1, 0, 0, 0, 0, 0, 0, false},
      {"just-defend freeze", 0.0f, 1, -1, 0, 0, 0, 0, 0, 0, false},
      {"before the cancel frame", 0.0f, 0, 9, 9, 0, 0, 0, 0, 0, false},
      {"after the cancel frame", 0.0f, 0, 9, 10, 0, 0, 0, 0, 0, true},
      {"attack live", 0.0f, 0, -1, 4, 1, 0, 0, 0, 0, false},
      {"attack live, free cancel", 0.0f, 0, -1, 4, 1, 1, 0, 0, 0, true},
      {"free cancel, guarding", 0.0f, 0, -1, 4, 0, 1, 1, 0, 0, false},
      {"knocked down", 0.0f, 0, -1, 0, 0, 0, 0, 1, 0, false},
      {"knocked down, free cancel", 0.0f, 0, -1, 4, 0, 1, 0, 1, 0, false},
      {"hit stun", 0.0f, 0, -1, 0, 0, 0, 0, 0, 1, false},
      {"guarding, not a guard cancel", 0.0f, 0, -1, 0, 0, 0, 1, 0, 0, false},
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      SetUp();
      f.style = style;
      f.invulTimer = c.invulTimer;
      f.justDefendTimer = c.justDefendTimer;
      f.cancelFrame = c.cancelFrame;
      f.moveFrame = c.moveFrame;
      // A running move gets level 1.0, so the level rule lets 13 through and only the flag under
      // study decides.
      f.moveLevel = c.moveFrame > 0 ? 1.0f : 0.0f;
      f.attackLive = c.attackLive;
      f.freeCancel = c.freeCancel;
      f.guardStance = c.guardStance;
      f.downCounter = c.downCounter;
      f.hitStun = c.hitStun;
      ReadWith(13);
      EXPECT_EQ(Started(13), c.starts) << c.what << ", style " << style;
    }
  }
}

// Without freeCancel the scan reads slots 1 to 19, and with it slots 1 to 29. At most one request
// starts per reading, and the oldest (highest) slot goes first. If the oldest in range cannot
// start, such as super 27 without gauge or an id with no start row, the newer 7 does not start
// either. A request beyond the range neither starts nor blocks.
TEST_F(StartTest, ScanRangeAndTheOldestRequestBlocksTheNewer) {
  struct Case {
    const char* what;
    int32_t freeCancel;
    int32_t slotOld, requestOld, slotNew, requestNew;
    float gauge;
    int32_t started;  // -1 none
  };
  const Case cases[] = {
      {"slot 19 is read", 0, 19, 7, 0, -1, 0.0f, 7},
      {"slot 20 is not", 0, 20, 7, 0, -1, 0.0f, -1},
      {"free cancel reads slot 29", 1, 29, 7, 0, -1, 0.0f, 7},
      {"slot 30 is never read", 1, 30, 7, 0, -1, 0.0f, -1},
      {"oldest first", 0, 6, 4, 2, 7, 0.0f, 4},
      {"a super without gauge holds the rest back", 0, 6, 27, 2, 7, 99.9f, -1},
      {"older than the range does not block", 0, 20, 27, 2, 7, 0.0f, 7},
      {"a super with gauge", 0, 6, 27, 2, 7, 150.0f, 27},
      {"an id without a start row never starts", 0, 6, 100, 2, 7, 300.0f, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    f.freeCancel = c.freeCancel;
    f.gauge = c.gauge;
    // slotNew 0 means no second request, since Read empties slot 0 anyway.
    if (c.slotNew > 0) gMoveRequests[0][c.slotNew] = c.requestNew;
    ReadWith(c.requestOld, c.slotOld);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.moveFrame, c.started >= 0 ? 1 : 0);
    if (c.started >= 0) {
      EXPECT_EQ(f.moveId, c.started);
    }
    // The started request leaves its slot; every other stays.
    EXPECT_EQ(gMoveRequests[0][c.slotOld], c.started == c.requestOld ? -1 : c.requestOld);
    if (c.slotNew > 0) {
      EXPECT_EQ(gMoveRequests[0][c.slotNew], c.started == c.requestNew ? -1 : c.requestNew);
    }
  }
}

// In style 0, supers 27 and 28 cost 100 and run at level 5.0. In style 1, 27, 28 and 29 cost 150
// and run at 6.0, so 200 leaves 50. Other moves add gauge instead: style-0 13 adds 5 (10 to 15)
// and style-1 7 adds 2. A refused start leaves the gauge as it was.
TEST_F(StartTest, GaugeCostsOfTheSupersByStyle) {
  struct Case {
    int32_t style, request;
    float gauge;
    bool starts;
    float left;
    float level;
  };
  const Case cases[] = {
      {0, 27, 100.0f, true, 0.0f, 5.0f},    {0, 27, 99.9f, false, 99.9f, 0.0f},
      {0, 28, 300.0f, true, 200.0f, 5.0f},  {1, 27, 150.0f, true, 0.0f, 6.0f},
      {1, 27, 149.9f, false, 149.9f, 0.0f}, {1, 28, 150.0f, true, 0.0f, 6.0f},
      {1, 29, 200.0f, true, 50.0f, 6.0f},   {0, 13, 10.0f, true, 15.0f, 5.0f},  // a gain, no cost
      {1, 7, 0.0f, true, 2.0f, 4.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    f.style = c.style;
    f.gauge = c.gauge;
    ReadWith(c.request);
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " request " << c.request << " gauge " << c.gauge);
    EXPECT_EQ(Started(c.request), c.starts);
    EXPECT_FLOAT_EQ(f.gauge, c.left);
    EXPECT_FLOAT_EQ(f.moveLevel, c.level);
  }
}

TEST_F(StartTest, AStartWritesTheMoveAndItsContactGains) {
  struct Case {
    int32_t style, request;
    float level;
    int32_t onContact, victimHit, victimGuard;
  };
  const Case cases[] = {
      {0, 0, 1.0f, 2, 1, 1},  {0, 6, 2.3f, 2, 1, 1},  {1, 6, 4.0f, 2, 1, 1},
      {0, 16, 4.5f, 4, 5, 2}, {1, 16, 4.0f, 4, 5, 2}, {0, 23, 4.5f, 4, 4, 2},
      {0, 24, 5.0f, 5, 6, 3}, {1, 18, 6.0f, 0, 0, 0}, {0, 20, 0.5f, 0, 0, 0},
      {0, 27, 5.0f, 0, 8, 5}, {1, 27, 6.0f, 0, 8, 5},
  };
  for (const Case& c : cases) {
    SetUp();
    f.style = c.style;
    // 150 covers the super cost of either style.
    f.gauge = 150.0f;
    // 77 shows that each contact value is overwritten by the move's row, zeros included, as for 18
    // and 20.
    f.gaugeGainOnContact = f.victimGaugeOnHit = f.victimGaugeOnGuard = 77;
    // The window starts open so that its closing to 0 is visible.
    f.justDefendWindow = 1;
    // Slot 3 shows that a request anywhere in the scanned range is started and emptied.
    ReadWith(c.request, 3);
    SCOPED_TRACE(testing::Message() << "style " << c.style << " request " << c.request);
    EXPECT_TRUE(Started(c.request));
    EXPECT_EQ(f.attackLive, 1);
    EXPECT_EQ(f.moveLevel, c.level);  // the exact float of the table
    EXPECT_EQ(f.gaugeGainOnContact, c.onContact);
    EXPECT_EQ(f.victimGaugeOnHit, c.victimHit);
    EXPECT_EQ(f.victimGaugeOnGuard, c.victimGuard);
    EXPECT_EQ(gMoveRequests[0][3], -1);
    // A start spends both taps (a style-1 reading cannot restart them while
    // the move runs) and, from idle, closes the just-defend window.
    EXPECT_EQ(f.forwardTapTimer, 24);
    EXPECT_EQ(f.downTapTimer, 24);
    EXPECT_EQ(f.justDefendWindow, 0);
  }
}

// A start that cancels a light move under the light-band rule, or any start made with freeCancel,
// keeps justDefendWindow. A plain higher-level cancel from 3.0 closes it, as a start from idle
// does.
TEST_F(StartTest, LightChainsAndFreeCancelsKeepTheJustDefendWindow) {
  struct Case {
    int32_t style, freeCancel;
    float running;
    int32_t request;
    int32_t window;
  };
  const Case cases[] = {
      {0, 0, 1.0f, 7, 1},   // style-0 light chain
      {1, 0, 1.0f, 4, 1},   // style-1 light chain, equal level
      {1, 0, 1.0f, 13, 1},  // style-1 light chain, 4.5 and more
      {0, 1, 3.0f, 10, 1},  // free cancel
      {0, 0, 3.0f, 10, 0},  // above the light band
  };
  for (const Case& c : cases) {
    SetUp();
    f.style = c.style;
    f.freeCancel = c.freeCancel;
    // moveFrame 6 with the given level stands for a running move.
    f.moveFrame = 6;
    f.moveLevel = c.running;
    f.justDefendWindow = 1;
    ReadWith(c.request);
    SCOPED_TRACE(testing::Message() << "style " << c.style << " request " << c.request);
    EXPECT_TRUE(Started(c.request));
    EXPECT_EQ(f.justDefendWindow, c.window);
  }
}

// ---- Guard cancel ---------------------------------------------------------------

class GuardCancelTest : public StartTest {
 protected:
  // Puts player 0 in guard stance with 12 frames of guard stun and an open just-defend window. The
  // fractional position lets the check see the flash coordinates cut to whole pixels.
  void SetUp() override {
    StartTest::SetUp();
    f.guardStance = 1;
    f.guardStun = 12;
    f.justDefendWindow = 2;
    f.x = 101.5f;
    f.y = 610.7f;
  }
};

// Request 15 in guard stance is the guard cancel. 99.0 gauge is refused and 99.5 accepted. The
// gauge left is the gauge minus 100 plus 5, so 250 leaves 155. A start also freezes the battle
// with 18 frames of hit-stop, clears guard stun and the window, and opens a flash record at timer
// 1.
TEST_F(GuardCancelTest, CostsAHundredGaugeAndFreezesTheBattle) {
  struct Case {
    float gauge;
    bool starts;
    float left;
  };
  const Case cases[] = {
      {99.0f, false, 99.0f},
      {99.5f, true, 4.5f},
      {100.0f, true, 5.0f},
      {250.0f, true, 155.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    f.gauge = c.gauge;
    ReadWith(15);
    SCOPED_TRACE(testing::Message() << "gauge " << c.gauge);
    EXPECT_EQ(Started(15), c.starts);
    EXPECT_FLOAT_EQ(f.gauge, c.left);
    EXPECT_EQ(gHitStop, c.starts ? 18 : 0);
    EXPECT_EQ(f.guardStun, c.starts ? 0 : 12);
    EXPECT_EQ(f.justDefendWindow, c.starts ? 0 : 2);
    EXPECT_EQ(gGuardCancelFlashes[0].timer, c.starts ? 1 : 0);
    if (c.starts) {
      EXPECT_EQ(f.moveLevel, 5.0f);
      EXPECT_EQ(gGuardCancelFlashes[0].x, 245);  // 101.5 + 144
      EXPECT_EQ(gGuardCancelFlashes[0].y, 770);  // 610.7 + 160
    }
  }
}

// Only 15, only in style 0, and only with no live attack and a running level below 5.0. A style-1
// 15, or any other request made in guard stance, does not start at all.
TEST_F(GuardCancelTest, OnlyTheRisingAttackInStyleZeroFromBelowItsLevel) {
  struct Case {
    int32_t style, request;
    float running;
    int32_t attackLive;
    bool starts;
  };
  const Case cases[] = {
      {0, 15, 0.0f, 0, true},  {0, 15, 4.5f, 0, true}, {0, 15, 5.0f, 0, false},
      {0, 15, 0.0f, 1, false}, {0, 7, 0.0f, 0, false}, {0, 28, 0.0f, 0, false},
      {1, 15, 0.0f, 0, false}, {1, 7, 0.0f, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    f.style = c.style;
    f.gauge = 300.0f;
    f.moveLevel = c.running;
    f.moveFrame = c.running > 0.0f ? 8 : 0;
    f.attackLive = c.attackLive;
    ReadWith(c.request);
    SCOPED_TRACE(testing::Message()
                 << "style " << c.style << " request " << c.request << " running " << c.running);
    EXPECT_EQ(Started(c.request), c.starts);
    EXPECT_EQ(gHitStop, c.starts ? 18 : 0);
  }
}

// The flash goes into the first record whose timer is 0. It sets the timer and x but keeps the
// record's old facing and kind, and the records after it stay free. When every timer is busy no
// record changes, yet the cancel still starts and freezes the battle.
TEST_F(GuardCancelTest, FlashTakesTheFirstFreeRecordAndAFullListStillCancels) {
  gGuardCancelFlashes[0].timer = 5;
  // Only this record's timer is 0, so it is the first free one.
  gGuardCancelFlashes[1] = {1, 2, 0, 1, 7};  // a free record with an old facing and kind
  f.gauge = 100.0f;
  ReadWith(15);
  EXPECT_EQ(gGuardCancelFlashes[0].timer, 5);
  EXPECT_EQ(gGuardCancelFlashes[1].timer, 1);
  EXPECT_EQ(gGuardCancelFlashes[1].x, 245);
  EXPECT_EQ(gGuardCancelFlashes[1].facing, 1);
  EXPECT_EQ(gGuardCancelFlashes[1].kind, 7);
  EXPECT_EQ(gGuardCancelFlashes[2].timer, 0);

  SetUp();
  for (EffectRecord& flash : gGuardCancelFlashes) flash.timer = 3;
  f.gauge = 100.0f;
  ReadWith(15);
  EXPECT_TRUE(Started(15));
  EXPECT_EQ(gHitStop, 18);
  for (const EffectRecord& flash : gGuardCancelFlashes) EXPECT_EQ(flash.timer, 3);
}

// ---- Through player control ---------------------------------------------------

TEST_F(StartTest, APressStartsItsMoveAtTheNextReading) {
  // Through UpdatePlayerControls, the press's request sits in slot 1 after the first call and is
  // started by the second call.
  f.style = 1;
  gPlayerInput[0].buttons[BUTTON_B] = 1;
  UpdatePlayerControls();
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(gMoveRequests[0][1], 4);
  UpdatePlayerControls();  // still held: no new request
  EXPECT_TRUE(Started(4));
  EXPECT_EQ(gMoveRequests[0][1], -1);
  // An empty slot 2 shows that the started request was not carried on as an older waiting one.
  EXPECT_EQ(gMoveRequests[0][2], -1);
}

// The first call does the recovery: the voice, downCounter 0 and vy 3. The air A it requests
// starts only at the second call, at style 0's level 2.3.
TEST_F(StartTest, AFallRecoveryPressStartsAirAAtTheNextReading) {
  f.airborne = 1;
  f.downCounter = 1;
  f.vy = -6.5f;
  gPlayerInput[0].buttons[BUTTON_A] = 1;
  UpdatePlayerControls();
  EXPECT_EQ(VoicesPlayed(kFallRecoveryVoice[0]), 1);
  EXPECT_EQ(f.downCounter, 0);
  EXPECT_FLOAT_EQ(f.vy, 3.0f);
  EXPECT_EQ(f.moveFrame, 0);
  UpdatePlayerControls();
  EXPECT_TRUE(Started(6));
  EXPECT_EQ(f.moveLevel, 2.3f);
}

TEST_F(StartTest, StandingAChainsIntoCByStyle) {
  // Standing A has hit and its attack is spent; C is pressed: style 0 chains
  // at the next reading, style 1 waits for A to end.
  for (int32_t style = 0; style < 2; ++style) {
    SetUp();
    f.style = style;
    // Standing A running at level 1.0 with attackLive still 0 from SetUp, so its attack counts as
    // spent.
    f.moveId = 0;
    f.moveFrame = 4;
    f.moveLevel = 1.0f;
    gPlayerInput[0].buttons[BUTTON_C] = 1;
    // The first call requests C and the second starts it. In style 1, C's level 4.0 is below the
    // 4.5 a light chain needs, so A keeps running.
    UpdatePlayerControls();
    UpdatePlayerControls();
    EXPECT_EQ(Started(7), style == 0) << style;
    EXPECT_EQ(f.moveId, style == 0 ? 7 : 0);
  }
}

}  // namespace
