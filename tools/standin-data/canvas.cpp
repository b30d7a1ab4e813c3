/*
 * A row-major RGB pixel buffer with a movable drawing cell. SetCell moves the origin and clip
 * size, and every primitive ends in Plot, which drops pixels outside the cell and then outside the
 * picture. FillRect clamps its range to the cell first. Shapes are drawn as runs of FillRect rows
 * or as Plot tests per point, so overlapping parts simply overwrite earlier pixels. MaskFromKey
 * turns a colour-keyed picture into a black and white mask.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Integer blend per channel. w 0 gives a and 255 gives b; for example, 0 and 255 at w 128 give (0
// × 127 + 255 × 128) / 255 = 128.
Rgb Mix(Rgb a, Rgb b, int w) {
  auto m = [w](int x, int y) { return static_cast<uint8_t>((x * (255 - w) + y * w) / 255); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Grey(int level) {
  const auto v = static_cast<uint8_t>(std::clamp(level, 0, 255));
  return {v, v, v};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), clipW_(width), clipH_(height),
      pixels_(static_cast<size_t>(width) * height, fill) {}

// The cell is not checked against the picture, and Plot's second bounds test covers a cell that
// runs off the edge.
void Canvas::SetCell(int x, int y, int w, int h) {
  originX_ = x;
  originY_ = y;
  clipW_ = w;
  clipH_ = h;
}

void Canvas::ResetCell() { SetCell(0, 0, width_, height_); }

void Canvas::Plot(int x, int y, Rgb c) {
  // The first test clips to the cell in cell coordinates, and the second clips to the whole
  // picture after the origin shift.
  if (x < 0 || y < 0 || x >= clipW_ || y >= clipH_) return;
  const int ax = originX_ + x, ay = originY_ + y;
  if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_) return;
  pixels_[static_cast<size_t>(ay) * width_ + ax] = c;
}

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // A zero or negative w or h leaves x1 ≤ x0 or y1 ≤ y0, so nothing is drawn.
  const int x1 = std::min(x + w, clipW_), y1 = std::min(y + h, clipH_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) Plot(xx, yy, c);
}

// The thickness is drawn inward from the rectangle's edges, and the corners are painted twice.
void Canvas::FrameRect(int x, int y, int w, int h, int t, Rgb c) {
  FillRect(x, y, w, t, c);
  FillRect(x, y + h - t, w, t, c);
  FillRect(x, y, t, h, c);
  FillRect(x + w - t, y, t, h, c);
}

void Canvas::VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  // Row i takes weight i × 255 / (h - 1). For h 3, that is 0, 127 and 255, and a single row uses
  // the top colour.
  for (int i = 0; i < h; ++i) FillRect(x, y + i, w, 1, Mix(top, bottom, h > 1 ? i * 255 / (h - 1) : 0));
}

void Canvas::FillEllipse(int cx, int cy, int rx, int ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    // The half-width comes from the ellipse equation. For rx = ry = 10 and dy 6, f is 0.64,
    // sqrt(f) is 0.8 and half is 8, giving a 17-pixel row.
    const double f = 1.0 - static_cast<double>(dy) * dy / (static_cast<double>(ry) * ry);
    const int half = static_cast<int>(rx * std::sqrt(std::max(0.0, f)));
    FillRect(cx - half, cy + dy, 2 * half + 1, 1, c);
  }
}

void Canvas::FillCircle(int cx, int cy, int r, Rgb c) { FillEllipse(cx, cy, r, r, c); }

void Canvas::Ring(int cx, int cy, int outer, int inner, Rgb c) {
  const int o2 = outer * outer, i2 = inner * inner;
  for (int dy = -outer; dy <= outer; ++dy)
    for (int dx = -outer; dx <= outer; ++dx) {
      const int d2 = dx * dx + dy * dy;
      // Both radii are inclusive, so a ring with outer equal to inner is a one-pixel outline.
      if (d2 <= o2 && d2 >= i2) Plot(cx + dx, cy + dy, c);
    }
}

void Canvas::Arc(int cx, int cy, int outer, int inner, double from, double to, Rgb c) {
  const int o2 = outer * outer, i2 = inner * inner;
  for (int dy = -outer; dy <= outer; ++dy)
    for (int dx = -outer; dx <= outer; ++dx) {
      const int d2 = dx * dx + dy * dy;
      if (d2 > o2 || d2 < i2) continue;
      // The canvas y axis points down, so atan2 angles grow clockwise. Adding 360 to angles below
      // `from` lets a range cross 0, for example from 300 to 420.
      double a = std::atan2(dy, dx) * 180.0 / M_PI;
      if (a < from) a += 360.0;
      if (a >= from && a <= to) Plot(cx + dx, cy + dy, c);
    }
}

void Canvas::Line(int x0, int y0, int x1, int y1, int thickness, Rgb c) {
  // The step count is the longer axis, at least 1. A zero-length line then draws one square and
  // never divides by zero.
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  const int half = thickness / 2;
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / steps;
    const int y = y0 + (y1 - y0) * i / steps;
    FillRect(x - half, y - half, thickness, thickness, c);
  }
}

void Canvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
  const int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  const int px[3] = {x0, x1, x2}, py[3] = {y0, y1, y2};
  // Scanline fill: each row spans the extreme x of the edges crossing it, and a horizontal edge
  // contributes both ends.
  for (int y = minY; y <= maxY; ++y) {
    int lo = 1 << 30, hi = -(1 << 30);
    for (int e = 0; e < 3; ++e) {
      const int ax = px[e], ay = py[e], bx = px[(e + 1) % 3], by = py[(e + 1) % 3];
      if ((y < std::min(ay, by)) || (y > std::max(ay, by))) continue;
      if (ay == by) {
        lo = std::min({lo, ax, bx});
        hi = std::max({hi, ax, bx});
      } else {
        const int x = ax + (bx - ax) * (y - ay) / (by - ay);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    if (lo <= hi) FillRect(lo, y, hi - lo + 1, 1, c);
  }
}

// Only exact key green becomes black; every other colour, including near-greens, stays white.
Canvas MaskFromKey(const Canvas& picture) {
  Canvas mask(picture.Width(), picture.Height(), kWhite);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.At(x, y) == kKeyGreen) mask.Plot(x, y, kBlack);
  return mask;
}
