#pragma once
// The stored natures of orientation decisions ("NATURE").
//
//   current         Ident u32 | OrigineCreation u8 | Libelle string (the display order is not
//                   stored)
//   VRTAvantBrivel  (the marks product below 20) Ident u32 | Libelle short string of 20; the
//                   origin is derived from the label
//
// The five predefined natures are found by origin, else by label (which then takes the origin),
// else made. A nature created afterwards (not one read from the file) is put last in the display
// order: its order becomes the table's article count.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/orientation/TableBrv_Nature.h"

struct TypeNetNature {
    uint32_t Ident;
    TypeOrigineCreationNature OrigineCreation;
    String Libelle;
};
TLX_RECORD(TypeNetNature, Ident, OrigineCreation, Libelle)

struct TypeNetNatureVRTAvantBrivel {
    uint32_t Ident;
    TypeChaineCourte20 Libelle;
};
TLX_RECORD(TypeNetNatureVRTAvantBrivel, Ident, Libelle)

using TNetNature_Base = TNetXiBrvType<TypeNature, TypeNetNature>;
using TNetNatureVRTAvantBrivel_Base = TNetXiBrvTypeAncien<TypeNature, TypeNetNatureVRTAvantBrivel>;

class TNetNature : public TNetNature_Base {
    TLX_CLASS(TNetNature, TNetNature_Base)
public:
    using TNetNature_Base::TNetNature_Base;
    void StockeVersArticle(const TypeNetNature& AStocke, TypeNature& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeNature& AArticle, TypeNetNature& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;
};

class TNetNatureVRTAvantBrivel : public TNetNatureVRTAvantBrivel_Base {
    TLX_CLASS(TNetNatureVRTAvantBrivel, TNetNatureVRTAvantBrivel_Base)
public:
    using TNetNatureVRTAvantBrivel_Base::TNetNatureVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetNatureVRTAvantBrivel& AStocke, TypeNature& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ApresOperation(int32_t AGenre, uint32_t ANumero) override;
};

class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiauxBrivel {
    TLX_CLASS(TGestionnaireArticlesInitiauxNature, TGestionnaireArticlesInitiauxBrivel)
public:
    using TGestionnaireArticlesInitiauxBrivel::TGestionnaireArticlesInitiauxBrivel;
    void Preparer(bool ARechercheSeule) override;
};

class TInstanciateurNature {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
