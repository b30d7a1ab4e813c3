/*
 * Draws text onto a Canvas from two bitmap tables, in which '#' marks an inked pixel and any other
 * character leaves the pixel untouched: 5 x 7 glyphs looked up by character, and 3 x 5 digits
 * indexed by value. FindGlyph turns a character into a table entry. DrawText paints each inked
 * pixel as a scale x scale square, DrawTextOutlined puts eight offset copies in the outline colour
 * under the fill, and DrawTextFit picks the largest scale that fits a rectangle and centres the
 * text there. TextWidth's 6 * scale advance matches the step DrawText takes.
 */
#include "font.h"

#include <algorithm>
#include <cctype>

namespace {

// One entry of kGlyphs: the character it stands for and its seven rows from top to bottom, each
// five characters wide.
struct Glyph {
  char ch;
  const char* rows[7];
};

// '#' = ink. Each glyph is 5 columns by 7 rows.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'#', {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'>', {" #   ", "  #  ", "   # ", "    #", "   # ", "  #  ", " #   "}},
    {'<', {"   # ", "  #  ", " #   ", "#    ", " #   ", "  #  ", "   # "}},
};

// 3 x 5 digits, one row per string.
constexpr const char* kTinyDigits[10][5] = {
    {"###", "# #", "# #", "# #", "###"}, {" # ", "## ", " # ", " # ", "###"},
    {"###", "  #", "###", "#  ", "###"}, {"###", "  #", "###", "  #", "###"},
    {"# #", "# #", "###", "  #", "  #"}, {"###", "#  ", "###", "  #", "###"},
    {"###", "#  ", "###", "# #", "###"}, {"###", "  #", "  #", "  #", "  #"},
    {"###", "# #", "###", "# #", "###"}, {"###", "# #", "###", "  #", "###"},
};

// Upper-cases c first, so 'a' draws as 'A', and the cast to unsigned char keeps std::toupper
// defined for bytes above 127. The search is linear, and a character with no entry is drawn as '?'
// through one recursive call, which ends because '?' is in the table.
const Glyph* FindGlyph(char c) {
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs)
    if (g.ch == up) return &g;
  return FindGlyph('?');
}

}  // namespace

// Five columns per glyph plus a one-column gap between glyphs but not after the last: "AB" at
// scale 3 is (2 * 6 - 1) * 3 = 33 pixels. Empty text gives 0 rather than -scale, and the count is
// in bytes, one glyph per byte.
int TextWidth(std::string_view text, int scale) {
  if (text.empty()) return 0;
  return (static_cast<int>(text.size()) * 6 - 1) * scale;
}

// x and y are the top-left corner of the first glyph; x is a local copy, so stepping it does not
// move the caller's position.
void DrawText(Canvas& canvas, int x, int y, std::string_view text, int scale, Rgb colour) {
  for (char c : text) {
    const Glyph* g = FindGlyph(c);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g->rows[row][col] == '#') canvas.FillRect(x + col * scale, y + row * scale, scale, scale, colour);
    x += 6 * scale;
  }
}

// The outline colour goes down first, at the eight neighbouring offsets of one scale unit, and the
// fill is drawn last so it covers the centre; in the other order the outline would hide the
// letters.
void DrawTextOutlined(Canvas& canvas, int x, int y, std::string_view text, int scale, Rgb colour,
                      Rgb outline) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) DrawText(canvas, x + dx * scale, y + dy * scale, text, scale, outline);
  DrawText(canvas, x, y, text, scale, colour);
}

int DrawTextFit(Canvas& canvas, int x, int y, int w, int h, std::string_view text, Rgb colour,
                int maxScale, const Rgb* outline) {
  // An outline reaches one scale unit past each side, so two extra units of width and height are
  // reserved per scale.
  const int border = outline ? 2 : 0;
  // Tries scales downward from maxScale: "GUARD 0" with an outline in a 128 x 25 band at maxScale
  // 4 needs 172 wide at 4 and 129 at 3, then 86 wide and 18 tall at 2, so scale 2 is used.
  int scale = maxScale;
  while (scale > 0 && (TextWidth(text, scale) + border * scale > w || (7 + border) * scale > h)) --scale;
  // Not even scale 1 fits, or maxScale was 0 or less, so nothing is drawn.
  if (scale == 0) return 0;
  // Centring uses the size without the outline, so the outline spreads evenly around the centred
  // letters.
  const int tx = x + (w - TextWidth(text, scale)) / 2;
  const int ty = y + (h - 7 * scale) / 2;
  if (outline)
    DrawTextOutlined(canvas, tx, ty, text, scale, colour, *outline);
  else
    DrawText(canvas, tx, ty, text, scale, colour);
  return scale;
}

void DrawTinyDigit(Canvas& canvas, int x, int y, int digit, int scale, Rgb colour) {
  // Digits outside 0-9 are clamped, so -3 draws 0 and 12 draws 9; the digit is 3 * scale wide and
  // 5 * scale tall, and no advance is returned.
  const auto& rows = kTinyDigits[std::clamp(digit, 0, 9)];
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (rows[row][col] == '#') canvas.FillRect(x + col * scale, y + row * scale, scale, scale, colour);
}
