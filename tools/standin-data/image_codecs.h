// Encoders for the three picture containers the game decodes.
#pragma once

#include "canvas.h"
#include "output.h"

enum class ImageFormat { Png, Bmp, Jpeg };

// greyOnly: the picture is a mask (R = G = B); PNG then stores one grey
// channel. BMP and JPEG always store colour.
Bytes EncodePng(const Canvas& canvas, bool greyOnly);
Bytes EncodeBmp(const Canvas& canvas);
Bytes EncodeJpeg(const Canvas& canvas, int quality);

Bytes EncodeImage(const Canvas& canvas, ImageFormat format, bool greyOnly);
