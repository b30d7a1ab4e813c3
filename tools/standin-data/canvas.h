// A plain RGB picture to draw placeholder art into. Drawing is clipped to
// the current cell (the whole picture unless SetCell chose one) and
// coordinates are relative to that cell's top-left corner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The colour the game treats as transparent.
constexpr Rgb kKeyGreen{0, 255, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

Rgb Mix(Rgb a, Rgb b, int weightB /* 0..255 */);
Rgb Grey(int level);

class Canvas {
 public:
  Canvas(int width, int height, Rgb fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const std::vector<Rgb>& Pixels() const { return pixels_; }

  // Draw into the rectangle (x, y, w, h) only, with (0, 0) at its corner.
  void SetCell(int x, int y, int w, int h);
  void ResetCell();
  int CellWidth() const { return clipW_; }
  int CellHeight() const { return clipH_; }

  void Plot(int x, int y, Rgb c);
  void FillRect(int x, int y, int w, int h, Rgb c);
  void FrameRect(int x, int y, int w, int h, int thickness, Rgb c);
  void VerticalGradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
  void FillCircle(int cx, int cy, int r, Rgb c);
  void Ring(int cx, int cy, int outer, int inner, Rgb c);
  // The part of a ring between two angles (degrees, clockwise from +x).
  void Arc(int cx, int cy, int outer, int inner, double fromDegrees, double toDegrees, Rgb c);
  void FillEllipse(int cx, int cy, int rx, int ry, Rgb c);
  void Line(int x0, int y0, int x1, int y1, int thickness, Rgb c);
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c);

 private:
  int width_, height_;
  int originX_ = 0, originY_ = 0;
  int clipW_, clipH_;
  std::vector<Rgb> pixels_;
};

// The mask of a colour-keyed picture: black where the picture is pure green,
// white elsewhere (pure grey levels).
Canvas MaskFromKey(const Canvas& picture);
