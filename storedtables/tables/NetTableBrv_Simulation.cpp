#include "storedtables/tables/NetTableBrv_Simulation.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetSimulation)
TLX_CLASS_IMPL(TNetSimulationVRTAvantBrivel)
TLX_CLASS_IMPL(TNetPrefsOptim)
TLX_CLASS_IMPL(TNetPreselectionSemaine)

namespace {

constexpr const char16_t* SGenrePrefsOptimNonGere = u"Préférences optimisation: genre ressource pas geree";

// The table of the resources of that kind; nil outside the school base.
TXiClientServeur_* TableRessourcePrefsOptim(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->GetTableRessource(AGenre) : nullptr;
}

bool GenrePrefsOptimGere(TypeGenreRessource AGenre) {
    return AGenre == Professeur || AGenre == Classe;
}

} // namespace

void TNetSimulation::StockeVersArticle(const TypeNetSimulation& AStocke, TypeSimulation& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroProfesseur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, false, AErreur);
}

void TNetSimulation::ArticleVersStocke(const TypeSimulation& AArticle, TypeNetSimulation& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSimulation{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, false, AErreur);
}

void TNetSimulationVRTAvantBrivel::StockeVersArticle(const TypeNetSimulationVRTAvantBrivel& AStocke,
                                                     TypeSimulation& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.NumeroProfesseur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, false, AErreur);
}

TNetXi* TInstanciateurSimulation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetSimulationVRTAvantBrivel::ClassInfo
                                                                      : &TNetSimulation::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSimulation>(), u"SIMULATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Optimisation preferences ------------------------------------------------------------------------

void TNetPrefsOptim::StockeVersArticle(const TypeNetPrefsOptim& AStocke, TypePrefsOptim& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.Preference = AStocke.Preference;
    AArticle.NbTrous = AStocke.NbTrous;
    if (!GenrePrefsOptimGere(AStocke.GenreRessource)) ErreurDeserialisationNet(Net(), AErreur, SGenrePrefsOptimNonGere);
    AArticle.NumeroRessource = LireReference(Net(), TableRessourcePrefsOptim(Net(), AStocke.GenreRessource),
                                             AStocke.IdentRessource, true, AErreur);
}

void TNetPrefsOptim::ArticleVersStocke(const TypePrefsOptim& AArticle, TypeNetPrefsOptim& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPrefsOptim{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRessource = AArticle.GenreRessource;
    AStocke.Preference = AArticle.Preference;
    AStocke.NbTrous = AArticle.NbTrous;
    if (!GenrePrefsOptimGere(AArticle.GenreRessource)) ErreurSerialisationNet(Net(), AErreur, SGenrePrefsOptimNonGere);
    AStocke.IdentRessource = EcrireReference(Net(), TableRessourcePrefsOptim(Net(), AArticle.GenreRessource),
                                              AArticle.NumeroRessource, true, AErreur);
}

TNetXi* TInstanciateurPrefsOptim::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetPrefsOptim::ClassInfo, ClassOf<TXiPrefsOptim>(), u"PREFSOPTIM",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Preselections of weeks --------------------------------------------------------------------------

void TNetPreselectionSemaine::StockeVersArticle(const TypeNetPreselectionSemaine& AStocke,
                                                TypePreselectionSemaine& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, AStocke.Libelle, AStocke.Domaine};
}

void TNetPreselectionSemaine::ArticleVersStocke(const TypePreselectionSemaine& AArticle,
                                                TypeNetPreselectionSemaine& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, AArticle.Libelle, AArticle.Domaine};
}

TNetXi* TInstanciateurPreselectionSemaine::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetPreselectionSemaine::ClassInfo, ClassOf<TXiPreselectionSemaine>(),
                           u"PERIODEPERSONNALISEE", base.VersionMinimale({22, 0, 0, 0}, {}, {}));
}
