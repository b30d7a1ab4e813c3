// Which files each battle loader opens, in which order, and what it leaves
// in the handle tables. Every expected file exists as a small stand-in (not
// a decodable picture), so masks are opened and logged too.
#include <string>
#include <vector>

#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

using Paths = std::vector<std::string>;

// Battle-loader tests: each test sets the fighters' characters and the screen depth, clears the
// kit's file log, runs one loader and compares the paths it opened with ordered lists built by the
// helpers below.
class ResourcesTest : public BattleTest {
 protected:
  // Writes the same four bytes to every listed path, so each open the loader attempts finds a
  // file; only which paths are opened, and in what order, is checked.
  void Provide(const Paths& paths) {
    for (const std::string& p : paths) WriteGameFile(p, {1, 2, 3, 4});
  }
  // Selects a 640 by 480 screen at the given bits per pixel. CommonImagePaths expects the two
  // extra stage opens only when this is 32.
  void SetDepth(int bits) { kit::SetScreenMode(640, 480, bits, -1); }
};

// Concatenates in place and keeps the order, since every expectation here is an ordered list.
void Append(Paths& to, const Paths& more) { to.insert(to.end(), more.begin(), more.end()); }

// The common images in load order, before the cut-ins and faces.
Paths StageAndEffectPaths(bool deepScreen) {
  // These three stage paths are expected at any depth. The whole list is in the exact order the
  // loader must open, so an inserted, dropped or swapped load fails the comparison.
  Paths p = {"awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp", "awp\\haikei\\1_.awp"};
  // Only a 32-bit screen adds these two opens, and they come before the rest of the common list.
  if (deepScreen) Append(p, {"awp\\haikei\\1_2.awp", "awp\\haikei\\1_2.awp"});
  Append(p, {
      "awp\\se\\monsyou.awp",     "awp\\se\\monsyoumasu.awp",
      "awp\\se\\kaisimoji.awp",   "awp\\se\\kaisimojimasu.awp",
      "awp\\haikei\\dasuto.awp",  "awp\\haikei\\dasutomasu.awp",
      "awp\\haikei\\dasuto2.awp", "awp\\haikei\\dasuto2masu.awp",
      "awp\\se\\kgeji.awp",       "awp\\se\\kgejimasu.awp",
      "awp\\efe\\gefekuto.awp",   "awp\\efe\\gefekutomasu.awp",
      "awp\\se\\raund.awp",       "awp\\se\\raundmasu.awp",
      "awp\\se\\hpgeiji.awp",     "awp\\se\\hpgeijimasu.awp",
      "awp\\efe\\zan2.awp",       "awp\\efe\\zan2masu.awp",
      "awp\\se\\hitkazu.awp",     "awp\\se\\hitkazumasu.awp",
      "awp\\se\\hit.awp",         "awp\\se\\hitmasu.awp",
      "awp\\efe\\daun.awp",       "awp\\efe\\daun.awp",
      "awp\\efe\\k'.awp",         "awp\\efe\\k'masu.awp",
      "awp\\arkel\\ken.awp",      "awp\\arkel\\kenmasu.awp",
      "awp\\efe\\tyouhi.awp",     "awp\\efe\\tyouhimasu.awp",
      "awp\\efe\\tyouhi2.awp",    "awp\\efe\\tyouhi2masu.awp",
      "awp\\efe\\tyouhi3.awp",    "awp\\efe\\tyouhi3masu.awp",
      "awp\\se\\tgeiji.awp",      "awp\\se\\tgeijimasu.awp",
      "awp\\se\\tgejinaka.awp",   "awp\\se\\tgejinakamasu.awp",
      "awp\\efe\\hite1.awp",      "awp\\efe\\hite1masu.awp",
      "awp\\efe\\blefe.awp",      "awp\\efe\\blefemasu.awp",
      "awp\\se\\daun.awp",        "awp\\se\\daunmasu.awp",
      "awp\\se\\mpgeji2.awp",     "awp\\se\\mpgeji2masu.awp",
      "awp\\se\\mpgeji2naka.awp", "awp\\se\\mpgeji2nakamasu.awp",
      "awp\\se\\mpgejimax.awp",   "awp\\se\\mpgejimaxmasu.awp",
      "awp\\mirun\\en.awp",       "awp\\mirun\\enmasu.awp",
      "awp\\mirun\\kusari.awp",   "awp\\mirun\\kusarimasu.awp",
      "awp\\efe\\gkefe.awp",      "awp\\efe\\gkefemasu.awp",
  });
  return p;
}

