// Rasterising one recorded clear or draw into the back buffer with SDL's
// renderer: blend, weight, tint and clip as they stood at the game's call.
#include <algorithm>

#include "platform/kit_internal.h"
#include "platform/soft_blit.h"

namespace kit::internal {
namespace {

// Coordinates beyond this draw nothing rather than overflow the rasteriser.
constexpr int64_t COORD_LIMIT = 1 << 24;

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The clip rectangle intersected with the screen; false when nothing is left.
bool EffectiveClip(const DrawOp& op, SDL_Rect* rect) {
  const int left = std::max(op.clip[0], 0);
  const int top = std::max(op.clip[1], 0);
  const int right = std::min(op.clip[2], SCREEN_WIDTH);
  const int bottom = std::min(op.clip[3], SCREEN_HEIGHT);
  if (right <= left || bottom <= top) return false;
  *rect = SDL_Rect{left, top, right - left, bottom - top};
  return true;
}

// trans 0 draws the picture opaque; modes 1 and 2 then need the copy whose
// alpha is 255, as SDL's blend factors always read the texture's alpha.
bool NeedsOpaqueCopy(const DrawOp& op) { return op.trans == 0 && op.blendMode != 0; }

// True when the draw puts the picture's own colours on the screen
// unchanged: no tint, full weight, and blending that cannot let anything
// through because every texel is opaque. Such a copy needs no blending.
bool PlainOpaqueCopy(const DrawOp& op) {
  if (op.tint[0] < 255 || op.tint[1] < 255 || op.tint[2] < 255) return false;
  if (op.blendMode == 2) return false;
  if (op.blendMode == 1 && op.blendWeight < 255) return false;
  return op.trans == 0 || ImageOpaque(op.graph);
}

// SDL's blend mode for the draw.
SDL_BlendMode BlendModeOf(const DrawOp& op) {
  switch (op.blendMode) {
    case 1:
      return SDL_BLENDMODE_BLEND;
    case 2:
      return SDL_BLENDMODE_ADD;
    default:  // no blend: the weight is ignored
      return op.trans == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  }
}

// The alpha the draw's weight gives (full without a blend).
uint8_t WeightOf(const DrawOp& op) { return op.blendMode == 0 ? 255 : Clamp255(op.blendWeight); }

BlitBlend BlitBlendOf(SDL_BlendMode blend) {
  return blend == SDL_BLENDMODE_NONE  ? BlitBlend::None
         : blend == SDL_BLENDMODE_ADD ? BlitBlend::Add
                                      : BlitBlend::Blend;
}

SDL_BlendMode SdlBlendOf(BlitBlend blend) {
  return blend == BlitBlend::None  ? SDL_BLENDMODE_NONE
         : blend == BlitBlend::Add ? SDL_BLENDMODE_ADD
                                   : SDL_BLENDMODE_BLEND;
}

// The picture a draw shows: its size, its runs of texels when the kit's
// blitter can read them, and its SDL texture, made only when SDL draws.
class Picture {
 public:
  Picture(int graph, bool opaque) : graph_(graph), opaque_(opaque) {}
  // Waits for the picture if it is still decoding; false when it draws
  // nothing (released, or its body did not decode).
  bool Open() {
    // The opaque copy of a picture is SDL's to make and draw; a picture
    // that is opaque already is its own copy.
    if (!opaque_ || ImageOpaque(graph_)) texels_ = ImageTexels(graph_, &width_, &height_);
    return texels_ || Texture();
  }
  int width() const { return width_; }
  int height() const { return height_; }
  // For the kit's own drawing: what SDL has queued lands first.
  const CellTexels* Texels() const {
    if (texels_) SDL_RenderFlush(GetVideo().renderer);
    return texels_;
  }
  SDL_Texture* Texture() {
    if (!texture_) texture_ = ImageTexture(graph_, opaque_, &width_, &height_);
    return texture_;
  }

