// Per-pixel arithmetic of SDL's software blitters, reproduced exactly:
// - a copy texel for pixel with plain blending: the alpha-blend loop
//   (alpha 0 leaves the pixel, 255 copies, else (s*a >> 8) + (d*(255-a) >> 8));
// - everything else (stretched, tinted, weighted or additive): the generic
//   loop, which tints and weights with /255, premultiplies, then blends or
//   adds with /255;
// - stretching: nearest texel on 16.16 fixed point from half a step.
#include "platform/soft_blit.h"

#include <algorithm>

namespace kit::internal {
namespace {

// SDL turns a picture only when it is mirrored; an unmirrored turned copy
// is a plain copy.
bool Turned(const BlitPiece& p) { return p.turned && (p.flipX || p.flipY); }

bool Unscaled(const BlitPiece& p) { return p.src.w == p.dst.w && p.src.h == p.dst.h; }

bool Modulated(const BlitPiece& p) {
  return p.alphaMod != 255 || p.colourMod[0] != 255 || p.colourMod[1] != 255 ||
         p.colourMod[2] != 255;
}

bool Inside(const SDL_Rect& r, const SDL_Rect& clip) {
  return r.x >= clip.x && r.y >= clip.y && r.x + r.w <= clip.x + clip.w &&
         r.y + r.h <= clip.y + clip.h;
}

inline uint32_t AlphaBlend(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return (s & 0x00FFFFFF) | (d & 0xFF000000);
  const uint32_t na = 255 - a;
  const uint32_t r = ((((s >> 16) & 0xFF) * a) >> 8) + ((((d >> 16) & 0xFF) * na) >> 8);
  const uint32_t g = ((((s >> 8) & 0xFF) * a) >> 8) + ((((d >> 8) & 0xFF) * na) >> 8);
  const uint32_t b = (((s & 0xFF) * a) >> 8) + (((d & 0xFF) * na) >> 8);
  const uint32_t da = ((a * 255) >> 8) + ((((d >> 24) & 0xFF) * na) >> 8);
  return (da << 24) | (r << 16) | (g << 8) | b;
}

struct Generic {
  bool add;
  bool colourMod, alphaMod;
  uint32_t mod[3], amod;

  inline uint32_t operator()(uint32_t s, uint32_t d) const {
    uint32_t a = s >> 24;
    if (alphaMod) a = a * amod / 255;
    if (a == 0) return d;  // nothing of the texel reaches the screen
    uint32_t c[3] = {(s >> 16) & 0xFF, (s >> 8) & 0xFF, s & 0xFF};
    if (colourMod) {
      for (int i = 0; i < 3; ++i) c[i] = c[i] * mod[i] / 255;
    }
    if (a < 255) {
      for (int i = 0; i < 3; ++i) c[i] = c[i] * a / 255;
    }
    const uint32_t dc[3] = {(d >> 16) & 0xFF, (d >> 8) & 0xFF, d & 0xFF};
    const uint32_t da = d >> 24;
    uint32_t out[3], outA;
    if (add) {
      for (int i = 0; i < 3; ++i) out[i] = std::min<uint32_t>(255, c[i] + dc[i]);
      outA = da;
    } else {
      for (int i = 0; i < 3; ++i) out[i] = c[i] + (255 - a) * dc[i] / 255;
      outA = a + (255 - a) * da / 255;
    }
    return (outA << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
  }
};

// Source texel columns (or rows) for the pixels of the destination: half a
// step in, then one step a pixel, on 16.16 fixed point; mirrored after the
// stretch when the piece is turned.
void TexelSteps(int srcFrom, int srcCount, int dstCount, bool flip, int first, int count,
                int* out) {
  const uint32_t step = (static_cast<uint32_t>(srcCount) << 16) / static_cast<uint32_t>(dstCount);
  for (int k = 0; k < count; ++k) {
    int i = first + k;
    if (flip) i = dstCount - 1 - i;
    out[k] = srcFrom + static_cast<int>((step / 2 + static_cast<uint32_t>(i) * step) >> 16);
  }
}

template <typename Op>
void Run(const uint32_t* texels, int texelPitch, const int* xs, int w, const int* ys, int h,
         uint32_t* target, int targetPitch, int x0, int y0, Op op) {
  for (int j = 0; j < h; ++j) {
    const uint32_t* row = texels + static_cast<size_t>(ys[j]) * texelPitch;
    uint32_t* out = target + static_cast<size_t>(y0 + j) * targetPitch + x0;
    for (int i = 0; i < w; ++i) out[i] = op(row[xs[i]], out[i]);
  }
}

}  // namespace

bool OwnBlitterDraws(const BlitPiece& p) {
  if (p.src.w <= 0 || p.src.h <= 0 || p.dst.w <= 0 || p.dst.h <= 0) return false;
  if (p.dst.w > 4096 || p.dst.h > 4096) return false;
  // Copies without blending that are tinted go through SDL's mask steps.
  if (p.blend == BlitBlend::None && Modulated(p)) return false;
  if (Turned(p)) return Inside(p.dst, p.clip);
  if (!Unscaled(p)) return Inside(p.dst, p.clip) && !(p.flipX || p.flipY);
  return !(p.flipX || p.flipY);
}

void BlitTo(const uint32_t* texels, int texelPitch, const BlitPiece& p, uint32_t* target,
            int targetPitch) {
  // The visible part of the destination.
  const int left = std::max(p.dst.x, p.clip.x), top = std::max(p.dst.y, p.clip.y);
  const int right = std::min(p.dst.x + p.dst.w, p.clip.x + p.clip.w);
  const int bottom = std::min(p.dst.y + p.dst.h, p.clip.y + p.clip.h);
  if (right <= left || bottom <= top) return;
  const int w = right - left, h = bottom - top;
  int xs[4096], ys[4096];
  TexelSteps(p.src.x, p.src.w, p.dst.w, p.flipX, left - p.dst.x, w, xs);
  TexelSteps(p.src.y, p.src.h, p.dst.h, p.flipY, top - p.dst.y, h, ys);
  // The last blend of a turned piece, and any copy texel for pixel, goes
  // through the blitter SDL picks for an unstretched copy.
  const bool unscaledBlit = Turned(p) || Unscaled(p);
  if (p.blend == BlitBlend::None) {
    Run(texels, texelPitch, xs, w, ys, h, target, targetPitch, left, top,
        [](uint32_t s, uint32_t) { return s; });
  } else if (p.blend == BlitBlend::Blend && !Modulated(p) && unscaledBlit) {
    Run(texels, texelPitch, xs, w, ys, h, target, targetPitch, left, top, AlphaBlend);
  } else {
    const Generic op{p.blend == BlitBlend::Add,
                     p.colourMod[0] != 255 || p.colourMod[1] != 255 || p.colourMod[2] != 255,
                     p.alphaMod != 255,
                     {p.colourMod[0], p.colourMod[1], p.colourMod[2]},
                     p.alphaMod};
    Run(texels, texelPitch, xs, w, ys, h, target, targetPitch, left, top, op);
  }
}

}  // namespace kit::internal
