// Sounds of the stand-in set: short synthesised effects and voices as WAV,
// the battle music as Ogg Vorbis and the versus music as MP3.
#pragma once

#include <cstdint>
#include <vector>

#include "jobs.h"
#include "output.h"

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;  // mono, -1..1

// 16-bit PCM mono WAV.
Bytes EncodeWav(const Samples& samples, int sampleRate);
Bytes EncodeOggVorbis(const Samples& samples, int sampleRate);
Bytes EncodeMp3(const Samples& samples, int sampleRate);

// The two tunes (loop seamlessly: every note ends before the loop point).
Samples BattleTune();
Samples VersusTune();

void AddSounds(JobList& jobs);
