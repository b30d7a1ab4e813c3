// Image handles: creation from encoded bytes (one image, or the cells of a
// sheet), the creation state, release, queries and the textures behind a
// handle. Each cell is an image of its own with its own texture.
#include <deque>
#include <vector>

#include "platform/image_decode.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

constexpr int SLOT_BITS = 13;
constexpr int CAPACITY = 1 << SLOT_BITS;  // live images at once
constexpr uint32_t MAX_GENERATION = (1u << (31 - SLOT_BITS)) - 1;
constexpr int MAX_CELLS = 65536;

struct Image {
  bool live = false;
  uint32_t generation = 1;         // of the handle the slot gives out next
  SDL_Texture* texture = nullptr;  // alpha from mask, file and colour key
  SDL_Texture* opaque = nullptr;   // alpha 255 everywhere, made on first need
  bool fullyOpaque = false;        // texture is already opaque
  int width = 0;
  int height = 0;
  bool hadMask = false;
  int textureDepth = 16;
  int alphaFlag = 0;
};

struct Registry {
  std::vector<Image> slots = std::vector<Image>(CAPACITY);
  std::deque<int> freeSlots;  // oldest freed first, so handles come back slowly
  int live = 0;
  Registry() {
    for (int i = 0; i < CAPACITY; ++i) freeSlots.push_back(i);
  }
};
Registry gImages;

Image* Find(int handle) {
  if (handle <= 0) return nullptr;
  const int slot = handle & (CAPACITY - 1);
  const uint32_t generation = static_cast<uint32_t>(handle) >> SLOT_BITS;
  Image& image = gImages.slots[slot];
  if (!image.live || image.generation != generation) return nullptr;
  return &image;
}

void Free(int slot) {
  Image& image = gImages.slots[slot];
  if (image.texture) SDL_DestroyTexture(image.texture);
  if (image.opaque) SDL_DestroyTexture(image.opaque);
  const uint32_t next = image.generation + 1;
  image = Image{};
  image.generation = next;
  --gImages.live;
  // A slot whose handles are used up is retired, so no value comes back.
  if (next <= MAX_GENERATION) gImages.freeSlots.push_back(slot);
}

int ReleaseEverything() {
  int released = 0;
  for (int slot = 0; slot < CAPACITY; ++slot) {
    if (gImages.slots[slot].live) {
      Free(slot);
      ++released;
    }
  }
  return released;
}

// Alpha of every texel, decided once at creation: the mask's grey level, or
// the file's own alpha when the alpha flag is on, else opaque; then the
// colour key (exact RGB match) makes a texel fully transparent.
bool ApplyTransparency(internal::DecodedImage* picture, const void* mask, int maskSize) {
  const auto& state = internal::GetDrawState();
  if (mask) {
    internal::DecodedImage grey;
    if (!internal::DecodeImage(mask, maskSize, &grey)) return false;
    if (grey.width != picture->width || grey.height != picture->height) return false;
    for (size_t i = 0; i < picture->pixels.size(); ++i) {
      const uint32_t m = grey.pixels[i];
      const uint32_t luma =
          (299 * ((m >> 16) & 0xFF) + 587 * ((m >> 8) & 0xFF) + 114 * (m & 0xFF) + 500) / 1000;
      picture->pixels[i] = (picture->pixels[i] & 0x00FFFFFF) | (luma << 24);
    }
  } else if (state.alphaFlag == 0) {
    for (uint32_t& p : picture->pixels) p |= 0xFF000000;
  }
  if (state.keySet) {
    const uint32_t key =
        (uint32_t{state.key[0]} << 16) | (uint32_t{state.key[1]} << 8) | state.key[2];
    for (uint32_t& p : picture->pixels) {
      if ((p & 0x00FFFFFF) == key) p &= 0x00FFFFFF;
    }
  }
  return true;
}

struct CellRect {
  int x, y, w, h;
};

