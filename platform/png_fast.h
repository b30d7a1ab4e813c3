// A fast decoder for the plain PNG files that make up nearly every picture
// of the game: 8-bit grey, grey+alpha, RGB or RGBA, not interlaced, no
// palette, no transparency chunk, every chunk intact. It inflates the IDAT
// bytes with zlib and un-filters the rows itself; anything else, damaged
// files included, it leaves to libpng untouched, so every file decodes to
// exactly the pixels (or the failure) libpng gives.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit::internal {

enum class PlainPngOutput {
  Argb,  // 0xAARRGGBB words
  Grey,  // one grey byte per pixel, any alpha dropped; grey files only
};

// Gives room for count output elements (4 bytes each for Argb, 1 for Grey)
// or nullptr.
using PlainPngAllocate = void* (*)(void* memory, size_t count);

// True when the file is plain and now decoded: *width, *height and *grey
// (no colour in the file) set and
// every element of the memory allocate gave written. False means "not
// mine": the file is left to libpng, and the memory (if any was asked for)
// holds nothing of use.
bool DecodePlainPng(const uint8_t* data, size_t size, PlainPngOutput output, int* width,
                    int* height, bool* grey, PlainPngAllocate allocate, void* memory);

// For tests: turns the fast path off (every PNG then goes through libpng
// alone), and counts the files it decoded since the program started.
void UsePlainPngPath(bool on);
uint64_t PlainPngDecodes();

}  // namespace kit::internal
