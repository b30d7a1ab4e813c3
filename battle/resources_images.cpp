// The battle's images, loaded in three stages while the versus scene runs:
// the common images, player 0's sprite sheets with the thrown-fighter
// sheets, then player 1's sheets in the second colour.
#include <cstdint>

#include "app/loaders.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace {

// A sheet cut into `count` cells, landing in table[first .. first + count - 1].
struct Sheet {
  int32_t first;
  const char* path;
  const char* mask;  // null: no mask
  int count, columns, rows, cellWidth, cellHeight;
};

// Loads a sheet into `table`; a sheet that would not fit the table is not
// loaded at all (the cell loaders write every cell they are asked for).
template <int N>
void LoadSheet(int32_t (&table)[N], const Sheet& s) {
  if (s.first < 0 || s.count < 0 || s.first + s.count > N) return;
  if (s.mask != nullptr) {
    LoadEncodedDivGraphWithMask(s.path, s.mask, s.count, s.columns, s.rows, s.cellWidth,
                                s.cellHeight, &table[s.first]);
  } else {
    LoadEncodedDivGraph(s.path, s.count, s.columns, s.rows, s.cellWidth, s.cellHeight,
                        &table[s.first]);
  }
}

// One image into gSceneImages[index]; the loader's -1 is stored as it is.
void LoadSceneImage(int32_t index, const char* path, const char* mask) {
  if (index < 0 || index >= SCENE_IMAGE_COUNT) return;
  gSceneImages[index] =
      mask != nullptr ? LoadEncodedGraphWithMask(path, mask) : LoadEncodedGraph(path);
}

// The stage, HUD, banner and effect entries after the stage layers, in load
// order. A count of 0 marks a single image.
const Sheet kCommonImages[] = {
    {5, "awp\\se\\monsyou.awp", "awp\\se\\monsyoumasu.awp", 0, 0, 0, 0, 0},
    {6, "awp\\se\\kaisimoji.awp", "awp\\se\\kaisimojimasu.awp", 2, 1, 2, 640, 128},
    {40, "awp\\haikei\\dasuto.awp", "awp\\haikei\\dasutomasu.awp", 0, 0, 0, 0, 0},
    {41, "awp\\haikei\\dasuto2.awp", "awp\\haikei\\dasuto2masu.awp", 0, 0, 0, 0, 0},
    {2, "awp\\se\\kgeji.awp", "awp\\se\\kgejimasu.awp", 0, 0, 0, 0, 0},
    {8, "awp\\efe\\gefekuto.awp", "awp\\efe\\gefekutomasu.awp", 6, 6, 1, 128, 128},
    {15, "awp\\se\\raund.awp", "awp\\se\\raundmasu.awp", 0, 0, 0, 0, 0},
    {16, "awp\\se\\hpgeiji.awp", "awp\\se\\hpgeijimasu.awp", 6, 1, 6, 200, 12},
    {25, "awp\\efe\\zan2.awp", "awp\\efe\\zan2masu.awp", 6, 6, 1, 320, 320},
    {50, "awp\\se\\hitkazu.awp", "awp\\se\\hitkazumasu.awp", 10, 10, 1, 50, 80},
    {60, "awp\\se\\hit.awp", "awp\\se\\hitmasu.awp", 0, 0, 0, 0, 0},
    {61, "awp\\efe\\daun.awp", "awp\\efe\\daun.awp", 4, 4, 1, 240, 240},
    {65, "awp\\efe\\k'.awp", "awp\\efe\\k'masu.awp", 8, 8, 1, 160, 160},
    {73, "awp\\arkel\\ken.awp", "awp\\arkel\\kenmasu.awp", 0, 0, 0, 0, 0},
    {74, "awp\\efe\\tyouhi.awp", "awp\\efe\\tyouhimasu.awp", 5, 5, 1, 400, 400},
    {79, "awp\\efe\\tyouhi2.awp", "awp\\efe\\tyouhi2masu.awp", 0, 0, 0, 0, 0},
    {80, "awp\\efe\\tyouhi3.awp", "awp\\efe\\tyouhi3masu.awp", 0, 0, 0, 0, 0},
    {81, "awp\\se\\tgeiji.awp", "awp\\se\\tgeijimasu.awp", 0, 0, 0, 0, 0},
    {82, "awp\\se\\tgejinaka.awp", "awp\\se\\tgejinakamasu.awp", 7, 1, 7, 191, 8},
    {89, "awp\\efe\\hite1.awp", "awp\\efe\\hite1masu.awp", 6, 6, 1, 200, 200},
    {95, "awp\\efe\\blefe.awp", "awp\\efe\\blefemasu.awp", 4, 4, 1, 200, 200},
    {99, "awp\\se\\daun.awp", "awp\\se\\daunmasu.awp", 2, 1, 2, 640, 128},
    {103, "awp\\se\\mpgeji2.awp", "awp\\se\\mpgeji2masu.awp", 0, 0, 0, 0, 0},
    {104, "awp\\se\\mpgeji2naka.awp", "awp\\se\\mpgeji2nakamasu.awp", 0, 0, 0, 0, 0},
    {105, "awp\\se\\mpgejimax.awp", "awp\\se\\mpgejimaxmasu.awp", 5, 1, 5, 200, 14},
    {110, "awp\\mirun\\en.awp", "awp\\mirun\\enmasu.awp", 0, 0, 0, 0, 0},
    {111, "awp\\mirun\\kusari.awp", "awp\\mirun\\kusarimasu.awp", 0, 0, 0, 0, 0},
    {112, "awp\\efe\\gkefe.awp", "awp\\efe\\gkefemasu.awp", 9, 9, 1, 400, 400},
};

