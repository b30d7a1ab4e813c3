// Row un-filtering written per pixel size: the previous pixel (and the one
// above it) stay in registers from one pixel to the next, where a generic
// loop reads back the byte it stored a moment before and waits on it.
#include "platform/png_rows.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define KIT_PNG_SSSE3 1
#endif

namespace kit::internal {
namespace {

enum Filter : uint8_t { NONE = 0, SUB = 1, UP = 2, AVERAGE = 3, PAETH = 4 };

template <int N>
void UnfilterSub(uint8_t* __restrict row, size_t length) {
  uint8_t left[N] = {};
  for (size_t i = 0; i < length; i += N) {
    for (int k = 0; k < N; ++k) {
      left[k] = static_cast<uint8_t>(row[i + k] + left[k]);
      row[i + k] = left[k];
    }
  }
}

#if defined(__SSE2__)
// Sub on 16 grey bytes at a time: a running sum inside the block in four
// shifted adds, then the last byte of the block before added to all.
template <>
void UnfilterSub<1>(uint8_t* __restrict row, size_t length) {
  __m128i carry = _mm_setzero_si128();
  size_t i = 0;
  for (; i + 16 <= length; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 1));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 2));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 8));
    x = _mm_add_epi8(x, carry);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), x);
    const __m128i high = _mm_unpackhi_epi8(x, x);
    carry = _mm_shuffle_epi32(_mm_unpackhi_epi16(high, high), 0xFF);
  }
  uint8_t left = static_cast<uint8_t>(_mm_cvtsi128_si32(carry));
  for (; i < length; ++i) {
    left = static_cast<uint8_t>(row[i] + left);
    row[i] = left;
  }
}

// Sub on four RGB pixels (12 bytes) at a time, the same way. They are
// stored as 8 + 4 bytes: the next load starts right after them, and a load
// overlapping a store just made would wait for that store to finish.
template <>
void UnfilterSub<3>(uint8_t* __restrict row, size_t length) {
  const __m128i twelve = _mm_setr_epi32(-1, -1, -1, 0);
  __m128i carry = _mm_setzero_si128();  // the last pixel, in all four slots
  size_t i = 0;
  for (; i + 16 <= length; i += 12) {
    __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), twelve);
    x = _mm_add_epi8(x, _mm_slli_si128(x, 3));
    x = _mm_add_epi8(x, _mm_slli_si128(x, 6));
    x = _mm_and_si128(_mm_add_epi8(x, carry), twelve);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i), x);
    const uint32_t tail = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x, 8)));
    std::memcpy(row + i + 8, &tail, 4);
    const __m128i last = _mm_srli_si128(x, 9);
    const __m128i two = _mm_or_si128(last, _mm_slli_si128(last, 3));
    carry = _mm_or_si128(two, _mm_slli_si128(two, 6));
  }
  const uint32_t lastPixel = static_cast<uint32_t>(_mm_cvtsi128_si32(carry));
  uint8_t left[3] = {static_cast<uint8_t>(lastPixel), static_cast<uint8_t>(lastPixel >> 8),
                     static_cast<uint8_t>(lastPixel >> 16)};
  for (; i < length; i += 3) {
    for (int k = 0; k < 3; ++k) {
      left[k] = static_cast<uint8_t>(row[i + k] + left[k]);
      row[i + k] = left[k];
    }
  }
}
#endif

void UnfilterUp(uint8_t* __restrict row, const uint8_t* __restrict above, size_t length) {
  for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
}

template <int N>
void UnfilterAverage(uint8_t* __restrict row, const uint8_t* __restrict above, size_t length) {
  unsigned left[N] = {};
  for (size_t i = 0; i < length; i += N) {
    for (int k = 0; k < N; ++k) {
      left[k] = (row[i + k] + ((left[k] + above[i + k]) >> 1)) & 0xFF;
      row[i + k] = static_cast<uint8_t>(left[k]);
    }
  }
}

