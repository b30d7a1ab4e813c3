// Image handles: creation from encoded bytes (one image, or the cells of a
// sheet), the creation state, release, queries and the textures behind a
// handle. Each cell is an image of its own: with its own texture, or on the
// software path with its runs of texels, which the kit's blitter reads (a
// texture is then made only for the draws SDL makes).
//
// A creation checks what decides its result (the headers, the sizes, the
// cells) and gives its handles at once; the bodies are decoded by worker
// threads. Finished pictures are taken over on the main thread, a few at a
// time while the frame loop waits, or at once when one is drawn.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/image_decode.h"
#include "platform/image_jobs.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

constexpr int SLOT_BITS = 13;
constexpr int CAPACITY = 1 << SLOT_BITS;  // live images at once
constexpr uint32_t MAX_GENERATION = (1u << (31 - SLOT_BITS)) - 1;
constexpr int MAX_CELLS = 65536;
// Finished pictures are uploaded while the frame loop waits: at most this
// long per call, and not within this many milliseconds of the frame. A
// versus frame's own work is about a millisecond, so a third of the gap
// still leaves most of it idle, and a whole battle's pictures are up before
// its first frame.
constexpr int UPLOAD_BUDGET_US = 6000;
constexpr int32_t UPLOAD_MARGIN_MS = 2;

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
  // When the kit's blitter draws: the cell's runs of texels, and the store
  // that holds them. The texture is then made only if SDL must draw it.
  std::shared_ptr<const internal::TexelStore> store;
  internal::CellTexels texels;
  // Until its texture is made: the job decoding the picture, and the cell.
  std::shared_ptr<internal::ImageJob> job;
  int cell = 0;
  bool failed = false;  // the body did not decode: draws nothing
};

struct Registry {
  std::vector<Image> slots = std::vector<Image>(CAPACITY);
  std::deque<int> freeSlots;  // oldest freed first, so handles come back slowly
  int live = 0;
  // Jobs with cells still waiting for their textures, oldest first; each
  // with the slots of its cells.
  struct Pending {
    std::shared_ptr<internal::ImageJob> job;
    std::vector<int> slots;
  };
  std::deque<Pending> pending;
  bool trimDue = false;  // a load settled: give freed memory back
  int workersWanted = -1;  // -1 the machine's choice, 0 on the creating thread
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

// The cell no longer waits for its texture; a job no cell waits for is
// dropped (skipped if no worker started it yet).
void LetGoOfJob(Image& image) {
  if (!image.job) return;
  auto job = std::move(image.job);
  if (--job->cellsWaiting == 0) {
    internal::CancelImageJob(job);
    if (internal::ImageJobFinished(*job)) job->picture.pixels.Reset();
  }
}

void Free(int slot) {
  Image& image = gImages.slots[slot];
  LetGoOfJob(image);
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
  gImages.pending.clear();
  for (int slot = 0; slot < CAPACITY; ++slot) {
    if (gImages.slots[slot].live) {
      Free(slot);
      ++released;
    }
  }
  return released;
}

// The texture of one cell. SDL's software triangles map the texture's far
// edge onto the centre of its last texel; one extra column and row (copies
// of the last ones) let the picture's own edge fall on a texel edge. Copies
// to rectangles never read the extra texels. The rows come from the decoded
// picture (`first`, `pitchPixels` apart) or from a cell's runs.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const uint32_t* first, int pitchPixels, int w,
                         int h, const internal::CellTexels* cell = nullptr) {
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
    // Written straight into the streaming texture's own texels: one copy
    // per row, the extra texel and the extra row.
    void* texels = nullptr;
    int pitch = 0;
    status = SDL_LockTexture(texture, nullptr, &texels, &pitch);
    if (status == 0) {
      auto* out = static_cast<uint32_t*>(texels);
      const int outPitch = pitch / 4;
      if (cell) internal::ExpandCell(*cell, out, outPitch);
      for (int y = 0; y < th; ++y) {
        uint32_t* row = out + static_cast<size_t>(y) * outPitch;
        if (y == h) {
          std::memcpy(row, row - outPitch, static_cast<size_t>(w) * 4);
        } else if (!cell) {
          std::memcpy(row, first + static_cast<size_t>(y) * pitchPixels, static_cast<size_t>(w) * 4);
        }
        row[w] = row[w - 1];
      }
      SDL_UnlockTexture(texture);
    }
  }
  if (status != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

// The decode workers as the tests or the machine want them: one per core
// beside the main thread's, at least one, started with the first creation.
int WorkersWanted() {
  if (gImages.workersWanted >= 0) return gImages.workersWanted;
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 8);
}

void EnsureWorkers() {
  const int wanted = WorkersWanted();
  if (internal::ImageWorkerCount() == wanted) return;
  internal::StopImageWorkers();
  internal::StartImageWorkers(wanted);
}

