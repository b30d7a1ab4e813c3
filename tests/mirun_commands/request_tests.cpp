// The request phase: which move a press (with the stance, the stick motion,
// the stick direction and the distance) asks for, and the press edges.
#include <vector>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "commands_fixture.h"
#include "fighters/mirun/mirun.h"
#include "platform/testing.h"

namespace {

// Which of airborne and crouching a case sets; STAND leaves both 0.
enum Stance { STAND, CROUCH, AIR };

struct RequestCase {
  const char* what;
  int32_t style;
  Stance stance;
  std::vector<int> buttons;  // pressed this reading
  int32_t motion;            // motionCommand before the reading
  int32_t horizontal;        // player 0 faces right: +1 is toward
  int32_t distance;
  int32_t moveFrame;
  int32_t request;  // slot 0 after the reading
  int32_t motionAfter;
};

// Distances are centre to centre, and the thresholds scale with the opponent's 288 width. C is
// near below 288 / 3 = 96 (95 gives 7, 96 gives 13), and D held toward throws below 288 / 4 = 72
// (70 gives 24, 72 gives 10). With several buttons in one reading, the later of A..E wins in these
// rows, except in the air, where E asks for nothing and D wins.
const RequestCase kCases[] = {
    {"standing A", 0, STAND, {A}, 0, 0, 300, 0, 0, 0},
    {"standing A, motion 2", 1, STAND, {A}, 2, 0, 300, 0, 14, 2},
    {"crouching A ignores motion 2", 0, CROUCH, {A}, 2, 0, 300, 0, 2, 2},
    {"air A", 0, AIR, {A}, 0, 0, 300, 0, 6, 0},
    {"air A, motion 2: dive", 1, AIR, {A}, 2, 0, 300, 0, 27, 2},
    {"standing B", 0, STAND, {B}, 0, 0, 300, 0, 4, 0},
    {"crouching B", 1, CROUCH, {B}, 0, 0, 300, 0, 3, 0},
    {"air B", 0, AIR, {B}, 0, 0, 300, 0, 5, 0},
    {"standing C near (below 288 / 3)", 0, STAND, {C}, 0, 0, 95, 0, 7, 0},
    {"standing C far (at 288 / 3)", 1, STAND, {C}, 0, 0, 96, 0, 13, 0},
    {"standing C ignores motions", 0, STAND, {C}, 6, 0, 300, 0, 13, 6},
    {"crouching C", 0, CROUCH, {C}, 0, 0, 10, 0, 8, 0},
    {"air C", 1, AIR, {C}, 5, 0, 10, 0, 9, 5},
    {"style 0 D far", 0, STAND, {D}, 0, 0, 100, 0, 10, 0},
    {"style 0 D toward far", 0, STAND, {D}, 0, 1, 100, 0, 10, 0},
    {"style 0 D toward close: throw", 0, STAND, {D}, 0, 1, 70, 0, 24, 0},
    {"style 0 D toward close in a move: throw", 0, STAND, {D}, 0, 1, 70, 5, 24, 0},
    {"style 0 D toward at 288 / 4: no throw", 0, STAND, {D}, 0, 1, 72, 0, 10, 0},
    {"style 0 D close, neutral stick", 0, STAND, {D}, 0, 0, 70, 0, 10, 0},
    {"style 0 D close, held away", 0, STAND, {D}, 0, -1, 70, 0, 10, 0},
    {"style 1 D toward far: forward D", 1, STAND, {D}, 0, 1, 200, 0, 18, 0},
    {"style 1 D toward close: throw", 1, STAND, {D}, 0, 1, 70, 0, 24, 0},
    {"style 1 D toward close in a move", 1, STAND, {D}, 0, 1, 70, 3, 18, 0},
    {"style 1 D close, neutral stick", 1, STAND, {D}, 0, 0, 70, 0, 10, 0},
    {"D motion 6 beats the throw", 0, STAND, {D}, 6, 1, 70, 0, 15, 6},
    {"D motion 9: beam super", 1, STAND, {D}, 9, 1, 300, 0, 17, 9},
    {"D motion 2 reads as plain D", 0, STAND, {D}, 2, 0, 300, 0, 10, 2},
    {"crouching D ignores motion 6", 0, CROUCH, {D}, 6, 0, 300, 0, 11, 6},
    {"air D ignores motion 9", 1, AIR, {D}, 9, 0, 300, 0, 12, 9},
    {"standing E", 0, STAND, {E}, 0, 0, 300, 0, 23, 0},
    {"crouching E", 1, CROUCH, {E}, 0, 0, 300, 0, 16, 0},
    {"air E asks for nothing", 0, AIR, {E}, 0, 0, 300, 0, -1, 0},
    {"motion 3 on the ground: dash", 0, STAND, {}, 3, 0, 300, 0, 20, 0},
    {"motion 3 crouching: dash", 1, CROUCH, {}, 3, 0, 300, 0, 20, 0},
    {"motion 3 in the air: air dash", 0, AIR, {}, 3, 0, 300, 0, 22, 0},
    {"motion 4 on the ground: back hop", 1, STAND, {}, 4, 0, 300, 0, 21, 0},
    {"motion 4 in the air: nothing", 0, AIR, {}, 4, 0, 300, 0, -1, 0},
    {"motion 3 and C: C wins, motion used up", 0, STAND, {C}, 3, 0, 300, 0, 13, 0},
    {"A and B together: B wins", 1, STAND, {A, B}, 0, 0, 300, 0, 4, 0},
    {"every button: E wins", 0, CROUCH, {A, B, C, D, E}, 0, 0, 300, 0, 16, 0},
    {"air: D after E", 0, AIR, {D, E}, 0, 0, 300, 0, 12, 0},
    {"no press", 0, STAND, {}, 2, 1, 70, 0, -1, 2},
};

TEST_F(MirunCommands, RequestTable) {
  for (const RequestCase& c : kCases) {
    // The fixture's SetUp runs once per test, so each case calls it again to start from empty
    // requests and fresh fighter fields.
    SetUp();
    Fighter& f = gFighters[0];
    f.style = c.style;
    f.airborne = c.stance == AIR;
    f.crouching = c.stance == CROUCH;
    f.motionCommand = c.motion;
    f.moveFrame = c.moveFrame;
    gPlayerInput[0].horizontal = c.horizontal;
    SetDistance(c.distance);
    for (int b : c.buttons) Press(0, b);
    Read();
    EXPECT_EQ(gMoveRequests[0][0], c.request) << c.what;
    EXPECT_EQ(f.motionCommand, c.motionAfter) << c.what;
    // Read also runs the start phase, but the request just written to slot 0 is not tried in that
    // same reading, so moveFrame must come out as set.
    EXPECT_EQ(f.moveFrame, c.moveFrame) << c.what << ": nothing waited, nothing starts";
  }
}

// Facing left, toward is the left of the stick; the distance uses the
// opponent's width, here player 0's, whichever player reads.
TEST_F(MirunCommands, PlayerOneFacingLeftUsesItsOpponentsWidth) {
  // Player 1 becomes the mirun with player 0's set-up, and player 0 becomes a 288-wide arkel, so
  // the width the reader uses must be player 0's.
  gFighters[1] = gFighters[0];
  gFighters[0].character = CHARACTER_ARKEL;
  gFighters[0].spriteWidth = 288;
  gFighters[1].facingLeft = 1;
  // Centre0 = 100 + 144 = 244, so player 1's x = 244 + (70 - 240) = 74. 70 is below 288 / 4 = 72,
  // so D toward throws.
  SetDistance(70);  // player 1's centre 70 to the right of player 0's
  gPlayerInput[1].horizontal = -1;
  Press(1, D);
  Read(1);
  EXPECT_EQ(gMoveRequests[1][0], 24);

  gPlayerInput[1].horizontal = 1;  // away
  // Press again: the last reading stored D as held, which would hide this press.
  Press(1, D);
  Read(1);
  EXPECT_EQ(gMoveRequests[1][0], 10);
}

// The first reading spends motion 3 on the air dash (22) and marks airDashUsed. The second finds
// it used and asks for nothing, but still consumes the motion.
TEST_F(MirunCommands, AirDashOncePerJump) {
  Fighter& f = gFighters[0];
  f.airborne = 1;
  f.motionCommand = 3;
  Read();
  EXPECT_EQ(gMoveRequests[0][0], 22);
  EXPECT_EQ(f.airDashUsed, 1);
  f.motionCommand = 3;
  Read();
  EXPECT_EQ(gMoveRequests[0][0], -1);
  EXPECT_EQ(f.motionCommand, 0);
  EXPECT_EQ(f.airDashUsed, 1);
}

TEST_F(MirunCommands, PressEdgesAreKeptPerButton) {
  Press(0, A);
  Press(0, C);
  Read();
  EXPECT_EQ(gMoveRequests[0][0], 13);
  // After a reading, the previous-button entries hold what was down, so only A and C are 1; C's
  // request 13 won over A's.
  for (int b = A; b <= E; ++b) EXPECT_EQ(gPrevButtons[0][b], b == A || b == C) << b;

  Read();  // still held: no new press
  EXPECT_EQ(gMoveRequests[0][0], -1);

  // Releasing C clears its entry at the next reading, while A, still held, stays 1.
  gPlayerInput[0].buttons[C] = 0;
  Read();
  EXPECT_EQ(gPrevButtons[0][C], 0);
  EXPECT_EQ(gPrevButtons[0][A], 1);
  // With C's entry back to 0, this counts as a new press and asks again for the far standing C.
  gPlayerInput[0].buttons[C] = 1;  // pressed again
  Read();
  EXPECT_EQ(gMoveRequests[0][0], 13);
  EXPECT_EQ(gPrevButtons[0][5], 0);  // buttons past E are not the readers'
}

TEST_F(MirunCommands, FallRecoveryOnAPressWhileFallingFast) {
  struct Case {
    float vy;
    int32_t downCounter;
    int32_t motion;
    bool recovers;
    int32_t request;
  };
  // Only a fall faster than 6 (vy below -6) while knocked down recovers. In every case the request
  // stays A's own: air A 6, or the dive 27 with motion 2.
  const Case cases[] = {
      {-6.5f, 5, 0, true, 6},
      {-6.5f, 5, 2, true, 27},
      {-6.0f, 5, 0, false, 6},  // the fall must be faster than 6
      {-9.0f, 0, 0, false, 6},  // not knocked down
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.airborne = 1;
    f.vy = c.vy;
    f.downCounter = c.downCounter;
    f.hitStun = 4;  // only the recovery clears it
    f.airJumpUsed = 1;
    // travelDirX starts at 1 against a stick of -1, so a recovery shows up as travelDirX becoming
    // -1.
    f.travelDirX = 1;
    f.recoveryBlocked = 1;  // not consulted here
    f.motionCommand = c.motion;
    gPlayerInput[0].horizontal = -1;
    Press(0, A);
    Read();
    EXPECT_EQ(gMoveRequests[0][0], c.request) << c.vy;
    if (c.recovers) {
      EXPECT_EQ(f.downCounter, 0);
      EXPECT_EQ(f.hitStun, 0);
      EXPECT_EQ(f.airJumpUsed, 0);
      // A recovery sets vy to 3.0 and clears the knock-down, the hit stun and the used air jump.
      EXPECT_EQ(f.vy, 3.0f);
      EXPECT_EQ(f.travelDirX, -1);
    } else {
      EXPECT_EQ(f.downCounter, c.downCounter) << c.vy;
      EXPECT_EQ(f.hitStun, 4) << c.vy;
      EXPECT_EQ(f.vy, c.vy);
      EXPECT_EQ(f.travelDirX, 1);
    }
    EXPECT_TRUE(kit::testing::SoundLog().empty()) << "mirun's readers play no sound";
  }
}

// Both readers leave an arkel fighter untouched: no request, no stored press, and the motion is
// kept.
TEST_F(MirunCommands, OnlyAMirunFighterOfTheReadersStyleIsRead) {
  Fighter& f = gFighters[0];
  f.character = CHARACTER_ARKEL;
  f.motionCommand = 3;
  Press(0, A);
  Read();
  EXPECT_EQ(gMoveRequests[0][0], -1);
  EXPECT_EQ(gPrevButtons[0][A], 0);
  EXPECT_EQ(f.motionCommand, 3);

  f.character = CHARACTER_MIRUN;
  f.style = 1;
  // Each reader skips a mirun of the other style, leaving A's press unstored.
  ReadCommandsStyle0Mirun(0);
  EXPECT_EQ(gPrevButtons[0][A], 0);
  f.style = 0;
  ReadCommandsStyle1Mirun(0);
  EXPECT_EQ(gPrevButtons[0][A], 0);
  // Only the style-0 reader with a style-0 mirun reads: it stores A as held and consumes motion 3.
  ReadCommandsStyle0Mirun(0);
  EXPECT_EQ(gMoveRequests[0][0], 0);  // A's request replaces the dash
  EXPECT_EQ(f.motionCommand, 0);
  EXPECT_EQ(gPrevButtons[0][A], 1);
}

}  // namespace
