#include "storedtables/tables/NetTableBrv_ModificationRessource.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"

#include <algorithm>

TLX_CLASS_IMPL(TNetModificationRessource)
TLX_CLASS_IMPL(TNetModificationRessourceTlxAvantBrivel)
TLX_CLASS_IMPL(TNetInfosDemandeRemplacement)

namespace {

constexpr const char16_t* SRessourceInexistanteModification = u"Ressource inexistante";

// The table of the resources of that kind; nil for the invalid kind.
TXiClientServeur_* TableRessourceModifiee(TNetXi* ANetTable, TypeGenreRessourceEx AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base && AGenre <= PersonnelEx ? base->GetTableRessourceEx(AGenre) : nullptr;
}

void ModificationVersArticle(TNetXi* ANetTable, uint32_t AIdent, TypeGenreRessourceEx AGenre, uint32_t AIdentRessource,
                             TypeGenreModificationRessource AModification, const TypeDatesModificationStockees& ADates,
                             TypeModificationRessource& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AIdent;
    AArticle.GenreRessourceEx = AGenre;
    AArticle.GenreModification = AModification;
    std::copy(std::begin(ADates), std::end(ADates), std::begin(AArticle.DatesModification));
    if (AGenre > PersonnelEx) {
        AArticle.NumeroRessource = 0;
        ErreurDeserialisationNet(ANetTable, AErreur, SRessourceInexistanteModification);
        return;
    }
    AArticle.NumeroRessource =
        LireReference(ANetTable, TableRessourceModifiee(ANetTable, AGenre), AIdentRessource, true, AErreur);
}

} // namespace

void TNetModificationRessource::StockeVersArticle(const TypeNetModificationRessource& AStocke,
                                                  TypeModificationRessource& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    ModificationVersArticle(Net(), AStocke.Ident, AStocke.GenreRessourceEx, AStocke.IdentRessource,
                            AStocke.GenreModification, AStocke.DatesModification, AArticle, AErreur);
}

void TNetModificationRessource::ArticleVersStocke(const TypeModificationRessource& AArticle,
                                                  TypeNetModificationRessource& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetModificationRessource{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRessourceEx = AArticle.GenreRessourceEx;
    AStocke.GenreModification = AArticle.GenreModification;
    std::copy(std::begin(AArticle.DatesModification), std::end(AArticle.DatesModification),
              std::begin(AStocke.DatesModification));
    if (AArticle.GenreRessourceEx > PersonnelEx) {
        AStocke.IdentRessource = 0;
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistanteModification);
        return;
    }
    AStocke.IdentRessource = EcrireReference(Net(), TableRessourceModifiee(Net(), AArticle.GenreRessourceEx),
                                             AArticle.NumeroRessource, true, AErreur);
}

void TNetModificationRessourceTlxAvantBrivel::StockeVersArticle(const TypeNetModificationRessourceTlxAvantBrivel& AStocke,
                                                                TypeModificationRessource& AArticle, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    const TypeGenreRessourceEx genre =
        AStocke.GenreRessource <= greResponsable ? TypeGenreRessourceEx(AStocke.GenreRessource) : InvalideEx;
    ModificationVersArticle(Net(), AStocke.Ident, genre, AStocke.IdentRessource, AStocke.GenreModification,
                            AStocke.DatesModification, AArticle, AErreur);
}

TNetXi* TInstanciateurModificationRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetModificationRessourceTlxAvantBrivel::ClassInfo
                                                                  : &TNetModificationRessource::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiModificationRessource>(), u"MODIFICATIONRESSOURCE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

// Replacement requests ----------------------------------------------------------------------------

void TNetInfosDemandeRemplacement::StockeVersArticle(const TypeNetInfosDemandeRemplacement& AStocke,
                                                     TypeInfosDemandeRemplacement& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroAnnulation =
        LireReference(Net(), TableDeBase<TXiAnnulationCours>(Net()), AStocke.IdentAnnulation, true, AErreur);
    AArticle.SemaineRemplacement = AStocke.SemaineRemplacement;
    AArticle.NumeroProfesseur =
        LireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AStocke.IdentProfesseur, true, AErreur);
    AArticle.EstProfesseurExclu = AStocke.EstProfesseurExclu;
    AArticle.NumeroLettreEnvoyee =
        LireReference(Net(), TableDeBase<TXiLettreEnvoyee>(Net()), AStocke.IdentLettreEnvoyee, false, AErreur);
}

void TNetInfosDemandeRemplacement::ArticleVersStocke(const TypeInfosDemandeRemplacement& AArticle,
                                                     TypeNetInfosDemandeRemplacement& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetInfosDemandeRemplacement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentAnnulation =
        EcrireReference(Net(), TableDeBase<TXiAnnulationCours>(Net()), AArticle.NumeroAnnulation, true, AErreur);
    AStocke.SemaineRemplacement = AArticle.SemaineRemplacement;
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, true, AErreur);
    AStocke.EstProfesseurExclu = AArticle.EstProfesseurExclu;
    AStocke.IdentLettreEnvoyee =
        EcrireReference(Net(), TableDeBase<TXiLettreEnvoyee>(Net()), AArticle.NumeroLettreEnvoyee, false, AErreur);
}

TNetXi* TInstanciateurInfosDemandeRemplacement::Instancier(TNetBase* ANetBase) {
    // Stored since 20 by every product.
    return InstancierNetXi(ANetBase, &TNetInfosDemandeRemplacement::ClassInfo,
                           ClassOf<TXiInfosDemandeRemplacement>(), u"DEMANDEREMPLACEMENT", {20, 0, 0, 0});
}
