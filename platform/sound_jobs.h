// The decoding of created sounds on a worker thread of their own (the
// picture workers are busy with a hundred pictures at the same moments). A
// job holds a sound whose header was read at its creation; the worker
// decodes the body into the sound's samples and publishes them to the mixer
// piece by piece, so a sound played early starts as soon as its first
// frames exist. Workers touch nothing but their job, never the sound table.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/sound_decode.h"
#include "platform/sound_internal.h"

namespace kit::detail {

struct SoundJob {
  // ---- Set before the job is queued ------------------------------------
  std::unique_ptr<SoundDecoder> decoder;  // freed by whoever runs the job
  std::shared_ptr<SoundPcm> pcm;          // what the decode fills
  int channels = 2;                       // the mixer's, at the creation
  int handle = 0;                         // the sound's, for the tests' hook

  // ---- Any thread --------------------------------------------------------
  // The sound was released: the decode stops after its current piece.
  std::atomic<bool> cancelled{false};

  // ---- Under the workers' lock -----------------------------------------
  enum class State { Queued, Running, Finished } state = State::Finished;
};

// Decodes the job's body into its samples, publishing them as it goes, then
// marks them complete: the whole sound, or 0 frames when the body did not
// decode (or the job was cancelled). False in that case.
bool RunSoundJob(SoundJob& job);

// The workers. With none, nothing is queued: the caller decodes at once.
void StartSoundWorkers(int count);
// Waits for the jobs being decoded, decodes those still queued on the
// calling thread, and joins every worker.
void StopSoundWorkers();
int SoundWorkerCount();
void QueueSoundJob(const std::shared_ptr<SoundJob>& job);
// A sound asked to play: a job still queued moves to the front.
void HurrySoundJob(const std::shared_ptr<SoundJob>& job);
// Returns once the job is finished; a job no worker has started yet is run
// on the calling thread at once.
void WaitForSoundJob(const std::shared_ptr<SoundJob>& job);
// The sound was released: a queued job is dropped, a running one told to
// stop. Returns at once; the job keeps its samples alive while it runs.
void CancelSoundJob(const std::shared_ptr<SoundJob>& job);

// For tests: called after every publish that added frames and once when the
// samples are complete, on the thread that decodes, outside every lock.
using SoundPublishHook = void (*)(int handle, size_t frames, bool complete);
void SetSoundPublishHook(SoundPublishHook hook);

}  // namespace kit::detail