// Super cut-in and HUD face of a character (image, mask or null).
struct CharacterImage {
  const char* path;
  const char* mask;
};
const CharacterImage kCutIns[CHARACTER_COUNT] = {
    {"awp\\arkel\\katto1.awp", "awp\\arkel\\kattomasu.awp"},
    {"awp\\mirun\\kato.awp", "awp\\mirun\\katomasu.awp"},
};
const CharacterImage kFaces[CHARACTER_COUNT] = {
    {"awp\\arkel\\kao.awp", "awp\\arkel\\kaomasu.awp"},
    {"awp\\mirun\\kao.awp", nullptr},
};

void LoadCharacterImage(int32_t index, const CharacterImage (&images)[CHARACTER_COUNT],
                        int32_t character) {
  // Any other character id loads nothing and the entry keeps its value.
  if (character < 0 || character >= CHARACTER_COUNT) return;
  LoadSceneImage(index, images[character].path, images[character].mask);
}

// A row of a character's sprite cells: player 0's sheet, player 1's
// second-colour sheet, and the mask both share.
struct SpriteSheet {
  int32_t firstPose;
  const char* path;
  const char* secondColourPath;
  const char* mask;
  int count, columns, rows, cellWidth, cellHeight;
};

const SpriteSheet kArkelSheets[] = {
    {0, "awp\\arkel\\arkel.awp", "awp\\arkel\\arkelb.awp", "awp\\arkel\\arkelmasu.awp", 87, 10, 8,
     144, 160},
    {87, "awp\\arkel\\arkel2.awp", "awp\\arkel\\arkel2b.awp", "awp\\arkel\\arkel2masu.awp", 90, 10,
     9, 144, 160},
    {177, "awp\\arkel\\arkel3.awp", "awp\\arkel\\arkel3b.awp", "awp\\arkel\\arkel3masu.awp", 90, 10,
     8, 144, 160},
    {267, "awp\\arkel\\arkel4.awp", "awp\\arkel\\arkel4b.awp", "awp\\arkel\\arkel4masu.awp", 90, 10,
     2, 144, 160},
};

const SpriteSheet kMirunSheets[] = {
    {0, "awp\\mirun\\mirun.awp", "awp\\mirun\\mirunb.awp", "awp\\mirun\\mirunmasu.awp", 100, 10,
     10, 240, 224},
    {100, "awp\\mirun\\mirun2.awp", "awp\\mirun\\mirun2b.awp", "awp\\mirun\\mirun2masu.awp", 90,
     10, 8, 240, 224},
    {200, "awp\\mirun\\mirun3.awp", "awp\\mirun\\mirun3b.awp", "awp\\mirun\\mirun3masu.awp", 40,
     10, 2, 240, 224},
    {450, "awp\\mirun\\ls.awp", "awp\\mirun\\lsb.awp", "awp\\mirun\\lsmasu.awp", 1, 1, 1, 285,
     224},
    {451, "awp\\mirun\\mn_s_jp.awp", "awp\\mirun\\mn_s_jpb.awp", "awp\\mirun\\mn_s_jpmasu.awp", 9,
     3, 3, 400, 400},
    {460, "awp\\mirun\\mn_hs_jp.awp", "awp\\mirun\\mn_hs_jpb.awp", "awp\\mirun\\mn_hs_jpmasu.awp",
     9, 3, 3, 400, 400},
    {469, "awp\\mirun\\h1.awp", "awp\\mirun\\h1b.awp", "awp\\mirun\\h1masu.awp", 9, 3, 3, 400, 400},
    {478, "awp\\mirun\\h2.awp", "awp\\mirun\\h2b.awp", "awp\\mirun\\h2masu.awp", 9, 3, 3, 400, 400},
    {487, "awp\\mirun\\tuki.awp", "awp\\mirun\\tukib.awp", "awp\\mirun\\tukimasu.awp", 10, 10, 1,
     200, 200},
};

template <int N>
void LoadSpriteSheets(int player, const SpriteSheet (&sheets)[N], bool secondColour) {
  for (const SpriteSheet& s : sheets) {
    LoadSheet(gFighterSprites[player],
              Sheet{s.firstPose, secondColour ? s.secondColourPath : s.path, s.mask, s.count,
                    s.columns, s.rows, s.cellWidth, s.cellHeight});
  }
}

