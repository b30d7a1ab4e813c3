// Projectiles and their flashes: arkel's sword and arrows, mirun's circle,
// chain, summoning circle and beam. Everything flying points right.
#include <cmath>

#include "font.h"
#include "pictures.h"

namespace {

const Rgb kInk{250, 245, 230};
const Rgb kSteel{210, 215, 230};
const Rgb kWood{170, 110, 50};

void Caption(Canvas& c, const std::string& text) {
  // The caption takes the bottom quarter of the cell. For a 200-high cell, it starts at y 150 and
  // is 50 high.
  Label(c, 0, c.CellHeight() - c.CellHeight() / 4, c.CellWidth(), c.CellHeight() / 4, text, kInk, 3);
}

// An arrow from (x0, y) to the head at x1.
void Arrow(Canvas& c, int x0, int x1, int y, int thickness, Rgb shaft, Rgb head) {
  // The shaft stops 3 thicknesses short of the tip, while the head reaches 4 thicknesses back, so
  // the two overlap. For example, with thickness 3 and tip 124, the shaft ends at 115 and the head
  // spans x 112..124 and y ±6.
  c.Line(x0, y, x1 - 3 * thickness, y, thickness, shaft);
  c.FillTriangle(x1, y, x1 - 4 * thickness, y - 2 * thickness, x1 - 4 * thickness, y + 2 * thickness, head);
  // The two fletching strokes angle back from the tail, at half the shaft thickness but never
  // thinner than 1.
  c.Line(x0, y, x0 + 3 * thickness, y - 2 * thickness, std::max(1, thickness / 2), head);
  c.Line(x0, y, x0 + 3 * thickness, y + 2 * thickness, std::max(1, thickness / 2), head);
}

void DrawSword(Canvas& c) {
  // The blade, cross guard and grip are drawn as thick lines inside the 60 by 60 picture.
  c.Line(8, 52, 46, 14, 5, kSteel);
  c.Line(12, 38, 24, 50, 4, {200, 160, 40});
  c.Line(6, 54, 12, 48, 4, kWood);
  DrawText(c, 34, 44, "KEN", 1, kInk);
}

void DrawArrow(Canvas& c, int cell) {
  // Cell 0 has a steel head; the other cells use a pale yellow head.
  Arrow(c, 4, 124, 14, 3, kWood, cell == 0 ? kSteel : Rgb{255, 240, 160});
  DrawText(c, 40, 22, "ARROW " + std::to_string(cell), 1, kInk);
}

void DrawArrowBurst(Canvas& c, int cell) {
  // Eight spokes 45 degrees apart around (100,90). Their length grows 18 per cell, from 20 at cell
  // 0 to 92 at cell 4.
  const int r = 20 + cell * 18;
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    // The casts truncate toward zero, so the spoke ends land on whole pixels.
    c.Line(100, 90, 100 + static_cast<int>(r * std::cos(a)), 90 + static_cast<int>(r * std::sin(a)), 6,
           {255, 220, 120});
  }
  Caption(c, "BURST " + std::to_string(cell));
}

void DrawShotFlash(Canvas& c, int cell, Rgb colour, const char* name) {
  // The outer ellipse's two size arguments grow by 8 and 4 per cell, from 16,10 at cell 0 to
  // 136,70 at cell 15. The white core grows by 3 and 2.
  c.FillEllipse(100, 70, 16 + cell * 8, 10 + cell * 4, colour);
  c.FillEllipse(100, 70, 6 + cell * 3, 4 + cell * 2, kWhite);
  Caption(c, std::string(name) + " " + std::to_string(cell));
}
void DrawShotFlash1(Canvas& c, int cell) { DrawShotFlash(c, cell, {255, 200, 80}, "SHOT1"); }
void DrawShotFlash2(Canvas& c, int cell) { DrawShotFlash(c, cell, {120, 200, 255}, "SHOT2"); }

void DrawDiagonalArrow(Canvas& c, int cell) {
  c.Line(6, 58, 84, 14, 3, kWood);
  // The head points up and right to (100,4), at the end of the rising shaft.
  c.FillTriangle(100, 4, 76, 10, 88, 26, cell == 0 ? kSteel : Rgb{255, 240, 160});
  DrawText(c, 4, 4, "DIAG " + std::to_string(cell), 1, kInk);
}

void DrawBigArrow(Canvas& c, int cell) {
  // With thickness 6 and tip 100, the shaft ends at 82 and the head spans x 76..100 and y 20..44.
  Arrow(c, 4, 100, 32, 6, {230, 140, 40}, cell == 0 ? Rgb{255, 230, 80} : kWhite);
  DrawText(c, 8, 50, "BIG " + std::to_string(cell), 1, kInk);
}

