// Sound handles: creation from a file in memory, play, release, and what
// tests may observe of them. A handle is 0x40000000 | generation << 10 | slot;
// each slot counts its own generations, so a handle is never given out twice
// in a run and a released one stays invalid. Creating a sound reads its
// header; the body is decoded by the sound decoding worker.
#include <memory>
#include <utility>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/sound_decode.h"
#include "platform/sound_internal.h"
#include "platform/sound_jobs.h"
#include "platform/testing.h"

namespace kit {
namespace detail {
namespace {

constexpr int kHandleTag = 0x40000000;
constexpr int kSlotBits = 10;
static_assert(kSoundSlots == 1 << kSlotBits);
constexpr uint32_t kMaxGeneration = (1u << 20) - 1;

int gNextSlot = 0;  // where the search for a free slot starts
// Decoding workers the tests asked for; -1: the one worker of the game.
int gDecodeThreadsWanted = -1;
std::vector<testing::SoundCall> gSoundLog;
std::vector<testing::SoundEvent> gSoundEvents;

// The slot a handle names, or nullptr when it is not a live sound.
SoundSlot* FindSound(int handle) {
  if (handle <= 0 || (handle & kHandleTag) == 0) return nullptr;
  SoundSlot& s = gSoundSlots[handle & (kSoundSlots - 1)];
  uint32_t generation = static_cast<uint32_t>(handle & ~kHandleTag) >> kSlotBits;
  return s.live && s.generation == generation ? &s : nullptr;
}

// A free slot that still has a generation left, round-robin so that the
// generations of all slots are spent evenly; -1 when the table is full.
int TakeFreeSlot() {
  for (int i = 0; i < kSoundSlots; ++i) {
    int slot = (gNextSlot + i) % kSoundSlots;
    const SoundSlot& s = gSoundSlots[slot];
    if (!s.live && s.generation < kMaxGeneration) {
      gNextSlot = (slot + 1) % kSoundSlots;
      return slot;
    }
  }
  return -1;
}

int DecodeThreadsWanted() { return gDecodeThreadsWanted >= 0 ? gDecodeThreadsWanted : 1; }

void EnsureWorkers() {
  const int wanted = DecodeThreadsWanted();
  if (SoundWorkerCount() == wanted) return;
  StopSoundWorkers();
  StartSoundWorkers(wanted);
}

// Decodes a sound's body on the calling thread, before the mixer knows it.
bool DecodeHere(SoundDecoder& decoder, SoundPcm& pcm) {
  PcmOutput out(pcm.storage);
  if (!decoder.Decode(out)) return false;
  pcm.samples = pcm.storage.data();
  pcm.frames = pcm.storage.size() / static_cast<size_t>(gMixChannels);
  pcm.complete = true;
  return true;
}

// A creation's entry in the sound event log, while the kit keeps its logs.
void LogCreation(const uint8_t* bytes, size_t length, int size, SoundFormat format, int handle) {
  if (!internal::LogsKept()) return;
  gSoundEvents.push_back({testing::SoundEvent::Create, size,
                          internal::Fnv1a(bytes, static_cast<int>(length)),
                          static_cast<char>(format), handle});
}

// Waits for the decode of a live sound, so tests see it whole.
void WaitForDecode(const SoundSlot& s) {
  if (s.job) WaitForSoundJob(s.job);
}

}  // namespace

void ReleaseEverySound() {
  // The samples are freed after the lock is given back: by then the mixer
  // has left the callback and cannot be reading them. A decode still
  // running holds its own reference and stops after its current piece.
  std::vector<std::shared_ptr<SoundPcm>> freed;
  std::vector<std::shared_ptr<SoundJob>> decodes;
  LockMixer();
  for (SoundSlot& s : gSoundSlots) {
    if (!s.live) continue;
    freed.push_back(std::move(s.pcm));
    if (s.job) decodes.push_back(std::move(s.job));
    s.pcm = nullptr;
    s.job = nullptr;
    s.position = 0;
    s.live = s.playing = s.loop = false;
  }
  gPlayingCount = 0;
  UnlockMixer();
  for (const auto& job : decodes) CancelSoundJob(job);
}

void ResetSoundDecoding() { gDecodeThreadsWanted = -1; }

int CountLiveSounds() {
  int count = 0;
  for (const SoundSlot& s : gSoundSlots) count += s.live ? 1 : 0;
  return count;
}

void ClearSoundLogs() {
  gSoundLog.clear();
  gSoundEvents.clear();
}

}  // namespace detail

int CreateSoundFromFileData(const void* fileBytes, int size) {
  using namespace detail;
  const auto* bytes = static_cast<const uint8_t*>(fileBytes);
  size_t length = bytes && size > 0 ? static_cast<size_t>(size) : 0;
  SoundFormat format = SoundFormat::Unknown;
  std::unique_ptr<SoundDecoder> decoder = OpenSound(bytes, length, gMixRate, gMixChannels, &format);
  auto pcm = std::make_shared<SoundPcm>();
  bool accepted = decoder != nullptr;
  if (decoder && DecodeThreadsWanted() == 0) {
    // Without workers the body is decoded here, and one that does not
    // decode gives -1.
    accepted = DecodeHere(*decoder, *pcm);
    decoder.reset();
  }
  int handle = -1;
  if (accepted) {
    int slot = TakeFreeSlot();
    if (slot < 0) {
      // The kit ends the program itself when its sound table overflows; a
      // test that stopped the exit gets -1 and a kit shut down.
      internal::ExitAfterOverflow();
      LogCreation(bytes, length, size, format, -1);
      return -1;
    }
    std::shared_ptr<SoundJob> job;
    if (decoder) {
      job = std::make_shared<SoundJob>();
      job->decoder = std::move(decoder);
      job->pcm = pcm;
      job->channels = gMixChannels;
    }
    SoundSlot& s = gSoundSlots[slot];
    LockMixer();
    s.pcm = std::move(pcm);
    s.job = job;
    s.position = 0;
    s.playing = s.loop = false;
    s.live = true;
    ++s.generation;
    UnlockMixer();
    handle = kHandleTag | static_cast<int>(s.generation << kSlotBits) | slot;
    if (job) {
      job->handle = handle;
      EnsureWorkers();
      QueueSoundJob(job);
    }
  }
  LogCreation(bytes, length, size, format, handle);
  return handle;
}

int PlaySoundHandle(int sound, int mode, int fromStart) {
  using namespace detail;
  int result = -1;
  if (SoundSlot* s = FindSound(sound)) {
    LockMixer();
    // From the start unless asked to go on from where the sound is; a sound
    // that finished stands at its start again.
    if (fromStart != 0) s->position = 0;
    s->loop = mode == PLAY_LOOP;
    if (!s->playing) {
      s->playing = true;
      gPlayingSlots[gPlayingCount++] = static_cast<int>(s - gSoundSlots);
    }
    const bool decoding = !s->pcm->complete;
    UnlockMixer();
    // Wanted now: its decode goes before the other sounds'.
    if (decoding && s->job) HurrySoundJob(s->job);
    result = 0;
  }
  if (internal::LogsKept()) gSoundLog.push_back({sound, mode, fromStart, result});
  return result;
}

int ReleaseAllSounds(int) {
  detail::ReleaseEverySound();
  if (internal::LogsKept())
    detail::gSoundEvents.push_back({testing::SoundEvent::ReleaseAll, 0, 0, 0, 0});
  return 0;
}

namespace testing {

const std::vector<SoundCall>& SoundLog() { return detail::gSoundLog; }
const std::vector<SoundEvent>& SoundEventLog() { return detail::gSoundEvents; }
void ClearSoundLog() { detail::ClearSoundLogs(); }
int LiveSoundCount() { return detail::CountLiveSounds(); }

bool IsSoundPlaying(int handle) {
  detail::SoundSlot* s = detail::FindSound(handle);
  if (!s) return false;
  detail::WaitForDecode(*s);
  detail::LockMixer();
  bool playing = s->playing;
  detail::UnlockMixer();
  return playing;
}

int SoundFrames(int handle) {
  detail::SoundSlot* s = detail::FindSound(handle);
  if (!s) return -1;
  detail::WaitForDecode(*s);
  detail::LockMixer();
  int frames = static_cast<int>(s->pcm->frames);
  detail::UnlockMixer();
  return frames;
}

int SoundPosition(int handle) {
  detail::SoundSlot* s = detail::FindSound(handle);
  if (!s) return -1;
  detail::WaitForDecode(*s);
  detail::LockMixer();
  int position = static_cast<int>(s->position);
  detail::UnlockMixer();
  return position;
}

void SetSoundDecodeThreads(int count) {
  detail::StopSoundWorkers();
  detail::gDecodeThreadsWanted = count < 0 ? -1 : count;
}

}  // namespace testing
}  // namespace kit
