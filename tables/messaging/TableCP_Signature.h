#pragma once
// The signatures that letters can carry, common to the product family: a label (unique) and a
// picture. At most one is the main signature (origin OCE_Pre_Principal): the filtered index on
// the origin holds it alone, with a unique key.

#include "tables/establishment/TableCP_Entete.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeSignatureCP {
    uint32_t Ident;
    TypeOrigineCreationEntete OrigineCreation;
    String Libelle;
    std::vector<uint8_t> Logo; // the picture's bytes
};
TLX_RECORD(TypeSignatureCP, Ident, OrigineCreation, Libelle, Logo)

class TXiSignatureCP_Base : public TXiClientServeur<TypeSignatureCP> {
    TLX_CLASS(TXiSignatureCP_Base, TXiClientServeur<TypeSignatureCP>)
public:
    TXiSignatureCP_Base();

    TIndexComparaison<TypeSignatureCP>* IndexLibelle; // unique
    // The main signature alone.
    TIndexComparaison<TypeSignatureCP>* IndexOrigine;
};

class TXiSignatureCP : public TXiSignatureCP_Base {
    TLX_CLASS(TXiSignatureCP, TXiSignatureCP_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeSignatureCP& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }

    // The signature of that label; 0 when none.
    uint32_t SignatureDeLibelle(const String& ALibelle);
    // The main signature; 0 when none.
    uint32_t SignaturePrincipale();
    // The signatures a new base starts with, "Signature 1" and "Signature 2" (user origin, no
    // picture), unless only looking. For a base of this product: both when the table is empty,
    // "Signature 2" alone when it holds exactly one signature, none otherwise; for a base of
    // the marks product (AProduitNotes): each whose label is not found. A label already held is
    // never made twice. The numbers made, in that order.
    std::vector<uint32_t> CreerSignaturesInitiales(bool AProduitNotes, bool ARechercheSeule);
};
