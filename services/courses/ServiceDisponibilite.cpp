#include "services/courses/ServiceDisponibilite.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/disponibilite/RequetesCalculDisponibilite.h"
#include "queries/disponibilite/RequetesDisponibilite.h"
#include "queries/eleves/RequetesRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

namespace {

constexpr int32_t TypesDeClientDisponibilites = 10;

// Every union, difference and comparison of weeks here is taken within weeks 1 to 52.
TypeDomaine SemainesDisponibilite(const TypeDomaine& ADomaine) {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    return ADomaine * annee;
}

TypeDomaine SemainesEntreDisponibilite(int64_t ADebut, int64_t AFin) {
    TypeDomaine d;
    for (int64_t w = std::max<int64_t>(ADebut, 1); w <= std::min<int64_t>(AFin, 52); ++w) d.AjouterSemaine(uint32_t(w));
    return d;
}

bool SeChevauchentDisponibilite(uint32_t A1, uint32_t A2, uint32_t E1, uint32_t E2) {
    return A1 <= E2 && E1 <= A2;
}

// A part of two overlapping ranges, and whether it belongs to the new range (else to the old).
struct TPartieDisponibilite {
    bool Presente = false;
    uint32_t Debut = 0, Fin = 0;
    bool DeLaNouvelle = false;
};

void DecouperIntervallesDisponibilite(uint32_t A1, uint32_t A2, uint32_t E1, uint32_t E2, TPartieDisponibilite& AGauche,
                                      TPartieDisponibilite& ADroite) {
    AGauche = {};
    ADroite = {};
    if (A1 < E1)
        AGauche = {true, A1, E1 - 1, true};
    else if (E1 < A1)
        AGauche = {true, E1, A1 - 1, false};
    if (E2 < A2)
        ADroite = {true, E2 + 1, A2, true};
    else if (A2 < E2)
        ADroite = {true, A2 + 1, E2, false};
}

// From each block of the year's weeks that lie in every calendar period holding the block's
// first week, its first week of each fortnight: the weeks a grid of the fortnights is read on.
TypeDomaine SemainesRepresentativesDisponibilite(TBaseXiBrv* ABase) {
    const TypeDomainesFrequences& f = ABase->ParametresAnnee()->DomainesFrequences();
    std::vector<TypeDomaine> periodes;
    std::vector<uint32_t> numeros;
    ABase->XiPeriodeCalendrier()->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypePeriodeCalendrier p;
        if (ABase->XiPeriodeCalendrier()->TryLireArticle(n, p)) periodes.push_back(SemainesDisponibilite(p.DomainePeriode));
    }
    TypeDomaine representatives;
    TypeDomaine reste = SemainesDisponibilite(f[H]);
    while (!reste.EstVide()) {
        const uint32_t w = reste.PremiereSemaine();
        TypeDomaine bloc = reste;
        for (const TypeDomaine& p : periodes)
            if (p.Contient(w)) bloc = bloc * p;
        for (TypeFrequencePlace q : {QZ1, QZ2})
            if (const uint32_t r = (bloc * f[q]).PremiereSemaine()) representatives.AjouterSemaine(r);
        reste = reste - bloc;
    }
    return representatives;
}

// The kind a run of grid flags stands for: priorities alone are hard unavailabilities.
TypeGenreDisponibilite GenreDesDrapeauxDisponibilite(uint32_t ADrapeaux) {
    if (ADrapeaux & CDispoIndispoDure) return GD_IndisponibiliteDure;
    if (ADrapeaux & CDispoIndispoSouple) return GD_IndisponibiliteSouple;
    if (ADrapeaux & CDispoVoeu) return GD_Voeu;
    return GD_IndisponibiliteDure;
}

} // namespace

TLX_CLASS_IMPL(TServiceDisponibilite)

