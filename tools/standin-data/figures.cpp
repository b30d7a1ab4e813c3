/*
 * Placeholder fighter art. Two palettes per fighter give the player and second-colour sheets. Pen
 * converts figure units (x right, y up from the feet, times scale) into canvas pixels. The pose
 * functions give lean, leg spread and arm angle from the pose number, so both fighters move alike
 * for a given pose. The draw functions paint parts from back to front, so later parts cover
 * earlier ones. BlitTurned copies a finished figure into a cell at an angle.
 */
#include "figures.h"

#include <cmath>

// Each row follows Palette's field order: main, dark, metal, accent, skin.
const Palette kArkelPalettes[2] = {
    {{50, 90, 210}, {20, 30, 90}, {190, 200, 215}, {255, 210, 60}, {240, 200, 170}},
    {{205, 140, 40}, {110, 60, 20}, {90, 90, 105}, {240, 240, 250}, {240, 200, 170}},
};
const Palette kMirunPalettes[2] = {
    {{215, 45, 60}, {90, 20, 30}, {200, 170, 110}, {120, 220, 255}, {250, 210, 185}},
    {{110, 60, 200}, {40, 25, 100}, {170, 170, 190}, {255, 200, 70}, {250, 210, 185}},
};

namespace {

// Maps figure units (x right, y up from the feet) onto the canvas.
struct Pen {
  Canvas& c;
  int cx, feetY;
  double s;
  // Canvas y grows downward, so Y subtracts, and lengths never round below one pixel.
  int X(double u) const { return cx + static_cast<int>(std::lround(u * s)); }
  int Y(double v) const { return feetY - static_cast<int>(std::lround(v * s)); }
  int L(double n) const { return std::max(1, static_cast<int>(std::lround(n * s))); }
  // A rectangle's top edge on the canvas is Y(y + h), because figure y points up.
  void Rect(double x, double y, double w, double h, Rgb col) const {  // (x, y) = bottom-left
    c.FillRect(X(x), Y(y + h), L(w), L(h), col);
  }
  void Line(double x0, double y0, double x1, double y1, double t, Rgb col) const {
    c.Line(X(x0), Y(y0), X(x1), Y(y1), L(t), col);
  }
  void Tri(double x0, double y0, double x1, double y1, double x2, double y2, Rgb col) const {
    c.FillTriangle(X(x0), Y(y0), X(x1), Y(y1), X(x2), Y(y2), col);
  }
  void Ellipse(double x, double y, double rx, double ry, Rgb col) const {
    c.FillEllipse(X(x), Y(y), L(rx), L(ry), col);
  }
};

// Pose-dependent swing values, the same for both palettes.
double ArmAngle(int pose) { return ((pose * 47) % 200 - 100) * M_PI / 180.0; }
// For pose ≥ 0 the spread runs 6..27 units and Lean gives -8..8. ArmAngle spans -100..99 degrees
// converted to radians.
double LegSpread(int pose) { return 6 + (pose * 13) % 22; }
double Lean(int pose) { return (pose % 5 - 2) * 4.0; }

}  // namespace

