#pragma once
// The the service modalities of teachers (full time, shared time, half time), one per label, some predefined: a predefined row is neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

enum TypeOrigineCreationModaliteService : uint8_t { OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps };
TLX_ENUM(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

struct TypeModaliteService {
    uint32_t Ident;
    TypeOrigineCreationModaliteService OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeModaliteService, Ident, OrigineCreation, Libelle)

class TXiModaliteService : public TXiClientServeur<TypeModaliteService> {
    TLX_CLASS(TXiModaliteService, TXiClientServeur<TypeModaliteService>)
public:
    using TypeRow = TypeModaliteService;

    TXiModaliteService();

    TypeModeIndexation FiltreIndex(const TypeModaliteService& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    void RemplirArticleDefaut(TypeModaliteService& ARecord) override;
    bool EstModifiable(uint32_t ANumero) override { return !EstPredefini(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !EstPredefini(ANumero); }

    // The article exists and its origin is predefined.
    bool EstPredefini(uint32_t ANumero) const;
    // Finds or makes the predefined rows (unless only looking, a missing row is created).
    void TrouverOuCreerPredefinies(bool ARechercheSeule);

    TIndexComparaison<TypeModaliteService>* IndexLibelle; // unique
    TIndexComparaison<TypeModaliteService>* IndexOrigine; // the predefined rows alone
};
