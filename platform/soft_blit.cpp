// Per-pixel arithmetic of SDL's software blitters, reproduced exactly:
// - a copy texel for pixel with plain blending: the alpha-blend loop
//   (alpha 0 leaves the pixel, 255 copies, else (s*a >> 8) + (d*(255-a) >> 8));
// - everything else (stretched, tinted, weighted or additive): the generic
//   loop, which tints and weights with /255, premultiplies, then blends or
//   adds with /255;
// - stretching: nearest texel on 16.16 fixed point from half a step.
#include "platform/soft_blit.h"

#include <emmintrin.h>

#include <algorithm>

namespace kit::internal {
namespace {

// SDL turns a picture only when it is mirrored; an unmirrored turned copy
// is a plain copy.
bool Turned(const BlitPiece& p) { return p.turned && (p.flipX || p.flipY); }

bool Unscaled(const BlitPiece& p) { return p.src.w == p.dst.w && p.src.h == p.dst.h; }

bool Modulated(const BlitPiece& p) {
  return p.alphaMod != 255 || p.colourMod[0] != 255 || p.colourMod[1] != 255 ||
         p.colourMod[2] != 255;
}

bool Inside(const SDL_Rect& r, const SDL_Rect& clip) {
  return r.x >= clip.x && r.y >= clip.y && r.x + r.w <= clip.x + clip.w &&
         r.y + r.h <= clip.y + clip.h;
}

inline uint32_t AlphaBlend(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return (s & 0x00FFFFFF) | (d & 0xFF000000);
  const uint32_t na = 255 - a;
  const uint32_t r = ((((s >> 16) & 0xFF) * a) >> 8) + ((((d >> 16) & 0xFF) * na) >> 8);
  const uint32_t g = ((((s >> 8) & 0xFF) * a) >> 8) + ((((d >> 8) & 0xFF) * na) >> 8);
  const uint32_t b = (((s & 0xFF) * a) >> 8) + (((d & 0xFF) * na) >> 8);
  const uint32_t da = ((a * 255) >> 8) + ((((d >> 24) & 0xFF) * na) >> 8);
  return (da << 24) | (r << 16) | (g << 8) | b;
}

// AlphaBlend over a row of texels in order, four at a time: groups that are
// wholly clear are skipped, and the screen's alpha is left as it was (no
// picture ever reads it).
// With xs, the texel of pixel i is src[xs[i] - shift]; without, src[i].
template <bool Gather>
void AlphaBlendRow(const uint32_t* src, const int* xs, int shift, uint32_t* dst, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i lowMask = _mm_set1_epi16(0x00FF);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s =
        Gather ? _mm_setr_epi32(static_cast<int>(src[xs[i] - shift]),
                                static_cast<int>(src[xs[i + 1] - shift]),
                                static_cast<int>(src[xs[i + 2] - shift]),
                                static_cast<int>(src[xs[i + 3] - shift]))
               : _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i alpha = _mm_and_si128(s, full);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i opaque = _mm_cmpeq_epi32(alpha, full);
    // Each pixel's alpha in all four of its 16-bit lanes.
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i aLo = _mm_shufflelo_epi16(_mm_shufflehi_epi16(_mm_unpacklo_epi32(a32, a32), 0),
                                            0);
    const __m128i aHi = _mm_shufflelo_epi16(_mm_shufflehi_epi16(_mm_unpackhi_epi32(a32, a32), 0),
                                            0);
    const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
    const __m128i rLo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, aLo), 8),
                                      _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_xor_si128(aLo, lowMask)), 8));
    const __m128i rHi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, aHi), 8),
                                      _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_xor_si128(aHi, lowMask)), 8));
    __m128i blended = _mm_packus_epi16(rLo, rHi);
    // Opaque texels are copied; clear ones leave the pixel; the alpha byte
    // stays the screen's.
    blended = _mm_or_si128(_mm_andnot_si128(opaque, blended), _mm_and_si128(opaque, s));
    blended = _mm_or_si128(_mm_andnot_si128(clear, blended), _mm_and_si128(clear, d));
    blended = _mm_or_si128(_mm_andnot_si128(full, blended), _mm_and_si128(full, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blended);
  }
  for (; i < n; ++i) {
    const uint32_t s = Gather ? src[xs[i] - shift] : src[i];
    dst[i] = (AlphaBlend(s, dst[i]) & 0x00FFFFFF) | (dst[i] & 0xFF000000);
  }
}


