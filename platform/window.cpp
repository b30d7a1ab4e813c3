// The window and its life: the settings recorded before the start, opening
// and closing the window, renderer and devices, the message pump with its
// waits, and showing the 640 x 480 picture scaled to the window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"
#include "platform/window_title.h"

namespace kit {
namespace {

// How close to a due frame the pump stops waiting for events and sleeps on
// the precise clock instead: an event wait may overrun by a millisecond.
constexpr int32_t WAIT_MARGIN_MS = 2;
constexpr uint32_t FRAME_INTERVAL_MS = 17;

struct Choices {
  std::string title;
  int screenBits = 16;
  bool windowed = false;
  bool headless = false;
};
Choices gChoices;

struct WindowState {
  bool closed = false;
  bool focusLost = false;
  bool minimized = false;
  uint32_t frameDue = FRAME_INTERVAL_MS;
};
WindowState gWindow;

internal::Video gVideo;

// The rectangle of the window the picture fills: the largest whole multiple
// of 640 x 480 that fits, or, in a window smaller than the picture, the
// largest 4:3 rectangle; centred, the rest black.
SDL_Rect PictureRect(int outW, int outH) {
  SDL_Rect r{0, 0, internal::SCREEN_WIDTH, internal::SCREEN_HEIGHT};
  int scale = std::min(outW / internal::SCREEN_WIDTH, outH / internal::SCREEN_HEIGHT);
  if (scale >= 1) {
    r.w = internal::SCREEN_WIDTH * scale;
    r.h = internal::SCREEN_HEIGHT * scale;
  } else if (static_cast<int64_t>(outW) * 3 > static_cast<int64_t>(outH) * 4) {
    r.h = outH;
    r.w = outH * 4 / 3;
  } else {
    r.w = outW;
    r.h = outW * 3 / 4;
  }
  r.x = (outW - r.w) / 2;
  r.y = (outH - r.h) / 2;
  return r;
}

// The software path: the picture surface copied (scaled as needed) onto the
// window's own surface, black bars around it. Nothing else draws into the
// window's surface, so the bars are filled only when the surface is new or
// the window was exposed or resized.
struct Bars {
  const SDL_Surface* surface = nullptr;
  int w = 0, h = 0;
  bool valid = false;
};
Bars gBars;

void ShowBackSurface() {
  SDL_RenderFlush(gVideo.renderer);
  SDL_Surface* window = SDL_GetWindowSurface(gVideo.window);
  if (!window || window->w <= 0 || window->h <= 0) return;
  SDL_Rect dst = PictureRect(window->w, window->h);
  if (!gBars.valid || gBars.surface != window || gBars.w != window->w || gBars.h != window->h) {
    if (dst.w < window->w || dst.h < window->h)
      SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    gBars = Bars{window, window->w, window->h, true};
  }
  const Uint32 format = window->format->format;
  if (dst.w == internal::SCREEN_WIDTH && dst.h == internal::SCREEN_HEIGHT &&
      (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
      !SDL_MUSTLOCK(window)) {
    // The window keeps the picture's own layout (its fourth byte unused):
    // row by row, no conversion.
    const auto* from = static_cast<const uint8_t*>(gVideo.backSurface->pixels);
    auto* to = static_cast<uint8_t*>(window->pixels) + static_cast<size_t>(dst.y) * window->pitch +
               static_cast<size_t>(dst.x) * 4;
    for (int y = 0; y < internal::SCREEN_HEIGHT; ++y) {
      std::memcpy(to + static_cast<size_t>(y) * window->pitch,
                  from + static_cast<size_t>(y) * gVideo.backSurface->pitch,
                  internal::SCREEN_WIDTH * 4);
    }
  } else if (dst.w == internal::SCREEN_WIDTH && dst.h == internal::SCREEN_HEIGHT) {
    SDL_BlitSurface(gVideo.backSurface, nullptr, window, &dst);
  } else {
    SDL_BlitScaled(gVideo.backSurface, nullptr, window, &dst);
  }
  SDL_UpdateWindowSurface(gVideo.window);
}

// Copies the back buffer to the window and shows it.
void ShowBackBuffer() {
  if (gVideo.backSurface) {
    ShowBackSurface();
    return;
  }
  SDL_Renderer* renderer = gVideo.renderer;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer, &outW, &outH) == 0 && outW > 0 && outH > 0) {
    SDL_Rect dst = PictureRect(outW, outH);
    // Black bars where the picture leaves the window uncovered.
    if (dst.w < outW || dst.h < outH) SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, gVideo.backBuffer, nullptr, &dst);
  } else {
    SDL_RenderClear(renderer);
  }
  SDL_RenderPresent(renderer);
  internal::TargetBackBuffer();
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      gWindow.closed = true;
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          gWindow.closed = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          gWindow.focusLost = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          gWindow.focusLost = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          gWindow.minimized = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          gWindow.minimized = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The back buffer holds the last whole frame between frames.
          gBars.valid = false;
          ShowBackBuffer();
          break;
        default:
          break;
      }
      return;
    default:
      internal::HandleInputEvent(event);
      return;
  }
}