// Only ids 0 and 1 have cut-in files. Any other id yields nothing, so an unknown character must
// add no opens.
Paths CutIn(int character) {
  if (character == 0) return {"awp\\arkel\\katto1.awp", "awp\\arkel\\kattomasu.awp"};
  if (character == 1) return {"awp\\mirun\\kato.awp", "awp\\mirun\\katomasu.awp"};
  return {};
}

// Character 1's face has no mask, so only one path is expected for it.
Paths Face(int character) {
  if (character == 0) return {"awp\\arkel\\kao.awp", "awp\\arkel\\kaomasu.awp"};
  if (character == 1) return {"awp\\mirun\\kao.awp"};  // no mask
  return {};
}

// Both characters' cell-array sheets are expected in this fixed order whichever characters fight,
// because CommonImagePaths appends them unconditionally.
const Paths kCellArrayPaths = {
    "awp\\arkel\\ya.awp",         "awp\\arkel\\yamasu.awp",
    "awp\\arkel\\yaato.awp",      "awp\\arkel\\yaatomasu.awp",
    "awp\\arkel\\ya_effect1.awp", "awp\\arkel\\ya_effect1masu.awp",
    "awp\\arkel\\yananame.awp",   "awp\\arkel\\yananamemasu.awp",
    "awp\\arkel\\yaeffect2.awp",  "awp\\arkel\\yaeffect2masu.awp",
    "awp\\arkel\\houguya.awp",    "awp\\arkel\\houguyamasu.awp",
    "awp\\arkel\\hougu2.awp",     "awp\\arkel\\hougu2masu.awp",
    "awp\\mirun\\jin.awp",        "awp\\mirun\\jinmasu.awp",
    "awp\\mirun\\bimu.awp",       "awp\\mirun\\bimumasu.awp",
};

// Builds the full expected order: stage and effects, both cut-ins, both faces, then the cell
// arrays. For 0 against 5 at 16 bits, that is the common list, then arkel's two cut-in paths and
// two face paths, then the 18 cell-array paths.
Paths CommonImagePaths(int c0, int c1, bool deepScreen) {
  Paths p = StageAndEffectPaths(deepScreen);
  Append(p, CutIn(c0));
  Append(p, CutIn(c1));
  Append(p, Face(c0));
  Append(p, Face(c1));
  Append(p, kCellArrayPaths);
  return p;
}

// A character's sheets: the picture (second colour: stem + "b") and the
// first colour's mask.
Paths SpritePaths(int character, bool secondColour) {
  // The loop visits the stems in this order, and each stem gives two opens: 8 paths for arkel, 18
  // for mirun.
  const std::vector<std::string> arkel = {"arkel", "arkel2", "arkel3", "arkel4"};
  const std::vector<std::string> mirun = {"mirun", "mirun2",   "mirun3", "ls", "mn_s_jp",
                                          "mn_hs_jp", "h1", "h2", "tuki"};
  Paths p;
  // Unknown ids expect no sprite opens.
  if (character != 0 && character != 1) return p;
  const std::string folder = character == 0 ? "awp\\arkel\\" : "awp\\mirun\\";
  for (const std::string& stem : character == 0 ? arkel : mirun) {
    // The second colour adds "b" to the picture only, and the mask path is the same for both
    // colours. For arkel in the second colour, the first pair is "awp\\arkel\\arkelb.awp" and then
    // "awp\\arkel\\arkelmasu.awp".
    p.push_back(folder + stem + (secondColour ? "b" : "") + ".awp");
    p.push_back(folder + stem + "masu.awp");
  }
  return p;
}