// Makes the texture of a cell whose job is finished; a failed job, or a
// texture the renderer refuses, leaves the cell drawing nothing.
void Upload(Image& image) {
  const auto job = image.job;  // LetGoOfJob may drop the cell's own reference
  if (job->ok) {
    image.fullyOpaque = job->cellOpaque[image.cell] != 0;
    if (job->keepRows) {
      // Nothing to copy: the blitter reads the job's own store.
      image.store = job->store;
      image.texels = job->cellTexels[image.cell];
    } else {
      const internal::CellRect& cell = job->cells[image.cell];
      const uint32_t* first =
          job->picture.pixels.data() + static_cast<size_t>(cell.y) * job->picture.width + cell.x;
      image.texture =
          MakeTexture(internal::GetVideo().renderer, first, job->picture.width, cell.w, cell.h);
      if (image.texture) SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeNearest);
    }
  }
  image.failed = !image.texture && !image.store;
  LetGoOfJob(image);
}

// Creates one image per rectangle of the job's cells (a rectangle with w 0
// gives -1). On failure everything made here is released again and false
// comes back. With the workers off the textures are made here; otherwise
// the job is queued and the handles wait for it.
bool CreateImages(const std::shared_ptr<internal::ImageJob>& job, bool decoded,
                  std::vector<int>* handles) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(internal::GetVideo().renderer, &info);
  const auto& state = internal::GetDrawState();
  std::vector<int> made;
  Registry::Pending pending{job, {}};
  bool ok = true;
  for (size_t k = 0; k < job->cells.size(); ++k) {
    const internal::CellRect& cell = job->cells[k];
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
    const int slot = gImages.freeSlots.front();
    gImages.freeSlots.pop_front();
    Image& image = gImages.slots[slot];
    image.live = true;
    image.width = cell.w;
    image.height = cell.h;
    image.hadMask = job->hasMask;
    image.textureDepth = state.textureDepth;
    image.alphaFlag = state.alphaFlag;
    image.job = job;
    image.cell = static_cast<int>(k);
    ++job->cellsWaiting;
    ++gImages.live;
    pending.slots.push_back(slot);
    const int handle =
        static_cast<int>((image.generation << SLOT_BITS) | static_cast<uint32_t>(slot));
    made.push_back(handle);
    handles->push_back(handle);
  }
  if (ok && decoded) {
    // Every cell holds on to the job until its own texture is made.
    for (int slot : pending.slots) {
      Image& image = gImages.slots[slot];
      Upload(image);
      ok = ok && !image.failed;
    }
  }
  if (!ok) {
    for (int handle : made) Free(handle & (CAPACITY - 1));
    handles->clear();
    return false;
  }
  if (!decoded && !pending.slots.empty()) {
    internal::QueueImageJob(job);
    gImages.pending.push_back(std::move(pending));
  }
  return true;
}

// Everything both creation calls share; the handles in *handles.
int Create(const void* image, int imageSize, const void* mask, int maskSize, int count, int columns,
           int rows, int cellWidth, int cellHeight, bool wholeImage, std::vector<int>* handles) {
  if (internal::TakeImageCreationFault()) return -1;
  if (!internal::GetVideo().running) return -1;
  auto job = std::make_shared<internal::ImageJob>();
  // What decides the result: the headers, the sizes and the cells.
  if (!internal::ProbeImage(image, imageSize, &job->width, &job->height, &job->picture)) return -1;
  if (mask) {
    int maskWidth = 0, maskHeight = 0;
    internal::DecodedImage maskBmp;
    if (!internal::ProbeImage(mask, maskSize, &maskWidth, &maskHeight, &maskBmp)) return -1;
    if (maskWidth != job->width || maskHeight != job->height) return -1;
  }
  const auto& state = internal::GetDrawState();
  job->hasMask = mask != nullptr;
  job->alphaFlag = state.alphaFlag != 0;
  job->keySet = state.keySet;
  job->key = (uint32_t{state.key[0]} << 16) | (uint32_t{state.key[1]} << 8) | state.key[2];
  job->keepRows = internal::GetVideo().backSurface && internal::GetVideo().ownBlitter;
  if (!job->image.CopyFrom(image, static_cast<size_t>(imageSize))) return -1;
  if (mask && !job->mask.CopyFrom(mask, static_cast<size_t>(maskSize))) return -1;

  std::vector<internal::CellRect>& cells = job->cells;
  if (wholeImage) {
    cells.push_back({0, 0, job->width, job->height});
  } else {
    if (count < 0 || count > MAX_CELLS || columns <= 0 || rows <= 0 || cellWidth <= 0 ||
        cellHeight <= 0)
      return -1;
    if (int64_t{columns} * cellWidth > job->width || int64_t{rows} * cellHeight > job->height)
      return -1;
    for (int k = 0; k < count; ++k) {
      const int64_t x = int64_t{k % columns} * cellWidth;
      const int64_t y = int64_t{k / columns} * cellHeight;
      // A cell reaching below the sheet has no picture: it gets -1.
      if (y + cellHeight > job->height) {
        cells.push_back({0, 0, 0, 0});
      } else {
        cells.push_back({static_cast<int>(x), static_cast<int>(y), cellWidth, cellHeight});
      }
    }
  }
  // Without workers the picture is decoded here, and a body that does not
  // decode fails the creation as a bad header does.
  const bool decodeHere = WorkersWanted() == 0;
  if (decodeHere) {
    internal::RunImageJob(job.get());
    if (!job->ok) return -1;
  }
  int needed = 0;
  for (const internal::CellRect& cell : cells) needed += cell.w > 0 ? 1 : 0;
  if (needed > static_cast<int>(gImages.freeSlots.size())) {
    internal::ExitAfterOverflow();
    return -1;
  }
  if (!decodeHere) EnsureWorkers();
  return CreateImages(job, decodeHere, handles) ? 0 : -1;
}

