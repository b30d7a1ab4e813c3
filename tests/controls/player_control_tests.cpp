// Player control: travel intent, jumps, jump cancels, recoveries, crouching,
// the up-edge state and the move-request history.
#include <cstdint>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "controls_fixture.h"
#include "platform/testing.h"

namespace {

class PlayerControlTest : public ControlsTest {
 protected:
  // Refers to player 0's fighter. It stays valid across repeated SetUp calls because SetUp
  // rewrites gFighters in place.
  Fighter& f = gFighters[0];
  // One control step handles both players.
  static void Step() { UpdatePlayerControls(); }
  // Counts only log calls with this player's recovery handle, mode 1 and fromStart 1, so the other
  // sounds in the log are ignored.
  static int RecoveryVoicesPlayed(int player) {
    int n = 0;
    for (const auto& call : kit::testing::SoundLog()) {
      if (call.handle == kRecoveryVoice[player] && call.mode == 1 && call.fromStart == 1) ++n;
    }
    return n;
  }
};

// ---- Travel intent -------------------------------------------------------

TEST_F(PlayerControlTest, TravelIntentOnTheGroundOnlyWhenFree) {
  struct Case {
    const char* what;
    int32_t airborne, moveFrame, guardStance, downCounter, crouching, before, h, expected;
  };
  const Case cases[] = {
      {"free, right", 0, 0, 0, 0, 0, 0, 1, 1},
      {"free, left", 0, 0, 0, 0, 0, 0, -1, -1},
      {"free, let go", 0, 0, 0, 0, 0, 1, 0, 0},
      {"in a move", 0, 3, 0, 0, 0, 1, 1, 0},
      {"guarding", 0, 0, 1, 0, 0, 1, 1, 0},
      {"lying", 0, 0, 0, 5, 0, 1, 1, 0},
      {"crouched", 0, 0, 0, 0, 1, 1, 1, 0},
      {"air keeps the jump's direction", 1, 0, 0, 0, 0, 1, -1, 1},
      {"air guard stops it", 1, 0, 1, 0, 0, 1, -1, 0},
  };
  for (const Case& c : cases) {
    // Each case leaves fighter and input state behind, so SetUp runs again.
    SetUp();
    f.airborne = c.airborne;
    f.moveFrame = c.moveFrame;
    f.guardStance = c.guardStance;
    f.downCounter = c.downCounter;
    f.crouching = c.crouching;
    // "before" is the travel left from a previous step and shows whether the step clears it or
    // keeps it.
    f.travelDirX = c.before;
    gPlayerInput[0].horizontal = c.h;
    gPlayerInput[0].vertical = 0;
    f.justDefendTimer = c.crouching;  // keeps the crouch for this step
    Step();
    EXPECT_EQ(f.travelDirX, c.expected) << c.what;
  }
}

// ---- Jumps ---------------------------------------------------------------

TEST_F(PlayerControlTest, GroundJumpAndWhatBlocksIt) {
  struct Case {
    const char* what;
    int32_t guardStance, moveFrame, justDefendTimer, downCounter, opponentLaunched;
    bool jumps;
    float vy;
  };
  // 22 is the normal take-off speed, and 35 is the speed when the opponent is launched.
  const Case cases[] = {
      {"free", 0, 0, 0, 0, 0, true, 22.0f},
      {"over a launched opponent", 0, 0, 0, 0, 1, true, 35.0f},
      {"guarding", 1, 0, 0, 0, 0, false, 0.0f},
      {"in a move", 0, 2, 0, 0, 0, false, 0.0f},
      {"just-defend freeze", 0, 0, 3, 0, 0, false, 0.0f},
      {"lying", 0, 0, 0, 20, 0, false, 0.0f},
  };
  for (const Case& c : cases) {
    SetUp();
    f.guardStance = c.guardStance;
    f.moveFrame = c.moveFrame;
    f.justDefendTimer = c.justDefendTimer;
    f.downCounter = c.downCounter;
    // A nonzero animTick and a set jumpLooping show that a jump restarts the jump animation.
    f.animTick = 40;
    f.jumpLooping = 1;
    gFighters[1].launched = c.opponentLaunched;
    // The seeded history shows whether the step cleared it or only aged it.
    FillRequests(0);
    Stick(0, 9);
    Step();
    EXPECT_EQ(f.airborne, c.jumps ? 1 : 0) << c.what;
    EXPECT_EQ(f.vy, c.vy) << c.what;
    if (c.jumps) {
      EXPECT_EQ(f.animTick, 0);
      EXPECT_EQ(f.jumpLooping, 0);
      EXPECT_EQ(f.airJumpUsed, 0);
      EXPECT_EQ(f.travelDirX, 1);  // the walk intent of the same step
      for (int32_t j = 0; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[0][j], -1) << j;
    } else {
      EXPECT_EQ(gMoveRequests[0][1], -1);  // aged: slot 0 became -1 before the shift
      // 101 moved here from slot 1, so the step shifted the history by one slot.
      EXPECT_EQ(gMoveRequests[0][2], 101);
    }
  }
}

// Up held: jump, land, jump again on the first step after landing; the
// double jump needs up let go and pressed again in the air.
TEST_F(PlayerControlTest, HeldUpRejumpsButDoubleJumpWantsAFreshPress) {
  // Coming from SetUp's released state, holding up counts as a fresh press, so this step jumps.
  Stick(0, 8);
  Step();
  ASSERT_EQ(f.airborne, 1);
  f.vy = 3.0f;
  Step();  // still held in the air: no double jump
  EXPECT_EQ(f.airJumpUsed, 0);
  EXPECT_EQ(f.vy, 3.0f);

  // Clearing airborne and vy simulates the landing.
  f.airborne = 0;  // landed
  f.vy = 0.0f;
  // With up still held, the first grounded step jumps again at 22.
  Step();
  EXPECT_EQ(f.airborne, 1);
  EXPECT_EQ(f.vy, 22.0f);

  f.vy = -4.0f;
  f.animTick = 12;
  f.jumpLooping = 1;
  // Neutral clears the recorded up edge.
  Stick(0, 5);
  Step();
  EXPECT_EQ(gPrevVertical[0], 0);
  // Up-left is now a fresh press. The air jump uses it, takes left travel and restarts the jump
  // animation.
  Stick(0, 7);
  Step();
  EXPECT_EQ(f.airJumpUsed, 1);
  EXPECT_EQ(f.vy, 22.0f);
  EXPECT_EQ(f.travelDirX, -1);
  EXPECT_EQ(f.animTick, 0);
  EXPECT_EQ(f.jumpLooping, 0);
  EXPECT_EQ(gPrevVertical[0], 1);

  f.vy = -4.0f;
  Stick(0, 5);
  Step();
  Stick(0, 8);
  Step();
  EXPECT_EQ(f.vy, -4.0f);  // the air jump is spent
}

TEST_F(PlayerControlTest, NoDoubleJumpWhileDownOrBusy) {
  struct Case { const char* what; int32_t downCounter, moveFrame, guardStance, justDefendTimer; };
  const Case cases[] = {{"falling down", 1, 0, 0, 0},
                        {"in a move", 0, 5, 0, 0},
                        {"guarding", 0, 0, 1, 0},
                        {"just-defend freeze", 0, 0, 0, 2}};
  for (const Case& c : cases) {
    SetUp();
    f.airborne = 1;
    f.vy = -2.0f;
    f.downCounter = c.downCounter;
    f.moveFrame = c.moveFrame;
    f.guardStance = c.guardStance;
    f.justDefendTimer = c.justDefendTimer;
    // gPrevVertical is 0 after SetUp, so up is a fresh press and only the listed state can block
    // the jump.
    Stick(0, 8);
    Step();
    EXPECT_EQ(f.airJumpUsed, 0) << c.what;
    EXPECT_EQ(f.vy, -2.0f) << c.what;
  }
}

// ---- Jump cancels -------------------------------------------------------

TEST_F(PlayerControlTest, GroundJumpCancel) {
  struct Case {
    const char* what;
    int32_t moveId, moveFrame, cancelFrame, jumpCancel, attackLive, facingLeft, h, launched;
    bool cancels;
    float vy;
    int32_t dashTimer;
  };
  // A cancel needs jumpCancel set, attackLive clear, and moveFrame past cancelFrame or a
  // cancelFrame of -1: 9 > 8 cancels, but 8 == 8 does not. Move 20, the dash in the case names,
  // takes off at 25 and sets dashTimer to 1000 only when held toward the facing, and the 35 for a
  // launched opponent does not apply to it.
  const Case cases[] = {
      {"after the cancel frame", 5, 9, 8, 1, 0, 0, 0, 0, true, 22.0f, 7},
      {"no cancel frame", 5, 1, -1, 1, 0, 0, 1, 0, true, 22.0f, 7},
      {"on the cancel frame", 5, 8, 8, 1, 0, 0, 0, 0, false, 0.0f, 7},
      {"move allows none", 5, 9, -1, 0, 0, 0, 0, 0, false, 0.0f, 7},
      {"attack still live", 5, 9, -1, 1, 1, 0, 0, 0, false, 0.0f, 7},
      {"over a launched opponent", 5, 9, -1, 1, 0, 0, 0, 1, true, 35.0f, 7},
      {"dash jump facing right", 20, 9, -1, 1, 0, 0, 1, 0, true, 25.0f, 1000},
      {"dash jump facing left", 20, 9, -1, 1, 0, 1, -1, 0, true, 25.0f, 1000},
      {"dash jump over a launched opponent", 20, 9, -1, 1, 0, 0, 1, 1, true, 25.0f, 1000},
      {"dash cancelled holding away", 20, 9, -1, 1, 0, 0, -1, 0, true, 22.0f, 7},
      {"dash cancelled straight up", 20, 9, -1, 1, 0, 1, 0, 0, true, 22.0f, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    f.moveId = c.moveId;
    f.moveFrame = c.moveFrame;
    f.cancelFrame = c.cancelFrame;
    f.jumpCancel = c.jumpCancel;
    f.attackLive = c.attackLive;
    f.facingLeft = c.facingLeft;
    // Every case starts with dashTimer 7, so a 7 afterwards means the step left it alone.
    f.dashTimer = 7;
    f.animTick = 30;
    gFighters[1].launched = c.launched;
    gPlayerInput[0].horizontal = c.h;
    gPlayerInput[0].vertical = 1;
    Step();
    // A cancel ends the move frame but keeps moveId.
    EXPECT_EQ(f.moveFrame, c.cancels ? 0 : c.moveFrame) << c.what;
    EXPECT_EQ(f.airborne, c.cancels ? 1 : 0) << c.what;
    EXPECT_EQ(f.vy, c.vy) << c.what;
    EXPECT_EQ(f.dashTimer, c.dashTimer) << c.what;
    EXPECT_EQ(f.moveId, c.moveId) << c.what;
    if (c.cancels) {
      // The cancel takes the step's horizontal input as its travel.
      EXPECT_EQ(f.travelDirX, c.h) << c.what;
      EXPECT_EQ(f.animTick, 0) << c.what;
    }
  }
}

TEST_F(PlayerControlTest, AirJumpCancelNeedsAFreshUpAndTheAirJump) {
  struct Case { const char* what; int32_t prevUp, airJumpUsed; bool cancels; };
  const Case cases[] = {{"fresh press", 0, 0, true},
                        {"up held from before", 1, 0, false},
                        {"air jump spent", 0, 1, false}};
  for (const Case& c : cases) {
    SetUp();
    f.airborne = 1;
    f.moveFrame = 4;
    f.moveId = 12;
    f.jumpCancel = 1;
    f.cancelFrame = 30;  // only the ground cancel waits for it
    f.dashTimer = 5;
    f.travelDirX = 1;
    f.vy = -1.0f;
    // Slot 2 reading 101 below shows that the history aged one slot and was not cleared, in every
    // case.
    FillRequests(0);
    gPrevVertical[0] = c.prevUp;
    f.airJumpUsed = c.airJumpUsed;
    // Up-left makes a cancel travel left, replacing the travel of 1.
    Stick(0, 7);
    Step();
    EXPECT_EQ(f.moveFrame, c.cancels ? 0 : 4) << c.what;
    EXPECT_EQ(f.vy, c.cancels ? 22.0f : -1.0f) << c.what;
    EXPECT_EQ(f.airJumpUsed, c.cancels ? 1 : c.airJumpUsed) << c.what;
    // A cancel clears dashTimer.
    EXPECT_EQ(f.dashTimer, c.cancels ? 0 : 5) << c.what;
    EXPECT_EQ(f.travelDirX, c.cancels ? -1 : 1) << c.what;
    EXPECT_EQ(gMoveRequests[0][2], 101) << c.what;  // the air cancel keeps the history
  }
}

// ---- Knock-down recovery -----------------------------------------------

TEST_F(PlayerControlTest, KnockdownRecoveryOnlyEarlyInTheKnockdown) {
  struct Case { int32_t downCounter, recoveryBlocked; bool recovers; };
  // Recovery works only for downCounter 2 through 8 and only when recoveryBlocked is clear; 1 and
  // 9 are just outside the range.
  const Case cases[] = {{1, 0, false}, {2, 0, true},  {8, 0, true},
                        {9, 0, false}, {40, 0, false}, {5, 1, false}};
  for (const Case& c : cases) {
    // Both facings are tried, since recovery travel goes away from the facing.
    for (int32_t facingLeft = 0; facingLeft <= 1; ++facingLeft) {
      SetUp();
      f.downCounter = c.downCounter;
      f.recoveryBlocked = c.recoveryBlocked;
      f.facingLeft = facingLeft;
      f.airJumpUsed = 0;
      FillRequests(0);
      Stick(0, 8);
      Step();
      SCOPED_TRACE(testing::Message() << "down " << c.downCounter << " blocked "
                                      << c.recoveryBlocked << " facingLeft " << facingLeft);
      // A success plays exactly one recovery voice, and never player 1's.
      EXPECT_EQ(RecoveryVoicesPlayed(0), c.recovers ? 1 : 0);
      EXPECT_EQ(RecoveryVoicesPlayed(1), 0);
      if (c.recovers) {
        EXPECT_EQ(f.downCounter, 0);
        EXPECT_EQ(f.airborne, 1);
        // A recovery rises at 10, spends the air jump and sets invulTimer to 20.
        EXPECT_EQ(f.vy, 10.0f);
        EXPECT_EQ(f.airJumpUsed, 1);
        EXPECT_EQ(f.invulTimer, 20.0f);
        EXPECT_EQ(f.travelDirX, facingLeft == 1 ? 1 : -1);  // away from the facing
        // Slot 0 is not checked; every later slot is cleared.
        for (int32_t j = 1; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[0][j], -1) << j;
      } else {
        EXPECT_EQ(f.downCounter, c.downCounter);
        EXPECT_EQ(f.airborne, 0);
        EXPECT_EQ(gMoveRequests[0][2], 101);
      }
    }
  }
}

// ---- Air recovery in hit stun ------------------------------------------

TEST_F(PlayerControlTest, AirRecoveryConditions) {
  struct Case {
    const char* what;
    int32_t button, prevHeld, airborne, downCounter, recoveryBlocked;
    float vy;
    bool recovers;
  };
  // Buttons 0 to 3 (A to D) recover and 4 (E) does not. The press must be fresh, and the fighter
  // airborne, knocked down, not blocked and falling faster than 10: -10.5 passes, while exactly
  // -10 fails.
  const Case cases[] = {
      {"A pressed falling fast", 0, 0, 1, 1, 0, -10.5f, true},
      {"D pressed", 3, 0, 1, 4, 0, -20.0f, true},
      {"E does not recover", 4, 0, 1, 1, 0, -20.0f, false},
      {"held through the hit", 1, 1, 1, 1, 0, -20.0f, false},
      {"falling exactly 10", 0, 0, 1, 1, 0, -10.0f, false},
      {"on the ground", 0, 0, 0, 1, 0, -20.0f, false},
      {"not knocked down", 0, 0, 1, 0, 0, -20.0f, false},
      {"blocked by the hit", 0, 0, 1, 1, 1, -20.0f, false},
  };
  for (const Case& c : cases) {
    SetUp();
    f.hitStun = 12;
    f.airborne = c.airborne;
    f.downCounter = c.downCounter;
    f.recoveryBlocked = c.recoveryBlocked;
    f.vy = c.vy;
    // airJumpUsed 1 and travel 1 show what a recovery resets: it frees the air jump and takes the
    // stick's -1.
    f.airJumpUsed = 1;
    f.travelDirX = 1;
    FillRequests(0);
    // prevHeld 1 turns the press into a held one.
    gPrevButtons[0][c.button] = c.prevHeld;
    gPlayerInput[0].buttons[c.button] = 1;
    gPlayerInput[0].horizontal = -1;
    Step();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.hitStun, c.recovers ? 0 : 12);
    EXPECT_EQ(f.downCounter, c.recovers ? 0 : c.downCounter);
    EXPECT_EQ(f.vy, c.recovers ? 10.0f : c.vy);
    EXPECT_EQ(f.invulTimer, c.recovers ? 30.0f : 0.0f);
    EXPECT_EQ(f.airJumpUsed, c.recovers ? 0 : 1);  // a double jump is allowed again
    EXPECT_EQ(f.travelDirX, c.recovers ? -1 : 1);
    EXPECT_EQ(gMoveRequests[0][0], 100);  // slot 0 stays; in hit stun nothing ages
    // A recovery clears the slots from 1 on. Without one, the history keeps its seeded values.
    EXPECT_EQ(gMoveRequests[0][1], c.recovers ? -1 : 101);
    EXPECT_EQ(gMoveRequests[0][30], c.recovers ? -1 : 130);
    // An air recovery plays no recovery voice.
    EXPECT_EQ(RecoveryVoicesPlayed(0), 0);
  }
}

// The edges of A..D are kept here only in hit stun, and not at all while the
// hit blocks recovery; after a recovery the other buttons still get theirs.
TEST_F(PlayerControlTest, AirRecoveryButtonEdges) {
  f.hitStun = 12;
  f.airborne = 1;
  f.downCounter = 1;
  f.vy = -5.0f;  // not yet falling fast enough
  gPlayerInput[0].buttons[1] = 1;
  // The press is recorded even though no recovery happens.
  Step();
  EXPECT_EQ(gPrevButtons[0][1], 1);
  f.vy = -15.0f;
  Step();
  EXPECT_EQ(f.hitStun, 12);  // held through: no recovery
  gPlayerInput[0].buttons[1] = 0;
  // Releasing clears the edge, so the next press is fresh.
  Step();
  EXPECT_EQ(gPrevButtons[0][1], 0);
  gPlayerInput[0].buttons[0] = 1;
  gPlayerInput[0].buttons[1] = 1;
  gPlayerInput[0].buttons[2] = 1;
  gPlayerInput[0].buttons[4] = 1;
  // A, B, C and E are pressed fresh, and the recovery happens. Afterwards A to C are recorded as
  // held, while E, outside A..D, and the unpressed D stay 0.
  Step();
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_EQ(f.vy, 10.0f);
  const int32_t expectedEdges[8] = {1, 1, 1, 0, 0, 0, 0, 0};
  for (int b = 0; b < 8; ++b) EXPECT_EQ(gPrevButtons[0][b], expectedEdges[b]) << b;

  SetUp();
  f.hitStun = 12;
  // With recovery blocked, nothing is recorded: the fresh A stays 0 and the stale C stays 1.
  f.recoveryBlocked = 1;
  gPrevButtons[0][2] = 1;
  gPlayerInput[0].buttons[0] = 1;
  Step();
  EXPECT_EQ(gPrevButtons[0][0], 0);
  EXPECT_EQ(gPrevButtons[0][2], 1);

  SetUp();  // out of hit stun the command readers own these edges
  f.character = -1;  // a fighter no command reader reads, so only control acts
  gPlayerInput[0].buttons[0] = 1;
  Step();
  // Out of hit stun, the control step records no button edge.
  EXPECT_EQ(gPrevButtons[0][0], 0);
}

// ---- Up edge, crouch ----------------------------------------------------

TEST_F(PlayerControlTest, UpEdgeKeptOnlyOutOfHitStun) {
  // Up records an edge of 1.
  Stick(0, 8);
  Step();
  EXPECT_EQ(gPrevVertical[0], 1);
  Stick(0, 2);
  // In hit stun the up edge is frozen, so pressing down does not clear it.
  f.hitStun = 5;
  Step();
  EXPECT_EQ(gPrevVertical[0], 1);
  f.hitStun = 0;
  // Out of hit stun, the next step clears it.
  Step();
  EXPECT_EQ(gPrevVertical[0], 0);
}

TEST_F(PlayerControlTest, Crouch) {
  struct Case {
    const char* what;
    int32_t dir, airborne, before, justDefendTimer, expected;
  };
  // On the ground, down and down-forward set the crouch; in the air, down does not. Letting go
  // clears it on the ground and in the air, except during a just-defend freeze.
  const Case cases[] = {
      {"down on the ground", 2, 0, 0, 0, 1},
      {"down-forward on the ground", 3, 0, 0, 0, 1},
      {"down in the air keeps it", 1, 1, 0, 0, 0},
      {"let go", 5, 0, 1, 0, 0},
      {"let go in the air", 6, 1, 1, 0, 0},
      {"let go during a just-defend freeze", 5, 0, 1, 4, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    f.airborne = c.airborne;
    f.crouching = c.before;
    f.justDefendTimer = c.justDefendTimer;
    Stick(0, c.dir);
    Step();
    EXPECT_EQ(f.crouching, c.expected) << c.what;
  }
}

// A crouched fighter does not walk on the step the crouch is let go: the
// walk test sees the crouch of the previous step.
TEST_F(PlayerControlTest, WalkStartsTheStepAfterTheCrouchEnds) {
  f.crouching = 1;
  Stick(0, 6);
  Step();
  EXPECT_EQ(f.crouching, 0);
  EXPECT_EQ(f.travelDirX, 0);
  Step();
  EXPECT_EQ(f.travelDirX, 1);
}

// ---- Request history ----------------------------------------------------

TEST_F(PlayerControlTest, HistoryAgesOneSlotPerStepOutOfHitStun) {
  FillRequests(0);
  FillRequests(1);
  // Player 1 is in hit stun, so its history must not age.
  gFighters[1].hitStun = 3;
  Step();
  // Slot 0 is emptied before the shift, so slots 0 and 1 both read -1 and each seeded value moves
  // up one slot.
  EXPECT_EQ(gMoveRequests[0][0], -1);
  EXPECT_EQ(gMoveRequests[0][1], -1);  // this step's empty request
  for (int32_t j = 2; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[0][j], 100 + j - 1) << j;
  for (int32_t j = 0; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[1][j], 100 + j) << j;

  // 101 sat in slot 2 after the first step; 28 more steps carry it to slot 30, the last.
  for (int i = 0; i < 28; ++i) Step();
  EXPECT_EQ(gMoveRequests[0][30], 101);  // the oldest kept request reaches the last slot
  // One more shift drops it and leaves every slot empty.
  Step();
  for (int32_t j = 0; j < MOVE_REQUEST_SLOTS; ++j) EXPECT_EQ(gMoveRequests[0][j], -1) << j;
}

// In the same step, player 0 jumps, player 1 walks, and gStickDir records each player's numpad
// direction.
TEST_F(PlayerControlTest, BothPlayersControlledInTheSameStep) {
  Stick(0, 9);
  Stick(1, 4);
  Step();
  EXPECT_EQ(gFighters[0].airborne, 1);
  EXPECT_EQ(gFighters[1].travelDirX, -1);
  EXPECT_EQ(gStickDir[0], 9);
  EXPECT_EQ(gStickDir[1], 4);
}

}  // namespace
