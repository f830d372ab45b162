#pragma once
// The the assignment modalities of teachers (definitive post, replacement), one per label, some predefined: a predefined row is neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationModaliteAffectation : uint8_t { OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement };
TLX_ENUM(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

struct TypeModaliteAffectation {
    uint32_t Ident;
    TypeOrigineCreationModaliteAffectation OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeModaliteAffectation, Ident, OrigineCreation, Libelle)

class TXiModaliteAffectation : public TXiClientServeur<TypeModaliteAffectation> {
    TLX_CLASS(TXiModaliteAffectation, TXiClientServeur<TypeModaliteAffectation>)
public:
    using TypeRow = TypeModaliteAffectation;

    TXiModaliteAffectation();

    TypeModeIndexation FiltreIndex(const TypeModaliteAffectation& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    void RemplirArticleDefaut(TypeModaliteAffectation& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }

    // The article exists and its origin is predefined.
    bool EstPredefini(uint32_t ANumero) const;
    // Finds or makes the predefined rows (unless only looking, a missing row is created).
    void TrouverOuCreerPredefinies(bool ARechercheSeule);

    TIndexComparaison<TypeModaliteAffectation>* IndexLibelle; // unique
    TIndexComparaison<TypeModaliteAffectation>* IndexOrigine; // the predefined rows alone
};
