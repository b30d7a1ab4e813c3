// Request phase: which move a press (with the stance, the stick motion and
// the distance) requests in slot 0, what the motions and presses leave
// behind, and the press edges of buttons A..E.
#include <cstdint>

#include "commands_fixture.h"
#include "fighters/arkel/command_readers.h"

namespace {

using RequestTest = ArkelCommandsTest;

// The three stances a case can put fighter 0 in; SetStance turns each into the pair of flags the
// readers look at.
enum StanceCase { STANDING, CROUCHING, AIR };

// Writes both flags on every call, so AIR leaves crouching at 0 and CROUCHING leaves airborne at
// 0.
void SetStance(Fighter& f, StanceCase s) {
  f.airborne = s == AIR ? 1 : 0;
  f.crouching = s == CROUCHING ? 1 : 0;
}

// One table has to hold for both readers: each case runs in style 0 and then style 1, each time
// from a fresh SetUp. For example, C standing with motion 8 requests 28, but with motion 5 it
// falls back to the plain standing C, 7.
TEST_F(RequestTest, ButtonsByStanceAndMotionInBothStyles) {
  struct Case {
    int32_t button;
    StanceCase stance;
    int32_t motion;
    int32_t expected;
  };
  // expected is the id left in slot 0 after one press, and -1 means no request, as for E in the
  // air. The same button and stance can give a different id by motion: A standing is 0, but 14
  // with motion 2. A in the air ignores motion 2 and stays 6.
  const Case cases[] = {
      {BUTTON_A, STANDING, 0, 0},   {BUTTON_A, CROUCHING, 0, 2},  {BUTTON_A, STANDING, 2, 14},
      {BUTTON_A, CROUCHING, 2, 14}, {BUTTON_A, AIR, 0, 6},        {BUTTON_A, AIR, 2, 6},
      {BUTTON_B, STANDING, 0, 4},   {BUTTON_B, CROUCHING, 0, 3},  {BUTTON_B, AIR, 0, 5},
      {BUTTON_B, STANDING, 1, 4},   {BUTTON_C, STANDING, 0, 7},   {BUTTON_C, CROUCHING, 0, 8},
      {BUTTON_C, STANDING, 1, 15},  {BUTTON_C, CROUCHING, 1, 15}, {BUTTON_C, STANDING, 8, 28},
      {BUTTON_C, STANDING, 5, 7},   {BUTTON_C, AIR, 0, 9},        {BUTTON_C, AIR, 5, 25},
      {BUTTON_C, AIR, 1, 9},        {BUTTON_D, CROUCHING, 0, 11}, {BUTTON_D, STANDING, 1, 13},
      {BUTTON_D, CROUCHING, 5, 24}, {BUTTON_D, STANDING, 7, 27},  {BUTTON_D, STANDING, 8, 17},
      {BUTTON_D, AIR, 0, 12},       {BUTTON_D, AIR, 5, 26},       {BUTTON_D, AIR, 7, 12},
      {BUTTON_E, STANDING, 0, 23},  {BUTTON_E, CROUCHING, 0, 16}, {BUTTON_E, AIR, 0, -1},
      {BUTTON_E, STANDING, 1, 23},
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      // The loop runs inside one test, so the globals must be reset by hand. Without this call
      // gPrevButtons would still hold the last press, and the next Press would be no press edge at
      // all.
      SetUp();
      Fighter& f = gFighters[0];
      f.style = style;
      SetStance(f, c.stance);
      f.motionCommand = c.motion;
      Press(0, c.button);
      SCOPED_TRACE(testing::Message() << "style " << style << " button " << c.button << " stance "
                                      << c.stance << " motion " << c.motion);
      EXPECT_EQ(gMoveRequests[0][0], c.expected);
      // Motions other than 3 and 4 are only read: they can serve another press.
      EXPECT_EQ(f.motionCommand, c.motion);
      // The request stays in slot 0 and does not start within the same Read, so moveFrame is still
      // 0 in every case.
      EXPECT_EQ(f.moveFrame, 0);
    }
  }
}