// Source texel columns (or rows) for the pixels of the destination: half a
// step in, then one step a pixel, on 16.16 fixed point; mirrored after the
// stretch when the piece is turned.
void TexelSteps(int srcFrom, int srcCount, int dstCount, bool flip, int first, int count,
                int* out) {
  const uint32_t step = (static_cast<uint32_t>(srcCount) << 16) / static_cast<uint32_t>(dstCount);
  for (int k = 0; k < count; ++k) {
    int i = first + k;
    if (flip) i = dstCount - 1 - i;
    out[k] = srcFrom + static_cast<int>((step / 2 + static_cast<uint32_t>(i) * step) >> 16);
  }
}

// The pixels [*first, *last) of a row whose texel columns xs (in order, or
// reversed when mirrored) fall inside the row's run [from, to).
void PixelsOfRun(const int* xs, int n, bool mirrored, int from, int to, int* first, int* last) {
  if (!mirrored) {
    *first = static_cast<int>(std::lower_bound(xs, xs + n, from) - xs);
    *last = static_cast<int>(std::lower_bound(xs, xs + n, to) - xs);
  } else {
    auto below = [](int x, int bound) { return x >= bound; };
    *first = static_cast<int>(std::lower_bound(xs, xs + n, to, below) - xs);
    *last = static_cast<int>(std::lower_bound(xs, xs + n, from, below) - xs);
  }
}

// x / 255 for 0 <= x <= 255 * 255, in each 16-bit lane.
inline __m128i Div255(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  const __m128i x1 = _mm_add_epi16(x, one);
  return _mm_srli_epi16(_mm_add_epi16(x1, _mm_srli_epi16(x1, 8)), 8);
}

// Each pixel's value of the 32-bit lane in all four of its 16-bit lanes.
inline void Spread(__m128i v32, __m128i* lo, __m128i* hi) {
  *lo = _mm_shufflelo_epi16(_mm_shufflehi_epi16(_mm_unpacklo_epi32(v32, v32), 0), 0);
  *hi = _mm_shufflelo_epi16(_mm_shufflehi_epi16(_mm_unpackhi_epi32(v32, v32), 0), 0);
}

