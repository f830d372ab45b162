#include "storedtables/tables/NetTableBrv_ECTSEleve.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TNetECTSEleve)

void TNetECTSEleve::StockeVersArticle(const TypeNetECTSEleve& AStocke, TypeECTSEleve& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(this, TableDeBase<TXiEleve>(this), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroRelationPeriodeNotationService =
        LireReference(this, TableDeBase<TXiRelationPeriodeNotationService>(this),
                      AStocke.IdentRelationPeriodeNotationService, true, AErreur);
    AArticle.NbECTS = AStocke.NbECTS;
}

void TNetECTSEleve::ArticleVersStocke(const TypeECTSEleve& AArticle, TypeNetECTSEleve& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireReference(this, TableDeBase<TXiEleve>(this), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentRelationPeriodeNotationService =
        EcrireReference(this, TableDeBase<TXiRelationPeriodeNotationService>(this),
                        AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
    AStocke.NbECTS = AArticle.NbECTS;
}

TNetXi* TInstanciateurECTSEleve::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetECTSEleve::ClassInfo, ClassOf<TXiECTSEleve>(), u"ECTSELEVE",
                           {21, 0, 0, 0});
}