void DrawArkelFigure(Canvas& c, int cx, int feetY, double scale, int pose, const Palette& p) {
  const Pen pen{c, cx, feetY, scale};
  const double lean = Lean(pose), spread = LegSpread(pose), arm = ArmAngle(pose);
  // The cape and legs are drawn before the torso so that the torso covers their tops.
  pen.Tri(lean - 20, 100, lean + 20, 100, lean - 34, 10, p.dark);  // cape
  pen.Line(-8, 50, -spread, 6, 10, p.dark);                          // legs
  pen.Line(8, 50, spread, 6, 10, p.dark);
  pen.Rect(-spread - 6, 0, 14, 8, p.metal);  // boots
  pen.Rect(spread - 8, 0, 14, 8, p.metal);
  pen.Rect(lean - 20, 48, 40, 54, p.main);  // torso
  pen.Rect(lean - 20, 52, 40, 5, p.accent);
  pen.Rect(lean - 12, 102, 24, 28, p.metal);  // helmet
  pen.Rect(lean - 9, 112, 18, 4, p.dark);
  pen.Tri(lean - 4, 130, lean + 4, 130, lean - 10, 142, p.accent);  // plume
  pen.Ellipse(lean - 26, 78, 12, 18, p.dark);                       // shield
  pen.Rect(lean - 28, 70, 4, 16, p.accent);
  pen.Rect(lean - 32, 76, 12, 4, p.accent);
  const double sx = lean + 18, sy = 94;  // sword arm
  // The hand sits 24 units along the arm angle and the blade runs 52 units further. The
  // cross-guard extends 6 units each side, perpendicular to the blade.
  const double hx = sx + 24 * std::cos(arm), hy = sy + 24 * std::sin(arm);
  pen.Line(sx, sy, hx, hy, 7, p.main);
  pen.Line(hx, hy, hx + 52 * std::cos(arm), hy + 52 * std::sin(arm), 4, p.metal);
  pen.Line(hx - 6 * std::sin(arm), hy + 6 * std::cos(arm), hx + 6 * std::sin(arm), hy - 6 * std::cos(arm), 3,
           p.accent);
}

void DrawMirunFigure(Canvas& c, int cx, int feetY, double scale, int pose, const Palette& p) {
  const Pen pen{c, cx, feetY, scale};
  // Mirun exaggerates the shared pose values: 1.5 × lean and 1.3 × spread.
  const double lean = Lean(pose) * 1.5, spread = LegSpread(pose) * 1.3, arm = ArmAngle(pose);
  pen.Line(-6, 60, -spread, 4, 7, p.skin);  // legs
  pen.Line(6, 60, spread, 4, 7, p.skin);
  pen.Rect(-spread - 6, 0, 12, 6, p.dark);
  pen.Rect(spread - 6, 0, 12, 6, p.dark);
  pen.Tri(lean, 150, lean - 38, 52, lean + 38, 52, p.main);  // robe
  pen.Rect(lean - 13, 112, 26, 40, p.main);
  pen.Rect(lean - 13, 110, 26, 5, p.accent);
  pen.Line(lean - 12, 146, lean - 30, 100, 5, p.skin);  // free arm
  pen.Ellipse(lean, 168, 18, 18, p.dark);               // hair
  pen.Ellipse(lean + 2, 165, 14, 14, p.skin);           // face
  pen.Line(lean - 14, 172, lean - 30, 140, 6, p.dark);  // ponytail
  const double sx = lean + 12, sy = 144;                // staff arm
  const double hx = sx + 30 * std::cos(arm), hy = sy + 30 * std::sin(arm);
  pen.Line(sx, sy, hx, hy, 5, p.skin);
  const double ex = hx + 70 * std::cos(arm), ey = hy + 70 * std::sin(arm);
  // The staff starts 40 units behind the hand, so the grip falls partway along it, and the orb
  // caps its far end.
  pen.Line(hx - 40 * std::cos(arm), hy - 40 * std::sin(arm), ex, ey, 4, p.metal);
  pen.Ellipse(ex, ey, 9, 9, p.accent);
}

// Inverse mapping: each cell pixel centre is turned back into figure coordinates and takes the
// pixel there. This avoids holes at any angle. Points outside the figure or on key green are
// skipped, so the cell's existing pixels show through.
void BlitTurned(Canvas& c, const Canvas& figure, double degrees) {
  const double a = degrees * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  const int w = c.CellWidth(), h = c.CellHeight();
  const double mx = w / 2.0, my = h / 2.0;
  const double fx = figure.Width() / 2.0, fy = figure.Height() / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = x + 0.5 - mx, dy = y + 0.5 - my;
      const int sx = static_cast<int>(std::floor(ca * dx + sa * dy + fx));
      const int sy = static_cast<int>(std::floor(-sa * dx + ca * dy + fy));
      if (sx < 0 || sy < 0 || sx >= figure.Width() || sy >= figure.Height()) continue;
      const Rgb col = figure.At(sx, sy);
      if (!(col == kKeyGreen)) c.Plot(x, y, col);
    }
}
