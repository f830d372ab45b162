#include "storedtables/tables/NetTableBrv_CoursGenantSession.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TNetCoursGenantSession)
TLX_CLASS_IMPL(TNetCoursGenantSessionTlxAvant1600)

namespace {

// Both layouts but the priority.
template <class S>
void CoursGenantVersArticle(TNetXi* ANetTable, const S& AStocke, TypeCoursGenantSession& AArticle,
                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSession =
        LireReference(ANetTable, TableDeBase<TXiSessionConseil>(ANetTable), AStocke.IdentSession, true, AErreur);
    AArticle.NumeroCours =
        LireReference(ANetTable, TableDeBase<TXiCours>(ANetTable), AStocke.IdentCours, true, AErreur);
}

} // namespace

void TNetCoursGenantSession::StockeVersArticle(const TypeNetCoursGenantSession& AStocke,
                                               TypeCoursGenantSession& AArticle, uint8_t,
                                               ComPtr<IResultat>& AErreur) {
    CoursGenantVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Priorite = AStocke.Priorite;
}

void TNetCoursGenantSession::ArticleVersStocke(const TypeCoursGenantSession& AArticle,
                                               TypeNetCoursGenantSession& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetCoursGenantSession{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSession =
        EcrireReference(Net(), TableDeBase<TXiSessionConseil>(Net()), AArticle.NumeroSession, true, AErreur);
    AStocke.IdentCours = EcrireReference(Net(), TableDeBase<TXiCours>(Net()), AArticle.NumeroCours, true, AErreur);
    AStocke.Priorite = AArticle.Priorite;
}

void TNetCoursGenantSessionTlxAvant1600::StockeVersArticle(const TypeNetCoursGenantSessionTlxAvant1600& AStocke,
                                                           TypeCoursGenantSession& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    CoursGenantVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Priorite = AStocke.EstGenant ? pcgObligatoire : pcgNonObligatoire;
}

TNetXi* TInstanciateurCoursGenantSession::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {16}) ? &TNetCoursGenantSessionTlxAvant1600::ClassInfo
                                                                 : &TNetCoursGenantSession::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiCoursGenantSession>(), u"COURSGENANTSESSION",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
