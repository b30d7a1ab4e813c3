// The entry points of the four scenes, by scene number. The frame and the
// three scene hooks reach the scenes through this table, so that a test can
// put its own entry points in and watch the order of the calls.
#pragma once

#include <cstdint>

struct SceneEntryPoints {
  void (*update)();      // advances and draws one frame of the scene
  void (*init)();        // InitSceneData
  void (*loadImages)();  // LoadSceneImages (none for the battle)
  void (*loadSounds)();  // LoadSceneSounds
};

// [SCENE_BATTLE], [SCENE_SELECT], [SCENE_VERSUS], [SCENE_TITLE].
extern SceneEntryPoints gSceneEntryPoints[4];
// The table as the program starts with it (tests put it back from here).
extern const SceneEntryPoints kSceneEntryPoints[4];
