// Which renderer shows the picture on this machine, chosen once at start-up.
// With a real GPU the accelerated renderer. Where GL would only run on the
// CPU (llvmpipe, softpipe, swrast) or no GPU is there at all, SDL's software
// renderer draws straight into the window's surface: the same picture for a
// fraction of the CPU, and no GL library to load and set up at start-up.
// DORUMEKU_RENDERER=software or =accelerated forces either.
#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kit_internal.h"

namespace kit::internal {
namespace {

const char* gPathReason = "";

bool Is(const char* value, const char* word) { return value && strcasecmp(value, word) == 0; }

// True when some GPU device node can be opened by this user: a DRM card or
// render node, or the NVIDIA driver's own node.
bool HasGpuDevice() {
  if (access("/dev/nvidia0", R_OK | W_OK) == 0) return true;
  DIR* dir = opendir("/dev/dri");
  if (!dir) return false;
  bool found = false;
  while (dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strncmp(name, "renderD", 7) != 0 && std::strncmp(name, "card", 4) != 0) continue;
    const std::string path = std::string("/dev/dri/") + name;
    if (access(path.c_str(), R_OK | W_OK) == 0) {
      found = true;
      break;
    }
  }
  closedir(dir);
  return found;
}

// Mesa's switch that sends all GL to its CPU rasterisers.
bool GlForcedToSoftware() {
  const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (!value || !*value) return false;
  return !(Is(value, "0") || Is(value, "false") || Is(value, "no") || Is(value, "n"));
}

// GL's renderer string for a GL-based SDL renderer (its context is current
// right after creation); empty for any other renderer.
std::string GlRendererString(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = getString ? getString(GL_RENDERER_NAME) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The software path: the game's picture is a surface of the kit's own that
// SDL's software renderer draws into (and the kit's blitter too); the
// window shows it through its own surface, with no renderer of its own.
SDL_Renderer* CreateSoftware(SDL_Window*) {
  // Without this hint SDL would show the window's surface through a GL
  // texture of its own, which is what the software path avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Video& video = GetVideo();
  video.backSurface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (!video.backSurface) return nullptr;
  SDL_SetSurfaceBlendMode(video.backSurface, SDL_BLENDMODE_NONE);
  return SDL_CreateSoftwareRenderer(video.backSurface);
}

SDL_Renderer* CreateAccelerated(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

PresentPath ChoosePresentPath(bool headless, const char* forced, bool glForcedToSoftware,
                              bool gpuDevice) {
  if (headless || Is(forced, "software")) return PresentPath::Software;
  if (Is(forced, "accelerated")) return PresentPath::Accelerated;
  if (glForcedToSoftware || !gpuDevice) return PresentPath::Software;
  return PresentPath::AcceleratedUnlessCpuGl;
}

bool NamesCpuRasteriser(const char* glRenderer) {
  if (!glRenderer) return false;
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

const char* PresentPathReason() { return gPathReason; }

SDL_Renderer* CreatePresentRenderer(SDL_Window* window, bool headless) {
  const char* forced = std::getenv("DORUMEKU_RENDERER");
  if (forced && *forced && !Is(forced, "software") && !Is(forced, "accelerated"))
    std::fprintf(stderr, "kit: DORUMEKU_RENDERER=%s ignored (software or accelerated)\n", forced);
  const bool glSoftware = GlForcedToSoftware();
  const bool gpu = !headless && HasGpuDevice();
  SDL_Renderer* renderer = nullptr;
  switch (ChoosePresentPath(headless, forced, glSoftware, gpu)) {
    case PresentPath::Software:
      gPathReason = headless                 ? "software (headless)"
                    : Is(forced, "software") ? "software (asked for)"
                    : glSoftware             ? "software (LIBGL_ALWAYS_SOFTWARE)"
                                             : "software (no GPU device)";
      return CreateSoftware(window);
    case PresentPath::Accelerated:
      gPathReason = "accelerated (asked for)";
      renderer = CreateAccelerated(window);
      break;
    case PresentPath::AcceleratedUnlessCpuGl: {
      gPathReason = "accelerated";
      renderer = CreateAccelerated(window);
      if (renderer && NamesCpuRasteriser(GlRendererString(renderer).c_str())) {
        SDL_DestroyRenderer(renderer);
        gPathReason = "software (GL runs on the CPU)";
        return CreateSoftware(window);
      }
      break;
    }
  }
  if (!renderer) {
    gPathReason = "software (no accelerated renderer)";
    renderer = CreateSoftware(window);
  }
  return renderer;
}

}  // namespace kit::internal
