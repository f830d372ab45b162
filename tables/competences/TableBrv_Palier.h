#pragma once
// The stages of the competence framework ("P2" to "P5"), at which pillars are evaluated. Most
// come from the national reference; labels, codes and orders are unique, and so is the
// national identifier when one is given.

#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypePalier {
    uint32_t Ident;
    String Libelle;                  // unique
    String Code;                     // code of the reference, unique
    int32_t Ordre;                   // display order, unique
    String EquivalenceCadreEuropeen; // the equivalent level of the European language framework
    bool DepuisXML;                  // written by the import of the competence reference
    String IdLPC;                    // national identifier, empty when none
};
TLX_RECORD(TypePalier, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC)

class TXiPalier_Base : public TXiClientServeur<TypePalier> {
    TLX_CLASS(TXiPalier_Base, TXiClientServeur<TypePalier>)
public:
    TXiPalier_Base();

    TIndexComparaison<TypePalier>* IndexLibelle; // unique
    TIndexComparaison<TypePalier>* IndexCode;    // unique
    TIndexComparaison<TypePalier>* IndexOrdre;   // unique
    TIndexComparaison<TypePalier>* IndexIdLPC;   // the stages with an identifier, unique
};

class TXiPalier : public TXiPalier_Base {
    TLX_CLASS(TXiPalier, TXiPalier_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiPalier; }
    TypeModeIndexation FiltreIndex(const TypePalier& ARecord) override {
        return ARecord.IdLPC.empty() ? modeNonIndexe : modeUnique;
    }
    bool EstModifiable(uint32_t ANumero) override { return Existe(ANumero); }

    // Exact code; 0 when none.
    uint32_t ChercherParCode(const String& ACode);
    uint32_t ChercherParOrdre(int32_t AOrdre);
    // Every stage, in display order.
    std::vector<uint32_t> NumerosParOrdre();
    uint32_t PalierP2() { return ChercherParCode(u"P2"); }
    uint32_t PalierP3() { return ChercherParCode(u"P3"); }
    uint32_t PalierP4() { return ChercherParCode(u"P4"); }
    uint32_t PalierP5() { return ChercherParCode(u"P5"); }
};
