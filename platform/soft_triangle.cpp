// Textured triangles as SDL's software renderer fills them, reproduced
// exactly but without its per-pixel format handling and divisions:
// - corners on a half-pixel grid; pixels whose centre lies inside by the
//   edge functions, with the top-left rule for pixels on an edge;
// - the texel of a pixel from the barycentric weights, divided by the
//   doubled area with truncation; texel coordinates that reach the corner
//   rectangle's far edge are pulled in by one;
// - colours as SDL's generic blit computes them, the corners' colour as the
//   tint and weight.
#include <algorithm>
#include <cstdlib>

#include "platform/soft_blit.h"

namespace kit::internal {
namespace {

constexpr int FP_BITS = 1;  // corners on a grid of half pixels

int64_t Cross(const SDL_Point& a, const SDL_Point& b, int64_t cx, int64_t cy) {
  return int64_t{b.x - a.x} * (cy - a.y) - int64_t{b.y - a.y} * (cx - a.x);
}

bool TopLeft(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) for d > 0.
int64_t FloorDiv(int64_t n, int64_t d) {
  int64_t q = n / d;
  if ((n % d != 0) && (n < 0)) --q;
  return q;
}

// A linear function of x divided by d, stepped one pixel at a time without
// dividing: value = floor(n / d) with n growing by dn each step.
struct Stepper {
  int64_t q, r, dq, dr, d;
  Stepper(int64_t n, int64_t dn, int64_t d_) : d(d_) {
    q = FloorDiv(n, d);
    r = n - q * d;
    dq = FloorDiv(dn, d);
    dr = dn - dq * d;
  }
  void Step() {
    q += dq;
    r += dr;
    if (r >= d) {
      r -= d;
      ++q;
    }
  }
};

}  // namespace

void FillTriangle(const CellTexels& cell, BlitTriangle t, uint32_t* target, int targetPitch) {
  SDL_Point d[3], s[3];
  for (int i = 0; i < 3; ++i) {
    d[i] = SDL_Point{t.corner[i].x * (1 << FP_BITS), t.corner[i].y * (1 << FP_BITS)};
    s[i] = t.texel[i];
  }
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;

  // The corners' rectangle, then the screen and the clip.
  const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  int left = minX >> FP_BITS, top = minY >> FP_BITS;
  int right = left + ((maxX - minX) >> FP_BITS), bottom = top + ((maxY - minY) >> FP_BITS);
  left = std::max(left, t.clip.x);
  top = std::max(top, t.clip.y);
  right = std::min(right, t.clip.x + t.clip.w);
  bottom = std::min(bottom, t.clip.y + t.clip.h);
  if (right <= left || bottom <= top) return;

  // Texel coordinates that reach the far edge of their rectangle are pulled
  // in by one.
  {
    const int sMaxX = std::max({s[0].x, s[1].x, s[2].x}), sMinX = std::min({s[0].x, s[1].x, s[2].x});
    const int sMaxY = std::max({s[0].y, s[1].y, s[2].y}), sMinY = std::min({s[0].y, s[1].y, s[2].y});
    for (SDL_Point& p : s) {
      if (sMaxX > sMinX && p.x == sMaxX) --p.x;
      if (sMaxY > sMinY && p.y == sMaxY) --p.y;
    }
  }

  const bool clockwise = area > 0;
  area = std::llabs(area);
  const int sign = clockwise ? 1 : -1;
  // Edge function steps per pixel (x) and per row (y).
  const int64_t w0dx = sign * int64_t{(d[1].y - d[2].y) << FP_BITS};
  const int64_t w1dx = sign * int64_t{(d[2].y - d[0].y) << FP_BITS};
  const int64_t w2dx = sign * int64_t{(d[0].y - d[1].y) << FP_BITS};
  const int64_t w0dy = sign * int64_t{(d[2].x - d[1].x) << FP_BITS};
  const int64_t w1dy = sign * int64_t{(d[0].x - d[2].x) << FP_BITS};
  const int64_t w2dy = sign * int64_t{(d[1].x - d[0].x) << FP_BITS};
  // At the first pixel's centre.
  const int64_t px = (int64_t{left} << FP_BITS) + (1 << FP_BITS) / 2;
  const int64_t py = (int64_t{top} << FP_BITS) + (1 << FP_BITS) / 2;
  int64_t w0Row = sign * Cross(d[1], d[2], px, py);
  int64_t w1Row = sign * Cross(d[2], d[0], px, py);
  int64_t w2Row = sign * Cross(d[0], d[1], px, py);
  const int64_t bias0 = TopLeft(d[1], d[2], clockwise) ? 0 : -1;
  const int64_t bias1 = TopLeft(d[2], d[0], clockwise) ? 0 : -1;
  const int64_t bias2 = TopLeft(d[0], d[1], clockwise) ? 0 : -1;

  const int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
  const int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
  const int64_t s2xArea = s[2].x * area, s2yArea = s[2].y * area;

  const SDL_Color c = t.colour;
  const bool colourMod = c.r != 255 || c.g != 255 || c.b != 255;
  const bool alphaMod = c.a != 255;
  const Generic generic{t.blend == BlitBlend::Add, colourMod, alphaMod, {c.r, c.g, c.b}, c.a};

  const int width = right - left;
  for (int y = top; y < bottom; ++y) {
    // The pixels of the row inside all three edges: k from `first` to
    // `last`, where edge i holds while wRow + k * dx + bias >= 0.
    int64_t first = 0, last = width - 1;
    auto limit = [&](int64_t w, int64_t dx, int64_t bias) {
      const int64_t v = w + bias;
      if (dx > 0) {
        first = std::max(first, v >= 0 ? 0 : -FloorDiv(v, dx));
      } else if (dx < 0) {
        last = std::min(last, v < 0 ? -1 : FloorDiv(v, -dx));
      } else if (v < 0) {
        last = -1;
      }
    };
    limit(w0Row, w0dx, bias0);
    limit(w1Row, w1dx, bias1);
    limit(w2Row, w2dx, bias2);
    if (first <= last) {
      const int64_t w0 = w0Row + first * w0dx, w1 = w1Row + first * w1dx;
      // The texel coordinate is (w0 * s20 + w1 * s21 + s2 * area) / area,
      // truncated; inside the triangle the numerator is never negative, so
      // truncating and flooring agree there.
      Stepper sx(w0 * s20x + w1 * s21x + s2xArea, w0dx * s20x + w1dx * s21x, area);
      Stepper sy(w0 * s20y + w1 * s21y + s2yArea, w0dx * s20y + w1dx * s21y, area);
      uint32_t* out = target + static_cast<size_t>(y) * targetPitch + left;
      for (int64_t k = first; k <= last; ++k) {
        // SDL would read past the picture for corners on its far edge; the
        // kit stays inside. The extra column and row are the last ones.
        const int64_t tx = std::clamp<int64_t>(sx.q, 0, cell.width - 1);
        const int64_t ty = std::clamp<int64_t>(sy.q, 0, cell.height - 1);
        const uint32_t texel = cell.At(static_cast<int>(tx), static_cast<int>(ty));
        if (t.blend != BlitBlend::None) {
          out[k] = generic(texel, out[k]);
        } else if (colourMod || alphaMod) {
          uint32_t a = texel >> 24, r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF,
                   b = texel & 0xFF;
          if (colourMod) {
            r = r * c.r / 255;
            g = g * c.g / 255;
            b = b * c.b / 255;
          }
          if (alphaMod) a = a * c.a / 255;
          out[k] = (a << 24) | (r << 16) | (g << 8) | b;
        } else {
          out[k] = texel;
        }
        sx.Step();
        sy.Step();
      }
    }
    w0Row += w0dy;
    w1Row += w1dy;
    w2Row += w2dy;
  }
}

}  // namespace kit::internal
