// Throw sheets: the thrown fighter tumbling, cell by cell a fifth of a turn
// further. Player 0's colours and the second colours share one mask.
#include "figures.h"
#include "font.h"
#include "pictures.h"

namespace {

// One tumbling sheet, with paths for the first-colour image, the second-colour image and the
// shared mask.
struct ThrowSheet {
  const char* path;
  const char* secondColourPath;
  const char* maskPath;
  // Only used to number the cells: a cell is labelled firstCell + cell.
  int firstCell;  // index into the thrown fighter's throw cells 0..19
  int cellSize;
  const char* caption;
};

// The four sheets start their numbering at 0, 5, 10 and 15.
const ThrowSheet kSheets[] = {
    {"awp\\arkel\\ddt1.awp", "awp\\arkel\\ddt1b.awp", "awp\\arkel\\ddt1masu.awp", 0, 144, "DDT1"},
    {"awp\\arkel\\ddt2.awp", "awp\\arkel\\ddt2b.awp", "awp\\arkel\\ddt2masu.awp", 5, 200, "DDT2"},
    {"awp\\mirun\\jyaman.awp", "awp\\mirun\\jyamanb.awp", "awp\\mirun\\jyamanmasu.awp", 10, 200, "JYAMAN"},
    {"awp\\mirun\\jyaman2.awp", "awp\\mirun\\jyaman2b.awp", "awp\\mirun\\jyaman2masu.awp", 15, 200, "JYAMAN2"},
};

// A plain figure for whoever is thrown, in the thrown player's colours.
const Rgb kThrownColours[2][2] = {{{150, 170, 200}, {60, 70, 100}}, {{230, 150, 90}, {120, 60, 30}}};

void DrawThrowCell(Canvas& c, const ThrowSheet& s, int cell, int colour) {
  const int size = s.cellSize;
  // The figure is drawn upright on its own key-green square and then turned onto the cell. Parts
  // are scaled by u = size / 12, which is 12 for 144-pixel cells and 16 for 200-pixel cells.
  Canvas figure(size, size, kKeyGreen);
  const Rgb body = kThrownColours[colour][0], limbs = kThrownColours[colour][1];
  const int u = size / 12;
  figure.FillCircle(size / 2, size / 2 - 4 * u, u + u / 2, {240, 200, 170});
  figure.FillRect(size / 2 - u, size / 2 - 3 * u, 2 * u, 4 * u, body);
  figure.Line(size / 2 - u / 2, size / 2 + u, size / 2 - 2 * u, size / 2 + 4 * u, u, limbs);
  figure.Line(size / 2 + u / 2, size / 2 + u, size / 2 + 2 * u, size / 2 + 4 * u, u, limbs);
  figure.Line(size / 2 - u, size / 2 - 2 * u, size / 2 - 3 * u, size / 2 - 4 * u, u / 2 + 1, limbs);
  figure.Line(size / 2 + u, size / 2 - 2 * u, size / 2 + 3 * u, size / 2 - 4 * u, u / 2 + 1, limbs);
  // Each cell turns 72 degrees further, so cell 5 is back to upright after a full turn.
  BlitTurned(c, figure, cell * 72.0);
  const Rgb ink = colour == 0 ? Rgb{255, 255, 255} : Rgb{255, 230, 120};
  DrawTextOutlined(c, 4, 4, std::to_string(s.firstCell + cell), 2, ink, {10, 10, 10});
  DrawTextOutlined(c, 4, size - 14, s.caption, 1, ink, {10, 10, 10});
}

void WriteThrowSheet(const std::filesystem::path& out, const ThrowSheet& s) {
  for (int colour = 0; colour < 2; ++colour) {
    // The sheet is 5 by 5 square cells. The lambda adapts DrawThrowCell to the (canvas, cell) form
    // that MakeSheet calls.
    const Canvas sheet = MakeSheet(5, 5, s.cellSize, s.cellSize, kKeyGreen,
                                   [&](Canvas& c, int cell) { DrawThrowCell(c, s, cell, colour); });
    // Only the first colour writes the mask. The second colour is written as a PNG image alone and
    // reuses that mask.
    if (colour == 0)
      WriteKeyedWithMask(out, s.path, s.maskPath, sheet);
    else
      WriteAwp(out, s.secondColourPath, sheet, ImageFormat::Png);
  }
}

}  // namespace

// One job per sheet, named by its image path. Each job refers to an entry of the static table.
void AddThrowSheets(JobList& jobs) {
  for (const ThrowSheet& s : kSheets)
    jobs.Add(s.path, [&s, &out = jobs.OutDir()] { WriteThrowSheet(out, s); });
}
