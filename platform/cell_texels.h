// How the software path keeps a picture's texels: per row, only the run
// from the row's first to its last texel that differs from the cell's clear
// texel. Everything outside the runs is that one clear word (alpha 0), so
// a blended or added copy skips it, and a copy without blending, the
// triangle fill or a texture made on demand put it back exactly. Sprite
// cells keep about a third of their texels this way.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixel_memory.h"

namespace kit::internal {

// Texels [from, to) of one row, stored from texels[offset].
struct RowRun {
  uint32_t offset = 0;
  uint16_t from = 0, to = 0;
};

// The stored texels of the cells of one picture: one block of texels and
// one table of runs, shared by the cells and freed with the last of them.
struct TexelStore {
  PixelMemory<uint32_t> texels;
  std::vector<RowRun> runs;
};

// One cell's view into its store.
struct CellTexels {
  const uint32_t* texels = nullptr;  // the store's block
  const RowRun* runs = nullptr;      // `height` entries
  int width = 0, height = 0;
  uint32_t clear = 0;  // every texel outside the runs

  uint32_t At(int x, int y) const {
    const RowRun& run = runs[y];
    return x >= run.from && x < run.to ? texels[run.offset + static_cast<uint32_t>(x - run.from)]
                                       : clear;
  }
  // Texel x of row y, for x inside the row's run.
  const uint32_t* Row(int y) const { return texels + runs[y].offset; }
};

// A cell of a picture, in the picture's pixels.
struct CellRect {
  int x, y, w, h;
};

// Keeps the runs of the given cells of a picture (0xAARRGGBB, `pitch` words
// a row) in `store`, and each cell's view in `cells` (cells with w 0 get an
// empty view). False when there is no memory for them.
bool KeepRows(const uint32_t* pixels, int pitch, const std::vector<CellRect>& rects,
              TexelStore* store, std::vector<CellTexels>* cells);

// The whole cell as rows of `width` words, the clear texel put back.
void ExpandCell(const CellTexels& cell, uint32_t* out, int outPitch);

}  // namespace kit::internal