void TServiceDisponibilite::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiDisponibilite();
    std::vector<TXiClientServeur_*> articles;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreArticleDispo>())) articles = *tables;
    std::vector<TParametreArticle> parametres = {
        {u"CreerSurModele", u"ADisponibilite", t, true},
        {u"CreerSurModele", u"ANumeroCree", t},
        {u"Creer", u"ANumeroCree", t},
        {u"Creer", u"ANumeroArticle", nullptr, false, u"AGenreArticle", articles},
        {u"CopierArticle", u"ANumeroArticleSrc", nullptr, false, u"AGenreArticle", articles},
        {u"CopierArticle", u"ANumeroArticleDest", nullptr, false, u"AGenreArticle", articles},
        {u"AffecterValeursStandards", u"ATableauArticles.Elements", t, true},
        {u"EnleverArticleNumero", u"ANumeroArticle", nullptr, false, u"AGenreArticle", articles},
        {u"AjouterArticleNumero", u"ANumeroArticle", nullptr, false, u"AGenreArticle", articles},
        {u"MAJDomainesDisposRessourcesSurModificationPeriode", u"ANumeroCalendrier", b->XiCalendrier()}};
    for (const char16_t* o : {u"ModifierPlaces", u"ModifierDomaine", u"Supprimer"})
        parametres.push_back({o, u"ANumeroDisponibilite", t});
    for (const char16_t* o : {u"ModifierPlacesTableau", u"SupprimerTableau"})
        parametres.push_back({o, u"ATableauDisponibilites.Elements", t});
    EnregistrerService(IServiceDisponibilite::Declaration(), TypesDeClientDisponibilites, parametres);
}

// ---------------------------------------------------------------------------------------------
// Plain edits

void TServiceDisponibilite::CreerSurModele(TypeDisponibilite& ADisponibilite, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDisponibilite()->CreerArticle(ADisponibilite);
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  const TypeDomaine& ADomaineDisponibilite, uint32_t& ANumeroCree) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    TypeDisponibilite d{};
    t->RemplirArticleDefaut(d);
    d.GenreArticle = AGenreArticle;
    d.NumeroArticle = ANumeroArticle;
    d.GenreDisponibilite = AGenreDisponibilite;
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    d.DomaineDisponibilite = ADomaineDisponibilite;
    ANumeroCree = t->CreerArticle(d);
}

void TServiceDisponibilite::ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut, uint32_t APlaceFin) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    TypeDisponibilite d;
    t->LireArticle(ANumeroDisponibilite, d);
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    t->ModifierArticle(ANumeroDisponibilite, d);
}

ComPtr<IResultat> TServiceDisponibilite::ModifierPlacesTableau(std::span<const uint32_t> ATableauDisponibilites,
                                                               uint32_t APlaceDebut, uint32_t APlaceFin,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    // One commit for a client's call.
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDisponibilite(), false, ATableauDisponibilites, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierPlaces(n, APlaceDebut, APlaceFin); }, false);
    });
    return r;
}

void TServiceDisponibilite::ModifierDomaine(uint32_t ANumeroDisponibilite, const TypeDomaine& ADomaine) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    TypeDisponibilite d;
    t->LireArticle(ANumeroDisponibilite, d);
    if (ADomaine.EstVide()) {
        Supprimer(ANumeroDisponibilite);
        return;
    }
    if (ADomaine == d.DomaineDisponibilite) return;
    d.DomaineDisponibilite = ADomaine;
    t->ModifierArticle(ANumeroDisponibilite, d);
}

void TServiceDisponibilite::Supprimer(uint32_t ANumeroDisponibilite) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    t->VerifierArticle(ANumeroDisponibilite, false);
    t->Supprimer(ANumeroDisponibilite);
}

ComPtr<IResultat> TServiceDisponibilite::SupprimerTableau(std::span<const uint32_t> ATableauDisponibilites,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDisponibilite(), true, ATableauDisponibilites, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}

// ---------------------------------------------------------------------------------------------
// Copies and standard values

