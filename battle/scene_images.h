// The image handle table shared by the title, character-select and battle
// scenes: each scene's loader writes its own entries (the versus scene keeps
// its own handles). Every scene switch except versus -> battle releases all
// images, so entries a scene does not write hold handles of released images.
#pragma once

#include <cstdint>

constexpr int32_t SCENE_IMAGE_COUNT = 121;
extern int32_t gSceneImages[SCENE_IMAGE_COUNT];

// gSceneImages[index], or -1 (no image) for an index outside the table.
int32_t SceneImageAt(int32_t index);
