// Battle HUD: frame, life bars, gauges, stock icon, hit counter, banners,
// faces and the frames-per-second digits.
#include "font.h"
#include "pictures.h"

namespace {

const Rgb kInk{250, 245, 230};
const Rgb kGold{255, 205, 60};
const Rgb kFrame{90, 90, 120};

// Windows are left transparent where the life bars (86..286, 354..554 at
// y 21..33) and the faces (16..80, 560..624) go.
void DrawHudFrame(Canvas& c) {
  // The panel is filled first, then key-green windows are cut into it so the bars and faces drawn
  // elsewhere show through.
  c.FillRect(0, 0, 640, 55, kFrame);
  c.FrameRect(0, 0, 640, 55, 2, {170, 170, 200});
  // Each bar window is 204 by 16 from (84,19), so it spans x 84..288 and y 19..35. That leaves a
  // two-pixel margin on every side of the bar area given above; the second window at 352 does the
  // same for 354..554.
  c.FillRect(84, 19, 204, 16, kKeyGreen);
  c.FillRect(352, 19, 204, 16, kKeyGreen);
  c.FillRect(16, 8, 64, 44, kKeyGreen);
  c.FillRect(560, 9, 64, 44, kKeyGreen);
  DrawText(c, 86, 4, "1P LIFE", 2, kInk);
  DrawText(c, 470, 4, "2P LIFE", 2, kInk);
  // The gold "HUD" label at x 300 sits in the gap between the two bar windows (288..352).
  DrawText(c, 300, 22, "HUD", 2, kGold);
}

void DrawStock(Canvas& c) {
  // The disc is centred at (21,16) with radius 14, inside the 43 by 32 picture listed in
  // kPictures.
  c.FillCircle(21, 16, 14, {255, 140, 40});
  DrawTextFit(c, 0, 0, 43, 32, "R", kInk, 3);
}

void DrawHitWord(Canvas& c) { Label(c, 0, 0, 90, 40, "HITS", {255, 120, 40}, 5); }

// The size is read from the canvas, so one function serves two entries. The 3-pixel border leaves
// a key-green window 6 pixels smaller: 314 by 8 for the 320 by 14 gauge, and 201 by 8 for the 207
// by 14 one.
void DrawGaugeFrame(Canvas& c) {
  const int w = c.Width(), h = c.Height();
  c.FillRect(0, 0, w, h, kFrame);
  c.FillRect(3, 3, w - 6, h - 6, kKeyGreen);
  DrawText(c, 1, 4, "G", 1, kInk);
}

void DrawStyle1Bar(Canvas& c) {
  // The width 201 equals the inner window width of the 207-wide gauge frame.
  c.VerticalGradient(0, 0, 201, 14, {120, 200, 255}, {30, 80, 200});
  DrawTextFit(c, 0, 0, 201, 14, "GAUGE", kInk, 1);
}

void DrawFace(Canvas& c, const char* name, Rgb colour) {
  // The face panel is inset (4,2) and is 56 by 40, leaving a key-green margin inside the 64 by 44
  // picture.
  c.FillRect(4, 2, 56, 40, colour);
  c.FillCircle(32, 18, 12, {240, 200, 170});
  DrawTextFit(c, 0, 30, 64, 14, name, kInk, 1);
}
void DrawArkelFace(Canvas& c) { DrawFace(c, "ARKEL", {60, 110, 230}); }
void DrawMirunFace(Canvas& c) { DrawFace(c, "MIRUN", {220, 50, 60}); }

// The cell index is passed straight to DrawTinyDigit.
void DrawFpsDigit(Canvas& c, int cell) { DrawTinyDigit(c, 2, 0, cell, 1, kWhite); }

void DrawLifeBar(Canvas& c, int cell) {
  // The mix amount rises by 30 per cell, from 0 at cell 0 to 150 at cell 5 of the six-cell sheet,
  // and the label prints the cell number.
  c.FillRect(0, 0, 200, 12, Mix({230, 180, 30}, kWhite, cell * 30));
  DrawText(c, 2, 3, "LIFE " + std::to_string(cell), 1, {60, 30, 0});
}

void DrawHitDigit(Canvas& c, int cell) {
  // Each cell shows its own index, so the 10 by 10 sheet holds the numbers 0 to 99.
  Label(c, 0, 0, 50, 80, std::to_string(cell), {255, 150, 40}, 7);
}

// Cells 0..2: bar by gauge level; 3..6: the full-gauge blink.
void DrawStyle0Bar(Canvas& c, int cell) {
  static const Rgb kLevels[3] = {{90, 160, 255}, {255, 200, 60}, {255, 90, 60}};
  // Example: cell 1 gives kLevels[1] and "LV 2". Cell 5 gives red mixed with white by (5-3)*60 =
  // 120, and "FULL 2".
  const Rgb colour = cell < 3 ? kLevels[cell] : Mix({255, 90, 60}, kWhite, (cell - 3) * 60);
  c.FillRect(0, 0, 191, 8, colour);
  DrawText(c, 2, 0, cell < 3 ? "LV " + std::to_string(cell + 1) : "FULL " + std::to_string(cell - 3), 1,
           {20, 20, 40});
}

void DrawStyle1Full(Canvas& c, int cell) {
  // Five cells with mix amounts 0, 50, 100, 150 and 200, labelled MAX 0 to MAX 4.
  c.FillRect(0, 0, 200, 14, Mix({255, 120, 200}, kWhite, cell * 50));
  DrawTextFit(c, 0, 0, 200, 14, "MAX " + std::to_string(cell), {40, 20, 40}, 1);
}

void DrawBanner(Canvas& c, int cell) {
  // The band covers y 20..108 of the 128-high cell. Cell 0 reads "DOWN" and any other cell reads
  // "K.O.".
  c.FillRect(0, 20, 640, 88, {60, 10, 10});
  c.FrameRect(0, 20, 640, 88, 4, kGold);
  Label(c, 0, 24, 640, 80, cell == 0 ? "DOWN" : "K.O.", kGold, 9);
}

// Each entry gives the image path, mask path (or nullptr), size, background colour and drawing
// function. Only the HUD frame entry also names its two image formats.
const PictureSpec kPictures[] = {
    {"awp\\se\\kgeji.awp", "awp\\se\\kgejimasu.awp", 640, 55, kKeyGreen, DrawHudFrame,
     ImageFormat::Bmp, ImageFormat::Bmp},
    {"awp\\se\\raund.awp", "awp\\se\\raundmasu.awp", 43, 32, kKeyGreen, DrawStock},
    {"awp\\se\\hit.awp", "awp\\se\\hitmasu.awp", 90, 40, kKeyGreen, DrawHitWord},
    {"awp\\se\\tgeiji.awp", "awp\\se\\tgeijimasu.awp", 320, 14, kKeyGreen, DrawGaugeFrame},
    {"awp\\se\\mpgeji2.awp", "awp\\se\\mpgeji2masu.awp", 207, 14, kKeyGreen, DrawGaugeFrame},
    {"awp\\se\\mpgeji2naka.awp", "awp\\se\\mpgeji2nakamasu.awp", 201, 14, kKeyGreen, DrawStyle1Bar},
    {"awp\\arkel\\kao.awp", "awp\\arkel\\kaomasu.awp", 64, 44, kKeyGreen, DrawArkelFace},
    // Loaded without a mask: the colour key alone makes its corners clear.
    {"awp\\mirun\\kao.awp", nullptr, 64, 44, kKeyGreen, DrawMirunFace},
};

const SheetSpec kSheets[] = {
    {"awp\\se\\fps.awp", "awp\\se\\fpsmasu.awp", 10, 10, 8, 6, DrawFpsDigit},
    {"awp\\se\\hpgeiji.awp", "awp\\se\\hpgeijimasu.awp", 6, 1, 200, 12, DrawLifeBar},
    {"awp\\se\\hitkazu.awp", "awp\\se\\hitkazumasu.awp", 10, 10, 50, 80, DrawHitDigit},
    {"awp\\se\\tgejinaka.awp", "awp\\se\\tgejinakamasu.awp", 7, 1, 191, 8, DrawStyle0Bar},
    {"awp\\se\\mpgejimax.awp", "awp\\se\\mpgejimaxmasu.awp", 5, 1, 200, 14, DrawStyle1Full},
    {"awp\\se\\daun.awp", "awp\\se\\daunmasu.awp", 2, 1, 640, 128, DrawBanner},
};

}  // namespace

// Queues the single pictures, then the sheets, on the shared job list.
void AddHudPictures(JobList& jobs) {
  AddPictures(jobs, kPictures);
  AddSheets(jobs, kSheets);
}
