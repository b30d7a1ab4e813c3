// The three scene hooks a scene switch calls, in the order InitSceneData,
// LoadSceneImages, LoadSceneSounds. Each tests gScene against 0, 1, 2 and 3
// in turn; any other value calls no scene.
#include "app/fps.h"
#include "app/loaders.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "battle/battle_start.h"
#include "battle/driver.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "scenes/character_select.h"
#include "scenes/title.h"
#include "scenes/versus.h"

// The battle's images are loaded by the versus scene in stages and survive
// the switch into the battle, so the battle has no image loader here.
const SceneEntryPoints kSceneEntryPoints[4] = {
    {UpdateBattle, InitBattle, nullptr, LoadBattleSounds},
    {UpdateCharacterSelect, InitCharacterSelect, LoadCharacterSelectImages,
     LoadCharacterSelectSounds},
    {UpdateVersus, InitVersus, LoadVersusImages, LoadVersusSounds},
    {UpdateTitle, InitTitle, LoadTitleImages, LoadTitleSounds},
};

SceneEntryPoints gSceneEntryPoints[4] = {kSceneEntryPoints[0], kSceneEntryPoints[1],
                                         kSceneEntryPoints[2], kSceneEntryPoints[3]};

namespace {

using Hook = void (*)();

void Call(Hook hook) {
  if (hook != nullptr) hook();
}

}  // namespace

void InitSceneData() {
  if (gScene == SCENE_BATTLE) Call(gSceneEntryPoints[SCENE_BATTLE].init);
  if (gScene == SCENE_SELECT) Call(gSceneEntryPoints[SCENE_SELECT].init);
  if (gScene == SCENE_VERSUS) Call(gSceneEntryPoints[SCENE_VERSUS].init);
  if (gScene == SCENE_TITLE) Call(gSceneEntryPoints[SCENE_TITLE].init);
}

void LoadSceneImages() {
  kit::ReleaseAllGraphs(0);
  // The frame-counter digits come with every scene; the versus scene's copy
  // survives into the battle, which is the one scene that draws them.
  LoadEncodedDivGraphWithMask("awp\\se\\fps.awp", "awp\\se\\fpsmasu.awp", 10, 10, 1, 8, 6,
                              gFpsDigitImages);
  if (gScene == SCENE_BATTLE) Call(gSceneEntryPoints[SCENE_BATTLE].loadImages);
  if (gScene == SCENE_SELECT) Call(gSceneEntryPoints[SCENE_SELECT].loadImages);
  if (gScene == SCENE_VERSUS) Call(gSceneEntryPoints[SCENE_VERSUS].loadImages);
  if (gScene == SCENE_TITLE) Call(gSceneEntryPoints[SCENE_TITLE].loadImages);
}

void LoadSceneSounds() {
  kit::ReleaseAllSounds(0);
  if (gScene == SCENE_BATTLE) Call(gSceneEntryPoints[SCENE_BATTLE].loadSounds);
  if (gScene == SCENE_SELECT) Call(gSceneEntryPoints[SCENE_SELECT].loadSounds);
  if (gScene == SCENE_VERSUS) Call(gSceneEntryPoints[SCENE_VERSUS].loadSounds);
  if (gScene == SCENE_TITLE) Call(gSceneEntryPoints[SCENE_TITLE].loadSounds);
}
