#include "services/web/ServiceInternetRelationActualitePublic.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/web/GenresPublicInternet.h"

TLX_CLASS_IMPL(TServiceInternetRelationActualitePublic)

void TServiceInternetRelationActualitePublic::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetRelationActualitePublic* t = b->XiInternetRelationActualitePublic();
    const TDeclarationService& d = IServiceInternetRelationActualitePublic::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroInternetRelationActualitePublic", t},
                                  {u"ATableauRelations", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroInternetActualite", b->XiInternetInfosDiverses()}},
                                 {{u"AInternetRelationActualitePublic", t}});
    const std::vector<TXiClientServeur_*> publics = TGenresPublicInternet::Tables(b);
    articles.push_back({u"AjouterPublicAActualite", u"ANumeroPublic", nullptr, false, u"AGenrePublic", publics});
    articles.push_back(
        {u"AjouterTableauPublicsAActualite", u"ATableauPublics.Elements", nullptr, false, u"AGenrePublic", publics});
    EnregistrerService(d, 10, articles);
}

void TServiceInternetRelationActualitePublic::CreerSurModele(
    TypeInternetRelationActualitePublic& AInternetRelationActualitePublic, uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetRelationActualitePublic.GenrePublic, InternetPublic_Personnel);
    ANumeroCree = Base()->XiInternetRelationActualitePublic()->CreerArticle(AInternetRelationActualitePublic);
}

void TServiceInternetRelationActualitePublic::AjouterPublicAActualite(TypeGenreInternetPublic AGenrePublic,
                                                                      uint32_t ANumeroPublic,
                                                                      uint32_t ANumeroInternetActualite,
                                                                      uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TGenresPublicInternet::VerifierPublic(b, AGenrePublic, ANumeroPublic);
    b->XiInternetInfosDiverses()->VerifierArticle(ANumeroInternetActualite, false);
    TypeInternetRelationActualitePublic r{};
    b->XiInternetRelationActualitePublic()->RemplirArticleDefaut(r);
    r.NumeroInternetActualite = ANumeroInternetActualite;
    r.NumeroPublic = ANumeroPublic;
    r.GenrePublic = AGenrePublic;
    r.ActualiteLu = false;
    ANumeroCree = b->XiInternetRelationActualitePublic()->CreerArticle(r);
}

ComPtr<IResultat> TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    TypeGenreInternetPublic AGenrePublic, std::span<const uint32_t> ATableauPublics,
    uint32_t ANumeroInternetActualite, TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableauCreation(
            Base()->XiInternetRelationActualitePublic(), ATableauPublics, AOption, [&](uint32_t n) {
                uint32_t cree = 0;
                AjouterPublicAActualite(AGenrePublic, n, ANumeroInternetActualite, cree);
            });
    });
    return r;
}

void TServiceInternetRelationActualitePublic::ModifierActualiteLu(uint32_t ANumeroInternetRelationActualitePublic,
                                                                  bool AActualiteLu) {
    ModifierLigneLue<TypeInternetRelationActualitePublic>(
        Base()->XiInternetRelationActualitePublic(), ANumeroInternetRelationActualitePublic,
        [&](TypeInternetRelationActualitePublic& r) { r.ActualiteLu = AActualiteLu; });
}

void TServiceInternetRelationActualitePublic::Supprimer(uint32_t ANumeroInternetRelationActualitePublic) {
    TXiInternetRelationActualitePublic* t = Base()->XiInternetRelationActualitePublic();
    t->VerifierArticle(ANumeroInternetRelationActualitePublic, false);
    t->Supprimer(ANumeroInternetRelationActualitePublic);
}

ComPtr<IResultat> TServiceInternetRelationActualitePublic::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                            TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetRelationActualitePublic(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
