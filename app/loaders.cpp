// Loaders for the picture files, stored with every byte inverted (with an
// optional mask file encoded the same way), and for plain sound files. Each
// reads the whole file into one buffer, undoes the inversion and hands the
// bytes to the kit, which decodes them and keeps its own copy.
#include "app/loaders.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/kit.h"

namespace {

struct FileBytes {
  unsigned char* data = nullptr;
  int length = 0;
};

// Reads the whole file into a fresh buffer. A file that cannot be opened,
// is empty, or cannot be sized, allocated or read in full counts as missing:
// the decoder is never handed bytes the read did not fill.
bool ReadWholeFile(const char* path, FileBytes* out) {
  FILE* file = kit::fopen(path, "rb");
  if (file == nullptr) return false;
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length <= 0 || length > INT_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return false;
  }
  auto* data = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length)));
  if (data == nullptr) {
    std::fclose(file);
    return false;
  }
  size_t read = std::fread(data, static_cast<size_t>(length), 1, file);
  std::fclose(file);
  if (read != 1) {
    std::free(data);
    return false;
  }
  out->data = data;
  out->length = static_cast<int>(length);
  return true;
}

// The inversion is its own inverse: an encoded file becomes the image file.
void Invert(FileBytes* bytes) {
  for (int i = 0; i < bytes->length; ++i)
    bytes->data[i] = static_cast<unsigned char>(~bytes->data[i]);
}

bool ReadEncodedFile(const char* path, FileBytes* out) {
  if (!ReadWholeFile(path, out)) return false;
  Invert(out);
  return true;
}

// The picture and, where given, its mask; on failure nothing stays allocated.
bool ReadPictureAndMask(const char* path, const char* maskPath, FileBytes* image,
                        FileBytes* mask) {
  if (!ReadEncodedFile(path, image)) return false;
  if (maskPath != nullptr && !ReadEncodedFile(maskPath, mask)) {
    std::free(image->data);
    return false;
  }
  return true;
}

// Graphs created inside a loader are 32-bit (and, where said, carry alpha);
// every exit, failed or not, puts the depth back to 16 and the flag to 0.
void BeginWithAlpha() {
  kit::SelectTextureColorDepth(32);
  kit::SetGraphAlphaFlag(1);
}

void EndWithAlpha() {
  kit::SetGraphAlphaFlag(0);
  kit::SelectTextureColorDepth(16);
}

int LoadDivGraph(const char* path, const char* maskPath, int count, int columns, int rows,
                 int cellWidth, int cellHeight, int* handles) {
  // The alpha flag goes on also for a sheet without a mask.
  BeginWithAlpha();
  FileBytes image, mask;
  if (!ReadPictureAndMask(path, maskPath, &image, &mask)) {
    EndWithAlpha();
    return -1;
  }
  kit::CreateDivGraphsFromImageData(image.data, image.length, count, columns, rows, cellWidth,
                                    cellHeight, handles, 1, 0, mask.data, mask.length);
  std::free(image.data);
  std::free(mask.data);
  EndWithAlpha();
  // Whatever the kit reported: the handle array holds what it wrote there.
  return 1;
}

}  // namespace

int LoadEncodedGraph(const char* path) {
  kit::SelectTextureColorDepth(32);
  FileBytes image;
  int handle = -1;
  if (ReadEncodedFile(path, &image)) {
    handle = kit::CreateGraphFromImageData(image.data, image.length, nullptr, 0, 1, 0);
    std::free(image.data);
  }
  kit::SelectTextureColorDepth(16);
  return handle;
}

int LoadEncodedGraphWithMask(const char* path, const char* maskPath) {
  BeginWithAlpha();
  FileBytes image, mask;
  int handle = -1;
  // Without its mask the picture is not created at all.
  if (ReadPictureAndMask(path, maskPath, &image, &mask)) {
    handle = kit::CreateGraphFromImageData(image.data, image.length, mask.data, mask.length, 1, 0);
    std::free(image.data);
    std::free(mask.data);
  }
  EndWithAlpha();
  return handle;
}

int LoadEncodedDivGraphWithMask(const char* path, const char* maskPath, int count, int columns,
                                int rows, int cellWidth, int cellHeight, int* handles) {
  return LoadDivGraph(path, maskPath, count, columns, rows, cellWidth, cellHeight, handles);
}

int LoadEncodedDivGraph(const char* path, int count, int columns, int rows, int cellWidth,
                        int cellHeight, int* handles) {
  return LoadDivGraph(path, nullptr, count, columns, rows, cellWidth, cellHeight, handles);
}

int LoadSoundFile(const char* path) {
  // Sound files are stored plain: no inversion.
  FileBytes sound;
  if (!ReadWholeFile(path, &sound)) return -1;
  int handle = kit::CreateSoundFromFileData(sound.data, sound.length);
  std::free(sound.data);
  return handle;
}