// Standing D is chosen by the centre distance measured against the opponent's width. With width
// 288, the throw 18 needs D toward and a distance below 72. From 96 on, the far D 17 comes out
// whatever the stick. In between it is the plain 10, except that style 1 gives 17 when the stick
// is toward and the throw does not apply. Width 480 moves the bounds to 120 and 160.
TEST_F(RequestTest, StandingDByDistanceTowardAndStyle) {
  struct Case {
    int32_t opponentWidth, distance, h, moveFrame;
    int32_t expected[2];  // style 0, style 1
  };
  // expected is indexed by the loop's style. moveFrame 3 stands for a move already running, which
  // rules out the throw in both styles.
  const Case cases[] = {
      {288, 70, 1, 0, {18, 18}},                              // close and toward: the throw
      {288, 70, 1, 3, {10, 17}},                              // in a move: no throw
      {288, 70, 0, 0, {10, 10}},                              // not toward
      {288, 70, -1, 0, {10, 10}}, {288, 72, 1, 0, {10, 17}},  // a quarter is not close
      {288, 95, 0, 0, {10, 10}},  {288, 96, 0, 0, {17, 17}},  // a third is not near
      {288, 200, 1, 0, {17, 17}}, {480, 119, 1, 0, {18, 18}}, {480, 130, 1, 0, {10, 17}},
      {480, 159, 0, 0, {10, 10}}, {480, 160, 0, 0, {17, 17}},
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      SetUp();
      gFighters[0].style = style;
      gFighters[0].moveFrame = c.moveFrame;
      gFighters[0].attackLive = 1;  // keeps an older request from starting
      gFighters[1].spriteWidth = c.opponentWidth;
      // PlaceApart reads the opponent's width, so it must run after that width is changed, or the
      // centres would not be c.distance apart.
      PlaceApart(c.distance);
      // Player 0 stands on the left facing right, so 1 is toward the opponent and -1 is away.
      gPlayerInput[0].horizontal = c.h;
      Press(0, BUTTON_D);
      SCOPED_TRACE(testing::Message() << "style " << style << " width " << c.opponentWidth
                                      << " distance " << c.distance << " h " << c.h);
      EXPECT_EQ(gMoveRequests[0][0], c.expected[style]);
    }
  }
}

// Player 1 faces left, so toward player 0 is horizontal -1. At 70 px its style-1 throw comes out,
// and player 0's slot 0 is left empty.
TEST_F(RequestTest, PlayerOneFacingLeftThrowsTowardTheLeftOverTheSameDistance) {
  gFighters[1].style = 1;
  PlaceApart(70);
  gPlayerInput[1].horizontal = -1;
  Press(1, BUTTON_D);
  EXPECT_EQ(gMoveRequests[1][0], 18);
  EXPECT_EQ(gMoveRequests[0][0], -1);

  // Forgetting the held D makes the next Press a new press edge. Without this the button would
  // still count as held and request nothing.
  gPrevButtons[1][BUTTON_D] = 0;
  gPlayerInput[1].horizontal = 1;  // away from player 0
  Press(1, BUTTON_D);
  // Away at the same 70 px gives the plain standing D even in style 1.
  EXPECT_EQ(gMoveRequests[1][0], 10);
}

// Player 0's centre (x plus half the width, the half in whole pixels) is cut to an integer before
// player 1's float centre is subtracted, and the absolute difference is cut again. For example,
// 500.9 + 144 gives 644, and 644 - 244.2 = 399.8, which becomes 399.
TEST_F(RequestTest, CentreDistanceTruncatesPlayerZerosCentreFirst) {
  struct Case {
    float x0;
    int32_t w0;
    float x1;
    int32_t w1;
    int32_t expected;
  };
  const Case cases[] = {
      {500.9f, 288, 100.2f, 288, 399},  // 644 - 244.2: 399, not 400
      {100.2f, 288, 300.9f, 480, 296},  // |244 - 540.9|
      {10.0f, 289, 10.0f, 481, 96},     // halves are whole: 144 and 240
      {0.0f, 288, 0.0f, 288, 0},
  };
  // Every field the distance reads is set in each case, so no SetUp is needed between cases.
  for (const Case& c : cases) {
    gFighters[0].x = c.x0;
    gFighters[0].spriteWidth = c.w0;
    gFighters[1].x = c.x1;
    gFighters[1].spriteWidth = c.w1;
    EXPECT_EQ(ArkelCentreDistance(), c.expected) << c.x0 << " " << c.x1;
  }
}

