// The cry when hurt, the sounds and voices that start each move, and how
// many numbers each call takes from the shared random sequence.
#include <cstdint>
#include <vector>

#include "fighters/mirun/mirun.h"
#include "mirun_fixture.h"
#include "platform/kit.h"

namespace {

// Expected start of one move at frame 2. soundA and soundB are gSounds entries played in that
// order, 0 meaning none. voiceA plays on voice roll 0 and voiceB on roll 1; roll 2 never gives a
// voice.
struct StartCase {
  int32_t move;
  int32_t soundA;  // 0 none
  int32_t soundB;
  int32_t voiceA;  // -1 none
  int32_t voiceB;
};

// For example, move 14 plays sound 11 then 9, then voice 18 on roll 0 or voice 7 on roll 1.
const StartCase kStartCases[] = {
    {0, 9, 0, 0, 1},      {1, 0, 0, 0, 1},     {2, 9, 0, 0, 1},      {3, 10, 0, 2, 3},
    {4, 10, 0, 2, 3},     {5, 10, 0, 2, 3},    {6, 9, 0, 0, 1},      {7, 0, 12, 4, 5},
    {8, 0, 12, 4, 5},     {9, 0, 12, 4, 5},    {10, 0, 13, 6, 7},    {11, 0, 13, 6, 7},
    {12, 0, 13, 6, 7},    {13, 0, 12, 4, 5},   {14, 11, 9, 18, 7},   {15, 0, 13, 18, 7},
    {16, 10, 10, 2, 3},   {17, 0, 0, 19, 19},  {18, 0, 13, -1, -1},  {19, 0, 13, -1, -1},
    {20, 0, 0, -1, -1},   {21, 0, 0, -1, -1},  {22, 0, 0, -1, -1},   {23, 0, 0, 8, 8},
    {24, 0, 0, -1, -1},   {25, 0, 0, -1, -1},  {26, 0, 0, 18, 7},    {27, 0, 0, 18, 7},
    {28, 0, 0, -1, -1},   {29, 0, 0, -1, -1},
    // Kept ids outside the tables start with nothing.
    {30, 0, 0, -1, -1},   {99, 0, 0, -1, -1},  {-1, 0, 0, -1, -1},
};

class StartSoundTest : public MirunScriptTest, public ::testing::WithParamInterface<StartCase> {};

// No move fires a sound of its own at frame 2, so what plays is the start
// alone: move 16 names entry 10 in both tables and plays it twice.
TEST_P(StartSoundTest, FrameTwoPlaysBothSoundsThenOneVoiceByTheRoll) {
  const StartCase& c = GetParam();
  for (int roll = 0; roll < 3; ++roll) {
    SCOPED_TRACE(roll);
    // The first draw is the hurt roll, the second the voice roll.
    const unsigned seed = SeedForRolls({2, roll});
    RunFrame(c.move, 2);
    std::vector<int> expected;
    if (c.soundA > 0) expected.push_back(SoundHandle(c.soundA));
    if (c.soundB > 0) expected.push_back(SoundHandle(c.soundB));
    const int32_t voice = roll == 0 ? c.voiceA : roll == 1 ? c.voiceB : -1;
    if (voice >= 0) expected.push_back(VoiceHandle(0, voice));
    EXPECT_EQ(TakeSoundsAndVoices(), expected);
    // Two draws at frame 2 for every move, even those with voice -1, so later rolls in the battle
    // do not shift with the move.
    EXPECT_EQ(DrawsSince(seed), 2) << "the voice roll is drawn even when no voice exists";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMove, StartSoundTest, ::testing::ValuesIn(kStartCases));

TEST_F(MirunScriptTest, OtherFramesPlayNoStartAndDrawOnlyTheHurtRoll) {
  // Frame 0 is included: the hurt roll is still drawn when no move is running.
  for (int32_t frame : {0, 1, 3, 40}) {
    const unsigned seed = SeedForRolls({0, 0});
    RunFrame(16, frame);
    EXPECT_TRUE(TakeSoundsAndVoices().empty()) << frame;
    EXPECT_EQ(DrawsSince(seed), 1) << frame;
  }
}

// A cry needs the exact stun value tied to the reaction: 14 for reactions 0 and 1, 18 for 2 and 3,
// 22 for 4 and 5. Other pairs, and reaction 100, stay silent.
struct HurtCase {
  int32_t reaction;
  int32_t stun;
  int32_t voiceOnZero;  // -1 none
  int32_t voiceOnOne;
};

// The cry comes only with the first stun value each reaction gives.
const HurtCase kHurtCases[] = {
    {0, 14, 11, 12}, {1, 14, 11, 12}, {2, 18, 13, 14}, {3, 18, 13, 14},
    {4, 22, 15, 16}, {5, 22, 15, 16}, {0, 13, -1, -1}, {1, 18, -1, -1},
    {2, 14, -1, -1}, {4, 21, -1, -1}, {100, 14, -1, -1}, {0, 0, -1, -1},
};

class HurtCryTest : public MirunScriptTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HurtCryTest, OneRollPerCallPicksTheCry) {
  const HurtCase& c = GetParam();
  for (int roll = 0; roll < 3; ++roll) {
    SCOPED_TRACE(roll);
    const unsigned seed = SeedForRolls({roll});
    Mirun().hitReaction = c.reaction;
    Mirun().hitStun = c.stun;
    RunFrame(0, 0);
    const int32_t voice = roll == 0 ? c.voiceOnZero : roll == 1 ? c.voiceOnOne : -1;
    std::vector<int> expected;
    if (voice >= 0) expected.push_back(VoiceHandle(0, voice));
    EXPECT_EQ(TakeSoundsAndVoices(), expected);
    // The hurt roll is drawn once per call, whether or not a cry plays.
    EXPECT_EQ(DrawsSince(seed), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Reactions, HurtCryTest, ::testing::ValuesIn(kHurtCases));

TEST_F(MirunScriptTest, CryComesBeforeTheStartSoundsAndVoice) {
  // Roll 0 picks cry 11 for reaction 0 with stun 14; roll 1 then picks move 14's voice 7, after
  // its sounds 11 and 9.
  SeedForRolls({0, 1});
  Mirun().hitReaction = 0;
  Mirun().hitStun = 14;
  RunFrame(14, 2);
  EXPECT_EQ(TakeSoundsAndVoices(), (std::vector<int>{VoiceHandle(0, 11), SoundHandle(11),
                                                      SoundHandle(9), VoiceHandle(0, 7)}));
}

TEST_F(MirunScriptTest, SecondPlayerCriesWithItsOwnVoices) {
  std::swap(gFighters[0], gFighters[1]);
  // Roll 1 with reaction 4 and stun 22 gives cry 16; roll 0 gives move 23's voice 8. Both come
  // from player 1's voice bank.
  SeedForRolls({1, 0});
  gFighters[1].hitReaction = 4;
  gFighters[1].hitStun = 22;
  gFighters[1].moveId = 23;
  gFighters[1].moveFrame = 2;
  RunMoveScriptMirun(1);
  EXPECT_EQ(TakeSoundsAndVoices(), (std::vector<int>{VoiceHandle(1, 16), VoiceHandle(1, 8)}));
}

TEST_F(MirunScriptTest, OtherCharactersAndBadPlayersAreLeftAlone) {
  Mirun().character = CHARACTER_ARKEL;
  Mirun().hitStun = 14;
  const Fighter before = Mirun();
  const unsigned seed = SeedForRolls({0});
  // Move 27 at frame 3 would swish and re-arm mirun. As arkel, nothing happens, and players -1 and
  // 2 are rejected without drawing either.
  RunFrame(27, 3);
  RunMoveScriptMirun(-1);
  RunMoveScriptMirun(2);
  EXPECT_EQ(DrawsSince(seed), 0);
  EXPECT_TRUE(TakeSoundsAndVoices().empty());
  EXPECT_EQ(Mirun().attackLive, before.attackLive);
  EXPECT_EQ(Mirun().vy, before.vy);
}

}  // namespace
