// A small built-in bitmap font for the placeholder art: 5 x 7 glyphs for
// A-Z, 0-9 and a few symbols (lower case is drawn as upper case), and a
// 3 x 5 digit font for the tiniest cells.
#pragma once

#include <string_view>

#include "canvas.h"

// Advance per character is 6 * scale; the text is 7 * scale tall.
int TextWidth(std::string_view text, int scale);
void DrawText(Canvas& canvas, int x, int y, std::string_view text, int scale, Rgb colour);
// Same, with a one-scale-unit dark outline so it reads on any background.
void DrawTextOutlined(Canvas& canvas, int x, int y, std::string_view text, int scale, Rgb colour,
                      Rgb outline);
// Centred in the rectangle at the largest scale (up to maxScale) that fits;
// returns the scale used (0 when even scale 1 does not fit: nothing drawn).
int DrawTextFit(Canvas& canvas, int x, int y, int w, int h, std::string_view text, Rgb colour,
                int maxScale = 16, const Rgb* outline = nullptr);

// One digit 0-9 of the 3 x 5 font.
void DrawTinyDigit(Canvas& canvas, int x, int y, int digit, int scale, Rgb colour);
