#include "services/rooms/ServicesSites.h"

#include "declarations/ServicesEnProcessus.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <exception>

TLX_CLASS_IMPL(TServiceSite)
TLX_CLASS_IMPL(TServiceTrajetSite)

// TServiceSite -----------------------------------------------------------------------------------

void TServiceSite::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiSite();
    EnregistrerService(IServiceSite::Declaration(), 10,
                       {{u"CreerSurModele", u"ASite", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierNom", u"ANumeroSite", t},
                        {u"ModifierCouleur", u"ANumeroSite", t},
                        {u"ModifierCouleurTableau", u"ATableauSites.Elements", t},
                        {u"Supprimer", u"ANumeroSite", t},
                        {u"SupprimerTableau", u"ATableauSites.Elements", t}});
}

TParametresSite* TServiceSite::Parametres() const {
    TParametresSite* p = Base()->ParametresSite();
    if (!p) throw Exception(u"Paramètres \"TParametresSite\" absents de la base");
    return p;
}

void TServiceSite::Ecrire(uint32_t ANumeroSite, const std::function<void(TypeSite&)>& AModification) {
    VerifierModificationAutorisee(Base()->XiSite(), ANumeroSite);
    EnTransaction([&] {
        TypeSite s{};
        Base()->XiSite()->LireArticle(ANumeroSite, s);
        AModification(s);
        Base()->XiSite()->ModifierArticle(ANumeroSite, s);
    });
}

void TServiceSite::CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSite()->CreerArticle(ASite); });
}

void TServiceSite::Creer(const String& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
    TypeSite s{};
    Base()->XiSite()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    s.Couleur = ACouleur;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSite::ModifierNom(uint32_t ANumeroSite, const String& ANom) {
    Ecrire(ANumeroSite, [&](TypeSite& s) { s.Nom = ANom; });
}

void TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
    Ecrire(ANumeroSite, [&](TypeSite& s) { s.Couleur = ACouleur; });
}

ComPtr<IResultat> TServiceSite::ModifierCouleurTableau(std::span<const uint32_t> ATableauSites, TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSite(), false, ATableauSites, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { ModifierCouleur(s, ACouleur); });
    });
    return resultat;
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
    // The wire carries any byte: only the known kinds are stored.
    if (int64_t(AGenreActivation) > int64_t(TEnumInfo<TypeGenreActivation>::Max))
        throw EArgumentInvalide(u"Sites : genre d'activation invalide");
    Parametres()->SetGenreActivation(AGenreActivation);
}

void TServiceSite::ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) {
    Parametres()->SetActivationPause(ANumeroPause, AActivation);
}

void TServiceSite::ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) {
    Parametres()->SetPositionPause(ANumeroPause, APosition);
}

void TServiceSite::ModifierMaxChangementsProfs(uint32_t AMaxChangement) {
    Parametres()->SetMaxChangementsProfs(AMaxChangement);
}

void TServiceSite::ModifierMaxChangementsEleves(uint32_t AMaxChangement) {
    Parametres()->SetMaxChangementsEleves(AMaxChangement);
}

void TServiceSite::Supprimer(uint32_t ANumeroSite) {
    TBaseXiBrv* b = Base();
    TXi::VerifierArticle(b->XiSite(), ANumeroSite, false);
    VerifierSuppressionAutorisee(b->XiSite(), ANumeroSite);
    EnTransaction([&] {
        const std::vector<uint32_t> cours = b->XiCours()->NumerosCoursDuSite(ANumeroSite);
        AppelerSiReferencants<IServiceCours>(*this, cours, [&](auto* s) {
            if (!s->ModifierSite(cours, CDomainePlein, 0).empty()) {
                ComPtr<IResultat> r(new TResultatBaseSuppressionElementImpossible);
                r->Declencher();
            }
        });
        const std::vector<uint32_t> salles = b->XiSalle()->NumerosSallesDuSite(ANumeroSite);
        const uint32_t principal = b->XiSite()->NumeroSitePrincipal();
        AppelerSiReferencants<IServiceSalle>(*this, salles,
                                             [&](auto* s) { s->ModifierSiteTableau(salles, principal, OOT_AnnulerSiErreur); });
        const std::vector<uint32_t> depuis = b->XiTrajetSite()->NumerosTrajetsDepuisSite(ANumeroSite);
        std::vector<uint32_t> vers = b->XiTrajetSite()->NumerosTrajetsVersSite(ANumeroSite);
        // A journey from the site to itself is in both lists: it goes once, with those from the
        // site (asked for again, it would be missing and refuse the whole deletion).
        std::erase_if(vers,
                      [&](uint32_t t) { return std::find(depuis.begin(), depuis.end(), t) != depuis.end(); });
        auto supprimer = [&](const std::vector<uint32_t>& ATrajets) {
            AppelerSiReferencants<IServiceTrajetSite>(
                *this, ATrajets, [&](auto* s) { s->SupprimerTableau(ATrajets, OOT_AnnulerSiErreur); });
        };
        supprimer(depuis);
        supprimer(vers);
        b->XiSite()->Supprimer(ANumeroSite);
    });
}

ComPtr<IResultat> TServiceSite::SupprimerTableau(std::span<const uint32_t> ATableauSites, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiSite(), true, ATableauSites, AOption, CT_ToutesExceptions,
                                   [&](uint32_t s) { Supprimer(s); });
    });
    return resultat;
}

