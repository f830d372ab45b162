#include "storedtables/tables/NetTableBrv_RelationGroupeDivisionGEP.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"

TLX_CLASS_IMPL(TNetRelationGroupeDivisionGEP)

namespace {

// The table of the link's first end: administration groups for a group's component, divisions
// otherwise.
TXiClientServeur_* TableGroupeDuLienGEP(TNetXi* ANetTable, TypeGenreRelationRessourceGEP AGenre) {
    if (AGenre == tgr_GroupeComposante) return TableDeBase<TXiGroupeGEP>(ANetTable);
    return TableDeBase<TXiDivisionGEP>(ANetTable);
}

} // namespace

void TNetRelationGroupeDivisionGEP::StockeVersArticle(const TypeNetRelationGroupeDivisionGEP& AStocke,
                                                      TypeRelationGroupeDivisionGEP& AArticle, uint8_t,
                                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRelationRessourceGEP = AStocke.GenreRelationRessourceGEP;
    AArticle.NumeroGroupe =
        LireReference(Net(), TableGroupeDuLienGEP(Net(), AStocke.GenreRelationRessourceGEP), AStocke.IdentGroupe, true,
                      AErreur);
    AArticle.NumeroDivision =
        LireReference(Net(), TableDeBase<TXiDivisionGEP>(Net()), AStocke.IdentDivision, true, AErreur);
}

void TNetRelationGroupeDivisionGEP::ArticleVersStocke(const TypeRelationGroupeDivisionGEP& AArticle,
                                                      TypeNetRelationGroupeDivisionGEP& AStocke, uint8_t, uint32_t,
                                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationGroupeDivisionGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRelationRessourceGEP = AArticle.GenreRelationRessourceGEP;
    AStocke.IdentGroupe = EcrireReference(Net(), TableGroupeDuLienGEP(Net(), AArticle.GenreRelationRessourceGEP),
                                          AArticle.NumeroGroupe, true, AErreur);
    AStocke.IdentDivision =
        EcrireReference(Net(), TableDeBase<TXiDivisionGEP>(Net()), AArticle.NumeroDivision, true, AErreur);
}

TNetXi* TInstanciateurRelationGroupeDivisionGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationGroupeDivisionGEP::ClassInfo, ClassOf<TXiRelationGroupeDivisionGEP>(),
                           u"RELATIONGROUPEDIVISIONGEP", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
