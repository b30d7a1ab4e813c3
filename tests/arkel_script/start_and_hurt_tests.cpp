// The cry when hurt, the sounds and voices that start each move, and how
// many numbers each call takes from the shared random sequence.
#include <cstdint>
#include <vector>

#include "fighters/arkel/arkel.h"
#include "platform/kit.h"
#include "script_fixture.h"

namespace {

struct StartCase {
  int32_t move;
  int32_t soundA;  // 0 none
  int32_t soundB;
  int32_t voiceA;  // -1 none
  int32_t voiceB;
};

// Moves 28 to 30 have no voices, and move 30 no sound either.
const StartCase kStartCases[] = {
    {0, 9, 0, 0, 1},     {1, 0, 0, 0, 1},     {2, 9, 0, 0, 1},     {3, 10, 0, 2, 3},
    {4, 10, 0, 2, 3},    {5, 10, 0, 2, 3},    {6, 9, 0, 0, 1},     {7, 0, 12, 4, 5},
    {8, 0, 12, 4, 5},    {9, 0, 12, 4, 5},    {10, 0, 13, 6, 7},   {11, 0, 13, 6, 7},
    {12, 0, 13, 6, 7},   {13, 0, 13, 19, 7},  {14, 11, 0, -1, -1}, {15, 0, 12, 19, 7},
    {16, 10, 0, 2, 3},   {17, 0, 13, 6, 7},   {18, 9, 0, -1, -1},  {19, 0, 0, -1, -1},
    {20, 0, 0, -1, -1},  {21, 0, 0, -1, -1},  {22, 0, 0, -1, -1},  {23, 0, 13, 8, 8},
    {24, 14, 0, 19, 7},  {25, 14, 0, 19, 7},  {26, 14, 0, 19, 7},  {27, 14, 0, 20, 20},
    {28, 11, 0, -1, -1}, {29, 0, 0, -1, -1},  {30, 0, 0, -1, -1},
};

// Frame 2 sounds of the move's own events, heard after the start sounds.
std::vector<int> EventSoundsAtFrameTwo(int32_t move) {
  if (move == 22) return {7};  // the air dash
  return {};
}

class StartSoundTest : public ScriptTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSoundTest, FrameTwoPlaysTheSoundsThenOneVoiceByTheRoll) {
  const StartCase& c = GetParam();
  for (int roll = 0; roll < 3; ++roll) {
    SCOPED_TRACE(roll);
    // The first draw is the hurt roll, the second the voice roll.
    const unsigned seed = SeedForRolls({0, roll});
    RunFrame(c.move, 2);
    std::vector<int> expected;
    if (c.soundA > 0) expected.push_back(SoundHandle(c.soundA));
    if (c.soundB > 0) expected.push_back(SoundHandle(c.soundB));
    const int32_t voice = roll == 0 ? c.voiceA : roll == 1 ? c.voiceB : -1;
    if (voice >= 0) expected.push_back(VoiceHandle(0, voice));
    for (int slot : EventSoundsAtFrameTwo(c.move)) expected.push_back(SoundHandle(slot));
    EXPECT_EQ(TakeSoundsAndVoices(), expected);
    EXPECT_EQ(DrawsSince(seed), 2) << "the voice roll is drawn even when no voice exists";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMove, StartSoundTest, ::testing::ValuesIn(kStartCases));

TEST_F(ScriptTest, OtherFramesPlayNoStartSoundAndDrawOnlyTheHurtRoll) {
  for (int32_t frame : {1, 3, 11}) {
    const unsigned seed = SeedForRolls({0, 0});
    RunFrame(0, frame);
    EXPECT_TRUE(TakeSoundsAndVoices().empty()) << frame;
    EXPECT_EQ(DrawsSince(seed), 1) << frame;
  }
}

TEST_F(ScriptTest, IdleFighterDrawsTheHurtRollOnly) {
  const unsigned seed = SeedForRolls({0});
  Arkel().moveId = 22;  // a kept id without a running move fires nothing
  Arkel().moveFrame = 0;
  RunMoveScriptArkel(0);
  EXPECT_EQ(DrawsSince(seed), 1);
  EXPECT_TRUE(TakeSoundsAndVoices().empty());
  EXPECT_EQ(Arkel().x, ARKEL_X);
  EXPECT_TRUE(LiveProjectiles().empty());
}

TEST_F(ScriptTest, OtherCharactersAndBadPlayersAreLeftAlone) {
  // Player 1 is mirun: no roll, no sound, no movement.
  const unsigned seed = SeedForRolls({0});
  Opponent().moveId = 22;
  Opponent().moveFrame = 2;
  Opponent().dashTimer = 5;
  Opponent().hitStun = 14;
  RunMoveScriptArkel(1);
  RunMoveScriptArkel(2);
  RunMoveScriptArkel(-1);
  EXPECT_EQ(DrawsSince(seed), 0);
  EXPECT_TRUE(TakeSoundsAndVoices().empty());
  EXPECT_EQ(Opponent().x, OPPONENT_X);
  EXPECT_EQ(Opponent().dashTimer, 5);
}

TEST_F(ScriptTest, SecondPlayerCriesWithItsOwnVoices) {
  Opponent() = Arkel();
  Opponent().facingLeft = 1;
  Opponent().hitReaction = 2;
  Opponent().hitStun = 18;
  SeedForRolls({1});
  RunMoveScriptArkel(1);
  EXPECT_EQ(TakeSoundsAndVoices(), std::vector<int>{VoiceHandle(1, 14)});
}

struct HurtCase {
  int32_t hitReaction;
  int32_t hitStun;
  int32_t voiceOnZero;  // -1 silent
  int32_t voiceOnOne;
};

class HurtVoiceTest : public ScriptTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HurtVoiceTest, CriesOnTheFreshStunOfEachReaction) {
  const HurtCase& c = GetParam();
  for (int roll = 0; roll < 3; ++roll) {
    SCOPED_TRACE(roll);
    Arkel().hitReaction = c.hitReaction;
    Arkel().hitStun = c.hitStun;
    const unsigned seed = SeedForRolls({roll});
    RunMoveScriptArkel(0);
    const int32_t voice = roll == 0 ? c.voiceOnZero : roll == 1 ? c.voiceOnOne : -1;
    std::vector<int> expected;
    if (voice >= 0) expected.push_back(VoiceHandle(0, voice));
    EXPECT_EQ(TakeSoundsAndVoices(), expected);
    EXPECT_EQ(DrawsSince(seed), 1);
    EXPECT_EQ(Arkel().hitStun, c.hitStun);  // counting down is not the script's
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, HurtVoiceTest,
    ::testing::Values(HurtCase{0, 14, 11, 12}, HurtCase{1, 14, 11, 12}, HurtCase{2, 18, 13, 14},
                      HurtCase{3, 18, 13, 14}, HurtCase{4, 22, 15, 16}, HurtCase{5, 22, 15, 16},
                      // The stun must be the reaction's own fresh value.
                      HurtCase{0, 13, -1, -1}, HurtCase{0, 18, -1, -1}, HurtCase{2, 14, -1, -1},
                      HurtCase{3, 17, -1, -1}, HurtCase{5, 23, -1, -1},
                      // Thrown: no cry.
                      HurtCase{100, 14, -1, -1}, HurtCase{100, 22, -1, -1}));

TEST_F(ScriptTest, HurtCryComesBeforeTheStartSoundsOfTheSameUpdate) {
  Arkel().hitReaction = 4;
  Arkel().hitStun = 22;
  const unsigned seed = SeedForRolls({1, 0});
  RunFrame(27, 2);
  EXPECT_EQ(TakeSoundsAndVoices(),
            (std::vector<int>{VoiceHandle(0, 16), SoundHandle(14), VoiceHandle(0, 20)}));
  EXPECT_EQ(DrawsSince(seed), 2);
}

}  // namespace
