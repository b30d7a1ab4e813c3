// Arkel's move poses on the stand-in data set: every frame a step sees of
// every move finds a pose wherever the move has a source for that step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/tables.h"
#include "fighters/arkel/move_poses.h"
#include "fighters/arkel/move_set.h"

namespace {

TEST(ArkelStandInPoses, EveryMoveFrameFindsAPose) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("arkel_moves_standin_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string command =
      std::string("\"") + STANDIN_TOOL + "\" \"" + dir.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream file(dir / "dat" / "arkel" / "ortue.dat", std::ios::binary);
  ASSERT_TRUE(file);
  file.read(reinterpret_cast<char*>(gAnimTable[0]), ANIM_TABLE_BYTES);
  ASSERT_EQ(file.gcount(), static_cast<std::streamsize>(ANIM_TABLE_BYTES));
  std::filesystem::remove_all(dir);

  for (int32_t move = 0; move < ARKEL_MOVE_COUNT; ++move) {
    for (int32_t step : {ARKEL_POSE_BODY, ARKEL_POSE_PUSH, ARKEL_POSE_ATTACK, ARKEL_POSE_DRAWING}) {
      if (MovePoseSourceArkel(move, step).kind == ARKEL_POSE_FROM_NONE) continue;
      // The box steps run after the timer (frames 2 on), the drawing from 1.
      const int32_t first = step == ARKEL_POSE_DRAWING ? 1 : 2;
      for (int32_t frame = first; frame < MoveDurationArkel(move); ++frame)
        ASSERT_TRUE(IsPose(MovePoseArkel(0, move, frame, step)))
            << "move " << move << " step " << step << " frame " << frame;
    }
  }
}

}  // namespace
