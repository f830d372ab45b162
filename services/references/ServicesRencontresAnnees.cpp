#include "services/references/ServicesRencontresAnnees.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"

#include <algorithm>
#include <iterator>

TLX_CLASS_IMPL(TServiceDisponibiliteRencontre)
TLX_CLASS_IMPL(TServiceAnneePrecedente)

namespace {

constexpr int32_t TypesDeClientRencontresAnnees = 10;

// The stored block from the sets given: more than it holds is refused (they would be lost
// silently), fewer are completed with empty sets.
void RemplirIndisponibilitesRencontre(TypeIndisponibiliteRencontre& ABloc,
                                      const TypeDynArrayIndisponibiliteRencontre& AEnsembles) {
    constexpr size_t taille = std::size(TypeIndisponibiliteRencontre{});
    if (AEnsembles.size() > taille)
        throw EArgumentInvalide(u"Indisponibilités de rencontre : plus de 45 ensembles");
    std::fill(std::begin(ABloc), std::end(ABloc), 0u);
    std::copy(AEnsembles.begin(), AEnsembles.end(), std::begin(ABloc));
}

} // namespace

// Meeting unavailabilities ------------------------------------------------------------------

void TServiceDisponibiliteRencontre::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiDisponibiliteRencontre* t = b->XiDisponibiliteRencontre();
    std::vector<TXiClientServeur_*> elements;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreRencontre>())) elements = *tables;
    EnregistrerService(IServiceDisponibiliteRencontre::Declaration(), TypesDeClientRencontresAnnees,
                       {{u"Creer", u"ANumeroSessionRencontre", b->XiSessionRencontre()},
                        {u"Creer", u"ANumeroRencontre", nullptr, false, u"AGenreRencontre", elements},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierIndisponibilite", u"ANumeroDisponibiliteRencontre", t},
                        {u"Supprimer", u"ANumeroDisponibiliteRencontre", t},
                        {u"SupprimerTableau", u"ATableauDisponibilitesRencontre.Elements", t}});
}

void TServiceDisponibiliteRencontre::Creer(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreRencontre,
                                           uint32_t ANumeroRencontre,
                                           const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites,
                                           uint32_t& ANumeroCree) {
    TXiDisponibiliteRencontre* t = Base()->XiDisponibiliteRencontre();
    TypeDisponibiliteRencontre d{};
    t->RemplirArticleDefaut(d);
    d.NumeroSessionRencontre = ANumeroSessionRencontre;
    d.GenreElement = AGenreRencontre;
    d.NumeroElement = ANumeroRencontre;
    RemplirIndisponibilitesRencontre(d.Indisponibilites, AIndisponibilites);
    ANumeroCree = t->CreerArticle(d);
}

void TServiceDisponibiliteRencontre::ModifierIndisponibilite(
    uint32_t ANumeroDisponibiliteRencontre, const TypeDynArrayIndisponibiliteRencontre& AIndisponibilites) {
    TXiDisponibiliteRencontre* t = Base()->XiDisponibiliteRencontre();
    TypeDisponibiliteRencontre d;
    t->LireArticle(ANumeroDisponibiliteRencontre, d);
    RemplirIndisponibilitesRencontre(d.Indisponibilites, AIndisponibilites);
    t->ModifierArticle(ANumeroDisponibiliteRencontre, d);
}

void TServiceDisponibiliteRencontre::Supprimer(uint32_t ANumeroDisponibiliteRencontre) {
    TXiDisponibiliteRencontre* t = Base()->XiDisponibiliteRencontre();
    t->VerifierArticle(ANumeroDisponibiliteRencontre, false);
    t->Supprimer(ANumeroDisponibiliteRencontre);
}

ComPtr<IResultat>
TServiceDisponibiliteRencontre::SupprimerTableau(std::span<const uint32_t> ATableauDisponibilitesRencontre,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDisponibiliteRencontre(), true, ATableauDisponibilitesRencontre, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

// Previous years ----------------------------------------------------------------------------

void TServiceAnneePrecedente::DeclarerProxies() {
    TXiAnneePrecedente* t = Base()->XiAnneePrecedente();
    EnregistrerService(IServiceAnneePrecedente::Declaration(), TypesDeClientRencontresAnnees,
                       {{u"CreerSurModele", u"AAnneePrecedente", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroAnneePrecedente", t}});
}

void TServiceAnneePrecedente::CreerSurModele(TypeAnneePrecedente& AAnneePrecedente, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiAnneePrecedente()->CreerArticle(AAnneePrecedente);
}

void TServiceAnneePrecedente::Supprimer(uint32_t ANumeroAnneePrecedente) {
    TXiAnneePrecedente* t = Base()->XiAnneePrecedente();
    VerifierSuppressionAutorisee(t, ANumeroAnneePrecedente);
    t->Supprimer(ANumeroAnneePrecedente);
}