// These are the throw sheets of both characters in both colours, and the second-colour half reuses
// the first half's masks. The sprite test appends them to the first player's list for every pair,
// so the first player's loader must open them whatever characters fight.
const Paths kThrowSheetPaths = {
    "awp\\arkel\\ddt1.awp",     "awp\\arkel\\ddt1masu.awp",
    "awp\\arkel\\ddt2.awp",     "awp\\arkel\\ddt2masu.awp",
    "awp\\mirun\\jyaman.awp",   "awp\\mirun\\jyamanmasu.awp",
    "awp\\mirun\\jyaman2.awp",  "awp\\mirun\\jyaman2masu.awp",
    "awp\\arkel\\ddt1b.awp",    "awp\\arkel\\ddt1masu.awp",
    "awp\\arkel\\ddt2b.awp",    "awp\\arkel\\ddt2masu.awp",
    "awp\\mirun\\jyamanb.awp",  "awp\\mirun\\jyamanmasu.awp",
    "awp\\mirun\\jyaman2b.awp", "awp\\mirun\\jyaman2masu.awp",
};

struct Pair {
  int c0, c1;
};
// Pairs 0 vs 5 and -1 vs 1 each put an id with no files on one side. They check that this side
// adds no opens while the other side loads normally.
const Pair kPairs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 5}, {-1, 1}};

TEST_F(ResourcesTest, CommonImagesOpenTheirFilesInOrder) {
  for (const Pair& pair : kPairs) {
    for (int bits : {16, 32}) {
      SCOPED_TRACE(testing::Message() << pair.c0 << " vs " << pair.c1 << ", " << bits << " bits");
      // The extra stage opens are expected only for the 32-bit pass of the loop.
      const Paths expected = CommonImagePaths(pair.c0, pair.c1, bits == 32);
      Provide(expected);
      SetDepth(bits);
      gFighters[0].character = pair.c0;
      gFighters[1].character = pair.c1;
      // The files are written and the depth is set before the log is cleared, so the comparison
      // sees only the loader's own opens.
      kit::testing::ClearFileLog();
      LoadBattleCommonImages();
      EXPECT_EQ(OpenedPaths(), expected);
      // After the load, gScreenBits equals the depth of the selected mode.
      EXPECT_EQ(gScreenBits, bits);
    }
  }
}

// The scrolling stage layer only exists on a 32-bit screen; elsewhere its
// entry keeps its old value. Entries the battle does not own are untouched.
TEST_F(ResourcesTest, StageLayerOnlyAtThirtyTwoBits) {
  gFighters[0].character = 0;
  gFighters[1].character = 1;
  // 5000 + i gives each entry a distinct old value, so any entry the load touches can be
  // recognised afterwards.
  for (int32_t i = 0; i < SCENE_IMAGE_COUNT; ++i) gSceneImages[i] = 5000 + i;
  SetDepth(16);
  LoadBattleCommonImages();  // nothing on disk: every single image gets -1
  // Entry 32 is the stage layer. At 16 bits it is not loaded and keeps 5032.
  EXPECT_EQ(gSceneImages[32], 5032);
  EXPECT_EQ(gSceneImages[0], -1);
  EXPECT_EQ(gSceneImages[102], -1);
  // Counts the entries whose value changed; with no files on disk, each single image that is
  // loaded becomes -1.
  int written = 0;
  for (int32_t i = 0; i < SCENE_IMAGE_COUNT; ++i) {
    if (gSceneImages[i] != 5000 + i) ++written;
  }
  // Single images only: cell entries keep their values when a sheet fails.
  EXPECT_EQ(written, 20);
  // These entries belong to cell sheets and keep their old values after the failed load.
  for (int32_t i : {14, 22, 23, 24, 31, 33, 39, 42, 49}) EXPECT_EQ(gSceneImages[i], 5000 + i);

  // At 32 bits, the same load with missing files also writes -1 into entry 32.
  SetDepth(32);
  LoadBattleCommonImages();
  EXPECT_EQ(gSceneImages[32], -1);
}

TEST_F(ResourcesTest, SpriteLoadersOpenEachCharactersSheets) {
  for (const Pair& pair : kPairs) {
    SCOPED_TRACE(testing::Message() << pair.c0 << " vs " << pair.c1);
    gFighters[0].character = pair.c0;
    gFighters[1].character = pair.c1;
    Paths first = SpritePaths(pair.c0, false);
    Append(first, kThrowSheetPaths);
    const Paths second = SpritePaths(pair.c1, true);
    Provide(first);
    Provide(second);

    kit::testing::ClearFileLog();
    LoadFirstPlayerSprites();
    EXPECT_EQ(OpenedPaths(), first);

    kit::testing::ClearFileLog();
    LoadSecondPlayerSprites();
    EXPECT_EQ(OpenedPaths(), second);
  }
}

