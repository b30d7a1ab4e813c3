// Fuzzes BMP decoding through image creation.
#include <SDL.h>

#include "image_fuzz.h"

namespace {

using image_fuzz::Bytes;

Bytes Encode(int width, int height, Uint32 format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
  if (!surface) return {};
  if (surface->format->palette) {
    SDL_Color colours[3] = {{0, 255, 0, 255}, {200, 10, 10, 255}, {1, 2, 3, 255}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 3);
  }
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int i = 0; i < surface->pitch * height; ++i) pixels[i] = static_cast<uint8_t>(i % 3);
  Bytes out(static_cast<size_t>(width) * height * 4 + 2048);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  SDL_SaveBMP_RW(surface, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return out;
}

// A 4 x 2 picture with 5-6-5 bit fields, which SDL's writer never makes.
Bytes Bitfield565() {
  Bytes out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t offset = 14 + 40 + 12, pixelBytes = 4 * 2 * 2;
  out = {'B', 'M'};
  put(offset + pixelBytes, 4), put(0, 4), put(offset, 4);
  put(40, 4), put(4, 4), put(2, 4), put(1, 2), put(16, 2), put(3, 4);  // BI_BITFIELDS
  put(pixelBytes, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
  put(0xF800, 4), put(0x07E0, 4), put(0x001F, 4);
  for (uint32_t p : {0x07E0u, 0xFFFFu, 0x0000u, 0xF81Fu, 0x7BEFu, 0x07C0u, 0x001Fu, 0x07E0u}) {
    put(p, 2);
  }
  return out;
}

const std::vector<Bytes>& Bases() {
  static const std::vector<Bytes> bases = {
      Encode(5, 3, SDL_PIXELFORMAT_RGB24),
      Encode(5, 3, SDL_PIXELFORMAT_ARGB8888),
      Encode(6, 4, SDL_PIXELFORMAT_INDEX8),
      Bitfield565(),
  };
  return bases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  image_fuzz::StartKitOnce();
  static const Bytes kMagic = {'B', 'M'};
  image_fuzz::Exercise(image_fuzz::Candidate(data, size, kMagic, Bases()));
  return 0;
}
