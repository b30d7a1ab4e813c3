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

// Draws the picture onto a four-corner shape (top-left, top-right,
// bottom-right, bottom-left) with the texture corners given by u and v.
void RenderQuad(SDL_Texture* texture, const float (&x)[4], const float (&y)[4], const float (&u)[4],
                const float (&v)[4], SDL_Color colour) {
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  // Tint and weight travel in the vertex colours; the texture's own
  // modulation stays neutral.
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = SDL_FPoint{x[i], y[i]};
    vertices[i].color = colour;
    vertices[i].tex_coord = SDL_FPoint{u[i], v[i]};
  }
  if (!internal::GetVideo().software) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
    return;
  }
  // Each triangle goes alone: SDL's software renderer turns a pair that
  // forms a rectangle into a plain copy that loses mirroring and clipping.
  static const int kFirst[3] = {0, 1, 2};
  static const int kSecond[3] = {0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices, 4, kFirst, 3);
  SDL_RenderGeometry(renderer, texture, vertices, 4, kSecond, 3);
}

// One axis of a stretched picture cut by the clip: runs of source texels
// and the screen pixels they cover, all inside the visible range.
struct Span {
  int texel, texels;  // source texels (in the texture's own order)
  int from, to;       // screen pixels [from, to)
};

int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// The picture's texels n over the pixels [lo, hi) (reversed when flipped),
// seen through [visLo, visHi): at most a partial first texel, the whole
// ones, and a partial last texel. Pixel r (from lo) shows texel
// floor((2r + 1) n / 2D), D = hi - lo: the texel under the pixel's centre.
int VisibleSpans(int64_t lo, int64_t hi, int64_t visLo, int64_t visHi, int n, bool flipped,
                 Span* out) {
  const int64_t d = hi - lo;
  const int64_t a = std::max(visLo, lo) - lo, b = std::min(visHi, hi) - lo;
  auto texelAt = [&](int64_t r) { return static_cast<int>((2 * r + 1) * n / (2 * d)); };
  auto firstPixel = [&](int64_t t) {
    return t >= n ? d : std::max<int64_t>(0, CeilDiv(2 * t * d - n, 2 * n));
  };
  const int first = texelAt(a), last = texelAt(b - 1);
  int count = 0;
  auto add = [&](int t0, int t1, int64_t p0, int64_t p1) {  // texels [t0, t1), pixels [p0, p1)
    if (t1 <= t0 || p1 <= p0) return;
    const int texel = flipped ? n - t1 : t0;
    out[count++] = Span{texel, t1 - t0, static_cast<int>(lo + p0), static_cast<int>(lo + p1)};
  };
  if (first == last) {
    add(first, first + 1, a, b);
    return count;
  }
  const int64_t wholeFrom = firstPixel(first + 1), wholeTo = firstPixel(last);
  add(first, first + 1, a, wholeFrom);
  add(first + 1, last, wholeFrom, wholeTo);
  add(last, last + 1, wholeTo, b);
  return count;
}

SDL_Color VertexColour(uint8_t weight) {
  return SDL_Color{Clamp255(gState.tint[0]), Clamp255(gState.tint[1]), Clamp255(gState.tint[2]),
                   weight};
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
  if (right <= clip.x || left >= clip.x + clip.w || bottom <= clip.y || top >= clip.y + clip.h)
    return 0;
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  SDL_RenderSetClipRect(renderer, &clip);
  const uint8_t weight = ApplyBlend(texture, trans);
  const bool mirrored = x2 < x1, upsideDown = y2 < y1;
  const bool cut =
      left < clip.x || right > clip.x + clip.w || top < clip.y || bottom > clip.y + clip.h;
  SDL_SetTextureAlphaMod(texture, weight);
  SDL_SetTextureColorMod(texture, Clamp255(gState.tint[0]), Clamp255(gState.tint[1]),
                         Clamp255(gState.tint[2]));
  const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) |
                                                              (upsideDown ? SDL_FLIP_VERTICAL : 0));
  if (cut && internal::GetVideo().software) {
    // SDL's software copy cuts a stretched picture by rounding to whole
    // source texels and loses slivers narrower than one; hand it only
    // pieces that lie wholly inside the clip.
    Span xs[3], ys[3];
    const int nx = VisibleSpans(left, right, clip.x, clip.x + clip.w, width, mirrored, xs);
    const int ny = VisibleSpans(top, bottom, clip.y, clip.y + clip.h, height, upsideDown, ys);
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const SDL_Rect src{xs[i].texel, ys[j].texel, xs[i].texels, ys[j].texels};
        const SDL_Rect dst{xs[i].from, ys[j].from, xs[i].to - xs[i].from, ys[j].to - ys[j].from};
        SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, nullptr, flip);
      }
    }
    return 0;
  }
  const SDL_Rect src{0, 0, width, height};
  const SDL_Rect dst{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer, texture, &src, &dst);
  } else {
    SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, nullptr, flip);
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
  SDL_RenderSetClipRect(internal::GetVideo().renderer, &clip);
  const uint8_t weight = ApplyBlend(texture, trans);
  float fx[4], fy[4];
  for (int i = 0; i < 4; ++i) {
    fx[i] = static_cast<float>(x[i]);
    fy[i] = static_cast<float>(y[i]);
  }
  static const float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  static const float kV[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  RenderQuad(texture, fx, fy, kU, kV, VertexColour(weight));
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
  std::vector<uint32_t> pixels(static_cast<size_t>(internal::SCREEN_WIDTH) *
                               internal::SCREEN_HEIGHT);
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
