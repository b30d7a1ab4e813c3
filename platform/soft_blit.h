// The kit's own blitter for the software path: copies a piece of a picture
// onto the 640 x 480 picture with exactly the colours SDL's software
// renderer gives for the same copy, without its temporary surfaces and with
// transparent texels skipped.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/cell_texels.h"

namespace kit::internal {

enum class BlitBlend : uint8_t { None, Blend, Add };

struct BlitPiece {
  SDL_Rect src{};   // texels of the picture
  SDL_Rect dst{};   // screen pixels they are stretched over
  SDL_Rect clip{};  // the part of the screen that may change
  bool flipX = false, flipY = false;
  // As SDL_RenderCopyEx draws it (stretched and turned first, then blended
  // texel for pixel) rather than as SDL_RenderCopy does.
  bool turned = false;
  BlitBlend blend = BlitBlend::Blend;
  uint8_t alphaMod = 255;
  uint8_t colourMod[3] = {255, 255, 255};
};

// SDL's generic blend of one texel onto one pixel: tint and weight with
// /255, premultiplied, then blended or added with /255. A texel that ends
// up clear leaves the pixel.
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

// True when BlitTo reproduces SDL's result for the piece; the others are
// left to SDL.
bool OwnBlitterDraws(const BlitPiece& piece);

// Target as 0xAARRGGBB words, its pitch in words.
void BlitTo(const CellTexels& cell, const BlitPiece& piece, uint32_t* target, int targetPitch);

}  // namespace kit::internal

namespace kit::internal {

// One textured triangle as SDL's software renderer fills it (SDL_RenderGeometry
// with three vertices of one colour): the same pixels (top-left rule from
// pixel centres), the same texel for each and the same colours.
struct BlitTriangle {
  SDL_Point texel[3];   // texel coordinates of the corners, as SDL computes them
  SDL_Point corner[3];  // screen pixels of the corners
  SDL_Rect clip{};      // the part of the screen that may change
  SDL_Color colour{255, 255, 255, 255};
  BlitBlend blend = BlitBlend::Blend;
};

// The triangle's texel coordinates are those of the picture with one extra
// column and row, copies of its last ones, as the kit's textures have them
// for SDL's own fill.
void FillTriangle(const CellTexels& cell, BlitTriangle triangle, uint32_t* target,
                  int targetPitch);

}  // namespace kit::internal
