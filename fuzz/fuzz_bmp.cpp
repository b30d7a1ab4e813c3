// Fuzzes BMP decoding through image creation.
#include <SDL.h>

#include "image_fuzz.h"
#include "tests/bmp_writer.h"

namespace {

using image_fuzz::Bytes;

// Builds a small BMP with SDL's own writer from a fresh surface of the given size and pixel
// format. It returns an empty vector when the surface cannot be made.
Bytes Encode(int width, int height, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
  if (!surface) return {};
  if (surface->format->palette) {
    SDL_Color colours[3] = {{0, 255, 0, 255}, {200, 10, 10, 255}, {1, 2, 3, 255}};
    // The palette gets exactly three entries, so every index byte the fill below writes (0, 1 or
    // 2) names a set colour.
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 3);
  }
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  // Fills every byte of each row, including the padding up to the pitch, with the repeating values
  // 0, 1, 2.
  for (int i = 0; i < surface->pitch * height; ++i) pixels[i] = static_cast<uint8_t>(i % 3);
  // Four bytes a pixel plus 2048 for headers and palette; for a 6 x 4 surface that is 96 + 2048 =
  // 2144 bytes. The vector is then cut to the length the writer reports through SDL_RWtell.
  Bytes out(static_cast<size_t>(width) * height * 4 + 2048);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  SDL_SaveBMP_RW(surface, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return out;
}

const std::vector<Bytes>& Bases() {
  // The files are built once, on the first call, and shared by every later input; Candidate picks
  // one by the input's second byte.
  static const std::vector<Bytes> bases = {
      Encode(5, 3, SDL_PIXELFORMAT_RGB24),
      Encode(5, 3, SDL_PIXELFORMAT_ARGB8888),
      Encode(6, 4, SDL_PIXELFORMAT_INDEX8),
      // A 4 x 2 picture with 5-6-5 bit fields, which SDL's writer never makes.
      bmp_writer::SixteenBitBmp(4,
                                {0x07E0, 0xFFFF, 0x0000, 0xF81F, 0x7BEF, 0x07C0, 0x001F, 0x07E0},
                                {0xF800, 0x07E0, 0x001F}),
  };
  return bases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The kit starts before the first decode; the function always returns 0, as libFuzzer expects.
  image_fuzz::StartKitOnce();
  static const Bytes kMagic = {'B', 'M'};
  image_fuzz::Exercise(image_fuzz::Candidate(data, size, kMagic, Bases()));
  return 0;
}
