// Effect and voice sounds: every file a different chirp, so each call in
// the game can be told apart by ear.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio.h"

namespace {

enum class Wave { Sine, Square, Saw, Noise };

// A synthesised effect whose pitch glides from startHz to endHz over its length.
struct Effect {
  const char* path;
  double seconds;
  double startHz, endHz;  // pitch glide
  Wave wave;
};

// The file names keep the game's letter case: ".wav" and ".WAV" as listed.
const Effect kEffects[] = {
    {"wave\\se\\25.WAV", 0.08, 1200, 1400, Wave::Square},   // cursor
    {"wave\\se\\26.WAV", 0.25, 600, 1200, Wave::Square},    // confirm
    {"wave\\se\\27.WAV", 0.40, 200, 800, Wave::Saw},        // versus card
    {"wave\\se\\hit.wav", 0.12, 300, 120, Wave::Noise},
    {"wave\\se\\kiru.wav", 0.18, 2000, 600, Wave::Noise},
    {"wave\\se\\kiru2.wav", 0.25, 3000, 400, Wave::Noise},
    {"wave\\se\\down.wav", 0.35, 120, 50, Wave::Noise},
    {"wave\\se\\bl.WAV", 0.20, 1800, 2400, Wave::Sine},
    {"wave\\se\\tyou.WAV", 0.50, 300, 1500, Wave::Saw},
    {"wave\\se\\dassyu.WAV", 0.20, 800, 300, Wave::Noise},
    {"wave\\se\\geji.WAV", 0.30, 900, 1800, Wave::Sine},
    {"wave\\se\\p.WAV", 0.08, 700, 500, Wave::Square},
    {"wave\\se\\k.WAV", 0.12, 500, 300, Wave::Square},
    {"wave\\se\\touei.WAV", 0.20, 400, 900, Wave::Sine},
    {"wave\\se\\s.WAV", 0.15, 1500, 700, Wave::Noise},
    {"wave\\se\\hs.WAV", 0.22, 1100, 400, Wave::Noise},
    {"wave\\se\\yumitouei.WAV", 0.25, 600, 1000, Wave::Saw},
    {"wave\\se\\yumi.WAV", 0.15, 2500, 1200, Wave::Sine},
    {"wave\\se\\steppu.WAV", 0.10, 400, 600, Wave::Noise},
    {"wave\\se\\tyakuti.WAV", 0.10, 150, 80, Wave::Noise},
    {"wave\\se\\hit2.WAV", 0.12, 450, 200, Wave::Square},
    {"wave\\se\\kiru3.WAV", 0.20, 2600, 900, Wave::Saw},
    {"wave\\se\\kiru4.WAV", 0.30, 3200, 300, Wave::Saw},
    {"wave\\se\\31.WAV", 0.10, 1000, 1000, Wave::Square},
    {"wave\\se\\32.WAV", 0.12, 800, 800, Wave::Square},
    {"wave\\se\\34.WAV", 0.14, 600, 600, Wave::Square},
    {"wave\\se\\35.WAV", 0.16, 450, 450, Wave::Square},
    {"wave\\se\\38.WAV", 0.45, 200, 1600, Wave::Saw},
    {"wave\\se\\00.WAV", 0.50, 1600, 200, Wave::Saw},
    {"wave\\se\\28.WAV", 0.40, 440, 880, Wave::Square},     // round call
};

// Each character's voices are written as 01.wav to 23.wav.
constexpr int kVoicesPerCharacter = 23;

// A fixed-seed generator for the noise, so every run writes the same bytes.
struct Noise {
  uint32_t state;
  float Next() {
    // Linear congruential step. The top 24 bits, divided by 2^23 and shifted down by 1, give a
    // value in [-1, 1).
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

Samples Synthesize(double seconds, double startHz, double endHz, Wave wave, uint32_t seed) {
  // The sample count is truncated. phase holds the position within one cycle, in [0,1).
  const int n = static_cast<int>(seconds * kSampleRate);
  Samples out(n);
  Noise noise{seed};
  double phase = 0, held = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The glide is exponential. For example, 300 to 120 Hz passes about 190 Hz halfway through.
    const double hz = startHz * std::pow(endHz / startHz, t);
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double v = 0;
    switch (wave) {
      case Wave::Sine: v = std::sin(2 * M_PI * phase); break;
      case Wave::Square: v = phase < 0.5 ? 0.6 : -0.6; break;
      case Wave::Saw: v = 2 * phase - 1; break;
      case Wave::Noise:
        // Sample-and-hold noise: the hold rate follows the pitch glide.
        if (phase < hz / kSampleRate) held = noise.Next();
        v = held;
        break;
    }
    // A 5 ms linear attack and a quadratic decay that reaches zero at the end, scaled to a 0.7
    // peak.
    const double attack = std::min(1.0, i / (0.005 * kSampleRate));
    const double decay = (1 - t) * (1 - t);
    out[i] = static_cast<float>(0.7 * v * attack * decay);
  }
  return out;
}

// A voice: a buzzy syllable whose pitch contour and length follow the slot,
// low for arkel, high for mirun.
Samples Voice(int character, int slot) {
  const double base = character == 0 ? 130.0 : 320.0;
  // Length cycles 0.2..0.45 s over slot % 6, and the end-pitch factor runs 0.7..1.3 via (7·slot) %
  // 11. For example, character 0 slot 3 lasts 0.35 s and glides from 137.8 to 169 Hz.
  const double seconds = 0.2 + 0.05 * (slot % 6);
  const double rise = 0.7 + 0.06 * ((slot * 7) % 11);
  Samples s = Synthesize(seconds, base * (1 + 0.02 * slot), base * rise, Wave::Saw,
                         static_cast<uint32_t>(character * 100 + slot));
  // One-pole low-pass: a softer, more vocal tone.
  float y = 0;
  // Each output is y += 0.25·(x − y), applied in place.
  for (float& x : s) x = y += 0.25f * (x - y);
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  // The voice is normalised to a 0.8 peak. An all-zero buffer is left untouched.
  if (peak > 0)
    for (float& x : s) x *= 0.8f / peak;
  return s;
}

std::string VoicePath(int character, int slot) {
  char name[32];
  // Slot 0 gives "01.wav".
  std::snprintf(name, sizeof name, "%02d.wav", slot + 1);
  return std::string(character == 0 ? "wave\\arkel\\" : "wave\\mirun\\") + name;
}

}  // namespace

// Builds a 44-byte RIFF header for 16-bit mono PCM, followed by the samples. The RIFF size is 36
// plus the data bytes, and the byte rate is twice the sample rate.
Bytes EncodeWav(const Samples& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  Bytes out;
  out.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  PutU32(out, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  PutU32(out, 16);  // PCM format block
  PutU16(out, 1);   // PCM
  PutU16(out, 1);   // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
  PutU16(out, 2);   // bytes per frame
  PutU16(out, 16);  // bits per sample
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  PutU32(out, dataBytes);
  for (float v : samples) {
    // Samples are clamped to [-1,1], scaled by 32767 and rounded, and the low 16 bits of the two's
    // complement value are stored. For example, -1.0 becomes -32767, stored as 0x8001.
    const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint32_t>(s) & 0xFFFF);
  }
  return out;
}

void AddSounds(JobList& jobs) {
  const auto& out = jobs.OutDir();
  jobs.Add("music", [&out] { WriteGameFile(out, "wave\\music\\01.ogg", EncodeOggVorbis(BattleTune(), kSampleRate)); });
  jobs.Add("versus music", [&out] { WriteGameFile(out, "wave\\music\\03.mp3", EncodeMp3(VersusTune(), kSampleRate)); });
  jobs.Add("sound effects", [&out] {
    // Effect seeds run 1, 2, 3, ... in table order, so each effect's noise differs yet repeats on
    // every run.
    uint32_t seed = 1;
    for (const Effect& e : kEffects)
      WriteGameFile(out, e.path, EncodeWav(Synthesize(e.seconds, e.startHz, e.endHz, e.wave, seed++), kSampleRate));
  });
  jobs.Add("voices", [&out] {
    for (int character = 0; character < 2; ++character)
      for (int slot = 0; slot < kVoicesPerCharacter; ++slot)
        WriteGameFile(out, VoicePath(character, slot), EncodeWav(Voice(character, slot), kSampleRate));
  });
}
