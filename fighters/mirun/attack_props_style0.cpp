// Mirun's attack property step in style 0, and the rebuild both styles
// share: reset, boxes, the style's values for the move and frame, and the
// launched-opponent override.
#include <iterator>

#include "app/truncate.h"
#include "battle/fighter.h"
#include "fighters/mirun/attack_props.h"
#include "fighters/mirun/mirun.h"

namespace {

// Table shorthand: frame windows from the first frame on, to the last.
constexpr int32_t START = MIRUN_FIRST_FRAME;
constexpr int32_t END = MIRUN_LAST_FRAME;
constexpr int32_t KEEP = MIRUN_KEEP;
constexpr float KEEP_F = MIRUN_KEEP_FACTOR;

// Hit and guard values, the same in every frame of the move. Moves 1, 15,
// 17, 20, 21, 22, 25, 26 and 28 set none and hold the values of the move or
// idle update before them: the throw execution (25) carries the throw
// attempt's, the dive's landing (28) the dive's, and a guard cancel (26)
// those of the idle updates it started from.
// clang-format off
const MirunHitRow kHitRows[] = {
  // move frames        factor guard stopHit stopGuard stunHit stunGuard push reaction guardSnd onContact jdFreeze
  {  0, START, END,     0.3f,  0,    6,      8,        15,     12,       4,   0,       21,      0,        22 },
  {  2, START, END,     0.2f,  0,    6,      8,        15,     12,       4,   1,       21,      2,        22 },
  {  3, START, END,     0.3f,  1,    6,      8,        15,     12,       4,   1,       21,      3,        22 },
  {  4, START, END,     0.4f,  1,    6,      8,        15,     12,       4,   1,       21,      4,        22 },
  {  5, START, END,     0.4f,  2,    6,      8,        15,     12,       4,   0,       21,      5,        22 },
  {  6, START, END,     0.3f,  2,    6,      8,        15,     12,       4,   0,       21,      6,        22 },
  {  7, START, END,     1.5f,  0,    6,      12,       19,     16,       8,   2,       23,      7,        22 },
  {  8, START, END,     1.4f,  1,    6,      12,       19,     16,       8,   3,       23,      8,        22 },
  {  9, START, END,     1.2f,  1,    6,      12,       19,     16,       8,   3,       23,      9,        22 },
  { 10, START, END,     1.8f,  0,    10,     12,       23,     20,       10,  4,       24,      10,       22 },
  { 11, START, END,     1.8f,  0,    10,     6,        23,     14,       10,  4,       24,      11,       22 },
  { 12, START, END,     1.5f,  0,    10,     12,       23,     8,        10,  4,       24,      12,       22 },
  { 13, START, END,     1.3f,  0,    10,     12,       19,     20,       10,  4,       23,      13,       22 },
  { 14, START, END,     0.8f,  0,    6,      12,       19,     16,       2,   4,       24,      14,       22 },
  { 16, START, END,     1.1f,  1,    10,     12,       19,     16,       10,  2,       22,      16,       22 },
  { 18, START, END,     1.8f,  0,    10,     12,       19,     20,       10,  4,       24,      18,       22 },
  { 19, START, END,     1.8f,  0,    10,     12,       19,     20,       10,  4,       24,      19,       22 },
  { 23, START, END,     1.5f,  2,    10,     12,       23,     20,       10,  4,       24,      23,       22 },
  // Throw attempt: a touch turns it into the throw execution (25); the
  // guard side keeps the values of the move before it.
  { 24, START, END,     0.0f,  0,    16,     KEEP,     28,     KEEP,     0,   100,     KEEP,    25,       KEEP },
  { 27, START, END,     0.4f,  2,    6,      8,        23,     12,       4,   5,       24,      27,       22 },
};

// Launch and air-hit speeds, sound and spark, cancels and the move-specific
// marks. Standing A may be cancelled from frame 9 on; the idle update that
// shows its first pose sets no limit.
const MirunEffectRow kEffectRows[] = {
  // move frames     launch air hitSnd spark impact cancel jumpC freeC noAirRec throwKind highL light live
  {  0, START, 0,    0,     3,  1,     0,    1,     -1,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  0, 1, END,      0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  2, START, END,  0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 1,    KEEP },
  {  3, START, END,  0,     3,  1,     0,    1,     9,     0,    0,    0,       KEEP_F,   KEEP, 1,    KEEP },
  {  4, START, END,  0,     3,  1,     0,    1,     7,     1,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  5, START, END,  0,     6,  1,     0,    1,     8,     1,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  6, START, END,  0,     6,  1,     0,    1,     8,     0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  7, START, END,  0,     6,  2,     1,    0,     15,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  8, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  {  9, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 10, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 11, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 12, START, END,  0,     7,  3,     5,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 13, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 14, START, END,  0,     6,  2,     1,    0,     14,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 16, START, END,  10,    5,  1,     0,    1,     18,    1,    0,    1,       KEEP_F,   KEEP, 0,    KEEP },
  { 18, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  { 19, START, END,  0,     7,  3,     3,    0,     13,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
  // Dash: its boxes never hit, and a jump may cancel it early on.
  { 20, 0, 11,       KEEP,  KEEP, KEEP, KEEP, KEEP,  KEEP,  1,    KEEP, KEEP,    KEEP_F,   KEEP, 0,    0    },
  { 20, START, END,  KEEP,  KEEP, KEEP, KEEP, KEEP,  KEEP,  KEEP, KEEP, KEEP,    KEEP_F,   KEEP, 0,    0    },
  // Standing E launches a standing opponent it hits high.
  { 23, START, END,  0,     5,  3,     2,    0,     16,    1,    0,    1,       KEEP_F,   1,    0,    KEEP },
  { 24, START, END,  0,     0,  1,     0,    0,     -1,    0,    0,    0,       50.0f,    KEEP, 0,    KEEP },
  { 27, START, END,  0,     6,  3,     5,    0,     80,    0,    0,    0,       KEEP_F,   KEEP, 0,    KEEP },
};
// clang-format on

void Write(int32_t& field, int32_t value) {
  if (value != MIRUN_KEEP) field = value;
}

void Write(float& field, float value) {
  if (value != MIRUN_KEEP_FACTOR) field = value;
}

template <typename Row>
const Row* FindRow(const Row* rows, int32_t count, int32_t move, int32_t frame) {
  for (int32_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    if (r.move == move && frame >= r.firstFrame && frame <= r.lastFrame) return &r;
  }
  return nullptr;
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

// The fields every update starts from. The hit and guard values are not
// among them: they hold until a move writes them again. Mirun never holds
// off a knock-out, so preventKo is left alone.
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
  f.followUpMove = 0;
  f.impactEffect = 0;
  f.highLauncher = 0;
}

void WriteHitRow(Fighter& f, const MirunHitRow& r) {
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

void WriteEffectRow(Fighter& f, const Fighter& opponent, const MirunEffectRow& r) {
  Write(f.launchSpeed, r.launchSpeed);
  Write(f.airHitSpeed, r.airHitSpeed);
  Write(f.hitSound, r.hitSound);
  Write(f.sparkType, r.sparkType);
  Write(f.impactEffect, r.impactEffect);
  Write(f.cancelFrame, r.cancelFrame);
  Write(f.jumpCancel, r.jumpCancel);
  Write(f.freeCancel, r.freeCancel);
  Write(f.noAirRecovery, r.noAirRecovery);
  Write(f.throwKind, r.throwKind);
  Write(f.highLauncher, r.highLauncher);
  // A light move opening a combo marks it for the light-starter scaling.
  if (r.opensLight == 1 && opponent.comboCount == 0) f.lightStarter = 1;
  Write(f.attackLive, r.attackLive);
}

}  // namespace

void RebuildAttackPropsMirun(int player, const MirunAttackTables& tables) {
  if (player != 0 && player != 1) return;
  Fighter& f = gFighters[player];
  const Fighter& opponent = gFighters[1 - player];

  ResetAttackBoxes(f);
  ResetAttackProps(f);
  SetAttackBoxesMirun(player);

  if (const MirunHitRow* r = FindRow(tables.hitRows, tables.hitRowCount, f.moveId, f.moveFrame)) {
    WriteHitRow(f, *r);
  }
  if (const MirunEffectRow* r =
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

void SetAttackPropsStyle0Mirun(int player) {
  if (player != 0 && player != 1) return;
  const Fighter& f = gFighters[player];
  if (f.character != CHARACTER_MIRUN || f.style != 0) return;
  static const MirunAttackTables kStyle0 = {kHitRows, static_cast<int32_t>(std::size(kHitRows)),
                                            kEffectRows,
                                            static_cast<int32_t>(std::size(kEffectRows))};
  RebuildAttackPropsMirun(player, kStyle0);
}
