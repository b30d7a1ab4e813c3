// The rows of a plain 8-bit PNG picture: un-filtering a row against the one
// above, and turning it into the kit's pixel formats.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit::internal {

// Undoes the row's filter in place. row and above hold bytesPerPixel (1..4)
// times the width bytes each, without the filter byte; above is all zero
// for the first row. False for a filter type other than 0..4.
bool UnfilterRow(uint8_t filter, int bytesPerPixel, uint8_t* row, const uint8_t* above,
                 size_t length);

// One row of width pixels with bytesPerPixel 1 (grey), 2 (grey, alpha),
// 3 (R, G, B) or 4 (R, G, B, A) as 0xAARRGGBB words; opaque where the file
// has no alpha, grey copied into all three colours.
void RowToArgb(int bytesPerPixel, const uint8_t* row, uint32_t* out, size_t width);

// The grey byte of each pixel of a grey (1) or grey+alpha (2) row.
void RowToGrey(int bytesPerPixel, const uint8_t* row, uint8_t* out, size_t width);

}  // namespace kit::internal
