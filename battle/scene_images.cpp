/*
 * Bounded read of the scene image handle table shared between scenes.
 */
#include "battle/scene_images.h"

int32_t gSceneImages[SCENE_IMAGE_COUNT] = {};

int32_t SceneImageAt(int32_t index) {
  if (index < 0 || index >= SCENE_IMAGE_COUNT) return -1;
  return gSceneImages[index];
}
