// The kit's own blitter against SDL's software renderer: for random
// pictures, stretches, mirrorings, clips, blend modes, tints and weights,
// every pixel it draws must be the one SDL draws for the same copy.
#include "platform/soft_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using kit::internal::BlitBlend;
using kit::internal::BlitPiece;

constexpr int W = 320, H = 240;

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  uint32_t* pixels() { return static_cast<uint32_t*>(surface->pixels); }
  int pitch() const { return surface->pitch / 4; }
};

uint32_t RandomTexel(std::mt19937& rng) {
  const uint32_t rgb = rng() & 0xFFFFFF;
  switch (rng() % 4) {
    case 0: return rgb;                // clear
    case 1: return 0xFF000000 | rgb;  // opaque
    default: return ((rng() % 256) << 24) | rgb;
  }
}

// A random picture as sprite cells look: random texels, and rows whose
// ends (or all of them) are one clear texel, which the kit leaves out of
// the runs it keeps. Returned with the extra column and row SDL's texture
// gets (copies of the last ones), `tw + 1` texels a row.
std::vector<uint32_t> RandomPicture(std::mt19937& rng, int tw, int th) {
  std::vector<uint32_t> texels(static_cast<size_t>(tw + 1) * (th + 1));
  const uint32_t clear = rng() & 0xFFFFFF;
  for (int y = 0; y < th; ++y) {
    uint32_t* row = texels.data() + static_cast<size_t>(y) * (tw + 1);
    for (int x = 0; x < tw; ++x) row[x] = RandomTexel(rng);
    const int kind = static_cast<int>(rng() % 4);
    const int left = kind == 0 ? 0 : static_cast<int>(rng() % (tw + 1));
    const int right = kind == 0 ? 0 : static_cast<int>(rng() % (tw + 1 - left));
    for (int x = 0; x < (kind == 3 ? tw : left); ++x) row[x] = clear;
    for (int x = tw - right; x < tw; ++x) row[x] = clear;
    row[tw] = row[tw - 1];
  }
  std::copy_n(texels.data() + static_cast<size_t>(th - 1) * (tw + 1), tw + 1,
              texels.data() + static_cast<size_t>(th) * (tw + 1));
  return texels;
}

// The same random opaque background on both canvases.
void SameRandomBackground(std::mt19937& rng, Canvas& a, Canvas& b) {
  for (int i = 0; i < W * H; ++i) {
    const uint32_t background = 0xFF000000 | (rng() & 0xFFFFFF);
    a.pixels()[i] = background;  // pitch is W for a 32-bit surface of this width
    b.pixels()[i] = background;
  }
}

// SDL's texture of a picture with its extra column and row, in the blend.
SDL_Texture* SdlPicture(SDL_Renderer* renderer, const std::vector<uint32_t>& texels, int tw,
                        int th, BlitBlend blend) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, tw + 1, th + 1);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, texels.data(), (tw + 1) * 4);
  SDL_SetTextureBlendMode(texture, blend == BlitBlend::None  ? SDL_BLENDMODE_NONE
                                   : blend == BlitBlend::Add ? SDL_BLENDMODE_ADD
                                                             : SDL_BLENDMODE_BLEND);
  return texture;
}

// Pixels whose colour differs (the alpha byte is never seen).
int DifferingColours(Canvas& a, Canvas& b) {
  int differing = 0;
  for (int i = 0; i < W * H; ++i)
    differing += (a.pixels()[i] & 0xFFFFFF) != (b.pixels()[i] & 0xFFFFFF);
  return differing;
}

// The runs the kit keeps of the picture (without its extra column and row).
struct Kept {
  kit::internal::TexelStore store;
  std::vector<kit::internal::CellTexels> cells;
  Kept(const std::vector<uint32_t>& texels, int tw, int th) {
    EXPECT_TRUE(kit::internal::KeepRows(texels.data(), tw + 1, {{0, 0, tw, th}}, &store, &cells));
  }
  const kit::internal::CellTexels& cell() const { return cells[0]; }
};

