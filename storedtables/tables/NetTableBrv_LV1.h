#pragma once
// The stored first modern languages ("LV1").
//
//   current          Ident u32 | Libelle string
//   BrvAvant2000     (any product below 20) the label a short string of 12

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_LV1.h"

using TypeNetLV1 = TypeLV1;

struct TypeNetLV1BrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte12 Libelle;
};
TLX_RECORD(TypeNetLV1BrvAvant2000, Ident, Libelle)

using TNetLV1_Base = TNetXiBrvType<TypeLV1, TypeNetLV1>;
using TNetLV1BrvAvant2000_Base = TNetXiBrvTypeAncien<TypeLV1, TypeNetLV1BrvAvant2000>;

class TNetLV1 : public TNetLV1_Base {
    TLX_CLASS(TNetLV1, TNetLV1_Base)
public:
    using TNetLV1_Base::TNetLV1_Base;
    void StockeVersArticle(const TypeNetLV1& AStocke, TypeLV1& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeLV1& AArticle, TypeNetLV1& AStocke, uint8_t AIndicateur, uint32_t ANumero,
                           ComPtr<IResultat>& AErreur) override;
};

class TNetLV1BrvAvant2000 : public TNetLV1BrvAvant2000_Base {
    TLX_CLASS(TNetLV1BrvAvant2000, TNetLV1BrvAvant2000_Base)
public:
    using TNetLV1BrvAvant2000_Base::TNetLV1BrvAvant2000_Base;
    void StockeVersArticle(const TypeNetLV1BrvAvant2000& AStocke, TypeLV1& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurLV1 {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
