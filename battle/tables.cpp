#include "battle/tables.h"

#include <bit>
#include <cstddef>

#include "platform/kit.h"

int32_t gBoxTable[2][BOX_PLANES][POSE_COUNT][BOX_SLOTS] = {};
int32_t gAnimTable[2][ANIM_PLANES][ANIM_ROWS][ANIM_TICKS] = {};
int32_t gThrowTable[THROW_PLANES][THROW_ROWS][THROW_TICKS] = {};

namespace {

int32_t Limit(int32_t v) {
  if (v > TABLE_VALUE_LIMIT) return TABLE_VALUE_LIMIT;
  if (v < -TABLE_VALUE_LIMIT) return -TABLE_VALUE_LIMIT;
  return v;
}

bool IsPlayer(int32_t player) { return player == 0 || player == 1; }

}  // namespace

int32_t BoxAt(int32_t player, int32_t plane, int32_t pose, int32_t slot) {
  if (!IsPlayer(player) || plane < 0 || plane >= BOX_PLANES || !IsPose(pose) || slot < 0 ||
      slot >= BOX_SLOTS) {
    return BOX_EDGE_NONE;
  }
  return Limit(gBoxTable[player][plane][pose][slot]);
}

int32_t AnimAt(int32_t player, int32_t plane, int32_t row, int32_t tick) {
  const int32_t outside = plane == ANIM_POSE ? -1 : 0;
  if (!IsPlayer(player) || plane < 0 || plane >= ANIM_PLANES) return outside;
  // Row and tick combine into one index within the plane, as the file lays
  // them out; 64-bit so that no pair of int32 can wrap into range.
  const int64_t index = int64_t{row} * ANIM_TICKS + tick;
  if (index < 0 || index >= int64_t{ANIM_ROWS} * ANIM_TICKS) return outside;
  const int32_t* run = &gAnimTable[player][plane][0][0];
  return Limit(run[index]);
}

int32_t ThrowAt(int32_t plane, int32_t row, int32_t tick) {
  const int32_t outside = plane == THROW_CELL ? -1 : 0;
  if (plane < 0 || plane >= THROW_PLANES || row < 0 || row >= THROW_ROWS || tick < 0 ||
      tick >= THROW_TICKS) {
    return outside;
  }
  return Limit(gThrowTable[plane][row][tick]);
}

void ReadTableFile(const char* path, void* buffer, uint32_t size) {
  const int file = kit::_lopen(path, 0);
  if (file == -1) return;
  const unsigned int got = kit::_lread(file, buffer, size);
  kit::_lclose(file);
  // The files are little-endian int32; on a big-endian machine turn the
  // whole words that arrived.
  if constexpr (std::endian::native == std::endian::big) {
    if (got != static_cast<unsigned int>(-1)) {
      auto* words = static_cast<uint32_t*>(buffer);
      for (std::size_t i = 0; i < got / 4; ++i) words[i] = __builtin_bswap32(words[i]);
    }
  }
}
