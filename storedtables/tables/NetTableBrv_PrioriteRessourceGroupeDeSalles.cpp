#include "storedtables/tables/NetTableBrv_PrioriteRessourceGroupeDeSalles.h"

#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TNetPrioriteRessourceGroupeDeSalles)

namespace {

constexpr const char16_t* SRessourceInexistanteNet = u"Ressource inexistante";

bool GenreRessourceConnu(TypeGenreRessource AGenre) {
    return AGenre <= Salle;
}

// The table of the resources of that (known) kind.
TXiClientServeur_* TableRessources(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->GetTableRessource(AGenre) : nullptr;
}

} // namespace

void TNetPrioriteRessourceGroupeDeSalles::StockeVersArticle(const TypeNetPrioriteRessourceGroupeDeSalles& AStocke,
                                                            TypePrioriteRessourceGroupeDeSalles& AArticle, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreRessource = AStocke.GenreRessource;
    AArticle.PrioriteRessource = AStocke.PrioriteRessource;
    AArticle.NumeroGroupeDeSalles =
        LireReference(Net(), TableDeBase<TXiSalle>(Net()), AStocke.IdentGroupeDeSalles, true, AErreur);
    if (!GenreRessourceConnu(AStocke.GenreRessource)) {
        AArticle.NumeroRessource = 0;
        ErreurDeserialisationNet(Net(), AErreur, SRessourceInexistanteNet);
        return;
    }
    AArticle.NumeroRessource =
        LireReference(Net(), TableRessources(Net(), AStocke.GenreRessource), AStocke.IdentRessource, true, AErreur);
}

void TNetPrioriteRessourceGroupeDeSalles::ArticleVersStocke(const TypePrioriteRessourceGroupeDeSalles& AArticle,
                                                            TypeNetPrioriteRessourceGroupeDeSalles& AStocke, uint8_t,
                                                            uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetPrioriteRessourceGroupeDeSalles{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreRessource = AArticle.GenreRessource;
    AStocke.PrioriteRessource = AArticle.PrioriteRessource;
    AStocke.IdentGroupeDeSalles =
        EcrireReference(Net(), TableDeBase<TXiSalle>(Net()), AArticle.NumeroGroupeDeSalles, true, AErreur);
    if (!GenreRessourceConnu(AArticle.GenreRessource)) {
        AStocke.IdentRessource = 0;
        ErreurSerialisationNet(Net(), AErreur, SRessourceInexistanteNet);
        return;
    }
    AStocke.IdentRessource =
        EcrireReference(Net(), TableRessources(Net(), AArticle.GenreRessource), AArticle.NumeroRessource, true, AErreur);
}

TNetXi* TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetPrioriteRessourceGroupeDeSalles::ClassInfo,
                           ClassOf<TXiPrioriteRessourceGroupeDeSalles>(), u"PRIORITERESSOURCEGROUPEDESALLES",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
