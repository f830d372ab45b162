#pragma once
// The pictures printed on documents ("PID"): the two signatures (bitmaps) and the stamp of the
// establishment (a JPEG picture). A change travels as the picture saved in its file format,
// in a serialisable stream inside an object parameter. The setters do not compare: setting
// the same picture twice publishes it twice.

#include "data/settings/Images.h"
#include "data/settings/ParametresBrv.h"

#include <memory>

class TParametresIdentite : public TParametresBrv {
    TLX_CLASS(TParametresIdentite, TParametresBrv)
public:
    enum : uint32_t { opBitmapSignature = 15, opBitmapSignatureAdj = 16, opCachet = 17 };
    static constexpr const char16_t* cEtiquette = u"PID";

    TParametresIdentite();
    ~TParametresIdentite() override;

    // The basic parameter classes and the object parameter its changes carry.
    static void DeclarerClassesParametres(TClasseParametresBase Self);

    String Etiquette() const override { return cEtiquette; }
    // The same pictures, byte for byte.
    bool MemesValeurs(const TParametresBrv& AAutre) const override;

    // Three new empty pictures.
    void InitialiserValeurs() override;
    // A stream that is no picture of its format raises EInvalidGraphic; the block keeps its
    // picture.
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    const TBitmap& BitmapSignature() const { return *FBitmapSignature; }
    const TBitmap& BitmapSignatureAdj() const { return *FBitmapSignatureAdj; }
    const TJPEGImage& BitmapCachet() const { return *FBitmapCachet; }

    void SetBitmapSignature(const TBitmap& ABitmap);
    void SetBitmapSignatureAdj(const TBitmap& ABitmap);
    // The bitmap is converted to JPEG.
    void SetBitmapCachet(const TBitmap& ABitmap);
    void SetJPEGCachet(const TJPEGImage& AJPEG);

private:
    void Changer(TGraphique& AImage, const TGraphique& ASource, uint32_t AOperation);

    std::unique_ptr<TBitmap> FBitmapSignature;
    std::unique_ptr<TBitmap> FBitmapSignatureAdj;
    std::unique_ptr<TJPEGImage> FBitmapCachet;
};