ComPtr<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticleSrc,
                                                       uint32_t ANumeroArticleDest,
                                                       TypeOptionOperationTableau AOption) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    // An article copied onto itself already holds every availability: a second of each would
    // outlive the removal of the first and break the merging add's normal form.
    const std::vector<uint32_t> sources = ANumeroArticleSrc == ANumeroArticleDest
                                              ? std::vector<uint32_t>()
                                              : t->NumerosDisponibilitesDeLArticle(ANumeroArticleSrc, AGenreArticle);
    // A copy's result is a creation's.
    ComPtr<IResultat> r, creation;
    CreerResultatCreationTableauPartielle(int32_t(sources.size()), creation);
    EnTransaction([&] {
        r = ExecuterTableauDans(creation, t, false, sources, AOption, CT_ToutesExceptions, [&](uint32_t n) {
            TypeDisponibilite d;
            t->LireArticle(n, d);
            d.NumeroArticle = ANumeroArticleDest;
            uint32_t cree = 0;
            CreerSurModele(d, cree);
        }, false);
    });
    return r;
}

uint32_t TServiceDisponibilite::ArticleStandard(TypeGenreArticleDispo AGenre) {
    TRequetesRessource* r = Base()->RequetesRessource();
    switch (AGenre) {
    case GA_Professeur:
        return Base()->XiProfesseur()->NumeroProfesseurReserve();
    case GA_Classe:
        return r->RessourceReservee(Classe);
    case GA_Salle:
        return r->RessourceReservee(Salle);
    default:
        return 0;
    }
}

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
    if (AGenreArticle == GA_Cours) return;
    TBaseXiBrv* b = Base();
    TXi* table = AGenreArticle == GA_Professeur ? static_cast<TXi*>(b->XiProfesseur())
                 : AGenreArticle == GA_Classe   ? static_cast<TXi*>(b->XiClasse())
                                                : static_cast<TXi*>(b->XiSalle());
    const uint32_t standard = ArticleStandard(AGenreArticle);
    std::vector<uint32_t> articles;
    table->TousLesNumeros(articles);
    EnTransaction([&] {
        for (uint32_t a : articles) {
            const bool reserve = AGenreArticle == GA_Professeur ? !b->XiProfesseur()->EstProfesseurNonReserve(a)
                                                                : a == standard;
            if (reserve) continue;
            SupprimerTableau(b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(a, AGenreArticle),
                             OOT_AnnulerSiErreur);
            CopierArticle(AGenreArticle, standard, a, OOT_AnnulerSiErreur);
        }
    });
}

