#include "storedtables/tables/NetTableBrv_ModificationRessource.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"

#include <algorithm>

TLX_CLASS_IMPL(TNetModificationRessource)
TLX_CLASS_IMPL(TNetModificationRessourceTlxAvantBrivel)

namespace {

constexpr const char16_t* SRessourceInexistanteModification = u"Ressource inexistante";

// The table of the resources of that kind; nil for the invalid kind.
TXiClientServeur_* TableRessourceModifiee(TNetXi* ANetTable, TypeGenreRessourceEx AGenre) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ANetTable->BaseXi());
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
    ModificationVersArticle(this, AStocke.Ident, AStocke.GenreRessourceEx, AStocke.IdentRessource,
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
        ErreurSerialisationNet(this, AErreur, SRessourceInexistanteModification);
        return;
    }
    AStocke.IdentRessource = EcrireReference(this, TableRessourceModifiee(this, AArticle.GenreRessourceEx),
                                             AArticle.NumeroRessource, true, AErreur);
}

void TNetModificationRessourceTlxAvantBrivel::StockeVersArticle(const TypeNetModificationRessourceTlxAvantBrivel& AStocke,
                                                                TypeModificationRessource& AArticle, uint8_t,
                                                                ComPtr<IResultat>& AErreur) {
    const TypeGenreRessourceEx genre =
        AStocke.GenreRessource <= greResponsable ? TypeGenreRessourceEx(AStocke.GenreRessource) : InvalideEx;
    ModificationVersArticle(this, AStocke.Ident, genre, AStocke.IdentRessource, AStocke.GenreModification,
                            AStocke.DatesModification, AArticle, AErreur);
}

TNetXi* TInstanciateurModificationRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20}) ? &TNetModificationRessourceTlxAvantBrivel::ClassInfo
                                                                  : &TNetModificationRessource::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiModificationRessource>(), u"MODIFICATIONRESSOURCE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
