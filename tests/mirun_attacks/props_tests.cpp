// Attack property values per move, frame and style: every move id, a spread
// of frames, both styles and both combo states of the opponent, against a
// model of the value tables written down move by move.
#include <cstring>
#include <vector>

#include "attack_fixture.h"
#include "fighters/mirun/attack_props.h"
#include "fighters/mirun/mirun.h"

namespace {

// Set treats this value as "the move writes nothing here", so the expected fighter keeps whatever
// it held before; no field can be expected to end up holding INT32_MIN itself.
constexpr int32_t NW = INT32_MIN;  // not written

// Hit and guard values (every frame); every row but the throw attempt also
// sets a just-defend freeze of 22.
struct HitValues {
  int32_t move;
  float factor;
  // onContact is the move the fighter turns into on contact: most rows name their own move, while
  // the throw attempt 24 names 25, its execution.
  int32_t guardType, stopHit, stopGuard, stunHit, stunGuard, push, reaction, guardSound, onContact;
};
// clang-format off
const HitValues kHitValues[] = {
    // move factor guard stopHit stopGuard stunHit stunGuard push reaction guardSnd onContact
    {0, 0.3f, 0, 6, 8, 15, 12, 4, 0, 21, 0},
    {2, 0.2f, 0, 6, 8, 15, 12, 4, 1, 21, 2},
    {3, 0.3f, 1, 6, 8, 15, 12, 4, 1, 21, 3},
    {4, 0.4f, 1, 6, 8, 15, 12, 4, 1, 21, 4},
    {5, 0.4f, 2, 6, 8, 15, 12, 4, 0, 21, 5},
    {6, 0.3f, 2, 6, 8, 15, 12, 4, 0, 21, 6},
    {7, 1.5f, 0, 6, 12, 19, 16, 8, 2, 23, 7},
    {8, 1.4f, 1, 6, 12, 19, 16, 8, 3, 23, 8},
    {9, 1.2f, 1, 6, 12, 19, 16, 8, 3, 23, 9},
    {10, 1.8f, 0, 10, 12, 23, 20, 10, 4, 24, 10},
    {11, 1.8f, 0, 10, 6, 23, 14, 10, 4, 24, 11},
    {12, 1.5f, 0, 10, 12, 23, 8, 10, 4, 24, 12},
    {13, 1.3f, 0, 10, 12, 19, 20, 10, 4, 23, 13},
    {14, 0.8f, 0, 6, 12, 19, 16, 2, 4, 24, 14},
    {16, 1.1f, 1, 10, 12, 19, 16, 10, 2, 22, 16},
    {18, 1.8f, 0, 10, 12, 19, 20, 10, 4, 24, 18},
    {19, 1.8f, 0, 10, 12, 19, 20, 10, 4, 24, 19},
    {23, 1.5f, 2, 10, 12, 23, 20, 10, 4, 24, 23},
    {24, 0.0f, 0, 16, NW, 28, NW, 0, 100, NW, 25},
    {27, 0.4f, 2, 6, 8, 23, 12, 4, 5, 24, 27},
};
// clang-format on

// Launch, sound, spark and cancel values (every frame), for groups of moves.
struct OtherValues {
  // One row can cover several move ids; Expect scans every row, so a move listed in two rows would
  // take the later one.
  std::vector<int32_t> moves;
  // The cancel column is overridden to -1 for move 0 at frames 0 and below (see Expect).
  int32_t launch, air, hitSound, spark, impact, cancel, jumpCancel, freeCancel, noAirRecovery;
};
// clang-format off
const OtherValues kOtherValues[] = {
    {{0}, 0, 3, 1, 0, 1, 9, 0, 0, 0},  // cancel -1 while idle (frame 0)
    {{2, 3}, 0, 3, 1, 0, 1, 9, 0, 0, 0},
    {{4}, 0, 3, 1, 0, 1, 7, 1, 0, 0},
    {{5}, 0, 6, 1, 0, 1, 8, 1, 0, 0},
    {{6}, 0, 6, 1, 0, 1, 8, 0, 0, 0},
    {{7}, 0, 6, 2, 1, 0, 15, 0, 0, 0},
    {{8, 9, 14}, 0, 6, 2, 1, 0, 14, 0, 0, 0},
    {{10, 11, 12}, 0, 7, 3, 5, 0, 13, 0, 0, 0},
    {{13, 18, 19}, 0, 7, 3, 3, 0, 13, 0, 0, 0},
    {{16}, 10, 5, 1, 0, 1, 18, 1, 0, 1},
    {{23}, 0, 5, 3, 2, 0, 16, 1, 0, 1},
    {{24}, 0, 0, 1, 0, 0, -1, 0, 0, 0},
    {{27}, 0, 6, 3, 5, 0, 80, 0, 0, 0},
};
// clang-format on

// Where style 1 differs from style 0.
struct Style1Change {
  int32_t move;
  float factor;
  int32_t guardSound;  // NW: as in style 0
  int32_t guardType;   // NW: as in style 0
  bool highLauncher;   // standing E keeps style 0's launcher
};
// clang-format off
const Style1Change kStyle1Changes[] = {
    {0, 0.6f, NW, NW, true},
    {2, 0.4f, NW, NW, true},
    {3, 0.6f, NW, NW, true},
    {4, 0.7f, NW, NW, true},
    {5, 0.8f, NW, NW, true},
    {6, 0.6f, NW, NW, true},
    {7, 2.2f, 21, NW, true},
    {8, 2.6f, NW, NW, true},
    {9, 2.4f, NW, NW, true},
    {10, 2.8f, NW, NW, true},
    {11, 2.6f, NW, NW, true},
    {12, 2.3f, NW, NW, true},
    {13, 2.0f, NW, NW, true},
    {14, 1.5f, NW, NW, true},
    {16, 1.7f, 24, NW, true},
    {23, 0.0f, NW, 4, false},
    {27, 0.6f, NW, NW, true},
};
// clang-format on

void Set(int32_t& field, int32_t value) {
  // Writes only real table values, leaving NW fields at their marked or earlier value.
  if (value != NW) field = value;
}

// What the step should leave in a fighter that held `before`.
Fighter Expect(const Fighter& before, int32_t style, int32_t move, int32_t frame,
               int32_t opponentCombo) {
  // Starting from a copy of `before` makes every field the step must not touch part of the
  // expectation, since Differences compares the whole fighter.
  Fighter e = before;
  // Every step resets all attack boxes, whatever the move, so these resets apply even to unknown
  // ids such as 99 or -1.
  for (int i = 0; i < ATTACK_BOX_COUNT; ++i) {
    e.attackBoxLeft[i] = e.attackBoxRight[i] = BOX_RESET_X;
    e.mirroredAttackBoxLeft[i] = e.mirroredAttackBoxRight[i] = BOX_RESET;
    e.attackBoxTop[i] = e.attackBoxBottom[i] = BOX_RESET;
  }
  // These are cleared on each step before the tables are read: a move with no OtherValues row (1,
  // 15, 17, 28, 1000, …) ends with zeros here and cancelFrame -1.
  e.launchSpeed = e.airHitSpeed = e.jumpCancel = e.hitSound = e.sparkType = 0;
  e.cancelFrame = -1;
  e.freeCancel = e.noAirRecovery = e.followUpMove = e.impactEffect = e.highLauncher = 0;
  e.throwKind = 0.0f;

  // A move with no HitValues row keeps its damage factor, stops, stuns and sounds from before;
  // this is how a landing or dash inherits the previous update's values.
  for (const HitValues& h : kHitValues) {
    if (h.move != move) continue;
    e.damageFactor = h.factor;
    Set(e.guardType, h.guardType);
    Set(e.hitStopOnHit, h.stopHit);
    Set(e.hitStopOnGuard, h.stopGuard);
    Set(e.hitStunGiven, h.stunHit);
    Set(e.guardStunGiven, h.stunGuard);
    Set(e.pushGiven, h.push);
    Set(e.reactionGiven, h.reaction);
    Set(e.guardSound, h.guardSound);
    Set(e.moveOnContact, h.onContact);
    // The throw attempt's row has no just-defend freeze, so it keeps the earlier value.
    if (move != 24) e.justDefendFreeze = 22;
  }
  for (const OtherValues& o : kOtherValues) {
    for (int32_t m : o.moves) {
      if (m != move) continue;
      e.launchSpeed = o.launch;
      e.airHitSpeed = o.air;
      e.hitSound = o.hitSound;
      e.sparkType = o.spark;
      e.impactEffect = o.impact;
      // Idle at frame 0 or below has no cancel limit: frame -3 gives -1, frame 2 gives the row's
      // 9.
      e.cancelFrame = (move == 0 && frame <= 0) ? -1 : o.cancel;
      e.jumpCancel = o.jumpCancel;
      e.freeCancel = o.freeCancel;
      e.noAirRecovery = o.noAirRecovery;
    }
  }
  // lightStarter is only ever set, never cleared: with the opponent's combo at 2 the expected
  // value stays whatever `before` held.
  if ((move == 2 || move == 3) && opponentCombo == 0) e.lightStarter = 1;
  if (move == 23) e.highLauncher = 1;
  if (move == 24) e.throwKind = 50.0f;
  // The dash has no table row, so jumpCancel starts from the reset 0; frames 0 to 11 raise it to
  // 1, while frames 12, 40 and -3 leave it at 0.
  if (move == 20) {
    e.attackLive = 0;
    if (frame >= 0 && frame <= 11) e.jumpCancel = 1;
  }

  // Style 1 is applied last so its factor replaces style 0's; for move 23 it gives factor 0, guard
  // type 4, and clears the high-launcher flag set above.
  if (style == 1) {
    for (const Style1Change& c : kStyle1Changes) {
      if (c.move != move) continue;
      e.damageFactor = c.factor;
      Set(e.guardSound, c.guardSound);
      Set(e.guardType, c.guardType);
      if (!c.highLauncher) e.highLauncher = 0;
    }
  }
  return e;
}

// Covers 2 styles × 33 move ids × 9 frames × 2 combo states, which is 1188 runs, including ids and
// frames outside any table, where only the resets may change.
TEST_F(MirunAttackTest, EveryMoveFrameAndStyleWritesItsValuesAndKeepsTheRest) {
  const int32_t moves[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,
                           17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, -1, 29, 99, 1000};
  const int32_t frames[] = {0, 1, 2, 9, 11, 12, 40, 150, -3};
  for (int32_t style : {0, 1}) {
    for (int32_t move : moves) {
      for (int32_t frame : frames) {
        for (int32_t combo : {0, 2}) {
          Fighter& f = MarkedMirun(style, move, frame);
          gFighters[1].comboCount = combo;
          const Fighter before = f;
          RunAttackSteps(0);
          EXPECT_EQ(Differences(Expect(before, style, move, frame, combo), gFighters[0]), "")
              << "style " << style << " move " << move << " frame " << frame << " combo " << combo;
        }
      }
    }
  }
}

// The cases the design calls out, spelled out on their own.
TEST_F(MirunAttackTest, NamedCases) {
  // A fresh idle fighter at frame 0 has no cancel limit; moving to frame 2 without re-marking
  // shows the table's 9 on the next step.
  Fighter& f = MarkedMirun(0, 0, 0);
  RunAttackSteps(0);
  EXPECT_EQ(f.cancelFrame, -1);  // idle: no cancel limit
  f.moveFrame = 2;
  RunAttackSteps(0);
  EXPECT_EQ(f.cancelFrame, 9);

  MarkedMirun(0, 24, 3);
  RunAttackSteps(0);
  EXPECT_EQ(f.throwKind, 50.0f);
  EXPECT_EQ(f.moveOnContact, 25);

  // Style 1 move 23 mixes both layers: jumpCancel, cancelFrame and noAirRecovery come from the
  // shared row, and guard type and factor come from style 1.
  MarkedMirun(1, 23, 5);
  RunAttackSteps(0);
  EXPECT_EQ(f.guardType, 4);
  EXPECT_EQ(f.damageFactor, 0.0f);
  EXPECT_EQ(f.highLauncher, 0);
  EXPECT_EQ(f.jumpCancel, 1);
  EXPECT_EQ(f.cancelFrame, 16);
  EXPECT_EQ(f.noAirRecovery, 1);
  EXPECT_EQ(f.hitStunGiven, 23);
  EXPECT_EQ(f.guardStunGiven, 20);

  MarkedMirun(1, 4, 5);
  RunAttackSteps(0);
  EXPECT_EQ(f.damageFactor, 0.7f);
  EXPECT_EQ(f.jumpCancel, 1);  // style 1 keeps every jump cancel
}

// memcmp against the marked fighter detects any byte a step writes, so each case says which of the
// two style steps may act on that character and style.
TEST_F(MirunAttackTest, OtherCharactersStylesAndPlayersAreLeftAlone) {
  struct Case {
    int32_t character, style;
    bool style0Runs, style1Runs;
  };
  const Case cases[] = {
      {CHARACTER_MIRUN, 0, true, false},  {CHARACTER_MIRUN, 1, false, true},
      {CHARACTER_MIRUN, 2, false, false}, {CHARACTER_ARKEL, 0, false, false},
      {CHARACTER_ARKEL, 1, false, false}, {-1, 0, false, false},
  };
  for (const Case& c : cases) {
    Fighter& f = MarkedMirun(c.style, 7, 5);
    f.character = c.character;
    const Fighter before = f;
    SetAttackPropsStyle0Mirun(0);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof(Fighter)) != 0, c.style0Runs)
        << "character " << c.character << " style " << c.style;
    // Restoring the fighter first lets the style 1 step start from the same bytes as the style 0
    // step did.
    f = before;
    SetAttackPropsStyle1Mirun(0);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof(Fighter)) != 0, c.style1Runs)
        << "character " << c.character << " style " << c.style;
  }

  // Player indices outside 0 and 1 must leave both fighters byte for byte unchanged for all three
  // steps, box step included.
  MarkedMirun(0, 7, 5);
  Fighter both[2];
  std::memcpy(both, gFighters, sizeof(both));
  for (int player : {-1, 2, 1000}) {
    SetAttackPropsStyle0Mirun(player);
    SetAttackPropsStyle1Mirun(player);
    SetAttackBoxesMirun(player);
  }
  EXPECT_EQ(std::memcmp(both, gFighters, sizeof(both)), 0);
}

}  // namespace
