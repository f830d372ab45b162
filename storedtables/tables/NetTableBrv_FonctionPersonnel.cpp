#include "storedtables/tables/NetTableBrv_FonctionPersonnel.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

TLX_CLASS_IMPL(TNetFonctionPersonnel)
TLX_CLASS_IMPL(TNetFonctionPersonnelBrvAvant2100)
TLX_CLASS_IMPL(TNetFonctionPersonnelBrvAvant2000)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxFonctionPersonnel)

namespace {

template <class S>
void FonctionPersonnelAvant21VersArticle(const S& AStocke, TypeFonctionPersonnel& AArticle) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.GenreFonction =
        TNetFonctionPersonnelBrvAvant2100::GenreDepuisAvant21(AStocke.GenreFonction, AStocke.OrigineCreation);
}

} // namespace

void TNetFonctionPersonnel::StockeVersArticle(const TypeNetFonctionPersonnel& AStocke, TypeFonctionPersonnel& AArticle,
                                              uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetFonctionPersonnel::ArticleVersStocke(const TypeFonctionPersonnel& AArticle, TypeNetFonctionPersonnel& AStocke,
                                              uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TypeGenreFonctionPersonnel TNetFonctionPersonnelBrvAvant2100::GenreDepuisAvant21(
    TypeGenreFonctionPersonnelAvant21 AGenre, TypeOrigineCreationFonctionPersonnel AOrigine) {
    if (AOrigine == TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale) return FP_Autre;
    switch (AGenre) {
    case FPAvant21_Direction: return FP_Direction;
    case FPAvant21_VieScolaire: return FP_VieScolaire;
    case FPAvant21_Encadrement: return FP_Encadrement;
    case FPAvant21_Autre: return FP_Autre;
    case FPAvant21_Administratif: return FP_Administratif;
    case FPAvant21_Aucune:
    default: return FP_Aucune;
    }
}

void TNetFonctionPersonnelBrvAvant2100::StockeVersArticle(const TypeNetFonctionPersonnelBrvAvant2100& AStocke,
                                                          TypeFonctionPersonnel& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    FonctionPersonnelAvant21VersArticle(AStocke, AArticle);
}

void TNetFonctionPersonnelBrvAvant2000::StockeVersArticle(const TypeNetFonctionPersonnelBrvAvant2000& AStocke,
                                                          TypeFonctionPersonnel& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    FonctionPersonnelAvant21VersArticle(AStocke, AArticle);
}

void TGestionnaireArticlesInitiauxFonctionPersonnel::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiFonctionPersonnel>() : nullptr;
    if (table) table->TrouverOuCreerPredefinies(ARechercheSeule);
}

TNetXi* TInstanciateurFonctionPersonnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetFonctionPersonnel::ClassInfo;
    if (base.Avant({20}))
        classe = &TNetFonctionPersonnelBrvAvant2000::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetFonctionPersonnelBrvAvant2100::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiFonctionPersonnel>(), u"FONCTIONPERSONNEL",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiFonctionPersonnel>(),
                                         new TGestionnaireArticlesInitiauxFonctionPersonnel(ANetBase->BaseXi()));
    return net;
}
