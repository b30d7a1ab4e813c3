// The game's picture files: a whole BMP, PNG or JPEG file with every byte
// replaced by 255 - byte. Masks are stored the same way.
#pragma once

#include <filesystem>
#include <string>

#include "canvas.h"
#include "image_codecs.h"

void InvertBytes(Bytes& bytes);

void WriteAwp(const std::filesystem::path& outDir, const std::string& gamePath,
              const Canvas& picture, ImageFormat format);
// A mask: pure grey levels, PNG as one grey channel or BMP.
void WriteAwpMask(const std::filesystem::path& outDir, const std::string& gamePath,
                  const Canvas& mask, ImageFormat format);
