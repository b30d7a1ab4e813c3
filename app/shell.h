// The program's spine: start-up, the frame loop, the scenes and their hooks.
#pragma once

#include <cstdint>

constexpr int32_t SCENE_BATTLE = 0;
constexpr int32_t SCENE_SELECT = 1;
constexpr int32_t SCENE_VERSUS = 2;
constexpr int32_t SCENE_TITLE = 3;

// [0] windowed flag, [1] 32-bit colour flag, from "game.dat".
extern int32_t gDisplaySettings[2];
extern int32_t gScene;
extern int32_t gFade;  // scene-switch fade: 0 off, a scene starts it at 5
extern uint8_t gQuitRequested;
extern uint32_t gFrameNow;
extern uint32_t gLastFrameTime;

int WinMain();
void RunFrame();
// The three scene hooks, dispatching on gScene.
void InitSceneData();
void LoadSceneImages();
void LoadSceneSounds();