TEST_F(ResourcesTest, SoundsLoadVoicesThenBattleSoundsThenStartTheMusic) {
  // Player 0 is mirun (1) and player 1 is arkel (0). The path checks below show that the voice
  // folders are opened in player order.
  gFighters[0].character = 1;
  gFighters[1].character = 0;
  kit::testing::ClearSoundLog();
  LoadBattleSounds();

  const Paths opened = OpenedPaths();
  // 23 voices per player plus 28 sounds gives 74 opens. Player 1's voices run from index 23 to 45,
  // and the sounds begin at 46.
  ASSERT_EQ(opened.size(), 23u + 23u + 28u);
  EXPECT_EQ(opened[0], "wave\\mirun\\01.wav");
  EXPECT_EQ(opened[4], "wave\\mirun\\05.wav");  // voice slot 4 is file 05
  EXPECT_EQ(opened[22], "wave\\mirun\\23.wav");
  EXPECT_EQ(opened[23], "wave\\arkel\\01.wav");
  EXPECT_EQ(opened[45], "wave\\arkel\\23.wav");
  // The first of the sounds is the music, opened before the effects.
  const Paths sounds(opened.begin() + 46, opened.end());
  EXPECT_EQ(sounds, (Paths{
                        "wave\\music\\01.ogg",    "wave\\se\\hit.wav",     "wave\\se\\kiru.wav",
                        "wave\\se\\kiru2.wav",    "wave\\se\\down.wav",    "wave\\se\\bl.WAV",
                        "wave\\se\\tyou.WAV",     "wave\\se\\dassyu.WAV",  "wave\\se\\geji.WAV",
                        "wave\\se\\p.WAV",        "wave\\se\\k.WAV",       "wave\\se\\touei.WAV",
                        "wave\\se\\s.WAV",        "wave\\se\\hs.WAV",      "wave\\se\\yumitouei.WAV",
                        "wave\\se\\yumi.WAV",     "wave\\se\\steppu.WAV",  "wave\\se\\tyakuti.WAV",
                        "wave\\se\\hit2.WAV",     "wave\\se\\kiru3.WAV",   "wave\\se\\kiru4.WAV",
                        "wave\\se\\31.WAV",       "wave\\se\\32.WAV",      "wave\\se\\34.WAV",
                        "wave\\se\\35.WAV",       "wave\\se\\38.WAV",      "wave\\se\\00.WAV",
                        "wave\\se\\28.WAV",
                    }));
  // Nothing on disk: every handle is -1, and the loop call is still made.
  EXPECT_EQ(gSounds[0], -1);
  // Index 22 is the last of player 1's 23 voice slots.
  EXPECT_EQ(gVoices[1][22], -1);
  // Exactly one play call is made, with the music's handle, even though its load failed.
  ASSERT_EQ(kit::testing::SoundLog().size(), 1u);
  EXPECT_EQ(kit::testing::SoundLog()[0].handle, -1);
  EXPECT_EQ(kit::testing::SoundLog()[0].mode, 3);
  EXPECT_EQ(kit::testing::SoundLog()[0].fromStart, 1);
}

// A character id with no voice folder opens nothing and gets no voices.
TEST_F(ResourcesTest, UnknownCharacterHasNoVoices) {
  gFighters[0].character = 0;
  // Id 9 has no voice folder.
  gFighters[1].character = 9;
  gVoices[1][0] = 1234;
  gVoices[1][23] = 77;  // beyond the voice slots: never written
  LoadBattleSounds();
  // Only player 0's 23 voices and the 28 sounds are opened.
  EXPECT_EQ(OpenedPaths().size(), 23u + 28u);
  // The unknown character's slots are still reset to -1, so the 1234 from an earlier battle does
  // not remain.
  EXPECT_EQ(gVoices[1][0], -1);
  EXPECT_EQ(gVoices[1][23], 77);
}

}  // namespace
