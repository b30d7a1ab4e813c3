// Title, character select and versus pictures.
#include <array>

#include "font.h"
#include "pictures.h"

namespace {

const Rgb kInk{250, 245, 230};
const Rgb kGold{255, 205, 60};
const Rgb kArkelBlue{60, 110, 230};
const Rgb kMirunRed{220, 50, 60};

// Backgrounds double as the fade surfaces: no pure green anywhere in them.
Canvas TitleBackground() {
  // The black start colour is fully covered by the gradient that follows.
  Canvas c(640, 480, kBlack);
  c.VerticalGradient(0, 0, 640, 480, {20, 24, 70}, {90, 30, 80});
  // Twelve stars across x 40..623 in steps of 53. Each y is 60 plus (37·i mod 90), and each radius
  // cycles through 2, 3 and 4. For example, i = 3 gives (199, 81) with radius 2.
  for (int i = 0; i < 12; ++i) c.FillCircle(40 + i * 53, 60 + (i * 37) % 90, 2 + i % 3, {220, 220, 255});
  c.FrameRect(60, 110, 520, 150, 4, kGold);
  Label(c, 70, 120, 500, 80, "STAND-IN", kGold, 10);
  Label(c, 70, 200, 500, 50, "TITLE SCREEN", kInk, 6);
  Label(c, 0, 440, 640, 30, "PLACEHOLDER ART - NOT THE GAME'S DATA", {180, 180, 200}, 2);
  return c;
}

void DrawTitleItem(Canvas& c, int cell) {
  static const std::array<const char*, 3> kItems = {"VS CPU", "2 PLAYERS", "QUIT"};
  // The title sheet has six cells. Cells 0..2 are the plain items and 3..5 are the same three
  // items highlighted, picked by cell % 3. For example, cell 4 is "2 PLAYERS" drawn in gold.
  const bool highlighted = cell >= 3;
  if (highlighted) {
    c.FillRect(0, 0, 176, 32, {120, 40, 20});
    c.FrameRect(0, 0, 176, 32, 2, kGold);
  } else {
    // A plain item leaves a 4-pixel key-green margin, so it looks smaller than the full-cell
    // highlighted one.
    c.FillRect(4, 4, 168, 24, {30, 30, 60});
  }
  Label(c, 6, 2, 164, 28, kItems[cell % 3], highlighted ? kGold : Rgb{170, 170, 190}, 3);
}

Canvas SelectBackground() {
  Canvas c(640, 480, kBlack);
  c.VerticalGradient(0, 0, 640, 480, {30, 40, 50}, {10, 10, 20});
  Label(c, 0, 24, 640, 40, "CHARACTER SELECT", kInk, 4);
  // The eight slots under the cursors: side 0 at x 268, side 1 at x 376,
  // slots 1..4 at y 191, 248, 305, 362.
  static const std::array<int, 4> kSlotY = {191, 248, 305, 362};
  // Eight squares, four per side. Only side 0 slot 1 at (268,248) is drawn as Arkel, and only side
  // 1 slot 2 at (376,305) as Mirun; every other square is grey with "-".
  for (int side = 0; side < 2; ++side)
    for (int slot = 0; slot < 4; ++slot) {
      const int cx = side == 0 ? 268 : 376, cy = kSlotY[slot];
      const bool arkel = side == 0 && slot == 1, mirun = side == 1 && slot == 2;
      const Rgb fill = arkel ? kArkelBlue : mirun ? kMirunRed : Rgb{60, 60, 70};
      // A 44 by 44 square centred on the slot point, with its letter fitted inside a 2-pixel
      // inset.
      c.FillRect(cx - 22, cy - 22, 44, 44, fill);
      c.FrameRect(cx - 22, cy - 22, 44, 44, 2, {200, 200, 210});
      DrawTextFit(c, cx - 20, cy - 20, 40, 40, arkel ? "A" : mirun ? "M" : "-", kInk, 3);
    }
  // The two labels are 24 high, so their centres fall on y 248 and 305, level with the filled
  // squares.
  Label(c, 40, 236, 190, 24, "ARKEL", kArkelBlue, 3);
  Label(c, 410, 293, 190, 24, "MIRUN", kMirunRed, 3);
  return c;
}

Canvas SelectBar() {
  Canvas c(1280, 8, {40, 40, 90});
  // Twenty lighter 32-pixel stripes, one every 64 pixels across the 1280-wide strip.
  for (int x = 0; x < 1280; x += 64) {
    c.FillRect(x, 0, 32, 8, {90, 90, 160});
    DrawText(c, x + 2, 0, "BAR", 1, kInk);
  }
  return c;
}

void DrawCursor(Canvas& c, int cell) {
  // Cell 0 is the blue P1 cursor. Every other cell of the 2 by 2 sheet is the red P2 cursor.
  const Rgb colour = cell == 0 ? Rgb{80, 160, 255} : Rgb{255, 90, 90};
  c.FrameRect(0, 0, 48, 48, 5, colour);
  Label(c, 8, 8, 32, 32, cell == 0 ? "P1" : "P2", colour, 2);
}

// Self-masked: bright letters are what shows.
void DrawName(Canvas& c, int cell) {
  // Only cells 1 and 6 carry names. These match side × 4 + slot for the two filled squares in
  // SelectBackground; the other six cells show a grey "NAME n".
  const char* name = cell == 1 ? "ARKEL" : cell == 6 ? "MIRUN" : nullptr;
  if (name)
    DrawTextFit(c, 0, 0, 256, 24, name, kWhite, 3);
  else
    DrawTextFit(c, 0, 0, 256, 24, "NAME " + std::to_string(cell), {200, 200, 200}, 2);
}

void DrawStyleCard(Canvas& c, int cell) {
  // Cell 0 is blue and any other cell is orange. Each card shows its own index.
  c.FillRect(0, 0, 172, 70, cell == 0 ? Rgb{40, 70, 140} : Rgb{140, 60, 30});
  c.FrameRect(0, 0, 172, 70, 3, kGold);
  Label(c, 6, 6, 160, 58, "STYLE " + std::to_string(cell), kInk, 4);
}

Canvas VersusBackground() {
  Canvas c(640, 480, kBlack);
  // The top and bottom halves each get their own gradient. A thin white wedge from (0,300) to the
  // right edge then crosses behind the "VS" label.
  c.VerticalGradient(0, 0, 640, 240, {20, 40, 110}, {40, 20, 60});
  c.VerticalGradient(0, 240, 640, 240, {60, 20, 40}, {120, 20, 30});
  c.FillTriangle(0, 300, 640, 180, 640, 200, {230, 230, 240});
  Label(c, 220, 180, 200, 120, "VS", kGold, 14);
  return c;
}

// Colour key only (no mask): the background of each card is pure green.
void DrawVersusCard(Canvas& c, int cell) {
  const Rgb colour = cell == 0 ? kArkelBlue : kMirunRed;
  // The card band fills y 20..140 of the 160-high cell with a darkened copy of the fighter colour.
  // Solid 6-pixel stripes are drawn at its top and bottom.
  c.FillRect(0, 20, 640, 120, Mix(colour, kBlack, 120));
  c.FillRect(0, 20, 640, 6, colour);
  c.FillRect(0, 134, 640, 6, colour);
  c.FillCircle(100, 80, 50, colour);
  c.FillCircle(100, 70, 22, {240, 200, 170});
  Label(c, 180, 30, 440, 100, cell == 0 ? "ARKEL" : "MIRUN", kInk, 12);
}

}  // namespace

