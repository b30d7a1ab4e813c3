/*
 * Compresses a canvas to an in-memory JPEG with libjpeg at the given quality. Each row of packed
 * RGB pixels goes straight to the encoder, and the output buffer the library allocates is copied
 * into Bytes and then freed.
 */
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "image_codecs.h"

Bytes EncodeJpeg(const Canvas& canvas, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(canvas.Width());
  cinfo.image_height = static_cast<JDIMENSION>(canvas.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  static_assert(sizeof(Rgb) == 3, "rows are handed to libjpeg as packed RGB");
  for (int y = 0; y < canvas.Height(); ++y) {
    // Row y starts y * Width pixels into the canvas; the const_cast is needed because libjpeg's
    // row pointer type is not const.
    auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Rgb*>(canvas.Pixels().data() +
                                                            static_cast<size_t>(y) * canvas.Width()));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}
