#include "storedtables/tables/NetTableBrv_ContraintesProfesseur.h"

TLX_CLASS_IMPL(TNetContraintesProfesseur)

void TNetContraintesProfesseur::StockeVersArticle(const TypeNetContraintesProfesseur& AStocke,
                                                  TypeContraintesProfesseur& AArticle, uint8_t,
                                                  ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetContraintesProfesseur::ArticleVersStocke(const TypeContraintesProfesseur& AArticle,
                                                  TypeNetContraintesProfesseur& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TNetXi* TInstanciateurContraintesProfesseur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetContraintesProfesseur::ClassInfo,
                           ClassOf<TXiContraintesProfesseur>(), u"CONTRAINTESPROFESSEUR",
                           base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