void AddMenuPictures(JobList& jobs) {
  const auto& out = jobs.OutDir();
  // Three jobs, one per screen. Backgrounds go out as PNG (title, select) or JPEG (versus), and
  // the select bar as BMP.
  jobs.Add("title pictures", [&out] {
    WriteAwp(out, "awp\\taitoru\\moto.awp", TitleBackground(), ImageFormat::Png);
    WriteKeyedWithMask(out, "awp\\taitoru\\moji.awp", "awp\\taitoru\\mojimasu.awp",
                       MakeSheet(6, 1, 176, 32, kKeyGreen, DrawTitleItem));
  });
  jobs.Add("select pictures", [&out] {
    WriteAwp(out, "awp\\kyarasere\\moto.awp", SelectBackground(), ImageFormat::Png);
    WriteAwp(out, "awp\\kyarasere\\bar.awp", SelectBar(), ImageFormat::Bmp);
    WriteKeyedWithMask(out, "awp\\kyarasere\\kasoru.awp", "awp\\kyarasere\\kasorumasu.awp",
                       MakeSheet(2, 2, 48, 48, kKeyGreen, DrawCursor));
    // The name sheet gets a black background and no separate mask file.
    WriteAwp(out, "awp\\kyarasere\\namae.awp", MakeSheet(8, 1, 256, 24, kBlack, DrawName),
             ImageFormat::Png);
    WriteKeyedWithMask(out, "awp\\kyarasere\\sutairu.awp", "awp\\kyarasere\\sutairumasu.awp",
                       MakeSheet(2, 2, 172, 70, kKeyGreen, DrawStyleCard));
  });
  jobs.Add("versus pictures", [&out] {
    WriteAwp(out, "awp\\vs\\moto.awp", VersusBackground(), ImageFormat::Jpeg);
    // The versus cards are written as one two-cell PNG with no mask file.
    WriteAwp(out, "awp\\vs\\kao.awp", MakeSheet(2, 1, 640, 160, kKeyGreen, DrawVersusCard),
             ImageFormat::Png);
  });
}
