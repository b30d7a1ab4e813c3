// Row un-filtering written per pixel size: the previous pixel (and the one
// above it) stay in registers from one pixel to the next, where a generic
// loop reads back the byte it stored a moment before and waits on it.
#include "platform/png_rows.h"

#include <cstring>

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
  switch (bytesPerPixel) {
    case 1:
      for (size_t x = 0; x < width; ++x) out[x] = OPAQUE | (uint32_t{row[x]} * 0x010101u);
      break;
    case 2:
      for (size_t x = 0; x < width; ++x) {
        out[x] = (uint32_t{row[2 * x + 1]} << 24) | (uint32_t{row[2 * x]} * 0x010101u);
      }
      break;
    case 3:
      for (size_t x = 0; x < width; ++x) {
        const uint8_t* p = row + 3 * x;
        out[x] = OPAQUE | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
      break;
    case 4:
      for (size_t x = 0; x < width; ++x) {
        const uint8_t* p = row + 4 * x;
        out[x] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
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