// The predictor as the format defines it: of left (a), above (b) and
// upper left (c), the one nearest to a + b - c, ties going to a, then b.
template <int N>
void UnfilterPaeth(uint8_t* __restrict row, const uint8_t* __restrict above, size_t length) {
  int left[N] = {};
  int upperLeft[N] = {};
  for (size_t i = 0; i < length; i += N) {
    for (int k = 0; k < N; ++k) {
      const int a = left[k];
      const int b = above[i + k];
      const int c = upperLeft[k];
      const int pa = b > c ? b - c : c - b;                  // |p - a|
      const int pb = a > c ? a - c : c - a;                  // |p - b|
      const int pc = a + b > 2 * c ? a + b - 2 * c : 2 * c - a - b;  // |p - c|
      const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
      left[k] = (row[i + k] + predicted) & 0xFF;
      row[i + k] = static_cast<uint8_t>(left[k]);
      upperLeft[k] = b;
    }
  }
}

template <int N>
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length) {
  switch (filter) {
    case NONE:
      return true;
    case SUB:
      UnfilterSub<N>(row, length);
      return true;
    case UP:
      UnfilterUp(row, above, length);
      return true;
    case AVERAGE:
      UnfilterAverage<N>(row, above, length);
      return true;
    case PAETH:
      UnfilterPaeth<N>(row, above, length);
      return true;
    default:
      return false;
  }
}

constexpr uint32_t OPAQUE = 0xFF000000u;

#if defined(KIT_PNG_SSSE3)
// RGB to 0xAARRGGBB four pixels at a time with one byte shuffle, on the
// processors that have it. Returns how many pixels it did: all but the
// last few, whose 16-byte load would reach past the row.
__attribute__((target("ssse3"))) size_t RgbToArgbShuffled(const uint8_t* row, uint32_t* out,
                                                          size_t width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(OPAQUE));
  size_t x = 0;
  for (; 3 * x + 16 <= 3 * width; x += 4) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_shuffle_epi8(in, order), opaque));
  }
  return x;
}

const bool kHasSsse3 = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
#endif

}  // namespace

bool UnfilterRow(uint8_t filter, int bytesPerPixel, uint8_t* row, const uint8_t* above,
                 size_t length) {
  switch (bytesPerPixel) {
    case 1:
      return Unfilter<1>(filter, row, above, length);
    case 2:
      return Unfilter<2>(filter, row, above, length);
    case 3:
      return Unfilter<3>(filter, row, above, length);
    case 4:
      return Unfilter<4>(filter, row, above, length);
    default:
      return false;
  }
}

void RowToArgb(int bytesPerPixel, const uint8_t* __restrict row, uint32_t* __restrict out,
               size_t width) {
  // Four bytes of a pixel read as one word; on the usual little-endian
  // machine that word holds R in its low byte.
  const auto word = [](const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
  };
  switch (bytesPerPixel) {
    case 1:
      for (size_t x = 0; x < width; ++x) out[x] = OPAQUE | (uint32_t{row[x]} * 0x010101u);
      break;
    case 2:
      for (size_t x = 0; x < width; ++x) {
        out[x] = (uint32_t{row[2 * x + 1]} << 24) | (uint32_t{row[2 * x]} * 0x010101u);
      }
      break;
    case 3: {
      // The word of each pixel but the last also holds the next one's red.
      size_t x = 0;
#if defined(KIT_PNG_SSSE3)
      if constexpr (std::endian::native == std::endian::little) {
        if (kHasSsse3) x = RgbToArgbShuffled(row, out, width);
      }
#endif
      for (; x + 1 < width; ++x) {
        const uint32_t w = word(row + 3 * x);
        out[x] = OPAQUE | ((w & 0xFF) << 16) | (w & 0xFF00) | ((w >> 16) & 0xFF);
      }
      if (x < width) {
        const uint8_t* p = row + 3 * x;
        out[x] = OPAQUE | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
      break;
    }
    case 4:
      for (size_t x = 0; x < width; ++x) {
        const uint32_t w = word(row + 4 * x);
        out[x] = (w & 0xFF00FF00u) | ((w & 0xFF) << 16) | ((w >> 16) & 0xFF);
      }
      break;
    default:
      break;
  }
}

void RowToGrey(int bytesPerPixel, const uint8_t* __restrict row, uint8_t* __restrict out,
               size_t width) {
  if (bytesPerPixel == 1) {
    std::memcpy(out, row, width);
  } else if (bytesPerPixel == 2) {
    for (size_t x = 0; x < width; ++x) out[x] = row[2 * x];
  }
}

}  // namespace kit::internal
