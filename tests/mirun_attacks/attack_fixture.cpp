/*
 * Builds the fixture around a marked fighter record. MarkedMirun fills player 0 with MARK and then
 * writes only the fields a test sets up, so after RunAttackSteps any word still holding MARK was
 * never written by the step. Differences lists the named attack fields first, in kNamedFields
 * order, and then every differing 32-bit word by offset, so a changed named field shows up in both
 * parts. SetUp zeroes the fighters and tables and leaves every animation tick with pose -1.
 */
#include "attack_fixture.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "battle/tables.h"
#include "fighters/mirun/mirun.h"

void MarkFighter(Fighter& f) {
  // The word array covers the record exactly only if this holds; otherwise part of the record
  // would keep stale bytes.
  static_assert(sizeof(Fighter) % sizeof(int32_t) == 0, "the record is made of 32-bit words");
  int32_t words[sizeof(Fighter) / sizeof(int32_t)];
  std::fill(std::begin(words), std::end(words), MARK);
  // A byte copy puts the same bit pattern into the float fields too, which plain integer stores
  // could not do.
  std::memcpy(&f, words, sizeof(Fighter));
}

float MarkFloat() {
  float value;
  // Gives the float an untouched float field holds, so tests can compare such fields against it.
  std::memcpy(&value, &MARK, sizeof(value));
  return value;
}

// Exactly one of the two member pointers is set; Differences tells int fields from float fields by
// whether intField is null.
#define INT_FIELD(name) \
  { #name, &Fighter::name, nullptr }
#define FLOAT_FIELD(name) \
  { #name, nullptr, &Fighter::name }

// clang-format off
const NamedField kNamedFields[] = {
    INT_FIELD(launchSpeed),     INT_FIELD(airHitSpeed),      INT_FIELD(jumpCancel),
    INT_FIELD(hitSound),        INT_FIELD(sparkType),        INT_FIELD(cancelFrame),
    INT_FIELD(freeCancel),      INT_FIELD(noAirRecovery),    FLOAT_FIELD(throwKind),
    INT_FIELD(followUpMove),    INT_FIELD(impactEffect),     INT_FIELD(highLauncher),
    FLOAT_FIELD(damageFactor),  INT_FIELD(guardType),        INT_FIELD(hitStopOnHit),
    INT_FIELD(hitStopOnGuard),  INT_FIELD(hitStunGiven),     INT_FIELD(guardStunGiven),
    INT_FIELD(pushGiven),       INT_FIELD(reactionGiven),    INT_FIELD(justDefendFreeze),
    INT_FIELD(guardSound),      INT_FIELD(moveOnContact),    INT_FIELD(lightStarter),
    INT_FIELD(attackLive),      FLOAT_FIELD(moveLevel),      INT_FIELD(preventKo),
    INT_FIELD(grabComboCount),
};
// clang-format on
const int kNamedFieldCount = static_cast<int>(std::size(kNamedFields));

#undef INT_FIELD
#undef FLOAT_FIELD

std::string Differences(const Fighter& expected, const Fighter& actual) {
  std::ostringstream out;
  for (const NamedField& field : kNamedFields) {
    if (field.intField != nullptr) {
      if (expected.*field.intField != actual.*field.intField) {
        out << field.name << ": want " << expected.*field.intField << " got "
            << actual.*field.intField << "; ";
      }
    } else if (std::memcmp(&(expected.*field.floatField), &(actual.*field.floatField),
                           sizeof(float)) != 0) {
      out << field.name << ": want " << expected.*field.floatField << " got "
          << actual.*field.floatField << "; ";
    }
  }
  int32_t want[sizeof(Fighter) / sizeof(int32_t)];
  int32_t got[sizeof(Fighter) / sizeof(int32_t)];
  std::memcpy(want, &expected, sizeof(Fighter));
  std::memcpy(got, &actual, sizeof(Fighter));
  for (size_t i = 0; i < std::size(want); ++i) {
    if (want[i] != got[i]) out << "word " << i << ": want " << want[i] << " got " << got[i] << "; ";
  }
  return out.str();
}

void RunAttackSteps(int player) {
  // Both styles' steps run whatever the fighter's style is; each step must itself skip a fighter
  // of the other style.
  SetAttackPropsStyle0Mirun(player);
  SetAttackPropsStyle1Mirun(player);
}

void MirunAttackTest::SetUp() {
  std::memset(gFighters, 0, sizeof(gFighters));
  std::memset(gBoxTable, 0, sizeof(gBoxTable));
  for (int p = 0; p < 2; ++p) {
    // These fills assume each table plane is one contiguous block of ANIM_ROWS times ANIM_TICKS
    // values.
    std::fill(&gAnimTable[p][ANIM_X][0][0], &gAnimTable[p][ANIM_X][0][0] + ANIM_ROWS * ANIM_TICKS,
              0);
    std::fill(&gAnimTable[p][ANIM_Y][0][0], &gAnimTable[p][ANIM_Y][0][0] + ANIM_ROWS * ANIM_TICKS,
              0);
    std::fill(&gAnimTable[p][ANIM_POSE][0][0],
              &gAnimTable[p][ANIM_POSE][0][0] + ANIM_ROWS * ANIM_TICKS, -1);
  }
  gFighters[1].character = CHARACTER_ARKEL;
  gFighters[1].spriteWidth = 288;
}

Fighter& MirunAttackTest::MarkedMirun(int32_t style, int32_t move, int32_t frame) {
  Fighter& f = gFighters[0];
  // Marking must come first, since it overwrites every field set below.
  MarkFighter(f);
  f.character = CHARACTER_MIRUN;
  f.style = style;
  f.moveId = move;
  f.moveFrame = frame;
  f.facingLeft = 0;
  f.spriteWidth = 480;
  // Resets the opponent's launch state on every call, so repeated calls within one test start from
  // the same opponent state.
  gFighters[1].launched = 0;
  gFighters[1].vy = 0.0f;
  return f;
}