TEST(SoftBlitTest, EveryPixelAsSdlsSoftwareRendererDrawsIt) {
  ASSERT_EQ(SDL_Init(0), 0);
  std::mt19937 rng(20261212);
  int drawn = 0;
  for (int round = 0; round < 4000; ++round) {
    const int tw = 1 + static_cast<int>(rng() % 90), th = 1 + static_cast<int>(rng() % 70);
    const std::vector<uint32_t> texels = RandomPicture(rng, tw, th);
    BlitPiece p;
    p.src.x = static_cast<int>(rng() % tw);
    p.src.y = static_cast<int>(rng() % th);
    p.src.w = 1 + static_cast<int>(rng() % (tw - p.src.x));
    p.src.h = 1 + static_cast<int>(rng() % (th - p.src.y));
    const bool scaled = rng() % 2;
    p.dst.w = scaled ? 1 + static_cast<int>(rng() % 200) : p.src.w;
    p.dst.h = scaled ? 1 + static_cast<int>(rng() % 150) : p.src.h;
    p.dst.x = static_cast<int>(rng() % (W + 40)) - 40;
    p.dst.y = static_cast<int>(rng() % (H + 30)) - 30;
    p.turned = rng() % 2;
    p.flipX = p.turned && rng() % 2;
    p.flipY = p.turned && rng() % 3 == 0;
    p.blend = static_cast<BlitBlend>(rng() % 3);
    if (rng() % 2) p.alphaMod = static_cast<uint8_t>(rng() % 256);
    if (rng() % 3 == 0)
      for (uint8_t& m : p.colourMod) m = static_cast<uint8_t>(rng() % 256);
    if (rng() % 2) {
      p.clip = SDL_Rect{static_cast<int>(rng() % 100), static_cast<int>(rng() % 80), 0, 0};
      p.clip.w = 1 + static_cast<int>(rng() % (W - p.clip.x));
      p.clip.h = 1 + static_cast<int>(rng() % (H - p.clip.y));
    } else {
      p.clip = SDL_Rect{0, 0, W, H};
    }
    if (!kit::internal::OwnBlitterDraws(p)) continue;
    ++drawn;

    Canvas sdl, own;
    SameRandomBackground(rng, sdl, own);
    SDL_Texture* texture = SdlPicture(sdl.renderer, texels, tw, th, p.blend);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(texture, p.alphaMod);
    SDL_SetTextureColorMod(texture, p.colourMod[0], p.colourMod[1], p.colourMod[2]);
    SDL_RenderSetClipRect(sdl.renderer, &p.clip);
    if (p.turned) {
      const auto flip = static_cast<SDL_RendererFlip>((p.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                      (p.flipY ? SDL_FLIP_VERTICAL : 0));
      SDL_RenderCopyEx(sdl.renderer, texture, &p.src, &p.dst, 0.0, nullptr, flip);
    } else {
      SDL_RenderCopy(sdl.renderer, texture, &p.src, &p.dst);
    }
    SDL_RenderFlush(sdl.renderer);
    SDL_DestroyTexture(texture);
    kit::internal::BlitTo(Kept(texels, tw, th).cell(), p, own.pixels(), own.pitch());

    ASSERT_EQ(DifferingColours(sdl, own), 0)
        << "round " << round << " src " << p.src.x << "," << p.src.y << " " << p.src.w << "x"
        << p.src.h << " dst " << p.dst.x << "," << p.dst.y << " " << p.dst.w << "x" << p.dst.h
        << " turned " << p.turned << " flip " << p.flipX << p.flipY << " blend "
        << static_cast<int>(p.blend) << " alpha " << static_cast<int>(p.alphaMod) << " tint "
        << static_cast<int>(p.colourMod[0]) << "," << static_cast<int>(p.colourMod[1]) << ","
        << static_cast<int>(p.colourMod[2]);
  }
  EXPECT_GT(drawn, 1500);
  SDL_Quit();
}

}  // namespace

