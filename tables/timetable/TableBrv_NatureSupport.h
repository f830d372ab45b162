#pragma once
// The kinds of teaching post: four predefined kinds, which can be neither modified nor
// deleted, and the kinds made by users.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationNatureSupport : uint8_t {
    OCNS_Utilisateur,
    OCNS_Pre_BMP,
    OCNS_Pre_CH,
    OCNS_Pre_PEPS,
    OCNS_Pre_SNB
};
TLX_ENUM(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB)

struct TypeNatureSupport {
    uint32_t Ident;
    TypeOrigineCreationNatureSupport OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNatureSupport, Ident, OrigineCreation, Libelle)

// A predefined origin (1 to 4).
constexpr bool EstOrigineNatureSupportPredefinie(uint32_t AOrigine) {
    return AOrigine >= OCNS_Pre_BMP && AOrigine <= OCNS_Pre_SNB;
}

class TXiNatureSupport_Base : public TXiClientServeur<TypeNatureSupport> {
    TLX_CLASS(TXiNatureSupport_Base, TXiClientServeur<TypeNatureSupport>)
public:
    TXiNatureSupport_Base();

    TIndexComparaison<TypeNatureSupport>* IndexLibelle;
    // The predefined kinds alone, each once.
    TIndexComparaison<TypeNatureSupport>* IndexOrigine;
};

class TXiNatureSupport : public TXiNatureSupport_Base {
    TLX_CLASS(TXiNatureSupport, TXiNatureSupport_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeNatureSupport& ARecord) override {
        return EstOrigineNatureSupportPredefinie(ARecord.OrigineCreation) ? modeUnique : modeNonIndexe;
    }
    // Neither for a predefined kind.
    bool EstModifiable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }

    // The kind exists and its origin is predefined.
    bool EstPredefinie(uint32_t ANumero) const;
    // Empty when the kind does not exist.
    String GetLibelle(uint32_t ANumero) const;
};