void TServiceDisponibilite::AffecterValeursStandards(TypeGenreArticleDispo AGenre,
                                                     const TTypeDisponibiliteDynArray& ATableauArticles) {
    if (AGenre != GA_Professeur && AGenre != GA_Classe) throw EArgumentInvalide(String());
    const uint32_t standard = ArticleStandard(AGenre);
    for (const TypeDisponibilite& d : ATableauArticles)
        if (d.GenreArticle != AGenre || d.NumeroArticle != standard) throw EArgumentInvalide(String());
    EnTransaction([&] {
        SupprimerTableau(Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(standard, AGenre),
                         OOT_AnnulerSiErreur);
        for (TypeDisponibilite d : ATableauArticles) {
            uint32_t cree = 0;
            CreerSurModele(d, cree);
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Merging add and removal

std::vector<uint32_t> TServiceDisponibilite::DuGenreNonVides(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                                                             TypeGenreDisponibilite AGenreDispo) {
    return Base()->XiDisponibilite()->NumerosDisponibilitesDeGenreSurDomaine(AArticle, AGenre, AGenreDispo,
                                                                            SemainesEntreDisponibilite(1, 52));
}

void TServiceDisponibilite::AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                                 uint32_t AFin, const TypeDomaine& ADomaine) {
    const TypeGenreArticleDispo g = AGenreArticle;
    const TypeGenreDisponibilite k = AGenreDispo;
    const TypeDomaine D = SemainesDisponibilite(ADomaine);
    TXiDisponibilite* t = Base()->XiDisponibilite();
    EnTransaction([&] {
        // 1. The kinds this one replaces on those places and weeks.
        std::vector<TypeGenreDisponibilite> retirees;
        switch (k) {
        case GD_IndisponibiliteSouple: retirees = {GD_Voeu}; break;
        case GD_IndisponibiliteDure: retirees = {GD_Voeu, GD_IndisponibiliteSouple}; break;
        case GD_Priorite1: retirees = {GD_Priorite2}; break;
        case GD_Priorite2: retirees = {GD_Priorite1}; break;
        default: break;
        }
        for (TypeGenreDisponibilite r : retirees) EnleverArticleNumero(g, ANumeroArticle, r, ADebut, AFin, D);

        // 2. The weeks the blocking kind holds on a place are left out there.
        const TypeGenreDisponibilite bloquant = k == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
        for (uint32_t n : DuGenreNonVides(g, ANumeroArticle, bloquant)) {
            TypeDisponibilite b;
            if (!t->TryLireArticle(n, b)) continue;
            const TypeDomaine B = SemainesDisponibilite(b.DomaineDisponibilite);
            if (B.EstVide() || !SeChevauchentDisponibilite(ADebut, AFin, b.PlaceDebut, b.PlaceFin) || (B * D).EstVide())
                continue;
            if (ADebut < b.PlaceDebut) AjouterArticleNumero(g, ANumeroArticle, k, ADebut, b.PlaceDebut - 1, D);
            if (b.PlaceFin < AFin) AjouterArticleNumero(g, ANumeroArticle, k, b.PlaceFin + 1, AFin, D);
            if (!(D - B).EstVide()) AjouterArticleNumero(g, ANumeroArticle, k, ADebut, AFin, D - B);
            return;
        }

        // 3. and 4. Weeks no blocking kind holds on those places now: joined to the kind's.
        Fusionner(g, ANumeroArticle, k, ADebut, AFin, D);
    });
}

// The pieces re-added while joining or splitting carry weeks the kind already held (an
// availability's own weeks, or new ones cleared of the blocking kind): the replaced kinds and the
// blocking kind are not applied to them again. A priority held on weeks a hard unavailability
// took later would otherwise lose them when another priority is added beside it.
void TServiceDisponibilite::Fusionner(TypeGenreArticleDispo g, uint32_t ANumeroArticle, TypeGenreDisponibilite k,
                                      uint32_t ADebut, uint32_t AFin, const TypeDomaine& D) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    // 3. The same kind: joined, split or extended.
    for (uint32_t n : DuGenreNonVides(g, ANumeroArticle, k)) {
        TypeDisponibilite e;
        if (!t->TryLireArticle(n, e)) continue;
        const TypeDomaine W = SemainesDisponibilite(e.DomaineDisponibilite);
        if (W.EstVide()) continue;
        const bool chevauche = SeChevauchentDisponibilite(ADebut, AFin, e.PlaceDebut, e.PlaceFin);
        if (chevauche && W == D) {
            const uint32_t d1 = std::min(ADebut, e.PlaceDebut), d2 = std::max(AFin, e.PlaceFin);
            if (d1 == e.PlaceDebut && d2 == e.PlaceFin) return;
            Supprimer(n);
            Fusionner(g, ANumeroArticle, k, d1, d2, D);
            return;
        }
        if (chevauche) {
            TPartieDisponibilite gauche, droite;
            DecouperIntervallesDisponibilite(ADebut, AFin, e.PlaceDebut, e.PlaceFin, gauche, droite);
            Supprimer(n);
            Fusionner(g, ANumeroArticle, k, std::max(ADebut, e.PlaceDebut), std::min(AFin, e.PlaceFin), D + W);
            for (const TPartieDisponibilite& p : {gauche, droite})
                if (p.Presente) Fusionner(g, ANumeroArticle, k, p.Debut, p.Fin, p.DeLaNouvelle ? D : W);
            return;
        }
        const bool voisine = (AFin + 1 == e.PlaceDebut) || (ADebut > 0 && e.PlaceFin == ADebut - 1);
        if (voisine && W == D) {
            Supprimer(n);
            Fusionner(g, ANumeroArticle, k, std::min(ADebut, e.PlaceDebut), std::max(AFin, e.PlaceFin), D);
            return;
        }
    }

    // 4. Nothing to join.
    uint32_t cree = 0;
    Creer(g, ANumeroArticle, k, ADebut, AFin, D, cree);
}

void TServiceDisponibilite::EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                                 uint32_t AFin, const TypeDomaine& ADomaine) {
    const TypeGenreArticleDispo g = AGenreArticle;
    const TypeGenreDisponibilite k = AGenreDispo;
    const TypeDomaine D = SemainesDisponibilite(ADomaine);
    TXiDisponibilite* t = Base()->XiDisponibilite();
    EnTransaction([&] {
        for (uint32_t n : DuGenreNonVides(g, ANumeroArticle, k)) {
            TypeDisponibilite e;
            if (!t->TryLireArticle(n, e) || !SeChevauchentDisponibilite(ADebut, AFin, e.PlaceDebut, e.PlaceFin))
                continue;
            const TypeDomaine W = SemainesDisponibilite(e.DomaineDisponibilite);
            // One holding none of the weeks loses nothing: cut in pieces of equal weeks, it
            // would no longer be joined to its neighbours.
            if (W.EstDisjoint(D)) continue;
            TPartieDisponibilite gauche, droite;
            DecouperIntervallesDisponibilite(ADebut, AFin, e.PlaceDebut, e.PlaceFin, gauche, droite);
            const TypeDomaine R = W - D;
            if (R.EstVide())
                Supprimer(n);
            else {
                ModifierDomaine(n, R);
                ModifierPlaces(n, std::max(ADebut, e.PlaceDebut), std::min(AFin, e.PlaceFin));
            }
            for (const TPartieDisponibilite& p : {gauche, droite}) {
                if (!p.Presente) continue;
                if (p.DeLaNouvelle)
                    EnleverArticleNumero(g, ANumeroArticle, k, p.Debut, p.Fin, D);
                else {
                    uint32_t cree = 0;
                    Creer(g, ANumeroArticle, k, p.Debut, p.Fin, W, cree);
                }
            }
            // The narrowed piece now holds fewer weeks: a neighbour outside it, or a piece the
            // removal left beside it, may hold exactly those, and two such would stand apart.
            if (!R.EstVide()) JoindreVoisinesEgales(g, ANumeroArticle, k, n);
            return;
        }
    });
}

void TServiceDisponibilite::JoindreVoisinesEgales(TypeGenreArticleDispo g, uint32_t ANumeroArticle,
                                                  TypeGenreDisponibilite k, uint32_t ANumero) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    TypeDisponibilite e;
    if (!t->TryLireArticle(ANumero, e)) return;
    const TypeDomaine W = SemainesDisponibilite(e.DomaineDisponibilite);
    for (bool joint = true; joint;) {
        joint = false;
        for (uint32_t n : DuGenreNonVides(g, ANumeroArticle, k)) {
            TypeDisponibilite v;
            if (n == ANumero || !t->TryLireArticle(n, v)) continue;
            const bool avant = uint64_t(v.PlaceFin) + 1 == e.PlaceDebut, apres = uint64_t(e.PlaceFin) + 1 == v.PlaceDebut;
            if (!(avant || apres) || !(SemainesDisponibilite(v.DomaineDisponibilite) == W)) continue;
            Supprimer(n);
            e.PlaceDebut = std::min(e.PlaceDebut, v.PlaceDebut);
            e.PlaceFin = std::max(e.PlaceFin, v.PlaceFin);
            ModifierPlaces(ANumero, e.PlaceDebut, e.PlaceFin);
            joint = true;
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Bulk updates

void TServiceDisponibilite::RecalculerDomaines(const std::function<TypeDomaine(const TypeDomaine&)>& ANouveau) {
    TXiDisponibilite* t = Base()->XiDisponibilite();
    std::vector<uint32_t> toutes;
    t->TousLesNumeros(toutes);
    EnTransaction([&] {
        for (uint32_t n : toutes) {
            TypeDisponibilite d;
            if (!t->TryLireArticle(n, d) || d.GenreArticle == GA_Cours) continue;
            const TypeDomaine r = SemainesDisponibilite(ANouveau(d.DomaineDisponibilite));
            if (r.EstVide())
                Supprimer(n);
            else
                ModifierDomaine(n, r);
        }
    });
}

void TServiceDisponibilite::MAJDisposRessourcesSurChangementAnneeScolaire(
    bool AConserverPeriodes, const TypeDomaine& ADomaineReference1, const TypeDomaine& ADomaineReference2,
    int32_t ADerniereSemaine,
    int32_t AAncienneDerniereSemaine, const TypeDomainesFrequences& ADomaineFrequences) {
    if (!AConserverPeriodes) {
        const TypeDomaine reference =
            SemainesDisponibilite(ADomaineReference1 + ADomaineReference2) * SemainesRepresentativesDisponibilite(Base());
        TBaseXiBrv* b = Base();
        EnTransaction([&] {
            std::vector<uint32_t> numeros;
            b->XiProfesseur()->TousLesNumeros(numeros);
            for (uint32_t n : numeros) ReconstruireDisponibilitesRessource(Professeur, n, reference, ADomaineFrequences);
            b->XiClasse()->TousLesNumeros(numeros);
            for (uint32_t n : numeros) ReconstruireDisponibilitesRessource(Classe, n, reference, ADomaineFrequences);
            b->XiSalle()->TousLesNumeros(numeros);
            for (uint32_t n : numeros) ReconstruireDisponibilitesRessource(Salle, n, reference, ADomaineFrequences);
        });
        return;
    }
    const int64_t n = std::max(ADerniereSemaine, 0), a0 = AAncienneDerniereSemaine;
    RecalculerDomaines([&](const TypeDomaine& W) {
        if (n < a0) return W - SemainesEntreDisponibilite(n + 1, 52);
        TypeDomaine r = W - SemainesEntreDisponibilite(a0 + 1, 52);
        const TypeDomaine ajout = SemainesEntreDisponibilite(a0 + 1, n);
        for (TypeFrequencePlace q : {QZ1, QZ2}) {
            // The last week of the old year in that fortnight decides whether the new weeks join.
            int64_t derniere = 0;
            for (int64_t w = std::min<int64_t>(a0, 52); w >= 1 && !derniere; --w)
                if (ADomaineFrequences[q].Contient(uint32_t(w))) derniere = w;
            if (derniere && r.Contient(uint32_t(derniere))) r = r + (ajout * ADomaineFrequences[q]);
        }
        return r;
    });
}

void TServiceDisponibilite::ReconstruireDisponibilitesRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                               const TypeDomaine& AReference,
                                                               const TypeDomainesFrequences& AFrequences) {
    if (AGenre != Professeur && AGenre != Classe && AGenre != Salle)
        throw EArgumentInvalide(u"Seuls les professeurs, classes et salles portent les indisponibilités");
    TBaseXiBrv* b = Base();
    if (b->RequetesDisponibilite()->RessourceDeDisponibilite(AGenre, ARessource) != ARessource) return;
    const TypeGenreArticleDispo genre = AGenre == Classe ? GA_Classe : AGenre == Salle ? GA_Salle : GA_Professeur;
    EnTransaction([&] {
        TypeGrillesTlxRessource grilles;
        b->RequetesCalculDisponibilite()->InitialiserGrilles(grilles);
        b->RequetesCalculDisponibilite()->CalculerDisponibiliteRessource(AGenre, ARessource, false, AReference, false,
                                                                         grilles);
        SupprimerTableau(b->XiDisponibilite()->NumerosDisponibilitesDeLArticle(ARessource, genre), OOT_ContinuerSiErreur);
        constexpr uint32_t masque = 0x7F000000;
        for (int q = 0; q < 2; ++q) {
            const TypeSimpleTlxRessource& g = grilles[q];
            const TypeDomaine& semaines = AFrequences[q == 0 ? QZ1 : QZ2];
            for (uint32_t debut = 0; debut < g.size();) {
                const uint32_t drapeaux = g[debut] & masque;
                uint32_t fin = debut;
                while (fin + 1 < g.size() && (g[fin + 1] & masque) == drapeaux) ++fin;
                if (drapeaux)
                    AjouterArticleNumero(genre, ARessource, GenreDesDrapeauxDisponibilite(drapeaux), debut, fin, semaines);
                debut = fin + 1;
            }
        }
    });
}

void TServiceDisponibilite::MAJDisposRessourcesSurModifAnneeScolaireEnCours(
    int32_t ADecalage, const TypeDomaine& ANouvellesSemainesFeriees, const TypeDomainesFrequences& AAncienDomainesFrequences) {
    TRequetesDomaines* requetes = Base()->RequetesDomaines();
    const TypeDomainesFrequences& f0 = AAncienDomainesFrequences;
    // Each fortnight's part of the weeks moves with the year as the fortnights themselves do;
    // weeks in neither old fortnight are not carried over.
    RecalculerDomaines([&](const TypeDomaine& W) {
        TypeDomaine q1, q2;
        requetes->DecalerQuinzaines(ADecalage, ANouvellesSemainesFeriees, f0[H], f0[QZ1], f0[QZ2], W * f0[QZ1],
                                    W * f0[QZ2], q1, q2);
        return q1 + q2;
    });
}

void TServiceDisponibilite::MAJDomainesDisposRessourcesSurModificationPeriode(uint32_t, bool AOnDeplaceVersLaDroite,
                                                                              uint32_t ASemainedepart,
                                                                              uint32_t AOffset) {
    const TypeDomainesFrequences& f = Base()->ParametresAnnee()->DomainesFrequences();
    const int64_t depart = ASemainedepart, decalage = AOffset;
    uint32_t reference[2] = {0, 0};
    for (int q = 0; q < 2; ++q) {
        const TypeDomaine& quinzaine = f[q == 0 ? QZ1 : QZ2];
        if (AOnDeplaceVersLaDroite) {
            for (int64_t w = std::min<int64_t>(depart - 1, 52); w >= 1 && !reference[q]; --w)
                if (quinzaine.Contient(uint32_t(w))) reference[q] = uint32_t(w);
        } else {
            for (int64_t w = std::max<int64_t>(depart, 1); w <= 52 && !reference[q]; ++w)
                if (quinzaine.Contient(uint32_t(w))) reference[q] = uint32_t(w);
        }
    }
    const TypeDomaine deplacees = AOnDeplaceVersLaDroite ? SemainesEntreDisponibilite(depart, depart + decalage)
                                                         : SemainesEntreDisponibilite(depart - decalage, depart - 1);
    RecalculerDomaines([&](const TypeDomaine& W) {
        TypeDomaine r = W - deplacees;
        for (int q = 0; q < 2; ++q)
            if (reference[q] && r.Contient(reference[q])) r = r + (deplacees * f[q == 0 ? QZ1 : QZ2]);
        return r;
    });
}

void TServiceDisponibilite::MettreAJourIndisponibilitesSurChangementDomainesFrequences(
    const TypeDomainesFrequences& AAncienDomainesFrequences, const TypeDomainesFrequences& ANouveauDomainesFrequences) {
    // The periods' first weeks cut the year into segments.
    TXiPeriodeCalendrier* periodes = Base()->XiPeriodeCalendrier();
    std::vector<uint32_t> numeros;
    periodes->TousLesNumeros(numeros);
    std::vector<uint32_t> coupures;
    for (uint32_t n : numeros) {
        TypePeriodeCalendrier p;
        if (!periodes->TryLireArticle(n, p)) continue;
        for (uint32_t w = 1; w <= 52; ++w)
            if (p.DomainePeriode.Contient(w)) {
                if (w != 1) coupures.push_back(w);
                break;
            }
    }
    std::sort(coupures.begin(), coupures.end());
    coupures.erase(std::unique(coupures.begin(), coupures.end()), coupures.end());
    std::vector<TypeDomaine> segments;
    uint32_t debut = 1;
    for (uint32_t c : coupures) {
        segments.push_back(SemainesEntreDisponibilite(debut, c - 1));
        debut = c;
    }
    segments.push_back(SemainesEntreDisponibilite(debut, 52));
    RecalculerDomaines([&](const TypeDomaine& W) {
        TypeDomaine r;
        for (const TypeDomaine& s : segments) {
            if ((W * s).EstVide()) continue;
            for (TypeFrequencePlace q : {QZ1, QZ2})
                if (((s * AAncienDomainesFrequences[q]) - W).EstVide()) r = r + (s * ANouveauDomainesFrequences[q]);
        }
        return r;
    });
}
