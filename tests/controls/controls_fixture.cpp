/*
 * Resets the global control state before each control test and gives the tests two helpers, one to
 * drive a stick and one to seed the request history. SetUp zeroes both fighters and the input and
 * stick tables, and marks each request slot empty with -1. The control tests also call it inside
 * their case loops, so each case starts fresh.
 */
#include "controls_fixture.h"

#include <cstring>

#include "app/input.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/testing.h"

void ControlsTest::SetUp() {
  std::memset(gFighters, 0, sizeof gFighters);
  std::memset(gPlayerInput, 0, sizeof gPlayerInput);
  std::memset(gPrevButtons, 0, sizeof gPrevButtons);
  std::memset(gPrevVertical, 0, sizeof gPrevVertical);
  std::memset(gStickDir, 0, sizeof gStickDir);
  std::memset(gPrevStickDir, 0, sizeof gPrevStickDir);
  std::memset(gStickHoldFrames, 0, sizeof gStickHoldFrames);
  std::memset(gMotionProgress, 0, sizeof gMotionProgress);
  for (auto& row : gMoveRequests) {
    for (int32_t& slot : row) slot = -1;
  }
  // Fighter 1 faces left and fighter 0 faces right.
  gFighters[1].facingLeft = 1;
  // -1 is the "no cancel frame" value that the jump-cancel cases rely on.
  for (Fighter& f : gFighters) f.cancelFrame = -1;
  // Voice slot 10 gets a known handle, so tests can pick the recovery voice out of the sound log.
  gVoices[0][10] = kRecoveryVoice[0];
  gVoices[1][10] = kRecoveryVoice[1];
  kit::testing::ClearSoundLog();
}

void ControlsTest::Stick(int player, int32_t dir) {
  // Numpad layout, valid for 1 to 9. For dir 9, (8 % 3) - 1 = 1 across and (8 / 3) - 1 = 1 up. Dir
  // 1 gives -1, -1 and dir 5 gives 0, 0.
  gPlayerInput[player].horizontal = (dir - 1) % 3 - 1;
  gPlayerInput[player].vertical = (dir - 1) / 3 - 1;
}

void ControlsTest::FillRequests(int player) {
  // Distinct values show where each entry moves when the history shifts.
  for (int32_t j = 0; j < MOVE_REQUEST_SLOTS; ++j) gMoveRequests[player][j] = 100 + j;
}
