// Arkel's attack property step in style 0, and the rebuild both styles
// share: reset, boxes, the style's values for the move and frame, and the
// launched-opponent override.
#include <iterator>

#include "app/truncate.h"
#include "battle/fighter.h"
#include "fighters/arkel/arkel.h"
#include "fighters/arkel/attack_props.h"

namespace {

// Table shorthand: frame windows from the first frame on, to the last.
constexpr int32_t START = FIRST_FRAME;
constexpr int32_t END = LAST_FRAME;

// Hit and guard values. Every row that sets a damage factor also sets a
// just-defend freeze of 22, except the throw attempt (18) and the volley
// before its last shot (29, frames 0 to 169), which set none; the last
// shot sets 12.
// clang-format off
const ArkelHitRow kHitRows[] = {
  // move frames        factor       guard stopHit stopGuard stunHit stunGuard push reaction guardSnd onContact jdFreeze
  {  0, START, END,     0.3f,        0,    6,      8,        15,     12,       4,   0,       21,      0,        22 },
  {  2, START, END,     0.2f,        0,    6,      8,        15,     12,       4,   1,       21,      2,        22 },
  {  3, START, END,     0.3f,        1,    6,      8,        15,     16,       4,   1,       21,      3,        22 },
  {  4, START, END,     0.4f,        1,    6,      8,        15,     12,       4,   1,       21,      4,        22 },
  {  5, START, END,     0.4f,        2,    6,      8,        15,     12,       4,   0,       21,      5,        22 },
  {  6, START, END,     0.3f,        2,    6,      8,        15,     12,       4,   0,       21,      6,        22 },
  {  7, START, END,     1.5f,        0,    6,      12,       19,     16,       8,   2,       23,      7,        22 },
  {  8, START, END,     1.4f,        1,    6,      12,       19,     16,       8,   3,       23,      8,        22 },
  {  9, START, END,     1.3f,        2,    8,      12,       19,     16,       8,   2,       23,      9,        22 },
  { 10, START, END,     1.8f,        0,    10,     12,       23,     20,       10,  4,       24,      10,       22 },
  { 11, START, END,     1.3f,        0,    10,     12,       19,     20,       10,  2,       24,      11,       22 },
  { 12, START, END,     1.8f,        2,    10,     12,       19,     20,       10,  2,       24,      12,       22 },
  // Rising attack D: two rising sweeps; between and after them only the
  // guard sound is set and the rest holds the last window's values.
  { 13, 12, 15,         1.5f,        0,    12,     12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, 16, 19,         1.0f,        0,    4,      12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, 20, 23,         0.7f,        0,    4,      12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, 42, 49,         1.8f,        0,    16,     12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, 50, 57,         1.4f,        0,    4,      12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, 58, 65,         1.0f,        0,    4,      12,       23,     12,       10,  4,       24,      13,       22 },
  { 13, START, END,     KEEP_FACTOR, KEEP, KEEP,   KEEP,     KEEP,   KEEP,     KEEP, KEEP,   24,      KEEP,     KEEP },
  // Rising attack C: one sweep, the same way.
  { 15, 8, 13,          1.6f,        0,    12,     12,       23,     12,       10,  4,       24,      15,       22 },
  { 15, 14, 19,         1.2f,        0,    16,     12,       23,     12,       10,  4,       24,      15,       22 },
  { 15, 20, 25,         1.0f,        0,    16,     12,       23,     12,       10,  4,       24,      15,       22 },
  { 15, START, END,     KEEP_FACTOR, KEEP, KEEP,   KEEP,     KEEP,   KEEP,     KEEP, KEEP,   24,      KEEP,     KEEP },
  { 16, START, END,     1.1f,        1,    10,     12,       19,     16,       10,  2,       22,      16,       22 },
  { 17, 0, 19,          1.3f,        0,    10,     12,       19,     16,       10,  2,       24,      17,       22 },
  { 17, 20, END,        1.1f,        0,    10,     12,       19,     16,       10,  2,       24,      17,       22 },
  // Throw attempt: a touch turns it into the throw execution (19).
  { 18, START, END,     0.0f,        0,    16,     KEEP,     28,     KEEP,     0,   100,     KEEP,    19,       KEEP },
  { 23, START, END,     1.5f,        2,    10,     12,       23,     20,       10,  4,       KEEP,    23,       22 },
  { 28, START, END,     1.5f,        0,    10,     12,       23,     12,       0,   4,       22,      28,       22 },
  // Arrow volley after the grab: the guard side keeps the grab's values
  // until the last shot; the push is 20 only in frames 71 to 94.
  { 29, 0, 70,          0.2f,        KEEP, 2,      KEEP,     23,     KEEP,     0,   4,       KEEP,    29,       KEEP },
  { 29, 71, 94,         0.2f,        KEEP, 2,      KEEP,     23,     KEEP,     20,  4,       KEEP,    29,       KEEP },
  { 29, 95, 169,        0.2f,        KEEP, 2,      KEEP,     23,     KEEP,     0,   4,       KEEP,    29,       KEEP },
  { 29, 170, END,       1.6f,        0,    12,     6,        23,     12,       10,  4,       KEEP,    29,       12 },
};

// Launch, air hit speed ("rise": a rising opponent's own speed instead),
// sparks, cancels and the move-specific marks.
const ArkelEffectRow kEffectRows[] = {
  // move frames     launch air  rise hitSnd spark impact cancel jumpC freeC noAirRec throwKind    highL followUp preventKo grab light live
  {  0, START, 0,    0,     3,   0,   1,     0,    1,     -1,    0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  0, 1, END,      0,     3,   0,   1,     0,    1,     9,     0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  1, START, END,  KEEP,  KEEP,0,   KEEP,  KEEP, KEEP,  13,    KEEP, KEEP, KEEP,    KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  2, START, END,  0,     3,   0,   1,     0,    1,     9,     0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, 1,    KEEP },
  {  3, START, END,  0,     3,   0,   1,     0,    1,     9,     0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, 1,    KEEP },
  {  4, START, END,  0,     3,   0,   1,     0,    1,     7,     1,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  5, START, END,  0,     6,   0,   1,     0,    1,     8,     1,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  6, START, END,  0,     6,   0,   1,     0,    1,     8,     0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  7, START, END,  0,     6,   0,   2,     1,    0,     16,    1,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  8, START, END,  0,     6,   0,   2,     1,    0,     14,    0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  {  9, START, END,  0,     6,   0,   2,     6,    0,     11,    1,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 10, START, END,  0,     7,   0,   3,     5,    0,     17,    0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 11, START, END,  20,    6,   0,   3,     4,    0,     15,    1,    1,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 12, START, END,  0,     -30, 0,   3,     5,    0,     12,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 12, 15,      20,    20,  0,   3,     4,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 16, 19,      0,     6,   1,   3,     3,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 20, 23,      0,     6,   1,   3,     2,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 42, 49,      20,    20,  0,   3,     4,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 50, 57,      0,     20,  1,   3,     3,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, 58, 65,      0,     20,  1,   3,     2,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 13, START, END,  0,     0,   0,   0,     0,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 15, 8, 13,       20,    20,  0,   3,     4,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 15, 14, 19,      20,    6,   1,   3,     3,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 15, 20, 25,      20,    6,   1,   3,     2,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 15, START, END,  0,     0,   0,   0,     0,    0,     -1,    0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 16, START, END,  10,    5,   0,   1,     0,    1,     18,    1,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 17, 0, 19,       0,     5,   0,   3,     2,    0,     13,    0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 17, 20, END,     0,     5,   0,   3,     2,    0,     99,    0,    0,    0,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 18, START, END,  0,     0,   0,   1,     0,    0,     -1,    0,    0,    0,       1.0f,        KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  // Dash: its boxes never hit, and a jump may cancel it early on.
  { 20, START, 11,   KEEP,  KEEP,0,   KEEP,  KEEP, KEEP,  KEEP,  1,    KEEP, KEEP,    KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, 0    },
  { 20, 12, END,     KEEP,  KEEP,0,   KEEP,  KEEP, KEEP,  KEEP,  KEEP, KEEP, KEEP,    KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, 0    },
  { 23, START, END,  0,     5,   0,   3,     2,    0,     16,    1,    0,    1,       KEEP_FACTOR, 1,    KEEP,    KEEP,     KEEP, KEEP, KEEP },
  // Super grab: a hit leads into the arrow volley (29).
  { 28, START, END,  0,     5,   0,   1,     0,    1,     60,    0,    0,    0,       KEEP_FACTOR, KEEP, 29,      1,        1,    KEEP, KEEP },
  { 29, 0, 28,       0,     0,   0,   18,    0,    1,     206,   0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    1,        KEEP, KEEP, KEEP },
  { 29, 29, 99,      0,     0,   0,   2,     2,    0,     206,   0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    1,        KEEP, KEEP, KEEP },
  { 29, 100, 169,    0,     0,   0,   0,     0,    0,     206,   0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    1,        KEEP, KEEP, KEEP },
  { 29, 170, 173,    10,    10,  0,   19,    2,    0,     206,   0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
  { 29, 174, END,    10,    10,  0,   20,    2,    0,     206,   0,    0,    1,       KEEP_FACTOR, KEEP, KEEP,    KEEP,     KEEP, KEEP, KEEP },
};
// clang-format on

template <typename Row>
const Row* FindRow(const Row* rows, int32_t count, int32_t move, int32_t frame) {
  for (int32_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    if (r.move == move && frame >= r.firstFrame && frame <= r.lastFrame) return &r;
  }
  return nullptr;
}

void Write(int32_t& field, int32_t value) {
  if (value != KEEP) field = value;
}

void Write(float& field, float value) {
  if (value != KEEP_FACTOR) field = value;
}

void ResetAttackBoxes(Fighter& f) {
  for (int32_t i = 0; i < ATTACK_BOX_COUNT; ++i) {
    f.attackBoxLeft[i] = -10000000;
    f.attackBoxRight[i] = -10000000;
    f.mirroredAttackBoxLeft[i] = -1000000;
    f.mirroredAttackBoxRight[i] = -1000000;
    f.attackBoxTop[i] = -1000000;
    f.attackBoxBottom[i] = -1000000;
  }
}

// The fields every update starts over; the rest of the block keeps the
// values the last move wrote, and a move that leaves them alone inherits
// them (from the move before it, or from the idle update's standing A).
void ResetAttackProps(Fighter& f) {
  f.launchSpeed = 0;
  f.airHitSpeed = 0;
  f.jumpCancel = 0;
  f.hitSound = 0;
  f.sparkType = 0;
  f.cancelFrame = -1;
  f.freeCancel = 0;
  f.noAirRecovery = 0;
  f.throwKind = 0.0f;
  f.preventKo = 0;
  f.followUpMove = 0;
  f.impactEffect = 0;
  f.highLauncher = 0;
}

void WriteHitRow(Fighter& f, const ArkelHitRow& r) {
  Write(f.damageFactor, r.damageFactor);
  Write(f.guardType, r.guardType);
  Write(f.hitStopOnHit, r.hitStopOnHit);
  Write(f.hitStopOnGuard, r.hitStopOnGuard);
  Write(f.hitStunGiven, r.hitStunGiven);
  Write(f.guardStunGiven, r.guardStunGiven);
  Write(f.pushGiven, r.pushGiven);
  Write(f.reactionGiven, r.reactionGiven);
  Write(f.guardSound, r.guardSound);
  Write(f.moveOnContact, r.moveOnContact);
  Write(f.justDefendFreeze, r.justDefendFreeze);
}

void WriteEffectRow(Fighter& f, const Fighter& opponent, const ArkelEffectRow& r) {
  Write(f.launchSpeed, r.launchSpeed);
  Write(f.airHitSpeed, r.airHitSpeed);
  if (r.airFollowsRise == 1 && opponent.vy > 0.0f) f.airHitSpeed = TruncateToInt(opponent.vy);
  Write(f.hitSound, r.hitSound);
  Write(f.sparkType, r.sparkType);
  Write(f.impactEffect, r.impactEffect);
  Write(f.cancelFrame, r.cancelFrame);
  Write(f.jumpCancel, r.jumpCancel);
  Write(f.freeCancel, r.freeCancel);
  Write(f.noAirRecovery, r.noAirRecovery);
  Write(f.throwKind, r.throwKind);
  Write(f.highLauncher, r.highLauncher);
  Write(f.followUpMove, r.followUpMove);
  Write(f.preventKo, r.preventKo);
  Write(f.grabComboCount, r.grabComboCount);
  // A light move opening a combo marks it for the light-starter scaling.
  if (r.opensLight == 1 && opponent.comboCount == 0) f.lightStarter = 1;
  Write(f.attackLive, r.attackLive);
}

}  // namespace

const ArkelAttackTables gArkelAttackStyle0 = {kHitRows, static_cast<int32_t>(std::size(kHitRows)),
                                              kEffectRows,
                                              static_cast<int32_t>(std::size(kEffectRows))};

void RebuildAttackPropsArkel(int player, const ArkelAttackTables& tables) {
  if (player != 0 && player != 1) return;
  Fighter& f = gFighters[player];
  const Fighter& opponent = gFighters[1 - player];

  ResetAttackBoxes(f);
  ResetAttackProps(f);
  SetAttackBoxesArkel(player);

  if (const ArkelHitRow* r = FindRow(tables.hitRows, tables.hitRowCount, f.moveId, f.moveFrame)) {
    WriteHitRow(f, *r);
  }
  if (const ArkelEffectRow* r =
          FindRow(tables.effectRows, tables.effectRowCount, f.moveId, f.moveFrame)) {
    WriteEffectRow(f, opponent, *r);
  }

  // Against a juggled opponent nothing launches: it is carried along by its
  // own rise instead and cannot recover in the air. This holds for every
  // move, idle included.
  if (opponent.launched > 0) {
    f.launchSpeed = 0;
    f.moveLevel = 0.0f;
    if (opponent.vy > 0.0f) f.airHitSpeed = TruncateToInt(opponent.vy);
    f.noAirRecovery = 1;
  }
}

void SetAttackPropsStyle0Arkel(int player) {
  if (player != 0 && player != 1) return;
  const Fighter& f = gFighters[player];
  if (f.character != CHARACTER_ARKEL || f.style != 0) return;
  RebuildAttackPropsArkel(player, gArkelAttackStyle0);
}
