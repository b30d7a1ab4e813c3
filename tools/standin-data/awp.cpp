/*
 * Writes the game's picture files. The canvas is encoded as BMP, JPEG at quality 90 or PNG, every
 * byte is inverted to 255 - byte, and the result is written under outDir at gamePath. Masks follow
 * the same path with PNG restricted to grey and JPEG refused.
 */
#include "awp.h"

Bytes EncodeImage(const Canvas& canvas, ImageFormat format, bool greyOnly) {
  switch (format) {
    case ImageFormat::Bmp: return EncodeBmp(canvas);
    case ImageFormat::Jpeg: return EncodeJpeg(canvas, 90);
    // PNG, and any value not listed, falls through to PNG after the switch. greyOnly only affects
    // PNG.
    case ImageFormat::Png: break;
  }
  return EncodePng(canvas, greyOnly);
}

void InvertBytes(Bytes& bytes) {
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(255 - b);
}

void WriteAwp(const std::filesystem::path& outDir, const std::string& gamePath,
              const Canvas& picture, ImageFormat format) {
  Bytes bytes = EncodeImage(picture, format, false);
  InvertBytes(bytes);
  WriteGameFile(outDir, gamePath, bytes);
}

void WriteAwpMask(const std::filesystem::path& outDir, const std::string& gamePath,
                  const Canvas& mask, ImageFormat format) {
  // The lossy check runs before encoding, so a JPEG mask throws and writes no file.
  if (format == ImageFormat::Jpeg) throw WriteError(gamePath + ": a mask must not be lossy");
  Bytes bytes = EncodeImage(mask, format, true);
  InvertBytes(bytes);
  WriteGameFile(outDir, gamePath, bytes);
}
