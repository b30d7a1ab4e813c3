// The draw state and the two draw calls. The state is global and sticky;
// every draw applies blend, tint and clip as they stand at the call.
#include <algorithm>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

internal::DrawState gState;

// Coordinates beyond this draw nothing rather than overflow the rasteriser.
constexpr int64_t COORD_LIMIT = 1 << 24;

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

testing::DrawCall CallWithState(testing::DrawKind kind, int graph, int trans) {
  testing::DrawCall call{};
  call.kind = kind;
  call.graph = graph;
  call.trans = trans;
  call.blendMode = gState.blendMode;
  call.blendWeight = gState.blendWeight;
  for (int i = 0; i < 3; ++i) call.tint[i] = gState.tint[i];
  for (int i = 0; i < 4; ++i) call.clip[i] = gState.clip[i];
  return call;
}

// The clip rectangle intersected with the screen; false when nothing is left.
bool EffectiveClip(SDL_Rect* rect) {
  const int left = std::max(gState.clip[0], 0);
  const int top = std::max(gState.clip[1], 0);
  const int right = std::min(gState.clip[2], internal::SCREEN_WIDTH);
  const int bottom = std::min(gState.clip[3], internal::SCREEN_HEIGHT);
  if (right <= left || bottom <= top) return false;
  *rect = SDL_Rect{left, top, right - left, bottom - top};
  return true;
}

// trans 0 draws the picture opaque; modes 1 and 2 then need the copy whose
// alpha is 255, as SDL's blend factors always read the texture's alpha.
bool NeedsOpaqueCopy(int trans) { return trans == 0 && gState.blendMode != 0; }

// Blend and weight on the texture; returns the alpha the vertices carry.
uint8_t ApplyBlend(SDL_Texture* texture, int trans) {
  uint8_t weight = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  switch (gState.blendMode) {
    case 1:
      weight = Clamp255(gState.blendWeight);
      break;
    case 2:
      weight = Clamp255(gState.blendWeight);
      blend = SDL_BLENDMODE_ADD;
      break;
    default:  // no blend: the weight is ignored
      if (trans == 0) blend = SDL_BLENDMODE_NONE;
      break;
  }
  SDL_SetTextureBlendMode(texture, blend);
  return weight;
}

int Extend(int x1, int y1, int x2, int y2, int graph, int trans) {
  int width = 0, height = 0;
  SDL_Texture* texture = internal::ImageTexture(graph, NeedsOpaqueCopy(trans), &width, &height);
  if (!texture) return -1;
  const int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return 0;
  if (left < -COORD_LIMIT || right > COORD_LIMIT || top < -COORD_LIMIT || bottom > COORD_LIMIT)
    return 0;
  SDL_Rect clip;
  if (!EffectiveClip(&clip)) return 0;
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  SDL_RenderSetClipRect(renderer, &clip);
  const uint8_t weight = ApplyBlend(texture, trans);
  SDL_SetTextureAlphaMod(texture, weight);
  SDL_SetTextureColorMod(texture, Clamp255(gState.tint[0]), Clamp255(gState.tint[1]),
                         Clamp255(gState.tint[2]));
  const SDL_Rect dst{static_cast<int>(left), static_cast<int>(top),
                     static_cast<int>(right - left), static_cast<int>(bottom - top)};
  const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0) {
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
  } else {
    SDL_RenderCopyEx(renderer, texture, nullptr, &dst, 0.0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
  return 0;
}

int Modi(const int (&x)[4], const int (&y)[4], int graph, int trans) {
  int width = 0, height = 0;
  SDL_Texture* texture = internal::ImageTexture(graph, NeedsOpaqueCopy(trans), &width, &height);
  if (!texture) return -1;
  for (int i = 0; i < 4; ++i) {
    if (x[i] < -COORD_LIMIT || x[i] > COORD_LIMIT || y[i] < -COORD_LIMIT || y[i] > COORD_LIMIT)
      return 0;
  }
  SDL_Rect clip;
  if (!EffectiveClip(&clip)) return 0;
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  SDL_RenderSetClipRect(renderer, &clip);
  const uint8_t weight = ApplyBlend(texture, trans);
  // Tint and weight travel in the vertex colours; the texture's own
  // modulation stays neutral.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  const SDL_Color colour{Clamp255(gState.tint[0]), Clamp255(gState.tint[1]),
                         Clamp255(gState.tint[2]), weight};
  // Image corners top-left, top-right, bottom-right, bottom-left.
  static const float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  static const float kV[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = SDL_FPoint{static_cast<float>(x[i]), static_cast<float>(y[i])};
    vertices[i].color = colour;
    vertices[i].tex_coord = SDL_FPoint{kU[i], kV[i]};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
  return 0;
}

}  // namespace

