// The two tunes and their encoders. Both encoders are set up so the same
// samples give the same bytes on every run: a fixed Ogg stream serial
// number, and no ID3 or LAME info tag in the MP3.
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio.h"

namespace {

// A note of a tune: start beat, length in beats, semitones above A 220 Hz.
struct Note {
  double beat, beats;
  int semitone;
  // Multiplies the wave, which spans -0.5..0.5 for the square and -1..1 for the triangle.
  double volume;
};

// Adds the note into out rather than overwriting it, so overlapping notes sum. Each note sounds
// for 90% of its length, and samples past the end of out are dropped.
void AddNote(Samples& out, double secondsPerBeat, const Note& n, bool square) {
  const int start = static_cast<int>(n.beat * secondsPerBeat * kSampleRate);
  const int length = static_cast<int>(n.beats * secondsPerBeat * kSampleRate * 0.9);
  // Twelve semitones double the frequency: 12 gives 440 Hz, -12 gives 110 Hz and 3 about 261.6 Hz.
  const double hz = 220.0 * std::pow(2.0, n.semitone / 12.0);
  for (int i = 0; i < length && start + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double phase = std::fmod(hz * t, 1.0);
    // Either a square wave at ±0.5, or a triangle that runs from 1 down to -1 and back within each
    // cycle.
    const double wave = square ? (phase < 0.5 ? 0.5 : -0.5) : 2 * std::fabs(2 * phase - 1) - 1;
    // Rises over the first 200 samples and falls over the last 400; on notes shorter than 600
    // samples the ramps overlap and the peak stays below 1.
    const double env = std::min(1.0, i / 200.0) * std::min(1.0, (length - i) / 400.0);
    out[start + i] += static_cast<float>(wave * env * n.volume);
  }
}

// Melody over a bass line; `bars` bars of 4 beats.
Samples Tune(int bars, double bpm, const int* melody, int melodyLength, const int* bass, int bassLength) {
  const double secondsPerBeat = 60.0 / bpm;
  // The buffer holds exactly bars * 4 beats, and AddNote's bound cuts the tails of the last notes.
  Samples out(static_cast<size_t>(bars * 4 * secondsPerBeat * kSampleRate), 0.0f);
  // The melody plays as eighth notes, wrapping around its array; any value at or below -100, such
  // as kRest, is silence.
  for (int i = 0; i < bars * 8; ++i)  // eighth notes
    if (melody[i % melodyLength] > -100)
      AddNote(out, secondsPerBeat, {i * 0.5, 0.5, melody[i % melodyLength], 0.25}, true);
  // The bass plays quarter notes, one pitch per bar, an octave down: with bass {0, 0, -4, -2}, bar
  // 2 plays -4 - 12 = -16 on all four beats.
  for (int i = 0; i < bars * 4; ++i)  // quarter notes
    AddNote(out, secondsPerBeat, {static_cast<double>(i), 1.0, bass[(i / 4) % bassLength] - 12, 0.35}, false);
  return out;
}

// A melody rest, far below the -100 threshold that Tune checks.
constexpr int kRest = -1000;

}  // namespace

// 8 bars at 160 bpm are 32 beats of 0.375 s, which makes 12 s; the 32-entry melody covers 4 bars
// and plays twice.
Samples BattleTune() {
  static const int melody[] = {0, 3, 5, 7, 10, 7, 5, 3, 0, 3, 5, 3, 0, kRest, -2, kRest,
                               0, 3, 5, 7, 10, 12, 10, 7, 5, 7, 5, 3, 0, kRest, kRest, kRest};
  static const int bass[] = {0, 0, -4, -2};
  return Tune(8, 160, melody, 32, bass, 4);  // 12 s
}

// 4 bars at 150 bpm are 16 beats of 0.4 s; the 16-entry melody is 2 bars long and plays twice, and
// the bass alternates bar by bar.
Samples VersusTune() {
  static const int melody[] = {12, kRest, 12, 10, 7, kRest, 7, 10, 12, 15, 12, 10, 7, kRest, kRest, kRest};
  static const int bass[] = {0, -5};
  return Tune(4, 150, melody, 16, bass, 2);  // 6.4 s
}

// Encodes mono float samples as Ogg Vorbis at VBR quality 0.2 into memory. The header packets are
// flushed onto their own pages first, then audio is fed in 4096-sample chunks and each finished
// page is appended.
Bytes EncodeOggVorbis(const Samples& samples, int sampleRate) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, sampleRate, 0.2f) != 0) {
    vorbis_info_clear(&vi);
    throw WriteError("libvorbisenc: cannot set up the encoder");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x5EED0001);  // fixed serial number: same bytes every run

  Bytes out;
  ogg_page page;
  auto appendPage = [&out](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &page) != 0) appendPage(page);

  // Moves every ready block through analysis and the bitrate manager into packets, and appends the
  // pages that fill up; a partly filled page waits in os for the final flush.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) appendPage(page);
      }
    }
  };
  const size_t chunk = 4096;
  for (size_t pos = 0; pos < samples.size(); pos += chunk) {
    const size_t n = std::min(chunk, samples.size() - pos);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    // The audio is mono, so only channel 0 of the analysis buffer is filled.
    std::copy_n(samples.begin() + static_cast<long>(pos), n, buffer[0]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  drain();
  while (ogg_stream_flush(&os, &page) != 0) appendPage(page);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// Encodes constant 48 kbit/s mono MP3 in a single encode call followed by a flush.
Bytes EncodeMp3(const Samples& samples, int sampleRate) {
  lame_global_flags* gf = lame_init();
  if (!gf) throw WriteError("libmp3lame: cannot set up the encoder");
  lame_set_in_samplerate(gf, sampleRate);
  lame_set_out_samplerate(gf, sampleRate);
  lame_set_num_channels(gf, 1);
  lame_set_mode(gf, MONO);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, 48);
  lame_set_quality(gf, 5);
  // No tags: they would carry the encoder's version string and info frame.
  lame_set_write_id3tag_automatic(gf, 0);
  lame_set_bWriteVbrTag(gf, 0);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    throw WriteError("libmp3lame: bad encoder parameters");
  }
  // Converts to 16-bit PCM, clamping first so values past ±1 cannot wrap: 0.5 becomes
  // lround(16383.5) = 16384.
  std::vector<short> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  // Leaves room for LAME's stated worst case of 1.25 bytes per sample plus 7200 for the encode,
  // and 7200 more for the flush.
  Bytes out(pcm.size() * 5 / 4 + 7200 + 7200);
  int written = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                                   static_cast<int>(out.size()));
  if (written < 0) {
    lame_close(gf);
    throw WriteError("libmp3lame: encoding failed");
  }
  const int flushed = lame_encode_flush(gf, out.data() + written, static_cast<int>(out.size()) - written);
  lame_close(gf);
  if (flushed < 0) throw WriteError("libmp3lame: flush failed");
  out.resize(static_cast<size_t>(written + flushed));
  return out;
}
