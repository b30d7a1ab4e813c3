// Writing PNG files into memory with libpng, for the tests and the fuzzers.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <vector>

namespace png_writer {

// The file `write` makes on a write struct whose output goes to memory:
// `write(png, info)` sets the header, writes the rows and the end. Empty
// when libpng refuses something.
template <typename Write> std::vector<uint8_t> WritePng(Write write) {
  std::vector<uint8_t> out;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, size_t length) {
        auto *bytes = static_cast<std::vector<uint8_t> *>(png_get_io_ptr(p));
        bytes->insert(bytes->end(), data, data + length);
      },
      [](png_structp) {});
  write(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

} // namespace png_writer
