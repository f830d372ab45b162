#pragma once
// The labels of courses (general lesson, tutorial, practical work), one per text. Three are
// predefined and are then neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationLibelleCours : uint8_t {
    OCLC_Utilisateur,
    OCLC_Pre_General,
    OCLC_Pre_TD,
    OCLC_Pre_TP
};
TLX_ENUM(TypeOrigineCreationLibelleCours, OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP)

struct TypeLibelleCours {
    uint32_t Ident;
    TypeOrigineCreationLibelleCours OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeLibelleCours, Ident, OrigineCreation, Libelle)

class TXiLibelleCours_Base : public TXiClientServeur<TypeLibelleCours> {
    TLX_CLASS(TXiLibelleCours_Base, TXiClientServeur<TypeLibelleCours>)
public:
    TXiLibelleCours_Base();

    TIndexComparaison<TypeLibelleCours>* IndexLibelle; // unique
    TIndexComparaison<TypeLibelleCours>* IndexOrigine; // the predefined labels alone
};

class TXiLibelleCours : public TXiLibelleCours_Base {
    TLX_CLASS(TXiLibelleCours, TXiLibelleCours_Base)
public:
    TypeModeIndexation FiltreIndex(const TypeLibelleCours& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // An existing user label only.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    // 0 for OCLC_Utilisateur or when none.
    uint32_t LibellePredefini(TypeOrigineCreationLibelleCours AOrigine);
    // Finds or makes the three predefined labels: by origin, else by text (then given the
    // origin), else created.
    void TrouverOuCreerPredefinis(bool ARechercheSeule);
};
