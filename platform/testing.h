// Hooks for tests only: control the kit's clock, input, files and faults,
// and observe what the game drew, loaded and played. Never included by game
// code. Every hook may be called before or after InitializeKit.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace kit::testing {

// ---- Set-up -----------------------------------------------------------------

// Puts the kit back to its state at program start (everything released,
// draw state default, logs empty, hooks off). Call between tests.
void ResetKit();
// Headless: SDL's dummy video and audio drivers and the software renderer.
// Must be chosen before InitializeKit.
void UseHeadless(bool on);
// The folder every game path resolves against (default: the working
// directory at the first file access).
void SetFileRoot(const std::string& dir);
// Makes the next InitializeKit fail as if no display could be opened.
void FailNextInitialize();
// Whether the kit keeps its logs of calls, images, files and sounds (on
// from the start and after ResetKit). The game itself runs without them:
// they grow with every call and hash every file loaded.
void KeepLogs(bool on);
// The function that ends the program when the kit's tables overflow
// (default: std::exit). A test's function may return; the kit is then shut
// down and the creation that overflowed gives -1.
void SetExitFunction(void (*exitFunction)(int code));

// ---- Clock ------------------------------------------------------------------

// Switches timeGetTime to a manual clock starting at ms; waits inside the
// kit then advance this clock instead of sleeping.
void UseManualClock(uint32_t ms);
void SetClock(uint32_t ms);
void AdvanceClock(uint32_t ms);
// The wait PumpWindowMessages may do before a frame is due (on by default).
void EnableFrameWait(bool on);
// The value time(NULL) gives (for the start-up seed).
void SetTimeValue(std::time_t value);
// The seed last given to srand.
unsigned int LastSeed();

// ---- Input ------------------------------------------------------------------

// Pad bits injected per device: the keyboard (merged into source 0x1001),
// joypad 1 (source 0x1001) and joypad 2 (source 2). They are taken into the
// frame's snapshot at the next ClearDrawTarget, like real input.
void SetKeyboardBits(int bits);
void SetJoypadBits(int pad, int bits);  // pad 1 or 2
// Feeds a real key event through the kit's keyboard mapping (SDL key name,
// e.g. "Left", "Z", "Escape").
void PushKey(const char* keyName, bool down);
void SetEscapeHeld(bool held);
// Opens SDL's joypads (real ones, or virtual ones from
// SDL_JoystickAttachVirtual) also when headless. Off by default, so a joypad
// plugged into the machine never reaches headless tests. Before InitializeKit.
void EnableJoypadDevices(bool on);
// The next PumpWindowMessages sees the window closed.
void RequestWindowClose();

// ---- Draw log -----------------------------------------------------------------

enum class DrawKind { Clear, Present, Extend, Modi };
struct DrawCall {
  DrawKind kind;
  int x[4];  // Extend: x1, x2 in x[0], x[1]; Modi: the four corners
  int y[4];
  int graph;
  int trans;
  int result;       // what the kit returned
  int blendMode;    // draw state in force at the call
  int blendWeight;  // as passed, before clamping
  int tint[3];
  int clip[4];
};
void EnableDrawLog(bool on);
const std::vector<DrawCall>& DrawLog();
void ClearDrawLog();

// Drawing off: every draw call is checked, logged and answered as usual,
// but nothing is rasterised or presented, and ReadBackBuffer gives nothing.
// For tests and tools that never look at the picture. Off after ResetKit.
void SkipDrawing(bool on);
// Presents that showed a picture on the window: a frame that draws exactly
// what the last shown one drew (same calls, images, state, order) is not
// composed or shown again.
int ShownFrameCount();

// The 640 x 480 back buffer as 0xAARRGGBB, row by row (the picture the game
// has drawn so far this frame, or the last presented one).
std::vector<uint32_t> ReadBackBuffer();

// ---- Images -------------------------------------------------------------------

struct ImageInfo {
  bool live;
  int width, height;
  bool hadMask;
  int textureDepth;  // SelectTextureColorDepth at creation
  int alphaFlag;     // SetGraphAlphaFlag at creation
};
ImageInfo QueryImage(int handle);
int LiveImageCount();
int CurrentTextureDepth();
int CurrentAlphaFlag();
// Log of image creations and releases.
struct ImageEvent {
  enum Kind { Create, CreateDiv, Release, ReleaseAll } kind;
  int size;        // image bytes passed
  int maskSize;    // mask bytes passed (0 = none)
  uint32_t hash;   // FNV-1a of the image bytes received
  int count;       // cells asked for (CreateDiv)
  int result;      // handle, 0 or -1; for Release the handle released
};
const std::vector<ImageEvent>& ImageLog();
void ClearImageLog();
// Makes the next image creation fail (returns -1, creates nothing).
void FailNextImageCreation();
// Worker threads that decode created pictures: 0 decodes each one inside
// its creation call (a body that does not decode then gives -1), -1 (the
// default, also after ResetKit) one per core but the main thread's.
void SetImageDecodeThreads(int count);
// Live images whose picture is not on the renderer yet.
int PendingImageCount();
// The texels of an image as 0xAARRGGBB, row by row, alpha included (waits
// for the picture like a draw); empty for an invalid handle or a picture
// that did not decode.
std::vector<uint32_t> ReadImagePixels(int handle);

// ---- Files --------------------------------------------------------------------

struct FileOpen {
  std::string path;      // as the game passed it
  std::string resolved;  // the file it reached, empty if refused or missing
  bool ok;
};
const std::vector<FileOpen>& FileLog();
void ClearFileLog();
// Maps a game path to a real one under the root; empty when refused or
// missing.
std::string ResolveGamePath(const char* path);

// ---- Lifecycle log --------------------------------------------------------------

// "SetWindowTitle(...)", "SetScreenMode(640,480,32,-1)", "InitializeKit",
// "SetColorKey(0,255,0)", "SetDrawTarget(-2)", "ShutdownKit", ...
const std::vector<std::string>& CallLog();
void ClearCallLog();

// ---- Sound ----------------------------------------------------------------------

struct SoundCall {
  int handle;
  int mode;
  int fromStart;
  int result;
};
const std::vector<SoundCall>& SoundLog();
void ClearSoundLog();
// Sound creations and ReleaseAllSounds calls, in order (cleared with the
// play log).
struct SoundEvent {
  enum Kind { Create, ReleaseAll } kind;
  int size;       // bytes passed
  uint32_t hash;  // FNV-1a of the bytes received
  char format;    // what the bytes looked like: 'W' WAV, 'O' Ogg, 'M' MP3, 0
  int result;     // handle or -1
};
const std::vector<SoundEvent>& SoundEventLog();
// Number of sound handles created and not released.
int LiveSoundCount();
// Length of a sound in frames at MixRate(), and the next frame it plays;
// -1 for an invalid handle. These, IsSoundPlaying and MixFrames wait for the
// decode of the sounds they look at, so they see them whole.
int SoundFrames(int handle);
int SoundPosition(int handle);
bool IsSoundPlaying(int handle);
// Threads that decode created sounds: 0 decodes each one inside its
// creation call (a body that does not decode then gives -1, not a sound
// that plays nothing); -1 (the default, also after ResetKit) the game's one
// decoding worker.
void SetSoundDecodeThreads(int count);
// The device format the mixer produces (also without a device).
int MixRate();
int MixChannels();
// Pulls frames of mixed output (interleaved int16) without a device; the
// mixer advances as if the device had played them.
void MixFrames(int16_t* out, int frames);

}  // namespace kit::testing
