// The kit: every platform operation the game calls, by the names the game
// uses. Game code includes this header and nothing of SDL or the decoders.
//
// Conventions shared by every operation:
// - Image and sound handles are positive ints, never 0 or -1, tagged with a
//   generation so a released handle is never valid again. Any operation on
//   -1, on a handle never created or on a released handle does nothing and
//   returns -1 (and writes none of its outputs).
// - The draw state (blend, tint, clip, colour key) is global and sticky
//   across frames until the game changes it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace kit {

// ---- Lifecycle and window -------------------------------------------------

// Stored and applied when the window opens (UTF-8).
int SetWindowTitle(const char* title);
// Screen 640 x 480; bits 16 or 32 is what QueryScreenState reports back.
// The picture is always rendered in 32-bit colour. refresh -1 = keep.
int SetScreenMode(int width, int height, int bits, int refresh);
// 1 = windowed; never called means desktop full screen.
int ChangeWindowMode(int windowed);
// The kit never writes a log file; the flag is only recorded.
int SetLogFileEnabled(int enabled);
// Opens the window, renderer, audio and pads. -1 (with a one-line reason on
// stderr) when no display can be opened; a failed start undoes itself.
int InitializeKit();
// Handles window events. 0 = keep running, -1 = the window was closed.
// Waits inside while the window is inactive, and may wait a little before a
// frame is due so that an idle loop does not burn a core; it never delays
// the next frame start by more than a millisecond.
int PumpWindowMessages();
// Frees everything that is left (images, sounds, window, devices).
int ShutdownKit();

// ---- Frame and draw state -------------------------------------------------

constexpr int DRAW_TARGET_BACK = -2;
int SetDrawTarget(int target);
// Fills the back buffer black, whatever the blend, tint and clip. Also the
// moment the kit takes its input snapshot for the frame.
int ClearDrawTarget();
// Shows the back buffer, scaled to the window keeping 4:3, letterboxed.
int PresentDrawScreen();
// mode 0 none (weight ignored), 1 alpha, 2 additive; weights above 255 are
// fully opaque, below 0 fully transparent.
int SetDrawBlend(int mode, int weight);
// Per-channel multiply by value / 255; (255, 255, 255) is off.
int SetDrawTint(int r, int g, int b);
// (x1, y1) first pixel inside, (x2, y2) first pixel outside; an empty or
// inverted rectangle clips everything away.
int SetDrawClipRect(int x1, int y1, int x2, int y2);
// The transparent colour of every image created afterwards.
int SetColorKey(int r, int g, int b);

// ---- Images ---------------------------------------------------------------

// Decodes BMP, PNG or JPEG bytes (and an optional mask image of the same
// size whose grey level becomes alpha) into one image. Handle or -1.
int CreateGraphFromImageData(const void* image, int imageSize,
                             const void* alphaImage, int alphaSize,
                             int useTexture, int mirror);
// Cuts a sheet into count cells row by row, left to right; count may go on
// below the declared rows. 0 or -1. On failure nothing is created and
// handles[] keeps its contents.
int CreateDivGraphsFromImageData(const void* image, int imageSize, int count,
                                 int columns, int rows, int cellWidth,
                                 int cellHeight, int* handles, int useTexture,
                                 int mirror, const void* alphaImage,
                                 int alphaSize);
int SelectTextureColorDepth(int bits);
int SetGraphAlphaFlag(int on);
int ReleaseGraph(int graph, int unused);
int ReleaseAllGraphs(int unused);
int QueryGraphSize(int graph, int* width, int* height);
int QueryScreenState(int* width, int* height, int* bits);

// ---- Drawing --------------------------------------------------------------

// Stretches the image into the rectangle; mirrored left to right when
// x2 < x1, upside down when y2 < y1. trans 1 honours the colour key and the
// image's alpha, 0 draws it opaque. 0, or -1 for an invalid handle.
int DrawExtendGraph(int x1, int y1, int x2, int y2, int graph, int trans);
// The image's top-left, top-right, bottom-right and bottom-left corners go
// to the four points in that order.
int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                  int y4, int graph, int trans);

// ---- Sound ----------------------------------------------------------------

// Decodes a whole WAV, Ogg Vorbis or MP3 file held in memory. Handle or -1.
int CreateSoundFromFileData(const void* fileBytes, int size);
constexpr int PLAY_BACKGROUND = 1;
constexpr int PLAY_LOOP = 3;
// One playing instance per handle: a replay restarts it from the start.
int PlaySoundHandle(int sound, int mode, int fromStart);
int ReleaseAllSounds(int unused);

// ---- Input ----------------------------------------------------------------

constexpr int PAD_SOURCE_KEY_AND_PAD1 = 0x1001;
constexpr int PAD_SOURCE_PAD2 = 2;
constexpr int PAD_DOWN = 0x1;
constexpr int PAD_LEFT = 0x2;
constexpr int PAD_RIGHT = 0x4;
constexpr int PAD_UP = 0x8;
// Button n (1..28) is bit 0x10 << (n - 1).
constexpr int PadButtonBit(int n) { return 0x10 << (n - 1); }
// Held state bits of a source for the current frame.
int ReadPadState(int source);

// ---- Win32 stand-ins --------------------------------------------------------

constexpr int VK_ESCAPE = 27;
// Negative while the key is held (only Escape is known).
int16_t GetAsyncKeyState(int virtualKey);
// Milliseconds since the kit started, wrapping at 2^32.
uint32_t timeGetTime();
// Read-only open of a game path ("dat\\se\\nage.dat"); -1 = cannot open.
int _lopen(const char* path, int mode);
// Reads at most count bytes; writes only the bytes it read. Returns the
// count read, or -1 (as unsigned) for a bad file.
unsigned int _lread(int file, void* buffer, unsigned int count);
int _lclose(int file);

// ---- C runtime stand-ins ----------------------------------------------------

// fopen for game paths: backslashes, the data's letter case, nothing outside
// the working directory, regular files only. The rest of the whole-file read
// (fseek, ftell, fread, fclose) is the C library's.
FILE* fopen(const char* path, const char* mode);
// The C runtime's generator: seeded once at start-up, RAND_MAX 32767,
// the same sequence on every machine for a given seed.
constexpr int RAND_MAX_VALUE = 32767;
void srand(unsigned int seed);
int rand();
std::time_t time(std::time_t* out);

}  // namespace kit
