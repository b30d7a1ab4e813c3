// What the kit's own files share with each other: the SDL objects, the
// pieces of state one concern reads from another, and the test logs.
// Only platform/*.cpp include this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/testing.h"

namespace kit::internal {

// ---- Window and renderer (window.cpp) ------------------------------------------

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

struct Video {
  bool running = false;   // between a successful InitializeKit and ShutdownKit
  bool headless = false;  // chosen at InitializeKit
  bool software = false;  // SDL's software renderer draws
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // the 640 x 480 picture the game draws
};
Video& GetVideo();
// True when UseHeadless(true) was called or SDL_VIDEODRIVER is "dummy".
bool WantsHeadless();
// Closes every window-side resource and SDL itself (also after a failed start).
void CloseVideo();
// Points the renderer at the back buffer again (after a present).
void TargetBackBuffer();
// Title, screen mode, window mode and headless choice back to their defaults.
void ResetVideoChoices();

// ---- Clock (clock.cpp) ---------------------------------------------------------

// The kit's clock without counting as a read by the game.
uint32_t ClockNow();
// The value of the game's most recent timeGetTime call.
uint32_t LastGameClockRead();
// Waits up to ms for an event (filling *event and returning true when one
// came). With the manual clock nothing waits: the clock moves on by ms.
bool WaitForEvent(uint32_t ms, SDL_Event* event);
bool FrameWaitEnabled();
void ResetClock();

// ---- Frame pacing (window.cpp) ---------------------------------------------------

// Called by ClearDrawTarget: the frame that passed the gate started at the
// game's last clock read, so the next one is due 17 ms later.
void NoteFrameStart();

// ---- Draw state (draw.cpp) ---------------------------------------------------------

struct DrawState {
  int blendMode = 0;
  int blendWeight = 0;  // as passed; clamped only where it is used
  int tint[3] = {255, 255, 255};
  int clip[4] = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  bool keySet = false;
  uint8_t key[3] = {0, 0, 0};
  int target = -2;
  int textureDepth = 16;
  int alphaFlag = 0;
};
DrawState& GetDrawState();
void ResetDrawState();

// ---- Images (images.cpp) -----------------------------------------------------------

// The textures of an image handle for a draw; nullptr when the handle is not
// live. opaque = true asks for the copy whose alpha is 255 everywhere.
SDL_Texture* ImageTexture(int handle, bool opaque, int* width, int* height);
// Frees every texture (before the renderer goes away).
void DestroyAllImages();
void ResetImages();

// ---- Input (input.cpp) -------------------------------------------------------------

// Returns true when the event was an input event it consumed.
bool HandleInputEvent(const SDL_Event& event);
// Opens the joypads unless headless without EnableJoypadDevices.
void OpenPads(bool headless);
void ClosePads();
// The frame's snapshot, taken by ClearDrawTarget.
void TakeInputSnapshot();
void ResetInput();

// ---- Files and C runtime -----------------------------------------------------------

void ResetFiles();
void ResetCrt();

// ---- Test logs (testing.cpp) -------------------------------------------------------

void LogCall(const std::string& text);
bool DrawLogEnabled();
void LogDraw(const testing::DrawCall& call);
void LogImage(const testing::ImageEvent& event);
void LogFileOpen(const testing::FileOpen& open);
// One-shot faults set by tests.
bool TakeInitializeFault();
bool TakeImageCreationFault();
bool WindowCloseRequested();
void ClearWindowCloseRequest();
// Shuts the kit down and ends the program with -1 after a table overflow.
// Returns only when a test replaced the exit function.
void ExitAfterOverflow();
uint32_t Fnv1a(const void* bytes, int size);

}  // namespace kit::internal
