#include "storedtables/tables/NetTableBrv_Simulation.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetSimulation)
TLX_CLASS_IMPL(TNetSimulationVRTAvantBrivel)

void TNetSimulation::StockeVersArticle(const TypeNetSimulation& AStocke, TypeSimulation& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroProfesseur =
        LireReference(this, TableDeBase<TXiProfesseur>(this), AStocke.IdentProfesseur, false, AErreur);
}

void TNetSimulation::ArticleVersStocke(const TypeSimulation& AArticle, TypeNetSimulation& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSimulation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentProfesseur =
        EcrireReference(this, TableDeBase<TXiProfesseur>(this), AArticle.NumeroProfesseur, false, AErreur);
}

void TNetSimulationVRTAvantBrivel::StockeVersArticle(const TypeNetSimulationVRTAvantBrivel& AStocke,
                                                     TypeSimulation& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroProfesseur =
        LireReference(this, TableDeBase<TXiProfesseur>(this), AStocke.IdentProfesseur, false, AErreur);
}

TNetXi* TInstanciateurSimulation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSimulationVRTAvantBrivel::ClassInfo
                                                                      : &TNetSimulation::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSimulation>(), u"SIMULATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
