// One pass of the main loop: the frame gate, then one frame of the scene in
// gScene.
#include "app/input.h"
#include "app/scene_table.h"
#include "app/shell.h"
#include "platform/kit.h"

int32_t gScene = SCENE_TITLE;
int32_t gFade = 0;
uint8_t gQuitRequested = 0;
uint32_t gFrameNow = 0;
uint32_t gLastFrameTime = 0;

void RunFrame() {
  gFrameNow = kit::timeGetTime();
  // A frame runs once more than 16 ms have passed since the start of the
  // last one. The difference wraps with the clock and is read as signed;
  // a late frame runs once, lost frames are never made up.
  if (static_cast<int32_t>(gFrameNow - gLastFrameTime) <= 16) return;

  kit::ClearDrawTarget();
  ReadPlayerInputs();
  ReadSystemKeys();

  // Four separate tests in this order, each reading gScene afresh: a scene
  // that switches to a higher-numbered one has the new scene's update run in
  // the same frame, drawn over its own picture. The first frames of select,
  // versus and battle are timed by this.
  if (gScene == SCENE_BATTLE) gSceneEntryPoints[SCENE_BATTLE].update();
  if (gScene == SCENE_SELECT) gSceneEntryPoints[SCENE_SELECT].update();
  if (gScene == SCENE_VERSUS) gSceneEntryPoints[SCENE_VERSUS].update();
  if (gScene == SCENE_TITLE) gSceneEntryPoints[SCENE_TITLE].update();

  // Taken before the frame's work: frames start 17 ms apart, start to start.
  gLastFrameTime = gFrameNow;
  kit::PresentDrawScreen();
}
