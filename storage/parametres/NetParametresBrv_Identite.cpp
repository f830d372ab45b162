// "PID", current layout: string tag | Cardinal n | n bytes the stamp as a JPEG file (n = 0 for
// an empty stamp; reading n = 0 leaves the stamp as it is).
// Older layouts: bases before 20 begin with the old letterhead (Boolean logo shown, a string in
// the marks product's bases, Cardinal, Cardinal sizes, 4 Booleans, 5 strings the lines, 5
// Booleans, 2 strings the fonts, 5 + 5 Words heights and styles, 5 Integers colours, Cardinal
// alignment, the phone prefix in the marks product's bases before 12, Cardinal n and n bytes the
// logo), which becomes the base's principal letterhead; bases of the timetabling product from 20
// to below 22 hold the signature (Cardinal n, n bytes of a bitmap file); bases of 21.x the
// deputy's signature too, both then the signatures "Signature 1" and "Signature 2" of the base
// (MigrationIdentite.h); bases before 22 hold the stamp as a bitmap file.

#include "data/settings/Images.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/MigrationIdentite.h"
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

// The picture as a JPEG file; nothing for an empty picture.
TBytes OctetsJPEGIdentite(const TBitmap& AImage) {
    if (AImage.Empty()) return {};
    TJPEGImage jpeg;
    jpeg.Assign(AImage);
    return jpeg.Octets();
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
        // The old letterhead, which becomes the base's principal one once the base is read.
        TypeEnteteIdentiteAncienne e;
        e.AfficherLeLogo = LireBooleen(AFormateur);
        if (produit == PVQ_VARENTA) LireChaine(AFormateur);
        e.TailleR = LireCardinal(AFormateur);
        e.TailleB = LireCardinal(AFormateur);
        for (bool* b : {&e.AfficherLeTexte, &e.Proportions, &e.AffichageADroite, &e.AffichageCadre})
            *b = LireBooleen(AFormateur);
        for (String& texte : e.Texte) texte = LireChaine(AFormateur);
        for (bool& autorisation : e.AutorisationTexte) autorisation = LireBooleen(AFormateur);
        for (String& police : e.Police) police = LireChaine(AFormateur);
        for (uint16_t& hauteur : e.Height) hauteur = LireWord(AFormateur);
        for (uint16_t& style : e.Style) style = LireWord(AFormateur);
        for (int32_t& couleur : e.Couleur) couleur = LireInteger(AFormateur);
        e.AlignementTexte = LireCardinal(AFormateur);
        if (produit == PVQ_VARENTA && VersionInferieureA({12})) {
            const String indicatif = LireChaine(AFormateur);
            if (auto* contact = ParametresDeClasse<TParametresContact>(BaseXi())) contact->SetIndicatifTelephonique(indicatif);
        }
        e.Logo = LireOctetsComptes(AFormateur);
        if (TypeContenuIdentiteAncien* migration = ContenuIdentiteAncien(NetBase(), BaseXi()))
            migration->Entete = std::move(e);
    }
    const bool avant22 = VersionInferieureA({22});
    if (produit == PVQ_TLX && !VersionInferieureA({20}) && avant22) {
        TBitmap signature;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), signature)) p.SetBitmapSignature(signature);
    }
    if (!VersionInferieureA({21}) && avant22) {
        TBitmap signature;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), signature)) p.SetBitmapSignatureAdj(signature);
        // Today's bases keep the signatures in a table of their own.
        if (TypeContenuIdentiteAncien* migration = ContenuIdentiteAncien(NetBase(), BaseXi())) {
            migration->Signatures.push_back({LoadResString(RS_SignatureMigree1), OctetsJPEGIdentite(p.BitmapSignature())});
            migration->Signatures.push_back({LoadResString(RS_SignatureMigree2), OctetsJPEGIdentite(p.BitmapSignatureAdj())});
        }
    }
    if (avant22) {
        TBitmap cachet;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), cachet)) p.SetBitmapCachet(cachet);
    } else {
        TJPEGImage cachet;
        if (ImageDepuisOctetsIdentite(LireOctetsComptes(AFormateur), cachet)) p.SetJPEGCachet(cachet);
    }
}
