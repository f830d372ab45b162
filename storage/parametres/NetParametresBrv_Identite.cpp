// "PID", current layout: string tag | Cardinal n | n bytes the stamp as a JPEG file (n = 0 for
// an empty stamp; reading n = 0 leaves the stamp as it is).
// Older layouts: bases before 20 begin with the old letter header; bases of the timetabling
// product from 20 to below 22 hold the signature (Cardinal n, n bytes of a bitmap file); bases
// of 21.x the deputy's signature too; bases before 22 hold the stamp as a bitmap file.

#include "data/settings/Images.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

TLX_NET_PARAMETRES_IMPL(TNetParametresIdentite, TParametresIdentite)

namespace {

// A picture read from its file bytes; bytes that are no such picture give none.
template <class TImage>
bool ImageDepuisOctetsIdentite(const TBytes& AOctets, TImage& AImage) {
    if (AOctets.empty()) return false;
    TPointerStream flux(AOctets.data(), int64_t(AOctets.size()));
    try {
        AImage.LoadFromStream(flux);
    } catch (const EInvalidGraphic&) {
        return false;
    }
    return true;
}

} // namespace

void TNetParametresIdentite::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    EcrireOctetsComptes(AFormateur, FParametresBloc->BitmapCachet().Octets());
}

void TNetParametresIdentite::Lire(IFormatter* AFormateur) {
    inherited::Lire(AFormateur);
    TParametresIdentite& p = *FParametresBloc;
    const TypeProduitVeltrane produit = ProduitBase();
    if (VersionInferieureA({20})) {
        // The old letter header: read past (it belongs to the letter-header service).
        LireBooleen(AFormateur);
        if (produit == PVQ_VARENTA) LireChaine(AFormateur);
        LireCardinal(AFormateur);
        LireCardinal(AFormateur);
        for (int i = 0; i < 4; ++i) LireBooleen(AFormateur);
        for (int i = 0; i < 5; ++i) LireChaine(AFormateur);
        for (int i = 0; i < 5; ++i) LireBooleen(AFormateur);
        for (int i = 0; i < 2; ++i) LireChaine(AFormateur);
        for (int i = 0; i < 10; ++i) LireWord(AFormateur);
        for (int i = 0; i < 5; ++i) LireInteger(AFormateur);
        LireCardinal(AFormateur);
        if (produit == PVQ_VARENTA && VersionInferieureA({12})) {
            const String indicatif = LireChaine(AFormateur);
            if (auto* contact = ParametresDeClasse<TParametresContact>(BaseXi())) contact->SetIndicatifTelephonique(indicatif);
        }
        LireOctetsComptes(AFormateur);
    }
    const bool avant22 = VersionInferieureA({22});
    if (produit == PVQ_TLX && !VersionInferieureA({20}) && avant22) {
        TBitmap signature;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), signature)) p.SetBitmapSignature(signature);
    }
    if (!VersionInferieureA({21}) && avant22) {
        TBitmap signature;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), signature)) p.SetBitmapSignatureAdj(signature);
    }
    if (avant22) {
        TBitmap cachet;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), cachet)) p.SetBitmapCachet(cachet);
    } else {
        TJPEGImage cachet;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), cachet)) p.SetJPEGCachet(cachet);
    }
}
