// Every picture of whole scripted games, frame by frame: the title, the
// select scene, the versus scene and a whole battle to its KO and the fade
// back to the select scene, for both pairings and both styles. Each frame's
// back buffer is reduced to a checksum and compared with the checksums kept
// in frames/, recorded from the drawing as it was when they were made; any
// change to what a single pixel of any frame shows fails here.
//
// To record the files again (only when a picture is meant to change):
//   RECORD_FRAME_PICTURES=1 build/tests/scenes_tests --gtest_filter='FramePictures*'
// The recording must come from the drawing as it was before a change.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/fighter.h"
#include "scene_harness.h"
#include "scenes/character_select.h"

namespace {

namespace kt = kit::testing;

// 64-bit FNV-1a over the pixels' words: any changed pixel changes it.
uint64_t PictureChecksum(const std::vector<uint32_t>& pixels) {
  uint64_t hash = 14695981039346656037ull;
  const uint32_t* p = pixels.data();
  for (size_t i = 0, n = pixels.size(); i < n; ++i) {
    hash ^= p[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "frames" / (name + ".txt");
}

struct Coverage {
  int battleFrames = 0;
  int introFrames = 0;
  int superFreezeFrames = 0;
  int koFrames = 0;
  int stockLossFrames = 0;
};

class FramePicturesTest : public SceneTest {
 protected:
  bool LooksAtPictures() const override { return true; }
  // One frame, and its picture's checksum.
  void Picture(int keys, int pad2) {
    Step(keys, pad2);
    checksums_.push_back(PictureChecksum(kt::ReadBackBuffer()));
    if (gScene == SCENE_BATTLE) {
      ++coverage_.battleFrames;
      coverage_.introFrames += gRoundIntroTimer > 0;
      coverage_.superFreezeFrames += gSuperFreeze > 0;
      coverage_.koFrames += gKoTimer > 0;
      coverage_.stockLossFrames += gDownBannerTimer > 0;
    }
  }
  void Pictures(int n, int keys = 0, int pad2 = 0) {
    for (int i = 0; i < n; ++i) Picture(keys, pad2);
  }
  void TapPicture(int keys, int pad2 = 0) {
    Picture(keys, pad2);
    Picture(0, 0);
  }

  // From the title (item 0 against the CPU, 1 two players) to the select
  // scene's first frame.
  void ToSelect(int titleItem) {
    Pictures(3);
    for (int i = 0; i < titleItem; ++i) TapPicture(kRight);
    Picture(kConfirm, 0);
    Pictures(25);
    ASSERT_EQ(gScene, SCENE_SELECT);
  }

  // The versus scene, then the battle with two mashers until the fight is
  // decided and the game is back in the select scene.
  void Battle(uint32_t seed0, uint32_t seed1) {
    for (int i = 0; i < 200 && gScene != SCENE_BATTLE; ++i) Picture(0, 0);
    ASSERT_EQ(gScene, SCENE_BATTLE);
    for (int p = 0; p < 2; ++p) {
      characters_[p] = gFighters[p].character;
      styles_[p] = gFighters[p].style;
    }
    Masher p0(seed0), p1(seed1);
    for (int i = 0; i < 12000 && gScene == SCENE_BATTLE; ++i) Picture(p0.Next(), p1.Next());
    ASSERT_EQ(gScene, SCENE_SELECT) << "the battle did not end";
    Pictures(3);
  }

  // The battle showed its round intro, a super freeze and its KO.
  void ExpectWholeBattleSeen() const {
    EXPECT_GT(coverage_.introFrames, 100);
    EXPECT_GT(coverage_.superFreezeFrames, 0) << "no super freeze in the scripted battle";
    EXPECT_GT(coverage_.koFrames, 100);
  }

  void Compare(const std::string& name) {
    std::printf("%s: %zu frames, %d in battle, %d intro, %d super freeze, %d KO, %d stock lost\n",
                name.c_str(), checksums_.size(), coverage_.battleFrames, coverage_.introFrames,
                coverage_.superFreezeFrames, coverage_.koFrames, coverage_.stockLossFrames);
    const auto path = FixturePath(name);
    if (std::getenv("RECORD_FRAME_PICTURES")) {
      std::filesystem::create_directories(path.parent_path());
      std::ofstream out(path);
      for (uint64_t c : checksums_) {
        char line[24];
        std::snprintf(line, sizeof line, "%016llx\n", static_cast<unsigned long long>(c));
        out << line;
      }
      ASSERT_TRUE(out.good()) << path;
      return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in.good()) << "no recorded pictures at " << path;
    std::vector<uint64_t> expected;
    std::string line;
    while (std::getline(in, line)) expected.push_back(std::stoull(line, nullptr, 16));
    ASSERT_EQ(checksums_.size(), expected.size()) << "the game ran a different number of frames";
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      if (checksums_[i] != expected[i] && ++differing <= 10)
        ADD_FAILURE() << "frame " << i << " shows a different picture";
    }
    EXPECT_EQ(differing, 0) << "frames with a different picture";
  }

  std::vector<uint64_t> checksums_;
  int characters_[2] = {-1, -1};
  int styles_[2] = {-1, -1};
  Coverage coverage_;
};

// The two games run one after the other in one program, as a player would
// play them: what a battle leaves for the next (the HUD blink, the stage
// scroll, the combo counters) shows in the second game's pictures.
TEST_F(FramePicturesTest, TwoWholeGamesOneAfterTheOther) {
  // Two players: arkel against mirun, both in their second style.
  ToSelect(1);
  TapPicture(kDown, kRight);  // player 0 to arkel; player 1 to the right column
  TapPicture(0, kDown);
  TapPicture(kConfirm, kDown);  // player 0 confirms arkel; player 1 reaches mirun
  TapPicture(0, kConfirm);
  TapPicture(kLeft, kLeft);  // both turn their style card
  Pictures(40);
  TapPicture(kConfirm, kConfirm);
  ASSERT_EQ(gSelectState[0], 2);
  ASSERT_EQ(gSelectState[1], 2);
  Battle(12345, 67890);
  EXPECT_EQ(characters_[0], 0);
  EXPECT_EQ(characters_[1], 1);
  EXPECT_EQ(styles_[0], 1);
  EXPECT_EQ(styles_[1], 1);
  ExpectWholeBattleSeen();
  EXPECT_GT(coverage_.stockLossFrames, 0);
  Compare("arkel_mirun_two_players");

  // The kit and the scenes start again; the battle state carried over stays.
  TearDown();
  SetUp();
  checksums_.clear();
  coverage_ = Coverage{};

  // Against the CPU: mirun in its first style against the CPU's arkel.
  ToSelect(0);
  TapPicture(kRight);  // to the right column
  TapPicture(kDown);
  TapPicture(kDown);  // mirun
  TapPicture(kConfirm);
  TapPicture(kConfirm);  // first style
  TapPicture(kLeft);     // the CPU's cursor to the left column
  TapPicture(kDown);     // arkel
  TapPicture(kConfirm);
  ASSERT_EQ(gSelectState[0], 2);
  ASSERT_EQ(gSelectState[1], 2);
  Battle(4242, 0);
  EXPECT_EQ(characters_[0], 1);
  EXPECT_EQ(characters_[1], 0);
  EXPECT_EQ(styles_[0], 0);
  ExpectWholeBattleSeen();
  Compare("mirun_cpu_arkel");
}

}  // namespace