// The reading clears motions 3 and 4 to 0 whether or not they give a request. On the ground, 3 is
// the dash 20 and 4 the back hop 21. In the air, 3 gives the air dash 22 only while airDashUsed is
// 0 and then sets it; 4 gives nothing.
TEST_F(RequestTest, DashMotionsAreUsedUpRequestedOrNot) {
  struct Case {
    int32_t motion, airborne, airDashUsed;
    int32_t expectedRequest, expectedAirDashUsed;
  };
  const Case cases[] = {
      {3, 0, 0, 20, 0},  // dash
      {3, 0, 1, 20, 1},  // the ground dash ignores the air flag
      {3, 1, 0, 22, 1},  // air dash, once per jump
      {3, 1, 1, -1, 1},  // a second one in the same jump
      {4, 0, 0, 21, 0},  // back hop
      {4, 1, 0, -1, 0},  // no back hop in the air
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      SetUp();
      Fighter& f = gFighters[0];
      f.style = style;
      f.motionCommand = c.motion;
      f.airborne = c.airborne;
      f.airDashUsed = c.airDashUsed;
      // No button is held, so the motion alone decides the request.
      Read(0);
      SCOPED_TRACE(testing::Message() << "style " << style << " motion " << c.motion << " air "
                                      << c.airborne << " used " << c.airDashUsed);
      EXPECT_EQ(gMoveRequests[0][0], c.expectedRequest);
      EXPECT_EQ(f.airDashUsed, c.expectedAirDashUsed);
      EXPECT_EQ(f.motionCommand, 0);
    }
  }
}

// Within one reading, requests are written into slot 0 one after another, so a later step
// overwrites an earlier one. C's 7 replaces the dash, B's 4 replaces A's 0, and with all five
// buttons E's 23 is what remains.
TEST_F(RequestTest, LaterStepsReplaceEarlierOnes) {
  // A press replaces the dash, and the motion is still used up.
  gFighters[0].motionCommand = 3;
  Press(0, BUTTON_C);
  EXPECT_EQ(gMoveRequests[0][0], 7);
  EXPECT_EQ(gFighters[0].motionCommand, 0);

  // A and B together: B's request wins, both presses are remembered.
  SetUp();
  // A is set without its own Read, so both press edges fall in the same reading.
  gPlayerInput[0].buttons[BUTTON_A] = 1;
  Press(0, BUTTON_B);
  EXPECT_EQ(gMoveRequests[0][0], 4);
  EXPECT_EQ(gPrevButtons[0][BUTTON_A], 1);
  EXPECT_EQ(gPrevButtons[0][BUTTON_B], 1);

  // All five at once: E comes last.
  SetUp();
  for (int32_t b = 0; b < 5; ++b) gPlayerInput[0].buttons[b] = 1;
  Read(0);
  EXPECT_EQ(gMoveRequests[0][0], 23);
}

// The first Read sees the press edge and remembers it in gPrevButtons. A second Read with the
// button still down requests nothing, because Read empties slot 0. A release clears the memory, so
// the next press requests the same id again.
TEST_F(RequestTest, AHeldButtonRequestsOnceAndAReleaseIsRemembered) {
  for (int32_t style = 0; style < 2; ++style) {
    for (int32_t b = 0; b < 5; ++b) {
      SetUp();
      Fighter& f = gFighters[0];
      f.style = style;
      f.attackLive = 1;  // keeps the move from starting, so the stance stays
      gPlayerInput[0].buttons[b] = 1;
      Read(0);
      const int32_t first = gMoveRequests[0][0];
      EXPECT_GE(first, 0) << "button " << b;
      EXPECT_EQ(gPrevButtons[0][b], 1);
      Read(0);  // still held
      EXPECT_EQ(gMoveRequests[0][0], -1) << "button " << b;
      gPlayerInput[0].buttons[b] = 0;
      Read(0);
      EXPECT_EQ(gPrevButtons[0][b], 0);
      gPlayerInput[0].buttons[b] = 1;
      Read(0);
      EXPECT_EQ(gMoveRequests[0][0], first) << "button " << b;
    }
  }
}

// Only indices 0 to 4 (A to E) are read. Buttons 5 to 7 neither request nor get recorded.
TEST_F(RequestTest, ButtonsAboveEAreNotReadOrRemembered) {
  for (int32_t b = 5; b < 8; ++b) gPlayerInput[0].buttons[b] = 1;
  Read(0);
  EXPECT_EQ(gMoveRequests[0][0], -1);
  for (int32_t b = 5; b < 8; ++b) EXPECT_EQ(gPrevButtons[0][b], 0);
}

