// The scripted players' pad bits and a player who mashes, shared by the
// whole-game tests and the load benchmark.
#pragma once

#include <cstdint>
#include <random>

#include "platform/kit.h"

// Pad bits as the kit reports them.
constexpr int kDown = kit::PAD_DOWN;
constexpr int kLeft = kit::PAD_LEFT;
constexpr int kRight = kit::PAD_RIGHT;
constexpr int kUp = kit::PAD_UP;
constexpr int kConfirm = kit::PadButtonBit(1);  // button 0 with the default masks
constexpr int kBack = kit::PadButtonBit(2);     // button 1

// A player who mashes: a random direction and button set, held for a few
// frames, drawn from a fixed seed so every run is the same battle.
class Masher {
 public:
  explicit Masher(uint32_t seed) : rng_(seed) {}
  int Next() {
    if (hold_-- > 0) return bits_;
    static constexpr int kDirections[] = {0, kLeft, kRight, kUp, kDown, kDown | kLeft,
                                          kDown | kRight, kUp | kLeft, kUp | kRight};
    bits_ = kDirections[rng_() % 9];
    const int buttons = static_cast<int>(rng_() % 64);  // buttons 1..6 at random
    for (int b = 0; b < 6; ++b)
      if (buttons & (1 << b)) bits_ |= kit::PadButtonBit(b + 1);
    hold_ = static_cast<int>(rng_() % 8);
    return bits_;
  }

 private:
  std::mt19937 rng_;
  int bits_ = 0;
  int hold_ = 0;
};