// The texture of one cell. SDL's software triangles map the texture's far
// edge onto the centre of its last texel; one extra column and row (copies
// of the last ones) let the picture's own edge fall on a texel edge. Copies
// to rectangles never read the extra texels.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const uint32_t* first, int pitchPixels, int w,
                         int h) {
  const bool padded = internal::GetVideo().software;
  const int tw = w + (padded ? 1 : 0), th = h + (padded ? 1 : 0);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                        // the kit's blitter reads the texels of streaming ones
                        padded ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, tw, th);
  if (!texture) return nullptr;
  int status = 0;
  if (!padded) {
    status = SDL_UpdateTexture(texture, nullptr, first, pitchPixels * 4);
  } else {
    std::vector<uint32_t> copy(static_cast<size_t>(tw) * th);
    for (int y = 0; y < th; ++y) {
      const uint32_t* row = first + static_cast<size_t>(y < h ? y : h - 1) * pitchPixels;
      uint32_t* out = &copy[static_cast<size_t>(y) * tw];
      for (int x = 0; x < tw; ++x) out[x] = row[x < w ? x : w - 1];
    }
    status = SDL_UpdateTexture(texture, nullptr, copy.data(), tw * 4);
  }
  if (status != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// Creates one image per rectangle (a rectangle with w 0 gives -1). On any
// failure everything made here is released again and false comes back.
bool CreateImages(const internal::DecodedImage& picture, const std::vector<CellRect>& cells,
                  bool hadMask, std::vector<int>* handles) {
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const auto& state = internal::GetDrawState();
  std::vector<int> made;
  bool ok = true;
  for (const CellRect& cell : cells) {
    if (cell.w == 0) {
      handles->push_back(-1);
      continue;
    }
    if ((info.max_texture_width > 0 && cell.w > info.max_texture_width) ||
        (info.max_texture_height > 0 && cell.h > info.max_texture_height) ||
        gImages.freeSlots.empty()) {
      ok = false;
      break;
    }
    const uint32_t* first = &picture.pixels[static_cast<size_t>(cell.y) * picture.width + cell.x];
    SDL_Texture* texture = MakeTexture(renderer, first, picture.width, cell.w, cell.h);
    if (!texture) {
      ok = false;
      break;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    bool opaque = true;
    for (int y = 0; y < cell.h && opaque; ++y) {
      const uint32_t* row = first + static_cast<size_t>(y) * picture.width;
      for (int x = 0; x < cell.w; ++x) {
        if ((row[x] >> 24) != 0xFF) {
          opaque = false;
          break;
        }
      }
    }
    const int slot = gImages.freeSlots.front();
    gImages.freeSlots.pop_front();
    Image& image = gImages.slots[slot];
    image.live = true;
    image.texture = texture;
    image.fullyOpaque = opaque;
    image.width = cell.w;
    image.height = cell.h;
    image.hadMask = hadMask;
    image.textureDepth = state.textureDepth;
    image.alphaFlag = state.alphaFlag;
    ++gImages.live;
    const int handle =
        static_cast<int>((image.generation << SLOT_BITS) | static_cast<uint32_t>(slot));
    made.push_back(handle);
    handles->push_back(handle);
  }
  if (!ok) {
    for (int handle : made) Free(handle & (CAPACITY - 1));
    handles->clear();
  }
  return ok;
}

// Everything both creation calls share; the handles in *handles.
int Create(const void* image, int imageSize, const void* mask, int maskSize, int count, int columns,
           int rows, int cellWidth, int cellHeight, bool wholeImage, std::vector<int>* handles) {
  if (internal::TakeImageCreationFault()) return -1;
  if (!internal::GetVideo().running) return -1;
  internal::DecodedImage picture;
  if (!internal::DecodeImage(image, imageSize, &picture)) return -1;
  if (!ApplyTransparency(&picture, mask, maskSize)) return -1;

  std::vector<CellRect> cells;
  if (wholeImage) {
    cells.push_back({0, 0, picture.width, picture.height});
  } else {
    if (count < 0 || count > MAX_CELLS || columns <= 0 || rows <= 0 || cellWidth <= 0 ||
        cellHeight <= 0)
      return -1;
    if (int64_t{columns} * cellWidth > picture.width || int64_t{rows} * cellHeight > picture.height)
      return -1;
    for (int k = 0; k < count; ++k) {
      const int64_t x = int64_t{k % columns} * cellWidth;
      const int64_t y = int64_t{k / columns} * cellHeight;
      // A cell reaching below the sheet has no picture: it gets -1.
      if (y + cellHeight > picture.height) {
        cells.push_back({0, 0, 0, 0});
      } else {
        cells.push_back({static_cast<int>(x), static_cast<int>(y), cellWidth, cellHeight});
      }
    }
  }
  int needed = 0;
  for (const CellRect& cell : cells) needed += cell.w > 0 ? 1 : 0;
  if (needed > static_cast<int>(gImages.freeSlots.size())) {
    internal::ExitAfterOverflow();
    return -1;
  }
  return CreateImages(picture, cells, mask != nullptr, handles) ? 0 : -1;
}

}  // namespace

namespace internal {

SDL_Texture* ImageTexture(int handle, bool opaque, int* width, int* height) {
  Image* image = Find(handle);
  if (!image) return nullptr;
  *width = image->width;
  *height = image->height;
  if (!opaque || image->fullyOpaque) return image->texture;
  if (!image->opaque) {
    // An XRGB copy: its alpha reads as 255 whatever the picture's was.
    SDL_Renderer* renderer = GetVideo().renderer;
    int tw = 0, th = 0;
    SDL_QueryTexture(image->texture, nullptr, nullptr, &tw, &th);
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, tw, th);
    if (!copy) return nullptr;
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, image->texture, nullptr, nullptr);
    TargetBackBuffer();
    image->opaque = copy;
  }
  return image->opaque;
}

