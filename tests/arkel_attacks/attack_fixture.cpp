/*
 * Builds the shared fixture for the arkel attack-property tests: a table naming every property
 * field, with a member pointer to its int or float slot and its reset rule, plus helpers that
 * read, mark and check those fields on the global fighters. SetUp zeroes the fighter, box and
 * animation tables before each test. A test marks the fields, places player 0 in a move with
 * StartMove, calls RunStep, and has Mismatches compare player 0 against a name=value list.
 */
#include "attack_fixture.h"

#include <cstring>
#include <map>
#include <sstream>

#include "battle/tables.h"
#include "fighters/arkel/arkel.h"

// Exactly one of the two member pointers is set per entry; ReadField and MarkProps test the int
// pointer for null to choose the slot.
#define INT_FIELD(name, reset, value) \
  { #name, &Fighter::name, nullptr, reset, value }
#define FLOAT_FIELD(name, reset, value) \
  { #name, nullptr, &Fighter::name, reset, value }

// The first 13 entries reset at every update, to 0 except cancelFrame's -1; for the other 15 the
// reset value is unused, since Mismatches expects the marker there.
const PropField kPropFields[] = {
    INT_FIELD(launchSpeed, true, 0),     INT_FIELD(airHitSpeed, true, 0),
    INT_FIELD(jumpCancel, true, 0),      INT_FIELD(hitSound, true, 0),
    INT_FIELD(sparkType, true, 0),       INT_FIELD(cancelFrame, true, -1),
    INT_FIELD(freeCancel, true, 0),      INT_FIELD(noAirRecovery, true, 0),
    FLOAT_FIELD(throwKind, true, 0.0),   INT_FIELD(preventKo, true, 0),
    INT_FIELD(followUpMove, true, 0),    INT_FIELD(impactEffect, true, 0),
    INT_FIELD(highLauncher, true, 0),    FLOAT_FIELD(damageFactor, false, 0),
    INT_FIELD(guardType, false, 0),      INT_FIELD(hitStopOnHit, false, 0),
    INT_FIELD(hitStopOnGuard, false, 0), INT_FIELD(hitStunGiven, false, 0),
    INT_FIELD(guardStunGiven, false, 0), INT_FIELD(pushGiven, false, 0),
    INT_FIELD(reactionGiven, false, 0),  INT_FIELD(justDefendFreeze, false, 0),
    INT_FIELD(guardSound, false, 0),     INT_FIELD(moveOnContact, false, 0),
    INT_FIELD(grabComboCount, false, 0), INT_FIELD(lightStarter, false, 0),
    INT_FIELD(attackLive, false, 0),     FLOAT_FIELD(moveLevel, false, 0),
};
const int kPropFieldCount = static_cast<int>(sizeof(kPropFields) / sizeof(kPropFields[0]));

#undef INT_FIELD
#undef FLOAT_FIELD

double ReadField(const Fighter& f, const PropField& field) {
  return field.intField ? static_cast<double>(f.*field.intField)
                        : static_cast<double>(f.*field.floatField);
}

void ArkelAttackTest::SetUp() {
  // Zeroing leaves player 1 grounded and unlaunched (vy, launched and comboCount are 0) unless a
  // test sets them.
  std::memset(gFighters, 0, sizeof(gFighters));
  std::memset(gBoxTable, 0, sizeof(gBoxTable));
  std::memset(gAnimTable, 0, sizeof(gAnimTable));
  gFighters[0].character = CHARACTER_ARKEL;
  gFighters[1].character = CHARACTER_MIRUN;
  gFighters[0].spriteWidth = 288;
  gFighters[1].spriteWidth = 480;
}

void ArkelAttackTest::StartMove(int32_t style, int32_t move, int32_t frame) {
  gFighters[0].style = style;
  gFighters[0].moveId = move;
  gFighters[0].moveFrame = frame;
}

void ArkelAttackTest::MarkProps(int p) {
  for (int i = 0; i < kPropFieldCount; ++i) {
    const PropField& field = kPropFields[i];
    if (field.intField)
      gFighters[p].*field.intField = MARK_INT;
    else
      gFighters[p].*field.floatField = MARK_FLOAT;
  }
}

void ArkelAttackTest::RunStep() {
  SetAttackPropsStyle0Arkel(0);
  SetAttackPropsStyle1Arkel(0);
}

std::string ArkelAttackTest::Mismatches(const std::string& expected) {
  std::map<std::string, double> named;
  std::istringstream in(expected);
  std::string item;
  while (in >> item) {
    const size_t eq = item.find('=');
    // A duplicate name keeps its last value. An item without '=' makes eq npos, so eq + 1 wraps to
    // 0 and stod gets the whole item, throwing if it is not a number.
    named[item.substr(0, eq)] = std::stod(item.substr(eq + 1));
  }
  std::ostringstream out;
  for (int i = 0; i < kPropFieldCount; ++i) {
    const PropField& field = kPropFields[i];
    // An unnamed field expects its reset value if it resets at every update, otherwise the marker
    // MarkProps wrote, proving the step left it alone.
    double want = field.reset ? field.resetValue : (field.intField ? MARK_INT : MARK_FLOAT);
    auto it = named.find(field.name);
    if (it != named.end()) {
      want = it->second;
      named.erase(it);
    }
    const double got = ReadField(gFighters[0], field);
    // Floats are compared as the float the game stores (0.3 is 0.3f).
    const bool same =
        field.intField ? got == want : static_cast<float>(want) == static_cast<float>(got);
    if (!same) out << field.name << " is " << got << ", want " << want << "; ";
  }
  for (const auto& [name, value] : named) out << "unknown field " << name << "; ";
  return out.str();
}
