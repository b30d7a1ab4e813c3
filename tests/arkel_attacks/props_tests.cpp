// Arkel's attack property block per move and frame, both styles: what each
// row writes, what it leaves alone (a marker survives), what is reset, the
// rising-opponent speed and the launched-opponent override.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "attack_fixture.h"
#include "fighters/arkel/arkel.h"

namespace {

// One row of the per-move table: player 0's style, move and frame, the opponent's state, and the
// expected field values.
struct PropsCase {
  const char* name;
  int32_t style, move, frame;
  // Written to player 1's vy. Where a rise rule applies, rows expect airHitSpeed to follow it
  // truncated (7.5 gives 7, 0.5 gives 0); a falling or still opponent keeps the row's own speed.
  float opponentVy;
  // Written to player 1's comboCount; the in-combo crouching B row sets 2, and the launched rows
  // set 1 or 3.
  int32_t opponentCombo;
  // Written to player 1's launched; a nonzero value makes every row expect moveLevel=0 and
  // noAirRecovery=1, and the reset launchSpeed of 0 is expected, since it is never named.
  int32_t opponentLaunched;
  // Parsed by Mismatches; an empty string claims the step touched no marked field and that every
  // reset field holds its reset value.
  const char* expected;  // name=value; unnamed: reset value or marker kept
};

// Hit and guard groups written in full, so each case reads against the
// move's row.
// clang-format off
const PropsCase kCases[] = {
    // Standing A, idle and running: the idle update writes its row too.
    {"S0IdleStandingA", 0, 0, 0, 0.0f, 0, 0,
     "damageFactor=0.3 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=0 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1"},
    {"S0StandingAFrame2", 0, 0, 2, 0.0f, 0, 0,
     "damageFactor=0.3 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=0 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 cancelFrame=9"},
    {"S0NoInputMove", 0, 1, 5, 0.0f, 0, 0, "cancelFrame=13"},
    {"S0CrouchingAOpensCombo", 0, 2, 3, 0.0f, 0, 0,
     "damageFactor=0.2 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=1 guardSound=21 moveOnContact=2 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 cancelFrame=9 lightStarter=1"},
    {"S0CrouchingBInCombo", 0, 3, 3, 0.0f, 2, 0,
     "damageFactor=0.3 guardType=1 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=16 "
     "pushGiven=4 reactionGiven=1 guardSound=21 moveOnContact=3 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 cancelFrame=9"},
    {"S0StandingB", 0, 4, 5, 0.0f, 0, 0,
     "damageFactor=0.4 guardType=1 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=1 guardSound=21 moveOnContact=4 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 cancelFrame=7 jumpCancel=1"},
    {"S0AirB", 0, 5, 5, 0.0f, 0, 0,
     "damageFactor=0.4 guardType=2 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=5 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=1 impactEffect=1 cancelFrame=8 jumpCancel=1"},
    {"S0AirA", 0, 6, 5, 0.0f, 0, 0,
     "damageFactor=0.3 guardType=2 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=6 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=1 impactEffect=1 cancelFrame=8"},
    {"S0StandingC", 0, 7, 5, 0.0f, 0, 0,
     "damageFactor=1.5 guardType=0 hitStopOnHit=6 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=8 reactionGiven=2 guardSound=23 moveOnContact=7 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=2 sparkType=1 cancelFrame=16 jumpCancel=1"},
    {"S0CrouchingC", 0, 8, 10, 0.0f, 0, 0,
     "damageFactor=1.4 guardType=1 hitStopOnHit=6 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=8 reactionGiven=3 guardSound=23 moveOnContact=8 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=2 sparkType=1 cancelFrame=14"},
    {"S0AirC", 0, 9, 10, 0.0f, 0, 0,
     "damageFactor=1.3 guardType=2 hitStopOnHit=8 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=8 reactionGiven=2 guardSound=23 moveOnContact=9 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=2 sparkType=6 cancelFrame=11 jumpCancel=1"},
    {"S0StandingDNear", 0, 10, 20, 0.0f, 0, 0,
     "damageFactor=1.8 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=10 justDefendFreeze=22 "
     "airHitSpeed=7 hitSound=3 sparkType=5 cancelFrame=17"},
    {"S0CrouchingD", 0, 11, 10, 0.0f, 0, 0,
     "damageFactor=1.3 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=11 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=6 hitSound=3 sparkType=4 cancelFrame=15 jumpCancel=1 freeCancel=1 "
     "noAirRecovery=1"},
    {"S0AirD", 0, 12, 10, 0.0f, 0, 0,
     "damageFactor=1.8 guardType=2 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=12 justDefendFreeze=22 "
     "airHitSpeed=-30 hitSound=3 sparkType=5 cancelFrame=12 noAirRecovery=1"},
    // Rising attack D: windows, the rising-opponent speed, the frames between.
    {"S0RisingDBeforeFirstWindow", 0, 13, 11, 0.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    {"S0RisingDFrame12", 0, 13, 12, 9.0f, 0, 0,
     "damageFactor=1.5 guardType=0 hitStopOnHit=12 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=20 hitSound=3 sparkType=4 noAirRecovery=1"},
    {"S0RisingDFrame16Still", 0, 13, 16, 0.0f, 0, 0,
     "damageFactor=1.0 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=3 sparkType=3 noAirRecovery=1"},
    {"S0RisingDFrame16OpponentRising", 0, 13, 16, 7.5f, 0, 0,
     "damageFactor=1.0 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=7 hitSound=3 sparkType=3 noAirRecovery=1"},
    {"S0RisingDFrame20BarelyRising", 0, 13, 20, 0.5f, 0, 0,
     "damageFactor=0.7 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=0 hitSound=3 sparkType=2 noAirRecovery=1"},
    {"S0RisingDFrame23Falling", 0, 13, 23, -2.0f, 0, 0,
     "damageFactor=0.7 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=3 sparkType=2 noAirRecovery=1"},
    {"S0RisingDBetweenWindows", 0, 13, 41, 5.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    {"S0RisingDFrame42", 0, 13, 42, 0.0f, 0, 0,
     "damageFactor=1.8 guardType=0 hitStopOnHit=16 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=20 hitSound=3 sparkType=4 noAirRecovery=1"},
    {"S0RisingDFrame50Rising", 0, 13, 50, 3.9f, 0, 0,
     "damageFactor=1.4 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=3 sparkType=3 noAirRecovery=1"},
    {"S0RisingDFrame65", 0, 13, 65, 0.0f, 0, 0,
     "damageFactor=1.0 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=20 hitSound=3 sparkType=2 noAirRecovery=1"},
    {"S0RisingDAfterWindows", 0, 13, 66, 0.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    // Rising attack C.
    {"S0RisingCFrame7", 0, 15, 7, 0.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    {"S0RisingCFrame8", 0, 15, 8, 0.0f, 0, 0,
     "damageFactor=1.6 guardType=0 hitStopOnHit=12 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=15 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=20 hitSound=3 sparkType=4 noAirRecovery=1"},
    {"S0RisingCFrame14", 0, 15, 14, 0.0f, 0, 0,
     "damageFactor=1.2 guardType=0 hitStopOnHit=16 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=15 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=6 hitSound=3 sparkType=3 noAirRecovery=1"},
    {"S0RisingCFrame25Rising", 0, 15, 25, 9.99f, 0, 0,
     "damageFactor=1.0 guardType=0 hitStopOnHit=16 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=15 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=9 hitSound=3 sparkType=2 noAirRecovery=1"},
    {"S0RisingCFrame26", 0, 15, 26, 0.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    {"S0CrouchingE", 0, 16, 10, 0.0f, 0, 0,
     "damageFactor=1.1 guardType=1 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=10 reactionGiven=2 guardSound=22 moveOnContact=16 justDefendFreeze=22 "
     "launchSpeed=10 airHitSpeed=5 hitSound=1 impactEffect=1 cancelFrame=18 jumpCancel=1 "
     "noAirRecovery=1"},
    {"S0StandingDFarFrame19", 0, 17, 19, 0.0f, 0, 0,
     "damageFactor=1.3 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=17 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=3 sparkType=2 cancelFrame=13"},
    {"S0StandingDFarFrame20", 0, 17, 20, 0.0f, 0, 0,
     "damageFactor=1.1 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=17 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=3 sparkType=2 cancelFrame=99"},
    {"S0ThrowAttempt", 0, 18, 5, 0.0f, 0, 0,
     "damageFactor=0 guardType=0 hitStopOnHit=16 hitStunGiven=28 pushGiven=0 reactionGiven=100 "
     "moveOnContact=19 hitSound=1 throwKind=1"},
    {"S0DashEarly", 0, 20, 11, 0.0f, 0, 0, "jumpCancel=1 attackLive=0"},
    {"S0DashLate", 0, 20, 12, 0.0f, 0, 0, "attackLive=0"},
    {"S0StandingE", 0, 23, 10, 0.0f, 0, 0,
     "damageFactor=1.5 guardType=2 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=4 moveOnContact=23 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=3 sparkType=2 cancelFrame=16 jumpCancel=1 noAirRecovery=1 highLauncher=1"},
    {"S0SuperGrab", 0, 28, 10, 0.0f, 0, 0,
     "damageFactor=1.5 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=0 reactionGiven=4 guardSound=22 moveOnContact=28 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=1 impactEffect=1 cancelFrame=60 followUpMove=29 preventKo=1 "
     "grabComboCount=1"},
    // Arrow volley: its sound and spark windows, the push window, the last shot.
    {"S0VolleyFrame28", 0, 29, 28, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=0 reactionGiven=4 moveOnContact=29 "
     "hitSound=18 impactEffect=1 cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame70", 0, 29, 70, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=0 reactionGiven=4 moveOnContact=29 "
     "hitSound=2 sparkType=2 cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame71", 0, 29, 71, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=20 reactionGiven=4 moveOnContact=29 "
     "hitSound=2 sparkType=2 cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame94", 0, 29, 94, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=20 reactionGiven=4 moveOnContact=29 "
     "hitSound=2 sparkType=2 cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame95", 0, 29, 95, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=0 reactionGiven=4 moveOnContact=29 "
     "hitSound=2 sparkType=2 cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame169", 0, 29, 169, 0.0f, 0, 0,
     "damageFactor=0.2 hitStopOnHit=2 hitStunGiven=23 pushGiven=0 reactionGiven=4 moveOnContact=29 "
     "cancelFrame=206 noAirRecovery=1 preventKo=1"},
    {"S0VolleyFrame170", 0, 29, 170, 0.0f, 0, 0,
     "damageFactor=1.6 guardType=0 hitStopOnHit=12 hitStopOnGuard=6 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 moveOnContact=29 justDefendFreeze=12 "
     "launchSpeed=10 airHitSpeed=10 hitSound=19 sparkType=2 cancelFrame=206 noAirRecovery=1"},
    {"S0VolleyFrame174", 0, 29, 174, 0.0f, 0, 0,
     "damageFactor=1.6 guardType=0 hitStopOnHit=12 hitStopOnGuard=6 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 moveOnContact=29 justDefendFreeze=12 "
     "launchSpeed=10 airHitSpeed=10 hitSound=20 sparkType=2 cancelFrame=206 noAirRecovery=1"},
    // Moves that write nothing: every field keeps its marker or is reset.
    {"S0SwordThrow", 0, 14, 5, 0.0f, 0, 0, ""},
    {"S0ThrowExecution", 0, 19, 5, 0.0f, 0, 0, ""},
    {"S0BackHop", 0, 21, 5, 0.0f, 0, 0, ""},
    {"S0AirDash", 0, 22, 5, 0.0f, 0, 0, ""},
    {"S0ThreeArrows", 0, 24, 5, 0.0f, 0, 0, ""},
    {"S0HoverArrows", 0, 25, 5, 0.0f, 0, 0, ""},
    {"S0HoverDiagonalArrows", 0, 26, 5, 0.0f, 0, 0, ""},
    {"S0BigArrow", 0, 27, 5, 0.0f, 0, 0, ""},
    {"S0ArrowRainNotInStyle0", 0, 30, 5, 0.0f, 0, 0, ""},

    // Style 1: harder hits, fewer jump cancels, standing E, the grab's rain.
    {"S1IdleStandingA", 1, 0, 0, 0.0f, 0, 0,
     "damageFactor=0.6 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=0 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1"},
    {"S1StandingBKeepsJumpCancel", 1, 4, 5, 0.0f, 0, 0,
     "damageFactor=0.8 guardType=1 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=1 guardSound=21 moveOnContact=4 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 cancelFrame=7 jumpCancel=1"},
    {"S1AirBNoJumpCancel", 1, 5, 5, 0.0f, 0, 0,
     "damageFactor=0.8 guardType=2 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=5 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=1 impactEffect=1 cancelFrame=8"},
    {"S1StandingC", 1, 7, 5, 0.0f, 0, 0,
     "damageFactor=2.5 guardType=0 hitStopOnHit=6 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=8 reactionGiven=2 guardSound=23 moveOnContact=7 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=2 sparkType=1 cancelFrame=16"},
    {"S1CrouchingD", 1, 11, 10, 0.0f, 0, 0,
     "damageFactor=2.6 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=11 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=6 hitSound=3 sparkType=4 cancelFrame=15 freeCancel=1 noAirRecovery=1"},
    {"S1AirD", 1, 12, 10, 0.0f, 0, 0,
     "damageFactor=3.0 guardType=2 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=12 justDefendFreeze=22 "
     "airHitSpeed=-30 hitSound=3 sparkType=5 cancelFrame=12 noAirRecovery=1"},
    {"S1RisingDFrame16", 1, 13, 16, 7.5f, 0, 0,
     "damageFactor=1.8 guardType=0 hitStopOnHit=4 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=7 hitSound=3 sparkType=3 noAirRecovery=1"},
    {"S1RisingDBetweenWindows", 1, 13, 30, 0.0f, 0, 0, "guardSound=24 noAirRecovery=1"},
    {"S1RisingCFrame20", 1, 15, 20, 0.0f, 0, 0,
     "damageFactor=1.4 guardType=0 hitStopOnHit=16 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=15 justDefendFreeze=22 "
     "launchSpeed=20 airHitSpeed=6 hitSound=3 sparkType=2 noAirRecovery=1"},
    {"S1CrouchingE", 1, 16, 10, 0.0f, 0, 0,
     "damageFactor=1.9 guardType=1 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=10 reactionGiven=2 guardSound=22 moveOnContact=16 justDefendFreeze=22 "
     "launchSpeed=10 airHitSpeed=5 hitSound=1 impactEffect=1 cancelFrame=18 noAirRecovery=1"},
    {"S1StandingDFarFrame20", 1, 17, 20, 0.0f, 0, 0,
     "damageFactor=1.8 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=16 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=17 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=3 sparkType=2 cancelFrame=99"},
    {"S1ThrowAttempt", 1, 18, 5, 0.0f, 0, 0,
     "damageFactor=0 guardType=0 hitStopOnHit=16 hitStunGiven=28 pushGiven=0 reactionGiven=100 "
     "moveOnContact=19 hitSound=1 throwKind=1"},
    {"S1DashKeepsJumpCancel", 1, 20, 5, 0.0f, 0, 0, "jumpCancel=1 attackLive=0"},
    {"S1StandingEUnblockableHarmless", 1, 23, 10, 0.0f, 0, 0,
     "damageFactor=0 guardType=4 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=4 moveOnContact=23 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=3 sparkType=2 cancelFrame=16 noAirRecovery=1"},
    {"S1SuperGrab", 1, 28, 10, 0.0f, 0, 0,
     "damageFactor=1.5 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=16 "
     "pushGiven=0 reactionGiven=4 guardSound=22 moveOnContact=28 justDefendFreeze=22 "
     "airHitSpeed=5 hitSound=1 impactEffect=1 cancelFrame=60 followUpMove=30 preventKo=1 "
     "grabComboCount=1"},
    {"S1ArrowRainFrame2", 1, 30, 2, 0.0f, 0, 0, "preventKo=1"},
    {"S1ArrowRainFrame149", 1, 30, 149, 0.0f, 0, 0, "preventKo=1"},
    {"S1ArrowRainFrame150", 1, 30, 150, 0.0f, 0, 0, ""},
    {"S1ThreeArrows", 1, 24, 5, 0.0f, 0, 0, ""},

    // A launched opponent: no launch, no move level, its own rise, no air
    // recovery, whatever the move.
    {"S0LaunchedCrouchingD", 0, 11, 10, 0.0f, 3, 1,
     "damageFactor=1.3 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=11 justDefendFreeze=22 "
     "airHitSpeed=6 hitSound=3 sparkType=4 cancelFrame=15 jumpCancel=1 freeCancel=1 "
     "noAirRecovery=1 moveLevel=0"},
    {"S0LaunchedRisingCrouchingD", 0, 11, 10, 12.9f, 3, 1,
     "damageFactor=1.3 guardType=0 hitStopOnHit=10 hitStopOnGuard=12 hitStunGiven=19 guardStunGiven=20 "
     "pushGiven=10 reactionGiven=2 guardSound=24 moveOnContact=11 justDefendFreeze=22 "
     "airHitSpeed=12 hitSound=3 sparkType=4 cancelFrame=15 jumpCancel=1 freeCancel=1 "
     "noAirRecovery=1 moveLevel=0"},
    {"S0LaunchedFallingIdle", 0, 0, 0, -3.0f, 1, 1,
     "damageFactor=0.3 guardType=0 hitStopOnHit=6 hitStopOnGuard=8 hitStunGiven=15 guardStunGiven=12 "
     "pushGiven=4 reactionGiven=0 guardSound=21 moveOnContact=0 justDefendFreeze=22 "
     "airHitSpeed=3 hitSound=1 impactEffect=1 noAirRecovery=1 moveLevel=0"},
    {"S0LaunchedRisingBackHop", 0, 21, 5, 4.2f, 1, 1, "airHitSpeed=4 noAirRecovery=1 moveLevel=0"},
    {"S1LaunchedRisingDFrame12", 1, 13, 12, 2.5f, 1, 1,
     "damageFactor=2.8 guardType=0 hitStopOnHit=12 hitStopOnGuard=12 hitStunGiven=23 guardStunGiven=12 "
     "pushGiven=10 reactionGiven=4 guardSound=24 moveOnContact=13 justDefendFreeze=22 "
     "airHitSpeed=2 hitSound=3 sparkType=4 noAirRecovery=1 moveLevel=0"},
};
// clang-format on

class Props : public ArkelAttackTest, public ::testing::WithParamInterface<PropsCase> {};

// Marking first is what lets a row's unnamed non-reset field prove the step left it alone: only a
// field the step did not write still holds 777 or 7.75.
TEST_P(Props, WritesTheRowOfTheMoveAndFrame) {
  const PropsCase& c = GetParam();
  MarkProps(0);
  // StartMove touches only player 0, so player 1's three fields below are the only opponent state
  // besides the zeroed defaults.
  StartMove(c.style, c.move, c.frame);
  gFighters[1].vy = c.opponentVy;
  gFighters[1].comboCount = c.opponentCombo;
  gFighters[1].launched = c.opponentLaunched;
  // Both style steps run, and the one whose style is not player 0's must change nothing, so the
  // result is that of the matching step alone.
  RunStep();
  EXPECT_EQ(Mismatches(c.expected), "");
}

// Test names come from each row's name; gtest requires these to be unique and made of letters,
// digits and underscores, which every row's name here is.
INSTANTIATE_TEST_SUITE_P(PerMove, Props, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Style 1 is style 0 with a short list of changes; every other field of
// every move and frame must come out the same.
std::string ExpectedStyleDifferences(int32_t move, int32_t frame) {
  // Collects, as space-separated field names, the fields whose value style 1 is expected to change
  // from style 0 at this move and frame; the order of names does not matter to the caller.
  std::string diff;
  // The rising D windows are frames 12 to 23 and 42 to 65 inclusive, matching the rows at 11, 41
  // and 66 that write only guardSound and noAirRecovery.
  const bool inRisingDWindow = (frame >= 12 && frame <= 23) || (frame >= 42 && frame <= 65);
  // Rising C hits on frames 8 to 25; frames 7 and 26 write no damage, so no damage difference is
  // expected outside this window.
  const bool inRisingCWindow = frame >= 8 && frame <= 25;
  // Damage differs for every hitting move except the rising attacks outside their windows; move 1
  // is left out, since its row writes only cancelFrame. For example, standing C is 1.5 in style 0
  // and 2.5 in style 1.
  if ((move >= 2 && move <= 12) || move == 0 || move == 16 || move == 17 || move == 23 ||
      (move == 13 && inRisingDWindow) || (move == 15 && inRisingCWindow)) {
    diff += "damageFactor ";
  }
  // Style 0 sets jumpCancel=1 on these six moves and style 1 does not; standing B (4) and the dash
  // (20) set it in both styles, so they are absent.
  if (move == 5 || move == 7 || move == 9 || move == 11 || move == 16 || move == 23) {
    diff += "jumpCancel ";
  }
  // Standing E loses highLauncher in style 1, and its guardType changes from 2 to 4.
  if (move == 23) diff += "highLauncher guardType ";
  // The super grab's follow-up is 29 (volley) in style 0 and 30 (arrow rain) in style 1, and its
  // guardStunGiven rises from 12 to 16.
  if (move == 28) diff += "followUpMove guardStunGiven ";
  // Style 1 arrow rain sets preventKo=1 through frame 149 and nothing from 150 on, while style 0
  // writes nothing for move 30, so the two agree from frame 150.
  if (move == 30 && frame <= 149) diff += "preventKo ";
  return diff;
}

// Sweeps every move from 0 to 30 and every frame from 0 to 210, running each style from the same
// marked start, and checks that the fields that differ are exactly those ExpectedStyleDifferences
// lists.
TEST_F(ArkelAttackTest, StyleOneDiffersFromStyleZeroOnlyWhereItShould) {
  // Player 1 stays unlaunched with comboCount 0 from SetUp; only vy is set, and it holds for every
  // move and frame of the sweep.
  gFighters[1].vy = 3.5f;  // a rising opponent, so the rise rule runs too
  for (int32_t move = 0; move <= 30; ++move) {
    // Collects each failing frame with the fields that actually differed, so one failure message
    // covers the whole move.
    std::string badFrames;
    for (int32_t frame = 0; frame <= 210; ++frame) {
      // Copies of player 0 after each style's step, compared field by field below.
      Fighter results[2];
      for (int32_t style = 0; style < 2; ++style) {
        // Re-marking before each style gives both runs identical starting values in every compared
        // field, whatever the previous run left there.
        MarkProps(0);
        StartMove(style, move, frame);
        // RunStep calls both style steps, so this also checks that the step of the other style
        // leaves the fields alone.
        RunStep();
        results[style] = gFighters[0];
      }
      std::string diff;
      for (int i = 0; i < kPropFieldCount; ++i) {
        // Exact double comparison is sound here, since both sides are widened from the same kind
        // of stored value.
        if (ReadField(results[0], kPropFields[i]) != ReadField(results[1], kPropFields[i])) {
          diff += kPropFields[i].name;
          diff += ' ';
        }
      }
      // Compared as sets of field names.
      auto words = [](const std::string& s) {
        // A multiset also counts repeats, so a name listed twice would have to differ twice; this
        // never happens, since each field appears once in diff.
        std::multiset<std::string> w;
        std::istringstream in(s);
        std::string x;
        while (in >> x) w.insert(x);
        return w;
      };
      // Frames stop being added once the text reaches 200 characters, keeping the failure message
      // short; the size check comes before the append, so the text can end somewhat past 200.
      if (words(diff) != words(ExpectedStyleDifferences(move, frame)) && badFrames.size() < 200) {
        badFrames += std::to_string(frame) + " (" + diff + ") ";
      }
    }
    // One expectation per move, so a failure names the move and its listed frames.
    EXPECT_EQ(badFrames, "") << "move " << move << " differs between styles in these frames";
  }
}

// A style or character that is not the step's own is left untouched, and so
// is a player index outside 0..1.
TEST_F(ArkelAttackTest, OtherStylesAndCharactersAreLeftUnchanged) {
  // A character and style paired with a step that must not act on them.
  struct Who {
    int32_t character, style;
    void (*step)(int);
  };
  // Each row differs from the step's own pairing in exactly one way: a wrong style for an arkel,
  // or a mirun in the step's style.
  const Who cases[] = {
      {CHARACTER_ARKEL, 1, SetAttackPropsStyle0Arkel},
      {CHARACTER_MIRUN, 0, SetAttackPropsStyle0Arkel},
      {CHARACTER_ARKEL, 0, SetAttackPropsStyle1Arkel},
      {CHARACTER_MIRUN, 1, SetAttackPropsStyle1Arkel},
  };
  for (const Who& who : cases) {
    MarkProps(0);
    // Standing C at frame 5 writes a full row in both styles, so any write by a step that should
    // not act would change a field.
    StartMove(who.style, 7, 5);
    gFighters[0].character = who.character;
    // A nonzero box edge, so a step that reset the attack boxes would show up in the byte
    // comparison.
    gFighters[0].attackBoxLeft[3] = 55;
    Fighter before[2];
    // The snapshot covers both fighters byte for byte, so any change, even to player 1 or to
    // fields outside kPropFields, fails the comparison.
    std::memcpy(before, gFighters, sizeof(before));
    // Only the one step is called here, not RunStep, so the other step cannot mask or cause the
    // change.
    who.step(0);
    EXPECT_EQ(std::memcmp(before, gFighters, sizeof(before)), 0)
        << "character " << who.character << " style " << who.style;
  }
  // A fresh snapshot, taken after the last case left player 0 as a mirun in style 1, so every
  // value below is judged against that state.
  Fighter before[2];
  std::memcpy(before, gFighters, sizeof(before));
  // Indices below 0 or above 1 must leave both fighters untouched; the byte comparison covers only
  // the two fighters.
  for (int player : {-1, 2, 1000}) {
    SetAttackPropsStyle0Arkel(player);
    SetAttackPropsStyle1Arkel(player);
  }
  EXPECT_EQ(std::memcmp(before, gFighters, sizeof(before)), 0);
}

}  // namespace
