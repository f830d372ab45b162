#pragma once
// The stored ECTS credits of pupils ("ECTSELEVE", from 21 for every product), one layout:
//
//   Ident | IdentEleve | IdentRelationPeriodeNotationService u32 (both required) | NbECTS i32

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/marks/TableBrv_ECTSEleve.h"

struct TypeNetECTSEleve {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationPeriodeNotationService;
    int32_t NbECTS;
};
TLX_RECORD(TypeNetECTSEleve, Ident, IdentEleve, IdentRelationPeriodeNotationService, NbECTS)

using TNetECTSEleve_Base = TNetXiBrvType<TypeECTSEleve, TypeNetECTSEleve>;

class TNetECTSEleve : public TNetECTSEleve_Base {
    TLX_CLASS(TNetECTSEleve, TNetECTSEleve_Base)
public:
    using TNetECTSEleve_Base::TNetECTSEleve_Base;
    void StockeVersArticle(const TypeNetECTSEleve& AStocke, TypeECTSEleve& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeECTSEleve& AArticle, TypeNetECTSEleve& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurECTSEleve {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
