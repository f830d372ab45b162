#pragma once
// The stored links of the national administration's groups to its divisions
// ("RELATIONGROUPEDIVISIONGEP"), stored from 20.0.0.0 in bases of the family's common format and
// of the marks product, always in the others:
//
//   Ident | GenreRelationRessourceGEP u8 | IdentGroupe u32 (an administration group for a
//   group's component, a division for a class's part) | IdentDivision u32 (a division)
//
// Both references are obligatory.

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"

struct TypeNetRelationGroupeDivisionGEP {
    uint32_t Ident;
    TypeGenreRelationRessourceGEP GenreRelationRessourceGEP;
    uint32_t IdentGroupe;
    uint32_t IdentDivision;
};
TLX_RECORD(TypeNetRelationGroupeDivisionGEP, Ident, GenreRelationRessourceGEP, IdentGroupe, IdentDivision)

using TNetRelationGroupeDivisionGEP_Base =
    TNetXiBrvType<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP>;

class TNetRelationGroupeDivisionGEP : public TNetRelationGroupeDivisionGEP_Base {
    TLX_CLASS(TNetRelationGroupeDivisionGEP, TNetRelationGroupeDivisionGEP_Base)
public:
    using TNetRelationGroupeDivisionGEP_Base::TNetRelationGroupeDivisionGEP_Base;
    void StockeVersArticle(const TypeNetRelationGroupeDivisionGEP& AStocke, TypeRelationGroupeDivisionGEP& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationGroupeDivisionGEP& AArticle, TypeNetRelationGroupeDivisionGEP& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationGroupeDivisionGEP {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
