// Fighter sheets: every pose of arkel and mirun, player 0's colours and the
// second colours ("b" sheets, which the game cuts with player 0's mask, so
// both are drawn from the same shapes and share one mask file).
#include "figures.h"
#include "font.h"
#include "pictures.h"

namespace {

enum class Who { Arkel, Mirun };

struct FighterSheet {
  const char* path;
  const char* secondColourPath;
  const char* maskPath;
  Who who;
  int firstPose, count, columns, cellWidth, cellHeight;
  const char* caption;  // written under the pose number on the large cells
};

const FighterSheet kSheets[] = {
    {"awp\\arkel\\arkel.awp", "awp\\arkel\\arkelb.awp", "awp\\arkel\\arkelmasu.awp", Who::Arkel, 0, 87, 10, 144, 160, ""},
    {"awp\\arkel\\arkel2.awp", "awp\\arkel\\arkel2b.awp", "awp\\arkel\\arkel2masu.awp", Who::Arkel, 87, 90, 10, 144, 160, ""},
    {"awp\\arkel\\arkel3.awp", "awp\\arkel\\arkel3b.awp", "awp\\arkel\\arkel3masu.awp", Who::Arkel, 177, 90, 10, 144, 160, ""},
    {"awp\\arkel\\arkel4.awp", "awp\\arkel\\arkel4b.awp", "awp\\arkel\\arkel4masu.awp", Who::Arkel, 267, 90, 10, 144, 160, ""},
    {"awp\\mirun\\mirun.awp", "awp\\mirun\\mirunb.awp", "awp\\mirun\\mirunmasu.awp", Who::Mirun, 0, 100, 10, 240, 224, ""},
    {"awp\\mirun\\mirun2.awp", "awp\\mirun\\mirun2b.awp", "awp\\mirun\\mirun2masu.awp", Who::Mirun, 100, 90, 10, 240, 224, ""},
    {"awp\\mirun\\mirun3.awp", "awp\\mirun\\mirun3b.awp", "awp\\mirun\\mirun3masu.awp", Who::Mirun, 200, 40, 10, 240, 224, ""},
    {"awp\\mirun\\ls.awp", "awp\\mirun\\lsb.awp", "awp\\mirun\\lsmasu.awp", Who::Mirun, 450, 1, 1, 285, 224, "LS"},
    {"awp\\mirun\\mn_s_jp.awp", "awp\\mirun\\mn_s_jpb.awp", "awp\\mirun\\mn_s_jpmasu.awp", Who::Mirun, 451, 9, 3, 400, 400, "MN_S_JP"},
    {"awp\\mirun\\mn_hs_jp.awp", "awp\\mirun\\mn_hs_jpb.awp", "awp\\mirun\\mn_hs_jpmasu.awp", Who::Mirun, 460, 9, 3, 400, 400, "MN_HS_JP"},
    {"awp\\mirun\\h1.awp", "awp\\mirun\\h1b.awp", "awp\\mirun\\h1masu.awp", Who::Mirun, 469, 9, 3, 400, 400, "H1"},
    {"awp\\mirun\\h2.awp", "awp\\mirun\\h2b.awp", "awp\\mirun\\h2masu.awp", Who::Mirun, 478, 9, 3, 400, 400, "H2"},
    {"awp\\mirun\\tuki.awp", "awp\\mirun\\tukib.awp", "awp\\mirun\\tukimasu.awp", Who::Mirun, 487, 10, 10, 200, 200, "TUKI"},
};

// One cell: the figure standing on the cell's bottom edge, centred, at the
// size of a standard cell of its character; the pose number top left.
void DrawPoseCell(Canvas& c, const FighterSheet& s, int cell, int colour) {
  const int pose = s.firstPose + cell;
  const int w = c.CellWidth(), h = c.CellHeight();
  if (s.who == Who::Arkel) {
    DrawArkelFigure(c, w / 2, h - 2, 1.0, pose, kArkelPalettes[colour]);
  } else {
    const double scale = std::min(1.0, h / 224.0);
    const Palette& p = kMirunPalettes[colour];
    if (s.caption[0] != '\0') {
      // Large cells of special moves: a sweep around the figure that grows
      // cell by cell.
      const int r = std::min(w, h) / 2 - 4;
      const double sweep = 360.0 * (cell + 1) / s.count;
      c.Arc(w / 2, h - h / 3, r, r - std::max(6, h / 20), -90.0, -90.0 + sweep, p.accent);
    }
    DrawMirunFigure(c, w / 2, h - 2, scale, pose, p);
  }
  const Rgb ink = colour == 0 ? Rgb{255, 255, 255} : Rgb{255, 230, 120};
  const int scale = w >= 200 ? 3 : 2;
  DrawTextOutlined(c, 2 * scale, 2 * scale, std::to_string(pose), scale, ink, {10, 10, 10});
  if (s.caption[0] != '\0') DrawTextOutlined(c, 2 * scale, 12 * scale, s.caption, 2, ink, {10, 10, 10});
}

void WriteFighterSheet(const std::filesystem::path& out, const FighterSheet& s) {
  for (int colour = 0; colour < 2; ++colour) {
    const Canvas sheet = MakeSheet(s.count, s.columns, s.cellWidth, s.cellHeight, kKeyGreen,
                                   [&](Canvas& c, int cell) { DrawPoseCell(c, s, cell, colour); });
    if (colour == 0)
      WriteKeyedWithMask(out, s.path, s.maskPath, sheet);
    else
      WriteAwp(out, s.secondColourPath, sheet, ImageFormat::Png);
  }
}

}  // namespace

void AddFighterSheets(JobList& jobs) {
  for (const FighterSheet& s : kSheets)
    jobs.Add(s.path, [&s, &out = jobs.OutDir()] { WriteFighterSheet(out, s); });
}
