#include "storedtables/tables/NetTableBrv_Disponibilite.h"

#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetDisponibilite)

namespace {

constexpr const char16_t* SArticleDispoInexistantNet = u"ArticleDispo référencé inexistant";

bool GenreArticleConnu(TypeGenreArticleDispo AGenre) {
    return AGenre <= GA_Cours;
}

// The table of the articles of that (known) kind.
TXiClientServeur_* TableArticlesDispo(TNetXi* ANetTable, TypeGenreArticleDispo AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->GetTableArticleDispo(AGenre) : nullptr;
}

} // namespace

void TNetDisponibilite::StockeVersArticle(const TypeNetDisponibilite& AStocke, TypeDisponibilite& AArticle, uint8_t,
                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreArticle = AStocke.GenreArticle;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    AArticle.GenreDisponibilite = AStocke.GenreDisponibilite;
    AArticle.DomaineDisponibilite = AStocke.DomaineDisponibilite;
    if (!GenreArticleConnu(AStocke.GenreArticle)) {
        AArticle.NumeroArticle = 0;
        ErreurDeserialisationNet(Net(), AErreur, SArticleDispoInexistantNet);
        return;
    }
    AArticle.NumeroArticle =
        LireReference(Net(), TableArticlesDispo(Net(), AStocke.GenreArticle), AStocke.IdentArticle, true, AErreur);
}

void TNetDisponibilite::ArticleVersStocke(const TypeDisponibilite& AArticle, TypeNetDisponibilite& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDisponibilite{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreArticle = AArticle.GenreArticle;
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.PlaceFin = AArticle.PlaceFin;
    AStocke.GenreDisponibilite = AArticle.GenreDisponibilite;
    AStocke.DomaineDisponibilite = AArticle.DomaineDisponibilite;
    if (!GenreArticleConnu(AArticle.GenreArticle)) {
        AStocke.IdentArticle = 0;
        ErreurSerialisationNet(Net(), AErreur, SArticleDispoInexistantNet);
        return;
    }
    AStocke.IdentArticle =
        EcrireReference(Net(), TableArticlesDispo(Net(), AArticle.GenreArticle), AArticle.NumeroArticle, true, AErreur);
}

TNetXi* TInstanciateurDisponibilite::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetDisponibilite::ClassInfo, ClassOf<TXiDisponibilite>(), u"DISPONIBILITE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
