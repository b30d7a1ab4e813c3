// Building blocks shared by the picture groups, and one entry point per
// group (one file each: menus, stage, HUD, effects, projectiles, fighters,
// throws), where its files are listed with their geometry.
#pragma once

#include <functional>
#include <string>

#include "awp.h"
#include "canvas.h"
#include "jobs.h"

// One sheet of a group: its files, its geometry and how a cell looks.
struct SheetSpec {
  const char* path;
  const char* maskPath;  // nullptr: the picture is its own mask
  int count, columns, cellWidth, cellHeight;
  void (*draw)(Canvas&, int cell);
};

// Draws cell `cell` of a sheet; the canvas is set to that cell.
using DrawCell = std::function<void(Canvas&, int cell)>;

// A sheet of count cells, columns per row, as many rows as the cells need,
// each cell cleared to background before draw is called.
Canvas MakeSheet(int count, int columns, int cellWidth, int cellHeight, Rgb background,
                 const DrawCell& draw);

// A colour-keyed picture and the mask the game loads with it: the mask is
// white where the picture is drawn and black where it is pure green.
void WriteKeyedWithMask(const std::filesystem::path& outDir, const std::string& path,
                        const std::string& maskPath, const Canvas& picture,
                        ImageFormat format = ImageFormat::Png,
                        ImageFormat maskFormat = ImageFormat::Png);

// One single picture of a group. maskPath: nullptr = no mask (the
// background colour is what shows, pure green where transparency is meant),
// the picture's own path = its own mask (bright on black), else the mask
// file derived from the pure green of the picture.
struct PictureSpec {
  const char* path;
  const char* maskPath;
  int width, height;
  Rgb background;
  void (*draw)(Canvas&);
  ImageFormat format = ImageFormat::Png;
  ImageFormat maskFormat = ImageFormat::Png;
};

void AddPictures(JobList& jobs, const PictureSpec* specs, size_t n);
template <size_t N>
void AddPictures(JobList& jobs, const PictureSpec (&specs)[N]) {
  AddPictures(jobs, specs, N);
}

// Draws a table of sheets, one job per sheet: colour-keyed with a derived
// mask, or (maskPath nullptr) bright on black as its own mask.
void AddSheets(JobList& jobs, const SheetSpec* specs, size_t n);
template <size_t N>
void AddSheets(JobList& jobs, const SheetSpec (&specs)[N]) {
  AddSheets(jobs, specs, N);
}

// A cell label: text centred in the band (x, y, w, h), light on a dark
// outline.
void Label(Canvas& c, int x, int y, int w, int h, const std::string& text, Rgb colour,
           int maxScale = 4);

void AddMenuPictures(JobList& jobs);
void AddStagePictures(JobList& jobs);
void AddHudPictures(JobList& jobs);
void AddEffectPictures(JobList& jobs);
void AddProjectilePictures(JobList& jobs);
void AddFighterSheets(JobList& jobs);
void AddThrowSheets(JobList& jobs);
