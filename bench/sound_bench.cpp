// What a sound costs: the load of the battle music (3 minutes of Ogg Vorbis)
// and the versus music (30 s of MP3): the creation call on the game's thread
// (which reads the header; the decoding worker decodes the body), the time
// until the worker has decoded it all, and the memory the decoded PCM
// holds; the open alone, which is all a streaming design would do at load;
// and the mixer's cost per second of audio with many voices playing at once.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/testing.h"
#include "sound/encoders.h"
#include "bench_support.h"

using sound_fixtures::Bytes;

namespace {

// Something like music for the encoders: a chord that changes every half
// second, a decaying beat and a little noise, so the files get a realistic
// bit rate.
std::vector<int16_t> Music(int rate, double seconds) {
  static const double kScale[] = {220.0, 246.9, 261.6, 293.7, 329.6, 349.2, 392.0, 440.0};
  std::mt19937 random(3);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  size_t frames = static_cast<size_t>(rate * seconds);
  std::vector<int16_t> pcm(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    int bar = static_cast<int>(t * 2);
    double beat = std::exp(-8.0 * std::fmod(t, 0.25));
    double v = 0;
    for (int k = 0; k < 3; ++k) v += 0.15 * std::sin(2 * M_PI * kScale[(bar + 2 * k) % 8] * t);
    double left = v + 0.2 * beat * noise(random) + 0.03 * noise(random);
    double right = v + 0.2 * beat * noise(random) + 0.03 * noise(random);
    pcm[2 * i] = static_cast<int16_t>(std::clamp(left, -1.0, 1.0) * 32767);
    pcm[2 * i + 1] = static_cast<int16_t>(std::clamp(right, -1.0, 1.0) * 32767);
  }
  return pcm;
}

const Bytes& BattleMusic() {
  static const Bytes file = sound_fixtures::EncodeOgg(Music(44100, 180), 44100, 2);
  return file;
}
const Bytes& VersusMusic() {
  static const Bytes file = sound_fixtures::EncodeMp3(Music(44100, 30), 44100, 2);
  return file;
}

long ResidentKiB() { return bench::StatusKiB("VmRSS:"); }
long PeakResidentKiB() { return bench::StatusKiB("VmHWM:"); }
// Lets the peak resident size start again from the current one.
void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void LoadMusic(benchmark::State& state, const Bytes& (*file)()) {
  const Bytes& bytes = file();
  kit::detail::ResetAudio();
  double held = 0, resident = 0, peak = 0, seconds = 0, loadMs = 0, decodedMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    long before = ResidentKiB();
    ResetPeakResident();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    int sound = kit::CreateSoundFromFileData(bytes.data(), static_cast<int>(bytes.size()));
    loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (sound == -1) state.SkipWithError("the music did not decode");
    // Waits for the worker's decode.
    int frames = kit::testing::SoundFrames(sound);
    decodedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    resident = static_cast<double>(ResidentKiB() - before) / 1024;
    peak = static_cast<double>(PeakResidentKiB() - before) / 1024;
    held = frames * 4.0 / (1024 * 1024);
    seconds = static_cast<double>(frames) / kit::testing::MixRate();
    kit::ReleaseAllSounds(0);
    state.ResumeTiming();
  }
  state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024;
  state.counters["audio_s"] = seconds;
  state.counters["held_MiB"] = held;
  state.counters["rss_delta_MiB"] = resident;
  state.counters["rss_peak_delta_MiB"] = peak;
  state.counters["create_ms_per_audio_s"] =
      loadMs / (seconds * static_cast<double>(state.iterations()));
  state.counters["decoded_after_ms"] = decodedMs / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(LoadMusic, ogg_3min, BattleMusic)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(LoadMusic, mp3_30s, VersusMusic)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a streaming design would spend in the loading frame: opening the Ogg
// stream and reading its headers (vorbisfile scans the whole file for its
// length when the source is seekable).
struct Memory {
  const uint8_t* bytes;
  size_t size, at;
};
size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  size_t items = size ? std::min(count, (m->size - m->at) / size) : 0;
  std::memcpy(dst, m->bytes + m->at, items * size);
  m->at += items * size;
  return items;
}
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->size;
  if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(m->size)) return -1;
  m->at = static_cast<size_t>(base + offset);
  return 0;
}
long TellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

void OpenOggOnly(benchmark::State& state) {
  const Bytes& bytes = BattleMusic();
  for (auto _ : state) {
    Memory m{bytes.data(), bytes.size(), 0};
    OggVorbis_File vf;
    if (ov_open_callbacks(&m, &vf, nullptr, 0, {ReadMemory, SeekMemory, nullptr, TellMemory}) != 0) {
      state.SkipWithError("open failed");
      break;
    }
    benchmark::DoNotOptimize(ov_pcm_total(&vf, -1));
    ov_clear(&vf);
  }
}
BENCHMARK(OpenOggOnly)->Unit(benchmark::kMillisecond);

// One second of mixing in device-sized pieces with n looping voices.
void MixVoices(benchmark::State& state) {
  kit::detail::ResetAudio();
  int voices = static_cast<int>(state.range(0));
  for (int v = 0; v < voices; ++v) {
    double freqs[2] = {200.0 + 37 * v, 300.0 + 41 * v};
    auto pcm = sound_fixtures::Tone(44100, 2, 0.7 + 0.05 * v, freqs);
    Bytes wav = sound_fixtures::MakeWav(pcm, 44100, 2, 16);
    kit::PlaySoundHandle(kit::CreateSoundFromFileData(wav.data(), static_cast<int>(wav.size())),
                         kit::PLAY_LOOP, 1);
  }
  const int rate = kit::testing::MixRate();
  std::vector<int16_t> out(1024 * 2);
  double mixSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < rate; done += 1024) {
      kit::testing::MixFrames(out.data(), std::min(1024, rate - done));
    }
    benchmark::DoNotOptimize(out.data());
    mixSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Share of one core the mixer takes while the sound plays in real time.
  state.counters["core_share_pct"] = 100 * mixSeconds / static_cast<double>(state.iterations());
  kit::detail::ResetAudio();
}
BENCHMARK(MixVoices)->Arg(16)->Arg(74)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