void HandlePendingEvents() {
  SDL_Event event;
  while (!gWindow.closed && SDL_PollEvent(&event)) HandleEvent(event);
  if (internal::WindowCloseRequested()) {
    internal::ClearWindowCloseRequest();
    gWindow.closed = true;
  }
}

bool Inactive() { return gWindow.focusLost || gWindow.minimized; }

int FailStart(const char* what) {
  std::fprintf(stderr, "kit: cannot open the display: %s%s%s\n", what, *SDL_GetError() ? ": " : "",
               SDL_GetError());
  internal::CloseVideo();
  return -1;
}

}  // namespace

namespace internal {

Video& GetVideo() { return gVideo; }

bool WantsHeadless() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return gChoices.headless || (driver && std::strcmp(driver, "dummy") == 0);
}

void CloseVideo() {
  if (gVideo.backBuffer) SDL_DestroyTexture(gVideo.backBuffer);
  if (gVideo.renderer) SDL_DestroyRenderer(gVideo.renderer);
  if (gVideo.backSurface) SDL_FreeSurface(gVideo.backSurface);
  if (gVideo.window) SDL_DestroyWindow(gVideo.window);
  gVideo = Video{};
  gBars = Bars{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void TargetBackBuffer() {
  if (gVideo.renderer) SDL_SetRenderTarget(gVideo.renderer, gVideo.backBuffer);
}

void ResetVideoChoices() {
  gChoices = Choices{};
  gWindow = WindowState{};
}

void NoteFrameStart() {
  gWindow.frameDue = LastGameClockRead() + FRAME_INTERVAL_MS;
  TraceFrameStart();
}

}  // namespace internal

int SetWindowTitle(const char* title) {
  gChoices.title = title ? title : "";
  internal::LogCall("SetWindowTitle(" + gChoices.title + ")");
  if (gVideo.window) internal::SetWindowTitleUtf8(gVideo.window, gChoices.title.c_str());
  return 0;
}

int SetScreenMode(int width, int height, int bits, int refresh) {
  internal::LogCall("SetScreenMode(" + std::to_string(width) + "," + std::to_string(height) + "," +
                    std::to_string(bits) + "," + std::to_string(refresh) + ")");
  if (width != internal::SCREEN_WIDTH || height != internal::SCREEN_HEIGHT) return -1;
  if (bits != 16 && bits != 32) return -1;
  gChoices.screenBits = bits;
  return 0;
}

int ChangeWindowMode(int windowed) {
  internal::LogCall("ChangeWindowMode(" + std::to_string(windowed) + ")");
  gChoices.windowed = windowed != 0;
  if (gVideo.window) {
    SDL_SetWindowFullscreen(gVideo.window, gChoices.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(gChoices.windowed ? SDL_ENABLE : SDL_DISABLE);
  }
  return 0;
}

int SetLogFileEnabled(int enabled) {
  internal::LogCall("SetLogFileEnabled(" + std::to_string(enabled) + ")");
  return 0;
}

int QueryScreenState(int* width, int* height, int* bits) {
  if (width) *width = internal::SCREEN_WIDTH;
  if (height) *height = internal::SCREEN_HEIGHT;
  if (bits) *bits = gChoices.screenBits;
  return 0;
}

int InitializeKit() {
  internal::LogCall("InitializeKit");
  if (gVideo.running) return 0;
  if (internal::TakeInitializeFault()) {
    std::fprintf(stderr, "kit: cannot open the display: start-up refused\n");
    return -1;
  }
  const bool headless = internal::WantsHeadless();
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  // The game paces itself with its 17 ms gate; a present that waited for the
  // display's refresh would move frame starts.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return FailStart("video");
  // Without a display SDL falls back to drawing off screen; unless that was
  // asked for, a player would see nothing, so the start fails.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  if (!headless && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(wanted && std::strcmp(wanted, driver) == 0)) {
    SDL_SetError("no display (DISPLAY or WAYLAND_DISPLAY not set?)");
    return FailStart("video");
  }

  Uint32 windowFlags = gChoices.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
  gVideo.window =
      SDL_CreateWindow(gChoices.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       internal::SCREEN_WIDTH, internal::SCREEN_HEIGHT, windowFlags);
  if (!gVideo.window) return FailStart("window");

  gVideo.renderer = internal::CreatePresentRenderer(gVideo.window, headless);
  if (!gVideo.renderer) return FailStart("renderer");
  // After the renderer, which may have made the window anew.
  internal::SetWindowTitleUtf8(gVideo.window, gChoices.title.c_str());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(gVideo.renderer, &info);
  gVideo.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;

  // The software path draws into its own surface; a GPU into a texture.
  if (!gVideo.backSurface) {
    gVideo.backBuffer =
        SDL_CreateTexture(gVideo.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          internal::SCREEN_WIDTH, internal::SCREEN_HEIGHT);
    if (!gVideo.backBuffer) return FailStart("back buffer");
    SDL_SetTextureScaleMode(gVideo.backBuffer, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(gVideo.backBuffer, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(gVideo.renderer, gVideo.backBuffer) != 0) return FailStart("back buffer");
  SDL_SetRenderDrawColor(gVideo.renderer, 0, 0, 0, 255);
  SDL_RenderClear(gVideo.renderer);
  internal::ForgetComposedFrame();

  if (!gChoices.windowed) SDL_ShowCursor(SDL_DISABLE);
  gVideo.headless = headless;
  gVideo.running = true;
  gWindow.closed = false;
  gWindow.focusLost = false;
  gWindow.minimized = false;
  // Until the first frame has run nothing is known about when the next one
  // is due: treat it as due now, so the pump never waits before it.
  gWindow.frameDue = internal::ClockNow();
  internal::OpenPads(headless);
  kit::detail::StartAudio(headless);
  return 0;
}

int PumpWindowMessages() {
  if (!gVideo.running || gWindow.closed) return -1;
  HandlePendingEvents();
  // An inactive window pauses the game here until it is active again.
  SDL_Event event;
  while (!gWindow.closed && Inactive() && !gVideo.headless) {
    if (SDL_WaitEvent(&event)) HandleEvent(event);
    HandlePendingEvents();
  }
  if (gWindow.closed) return -1;
  // Pictures the decoding workers finished go to the renderer in the gap
  // before the next frame (within a small budget per frame).
  internal::UploadReadyImages(gWindow.frameDue);
  if (!internal::FrameWaitEnabled()) return 0;

  // Sleep until the next frame is due, so that the game's own gate passes on
  // its next clock read; a late frame returns at once.
  while (true) {
    const int32_t remaining = static_cast<int32_t>(gWindow.frameDue - internal::ClockNow());
    if (remaining <= WAIT_MARGIN_MS) break;
    // Work done while waiting for the frame goes here, before the sleep and
    // within the time left (remaining - WAIT_MARGIN_MS).

    // Until close to the due time: wait for events, handle any that come,
    // then go on waiting.
    const uint32_t wait =
        std::min<uint32_t>(static_cast<uint32_t>(remaining - WAIT_MARGIN_MS), FRAME_INTERVAL_MS);
    if (internal::WaitForEvent(wait, &event)) {
      HandleEvent(event);
      HandlePendingEvents();
      if (gWindow.closed) return -1;
      if (Inactive() && !gVideo.headless) return 0;  // paused from the next call on
    }
  }
  // The last stretch on the precise clock, then what came meanwhile, so the
  // frame's input snapshot sees it as a busy loop would have.
  internal::SleepUntilClockReads(gWindow.frameDue);
  HandlePendingEvents();
  return gWindow.closed ? -1 : 0;
}

int PresentDrawScreen() {
  if (!gVideo.running) return -1;
  // A frame that shows what the screen shows already is not shown again.
  if (internal::ComposeFrameForPresent()) ShowBackBuffer();
  if (internal::DrawLogEnabled()) {
    testing::DrawCall call{};
    call.kind = testing::DrawKind::Present;
    const auto& state = internal::GetDrawState();
    call.blendMode = state.blendMode;
    call.blendWeight = state.blendWeight;
    for (int i = 0; i < 3; ++i) call.tint[i] = state.tint[i];
    for (int i = 0; i < 4; ++i) call.clip[i] = state.clip[i];
    internal::LogDraw(call);
  }
  internal::TracePresent();
  return 0;
}

int ShutdownKit() {
  internal::LogCall("ShutdownKit");
  if (!gVideo.running) return 0;
  internal::DestroyAllImages();
  kit::detail::StopAudio();
  internal::ClosePads();
  internal::CloseVideo();
  SDL_Quit();
  gWindow.closed = true;
  return 0;
}

namespace testing {
void UseHeadless(bool on) { gChoices.headless = on; }
}  // namespace testing

}  // namespace kit