bool ImageLive(int handle) { return Find(handle) != nullptr; }

bool ImageOpaque(int handle) {
  const Image* image = Find(handle);
  return image && image->fullyOpaque;
}

void DestroyAllImages() {
  // Nothing is presented after this: the recorded draws go unshown.
  ForgetComposedFrame();
  ReleaseEverything();
}

void ResetImages() {
  // Slot generations are kept, so no handle of an earlier test comes back.
  ReleaseEverything();
}

}  // namespace internal

int CreateGraphFromImageData(const void* image, int imageSize, const void* alphaImage,
                             int alphaSize, int, int) {
  std::vector<int> handles;
  int result = Create(image, imageSize, alphaImage, alphaSize, 1, 1, 1, 0, 0, true, &handles);
  if (result == 0) result = handles[0];
  internal::LogImage({testing::ImageEvent::Create, imageSize, alphaImage ? alphaSize : 0,
                      internal::Fnv1a(image, imageSize), 1, result});
  return result;
}

int CreateDivGraphsFromImageData(const void* image, int imageSize, int count, int columns, int rows,
                                 int cellWidth, int cellHeight, int* handles, int, int,
                                 const void* alphaImage, int alphaSize) {
  std::vector<int> made;
  int result = handles ? Create(image, imageSize, alphaImage, alphaSize, count, columns, rows,
                                cellWidth, cellHeight, false, &made)
                       : -1;
  if (result == 0) {
    for (size_t k = 0; k < made.size(); ++k) handles[k] = made[k];
  }
  internal::LogImage({testing::ImageEvent::CreateDiv, imageSize, alphaImage ? alphaSize : 0,
                      internal::Fnv1a(image, imageSize), count, result});
  return result;
}

int SelectTextureColorDepth(int bits) {
  if (bits != 16 && bits != 32) return -1;
  internal::GetDrawState().textureDepth = bits;
  return 0;
}

int SetGraphAlphaFlag(int on) {
  internal::GetDrawState().alphaFlag = on ? 1 : 0;
  return 0;
}

int ReleaseGraph(int graph, int) {
  if (!Find(graph)) return -1;
  // Draws recorded earlier in the frame still show the picture.
  internal::FlushDrawing();
  Free(graph & (CAPACITY - 1));
  internal::LogImage({testing::ImageEvent::Release, 0, 0, 0, 0, graph});
  return 0;
}

int ReleaseAllGraphs(int) {
  internal::FlushDrawing();
  const int released = ReleaseEverything();
  internal::LogImage({testing::ImageEvent::ReleaseAll, 0, 0, 0, released, 0});
  return 0;
}

int QueryGraphSize(int graph, int* width, int* height) {
  Image* image = Find(graph);
  if (!image) return -1;
  if (width) *width = image->width;
  if (height) *height = image->height;
  return 0;
}

namespace testing {

ImageInfo QueryImage(int handle) {
  Image* image = Find(handle);
  if (!image) return ImageInfo{false, 0, 0, false, 0, 0};
  return ImageInfo{true,           image->width,        image->height,
                   image->hadMask, image->textureDepth, image->alphaFlag};
}
int LiveImageCount() { return gImages.live; }
int CurrentTextureDepth() { return internal::GetDrawState().textureDepth; }
int CurrentAlphaFlag() { return internal::GetDrawState().alphaFlag; }

}  // namespace testing
}  // namespace kit
