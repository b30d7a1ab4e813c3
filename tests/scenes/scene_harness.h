// Runs the whole game headless through RunFrame on the stand-in data set,
// one 17 ms frame at a time with scripted pad bits, and records what each
// frame did: the scene updates and hooks called, sounds played, files
// opened, images created or released, and draw calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/testing.h"

#include "tests/scenes/masher.h"

// One call into a scene's entry points: 'U' update, 'I' init, 'M' images,
// 'S' sounds, with the scene whose entry point it was.
struct SceneCall {
  char what;
  int32_t scene;
  bool operator==(const SceneCall&) const = default;
};

struct FrameRecord {
  int32_t sceneAfter = 0;
  int32_t fadeAfter = 0;
  std::vector<SceneCall> calls;
  std::vector<kit::testing::SoundCall> sounds;
  std::vector<kit::testing::FileOpen> files;
  std::vector<kit::testing::ImageEvent> images;
  std::vector<kit::testing::DrawCall> draws;

  bool Opened(const std::string& gamePath) const;
  int Played(int handle) const;  // how many times the sound was started
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Tests that read the picture draw it; the others only record the draws.
  virtual bool LooksAtPictures() const { return false; }

  // One frame with player 0's keyboard bits and joypad 2's bits.
  FrameRecord Step(int keys = 0, int pad2 = 0);
  // n frames with the same bits; the records of each.
  std::vector<FrameRecord> Run(int n, int keys = 0, int pad2 = 0);
  // Presses and releases: one frame with the bits, one frame without.
  void Tap(int keys, int pad2 = 0);

  // From the title into the select scene: item 0 (versus CPU) or 1.
  void EnterSelect(int titleItem);
  // Two humans: player 0 takes arkel, player 1 mirun, each keeping its
  // style, both ready; ends in the frame the versus scene starts, whose
  // record it gives back.
  FrameRecord EnterVersus();

  // Where the stand-in data set lives for this program run.
  static const std::string& DataDir();
};
