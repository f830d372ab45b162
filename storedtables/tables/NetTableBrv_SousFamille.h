#pragma once
// The stored sub-families ("SOUSFAMILLE").
//
//   current         Ident u32 | Nom string | IdentFamille u32 (obligatory)
//   TlxAvantBrivel  (this product below 20) the name a short string of 30
//   VRTAvantBrivel  (the marks product from 9 to below 20) Ident | IdentFamille | the name a
//                   short string of 16

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/references/TableBrv_SousFamille.h"

struct TypeNetSousFamille {
    uint32_t Ident;
    String Nom;
    uint32_t IdentFamille;
};
TLX_RECORD(TypeNetSousFamille, Ident, Nom, IdentFamille)

struct TypeNetSousFamilleTlxAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte30 Nom;
    uint32_t IdentFamille;
};
TLX_RECORD(TypeNetSousFamilleTlxAvantBrivel, Ident, Nom, IdentFamille)

struct TypeNetSousFamilleVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentFamille;
    TypeChaineCourte16 Nom;
};
TLX_RECORD(TypeNetSousFamilleVRTAvantBrivel, Ident, IdentFamille, Nom)

using TNetSousFamille_Base = TNetXiBrvType<TypeSousFamille, TypeNetSousFamille>;
using TNetSousFamilleTlxAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSousFamille, TypeNetSousFamilleTlxAvantBrivel>;
using TNetSousFamilleVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeSousFamille, TypeNetSousFamilleVRTAvantBrivel>;

class TNetSousFamille : public TNetSousFamille_Base {
    TLX_CLASS(TNetSousFamille, TNetSousFamille_Base)
public:
    using TNetSousFamille_Base::TNetSousFamille_Base;
    void StockeVersArticle(const TypeNetSousFamille& AStocke, TypeSousFamille& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSousFamille& AArticle, TypeNetSousFamille& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSousFamilleTlxAvantBrivel : public TNetSousFamilleTlxAvantBrivel_Base {
    TLX_CLASS(TNetSousFamilleTlxAvantBrivel, TNetSousFamilleTlxAvantBrivel_Base)
public:
    using TNetSousFamilleTlxAvantBrivel_Base::TNetSousFamilleTlxAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSousFamilleTlxAvantBrivel& AStocke, TypeSousFamille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TNetSousFamilleVRTAvantBrivel : public TNetSousFamilleVRTAvantBrivel_Base {
    TLX_CLASS(TNetSousFamilleVRTAvantBrivel, TNetSousFamilleVRTAvantBrivel_Base)
public:
    using TNetSousFamilleVRTAvantBrivel_Base::TNetSousFamilleVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSousFamilleVRTAvantBrivel& AStocke, TypeSousFamille& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSousFamille {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
