/*
 * Turns the SheetSpec and PictureSpec tables into jobs, each of which draws a Canvas and writes it
 * as an awp file, plus a mask derived from key green when a separate mask path is named. MakeSheet
 * places the cells row by row and sets the canvas to one cell before each draw call.
 */
#include "pictures.h"

#include "font.h"

Canvas MakeSheet(int count, int columns, int cellWidth, int cellHeight, Rgb background,
                 const DrawCell& draw) {
  // Ceiling division: 87 cells in 10 columns need 9 rows, and the unused slots of the last row
  // keep the background.
  const int rows = (count + columns - 1) / columns;
  Canvas sheet(columns * cellWidth, rows * cellHeight, background);
  for (int cell = 0; cell < count; ++cell) {
    sheet.SetCell(cell % columns * cellWidth, cell / columns * cellHeight, cellWidth, cellHeight);
    draw(sheet, cell);
  }
  sheet.ResetCell();
  return sheet;
}

void WriteKeyedWithMask(const std::filesystem::path& outDir, const std::string& path,
                        const std::string& maskPath, const Canvas& picture, ImageFormat format,
                        ImageFormat maskFormat) {
  WriteAwp(outDir, path, picture, format);
  WriteAwpMask(outDir, maskPath, MaskFromKey(picture), maskFormat);
}

void Label(Canvas& c, int x, int y, int w, int h, const std::string& text, Rgb colour,
           int maxScale) {
  const Rgb outline{16, 16, 24};
  DrawTextFit(c, x, y, w, h, text, colour, maxScale, &outline);
}

void AddSheets(JobList& jobs, const SheetSpec* specs, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const SheetSpec& s = specs[i];
    // The job keeps references to the spec and to the output folder, so both the table and the
    // JobList must outlive RunAll.
    jobs.Add(s.path, [&s, &out = jobs.OutDir()] {
      if (s.maskPath) {
        WriteKeyedWithMask(out, s.path, s.maskPath,
                           MakeSheet(s.count, s.columns, s.cellWidth, s.cellHeight, kKeyGreen, s.draw));
      } else {
        WriteAwp(out, s.path, MakeSheet(s.count, s.columns, s.cellWidth, s.cellHeight, kBlack, s.draw),
                 ImageFormat::Png);
      }
    });
  }
}

void AddPictures(JobList& jobs, const PictureSpec* specs, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const PictureSpec& s = specs[i];
    jobs.Add(s.path, [&s, &out = jobs.OutDir()] {
      Canvas picture(s.width, s.height, s.background);
      s.draw(picture);
      // A mask path equal to the picture's own path means the picture is its own mask, so only one
      // file is written.
      if (s.maskPath && std::string(s.maskPath) != s.path)
        WriteKeyedWithMask(out, s.path, s.maskPath, picture, s.format, s.maskFormat);
      else
        WriteAwp(out, s.path, picture, s.format);
    });
  }
}