namespace {

// Triangles as the kit draws its four-corner pictures: corners anywhere
// (also off the screen), texture corners at the picture's corners or
// between, one colour for tint and weight.
TEST(SoftBlitTest, EveryTrianglePixelAsSdlsSoftwareRendererFillsIt) {
  ASSERT_EQ(SDL_Init(0), 0);
  std::mt19937 rng(77);
  for (int round = 0; round < 3000; ++round) {
    const int tw = 1 + static_cast<int>(rng() % 60), th = 1 + static_cast<int>(rng() % 50);
    const std::vector<uint32_t> texels = RandomPicture(rng, tw, th);
    kit::internal::BlitTriangle tri;
    SDL_Vertex vertices[3];
    for (int i = 0; i < 3; ++i) {
      const float u = rng() % 3 == 0 ? static_cast<float>(rng() % 101) / 100.0f : float(rng() % 2);
      const float v = rng() % 3 == 0 ? static_cast<float>(rng() % 101) / 100.0f : float(rng() % 2);
      const int x = static_cast<int>(rng() % (W + 200)) - 100;
      const int y = static_cast<int>(rng() % (H + 160)) - 80;
      vertices[i].position = SDL_FPoint{static_cast<float>(x), static_cast<float>(y)};
      vertices[i].tex_coord = SDL_FPoint{u, v};
      // As SDL turns them into texel and pixel coordinates.
      tri.texel[i] = SDL_Point{static_cast<int>(u * static_cast<float>(tw + 1)),
                               static_cast<int>(v * static_cast<float>(th + 1))};
      tri.corner[i] = SDL_Point{x, y};
    }
    // Three texture corners on the far edge would have SDL read past the
    // picture; the kit never asks for that.
    auto allAt = [&](auto coord, int edge) {
      return coord(tri.texel[0]) == edge && coord(tri.texel[1]) == edge && coord(tri.texel[2]) == edge;
    };
    if (allAt([](SDL_Point p) { return p.x; }, tw + 1) || allAt([](SDL_Point p) { return p.y; }, th + 1))
      continue;
    tri.colour = SDL_Color{255, 255, 255, 255};
    if (rng() % 2) tri.colour.a = static_cast<uint8_t>(rng() % 256);
    if (rng() % 3 == 0)
      tri.colour = SDL_Color{static_cast<uint8_t>(rng() % 256), static_cast<uint8_t>(rng() % 256),
                             static_cast<uint8_t>(rng() % 256), tri.colour.a};
    for (SDL_Vertex& v : vertices) v.color = tri.colour;
    tri.blend = static_cast<BlitBlend>(rng() % 3);
    if (rng() % 2) {
      tri.clip = SDL_Rect{static_cast<int>(rng() % 100), static_cast<int>(rng() % 80), 0, 0};
      tri.clip.w = 1 + static_cast<int>(rng() % (W - tri.clip.x));
      tri.clip.h = 1 + static_cast<int>(rng() % (H - tri.clip.y));
    } else {
      tri.clip = SDL_Rect{0, 0, W, H};
    }

    Canvas sdl, own;
    SameRandomBackground(rng, sdl, own);
    SDL_Texture* texture = SdlPicture(sdl.renderer, texels, tw, th, tri.blend);
    ASSERT_NE(texture, nullptr);
    SDL_RenderSetClipRect(sdl.renderer, &tri.clip);
    SDL_RenderGeometry(sdl.renderer, texture, vertices, 3, nullptr, 0);
    SDL_RenderFlush(sdl.renderer);
    SDL_DestroyTexture(texture);
    kit::internal::FillTriangle(Kept(texels, tw, th).cell(), tri, own.pixels(), own.pitch());

    ASSERT_EQ(DifferingColours(sdl, own), 0) << "round " << round;
  }
  SDL_Quit();
}

}  // namespace
