// The sound decoding worker, and the output through which a decode
// publishes its samples to the mixer while it runs.
#include "platform/sound_jobs.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace kit::detail {
namespace {

std::atomic<SoundPublishHook> gPublishHook{nullptr};

void CallHook(int handle, size_t frames, bool complete) {
  if (SoundPublishHook hook = gPublishHook.load()) hook(handle, frames, complete);
}

// The mixer plays the frames published here; the decoder goes on writing
// past them. The storage is only freed once the mixer has been told where
// the samples moved, so it never reads freed memory.
class PublishedOutput : public PcmOutput {
 public:
  explicit PublishedOutput(SoundJob& job) : PcmOutput(job.pcm->storage), job_(job) {}

  bool Publish(size_t frames) override {
    if (job_.cancelled.load(std::memory_order_relaxed)) return false;
    if (frames <= published_) return true;
    LockMixer();
    job_.pcm->samples = samples.data();
    job_.pcm->frames = frames;
    UnlockMixer();
    published_ = frames;
    CallHook(job_.handle, frames, false);
    return true;
  }

 private:
  void Moved() override {
    // A sound that did not decode after all is emptied: it plays no more.
    published_ = std::min(published_, samples.size() / static_cast<size_t>(job_.channels));
    LockMixer();
    job_.pcm->samples = samples.data();
    job_.pcm->frames = published_;
    UnlockMixer();
  }

  SoundJob& job_;
  size_t published_ = 0;
};

struct Pool {
  std::mutex lock;
  std::condition_variable work;  // a job was queued, or the workers stop
  std::condition_variable done;  // a job finished
  std::deque<std::shared_ptr<SoundJob>> queue;
  std::vector<std::shared_ptr<SoundJob>> running;
  std::vector<std::thread> workers;
  bool stopping = false;

  // A program that ends without shutting the kit down (std::exit from
  // anywhere) stops the decodes and joins its worker.
  ~Pool() {
    {
      std::lock_guard<std::mutex> hold(lock);
      stopping = true;
      queue.clear();
      for (const auto& job : running) job->cancelled = true;
      work.notify_all();
    }
    for (std::thread& worker : workers)
      if (worker.joinable()) worker.join();
  }
};
Pool gPool;

// Runs a job taken from the queue (the lock held on entry and on return).
void RunTaken(const std::shared_ptr<SoundJob>& job, std::unique_lock<std::mutex>& hold) {
  job->state = SoundJob::State::Running;
  gPool.running.push_back(job);
  hold.unlock();
  RunSoundJob(*job);
  hold.lock();
  gPool.running.erase(std::find(gPool.running.begin(), gPool.running.end(), job));
  job->state = SoundJob::State::Finished;
  gPool.done.notify_all();
}

void WorkerLoop() {
  std::unique_lock<std::mutex> hold(gPool.lock);
  for (;;) {
    gPool.work.wait(hold, [] { return gPool.stopping || !gPool.queue.empty(); });
    if (gPool.stopping) {
      // SDL keeps an error message per thread (a decode that failed may
      // leave one); a thread SDL did not start must free it itself.
      hold.unlock();
      SDL_TLSCleanup();
      return;
    }
    std::shared_ptr<SoundJob> job = std::move(gPool.queue.front());
    gPool.queue.pop_front();
    RunTaken(job, hold);
  }
}

// Takes a queued job out of the queue; false when it is not there.
bool TakeFromQueue(const std::shared_ptr<SoundJob>& job) {
  auto it = std::find(gPool.queue.begin(), gPool.queue.end(), job);
  if (it == gPool.queue.end()) return false;
  gPool.queue.erase(it);
  return true;
}

}  // namespace

bool RunSoundJob(SoundJob& job) {
  PublishedOutput out(job);
  bool ok = !job.cancelled && job.decoder->Decode(out);
  job.decoder.reset();
  SoundPcm& pcm = *job.pcm;
  const size_t frames = ok ? pcm.storage.size() / static_cast<size_t>(job.channels) : 0;
  LockMixer();
  pcm.samples = frames > 0 ? pcm.storage.data() : nullptr;
  pcm.frames = frames;
  pcm.complete = true;
  UnlockMixer();
  CallHook(job.handle, frames, true);
  return ok;
}

void StartSoundWorkers(int count) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  gPool.stopping = false;
  for (int i = 0; i < count; ++i) gPool.workers.emplace_back(WorkerLoop);
}

void StopSoundWorkers() {
  std::vector<std::thread> workers;
  std::deque<std::shared_ptr<SoundJob>> left;
  {
    std::unique_lock<std::mutex> hold(gPool.lock);
    gPool.stopping = true;
    gPool.work.notify_all();
    gPool.done.wait(hold, [] { return gPool.running.empty(); });
    workers.swap(gPool.workers);
    left.swap(gPool.queue);
  }
  for (std::thread& worker : workers) worker.join();
  std::unique_lock<std::mutex> hold(gPool.lock);
  gPool.stopping = false;
  // Sounds still waiting for their decode get it here.
  for (const auto& job : left) RunTaken(job, hold);
}

int SoundWorkerCount() {
  std::lock_guard<std::mutex> hold(gPool.lock);
  return static_cast<int>(gPool.workers.size());
}

void QueueSoundJob(const std::shared_ptr<SoundJob>& job) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  job->state = SoundJob::State::Queued;
  gPool.queue.push_back(job);
  gPool.work.notify_one();
}

void HurrySoundJob(const std::shared_ptr<SoundJob>& job) {
  std::lock_guard<std::mutex> hold(gPool.lock);
  if (job->state != SoundJob::State::Queued || !TakeFromQueue(job)) return;
  gPool.queue.push_front(job);
}

void WaitForSoundJob(const std::shared_ptr<SoundJob>& job) {
  std::unique_lock<std::mutex> hold(gPool.lock);
  if (job->state == SoundJob::State::Queued && TakeFromQueue(job)) {
    RunTaken(job, hold);
    return;
  }
  gPool.done.wait(hold, [&] { return job->state == SoundJob::State::Finished; });
}

void CancelSoundJob(const std::shared_ptr<SoundJob>& job) {
  job->cancelled = true;
  std::lock_guard<std::mutex> hold(gPool.lock);
  if (job->state == SoundJob::State::Queued && TakeFromQueue(job)) {
    job->state = SoundJob::State::Finished;
  }
}

void SetSoundPublishHook(SoundPublishHook hook) { gPublishHook = hook; }

}  // namespace kit::detail
