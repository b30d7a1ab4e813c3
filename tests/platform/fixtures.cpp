/*
 * Builds small test pictures and encodes them in memory as PNG (RGB, RGBA or interlaced grey),
 * JPEG and BMP, using png_writer with libpng, libjpeg and SDL, and reads prepared files from
 * ENCODED_DIR. Pixels are 0xAARRGGBB, row by row, and each encoder splits them into one byte per
 * channel. KitTest's SetUp resets the kit, runs it headless, starts it, makes pure green the
 * colour key and clears the back draw target. TearDown resets it again. MakeImage passes an RGB
 * PNG with no alpha channel.
 */
#include "fixtures.h"

#include <SDL.h>

#include <fstream>
#include <iterator>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include "tests/png_writer.h"

namespace kit_test {

Picture Solid(int width, int height, uint32_t argb) {
  Picture p;
  p.width = width;
  p.height = height;
  // The count is multiplied as size_t, so a large width times height does not overflow int first;
  // 2 by 2 gives four copies of argb.
  p.pixels.assign(static_cast<size_t>(width) * height, argb);
  return p;
}

Bytes EncodePng(const Picture& picture, bool withAlpha) {
  return png_writer::WritePng([&](png_structp png, png_infop info) {
    const int channels = withAlpha ? 4 : 3;
    png_set_IHDR(png, info, picture.width, picture.height, 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(picture.width) * channels);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
        png_byte* px = &row[static_cast<size_t>(x) * channels];
        // RED, 0xFFFF0000, gives the bytes FF 00 00, and FF as the fourth byte when alpha is
        // written.
        px[0] = (p >> 16) & 0xFF;
        px[1] = (p >> 8) & 0xFF;
        px[2] = p & 0xFF;
        if (withAlpha) px[3] = p >> 24;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  });
}

Bytes EncodeGreyPng(const Picture& picture, int bitDepth) {
  return png_writer::WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, picture.width, picture.height, bitDepth, PNG_COLOR_TYPE_GRAY,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Set after png_write_info, the swap makes libpng take 16-bit samples low byte first, which is
    // the order the row is filled in below.
    if (bitDepth == 16) png_set_swap(png);
    // For Adam7 this is 7 passes. Each pass hands over every whole row, and libpng picks out the
    // pixels that belong to that pass.
    const int passes = png_set_interlace_handling(png);
    // Two bytes a pixel fits 16-bit rows; 8-bit rows use only the first width bytes.
    std::vector<uint8_t> row(static_cast<size_t>(picture.width) * 2);
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const uint8_t level = picture.pixels[static_cast<size_t>(y) * picture.width + x] & 0xFF;
          if (bitDepth == 16) {
            row[2 * x] = level;  // swapped: low byte first
            // The level goes into both bytes, so 0x80 becomes the 16-bit sample 0x8080.
            row[2 * x + 1] = level;
          } else {
            row[x] = level;
          }
        }
        png_write_row(png, row.data());
      }
    }
    png_write_end(png, nullptr);
  });
}

Bytes EncodeJpeg(const Picture& picture, int quality) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = picture.width;
  cinfo.image_height = picture.height;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  // No chroma subsampling, so flat colours survive exactly enough to test.
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(picture.width) * 3);
  // Each jpeg_write_scanlines call moves next_scanline on by one, so it also picks the source row.
  while (cinfo.next_scanline < cinfo.image_height) {
    for (int x = 0; x < picture.width; ++x) {
      uint32_t p = picture.pixels[static_cast<size_t>(cinfo.next_scanline) * picture.width + x];
      row[x * 3] = (p >> 16) & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = p & 0xFF;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // The memory destination allocates the buffer itself, so it is copied out and then released with
  // std::free.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

Bytes EncodeBmp(const Picture& picture, SDL_PixelFormatEnum format) {
  // The surface wraps the picture's pixels without copying them, and the conversion only reads
  // from it.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(argb, format, 0);
  SDL_FreeSurface(argb);
  // SDL_RWFromMem cannot grow, so the buffer gets 4 bytes a pixel plus 1024 for headers and row
  // padding. It is then cut to the bytes written, as reported by SDL_RWtell.
  Bytes buffer(static_cast<size_t>(picture.width) * picture.height * 4 + 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  SDL_SaveBMP_RW(surface, rw, 0);
  buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return buffer;
}

Bytes ReadEncoded(const std::string& name) {
  std::ifstream file(std::string(ENCODED_DIR) + "/" + name, std::ios::binary);
  // If the file is missing, the stream fails and the iterator range is empty, so the result is
  // empty.
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void KitTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  // ASSERT_EQ in SetUp stops the test when the kit fails to start.
  ASSERT_EQ(kit::InitializeKit(), 0);
  kit::SetColorKey(0, 255, 0);
  kit::SetDrawTarget(kit::DRAW_TARGET_BACK);
  kit::ClearDrawTarget();
}

void KitTest::TearDown() { kit::testing::ResetKit(); }

int KitTest::MakeImage(const Picture& picture) {
  Bytes png = EncodePng(picture, false);
  return kit::CreateGraphFromImageData(png.data(), static_cast<int>(png.size()), nullptr, 0, 1, 0);
}

}  // namespace kit_test
