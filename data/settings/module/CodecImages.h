#pragma once
// The coding of pictures (decoding, encoding, converting) as a plain C table of functions: the
// graphics library (Qt Gui, with some twenty-five libraries of its own) lives in a module
// loaded the first time a picture is decoded, so that a server that never converts one does
// not load, relocate and keep those libraries resident. Images.cpp loads the module and calls
// it; CodecImagesQt.cpp is the module. Formats are the graphics library's names ("BMP", "JPG",
// "PNG", "GIF").

#include <cstddef>
#include <cstdint>

extern "C" {

// Receives the bytes of an encoded picture.
using TlxSortieImage = void (*)(void* AContexte, const unsigned char* AOctets, size_t ACount);

struct TlxCodecImages {
    // TlxVersionCodecImages of the module; the loader refuses any other.
    uint32_t Version;
    // 1 with the picture's size when the bytes are a picture of the format, else 0 with 0 x 0.
    int (*Dimensions)(const unsigned char* AOctets, size_t ACount, const char* AFormat, int32_t* ALargeur,
                      int32_t* AHauteur);
    // The bytes decoded in AFormat, encoded in AFormatSortie at AQualite (0 to 100; -1 the
    // library's default) and handed to ASortie: 1, or 0 when either step fails.
    int (*Convertir)(const unsigned char* AOctets, size_t ACount, const char* AFormat, const char* AFormatSortie,
                     int32_t AQualite, TlxSortieImage ASortie, void* AContexte);
    // A picture of the size filled with the colour (0xRRGGBB), encoded in AFormat: 1, or 0.
    int (*Remplir)(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleurRGB, const char* AFormat,
                   TlxSortieImage ASortie, void* AContexte);
};

inline constexpr uint32_t TlxVersionCodecImages = 1;

// The module's one exported symbol.
using TlxFonctionCodecImages = const TlxCodecImages* (*)();
inline constexpr const char* TlxSymboleCodecImages = "tlx_codec_images";
}
