// Battle effects: sparks, dust, dash trails, auras, impacts and flashes.
// Each cell grows or turns with its index and says what it is.
#include <cmath>

#include "font.h"
#include "pictures.h"

namespace {

// Caption colour shared by the colour-keyed cells.
const Rgb kInk{250, 245, 230};

// A star burst of `points` spikes around (cx, cy).
void Burst(Canvas& c, int cx, int cy, int inner, int outer, int points, double turn, Rgb colour) {
  // Each spike is a triangle with its tip on the outer circle at angle a and its base points on
  // the inner circle, 0.3 radians behind a and behind b (halfway to the next spike), so the spikes
  // lean. turn rotates the whole burst, and the filled inner circle closes the centre.
  for (int i = 0; i < points; ++i) {
    const double a = turn + i * 2 * M_PI / points;
    const double b = a + M_PI / points;
    c.FillTriangle(cx + static_cast<int>(inner * std::cos(a - 0.3)), cy + static_cast<int>(inner * std::sin(a - 0.3)),
                   cx + static_cast<int>(outer * std::cos(a)), cy + static_cast<int>(outer * std::sin(a)),
                   cx + static_cast<int>(inner * std::cos(b - 0.3)), cy + static_cast<int>(inner * std::sin(b - 0.3)),
                   colour);
  }
  c.FillCircle(cx, cy, inner, colour);
}

// A grown shape: cells go from small to large over `count` steps.
int Grow(int cell, int count, int smallest, int largest) {
  // Linear in cell, with truncating division: Grow(2, 6, 16, 56) = 16 + 40 * 2 / 5 = 32. A count
  // of 1 or less returns largest and never divides by zero.
  return count <= 1 ? largest : smallest + (largest - smallest) * cell / (count - 1);
}

void Caption(Canvas& c, const std::string& text) {
  // A band over the bottom fifth of the cell: a 128-pixel cell gives y = 128 - 25 = 103 and a
  // height of 25.
  Label(c, 0, c.CellHeight() - c.CellHeight() / 5, c.CellWidth(), c.CellHeight() / 5, text, kInk, 4);
}

void DrawGuardSpark(Canvas& c, int cell) {
  const int r = Grow(cell, 6, 16, 56);
  c.Ring(64, 56, r, r - 8, {120, 200, 255});
  Caption(c, "GUARD " + std::to_string(cell));
}

void DrawSlash(Canvas& c, int cell) {
  const Rgb colour = Mix({255, 255, 255}, {255, 80, 40}, cell * 40);
  for (int i = 0; i < 14; ++i) {
    // Fourteen strokes 0.12 radians apart form a fan from radius 60 to 130 around (160, 150), and
    // each cell starts the fan 0.25 radians further on.
    const double a = -2.4 + cell * 0.25 + i * 0.12;
    c.Line(160 + static_cast<int>(60 * std::cos(a)), 150 + static_cast<int>(60 * std::sin(a)),
           160 + static_cast<int>(130 * std::cos(a)), 150 + static_cast<int>(130 * std::sin(a)), 8,
           colour);
  }
  Caption(c, "SLASH " + std::to_string(cell));
}

// Self-masked: bright puffs on black.
void DrawDust(Canvas& c, int cell) {
  const int r = Grow(cell, 4, 20, 44);
  // Five puffs spaced r + 6 apart, each step out from the middle 6 pixels higher, and darker on
  // later cells: cell 3 uses Grey(155).
  for (int i = -2; i <= 2; ++i) c.FillCircle(120 + i * (r + 6), 190 - std::abs(i) * 6, r, Grey(230 - cell * 25));
  // Plain white text with no outline, since this sheet is its own mask.
  DrawTextFit(c, 0, 20, 240, 40, "DUST " + std::to_string(cell), kWhite, 4);
}

// Cells 0..3 air-dash trail, 4..7 ground dash trail.
void DrawDashTrail(Canvas& c, int cell) {
  const bool air = cell < 4;
  const Rgb colour = air ? Rgb{160, 200, 255} : Rgb{255, 220, 140};
  // Each cell starts the streaks 10 pixels further right, and the widths cycle 6, 5, 4, 6, 5.
  for (int i = 0; i < 5; ++i) c.Line(10 + (cell % 4) * 10, 30 + i * 22, 150, 40 + i * 22, 6 - i % 3, colour);
  Caption(c, (air ? "AIR " : "DASH ") + std::to_string(cell % 4));
}

void DrawAura(Canvas& c, int cell) {
  // The outer radius grows 80, 105, 130, 155, 180 over the five cells.
  const int r = Grow(cell, 5, 80, 180);
  c.Ring(200, 200, r, r - 30, {255, 230, 80});
  c.Ring(200, 200, r - 40, r - 50, {255, 150, 40});
  Caption(c, "AURA " + std::to_string(cell));
}

void DrawAuraRing(Canvas& c) {
  c.Ring(128, 128, 124, 100, {255, 220, 90});
  DrawTextFit(c, 0, 100, 256, 56, "RING", kInk, 6);
}

void DrawAuraFlash(Canvas& c) {
  Burst(c, 320, 320, 120, 310, 16, 0.0, {255, 250, 200});
  Label(c, 120, 280, 400, 80, "FLASH", {200, 80, 20}, 10);
}

void DrawImpact(Canvas& c, int cell) {
  // The inner radius grows from 14 to 40 and the tip radius from 40 to 90, and the spikes turn 0.2
  // radians per cell.
  Burst(c, 100, 90, Grow(cell, 6, 14, 40), Grow(cell, 6, 40, 90), 8, cell * 0.2, {255, 240, 120});
  Caption(c, "HIT " + std::to_string(cell));
}

void DrawJustDefend(Canvas& c, int cell) {
  const int r = Grow(cell, 4, 30, 80);
  c.Ring(100, 90, r, r - 10, {140, 255, 255});
  c.Ring(100, 90, r / 2, r / 2 - 6, {255, 255, 255});
  Caption(c, "JUST " + std::to_string(cell));
}

void DrawGuardCancel(Canvas& c, int cell) {
  Burst(c, 200, 180, 40, Grow(cell, 9, 90, 180), 12, cell * 0.15, {200, 140, 255});
  Caption(c, "CANCEL " + std::to_string(cell));
}

// Every entry has as many columns as cells, so each sheet is one row. daun has no mask path and is
// drawn bright on black; the rest are drawn on key green with a derived mask.
const SheetSpec kSheets[] = {
    {"awp\\efe\\gefekuto.awp", "awp\\efe\\gefekutomasu.awp", 6, 6, 128, 128, DrawGuardSpark},
    {"awp\\efe\\zan2.awp", "awp\\efe\\zan2masu.awp", 6, 6, 320, 320, DrawSlash},
    {"awp\\efe\\daun.awp", nullptr, 4, 4, 240, 240, DrawDust},
    {"awp\\efe\\k'.awp", "awp\\efe\\k'masu.awp", 8, 8, 160, 160, DrawDashTrail},
    {"awp\\efe\\tyouhi.awp", "awp\\efe\\tyouhimasu.awp", 5, 5, 400, 400, DrawAura},
    {"awp\\efe\\hite1.awp", "awp\\efe\\hite1masu.awp", 6, 6, 200, 200, DrawImpact},
    {"awp\\efe\\blefe.awp", "awp\\efe\\blefemasu.awp", 4, 4, 200, 200, DrawJustDefend},
    {"awp\\efe\\gkefe.awp", "awp\\efe\\gkefemasu.awp", 9, 9, 400, 400, DrawGuardCancel},
};

const PictureSpec kPictures[] = {
    {"awp\\efe\\tyouhi2.awp", "awp\\efe\\tyouhi2masu.awp", 256, 256, kKeyGreen, DrawAuraRing},
    {"awp\\efe\\tyouhi3.awp", "awp\\efe\\tyouhi3masu.awp", 640, 640, kKeyGreen, DrawAuraFlash},
};

}  // namespace

void AddEffectPictures(JobList& jobs) {
  AddSheets(jobs, kSheets);
  AddPictures(jobs, kPictures);
}
