// Keeping and expanding the runs of texels of picture cells.
#include "platform/cell_texels.h"

#include <emmintrin.h>

#include <algorithm>

namespace kit::internal {
namespace {

// The first texel of the cell that shows nothing, which the runs leave out;
// a cell without one keeps every texel (and 0 never matches).
uint32_t ClearTexel(const uint32_t* first, int pitch, const CellRect& cell, bool* found) {
  for (int y = 0; y < cell.h; ++y) {
    const uint32_t* row = first + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < cell.w; ++x) {
      if ((row[x] >> 24) == 0) {
        *found = true;
        return row[x];
      }
    }
  }
  *found = false;
  return 0;
}

// Mask of the four texels at p that differ from `clear` (bit i: texel i).
inline int Differing(const uint32_t* p, __m128i clear) {
  const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(texels, clear))) & 0xF;
}

// The row's run: from its first to its last texel other than `clear`,
// looked for four texels at a time from both ends.
RowRun RunOf(const uint32_t* row, int width, uint32_t clear, bool any) {
  if (!any) return RowRun{0, 0, static_cast<uint16_t>(width)};
  const __m128i wide = _mm_set1_epi32(static_cast<int>(clear));
  int from = 0, to = width;
  while (to - from >= 4) {
    const int bits = Differing(row + from, wide);
    if (bits) {
      from += __builtin_ctz(static_cast<unsigned>(bits));
      break;
    }
    from += 4;
  }
  while (from < to && row[from] == clear) ++from;
  while (to - from >= 4) {
    const int bits = Differing(row + to - 4, wide);
    if (bits) {
      to -= __builtin_clz(static_cast<unsigned>(bits)) - 28;
      break;
    }
    to -= 4;
  }
  while (to > from && row[to - 1] == clear) --to;
  if (from == to) return RowRun{};
  return RowRun{0, static_cast<uint16_t>(from), static_cast<uint16_t>(to)};
}

}  // namespace

bool KeepRows(const uint32_t* pixels, int pitch, const std::vector<CellRect>& rects,
              TexelStore* store, std::vector<CellTexels>* cells) {
  std::vector<uint32_t> clears(rects.size());
  std::vector<size_t> firstRun(rects.size());
  std::vector<RowRun>& runs = store->runs;
  size_t rows = 0;
  for (const CellRect& rect : rects) rows += static_cast<size_t>(rect.w > 0 ? rect.h : 0);
  runs.clear();
  runs.reserve(rows);
  uint32_t stored = 0;
  for (size_t k = 0; k < rects.size(); ++k) {
    const CellRect& rect = rects[k];
    firstRun[k] = runs.size();
    if (rect.w <= 0) continue;
    const uint32_t* first = pixels + static_cast<size_t>(rect.y) * pitch + rect.x;
    bool any = false;
    clears[k] = ClearTexel(first, pitch, rect, &any);
    for (int y = 0; y < rect.h; ++y) {
      RowRun run = RunOf(first + static_cast<size_t>(y) * pitch, rect.w, clears[k], any);
      run.offset = stored;
      stored += run.to - run.from;
      runs.push_back(run);
    }
  }
  if (!store->texels.Allocate(stored)) return false;
  cells->assign(rects.size(), CellTexels{});
  for (size_t k = 0; k < rects.size(); ++k) {
    const CellRect& rect = rects[k];
    if (rect.w <= 0) continue;
    const uint32_t* first = pixels + static_cast<size_t>(rect.y) * pitch + rect.x;
    for (int y = 0; y < rect.h; ++y) {
      const RowRun& run = runs[firstRun[k] + static_cast<size_t>(y)];
      std::copy(first + static_cast<size_t>(y) * pitch + run.from,
                first + static_cast<size_t>(y) * pitch + run.to,
                store->texels.data() + run.offset);
    }
    (*cells)[k] = CellTexels{store->texels.data(), runs.data() + firstRun[k], rect.w, rect.h,
                             clears[k]};
  }
  return true;
}

void ExpandCell(const CellTexels& cell, uint32_t* out, int outPitch) {
  for (int y = 0; y < cell.height; ++y) {
    uint32_t* row = out + static_cast<size_t>(y) * outPitch;
    const RowRun& run = cell.runs[y];
    std::fill(row, row + run.from, cell.clear);
    std::copy(cell.Row(y), cell.Row(y) + (run.to - run.from), row + run.from);
    std::fill(row + run.to, row + cell.width, cell.clear);
  }
}

}  // namespace kit::internal
