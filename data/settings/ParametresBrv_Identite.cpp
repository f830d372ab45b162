#include "data/settings/ParametresBrv_Identite.h"

#include "data/settings/FluxSerialisable.h"
#include "data/settings/ParametreObject.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresIdentite)

namespace {
// The picture of the object parameter under the empty key, loaded into a new picture.
template <class TImage>
std::unique_ptr<TImage> ImageDuParametre(TDictionnaireParametres& AParametres) {
    auto* parametre = dynamic_cast<TParametreObject*>(AParametres.GetParametre(u""));
    auto* flux = parametre ? dynamic_cast<TFluxSerialisable*>(parametre->GetValeur()) : nullptr;
    auto image = std::make_unique<TImage>();
    if (!flux) throw EInvalidGraphic(u"Image invalide");
    flux->SetPosition(0);
    image->LoadFromStream(*flux);
    return image;
}
} // namespace

TParametresIdentite::TParametresIdentite()
    : FBitmapSignature(std::make_unique<TBitmap>()), FBitmapSignatureAdj(std::make_unique<TBitmap>()),
      FBitmapCachet(std::make_unique<TJPEGImage>()) {}

TParametresIdentite::~TParametresIdentite() = default;

void TParametresIdentite::DeclarerClassesParametres(TClasseParametresBase Self) {
    TParametresBrv::DeclarerClassesParametres(Self);
    TParametreObject::ClassInfo.DeclarerMetaInfoClasse();
    TFluxSerialisable::DeclarerMetaInfoClasse();
}

bool TParametresIdentite::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresIdentite*>(&AAutre);
    return autre && autre->FBitmapSignature->MemeImage(*FBitmapSignature) &&
           autre->FBitmapSignatureAdj->MemeImage(*FBitmapSignatureAdj) &&
           autre->FBitmapCachet->MemeImage(*FBitmapCachet);
}

void TParametresIdentite::InitialiserValeurs() {
    FBitmapSignature = std::make_unique<TBitmap>();
    FBitmapSignatureAdj = std::make_unique<TBitmap>();
    FBitmapCachet = std::make_unique<TJPEGImage>();
}

void TParametresIdentite::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) {
    switch (AOperation) {
    case opBitmapSignature:
        SetBitmapSignature(*ImageDuParametre<TBitmap>(AParametres));
        break;
    case opBitmapSignatureAdj:
        SetBitmapSignatureAdj(*ImageDuParametre<TBitmap>(AParametres));
        break;
    case opCachet:
        SetJPEGCachet(*ImageDuParametre<TJPEGImage>(AParametres));
        break;
    default:
        break;
    }
}

// The block is backed up first, so that a rolled-back transaction gives the previous picture
// back.
void TParametresIdentite::Changer(TGraphique& AImage, const TGraphique& ASource, uint32_t AOperation) {
    AvantModification();
    AImage.Assign(ASource);
    if (SansEnregistrement()) return;
    auto* flux = new TFluxSerialisable;
    AImage.SaveToStream(*flux);
    flux->SetPosition(0);
    Publier(AOperation, {ComPtr<ICustomParametre>(new TParametreObject(String(), flux))});
}

void TParametresIdentite::SetBitmapSignature(const TBitmap& ABitmap) {
    Changer(*FBitmapSignature, ABitmap, opBitmapSignature);
}

void TParametresIdentite::SetBitmapSignatureAdj(const TBitmap& ABitmap) {
    Changer(*FBitmapSignatureAdj, ABitmap, opBitmapSignatureAdj);
}

void TParametresIdentite::SetBitmapCachet(const TBitmap& ABitmap) {
    Changer(*FBitmapCachet, ABitmap, opCachet);
}

void TParametresIdentite::SetJPEGCachet(const TJPEGImage& AJPEG) {
    Changer(*FBitmapCachet, AJPEG, opCachet);
}
