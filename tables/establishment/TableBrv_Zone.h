#pragma once
// The school-holiday zones of establishments, one per label, in a display order. Six zones are
// predefined and are then neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationZone : uint8_t {
    OCZ_Utilisateur,
    OCZ_Pre_PRAcademie,
    OCZ_Pre_Etranger,
    OCZ_Pre_PUAcademie,
    OCZ_Pre_PUHorsAcademie,
    OCZ_Pre_PUHorsSecteur,
    OCZ_Pre_PUSecteur
};
TLX_ENUM(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger, OCZ_Pre_PUAcademie,
         OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

struct TypeZone {
    uint32_t Ident;
    TypeOrigineCreationZone OrigineCreation;
    uint32_t Ordre; // display order
    String Libelle;
};
TLX_RECORD(TypeZone, Ident, OrigineCreation, Ordre, Libelle)

class TXiZone : public TXiClientServeur<TypeZone> {
    TLX_CLASS(TXiZone, TXiClientServeur<TypeZone>)
public:
    TXiZone();

    TypeModeIndexation FiltreIndex(const TypeZone& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // An existing user zone only.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

    // Finds or makes the six predefined zones: by origin, else by label (then given the
    // origin, keeping its label), else created.
    void TrouverOuCreerPredefinies(bool ARechercheSeule);

    TIndexComparaison<TypeZone>* IndexLibelle; // unique
    TIndexComparaison<TypeZone>* IndexOrdreLibelle;
    TIndexComparaison<TypeZone>* IndexOrigine; // the predefined zones alone
};
