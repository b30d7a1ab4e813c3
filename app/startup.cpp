#include "app/startup.h"

#include "app/fps.h"
#include "app/settings.h"
#include "app/shell.h"
#include "platform/kit.h"

int StartGame() {
  kit::SetWindowTitle("ドルメク格ゲー");
  gDisplaySettings[0] = 0;
  gDisplaySettings[1] = 0;
  ReadSettingsFile("game.dat", gDisplaySettings, 2);
  kit::SetScreenMode(640, 480, gDisplaySettings[1] != 0 ? 32 : 16, -1);
  if (gDisplaySettings[0] != 0) kit::ChangeWindowMode(1);
  kit::SetLogFileEnabled(0);
  if (kit::InitializeKit() == -1) return -1;

  kit::SetColorKey(0, 255, 0);
  kit::srand(static_cast<unsigned int>(kit::time(nullptr)));
  ReadButtonMasks();
  kit::SetDrawTarget(kit::DRAW_TARGET_BACK);

  gScene = SCENE_TITLE;
  InitSceneData();
  LoadSceneImages();
  LoadSceneSounds();

  // The first frame is due at once and the frame counter's first window
  // closes at its first update, whatever the clock reads at start-up (a
  // clock at 2^31 ms or more would otherwise read as "before" a start of 0).
  uint32_t now = kit::timeGetTime();
  gLastFrameTime = now - 17;
  gFpsLastTime = now - 1001;
  return 0;
}