// A reader whose character or style does not match the fighter changes nothing: the button memory,
// motion 3, slot 0 and the tap timer keep their prior values. A matching reader clears motion 3,
// lets A's request 0 replace the dash, and, in style 1, starts forwardTapTimer at 1.
TEST_F(RequestTest, OnlyTheReaderOfTheFightersCharacterAndStyleWorks) {
  struct Case {
    int32_t character, style;
    void (*reader)(int);
    bool works;
  };
  const Case cases[] = {
      {CHARACTER_ARKEL, 0, ReadCommandsStyle0Arkel, true},
      {CHARACTER_ARKEL, 1, ReadCommandsStyle0Arkel, false},
      {CHARACTER_ARKEL, 1, ReadCommandsStyle1Arkel, true},
      {CHARACTER_ARKEL, 0, ReadCommandsStyle1Arkel, false},
      {CHARACTER_MIRUN, 0, ReadCommandsStyle0Arkel, false},
      {CHARACTER_MIRUN, 1, ReadCommandsStyle1Arkel, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Fighter& f = gFighters[0];
    f.character = c.character;
    f.style = c.style;
    f.motionCommand = 3;
    gPlayerInput[0].horizontal = 1;  // toward: a style-1 reader starts a tap
    gPlayerInput[0].buttons[BUTTON_A] = 1;
    // The reader is called directly rather than through Read, so slot 0 is emptied here by hand.
    gMoveRequests[0][0] = -1;
    c.reader(0);
    SCOPED_TRACE(testing::Message() << "character " << c.character << " style " << c.style);
    EXPECT_EQ(gPrevButtons[0][BUTTON_A], c.works ? 1 : 0);
    EXPECT_EQ(f.motionCommand, c.works ? 0 : 3);
    EXPECT_EQ(gMoveRequests[0][0], c.works ? 0 : -1);
    EXPECT_EQ(f.forwardTapTimer, c.works && c.style == 1 ? 1 : 0);
  }
}

// Only style 1 starts tap timers: horizontal toward starts forwardTapTimer and vertical -1 starts
// downTapTimer, each at 1 after one reading.
TEST_F(RequestTest, OnlyTheStyleOneReaderStartsTapTimers) {
  struct Case {
    int32_t style, h, v;
    int32_t forward, down;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0},
      {0, 0, -1, 0, 0},
      {1, 1, 0, 1, 0},
      {1, 0, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    gFighters[0].style = c.style;
    gPlayerInput[0].horizontal = c.h;
    gPlayerInput[0].vertical = c.v;
    Read(0);
    EXPECT_EQ(gFighters[0].forwardTapTimer, c.forward) << c.style;
    EXPECT_EQ(gFighters[0].downTapTimer, c.down) << c.style;
  }
}

// A recovery needs downCounter above 0, vy below -6 (-6.0 is not enough), and a new press of A. It
// plays player 1's voice once, zeroes downCounter, sets vy to 3, frees the air jump and takes
// travelDirX from the stick, -1 here. The fighter stays airborne. The same press also requests air
// A, 6, whether or not it recovers.
TEST_F(RequestTest, FallRecoveryNeedsAPressWhileFallingFasterThanSix) {
  struct Case {
    int32_t downCounter;
    float vy;
    int32_t prevA;
    bool recovers;
  };
  const Case cases[] = {
      {1, -6.5f, 0, true},  {5, -20.0f, 0, true}, {1, -6.0f, 0, false},
      {0, -6.5f, 0, false}, {1, -6.5f, 1, false},  // held through the fall
  };
  for (int32_t style = 0; style < 2; ++style) {
    for (const Case& c : cases) {
      SetUp();
      Fighter& f = gFighters[1];
      f.style = style;
      f.airborne = 1;
      f.downCounter = c.downCounter;
      f.vy = c.vy;
      f.airJumpUsed = 1;
      f.travelDirX = 1;
      f.recoveryBlocked = 1;  // not consulted here
      // prevA 1 means A was already held, so Press makes no press edge: neither a recovery nor a
      // request.
      gPrevButtons[1][BUTTON_A] = c.prevA;
      gPlayerInput[1].horizontal = -1;
      Press(1, BUTTON_A);
      SCOPED_TRACE(testing::Message() << "style " << style << " down " << c.downCounter << " vy "
                                      << c.vy << " prev " << c.prevA);
      EXPECT_EQ(VoicesPlayed(kFallRecoveryVoice[1]), c.recovers ? 1 : 0);
      // Only the voice handle of the player who recovers is played.
      EXPECT_EQ(VoicesPlayed(kFallRecoveryVoice[0]), 0);
      EXPECT_EQ(f.downCounter, c.recovers ? 0 : c.downCounter);
      EXPECT_FLOAT_EQ(f.vy, c.recovers ? 3.0f : c.vy);
      EXPECT_EQ(f.airJumpUsed, c.recovers ? 0 : 1);
      EXPECT_EQ(f.travelDirX, c.recovers ? -1 : 1);
      EXPECT_EQ(f.airborne, 1);
      EXPECT_EQ(gMoveRequests[1][0], c.prevA == 0 ? 6 : -1);
    }
  }
}

}  // namespace
