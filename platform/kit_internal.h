// What the kit's own files share with each other: the SDL objects, the
// pieces of state one concern reads from another, and the test logs.
// Only platform/*.cpp include this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/testing.h"

namespace kit::internal {

struct CellTexels;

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
  // On the software path: the picture the game draws, as the kit's own
  // surface that SDL's software renderer (`renderer`) draws into; the
  // window shows it without a renderer of its own.
  SDL_Surface* backSurface = nullptr;
  bool ownBlitter = true;  // the kit's blitter draws what it can on backSurface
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

// ---- Present path (present_path.cpp) ----------------------------------------------

enum class PresentPath { Software, Accelerated, AcceleratedUnlessCpuGl };
// Headless or DORUMEKU_RENDERER=software: software; =accelerated: the
// accelerated renderer; otherwise software when GL is forced to software or
// no GPU device can be opened, else accelerated unless GL turns out to run
// on the CPU.
PresentPath ChoosePresentPath(bool headless, const char* forced, bool glForcedToSoftware,
                              bool gpuDevice);
// True when a GL renderer string names one of Mesa's CPU rasterisers.
bool NamesCpuRasteriser(const char* glRenderer);
// The window's renderer on the path chosen for this machine (with the
// software renderer as the fallback); nullptr when none could be made.
SDL_Renderer* CreatePresentRenderer(SDL_Window* window, bool headless);
// The path CreatePresentRenderer took and why, e.g. "software (no GPU device)".
const char* PresentPathReason();

// ---- Benchmark trace (trace.cpp) ---------------------------------------------------

// With DORUMEKU_TRACE=1: a stderr line at the first present and at every
// 60th frame start, with the time on the monotonic clock.
void TracePresent();
void TraceFrameStart();

// ---- Clock (clock.cpp) ---------------------------------------------------------

// The kit's clock without counting as a read by the game.
uint32_t ClockNow();
// The value of the game's most recent timeGetTime call.
uint32_t LastGameClockRead();
// Waits up to ms for an event (filling *event and returning true when one
// came). With the manual clock nothing waits: the clock moves on by ms.
bool WaitForEvent(uint32_t ms, SDL_Event* event);
// Sleeps, without waking for events, until the clock reads ms: to within
// microseconds of the instant it turns. Returns at once when the clock
// already reads ms or later, and always with the manual clock.
void SleepUntilClockReads(uint32_t ms);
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

// ---- The frame's draw list (draw.cpp) and its composition (compose.cpp) ------------

// One clear or draw as the game asked for it, with the draw state in force
// at the call. A frame's picture is the composition of its list.
struct DrawOp {
  enum Kind : uint8_t { Clear, Extend, Modi } kind = Clear;
  int x[4] = {0, 0, 0, 0};  // Extend: x1, x2 in x[0], x[1]; Modi: the four corners
  int y[4] = {0, 0, 0, 0};
  int graph = 0;
  int trans = 0;
  int blendMode = 0;
  int blendWeight = 0;
  int tint[3] = {255, 255, 255};
  int clip[4] = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
  bool operator==(const DrawOp&) const = default;
};
// Draws the op into the back buffer now.
void ComposeOp(const DrawOp& op);
// True when the op paints every pixel of the screen with opaque colours
// (so that nothing drawn before it can show).
bool CoversScreenOpaquely(const DrawOp& op);
// Composes the draws recorded so far into the back buffer (before anything
// reads it or an image they use goes away).
void FlushDrawing();
// Forgets the recorded frame and the last composed one (the back buffer no
// longer holds a known picture).
void ForgetComposedFrame();
// Composes the frame for a present; false when nothing changed on the back
// buffer since the last present, so that nothing needs to be shown again.
bool ComposeFrameForPresent();
// True when the testing switch has turned rasterising off.
bool DrawingSkipped();

// ---- Images (images.cpp) -----------------------------------------------------------

// The textures of an image handle for a draw; nullptr when the handle is not
// live. opaque = true asks for the copy whose alpha is 255 everywhere.
SDL_Texture* ImageTexture(int handle, bool opaque, int* width, int* height);
// The picture's runs of texels for the kit's blitter (waiting for the
// picture if it is still decoding); nullptr when SDL draws it.
const CellTexels* ImageTexels(int handle, int* width, int* height);
// True when the handle names a live image.
bool ImageLive(int handle);
// True when every texel of the live image has alpha 255 (waits for a
// picture still being decoded, as a draw does).
bool ImageOpaque(int handle);
// Makes textures of pictures the workers have finished, while the clock is
// more than a couple of milliseconds before frameDue and for a few
// milliseconds at most; once a load has settled, gives its freed memory
// back to the system.
void UploadReadyImages(uint32_t frameDue);
// Frees every texture (before the renderer goes away) and stops the
// decoding workers.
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

// Off in the game's own program (see KeepLogs).
bool LogsKept();
void KeepLogs(bool on);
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
