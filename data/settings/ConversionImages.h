#pragma once
// The conversion of a picture's file bytes into a JPEG picture of a chosen quality (the
// converters of older bases turn their bitmap logos into JPEG pictures of quality 90). The
// decoding and encoding are the graphics library's, in Images.cpp.

#include "data/settings/Images.h"

#include <cstdint>

// The bytes (a picture of the file format "BMP", "JPG", "GIF" or "PNG") as a JPEG picture of
// that quality (0 to 100); EInvalidGraphic when they are no such picture.
TJPEGImage ImageEnJPEG(const TBytes& AOctets, const char* AFormat, int32_t AQualite);
