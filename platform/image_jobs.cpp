// The worker pool that decodes pictures, and the one pass that turns a
// decoded picture into the pixels its textures get.
#include "platform/image_jobs.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kit::internal {
namespace {

enum class JobState { Queued, Running, Finished };

struct Pool {
  std::mutex lock;
  std::condition_variable work;  // a job was queued, or the workers stop
  std::condition_variable done;  // a job finished
  std::deque<std::shared_ptr<ImageJob>> queue;
  std::vector<std::thread> workers;
  bool stopping = false;
  // Job states live here, under the lock, so the job itself needs none.
  std::vector<std::pair<const ImageJob*, JobState>> states;
  int running = 0;

  // A program that ends without shutting the kit down (std::exit from
  // anywhere) still lets its workers finish and joins them.
  ~Pool() {
    {
      std::lock_guard<std::mutex> hold(lock);
      stopping = true;
      queue.clear();
      work.notify_all();
    }
    for (std::thread& worker : workers)
      if (worker.joinable()) worker.join();
  }
};
Pool gPool;

JobState StateOf(const ImageJob* job) {
  for (const auto& [j, state] : gPool.states)
    if (j == job) return state;
  return JobState::Finished;  // never queued, or finished and forgotten
}

void SetState(const ImageJob* job, JobState state) {
  for (auto& entry : gPool.states) {
    if (entry.first == job) {
      if (state == JobState::Finished) {
        entry = gPool.states.back();
        gPool.states.pop_back();
      } else {
        entry.second = state;
      }
      return;
    }
  }
  if (state != JobState::Finished) gPool.states.emplace_back(job, state);
}

// Alpha from the mask's level, or the file's alpha while the alpha flag was
// on, else opaque; then the colour key (exact RGB) makes a texel clear.
// One loop per source of alpha, each simple enough to run four or more
// texels at a time.
void Compose(uint32_t* pixels, size_t count, const uint8_t* levels, const ImageJob& job) {
  const uint32_t key = job.keySet ? job.key : 0xFFFFFFFFu;  // never matches a 24-bit colour
  auto keyed = [key](uint32_t rgb, uint32_t alpha) { return rgb | (rgb == key ? 0u : alpha); };
  if (levels) {
    for (size_t i = 0; i < count; ++i)
      pixels[i] = keyed(pixels[i] & 0x00FFFFFF, uint32_t{levels[i]} << 24);
  } else if (job.alphaFlag) {
    for (size_t i = 0; i < count; ++i)
      pixels[i] = keyed(pixels[i] & 0x00FFFFFF, pixels[i] & 0xFF000000);
  } else {
    for (size_t i = 0; i < count; ++i) pixels[i] = keyed(pixels[i] & 0x00FFFFFF, 0xFF000000);
  }
}

bool CellOpaque(const DecodedImage& picture, const CellRect& cell) {
  for (int y = 0; y < cell.h; ++y) {
    const uint32_t* row =
        picture.pixels.data() + static_cast<size_t>(cell.y + y) * picture.width + cell.x;
    for (int x = 0; x < cell.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

void WorkerLoop() {
  ImageScratch scratch;
  std::unique_lock<std::mutex> hold(gPool.lock);
  for (;;) {
    gPool.work.wait(hold, [] { return gPool.stopping || !gPool.queue.empty(); });
    if (gPool.stopping) {
      // SDL keeps an error message per thread (a BMP that did not load
      // leaves one); a thread SDL did not start must free it itself.
      hold.unlock();
      SDL_TLSCleanup();
      return;
    }
    std::shared_ptr<ImageJob> job = std::move(gPool.queue.front());
    gPool.queue.pop_front();
    SetState(job.get(), JobState::Running);
    ++gPool.running;
    hold.unlock();
    RunImageJob(job.get(), &scratch);
    hold.lock();
    --gPool.running;
    SetState(job.get(), JobState::Finished);
    gPool.done.notify_all();
    if (gPool.queue.empty()) {
      // The load is over: its decoding memory goes back to the system.
      hold.unlock();
      scratch = ImageScratch{};
      hold.lock();
    }
  }
}

}  // namespace

void RunImageJob(ImageJob* job, ImageScratch* scratch) {
  job->ok = false;
  DecodedImage& picture = job->picture;
  GreyImage levels;
  // The scratch memory goes back to the scratch however the job ends.
  const bool borrowPixels = scratch && job->keepRows && picture.pixels.empty();
  struct GiveBack {
    ImageScratch* scratch;
    bool pixels;
    DecodedImage& picture;
    GreyImage& levels;
    ~GiveBack() {
      if (!scratch) return;
      if (pixels) scratch->pixels = std::move(picture.pixels);
      scratch->levels = std::move(levels.levels);
    }
  } giveBack{scratch, borrowPixels, picture, levels};
  if (borrowPixels) picture.pixels = std::move(scratch->pixels);
  if (scratch) levels.levels = std::move(scratch->levels);
  if (!borrowPixels && !picture.pixels.empty()) {
    // A BMP decoded at creation.
  } else if (!DecodeImage(job->image.data(), static_cast<int>(job->image.size()), &picture)) {
    return;
  }
  job->image.Reset();
  // The body must hold the picture its header announced.
  if (picture.width != job->width || picture.height != job->height) return;
  if (job->hasMask) {
    if (!DecodeGreyLevels(job->mask.data(), static_cast<int>(job->mask.size()), &levels)) return;
    job->mask.Reset();
    if (levels.width != picture.width || levels.height != picture.height) return;
  }
  Compose(picture.pixels.data(), picture.pixels.size(),
          job->hasMask ? levels.levels.data() : nullptr, *job);
  job->cellOpaque.resize(job->cells.size());
  for (size_t k = 0; k < job->cells.size(); ++k)
    job->cellOpaque[k] = job->cells[k].w > 0 && CellOpaque(picture, job->cells[k]);
  if (job->keepRows) {
    auto store = std::make_shared<TexelStore>();
    if (!KeepRows(picture.pixels.data(), picture.width, job->cells, store.get(), &job->cellTexels))
      return;
    job->store = std::move(store);
    if (!borrowPixels) picture.pixels.Reset();
  }
  job->ok = true;
}

void StartImageWorkers(int count) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  gPool.stopping = false;
  for (int i = 0; i < count; ++i) gPool.workers.emplace_back(WorkerLoop);
}

void StopImageWorkers() {
  std::vector<std::thread> workers;
  {
    std::unique_lock<std::mutex> hold(gPool.lock);
    gPool.stopping = true;
    for (const auto& job : gPool.queue) SetState(job.get(), JobState::Finished);
    gPool.queue.clear();
    gPool.work.notify_all();
    gPool.done.wait(hold, [] { return gPool.running == 0; });
    workers.swap(gPool.workers);
  }
  for (std::thread& worker : workers) worker.join();
  std::lock_guard<std::mutex> hold(gPool.lock);
  gPool.stopping = false;
  gPool.states.clear();
}

int ImageWorkerCount() {
  std::lock_guard<std::mutex> hold(gPool.lock);
  return static_cast<int>(gPool.workers.size());
}

void QueueImageJob(const std::shared_ptr<ImageJob>& job) {
  {
    std::lock_guard<std::mutex> hold(gPool.lock);
    if (!gPool.workers.empty()) {
      SetState(job.get(), JobState::Queued);
      gPool.queue.push_back(job);
      gPool.work.notify_one();
      return;
    }
  }
  RunImageJob(job.get());
}

bool ImageJobFinished(const ImageJob& job) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  return StateOf(&job) == JobState::Finished;
}

void WaitForImageJob(const std::shared_ptr<ImageJob>& job) {
  std::unique_lock<std::mutex> hold(gPool.lock);
  if (StateOf(job.get()) == JobState::Queued) {
    auto it = std::find(gPool.queue.begin(), gPool.queue.end(), job);
    if (it != gPool.queue.end()) gPool.queue.erase(it);
    SetState(job.get(), JobState::Running);
    hold.unlock();
    RunImageJob(job.get());
    hold.lock();
    SetState(job.get(), JobState::Finished);
    return;
  }
  gPool.done.wait(hold, [&] { return StateOf(job.get()) == JobState::Finished; });
}

void CancelImageJob(const std::shared_ptr<ImageJob>& job) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  if (StateOf(job.get()) != JobState::Queued) return;
  auto it = std::find(gPool.queue.begin(), gPool.queue.end(), job);
  if (it != gPool.queue.end()) gPool.queue.erase(it);
  SetState(job.get(), JobState::Finished);
}

}  // namespace kit::internal