// TServiceTrajetSite -----------------------------------------------------------------------------

void TServiceTrajetSite::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiTrajetSite();
    TXiClientServeur_* sites = Base()->XiSite();
    EnregistrerService(IServiceTrajetSite::Declaration(), 10,
                       {{u"CreerSurModele", u"ATrajetSite", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroSiteA", sites},
                        {u"Creer", u"ANumeroSiteB", sites},
                        {u"ModifierDureeTrajet", u"ANumeroTrajetSite", t},
                        {u"ModifierDureeTrajetTableau", u"ATableauTrajetsSite.Elements", t},
                        {u"CreerDuSite", u"ANumeroSite", sites},
                        {u"Supprimer", u"ANumeroTrajetSite", t},
                        {u"SupprimerTableau", u"ATableauTrajetsSite.Elements", t}});
}

namespace {

// A travel time below zero would let the engine chain two courses on different sites closer
// than on one site: refused before anything is written. Not-a-number (no duration) is kept.
void VerifierDureeTrajet(const TypeDuree& ADuree) {
    if (ADuree < TypeDuree(0)) throw EArgumentInvalide(Format(u"Valeur hors limites : %g", double(ADuree)));
}

} // namespace

void TServiceTrajetSite::CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) {
    VerifierDureeTrajet(ATrajetSite.DureeTrajet);
    EnTransaction([&] { ANumeroCree = Base()->XiTrajetSite()->CreerArticle(ATrajetSite); });
}

void TServiceTrajetSite::Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree& ADureeTrajet,
                               uint32_t& ANumeroCree) {
    TypeTrajetSite t{};
    Base()->XiTrajetSite()->RemplirArticleDefaut(t);
    t.NumeroSiteA = ANumeroSiteA;
    t.NumeroSiteB = ANumeroSiteB;
    t.DureeTrajet = ADureeTrajet;
    CreerSurModele(t, ANumeroCree);
}

void TServiceTrajetSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, const TypeDuree& ADureeTrajet) {
    VerifierDureeTrajet(ADureeTrajet);
    EnTransaction([&] {
        TypeTrajetSite t{};
        if (!Base()->XiTrajetSite()->TryLireArticle(ANumeroTrajetSite, t)) LeverArticleInexistant(Base()->XiTrajetSite());
        t.DureeTrajet = ADureeTrajet;
        Base()->XiTrajetSite()->ModifierArticle(ANumeroTrajetSite, t);
    });
}

ComPtr<IResultat> TServiceTrajetSite::ModifierDureeTrajetTableau(std::span<const uint32_t> ATableauTrajetsSite,
                                                                 const TypeDuree& ADureeTrajet,
                                                                 TypeOptionOperationTableau AOption) {
    // One duration for every journey: refused once, before any element runs.
    VerifierDureeTrajet(ADureeTrajet);
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiTrajetSite(), false, ATableauTrajetsSite, AOption, CT_ToutesExceptions,
                                   [&](uint32_t t) { ModifierDureeTrajet(t, ADureeTrajet); });
    });
    return resultat;
}

// The journeys made before a refusal stay made: they are committed together, then the refusal
// goes on to the caller.
void TServiceTrajetSite::CreerJusquAuRefus(const std::function<void()>& ACreations) {
    std::exception_ptr refus;
    EnTransaction([&] {
        try {
            ACreations();
        } catch (...) {
            refus = std::current_exception();
        }
    });
    if (refus) std::rethrow_exception(refus);
}

void TServiceTrajetSite::CreerDuSite(uint32_t ANumeroSite) {
    TXi::VerifierArticle(Base()->XiSite(), ANumeroSite, false);
    std::vector<uint32_t> sites;
    Base()->XiSite()->TousLesNumeros(sites);
    std::sort(sites.begin(), sites.end());
    CreerJusquAuRefus([&] {
        for (uint32_t autre : sites) {
            if (autre == ANumeroSite) continue;
            // Each pair in a transaction of its own: a refused pair leaves none of its two.
            EnTransaction([&] {
                uint32_t cree = 0;
                Creer(autre, ANumeroSite, TypeDuree(0), cree);
                Creer(ANumeroSite, autre, TypeDuree(0), cree);
            });
        }
    });
}

void TServiceTrajetSite::CreerDesSitesExistants() {
    std::vector<uint32_t> sites;
    Base()->XiSite()->TousLesNumeros(sites);
    std::sort(sites.begin(), sites.end());
    CreerJusquAuRefus([&] {
        for (uint32_t a : sites)
            for (uint32_t bSite : sites) {
                if (a == bSite) continue;
                uint32_t cree = 0;
                Creer(a, bSite, TypeDuree(0), cree);
            }
    });
}

void TServiceTrajetSite::Supprimer(uint32_t ANumeroTrajetSite) {
    TXi::VerifierArticle(Base()->XiTrajetSite(), ANumeroTrajetSite, false);
    EnTransaction([&] { Base()->XiTrajetSite()->Supprimer(ANumeroTrajetSite); });
}

ComPtr<IResultat> TServiceTrajetSite::SupprimerTableau(std::span<const uint32_t> ATableauTrajetsSite,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiTrajetSite(), true, ATableauTrajetsSite, AOption, CT_ToutesExceptions,
                                   [&](uint32_t t) { Supprimer(t); });
    });
    return resultat;
}
