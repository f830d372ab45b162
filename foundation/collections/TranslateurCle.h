#pragma once
// Translation of article numbers between two bases: for each table, named by its table class,
// the number that a source article received in the destination. A merge of bases and the
// import of a user base fill one as they find or create articles, and rewrite every reference
// field of a later record through it.
//
//     TTranslateurCle t;
//     t.AjouterTranslation(ClassOf<TXiCours>(), 5, 12);
//     uint32_t n = 5;
//     t.Translater(ClassOf<TXiCours>(), n);        // True, n = 12
//
// Keys are class names (compared as strings), so a class and the name it registered under
// meet the same map. A source number has at most one destination number per table; recording
// it again replaces it. Looking up an unknown table or number answers False and changes nothing.

#include "foundation/collections/Associations.h"

// Objects under class references (by address); when owning, an object is freed once no class
// holds it any more.
using TAssociationClasseObjet_BASE = TAssociation_BASE<TClass, TObject*>;

class TAssociationClasseObjet : public TAssociationClasseObjet_BASE {
    TLX_CLASS(TAssociationClasseObjet, TAssociationClasseObjet_BASE)
public:
    TAssociationClasseObjet(bool APossedeValeurs, bool AOrdreValeurs)
        : TAssociationClasseObjet_BASE(true, APossedeValeurs, AOrdreValeurs, nullptr) {}
    ~TAssociationClasseObjet() override { Vider(); }
    void LibererValeur(TObject*& AValeur) override;
};

extern template class TAssociation_BASE<TClass, TObject*>;

class TTranslateurCle : public TAssociationStringObject {
    TLX_CLASS(TTranslateurCle, TAssociationStringObject)
public:
    // Owns the map of each table.
    TTranslateurCle() : TAssociationStringObject(true, false) {}

    void AjouterTranslation(const String& ACle, uint32_t ANumeroSrc, uint32_t ANumeroDest);
    void AjouterTranslation(TClass AClasse, uint32_t ANumeroSrc, uint32_t ANumeroDest) {
        AjouterTranslation(AClasse->ClassName(), ANumeroSrc, ANumeroDest);
    }
    // False when the table has no map or the map no entry for the number.
    bool ChercherTranslation(const String& ACle, uint32_t ANumeroSrc, uint32_t& ANumeroDest) const;
    // ANumero becomes its destination number; left as it was on failure.
    bool Translater(const String& ACle, uint32_t& ANumero) const;
    bool Translater(TClass AClasse, uint32_t& ANumero) const { return Translater(AClasse->ClassName(), ANumero); }
};