// Generic over a row, four pixels at a time: the texel of pixel i is
// row[xs[i] - shift].
void GenericRow(const uint32_t* row, const int* xs, int shift, uint32_t* dst, int n,
                const Generic& g) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i ff = _mm_set1_epi16(0xFF);
  // Colour modulation per 16-bit lane: blue, green, red, alpha (untouched).
  const __m128i mod = _mm_setr_epi16(
      static_cast<short>(g.mod[2]), static_cast<short>(g.mod[1]), static_cast<short>(g.mod[0]), 255,
      static_cast<short>(g.mod[2]), static_cast<short>(g.mod[1]), static_cast<short>(g.mod[0]), 255);
  const __m128i amod = _mm_set1_epi32(static_cast<int>(g.amod));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_setr_epi32(
        static_cast<int>(row[xs[i] - shift]), static_cast<int>(row[xs[i + 1] - shift]),
        static_cast<int>(row[xs[i + 2] - shift]), static_cast<int>(row[xs[i + 3] - shift]));
    __m128i a32 = _mm_srli_epi32(s, 24);
    if (g.alphaMod) {
      // a * amod / 255 in 32-bit lanes (the product fits in the low 16 bits).
      const __m128i prod = _mm_mullo_epi16(a32, amod);
      const __m128i p1 = _mm_add_epi32(prod, _mm_set1_epi32(1));
      a32 = _mm_srli_epi32(_mm_add_epi32(p1, _mm_srli_epi32(p1, 8)), 8);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i aLo, aHi;
    Spread(a32, &aLo, &aHi);
    __m128i cLo = _mm_unpacklo_epi8(s, zero), cHi = _mm_unpackhi_epi8(s, zero);
    if (g.colourMod) {
      cLo = Div255(_mm_mullo_epi16(cLo, mod));
      cHi = Div255(_mm_mullo_epi16(cHi, mod));
    }
    // Premultiplied (a texel at 255 keeps its colour).
    cLo = Div255(_mm_mullo_epi16(cLo, aLo));
    cHi = Div255(_mm_mullo_epi16(cHi, aHi));
    const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
    __m128i oLo, oHi;
    if (g.add) {
      oLo = _mm_add_epi16(cLo, dLo);  // the pack saturates at 255
      oHi = _mm_add_epi16(cHi, dHi);
    } else {
      oLo = _mm_add_epi16(cLo, Div255(_mm_mullo_epi16(dLo, _mm_sub_epi16(ff, aLo))));
      oHi = _mm_add_epi16(cHi, Div255(_mm_mullo_epi16(dHi, _mm_sub_epi16(ff, aHi))));
    }
    __m128i out = _mm_packus_epi16(oLo, oHi);
    // Clear texels leave the pixel; the alpha byte stays the screen's.
    const __m128i clear = _mm_cmpeq_epi32(a32, zero);
    out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
    out = _mm_or_si128(_mm_andnot_si128(alphaByte, out), _mm_and_si128(alphaByte, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  for (; i < n; ++i)
    dst[i] = (g(row[xs[i] - shift], dst[i]) & 0x00FFFFFF) | (dst[i] & 0xFF000000);
}


}  // namespace

bool OwnBlitterDraws(const BlitPiece& p) {
  if (p.src.w <= 0 || p.src.h <= 0 || p.dst.w <= 0 || p.dst.h <= 0) return false;
  if (p.dst.w > 4096 || p.dst.h > 4096) return false;
  // Copies without blending that are tinted go through SDL's mask steps.
  if (p.blend == BlitBlend::None && Modulated(p)) return false;
  if (Turned(p)) return Inside(p.dst, p.clip);
  if (!Unscaled(p)) return Inside(p.dst, p.clip) && !(p.flipX || p.flipY);
  return !(p.flipX || p.flipY);
}

void BlitTo(const CellTexels& cell, const BlitPiece& p, uint32_t* target, int targetPitch) {
  // The visible part of the destination.
  const int left = std::max(p.dst.x, p.clip.x), top = std::max(p.dst.y, p.clip.y);
  const int right = std::min(p.dst.x + p.dst.w, p.clip.x + p.clip.w);
  const int bottom = std::min(p.dst.y + p.dst.h, p.clip.y + p.clip.h);
  if (right <= left || bottom <= top) return;
  const int w = right - left, h = bottom - top;
  int xs[4096], ys[4096];
  TexelSteps(p.src.x, p.src.w, p.dst.w, p.flipX, left - p.dst.x, w, xs);
  TexelSteps(p.src.y, p.src.h, p.dst.h, p.flipY, top - p.dst.y, h, ys);
  // The last blend of a turned piece, and any copy texel for pixel, goes
  // through the blitter SDL picks for an unstretched copy.
  const bool unscaledBlit = Turned(p) || Unscaled(p);
  const bool inOrder = !p.flipX && Unscaled(p);
  const Generic op{p.blend == BlitBlend::Add,
                   p.colourMod[0] != 255 || p.colourMod[1] != 255 || p.colourMod[2] != 255,
                   p.alphaMod != 255,
                   {p.colourMod[0], p.colourMod[1], p.colourMod[2]},
                   p.alphaMod};
  for (int j = 0; j < h; ++j) {
    const int ty = ys[j];
    const RowRun& run = cell.runs[ty];
    const uint32_t* row = cell.Row(ty);
    uint32_t* out = target + static_cast<size_t>(top + j) * targetPitch + left;
    // Only the pixels showing the row's run can change; a copy without
    // blending puts the clear texel on the others.
    int first = 0, last = 0;
    PixelsOfRun(xs, w, p.flipX, run.from, run.to, &first, &last);
    if (p.blend == BlitBlend::None) {
      std::fill(out, out + first, cell.clear);
      std::fill(out + last, out + w, cell.clear);
      if (first >= last) continue;
      if (inOrder) {
        std::copy(row + (xs[first] - run.from), row + (xs[first] - run.from) + (last - first),
                  out + first);
      } else {
        for (int i = first; i < last; ++i) out[i] = row[xs[i] - run.from];
      }
      continue;
    }
    if (first >= last) continue;
    if (p.blend == BlitBlend::Blend && !Modulated(p) && unscaledBlit) {
      // Texels in order along the row are read straight from the picture.
      if (inOrder) {
        AlphaBlendRow<false>(row + (xs[first] - run.from), nullptr, 0, out + first, last - first);
      } else {
        AlphaBlendRow<true>(row, xs + first, run.from, out + first, last - first);
      }
    } else {
      GenericRow(row, xs + first, run.from, out + first, last - first, op);
    }
  }
}

}  // namespace kit::internal
