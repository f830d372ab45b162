#include "services/web/ServiceInternetRelationEvenementPublic.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/web/GenresPublicInternet.h"
#include "tables/common/ExceptionsServices.h"

TLX_CLASS_IMPL(TServiceInternetRelationEvenementPublic)

namespace {

// The base file keeps an event's audience among classes, groups, teachers, inspectors and staff
// only: a parent, a pupil or an internship tutor would be taken and then lost at the next start,
// the rows read back naming nobody.
void VerifierPublicEvenement(TypeGenreInternetPublic AGenre) {
    if (AGenre == InternetPublic_Parent || AGenre == InternetPublic_Eleve || AGenre == InternetPublic_MaitreDeStage)
        throw EArgumentInvalide(u"Un événement de l'agenda n'a pour public ni parent, ni élève, ni maître de stage");
}

} // namespace

void TServiceInternetRelationEvenementPublic::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetRelationEvenementPublic* t = b->XiInternetRelationEvenementPublic();
    const TDeclarationService& d = IServiceInternetRelationEvenementPublic::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroInternetRelationEvenementPublic", t},
                                  {u"ATableauRelations", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroInternetEvenement", b->XiInternetEvenement()}},
                                 {{u"AInternetRelationEvenementPublic", t}});
    const std::vector<TXiClientServeur_*> publics = TGenresPublicInternet::Tables(b);
    articles.push_back({u"AjouterPublicAEvenement", u"ANumeroPublic", nullptr, false, u"AGenrePublic", publics});
    articles.push_back(
        {u"AjouterTableauPublicsAEvenement", u"ATableauPublics.Elements", nullptr, false, u"AGenrePublic", publics});
    EnregistrerService(d, 10, articles);
}

void TServiceInternetRelationEvenementPublic::CreerSurModele(
    TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic, uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetRelationEvenementPublic.GenrePublic, InternetPublic_Personnel);
    VerifierPublicEvenement(AInternetRelationEvenementPublic.GenrePublic);
    ANumeroCree = Base()->XiInternetRelationEvenementPublic()->CreerArticle(AInternetRelationEvenementPublic);
}

void TServiceInternetRelationEvenementPublic::AjouterPublicAEvenement(TypeGenreInternetPublic AGenrePublic,
                                                                      uint32_t ANumeroPublic,
                                                                      uint32_t ANumeroInternetEvenement,
                                                                      uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TGenresPublicInternet::VerifierPublic(b, AGenrePublic, ANumeroPublic);
    VerifierPublicEvenement(AGenrePublic);
    b->XiInternetEvenement()->VerifierArticle(ANumeroInternetEvenement, false);
    TypeInternetRelationEvenementPublic r{};
    b->XiInternetRelationEvenementPublic()->RemplirArticleDefaut(r);
    r.NumeroInternetEvenement = ANumeroInternetEvenement;
    r.NumeroPublic = ANumeroPublic;
    r.GenrePublic = AGenrePublic;
    ANumeroCree = b->XiInternetRelationEvenementPublic()->CreerArticle(r);
}

ComPtr<IResultat> TServiceInternetRelationEvenementPublic::AjouterTableauPublicsAEvenement(
    TypeGenreInternetPublic AGenrePublic, std::span<const uint32_t> ATableauPublics,
    uint32_t ANumeroInternetEvenement, TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableauCreation(
            Base()->XiInternetRelationEvenementPublic(), ATableauPublics, AOption, [&](uint32_t n) {
                uint32_t cree = 0;
                AjouterPublicAEvenement(AGenrePublic, n, ANumeroInternetEvenement, cree);
            });
    });
    return r;
}

void TServiceInternetRelationEvenementPublic::Supprimer(uint32_t ANumeroInternetRelationEvenementPublic) {
    TXiInternetRelationEvenementPublic* t = Base()->XiInternetRelationEvenementPublic();
    t->VerifierArticle(ANumeroInternetRelationEvenementPublic, false);
    t->Supprimer(ANumeroInternetRelationEvenementPublic);
}

ComPtr<IResultat> TServiceInternetRelationEvenementPublic::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                            TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetRelationEvenementPublic(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
