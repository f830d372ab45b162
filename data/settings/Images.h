#pragma once
// Pictures of the settings (signatures, the stamp): a bitmap or a JPEG picture held in its
// own file format, as the graphics library's pictures are. A picture loaded from a stream
// keeps the bytes it was given, so that it is saved again byte for byte; a picture of the
// other format is converted when assigned. The decoding is the graphics library's (Qt's
// image classes, in the .cpp only).

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Object.h"

#include <string>

class TStream;

// A stream that is no picture of the expected format.
TLX_DECLARE_EXCEPTION(EInvalidGraphic, Exception)

class TGraphique : public TObject {
    TLX_CLASS(TGraphique, TObject)
public:
    bool Empty() const { return FOctets.empty(); }
    int32_t Width() const;
    int32_t Height() const;
    // A copy of the picture, converted to this picture's format when the source's differs;
    // an empty source empties the picture.
    void Assign(const TGraphique& ASource);
    // The picture in its format from the stream's position to its end; EInvalidGraphic when
    // the bytes are no such picture (the picture is then unchanged).
    void LoadFromStream(TStream& AFlux);
    // The picture's bytes at the stream's position (nothing for an empty picture).
    void SaveToStream(TStream& AFlux) const;
    const TBytes& Octets() const { return FOctets; }
    bool MemeImage(const TGraphique& AAutre) const { return FOctets == AAutre.FOctets; }

    // A picture of the given size and colour (tests, and pictures built by the program).
    void Remplir(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleurRGB);

protected:
    // "BMP" or "JPG".
    virtual const char* FormatFichier() const = 0;

private:
    TBytes FOctets;
};

class TBitmap : public TGraphique {
    TLX_CLASS(TBitmap, TGraphique)

protected:
    const char* FormatFichier() const override { return "BMP"; }
};

class TJPEGImage : public TGraphique {
    TLX_CLASS(TJPEGImage, TGraphique)

protected:
    const char* FormatFichier() const override { return "JPG"; }
};

// Whether a file may be loaded as code (the pictures' coding module): a regular file owned by
// the system or by this account, that neither its group nor others may write.
bool FichierModuleSur(const std::string& AChemin);
