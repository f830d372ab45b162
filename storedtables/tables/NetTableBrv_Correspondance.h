#pragma once
// The stored correspondences between this product's labels of subjects, teachers, classes and
// groups and the marks product's resources ("CORRESPONDANCE"):
//
//   current          Ident | IdentVRT u32 | Libelle1Tlx, Libelle2Tlx string | Genre u8
//   VRTAvantBrivel   (the marks product below 20) the two labels in short strings of 25
//
// IdentVRT is the resource's persistent identifier in the table of its kind, kept as it is: the
// idents of a base survive its save and read.

#include "foundation/text/ChaineCourte.h"
#include "storedtables/pattern/NetXiBrv.h"
#include "tables/remaining/TableBrv_Correspondance.h"

using TypeNetCorrespondance = TypeCorrespondance;

struct TypeNetCorrespondanceVRTAvantBrivel {
    uint32_t Ident;
    uint32_t IdentVRT;
    TypeChaineCourte25 Libelle1Tlx;
    TypeChaineCourte25 Libelle2Tlx;
    TypeCorrespondanceRessourceTlx Genre;
};
TLX_RECORD(TypeNetCorrespondanceVRTAvantBrivel, Ident, IdentVRT, Libelle1Tlx, Libelle2Tlx, Genre)

using TNetCorrespondance_Base = TNetXiBrvType<TypeCorrespondance, TypeNetCorrespondance>;
using TNetCorrespondanceVRTAvantBrivel_Base =
    TNetXiBrvTypeAncien<TypeCorrespondance, TypeNetCorrespondanceVRTAvantBrivel>;

class TNetCorrespondance : public TNetCorrespondance_Base {
    TLX_CLASS(TNetCorrespondance, TNetCorrespondance_Base)
public:
    using TNetCorrespondance_Base::TNetCorrespondance_Base;
    void StockeVersArticle(const TypeNetCorrespondance& AStocke, TypeCorrespondance& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeCorrespondance& AArticle, TypeNetCorrespondance& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TNetCorrespondanceVRTAvantBrivel : public TNetCorrespondanceVRTAvantBrivel_Base {
    TLX_CLASS(TNetCorrespondanceVRTAvantBrivel, TNetCorrespondanceVRTAvantBrivel_Base)
public:
    using TNetCorrespondanceVRTAvantBrivel_Base::TNetCorrespondanceVRTAvantBrivel_Base;
    void StockeVersArticle(const TypeNetCorrespondanceVRTAvantBrivel& AStocke, TypeCorrespondance& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurCorrespondance {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
