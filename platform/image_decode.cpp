// Image decoding: libpng, libjpeg, and SDL's own BMP reader. The decoders'
// error paths come back here through setjmp/longjmp and report failure;
// nothing a file holds can end the program.
#include "platform/image_decode.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <vector>
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/png_fast.h"

namespace kit::internal {
namespace {

bool SizeAllowed(int64_t width, int64_t height) { return ImageSizeAllowed(width, height); }

uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

// ---- PNG ----------------------------------------------------------------------

struct PngSource {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void PngRead(png_structp png, png_bytep out, size_t count) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (src->size - src->pos < count) png_error(png, "truncated");
  std::memcpy(out, src->data + src->pos, count);
  src->pos += count;
}

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// What the decoder is asked to produce.
enum class PngOutput {
  Header,  // the header only
  Argb,    // 0xAARRGGBB words
  Grey,    // one byte per pixel; only for grey files
};

// Holds no C++ object of its own: the decoder may jump out of it. rows
// has room for one pointer per row of any allowed picture's height.
bool DecodePngSteps(png_structp png, png_infop info, PngOutput output, int* width, int* height,
                    bool* grey, void** pixels, size_t elementSize, png_bytep* rows,
                    bool (*allocate)(void*, size_t), void* memory) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
  // The game reads only pixels, palette and transparency. Every other chunk
  // (text, colour profiles, EXIF, suggested palettes, calibration, unknown
  // ones) is skipped unread: kept, a text chunk would be allocated whole at
  // the length its header declares, up to 2 GiB, before the file is found
  // to be shorter. Nothing skipped changes a pixel, as no transform that
  // reads gamma, background or significant bits is asked for.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // The chunks' CRC-32 already guards the data; zlib's second checksum of
  // the same bytes is skipped.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int bitDepth = 0, colorType = 0;
  png_get_IHDR(png, info, &w, &h, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  if (!SizeAllowed(w, h)) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  *grey = (colorType & PNG_COLOR_MASK_COLOR) == 0;
  if (output == PngOutput::Header) return true;
  size_t bytesPerPixel = 4;
  if (output == PngOutput::Grey) {
    // The grey level alone: small depths widened, 16 bits cut to 8, any
    // alpha dropped. gray_to_rgb would copy it into three equal channels,
    // whose weighted level is the same value.
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    bytesPerPixel = 1;
  } else {
    png_set_expand(png);  // palette to RGB, small grey to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // B, G, R, A in memory is the 0xAARRGGBB word: no repacking afterwards.
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#endif
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * bytesPerPixel) return false;
  if (bytesPerPixel != elementSize) return false;
  if (!allocate(memory, static_cast<size_t>(w) * h)) return false;
  auto* base = static_cast<png_bytep>(*pixels);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = base + static_cast<size_t>(y) * w * bytesPerPixel;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

// One decode pass; pixels (of T) is filled unless only the header is asked.
template <typename T>
bool DecodePng(const uint8_t* data, size_t size, PngOutput output, int* width, int* height,
               bool* grey, PixelMemory<T>* pixels) {
  if (output != PngOutput::Header) {
    // Plain files (nearly all of the game's) are decoded without libpng.
    auto allocatePlain = [](void* memory, size_t count) -> void* {
      auto* m = static_cast<PixelMemory<T>*>(memory);
      return m->Allocate(count) ? static_cast<void*>(m->data()) : nullptr;
    };
    const PlainPngOutput plain =
        output == PngOutput::Grey ? PlainPngOutput::Grey : PlainPngOutput::Argb;
    if (sizeof(T) == (plain == PlainPngOutput::Grey ? 1 : 4) &&
        DecodePlainPng(data, size, plain, width, height, grey, allocatePlain, pixels)) {
      return true;
    }
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngSource source{data, size, 0};
  png_set_read_fn(png, &source, PngRead);
  // Filled in by the decode once the memory exists; declared here so that
  // nothing with a destructor lives inside the function the decoder may
  // jump out of.
  static thread_local std::vector<png_bytep> rows;
  rows.resize(MAX_IMAGE_SIDE);
  void* base = nullptr;
  struct Allocation {
    PixelMemory<T>* memory;
    void** base;
  } allocation{pixels, &base};
  auto allocate = [](void* a, size_t count) {
    auto* al = static_cast<Allocation*>(a);
    if (!al->memory->Allocate(count)) return false;
    *al->base = al->memory->data();
    return true;
  };
  bool ok = DecodePngSteps(png, info, output, width, height, grey, &base, sizeof(T), rows.data(),
                           allocate, &allocation);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

// ---- JPEG ---------------------------------------------------------------------

struct JpegErrors {
  jpeg_error_mgr manager;
  jmp_buf jump;
  bool endMissing;
};

void JpegErrorExit(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  std::longjmp(errors->jump, 1);
}

// libjpeg pads a file that ends early with grey and only warns; a cut file
// is a failed decode here, stopped at once.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
    reinterpret_cast<JpegErrors*>(cinfo->err)->endMissing = true;
    JpegErrorExit(cinfo);
  }
}

void JpegOutput(j_common_ptr) {}

// The colour spaces whose conversion to RGB the decoder knows.
bool JpegConvertible(J_COLOR_SPACE space) {
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

#if defined(JCS_EXTENSIONS) && SDL_BYTEORDER == SDL_LIL_ENDIAN
// B, G, R and a filled 255 in memory: the 0xAARRGGBB word directly.
constexpr J_COLOR_SPACE JPEG_OUT_SPACE = JCS_EXT_BGRA;
constexpr int JPEG_OUT_COMPONENTS = 4;
#else
constexpr J_COLOR_SPACE JPEG_OUT_SPACE = JCS_RGB;
constexpr int JPEG_OUT_COMPONENTS = 3;
#endif

// headerOnly: stop after the header. Otherwise out->pixels is filled; rows
// has room for one pointer per row of any allowed picture.
bool DecodeJpegSteps(jpeg_decompress_struct* cinfo, JpegErrors* errors, bool headerOnly,
                     DecodedImage* out, uint8_t* rgb, JSAMPROW* rows,
                     PixelMemory<uint8_t>* rgbMemory) {
  if (setjmp(errors->jump)) return false;
  if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
  if (!SizeAllowed(cinfo->image_width, cinfo->image_height)) return false;
  if (!JpegConvertible(cinfo->jpeg_color_space)) return false;
  out->width = static_cast<int>(cinfo->image_width);
  out->height = static_cast<int>(cinfo->image_height);
  if (headerOnly) return true;
  cinfo->out_color_space = JPEG_OUT_SPACE;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != JPEG_OUT_COMPONENTS) return false;
  const size_t width = cinfo->output_width;
  const size_t height = cinfo->output_height;
  if (!SizeAllowed(width, height)) return false;
  if (!out->pixels.Allocate(width * height)) return false;
  if (JPEG_OUT_COMPONENTS == 3) {
    if (!rgbMemory->Allocate(width * height * 3)) return false;
    rgb = rgbMemory->data();
  } else {
    rgb = reinterpret_cast<uint8_t*>(out->pixels.data());
  }
  for (size_t y = 0; y < height; ++y) rows[y] = rgb + y * width * JPEG_OUT_COMPONENTS;
  while (cinfo->output_scanline < cinfo->output_height) {
    const JDIMENSION line = cinfo->output_scanline;
    if (jpeg_read_scanlines(cinfo, rows + line, cinfo->output_height - line) == 0) return false;
  }
  jpeg_finish_decompress(cinfo);
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  return !errors->endMissing;
}

bool DecodeJpeg(const uint8_t* data, size_t size, bool headerOnly, DecodedImage* out) {
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegErrorExit;
  errors.manager.emit_message = JpegMessage;
  errors.manager.output_message = JpegOutput;
  errors.endMissing = false;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  // Progressive files keep every coefficient in memory; bound it.
  cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  static thread_local std::vector<JSAMPROW> rows;
  rows.resize(MAX_IMAGE_SIDE);
  PixelMemory<uint8_t> rgb;
  bool ok = DecodeJpegSteps(&cinfo, &errors, headerOnly, out, nullptr, rows.data(), &rgb);
  jpeg_destroy_decompress(&cinfo);
  if (!ok || headerOnly || JPEG_OUT_COMPONENTS == 4) return ok;
  for (size_t i = 0; i < out->pixels.size(); ++i) {
    const uint8_t* p = &rgb[i * 3];
    out->pixels[i] = Pack(p[0], p[1], p[2], 255);
  }
  return true;
}

// ---- BMP ----------------------------------------------------------------------

int32_t ReadLe32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                              (uint32_t{p[3]} << 24));
}
int16_t ReadLe16(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// The declared size, checked before SDL allocates a surface of that size.
bool BmpSizeAllowed(const uint8_t* data, size_t size) {
  if (size < 26) return false;
  const int32_t headerSize = ReadLe32(data + 14);
  int64_t width = 0, height = 0;
  if (headerSize == 12) {
    width = ReadLe16(data + 18);
    height = ReadLe16(data + 20);
  } else {
    width = ReadLe32(data + 18);
    height = ReadLe32(data + 22);
  }
  if (height < 0) height = -height;  // top-down rows
  return SizeAllowed(width, height);
}

// 16-bit pictures (5-6-5, 5-5-5, 1-5-5-5 and any other bit fields). SDL's
// own conversion widens six bits to at most 254, so the file's key green
// 0x07E0 would come out as (0, 254, 0) and miss the colour key, and five
// bits one level short of paint programs for 15 of the 32 levels (29 gives
// 238, not 239), so the same red would decode differently with a five- or
// six-bit green. Here every field of every 16-bit layout is widened the
// way paint programs and other decoders do it, its bits repeated into the
// low bits (v << 2 | v >> 4 for six, v << 3 | v >> 2 for five): 0 stays 0
// and full scale becomes 255.
bool HasSixteenBitFields(const SDL_PixelFormat* format) {
  return format->BytesPerPixel == 2 && !format->palette;
}

uint8_t WidenField(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t loss, uint8_t absent) {
  const int bits = 8 - loss;
  if (mask == 0 || bits <= 0) return absent;
  const uint32_t value = (pixel & mask) >> shift;
  uint32_t wide = value;
  int have = bits;
  while (have < 8) {
    wide = (wide << bits) | value;
    have += bits;
  }
  return static_cast<uint8_t>(wide >> (have - 8));
}

bool WidenSixteenBitPicture(SDL_Surface* loaded, DecodedImage* out) {
  const SDL_PixelFormat* f = loaded->format;
  if (!SizeAllowed(loaded->w, loaded->h) || SDL_LockSurface(loaded) != 0) return false;
  out->width = loaded->w;
  out->height = loaded->h;
  if (!out->pixels.Allocate(static_cast<size_t>(loaded->w) * loaded->h)) {
    SDL_UnlockSurface(loaded);
    return false;
  }
  for (int y = 0; y < loaded->h; ++y) {
    const uint8_t* row =
        static_cast<const uint8_t*>(loaded->pixels) + static_cast<size_t>(y) * loaded->pitch;
    for (int x = 0; x < loaded->w; ++x) {
      uint16_t p = 0;
      std::memcpy(&p, row + static_cast<size_t>(x) * 2, 2);
      out->pixels[static_cast<size_t>(y) * loaded->w + x] =
          Pack(WidenField(p, f->Rmask, f->Rshift, f->Rloss, 0),
               WidenField(p, f->Gmask, f->Gshift, f->Gloss, 0),
               WidenField(p, f->Bmask, f->Bshift, f->Bloss, 0),
               WidenField(p, f->Amask, f->Ashift, f->Aloss, 255));
    }
  }
  SDL_UnlockSurface(loaded);
  return true;
}

bool DecodeBmp(const uint8_t* data, size_t size, DecodedImage* out) {
  if (!BmpSizeAllowed(data, size)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return false;
  SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
  if (!loaded) return false;
  if (HasSixteenBitFields(loaded->format)) {
    const bool widened = WidenSixteenBitPicture(loaded, out);
    SDL_FreeSurface(loaded);
    return widened;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return false;
  bool ok = SizeAllowed(argb->w, argb->h) && SDL_LockSurface(argb) == 0;
  if (ok) {
    out->width = argb->w;
    out->height = argb->h;
    ok = out->pixels.Allocate(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; ok && y < argb->h; ++y) {
      std::memcpy(&out->pixels[static_cast<size_t>(y) * argb->w],
                  static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                  static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return ok;
}

enum class Format { Unknown, Png, Jpeg, Bmp };

Format FormatOf(const uint8_t* data, size_t length) {
  static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (length >= 8 && std::memcmp(data, kPngSignature, 8) == 0) return Format::Png;
  if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::Jpeg;
  if (length >= 2 && data[0] == 'B' && data[1] == 'M') return Format::Bmp;
  return Format::Unknown;
}

}  // namespace

bool ProbeImage(const void* bytes, int size, int* width, int* height, DecodedImage* bmp) {
  if (!bytes || size <= 0) return false;
  const auto* data = static_cast<const uint8_t*>(bytes);
  const auto length = static_cast<size_t>(size);
  switch (FormatOf(data, length)) {
    case Format::Png: {
      bool grey = false;
      PixelMemory<uint32_t> none;
      return DecodePng(data, length, PngOutput::Header, width, height, &grey, &none);
    }
    case Format::Jpeg: {
      DecodedImage header;
      if (!DecodeJpeg(data, length, true, &header)) return false;
      *width = header.width;
      *height = header.height;
      return true;
    }
    case Format::Bmp:
      if (!DecodeBmp(data, length, bmp)) return false;
      *width = bmp->width;
      *height = bmp->height;
      return true;
    default:
      return false;
  }
}

bool DecodeImage(const void* bytes, int size, DecodedImage* out) {
  if (!bytes || size <= 0 || !out) return false;
  const auto* data = static_cast<const uint8_t*>(bytes);
  const auto length = static_cast<size_t>(size);
  switch (FormatOf(data, length)) {
    case Format::Png: {
      bool grey = false;
      return DecodePng(data, length, PngOutput::Argb, &out->width, &out->height, &grey,
                       &out->pixels);
    }
    case Format::Jpeg:
      return DecodeJpeg(data, length, false, out);
    case Format::Bmp:
      return DecodeBmp(data, length, out);
    default:
      return false;
  }
}

bool DecodeGreyLevels(const void* bytes, int size, GreyImage* out) {
  if (!bytes || size <= 0 || !out) return false;
  const auto* data = static_cast<const uint8_t*>(bytes);
  const auto length = static_cast<size_t>(size);
  if (FormatOf(data, length) == Format::Png) {
    int width = 0, height = 0;
    bool grey = false;
    PixelMemory<uint32_t> none;
    if (!DecodePng(data, length, PngOutput::Header, &width, &height, &grey, &none)) return false;
    if (grey) {
      return DecodePng(data, length, PngOutput::Grey, &out->width, &out->height, &grey,
                       &out->levels);
    }
  }
  DecodedImage picture;
  if (!DecodeImage(bytes, size, &picture)) return false;
  if (!out->levels.Allocate(picture.pixels.size())) return false;
  out->width = picture.width;
  out->height = picture.height;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t m = picture.pixels[i];
    out->levels[i] = static_cast<uint8_t>(
        (299 * ((m >> 16) & 0xFF) + 587 * ((m >> 8) & 0xFF) + 114 * (m & 0xFF) + 500) / 1000);
  }
  return true;
}

}  // namespace kit::internal
