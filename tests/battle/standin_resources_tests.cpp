// The battle loaders on the stand-in data set: where the cells land, what a
// previous battle leaves behind, and the music started by the sound load.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

std::filesystem::path gDataDir;

class StandInResourcesTest : public BattleTest {
 protected:
  static void SetUpTestSuite() {
    gDataDir = std::filesystem::temp_directory_path() /
               ("battle_standin_" + std::to_string(::getpid()));
    std::filesystem::remove_all(gDataDir);
    const std::string command = std::string("\"") + STANDIN_TOOL + "\" \"" + gDataDir.string() +
                                "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(gDataDir); }

  void SetUp() override {
    BattleTest::SetUp();
    kit::testing::SetFileRoot(gDataDir.string());
  }
  void StartKit(int bits) {
    kit::SetScreenMode(640, 480, bits, -1);
    ASSERT_EQ(kit::InitializeKit(), 0);
    kit::SetColorKey(0, 255, 0);
  }
  void TearDown() override {
    kit::ShutdownKit();
    BattleTest::TearDown();
  }
};

bool Live(int32_t handle) { return kit::testing::QueryImage(handle).live; }

int LiveCount(const int32_t* table, int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i) n += Live(table[i]) ? 1 : 0;
  return n;
}

TEST_F(StandInResourcesTest, CommonImagesFillTheirEntries) {
  for (int bits : {16, 32}) {
    SCOPED_TRACE(bits);
    StartKit(bits);
    for (auto& h : gSceneImages) h = 0;
    gFighters[0].character = 0;
    gFighters[1].character = 1;
    LoadBattleCommonImages();
    EXPECT_EQ(LiveCount(gSceneImages, 0, SCENE_IMAGE_COUNT - 1), bits == 32 ? 101 : 100);
    EXPECT_EQ(Live(gSceneImages[32]), bits == 32);
    for (const int32_t* cells : {gArrowImages, gBigArrowGlowImages}) EXPECT_EQ(LiveCount(cells, 0, 1), 2);
    EXPECT_EQ(LiveCount(gCircleImages, 0, 7), 8);
    EXPECT_EQ(LiveCount(gBeamImages, 0, 2), 3);
    kit::ShutdownKit();
  }
}

// Poses of a sheet land from its first pose on; poses of this battle's
// characters are live, the rest keep what an earlier battle left there.
TEST_F(StandInResourcesTest, SpritesLandByPoseAndStaleEntriesStay) {
  StartKit(32);
  gFighters[0].character = 1;
  gFighters[1].character = 1;
  LoadFirstPlayerSprites();
  LoadSecondPlayerSprites();
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(LiveCount(gFighterSprites[p], 0, 189), 190);
    EXPECT_EQ(LiveCount(gFighterSprites[p], 190, 199), 0);  // mirun's second sheet ends at 189
    EXPECT_EQ(LiveCount(gFighterSprites[p], 200, 239), 40);
    EXPECT_EQ(LiveCount(gFighterSprites[p], 240, 449), 0);
    EXPECT_EQ(LiveCount(gFighterSprites[p], 450, 496), 47);
    EXPECT_EQ(LiveCount(gFighterSprites[p], 497, 499), 0);
  }
  for (int v = 0; v < 2; ++v) {
    EXPECT_EQ(LiveCount(gThrowSprites[v], 0, 19), 20);
    EXPECT_EQ(gThrowSprites[v][20], 0);
  }
  const int32_t staleMirunPose = gFighterSprites[0][478];

  // The switch back to character select releases every image; the next
  // battle has player 0 as arkel.
  kit::ReleaseAllGraphs(0);
  gFighters[0].character = 0;
  LoadFirstPlayerSprites();
  EXPECT_EQ(LiveCount(gFighterSprites[0], 0, 356), 357);
  EXPECT_EQ(gFighterSprites[0][478], staleMirunPose);
  EXPECT_FALSE(Live(gFighterSprites[0][478]));
  EXPECT_EQ(LiveCount(gFighterSprites[0], 357, 499), 0);
  // Player 1's entries are untouched until its own stage runs.
  EXPECT_EQ(LiveCount(gFighterSprites[1], 0, 499), 0);
}

TEST_F(StandInResourcesTest, SoundLoadStartsTheMusicLooping) {
  StartKit(32);
  gFighters[0].character = 0;
  gFighters[1].character = 1;
  kit::testing::ClearSoundLog();
  LoadBattleSounds();
  for (int32_t s : gSounds) EXPECT_GT(s, 0);
  for (int k = 0; k < VOICE_COUNT; ++k) {
    EXPECT_GT(gVoices[0][k], 0);
    EXPECT_GT(gVoices[1][k], 0);
  }
  ASSERT_EQ(kit::testing::SoundLog().size(), 1u);
  EXPECT_EQ(kit::testing::SoundLog()[0].handle, gSounds[0]);
  EXPECT_EQ(kit::testing::SoundLog()[0].mode, kit::PLAY_LOOP);
  EXPECT_TRUE(kit::testing::IsSoundPlaying(gSounds[0]));
}

}  // namespace
