#include "storedtables/tables/NetTableBrv_DisponibiliteRencontre.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <algorithm>
#include <iterator>

TLX_CLASS_IMPL(TNetDisponibiliteRencontre)

namespace {

constexpr const char16_t* SElementRencontreInexistantNet = u"ElementDuGenreRencontre référencé inexistante";

// The table of the elements of that kind; nil for no kind or beyond the kinds.
TXiClientServeur_* TableElementsRencontre(TNetXi* ANetTable, TypeGenreRencontre AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base && AGenre >= GR_Session && AGenre <= GR_Rencontre ? base->GetTableRencontre(AGenre) : nullptr;
}

bool GenreElementConnu(TypeGenreRencontre AGenre) {
    return AGenre >= GR_Session && AGenre <= GR_Rencontre;
}

} // namespace

void TNetDisponibiliteRencontre::StockeVersArticle(const TypeNetDisponibiliteRencontre& AStocke,
                                                   TypeDisponibiliteRencontre& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSessionRencontre = LireReference(Net(), TableDeBase<TXiSessionRencontre>(Net()),
                                                    AStocke.IdentSessionRencontre, true, AErreur);
    AArticle.GenreElement = AStocke.GenreElement;
    std::copy(std::begin(AStocke.Indisponibilites), std::end(AStocke.Indisponibilites),
              std::begin(AArticle.Indisponibilites));
    if (!GenreElementConnu(AStocke.GenreElement)) {
        AArticle.NumeroElement = 0;
        ErreurDeserialisationNet(Net(), AErreur, SElementRencontreInexistantNet);
        return;
    }
    AArticle.NumeroElement = LireReference(Net(), TableElementsRencontre(Net(), AStocke.GenreElement),
                                           AStocke.IdentElement, true, AErreur);
}

void TNetDisponibiliteRencontre::ArticleVersStocke(const TypeDisponibiliteRencontre& AArticle,
                                                   TypeNetDisponibiliteRencontre& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetDisponibiliteRencontre{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSessionRencontre = EcrireReference(Net(), TableDeBase<TXiSessionRencontre>(Net()),
                                                    AArticle.NumeroSessionRencontre, true, AErreur);
    AStocke.GenreElement = AArticle.GenreElement;
    std::copy(std::begin(AArticle.Indisponibilites), std::end(AArticle.Indisponibilites),
              std::begin(AStocke.Indisponibilites));
    if (!GenreElementConnu(AArticle.GenreElement)) {
        AStocke.IdentElement = 0;
        ErreurSerialisationNet(Net(), AErreur, SElementRencontreInexistantNet);
        return;
    }
    AStocke.IdentElement = EcrireReference(Net(), TableElementsRencontre(Net(), AArticle.GenreElement),
                                           AArticle.NumeroElement, true, AErreur);
}

TNetXi* TInstanciateurDisponibiliteRencontre::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetDisponibiliteRencontre::ClassInfo, ClassOf<TXiDisponibiliteRencontre>(),
                           u"DISPONIBILITERENCONTRE", base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
