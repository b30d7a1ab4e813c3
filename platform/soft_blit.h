// The kit's own blitter for the software path: copies a piece of a picture
// onto the 640 x 480 picture with exactly the colours SDL's software
// renderer gives for the same copy, without its temporary surfaces and with
// transparent texels skipped.
#pragma once

#include <SDL.h>

#include <cstdint>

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

// True when BlitTo reproduces SDL's result for the piece; the others are
// left to SDL.
bool OwnBlitterDraws(const BlitPiece& piece);

// Texels and target as 0xAARRGGBB words; pitches in words.
void BlitTo(const uint32_t* texels, int texelPitch, const BlitPiece& piece, uint32_t* target,
            int targetPitch);

}  // namespace kit::internal
