/*
 * Encodes a Canvas as PNG bytes held in memory. libpng writes through AppendToBytes into a local
 * Bytes buffer, one 8-bit row at a time. Each row is either RGB or, when greyOnly is set, a single
 * channel taken from the red component. A libpng error jumps back to the setjmp point, where both
 * structs are freed and a WriteError is thrown. The setup order is fixed: write callback,
 * compression settings, header, info, then rows and the end chunk.
 */
#include <png.h>
#include <zlib.h>

#include "image_codecs.h"

namespace {

// libpng's write callback. The io pointer is the Bytes buffer registered in png_set_write_fn, so
// each chunk libpng emits is appended to it.
void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The output is an in-memory vector, so a flush has nothing to do.
void NoFlush(png_structp) {}

}  // namespace

Bytes EncodePng(const Canvas& canvas, bool greyOnly) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // Frees whichever of the two structs was created before failing.
    png_destroy_write_struct(&png, &info);
    throw WriteError("libpng: out of memory");
  }
  Bytes out;
  const int w = canvas.Width(), h = canvas.Height();
  const int channels = greyOnly ? 1 : 3;
  std::vector<png_byte> row(static_cast<size_t>(w) * channels);
  // Every libpng error after this point lands here instead of returning to the caller.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw WriteError("libpng: cannot encode picture");
  }
  png_set_write_fn(png, &out, AppendToBytes, NoFlush);
  // Flat placeholder art: the Sub filter turns runs into zeros and the
  // fastest deflate level keeps the whole set quick to write.
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, w, h, 8, greyOnly ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const std::vector<Rgb>& px = canvas.Pixels();
  for (int y = 0; y < h; ++y) {
    const Rgb* src = px.data() + static_cast<size_t>(y) * w;
    if (greyOnly) {
      // Grey mode keeps only the red byte of each pixel, so the canvas is expected to be grey
      // already.
      for (int x = 0; x < w; ++x) row[x] = src[x].r;
    } else {
      for (int x = 0; x < w; ++x) {
        row[3 * x] = src[x].r;
        row[3 * x + 1] = src[x].g;
        row[3 * x + 2] = src[x].b;
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}
