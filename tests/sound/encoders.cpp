/*
 * Builds sound files in memory for the sound tests. Tone makes interleaved 16-bit sine frames;
 * MakeWav writes a PCM WAV header and samples byte by byte, and MakeWavFrames and MakeWavConstant
 * feed it 16-bit stereo frames at 44100 Hz. EncodeOgg and EncodeMp3 pass the same interleaved
 * frames through libvorbisenc and libmp3lame and collect the encoded bytes.
 */
#include "sound/encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sound_fixtures {

// Each sample is 16384 times a sine, which is half of full scale; freqs needs one entry per
// channel. For example, rate 44100 over 0.5 seconds gives 22050 frames.
std::vector<int16_t> Tone(int rate, int channels, double seconds, const double* freqs) {
  int frames = static_cast<int>(std::lround(rate * seconds));
  std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      pcm[static_cast<size_t>(i) * channels + c] =
          static_cast<int16_t>(16384.0 * std::sin(2.0 * M_PI * freqs[c] * i / rate));
    }
  }
  return pcm;
}

namespace {
// Writes the low byte first, since RIFF fields are little-endian; only the low 16 bits of v are
// kept.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

Bytes MakeWav(const std::vector<int16_t>& pcm, int rate, int channels, int bits) {
  // bits / 8 is the byte width of a sample. For example, 1200 samples at 16 bits take 2400 bytes.
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * (bits / 8));
  Bytes b;
  PutTag(b, "RIFF");
  // The RIFF size counts every byte after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data chunk header. That gives a 44-byte header, and the tests patch bytes at fixed offsets
  // within it.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<uint32_t>(channels));
  Put32(b, static_cast<uint32_t>(rate));
  Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(b, static_cast<uint32_t>(channels * bits / 8));
  Put16(b, static_cast<uint32_t>(bits));
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (int16_t s : pcm) {
    if (bits == 8) {
      // 8-bit WAV samples are unsigned, so the top byte is moved up by 128. For example, -16384 >>
      // 8 is -64, which is stored as 64.
      b.push_back(static_cast<uint8_t>((s >> 8) + 128));
    } else {
      Put16(b, static_cast<uint16_t>(s));
    }
  }
  return b;
}

Bytes MakeWavFrames(int frames, int16_t (*left)(int), int16_t (*right)(int)) {
  std::vector<int16_t> pcm;
  for (int i = 0; i < frames; ++i) {
    pcm.push_back(left(i));
    pcm.push_back(right(i));
  }
  return MakeWav(pcm, 44100, 2, 16);
}

Bytes MakeWavConstant(int frames, int16_t value) {
  return MakeWav(std::vector<int16_t>(static_cast<size_t>(frames) * 2, value), 44100, 2, 16);
}

Bytes EncodeOgg(const std::vector<int16_t>& pcm, int rate, int channels) {
  Bytes out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Variable bitrate at quality 0.4.
  vorbis_encode_init_vbr(&vi, channels, rate, 0.4f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_page og;
  ogg_packet op;
  auto append = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &og)) append(og);
  // Pushes every block that is ready through analysis and the bitrate manager, and appends each
  // page as it completes.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) append(og);
      }
    }
  };
  size_t frames = pcm.size() / channels;
  // Frames go in chunks of at most 4096. Each chunk is split into one float buffer per channel and
  // scaled into [-1, 1).
  for (size_t at = 0; at < frames; at += 4096) {
    int n = static_cast<int>(std::min<size_t>(4096, frames - at));
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) buffer[c][i] = pcm[(at + i) * channels + c] / 32768.0f;
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // Writing zero frames marks the end of the stream so the last blocks drain. The flush after it
  // writes the final partial page.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) append(og);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

Bytes EncodeMp3(const std::vector<int16_t>& pcm, int rate, int channels) {
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, rate);
  lame_set_out_samplerate(lame, rate);
  lame_set_num_channels(lame, channels);
  lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame, channels == 1 ? 64 : 128);
  lame_set_quality(lame, 5);
  lame_init_params(lame);
  int frames = static_cast<int>(pcm.size() / channels);
  // Room for frames times 5/4 plus 14400 bytes. For example, 22050 frames get 27562 + 14400 =
  // 41962 bytes.
  Bytes out(static_cast<size_t>(frames) * 5 / 4 + 7200 * 2);
  int n;
  if (channels == 2) {
    n = lame_encode_buffer_interleaved(lame, const_cast<short*>(pcm.data()), frames, out.data(),
                                       static_cast<int>(out.size()));
  } else {
    // For mono the same samples are passed as both the left and the right input.
    n = lame_encode_buffer(lame, pcm.data(), pcm.data(), frames, out.data(),
                           static_cast<int>(out.size()));
  }
  // The flush writes the encoder's remaining frames after the n bytes already produced.
  n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  out.resize(static_cast<size_t>(n));
  // The LAME tag (encoder delay and padding) goes into the first frame,
  // which the encoder left empty for it.
  unsigned char tag[2880];
  size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
  if (tagSize > 0 && tagSize <= out.size()) std::memcpy(out.data(), tag, tagSize);
  lame_close(lame);
  return out;
}

}  // namespace sound_fixtures