// A player's character sheets. Two separate tests: a character id that is
// neither loads no sheet.
void LoadCharacterSprites(int player, bool secondColour) {
  const int32_t character = gFighters[player].character;
  if (character == CHARACTER_ARKEL) LoadSpriteSheets(player, kArkelSheets, secondColour);
  if (character == CHARACTER_MIRUN) LoadSpriteSheets(player, kMirunSheets, secondColour);
}

// Thrown-fighter cells: (variant, sheet). Both variants share the masks.
struct ThrowSheet {
  int variant;
  Sheet sheet;
};
const ThrowSheet kThrowSheets[] = {
    {0, {0, "awp\\arkel\\ddt1.awp", "awp\\arkel\\ddt1masu.awp", 5, 5, 1, 144, 144}},
    {0, {5, "awp\\arkel\\ddt2.awp", "awp\\arkel\\ddt2masu.awp", 5, 5, 1, 200, 200}},
    {0, {10, "awp\\mirun\\jyaman.awp", "awp\\mirun\\jyamanmasu.awp", 5, 5, 1, 200, 200}},
    {0, {15, "awp\\mirun\\jyaman2.awp", "awp\\mirun\\jyaman2masu.awp", 5, 5, 1, 200, 200}},
    {1, {0, "awp\\arkel\\ddt1b.awp", "awp\\arkel\\ddt1masu.awp", 5, 5, 1, 144, 144}},
    {1, {5, "awp\\arkel\\ddt2b.awp", "awp\\arkel\\ddt2masu.awp", 5, 5, 1, 200, 200}},
    {1, {10, "awp\\mirun\\jyamanb.awp", "awp\\mirun\\jyamanmasu.awp", 5, 5, 1, 200, 200}},
    {1, {15, "awp\\mirun\\jyaman2b.awp", "awp\\mirun\\jyaman2masu.awp", 5, 5, 1, 200, 200}},
};

}  // namespace

void LoadBattleCommonImages() {
  LoadSceneImage(0, "awp\\haikei\\1.awp", "awp\\haikei\\1masu.awp");
  LoadSceneImage(1, "awp\\haikei\\1_.awp", nullptr);

  // The scrolling stage layer exists only on a 32-bit screen; elsewhere
  // entry 32 keeps whatever it held and is not drawn.
  int width = 0, height = 0, bits = 0;
  kit::QueryScreenState(&width, &height, &bits);
  gScreenBits = bits;
  if (gScreenBits == 32) LoadSceneImage(32, "awp\\haikei\\1_2.awp", "awp\\haikei\\1_2.awp");

  for (const Sheet& s : kCommonImages) {
    if (s.count == 0) {
      LoadSceneImage(s.first, s.path, s.mask);
    } else {
      LoadSheet(gSceneImages, s);
    }
  }

  LoadCharacterImage(3, kCutIns, gFighters[0].character);
  LoadCharacterImage(4, kCutIns, gFighters[1].character);
  LoadCharacterImage(101, kFaces, gFighters[0].character);
  LoadCharacterImage(102, kFaces, gFighters[1].character);

  LoadSheet(gArrowImages, {0, "awp\\arkel\\ya.awp", "awp\\arkel\\yamasu.awp", 2, 2, 1, 128, 32});
  LoadSheet(gArrowRemainImages,
            {0, "awp\\arkel\\yaato.awp", "awp\\arkel\\yaatomasu.awp", 5, 5, 1, 200, 200});
  LoadSheet(gLaunchFlash1Images, {0, "awp\\arkel\\ya_effect1.awp",
                                  "awp\\arkel\\ya_effect1masu.awp", 4, 4, 1, 144, 160});
  LoadSheet(gDiagArrowImages,
            {0, "awp\\arkel\\yananame.awp", "awp\\arkel\\yananamemasu.awp", 2, 2, 1, 104, 64});
  LoadSheet(gLaunchFlash2Images, {0, "awp\\arkel\\yaeffect2.awp",
                                  "awp\\arkel\\yaeffect2masu.awp", 4, 4, 1, 144, 160});
  LoadSheet(gBigArrowImages,
            {0, "awp\\arkel\\houguya.awp", "awp\\arkel\\houguyamasu.awp", 2, 2, 1, 104, 64});
  LoadSheet(gBigArrowGlowImages,
            {0, "awp\\arkel\\hougu2.awp", "awp\\arkel\\hougu2masu.awp", 2, 2, 1, 256, 256});
  LoadSheet(gCircleImages,
            {0, "awp\\mirun\\jin.awp", "awp\\mirun\\jinmasu.awp", 8, 8, 1, 320, 320});
  LoadSheet(gBeamImages, {0, "awp\\mirun\\bimu.awp", "awp\\mirun\\bimumasu.awp", 3, 1, 3, 720, 480});
}

void LoadFirstPlayerSprites() {
  LoadCharacterSprites(0, false);
  for (const ThrowSheet& t : kThrowSheets) LoadSheet(gThrowSprites[t.variant], t.sheet);
}

void LoadSecondPlayerSprites() { LoadCharacterSprites(1, true); }