 private:
  int graph_;
  bool opaque_;
  int width_ = 0, height_ = 0;
  const CellTexels* texels_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

// The kit's own fill of the quad's two triangles on the software path;
// false when SDL must draw it.
bool FillQuadOwn(Picture& picture, const float (&x)[4], const float (&y)[4],
                 const float (&u)[4], const float (&v)[4], SDL_Color colour, SDL_BlendMode blend,
                 const SDL_Rect& clip) {
  const Video& video = GetVideo();
  const CellTexels* texels = picture.Texels();
  if (!texels) return false;
  // Texel coordinates as SDL computes them on the kit's textures, which
  // have one extra column and row.
  const int tw = picture.width() + 1, th = picture.height() + 1;
  static const int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (const auto& corners : kTriangles) {
    BlitTriangle triangle;
    for (int i = 0; i < 3; ++i) {
      const int k = corners[i];
      // As SDL turns vertices into texel and pixel coordinates.
      triangle.texel[i] = SDL_Point{static_cast<int>(u[k] * static_cast<float>(tw)),
                                    static_cast<int>(v[k] * static_cast<float>(th))};
      triangle.corner[i] = SDL_Point{static_cast<int>(x[k]), static_cast<int>(y[k])};
    }
    triangle.clip = clip;
    triangle.colour = colour;
    triangle.blend = BlitBlendOf(blend);
    FillTriangle(*texels, triangle, static_cast<uint32_t*>(video.backSurface->pixels),
                 video.backSurface->pitch / 4);
  }
  return true;
}

// Draws the picture onto a four-corner shape (top-left, top-right,
// bottom-right, bottom-left) with the texture corners given by u and v.
void RenderQuad(Picture& picture, const float (&x)[4], const float (&y)[4], const float (&u)[4],
                const float (&v)[4], SDL_Color colour, SDL_BlendMode blend, const SDL_Rect& clip) {
  if (FillQuadOwn(picture, x, y, u, v, colour, blend, clip)) return;
  SDL_Texture* texture = picture.Texture();
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_Renderer* renderer = GetVideo().renderer;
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
  if (!GetVideo().software) {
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

// The style's blend, weight and tint on the texture, as SDL's copies read
// them.
void ApplyStyle(SDL_Texture* texture, const BlitPiece& style) {
  SDL_SetTextureBlendMode(texture, SdlBlendOf(style.blend));
  SDL_SetTextureAlphaMod(texture, style.alphaMod);
  SDL_SetTextureColorMod(texture, style.colourMod[0], style.colourMod[1], style.colourMod[2]);
}

// One copy of a piece of the picture, as SDL_RenderCopy (or, when turned,
// SDL_RenderCopyEx) draws it with the draw's blend, weight and tint (in
// `style`). On the software path the kit's own blitter draws the pieces it
// reproduces exactly, straight into the picture's pixels; SDL draws the
// rest.
void CopyPiece(Picture& picture, const BlitPiece& style, const SDL_Rect& src,
               const SDL_Rect& dst, SDL_RendererFlip flip, bool turned) {
  const Video& video = GetVideo();
  BlitPiece piece = style;
  piece.src = src;
  piece.dst = dst;
  piece.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
  piece.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  piece.turned = turned;
  if (OwnBlitterDraws(piece)) {
    if (const CellTexels* texels = picture.Texels()) {
      BlitTo(*texels, piece, static_cast<uint32_t*>(video.backSurface->pixels),
             video.backSurface->pitch / 4);
      return;
    }
  }
  SDL_Texture* texture = picture.Texture();
  if (!texture) return;
  ApplyStyle(texture, piece);
  if (turned && flip != SDL_FLIP_NONE) {
    SDL_RenderCopyEx(video.renderer, texture, &src, &dst, 0.0, nullptr, flip);
  } else {
    SDL_RenderCopy(video.renderer, texture, &src, &dst);
  }
}

void ComposeClear() {
  const auto& video = GetVideo();
  SDL_RenderSetClipRect(video.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(video.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
  SDL_RenderClear(video.renderer);
}

void ComposeExtend(const DrawOp& op) {
  Picture picture(op.graph, NeedsOpaqueCopy(op));
  if (!picture.Open()) return;
  const int width = picture.width(), height = picture.height();
  const int x1 = op.x[0], y1 = op.y[0], x2 = op.x[1], y2 = op.y[1];
  const int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  const int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return;
  if (left < -COORD_LIMIT || right > COORD_LIMIT || top < -COORD_LIMIT || bottom > COORD_LIMIT)
    return;
  SDL_Rect clip;
  if (!EffectiveClip(op, &clip)) return;
  if (right <= clip.x || left >= clip.x + clip.w || bottom <= clip.y || top >= clip.y + clip.h)
    return;
  SDL_Renderer* renderer = GetVideo().renderer;
  SDL_RenderSetClipRect(renderer, &clip);
  const bool mirrored = x2 < x1, upsideDown = y2 < y1;
  const bool cut =
      left < clip.x || right > clip.x + clip.w || top < clip.y || bottom > clip.y + clip.h;
  // Blend, weight and tint, for the kit's blitter and for SDL.
  BlitPiece style;
  style.clip = clip;
  style.alphaMod = WeightOf(op);
  for (int i = 0; i < 3; ++i) style.colourMod[i] = Clamp255(op.tint[i]);
  const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((mirrored ? SDL_FLIP_HORIZONTAL : 0) |
                                                              (upsideDown ? SDL_FLIP_VERTICAL : 0));
  const bool unscaled = right - left == width && bottom - top == height;
  if (unscaled && flip == SDL_FLIP_NONE) {
    // Texel for pixel: the visible part is one copy (no pieces needed), and
    // an opaque picture at full strength is copied without blending, which
    // gives the same colours for a fraction of the work.
    style.blend = BlitBlendOf(PlainOpaqueCopy(op) ? SDL_BLENDMODE_NONE : BlendModeOf(op));
    const int visLeft = std::max<int>(static_cast<int>(left), clip.x);
    const int visTop = std::max<int>(static_cast<int>(top), clip.y);
    const int visRight = std::min<int>(static_cast<int>(right), clip.x + clip.w);
    const int visBottom = std::min<int>(static_cast<int>(bottom), clip.y + clip.h);
    const SDL_Rect src{visLeft - static_cast<int>(left), visTop - static_cast<int>(top),
                       visRight - visLeft, visBottom - visTop};
    const SDL_Rect dst{visLeft, visTop, visRight - visLeft, visBottom - visTop};
    CopyPiece(picture, style, src, dst, SDL_FLIP_NONE, false);
    return;
  }
  style.blend = BlitBlendOf(BlendModeOf(op));
  if (cut && GetVideo().software) {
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
        CopyPiece(picture, style, src, dst, flip, true);
      }
    }
    return;
  }
  const SDL_Rect src{0, 0, width, height};
  const SDL_Rect dst{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
  CopyPiece(picture, style, src, dst, flip, flip != SDL_FLIP_NONE);
}

void ComposeModi(const DrawOp& op) {
  Picture picture(op.graph, NeedsOpaqueCopy(op));
  if (!picture.Open()) return;
  for (int i = 0; i < 4; ++i) {
    if (op.x[i] < -COORD_LIMIT || op.x[i] > COORD_LIMIT || op.y[i] < -COORD_LIMIT ||
        op.y[i] > COORD_LIMIT)
      return;
  }
  SDL_Rect clip;
  if (!EffectiveClip(op, &clip)) return;
  SDL_RenderSetClipRect(GetVideo().renderer, &clip);
  float fx[4], fy[4];
  for (int i = 0; i < 4; ++i) {
    fx[i] = static_cast<float>(op.x[i]);
    fy[i] = static_cast<float>(op.y[i]);
  }
  static const float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  static const float kV[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  const SDL_Color colour{Clamp255(op.tint[0]), Clamp255(op.tint[1]), Clamp255(op.tint[2]),
                        WeightOf(op)};
  RenderQuad(picture, fx, fy, kU, kV, colour, BlendModeOf(op), clip);
}

}  // namespace

bool CoversScreenOpaquely(const DrawOp& op) {
  if (op.kind != DrawOp::Extend || !PlainOpaqueCopy(op)) return false;
  Picture picture(op.graph, false);
  if (!picture.Open()) return false;
  const int width = picture.width(), height = picture.height();
  const int x1 = op.x[0], y1 = op.y[0], x2 = op.x[1], y2 = op.y[1];
  if (x2 < x1 || y2 < y1) return false;
  if (int64_t{x2} - x1 != width || int64_t{y2} - y1 != height) return false;
  SDL_Rect clip;
  if (!EffectiveClip(op, &clip)) return false;
  return clip.x == 0 && clip.y == 0 && clip.w == SCREEN_WIDTH && clip.h == SCREEN_HEIGHT &&
         x1 <= 0 && y1 <= 0 && x2 >= SCREEN_WIDTH && y2 >= SCREEN_HEIGHT;
}

void ComposeOp(const DrawOp& op) {
  if (!GetVideo().running) return;
  TargetBackBuffer();
  switch (op.kind) {
    case DrawOp::Clear:
      ComposeClear();
      break;
    case DrawOp::Extend:
      ComposeExtend(op);
      break;
    case DrawOp::Modi:
      ComposeModi(op);
      break;
  }
}

}  // namespace kit::internal
