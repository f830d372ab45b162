#pragma once
// The stored options of orientation ("OPTION") and specialities of an orientation
// ("SPECIALITE").
//
//   OPTION      current         Ident u32 | Option1, Option2, Option3 strings
//               BrvAvant2000    (any product below 20) the three texts short strings of 12
//   SPECIALITE  current         Ident u32 | Libelle string | IdentOrientation u32 (obligatory) |
//                               IdentSecteurDActivite u32 (none allowed) | CodeSpecialite string
//               VRTAvantBrivel  (the marks product below 20) the label a short string of 40, the
//                               code one of 5

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Spe.h"

// Options -------------------------------------------------------------------------------------

struct TypeNetOption {
    uint32_t Ident;
    String Option1;
    String Option2;
    String Option3;
};
TLX_RECORD(TypeNetOption, Ident, Option1, Option2, Option3)

struct TypeNetOptionBrvAvant2000 {
    uint32_t Ident;
    TypeChaineCourte12 Option1;
    TypeChaineCourte12 Option2;
    TypeChaineCourte12 Option3;
};
TLX_RECORD(TypeNetOptionBrvAvant2000, Ident, Option1, Option2, Option3)

using TNetOption_Base = TNetXiBrvType<TypeOption, TypeNetOption>;
using TNetOptionBrvAvant2000_Base = TNetXiBrvTypeAncien<TypeOption, TypeNetOptionBrvAvant2000>;

class TNetOption : public TNetOption_Base {
    TLX_CLASS(TNetOption, TNetOption_Base)
public:
    using TNetOption_Base::TNetOption_Base;
    void StockeVersArticle(const TypeNetOption& AStocke, TypeOption& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeOption& AArticle, TypeNetOption& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetOptionBrvAvant2000 : public TNetOptionBrvAvant2000_Base {
    TLX_CLASS(TNetOptionBrvAvant2000, TNetOptionBrvAvant2000_Base)
public:
    using TNetOptionBrvAvant2000_Base::TNetOptionBrvAvant2000_Base;
    void StockeVersArticle(const TypeNetOptionBrvAvant2000& AStocke, TypeOption& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurOption {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

// Specialities --------------------------------------------------------------------------------

struct TypeNetSpecialite {
    uint32_t Ident;
    String Libelle;
    uint32_t IdentOrientation;
    uint32_t IdentSecteurDActivite;
    String CodeSpecialite;
};
TLX_RECORD(TypeNetSpecialite, Ident, Libelle, IdentOrientation, IdentSecteurDActivite, CodeSpecialite)

struct TypeNetSpecialiteVrtAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte40 Libelle;
    uint32_t IdentOrientation;
    uint32_t IdentSecteurDActivite;
    TypeChaineCourte5 CodeSpecialite;
};
TLX_RECORD(TypeNetSpecialiteVrtAvantBrivel, Ident, Libelle, IdentOrientation, IdentSecteurDActivite,
           CodeSpecialite)

using TNetSpecialite_Base = TNetXiBrvType<TypeSpecialite, TypeNetSpecialite>;
using TNetSpecialiteVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeSpecialite, TypeNetSpecialiteVrtAvantBrivel>;

class TNetSpecialite : public TNetSpecialite_Base {
    TLX_CLASS(TNetSpecialite, TNetSpecialite_Base)
public:
    using TNetSpecialite_Base::TNetSpecialite_Base;
    void StockeVersArticle(const TypeNetSpecialite& AStocke, TypeSpecialite& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeSpecialite& AArticle, TypeNetSpecialite& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetSpecialiteVRTAvantBrivel : public TNetSpecialiteVRTAvantBrivel_Base {
    TLX_CLASS(TNetSpecialiteVRTAvantBrivel, TNetSpecialiteVRTAvantBrivel_Base)
public:
    using TNetSpecialiteVRTAvantBrivel_Base::TNetSpecialiteVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetSpecialiteVrtAvantBrivel& AStocke, TypeSpecialite& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurSpecialite {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