namespace internal {
DrawState& GetDrawState() { return gState; }
void ResetDrawState() { gState = DrawState{}; }
}  // namespace internal

int SetDrawTarget(int target) {
  internal::LogCall("SetDrawTarget(" + std::to_string(target) + ")");
  if (target != DRAW_TARGET_BACK) return -1;
  gState.target = target;
  internal::TargetBackBuffer();
  return 0;
}

int ClearDrawTarget() {
  const auto& video = internal::GetVideo();
  if (video.running) {
    internal::TargetBackBuffer();
    SDL_RenderSetClipRect(video.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
    SDL_RenderClear(video.renderer);
  }
  internal::NoteFrameStart();
  internal::TakeInputSnapshot();
  if (internal::DrawLogEnabled()) {
    auto call = CallWithState(testing::DrawKind::Clear, 0, 0);
    call.result = video.running ? 0 : -1;
    internal::LogDraw(call);
  }
  return video.running ? 0 : -1;
}

int SetDrawBlend(int mode, int weight) {
  if (mode < 0 || mode > 2) return -1;
  gState.blendMode = mode;
  gState.blendWeight = weight;
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  gState.tint[0] = r;
  gState.tint[1] = g;
  gState.tint[2] = b;
  return 0;
}

int SetDrawClipRect(int x1, int y1, int x2, int y2) {
  gState.clip[0] = x1;
  gState.clip[1] = y1;
  gState.clip[2] = x2;
  gState.clip[3] = y2;
  return 0;
}

int SetColorKey(int r, int g, int b) {
  internal::LogCall("SetColorKey(" + std::to_string(r) + "," + std::to_string(g) + "," +
                    std::to_string(b) + ")");
  gState.keySet = true;
  gState.key[0] = Clamp255(r);
  gState.key[1] = Clamp255(g);
  gState.key[2] = Clamp255(b);
  return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int graph, int trans) {
  const int result = Extend(x1, y1, x2, y2, graph, trans);
  if (internal::DrawLogEnabled()) {
    auto call = CallWithState(testing::DrawKind::Extend, graph, trans);
    call.x[0] = x1;
    call.y[0] = y1;
    call.x[1] = x2;
    call.y[1] = y2;
    call.result = result;
    internal::LogDraw(call);
  }
  return result;
}

int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int graph,
                  int trans) {
  const int x[4] = {x1, x2, x3, x4};
  const int y[4] = {y1, y2, y3, y4};
  const int result = Modi(x, y, graph, trans);
  if (internal::DrawLogEnabled()) {
    auto call = CallWithState(testing::DrawKind::Modi, graph, trans);
    for (int i = 0; i < 4; ++i) {
      call.x[i] = x[i];
      call.y[i] = y[i];
    }
    call.result = result;
    internal::LogDraw(call);
  }
  return result;
}

namespace testing {

std::vector<uint32_t> ReadBackBuffer() {
  const auto& video = internal::GetVideo();
  if (!video.running) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(internal::SCREEN_WIDTH) * internal::SCREEN_HEIGHT);
  internal::TargetBackBuffer();
  SDL_RenderSetClipRect(video.renderer, nullptr);
  if (SDL_RenderReadPixels(video.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           internal::SCREEN_WIDTH * 4) != 0)
    return {};
  // The back buffer's own alpha means nothing on the screen.
  for (uint32_t& p : pixels) p |= 0xFF000000;
  return pixels;
}

}  // namespace testing
}  // namespace kit
