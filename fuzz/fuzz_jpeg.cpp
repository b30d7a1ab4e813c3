// Fuzzes JPEG decoding through image creation.
#include <cstdlib>
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include "image_fuzz.h"

namespace {

using image_fuzz::Bytes;

// Encodes an image in memory through jpeg_mem_dest; three components are written as RGB, any other
// count as greyscale.
Bytes Encode(int width, int height, int components, bool progressive, bool subsample) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = width;
  cinfo.image_height = height;
  cinfo.input_components = components;
  cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  // jpeg_set_defaults reads in_color_space, so it comes after it; the progression and sampling
  // changes come after the defaults, which would otherwise overwrite them.
  jpeg_set_defaults(&cinfo);
  if (progressive) jpeg_simple_progression(&cinfo);
  // A factor of 1 on every component turns chroma subsampling off; with subsample true the
  // defaults' sampling stays.
  if (!subsample && components == 3) {
    for (int c = 0; c < 3; ++c)
      cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  Bytes row(static_cast<size_t>(width) * components);
  // Writes one scanline a call; each byte comes from its column and the row, e.g. byte 1 of row 2
  // is 37 + 22 = 59.
  while (cinfo.next_scanline < cinfo.image_height) {
    for (size_t i = 0; i < row.size(); ++i)
      row[i] = static_cast<uint8_t>(i * 37 + cinfo.next_scanline * 11);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // libjpeg allocated the buffer, so it is copied out and released with std::free.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

const std::vector<Bytes>& Bases() {
  static const std::vector<Bytes> bases = {
      Encode(9, 7, 3, false, true),
      Encode(9, 7, 3, true, false),
      Encode(8, 8, 1, false, false),
  };
  return bases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  image_fuzz::StartKitOnce();
  // The input follows this three-byte magic, or is laid over one of the three files above.
  static const Bytes kMagic = {0xFF, 0xD8, 0xFF};
  image_fuzz::Exercise(image_fuzz::Candidate(data, size, kMagic, Bases()));
  return 0;
}
