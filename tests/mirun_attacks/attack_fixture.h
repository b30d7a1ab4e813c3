// Mirun's attack step over hand-filled tables: player 0 is the mirun under
// test, player 1 its opponent. Every field of the fighter starts as a marker
// so that a test sees exactly which fields the step wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/fighter.h"

// The bit pattern every 32-bit word of a marked fighter holds (as a float,
// about 1.7e-26: no value the step writes).
constexpr int32_t MARK = 0x13572468;

constexpr int32_t BOX_RESET_X = -10000000;  // attackBoxLeft / attackBoxRight
constexpr int32_t BOX_RESET = -1000000;     // the mirrored pair, top and bottom

// Fills every word of the record with MARK.
void MarkFighter(Fighter& f);
float MarkFloat();

// Expected values of the attack property fields, by name; the list is also
// the order the failure messages use.
struct NamedField {
  const char* name;
  int32_t Fighter::*intField;
  float Fighter::*floatField;
};
extern const NamedField kNamedFields[];
extern const int kNamedFieldCount;

// Describes every field in which `actual` differs from `expected`, by name
// for the attack property fields, by word offset for the rest; empty when
// the records are equal bit for bit.
std::string Differences(const Fighter& expected, const Fighter& actual);

// Runs both styles' steps for `player`, in the battle's order.
void RunAttackSteps(int player);

class MirunAttackTest : public testing::Test {
 protected:
  // Zeroed fighters and tables; the animation table shows no pose anywhere.
  void SetUp() override;

  // Player 0 marked, then set up as a mirun in `style` at `move`, `frame`,
  // facing right; the opponent unmarked, not launched.
  Fighter& MarkedMirun(int32_t style, int32_t move, int32_t frame);
};