// Drawn (or looked at) before its turn: this picture alone is finished and
// uploaded.
void MakeReady(Image& image) {
  if (!image.job) return;
  internal::WaitForImageJob(image.job);
  Upload(image);
}

}  // namespace

namespace internal {

SDL_Texture* ImageTexture(int handle, bool opaque, int* width, int* height) {
  Image* image = Find(handle);
  if (!image) return nullptr;
  MakeReady(*image);
  if (image->failed) return nullptr;
  *width = image->width;
  *height = image->height;
  if (!image->texture && image->store) {
    // A draw the kit's blitter leaves to SDL: the texture, made once.
    image->texture = MakeTexture(GetVideo().renderer, nullptr, 0, image->width, image->height,
                                 &image->texels);
    if (!image->texture) return nullptr;
    SDL_SetTextureScaleMode(image->texture, SDL_ScaleModeNearest);
  }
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

void UploadReadyImages(uint32_t frameDue) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto spent = [&] { return Clock::now() - start; };
  // Never into the last milliseconds before the frame, and never long.
  auto slack = [&] {
    return static_cast<int32_t>(frameDue - ClockNow()) > UPLOAD_MARGIN_MS &&
           spent() < std::chrono::microseconds(UPLOAD_BUDGET_US);
  };
  auto& pending = gImages.pending;
  for (size_t i = 0; i < pending.size() && slack();) {
    Registry::Pending& entry = pending[i];
    if (!ImageJobFinished(*entry.job)) {
      ++i;
      continue;
    }
    while (!entry.slots.empty() && slack()) {
      Image& image = gImages.slots[entry.slots.back()];
      entry.slots.pop_back();
      if (image.live && image.job == entry.job) Upload(image);
    }
    if (entry.slots.empty()) {
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
      gImages.trimDue = true;
    }
  }
  // Drop entries whose every cell was released or drawn meanwhile.
  std::erase_if(pending, [](const Registry::Pending& entry) {
    return entry.job->cellsWaiting == 0;
  });
  if (pending.empty() && gImages.trimDue && slack()) {
    // The load has settled: the memory its decoding freed goes back to the
    // system instead of staying with the allocator.
    gImages.trimDue = false;
    malloc_trim(0);
  }
}

const CellTexels* ImageTexels(int handle, int* width, int* height) {
  Image* image = Find(handle);
  if (!image) return nullptr;
  MakeReady(*image);
  if (image->failed || !image->store) return nullptr;
  *width = image->width;
  *height = image->height;
  return &image->texels;
}

bool ImageLive(int handle) { return Find(handle) != nullptr; }

bool ImageOpaque(int handle) {
  Image* image = Find(handle);
  if (!image) return false;
  MakeReady(*image);
  return image->fullyOpaque;
}

void DestroyAllImages() {
  // Nothing is presented after this: the recorded draws go unshown.
  ForgetComposedFrame();
  ReleaseEverything();
  StopImageWorkers();
}

void ResetImages() {
  // Slot generations are kept, so no handle of an earlier test comes back.
  ReleaseEverything();
  StopImageWorkers();
  gImages.workersWanted = -1;
}

}  // namespace internal

int CreateGraphFromImageData(const void* image, int imageSize, const void* alphaImage,
                             int alphaSize, int, int) {
  std::vector<int> handles;
  int result = Create(image, imageSize, alphaImage, alphaSize, 1, 1, 1, 0, 0, true, &handles);
  if (result == 0) result = handles[0];
  if (internal::LogsKept())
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
  if (internal::LogsKept())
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
int PendingImageCount() {
  int count = 0;
  for (const Image& image : gImages.slots) count += image.live && image.job ? 1 : 0;
  return count;
}
std::vector<uint32_t> ReadImagePixels(int handle) {
  int width = 0, height = 0;
  SDL_Texture* texture = internal::ImageTexture(handle, false, &width, &height);
  if (!texture) return {};
  SDL_Renderer* renderer = internal::GetVideo().renderer;
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect rect{0, 0, width, height};
  SDL_RenderCopy(renderer, texture, &rect, &rect);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4))
    pixels.clear();
  internal::TargetBackBuffer();
  SDL_DestroyTexture(target);
  return pixels;
}
void SetImageDecodeThreads(int count) {
  internal::StopImageWorkers();
  gImages.workersWanted = count < 0 ? -1 : count;
}
int CurrentTextureDepth() { return internal::GetDrawState().textureDepth; }
int CurrentAlphaFlag() { return internal::GetDrawState().alphaFlag; }

}  // namespace testing
}  // namespace kit
