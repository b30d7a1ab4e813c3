// Every file the game reads, as the game names it, with what its loader
// needs: cell geometry of sheets and the mask each picture is loaded with.
#pragma once

#include <cstddef>

namespace standin_test {

enum class Kind { Settings, Table, Image, Mask, Sheet, SheetMask, Sound, Music };

struct InventoryEntry {
  const char* path;  // backslashes and letter case as the game writes them
  Kind kind;
  int count, columns, rows, cellWidth, cellHeight;  // sheets only
  const char* mask;  // pictures: mask file, the picture itself, or nullptr for none
};

extern const InventoryEntry kInventory[];
extern const size_t kInventorySize;

}  // namespace standin_test
