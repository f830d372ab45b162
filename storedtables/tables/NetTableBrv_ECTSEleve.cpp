#include "storedtables/tables/NetTableBrv_ECTSEleve.h"

#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TNetECTSEleve)

void TNetECTSEleve::StockeVersArticle(const TypeNetECTSEleve& AStocke, TypeECTSEleve& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireReference(Net(), TableDeBase<TXiEleve>(Net()), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroRelationPeriodeNotationService =
        LireReference(Net(), TableDeBase<TXiRelationPeriodeNotationService>(Net()),
                      AStocke.IdentRelationPeriodeNotationService, true, AErreur);
    AArticle.NbECTS = AStocke.NbECTS;
}

void TNetECTSEleve::ArticleVersStocke(const TypeECTSEleve& AArticle, TypeNetECTSEleve& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentRelationPeriodeNotationService =
        EcrireReference(Net(), TableDeBase<TXiRelationPeriodeNotationService>(Net()),
                        AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
    AStocke.NbECTS = AArticle.NbECTS;
}

TNetXi* TInstanciateurECTSEleve::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetECTSEleve::ClassInfo, ClassOf<TXiECTSEleve>(), u"ECTSELEVE",
                           {21, 0, 0, 0});
}
