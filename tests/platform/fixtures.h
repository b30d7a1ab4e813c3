// Small pictures encoded in the test itself, and a fixture that starts the
// kit headless.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/testing.h"

namespace kit_test {

using Bytes = std::vector<uint8_t>;

// Pixels as 0xAARRGGBB, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture Solid(int width, int height, uint32_t argb);

Bytes EncodePng(const Picture& picture, bool withAlpha);
// Grey levels (each pixel's blue byte), 8 or 16 bits, interlaced.
Bytes EncodeGreyPng(const Picture& picture, int bitDepth);
Bytes EncodeJpeg(const Picture& picture, int quality = 100);
// SDL's writer: 24 bits for RGB24, 32 with alpha for ARGB8888.
Bytes EncodeBmp(const Picture& picture, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGB24);

// A file of tests/encoded, written by a public encoder; empty if missing.
Bytes ReadEncoded(const std::string& name);

constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t GREY = 0xFF808080;

// The kit reset, headless and started; reset again afterwards.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates an image from a PNG of the picture (no mask).
  int MakeImage(const Picture& picture);
  // The back buffer pixel at (x, y).
  static uint32_t Pixel(const std::vector<uint32_t>& screen, int x, int y) {
    return screen[static_cast<size_t>(y) * 640 + x];
  }
};

}  // namespace kit_test
