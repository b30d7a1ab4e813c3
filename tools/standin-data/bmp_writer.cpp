#include "image_codecs.h"

// 24-bit uncompressed Windows bitmap, rows bottom-up, each padded to four bytes.
Bytes EncodeBmp(const Canvas& canvas) {
  const uint32_t w = canvas.Width(), h = canvas.Height();
  const uint32_t stride = (w * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * h;
  Bytes out;
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, 54 + pixelBytes);  // file size
  PutU32(out, 0);                // reserved
  PutU32(out, 54);               // offset of the pixels
  PutU32(out, 40);               // BITMAPINFOHEADER
  PutU32(out, w);
  PutU32(out, h);                // positive: bottom-up
  PutU16(out, 1);                // planes
  PutU16(out, 24);               // bits per pixel
  PutU32(out, 0);                // BI_RGB
  PutU32(out, pixelBytes);
  PutU32(out, 2835);             // 72 dpi
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  for (uint32_t y = h; y-- > 0;) {
    for (uint32_t x = 0; x < w; ++x) {
      const Rgb c = canvas.At(static_cast<int>(x), static_cast<int>(y));
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}