void DrawBigArrowGlow(Canvas& c, int cell) {
  // The outer glow narrows by 10 and grows taller by 10 per cell, while the inner core stays
  // fixed.
  c.FillEllipse(128, 128, 110 - cell * 10, 60 + cell * 10, {255, 200, 90});
  c.FillEllipse(128, 128, 60, 30, {255, 250, 220});
  Caption(c, "GLOW " + std::to_string(cell));
}

void DrawSmallCircle(Canvas& c) {
  c.Ring(64, 64, 60, 50, {255, 120, 160});
  c.Ring(64, 64, 36, 30, {255, 180, 200});
  DrawTextFit(c, 20, 50, 88, 28, "EN", kInk, 3);
}

void DrawChain(Canvas& c) {
  // Sixteen links, one every 40 pixels, fill the 640-wide strip. The steel tip ends at the last
  // column, x 639.
  for (int x = 0; x < 640; x += 40) {
    c.Ring(x + 20, 20, 16, 11, {180, 180, 200});
  }
  c.FillTriangle(639, 20, 600, 4, 600, 36, kSteel);
  DrawText(c, 260, 16, "CHAIN", 1, kInk);
}

// Cells 0..6 the circle forming, cell 7 the finished circle that turns.
void DrawSummoningCircle(Canvas& c, int cell) {
  const Rgb colour{220, 90, 255};
  // The ring's radius is 60 + 14·cell, reaching 158 at cell 7 around the centre (160,150). cell+1
  // dots sit 24 inside it, 45 degrees apart, so cell 7 has all eight.
  const int r = 60 + cell * 14;
  c.Ring(160, 150, r, r - 8, colour);
  for (int i = 0; i <= cell; ++i) {
    const double a = i * 2 * M_PI / 8;
    c.FillCircle(160 + static_cast<int>((r - 24) * std::cos(a)), 150 + static_cast<int>((r - 24) * std::sin(a)),
                 8, colour);
  }
  Caption(c, "CIRCLE " + std::to_string(cell));
}

void DrawBeam(Canvas& c, int cell) {
  // The band height is 100 + 30·cell (100, 130 or 160), centred on y 240. A half-height bright
  // core runs along the middle.
  const int h = 100 + cell * 30;
  c.FillRect(0, 240 - h / 2, 720, h, {255, 90, 140});
  c.FillRect(0, 240 - h / 4, 720, h / 2, {255, 220, 240});
  Label(c, 0, 200, 720, 80, "BEAM " + std::to_string(cell), {120, 20, 60}, 8);
}

// Entries give the image path, mask path, size, background and drawing function.
const PictureSpec kPictures[] = {
    {"awp\\arkel\\ken.awp", "awp\\arkel\\kenmasu.awp", 60, 60, kKeyGreen, DrawSword},
    {"awp\\mirun\\en.awp", "awp\\mirun\\enmasu.awp", 128, 128, kKeyGreen, DrawSmallCircle},
    {"awp\\mirun\\kusari.awp", "awp\\mirun\\kusarimasu.awp", 640, 40, kKeyGreen, DrawChain},
};

const SheetSpec kSheets[] = {
    {"awp\\arkel\\ya.awp", "awp\\arkel\\yamasu.awp", 2, 2, 128, 32, DrawArrow},
    {"awp\\arkel\\yaato.awp", "awp\\arkel\\yaatomasu.awp", 5, 5, 200, 200, DrawArrowBurst},
    {"awp\\arkel\\ya_effect1.awp", "awp\\arkel\\ya_effect1masu.awp", 4, 4, 144, 160, DrawShotFlash1},
    {"awp\\arkel\\yananame.awp", "awp\\arkel\\yananamemasu.awp", 2, 2, 104, 64, DrawDiagonalArrow},
    {"awp\\arkel\\yaeffect2.awp", "awp\\arkel\\yaeffect2masu.awp", 4, 4, 144, 160, DrawShotFlash2},
    {"awp\\arkel\\houguya.awp", "awp\\arkel\\houguyamasu.awp", 2, 2, 104, 64, DrawBigArrow},
    {"awp\\arkel\\hougu2.awp", "awp\\arkel\\hougu2masu.awp", 2, 2, 256, 256, DrawBigArrowGlow},
    {"awp\\mirun\\jin.awp", "awp\\mirun\\jinmasu.awp", 8, 8, 320, 320, DrawSummoningCircle},
    {"awp\\mirun\\bimu.awp", "awp\\mirun\\bimumasu.awp", 3, 1, 720, 480, DrawBeam},
};

}  // namespace

// Queues the single pictures, then the sheets, on the shared job list.
void AddProjectilePictures(JobList& jobs) {
  AddPictures(jobs, kPictures);
  AddSheets(jobs, kSheets);
}
