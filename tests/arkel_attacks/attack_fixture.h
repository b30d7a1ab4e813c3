// Two fighters for the attack-property tests: player 0 an arkel in the
// chosen style, player 1 a grounded opponent; tables zeroed. Every property
// field can be filled with a marker value, so a field the step leaves alone
// is told apart from one it writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/fighter.h"

// One field of the attack property block (or a field the step also writes).
struct PropField {
  const char* name;
  int32_t Fighter::*intField;  // null for a float field
  float Fighter::*floatField;  // null for an int field
  bool reset;                  // started over at every update
  double resetValue;
};

// Every field the attack-property step may write, reset fields first.
extern const PropField kPropFields[];
extern const int kPropFieldCount;

constexpr int32_t MARK_INT = 777;
constexpr float MARK_FLOAT = 7.75f;

double ReadField(const Fighter& f, const PropField& field);

class ArkelAttackTest : public ::testing::Test {
 protected:
  void SetUp() override;

 public:
  // Player 0 in move `move` at `frame`, in style `style`.
  static void StartMove(int32_t style, int32_t move, int32_t frame);
  // Fills every field of kPropFields of player p with the marker values.
  static void MarkProps(int p);
  // Runs the step of player 0's style.
  static void RunStep();
  // Compares player 0's fields with `expected`: a space-separated list of
  // name=value; an unnamed reset field must hold its reset value and an
  // unnamed other field its marker. Returns "" or the mismatches.
  static std::string Mismatches(const std::string& expected);
};
