#include "app/settings.h"

#include "app/input.h"
#include "app/shell.h"
#include "platform/kit.h"

int32_t gDisplaySettings[2] = {0, 0};

void ReadSettingsFile(const char* path, int32_t* values, int count) {
  int file = kit::_lopen(path, 0);
  if (file == -1) return;
  uint8_t bytes[64];
  unsigned int wanted = static_cast<unsigned int>(count) * 4;
  if (wanted > sizeof bytes) wanted = sizeof bytes;
  unsigned int got = kit::_lread(file, bytes, wanted);
  if (got > wanted) got = 0;  // a read error
  // Byte by byte, so a partly read int32 keeps the high bytes it had.
  for (unsigned int i = 0; i < got; ++i) {
    unsigned int shift = 8 * (i % 4);
    uint32_t value = static_cast<uint32_t>(values[i / 4]);
    value = (value & ~(0xFFu << shift)) | (static_cast<uint32_t>(bytes[i]) << shift);
    values[i / 4] = static_cast<int32_t>(value);
  }
  kit::_lclose(file);
}

void ReadButtonMasks() {
  for (int p = 0; p < 2; ++p)
    for (int b = 0; b < 8; ++b) gButtonMasks[p][b] = 16 << b;
  // The masks for buttons 6 and 7 are read but never used.
  ReadSettingsFile("config.dat", &gButtonMasks[0][0], 16);
}
