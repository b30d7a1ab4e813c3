// The start phase: the oldest waiting request is tried against the gauge and
// the running move's level; a start sets the move, its gauge values and
// spends the taps; the style-0 guard cancel; the style-1 tap timers.
#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "commands_fixture.h"
#include "fighters/mirun/mirun.h"

namespace {

// A running move the new request meets: light (level 1.0 to 2.0) or not,
// its hitting over (attackLive 0) or not.
struct Running {
  // Level of the running move; 1.0 to 2.0 inclusive counts as light, and 0 as idle.
  float level;
  int32_t attackLive;
  int32_t freeCancel;
};

constexpr Running kIdle{0.0f, 0, 0};

struct StartCase {
  const char* what;
  int32_t style;
  Running running;
  int32_t request;
  bool starts;
};

// Idle starts any move whose level is above 0. A style-0 light move chains into the same or a
// higher level; a style-1 light move chains into the same level or 4.5 and up, but not 4.0. Any
// other move needs a strictly higher level. While attackLive is 1, only a free cancel starts a
// move, and only a strictly higher one, light or not. Style 0 never starts 18, and neither style
// starts 19 or an id without a move.
const StartCase kLevelCases[] = {
    {"idle: anything above 0", 0, kIdle, 20, true},
    {"idle: dive landing has level 0", 0, kIdle, 28, false},
    {"style 0 never starts forward D", 0, kIdle, 18, false},
    {"style 1 starts forward D", 1, kIdle, 18, true},
    {"move 19 starts in neither style", 1, kIdle, 19, false},
    {"an id without a move", 0, kIdle, 40, false},
    {"style 0 light chain: same level", 0, {1.0f, 0, 0}, 2, true},
    {"style 0 light chain: higher level", 0, {1.0f, 0, 0}, 6, true},
    {"style 0 light chain: dash is lower", 0, {1.0f, 0, 0}, 20, false},
    {"style 0 at 2.0 still a light move", 0, {2.0f, 0, 0}, 0, false},
    {"style 1 at 2.0 still a light move: 4.0 waits", 1, {2.0f, 0, 0}, 10, false},
    {"style 1 just above 2.0: 4.0 starts", 1, {2.01f, 0, 0}, 10, true},
    {"style 1 light chain: same level", 1, {1.0f, 0, 0}, 3, true},
    {"style 1 light chain: level 4.0 waits", 1, {1.0f, 0, 0}, 5, false},
    {"style 1 light chain: crouching E (4.0) waits", 1, {1.0f, 0, 0}, 16, false},
    {"style 1 light chain: forward D (4.5)", 1, {1.0f, 0, 0}, 18, true},
    {"style 1 light chain: rushing attack (5.0)", 1, {1.0f, 0, 0}, 14, true},
    {"style 0 air A (2.3) is not light: strictly higher", 0, {2.3f, 0, 0}, 5, true},
    {"style 0 air B (2.5) over air A (2.3)", 0, {2.5f, 0, 0}, 6, false},
    {"style 0 heavy: equal level waits", 0, {3.0f, 0, 0}, 7, false},
    {"style 0 heavy: higher level", 0, {3.0f, 0, 0}, 10, true},
    {"still hitting: waits", 0, {1.0f, 1, 0}, 14, false},
    {"free cancel while hitting: higher level", 1, {4.0f, 1, 1}, 14, true},
    {"free cancel: equal level waits", 0, {4.0f, 1, 1}, 11, false},
    {"free cancel of a light move: strictly higher", 0, {1.0f, 1, 1}, 0, false},
};

TEST_F(MirunCommands, LevelRules) {
  for (const StartCase& c : kLevelCases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.style = c.style;
    f.moveLevel = c.running.level;
    f.attackLive = c.running.attackLive;
    f.freeCancel = c.running.freeCancel;
    // moveFrame 6 marks a move in progress, while 0 leaves the fighter idle, so a start shows as
    // moveFrame becoming 1.
    f.moveFrame = c.running.level > 0.0f ? 6 : 0;
    f.moveId = 3;
    // Slot 1, because Read sets slot 0 to -1 before the readers run.
    gMoveRequests[0][1] = c.request;
    Read();
    EXPECT_EQ(f.moveFrame == 1, c.starts) << c.what;
    // A start also empties the slot it came from; a waiting request stays for later readings.
    EXPECT_EQ(gMoveRequests[0][1] == -1, c.starts) << c.what;
    if (c.starts) {
      EXPECT_EQ(f.moveId, c.request) << c.what;
    }
  }
}

// Everything a start sets, per style: the level column, the gauge gain and
// the three contact values.
TEST_F(MirunCommands, StartSetsTheMoveFromTheStartTable) {
  struct Case {
    int32_t style, request;
    float level, gaugeAfter;
    int32_t onContact, victimHit, victimGuard;
  };
  // Gauge gains from 50: move 0 gains nothing, 7 and 13 gain 2, 10 gains 3, 16 and 23 gain 4, and
  // 14 and the throw 24 gain 5. Move 16's level depends on style (4.5 in style 0, 4.0 in style 1),
  // and the throw gives the victim 0 on hit and on guard.
  const Case cases[] = {
      {0, 0, 1.0f, 50.0f, 2, 1, 1},  {1, 5, 4.0f, 50.0f, 3, 1, 1},  {0, 6, 2.3f, 50.0f, 2, 1, 1},
      {0, 7, 3.0f, 52.0f, 2, 3, 1},  {1, 13, 4.0f, 52.0f, 2, 3, 1}, {0, 16, 4.5f, 54.0f, 4, 5, 2},
      {1, 16, 4.0f, 54.0f, 4, 5, 2}, {0, 14, 5.0f, 55.0f, 4, 6, 3}, {0, 24, 5.0f, 55.0f, 5, 0, 0},
      {1, 27, 5.0f, 50.0f, 4, 6, 3}, {0, 23, 4.5f, 54.0f, 4, 4, 2}, {1, 10, 4.0f, 53.0f, 3, 4, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.style = c.style;
    f.gauge = 50.0f;
    f.justDefendWindow = 1;
    // 99 in each contact value shows that the start writes all three, including the throw's zeros.
    f.gaugeGainOnContact = f.victimGaugeOnHit = f.victimGaugeOnGuard = 99;
    // Slot 7 shows that any waiting slot in the normal range can be the one started.
    gMoveRequests[0][7] = c.request;
    Read();
    EXPECT_EQ(f.moveFrame, 1) << c.request;
    EXPECT_EQ(f.moveId, c.request);
    EXPECT_EQ(f.attackLive, 1);
    EXPECT_EQ(f.moveLevel, c.level) << c.request;
    EXPECT_EQ(f.gauge, c.gaugeAfter) << c.request;
    EXPECT_EQ(f.gaugeGainOnContact, c.onContact) << c.request;
    EXPECT_EQ(f.victimGaugeOnHit, c.victimHit) << c.request;
    EXPECT_EQ(f.victimGaugeOnGuard, c.victimGuard) << c.request;
    // A start resets both tap timers to 24 and closes the just-defend window that was open at 1.
    EXPECT_EQ(f.forwardTapTimer, 24);
    EXPECT_EQ(f.downTapTimer, 24);
    EXPECT_EQ(f.justDefendWindow, 0);
    EXPECT_EQ(gMoveRequests[0][7], -1);
  }
}

TEST_F(MirunCommands, BeamSuperCostsABarInStyle0AndOneAndAHalfInStyle1) {
  struct Case {
    int32_t style;
    float gauge;
    bool starts;
    float after;
  };
  // Style 0 needs 100 and pays 100 (250 leaves 150). Style 1 needs 150 and pays 150, so 149 and
  // 100 both wait. The super adds no gain on top, as the results 0.0 and 150 show.
  const Case cases[] = {
      {0, 100.0f, true, 0.0f}, {0, 99.9f, false, 99.9f},   {0, 250.0f, true, 150.0f},
      {1, 150.0f, true, 0.0f}, {1, 149.0f, false, 149.0f}, {1, 100.0f, false, 100.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.style = c.style;
    f.gauge = c.gauge;
    gMoveRequests[0][4] = 17;
    gMoveRequests[0][2] = 0;  // newer, waits behind the super
    Read();
    EXPECT_EQ(f.moveFrame == 1 && f.moveId == 17, c.starts) << c.style << " " << c.gauge;
    EXPECT_EQ(f.gauge, c.after) << c.style << " " << c.gauge;
    EXPECT_EQ(gMoveRequests[0][4], c.starts ? -1 : 17);
    EXPECT_EQ(gMoveRequests[0][2], 0) << "the newer request never gets tried";
  }
}

// Without a free cancel, the start phase looks down from slot 19 and tries only the first waiting
// request it meets. Slot 20 is never seen, and style 0's unstartable 18 at slot 19 holds back slot
// 5's request 4 until it is cleared.
TEST_F(MirunCommands, OnlyTheOldestWaitingRequestInRangeIsTried) {
  Fighter& f = gFighters[0];
  gMoveRequests[0][20] = 12;  // past the normal range
  gMoveRequests[0][19] = 18;  // style 0 can never start it: blocks
  gMoveRequests[0][5] = 4;
  Read();
  EXPECT_EQ(f.moveFrame, 0);
  gMoveRequests[0][19] = -1;
  Read();
  EXPECT_EQ(f.moveId, 4);
  EXPECT_EQ(gMoveRequests[0][20], 12);
  EXPECT_EQ(gMoveRequests[0][5], -1);
}

// A free cancel widens the search to slot 29. Request 14 (level 5.0) there beats the running level
// 3.0 and starts, slot 30 is out of reach, and slot 3's 11 waits untouched.
TEST_F(MirunCommands, FreeCancelReachesBackTwentyNineSlots) {
  Fighter& f = gFighters[0];
  f.moveFrame = 8;
  f.moveLevel = 3.0f;
  f.attackLive = 1;
  f.freeCancel = 1;
  gMoveRequests[0][30] = 10;  // never read
  gMoveRequests[0][29] = 14;
  gMoveRequests[0][3] = 11;
  Read();
  EXPECT_EQ(f.moveId, 14);
  EXPECT_EQ(gMoveRequests[0][29], -1);
  EXPECT_EQ(gMoveRequests[0][30], 10);
  EXPECT_EQ(gMoveRequests[0][3], 11);
}

TEST_F(MirunCommands, NothingStartsWhileBlocked) {
  struct Case {
    const char* what;
    void (*set)(Fighter&);
  };
  // Each of these stops request 15 from starting: invulnerability, a just-defend freeze, a
  // moveFrame not past cancelFrame, knock-down and hit stun. A free cancel does not lift guarding
  // or knock-down, and guarding in style 1 blocks even with 500 gauge.
  const Case cases[] = {
      {"invulnerable", [](Fighter& f) { f.invulTimer = 0.5f; }},
      {"just-defend freeze", [](Fighter& f) { f.justDefendTimer = 3; }},
      {"before the cancel frame", [](Fighter& f) { f.moveFrame = 5, f.cancelFrame = 5; }},
      {"knocked down", [](Fighter& f) { f.downCounter = 2; }},
      {"in hit stun", [](Fighter& f) { f.hitStun = 1; }},
      {"free cancel while guarding",
       [](Fighter& f) { f.freeCancel = 1, f.guardStance = 1, f.gauge = 500.0f; }},
      {"free cancel while knocked down", [](Fighter& f) { f.freeCancel = 1, f.downCounter = 3; }},
      {"guarding in style 1", [](Fighter& f) { f.style = 1, f.guardStance = 1, f.gauge = 500.0f; }},
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    gMoveRequests[0][1] = 15;
    c.set(f);
    const int32_t frameBefore = f.moveFrame;
    Read();
    EXPECT_EQ(f.moveFrame, frameBefore) << c.what;
    EXPECT_EQ(gMoveRequests[0][1], 15) << c.what;
  }

  // moveFrame 6 is past cancelFrame 5, which opens the move to request 15; the equal frames in the
  // table above block it.
  SetUp();
  Fighter& f = gFighters[0];
  f.moveFrame = 6;
  f.cancelFrame = 5;
  gMoveRequests[0][1] = 15;
  Read();
  EXPECT_EQ(f.moveId, 15) << "past the cancel frame";
}

TEST_F(MirunCommands, JustDefendWindowClosesOnlyOnFreshStarts) {
  struct Case {
    const char* what;
    Running running;
    int32_t request;
    int32_t windowAfter;
  };
  // Starts from idle, or over a heavy move whose attack is over, close the window. A chain from a
  // light move or a free cancel leaves it at 2.
  const Case cases[] = {
      {"from idle", kIdle, 0, 0},
      {"over a heavy move", {3.0f, 0, 0}, 10, 0},
      {"chained from a light move", {1.0f, 0, 0}, 4, 2},
      {"free cancel", {3.0f, 1, 1}, 10, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.moveLevel = c.running.level;
    f.attackLive = c.running.attackLive;
    f.freeCancel = c.running.freeCancel;
    f.justDefendWindow = 2;
    gMoveRequests[0][1] = c.request;
    Read();
    ASSERT_EQ(f.moveId, c.request) << c.what;
    EXPECT_EQ(f.justDefendWindow, c.windowAfter) << c.what;
  }
}

TEST_F(MirunCommands, GuardCancelShowsItsOwnAnimationAsMove26) {
  Fighter& f = gFighters[0];
  f.guardStance = 1;
  f.guardStun = 9;
  f.gauge = 150.0f;
  f.justDefendWindow = 1;
  f.x = 101.5f;
  f.y = 482.0f;
  // Flash slot 0 is busy, so the first free record, slot 1, takes the cancel's flash; its facing
  // and kind are left as set here.
  gGuardCancelFlashes[0].timer = 4;  // taken
  gGuardCancelFlashes[1].facing = 1;
  gGuardCancelFlashes[1].kind = 3;
  gMoveRequests[0][2] = 15;
  Read();
  EXPECT_EQ(f.moveId, 26);
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_EQ(f.moveLevel, 5.0f);
  EXPECT_EQ(f.attackLive, 1);
  // The cancel takes 95 in every case: 150 leaves 55, and in the next test 99.5 leaves 4.5 and 100
  // leaves 5.
  EXPECT_EQ(f.gauge, 55.0f);
  EXPECT_EQ(f.guardStun, 0);
  EXPECT_EQ(f.justDefendWindow, 0);
  EXPECT_EQ(f.victimGaugeOnHit, 6);
  // The cancel sets the global hit stop to 18, fills one flash at timer 1 and leaves slot 2 free.
  EXPECT_EQ(gHitStop, 18);
  EXPECT_EQ(gGuardCancelFlashes[1].timer, 1);
  EXPECT_EQ(gGuardCancelFlashes[1].x, 341);  // 101.5 + 240, truncated
  EXPECT_EQ(gGuardCancelFlashes[1].y, 706);
  EXPECT_EQ(gGuardCancelFlashes[1].facing, 1);  // left as it was
  EXPECT_EQ(gGuardCancelFlashes[1].kind, 3);
  EXPECT_EQ(gGuardCancelFlashes[2].timer, 0);
  EXPECT_EQ(gMoveRequests[0][2], -1);
}

// The gauge must be above 99, not at 100: 99 waits and 99.5 cancels. While guarding, only request
// 15 is taken; 14 waits even with 300.
TEST_F(MirunCommands, GuardCancelNeedsMoreThan99GaugeAndRequest15) {
  struct Case {
    float gauge;
    int32_t request;
    bool starts;
    float after;
  };
  const Case cases[] = {
      {99.0f, 15, false, 99.0f},
      {99.5f, 15, true, 4.5f},  // the gauge runs low but the cancel goes through
      {100.0f, 15, true, 5.0f},
      {300.0f, 14, false, 300.0f},  // other requests wait while guarding
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.guardStance = 2;
    f.gauge = c.gauge;
    gMoveRequests[0][1] = c.request;
    Read();
    EXPECT_EQ(f.moveId == 26, c.starts) << c.gauge;
    EXPECT_EQ(gHitStop, c.starts ? 18 : 0) << c.gauge;
    EXPECT_EQ(f.gauge, c.after) << c.gauge;
  }
}

// With every flash record busy, the cancel still starts and sets hit stop, and no record is
// overwritten.
TEST_F(MirunCommands, GuardCancelWithEveryFlashTakenStillHappens) {
  for (EffectRecord& flash : gGuardCancelFlashes) flash.timer = 7;
  Fighter& f = gFighters[0];
  f.guardStance = 1;
  f.gauge = 100.0f;
  gMoveRequests[0][1] = 15;
  Read();
  EXPECT_EQ(f.moveId, 26);
  EXPECT_EQ(gHitStop, 18);
  for (const EffectRecord& flash : gGuardCancelFlashes) EXPECT_EQ(flash.timer, 7);
}

// The style-1 reader notices taps at its end on every path; style 0 never.
TEST_F(MirunCommands, Style1ReaderStartsTapTimers) {
  struct Case {
    int32_t style;
    float invul;
    int32_t request;
    int32_t forwardTap;
  };
  // Player 0 faces right, so horizontal 1 is toward. A blocked start still ends with the tap
  // check, a start resets the timer to 24 instead of tapping, and style 0 leaves it at 0.
  const Case cases[] = {
      {1, 0.0f, -1, 1},  // free, stick toward: a tap
      {1, 2.0f, 0, 1},   // the start phase is blocked; the tap still counts
      {1, 0.0f, 0, 24},  // a move started: spent, no new tap
      {0, 0.0f, -1, 0},  // style 0 has no taps
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.style = c.style;
    f.invulTimer = c.invul;
    gPlayerInput[0].horizontal = 1;
    gMoveRequests[0][1] = c.request;
    Read();
    EXPECT_EQ(f.forwardTapTimer, c.forwardTap) << c.style << " " << c.invul << " " << c.request;
  }
}

}  // namespace
