// The script inside the whole fighter update: it runs before the move timer,
// so a move started at frame 1 fires its frame-f events in its f-th update.
#include <cstdint>
#include <vector>

#include "battle/battle_state.h"
#include "battle/fighter_update.h"
#include "script_fixture.h"

namespace {

TEST_F(ScriptTest, ThreeArrowsLeaveInTheEighteenthTwentySixthAndThirtyFourthUpdates) {
  for (auto& row : gMoveRequests) {
    for (int32_t& slot : row) slot = -1;
  }
  Arkel().y = 930.0f - 320.0f;
  Arkel().moveId = 24;
  Arkel().moveFrame = 1;
  std::vector<int> shotUpdates;
  int updates = 0;
  while (Arkel().moveFrame > 0 && updates < 100) {
    const size_t before = LiveProjectiles().size();
    UpdateFighter(0);
    ++updates;
    if (LiveProjectiles().size() > before) shotUpdates.push_back(updates);
  }
  EXPECT_EQ(shotUpdates, (std::vector<int>{18, 26, 34}));
  EXPECT_EQ(updates, 45);  // duration 46
}

}  // namespace
