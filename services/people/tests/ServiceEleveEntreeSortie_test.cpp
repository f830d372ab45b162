// Entry and exit dates against the class memberships: the membership service's stand-in notes
// what the pupil service asks of it, for each way the dates can move around the first and last
// class.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "services/marks/ServiceRelationEleveJeuCoefficient.h"
#include "services/people/ServiceEleve.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

namespace {

struct Affectation {
    uint32_t Classe;
    double Debut, Fin;
    bool Partiel;
    bool operator==(const Affectation&) const = default;
};

std::ostream& operator<<(std::ostream& AFlux, const Affectation& A) {
    return AFlux << "{" << A.Classe << ", " << A.Debut << ", " << A.Fin << ", " << A.Partiel << "}";
}

} // namespace

TEST(ServiceEleveEntreeSortie, TheMembershipsFollowTheDates) {
    TBasePersonnesEssai B;
    TRemplacantEssai& ressources = B.Remplacer<IServiceGestionRessourcesDeleve>();
    std::vector<Affectation> faites;
    ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_AffecterLEleveALaClasseEntreLesDates] = [&](TCadreAppel c) {
        faites.push_back({*static_cast<uint32_t*>(c[2]), double(*static_cast<TDateTime*>(c[3])),
                          double(*static_cast<TDateTime*>(c[4])), *static_cast<bool*>(c[5])});
    };
    ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
    const double p = B.Base()->ParametresAnnee()->PremiereDate();
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = B.Base()->XiClasse()->ProchainIdent();
    const uint32_t classe = B.Base()->XiClasse()->CreerArticleSansControle(c);
    // Each case on a pupil of its own, in the class from day 10 to day 100 of the year, entered on
    // day 10 and gone on day 100.
    auto eleve = [&](const String& ANom) {
        uint32_t n = 0;
        eleves->Creer(ANom, u"Léa", TDateTime(40000), n);
        TypeEleve e = B.Eleve(n);
        e.DateEntreeEtablissement = TDateTime(p + 10);
        e.DateSortieEtablissement = TDateTime(p + 100);
        B.Eleves()->ModifierArticle(n, e);
        TypeRelationRessourceEleve l{B.Base()->XiRelationRessourceEleve()->ProchainIdent(), Classe, classe, n,
                                     TDateTime(p + 10), TDateTime(p + 100)};
        B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(l);
        return n;
    };
    struct Cas {
        const char* Libelle;
        std::function<void(uint32_t)> Appel;
        std::vector<Affectation> Attendues;
    };
    const Cas cas[] = {
        {"an earlier entry stretches the first class back",
         [&](uint32_t n) { eleves->ModifierDateEntreeEtablissement(n, TDateTime(p + 5), true); },
         {{classe, p + 5, p + 9, true}}},
        {"an earlier entry without the flag leaves it", [&](uint32_t n) { eleves->ModifierDateEntreeEtablissement(n, TDateTime(p + 5), false); },
         {}},
        {"a later entry takes the pupil out of its classes before it",
         [&](uint32_t n) { eleves->ModifierDateEntreeEtablissement(n, TDateTime(p + 20), true); }, {{0, 0, p + 19, false}}},
        {"a later exit stretches the last class on", [&](uint32_t n) { eleves->ModifierDateSortieEtablissement(n, TDateTime(p + 120), true); },
         {{classe, p + 101, p + 120, true}}},
        {"an earlier exit takes the pupil out of its classes after it",
         [&](uint32_t n) { eleves->ModifierDateSortieEtablissement(n, TDateTime(p + 50), true); },
         {{0, p + 51, DateFinOuverte, false}}},
        {"an exit cleared is the open end, up to which the last class is stretched",
         [&](uint32_t n) { eleves->ModifierDateSortieEtablissement(n, TDateTime(0), true); },
         {{classe, p + 101, DateFinOuverte, true}}},
    };
    int i = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const uint32_t n = eleve(Format(u"Eleve%d", ++i));
        faites.clear();
        k.Appel(n);
        EXPECT_EQ(faites, k.Attendues);
    }
}

// Carried into the new year without its schooling, a pupil empties every GAEV part of the base,
// of its own pupils and the others', leaves the other parts to the change-of-year treatment,
// and hands that treatment its own memberships only.
TEST(ServiceEleveEntreeSortie, TheChangeOfYearWithoutSchoolingEmptiesEveryGaevPart) {
    TBasePersonnesEssai B;
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& ressources = B.Remplacer<IServiceGestionRessourcesDeleve>();
    std::vector<std::pair<uint32_t, uint32_t>> enleves;
    ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeLaPartieEntreLesDates] = [&](TCadreAppel c) {
        enleves.emplace_back(*static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]));
    };
    std::vector<uint32_t> traites;
    // The course services' own treatment is put back after the case, for the tests that follow.
    const TTraitementAppartenancesSurChangementAnnee cours = RecenserTraitementAppartenancesSurChangementAnnee(
        [&](TBaseXiBrv*, uint32_t AEleve, TDateTime, TDateTime, TDateTime, TDateTime) { traites.push_back(AEleve); });
    ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
    const double p = b->ParametresAnnee()->PremiereDate(), d = b->ParametresAnnee()->DerniereDate();
    uint32_t e1 = 0, e2 = 0, e3 = 0;
    eleves->Creer(u"Un", u"Léa", TDateTime(40000), e1);
    eleves->Creer(u"Deux", u"Paul", TDateTime(40000), e2);
    eleves->Creer(u"Trois", u"Jean", TDateTime(40000), e3);
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(c);
    auto partie = [&](const String& ANom, bool AGaev) {
        TypePartition t{};
        b->XiPartition()->RemplirArticleDefaut(t);
        t.Nom = ANom;
        t.NumeroClasse = classe;
        t.Gaev = AGaev;
        t.Ident = b->XiPartition()->ProchainIdent();
        TypePartieDeClasse x{};
        b->XiPartieDeClasse()->RemplirArticleDefaut(x);
        x.Nom = ANom;
        x.NumeroClasse = classe;
        x.NumeroPartition = b->XiPartition()->CreerArticleSansControle(t);
        x.Ident = b->XiPartieDeClasse()->ProchainIdent();
        return b->XiPartieDeClasse()->CreerArticleSansControle(x);
    };
    const uint32_t fixe = partie(u"Fixe", false), gaev1 = partie(u"Gaev1", true), gaev2 = partie(u"Gaev2", true);
    for (auto [eleve, genre, ressource] : {std::tuple{e1, Classe, classe}, std::tuple{e1, PartieDivision, gaev1},
                                           std::tuple{e2, PartieDivision, gaev1}, std::tuple{e2, PartieDivision, fixe},
                                           std::tuple{e3, PartieDivision, gaev2}, std::tuple{e3, PartieDivision, fixe}}) {
        TypeRelationRessourceEleve l{b->XiRelationRessourceEleve()->ProchainIdent(), genre, ressource, eleve,
                                     TDateTime(p - 364), TDateTime(d - 364)};
        b->XiRelationRessourceEleve()->CreerArticleSansControle(l);
    }

    eleves->TtSurChangementAnneeScolaire(e1, true, false, false, false, false, TDateTime(p - 364), TDateTime(d - 364));
    RecenserTraitementAppartenancesSurChangementAnnee(cours);
    std::sort(enleves.begin(), enleves.end());
    EXPECT_EQ(enleves, (std::vector<std::pair<uint32_t, uint32_t>>{{e1, gaev1}, {e2, gaev1}, {e3, gaev2}}));
    EXPECT_EQ(traites, std::vector<uint32_t>{e1});
}

// Over an array of pupils carried without their schooling, on a base of several classes each with
// a fixed and a GAEV partition of two parts, every GAEV part of the base ends empty, also a
// pupil's outside the array, whichever element empties them: the first one, or the next when the
// first is deleted or fails (its emptying rolled back with the rest of it). The other memberships
// are moved by the change-of-year treatment of the pupils that succeed, and only theirs.
TEST(ServiceEleveEntreeSortie, AnArrayCarriedWithoutSchoolingLeavesEveryGaevPartOfTheBaseEmpty) {
    enum TypePremier { Garde, Sorti, Echoue };
    struct Cas {
        const char* Libelle;
        TypePremier Premier;
    };
    const Cas cas[] = {{"every pupil kept", Garde}, {"the first pupil deleted", Sorti}, {"the first pupil failing", Echoue}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TBasePersonnesEssai B;
        TBaseXiBrvEssai* b = B.Base();
        TXiRelationRessourceEleve* liens = b->XiRelationRessourceEleve();
        const TDateTime tout(0), fin(DateFinOuverte);
        // The memberships' owner, doing its contract on the table.
        TRemplacantEssai& ressources = B.Remplacer<IServiceGestionRessourcesDeleve>();
        ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeLaPartieEntreLesDates] = [&](TCadreAppel c) {
            const uint32_t eleve = *static_cast<uint32_t*>(c[1]), partie = *static_cast<uint32_t*>(c[2]);
            for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(eleve, PartieDivision, tout, fin))
                if (liens->GetArticle(n, 1)->Contenu().NumeroRessource == partie) liens->Supprimer(n);
        };
        ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeSesClassesEntreLesDates] = [&](TCadreAppel c) {
            const uint32_t eleve = *static_cast<uint32_t*>(c[1]);
            for (TypeGenreRessource g : {Classe, PartieDivision})
                for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(eleve, g, tout, fin)) liens->Supprimer(n);
        };
        const double p = b->ParametresAnnee()->PremiereDate(), d = b->ParametresAnnee()->DerniereDate();
        const TDateTime ancienneP(p - 364), ancienneD(d - 364);
        ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
        std::vector<uint32_t> tableau;
        uint32_t dehors = 0;
        for (uint32_t classe = 0; classe < 3; ++classe) {
            TypeClasse c{};
            b->XiClasse()->RemplirArticleDefaut(c);
            c.Nom = Format(u"C%u", classe);
            c.Ident = b->XiClasse()->ProchainIdent();
            const uint32_t numeroClasse = b->XiClasse()->CreerArticleSansControle(c);
            std::vector<uint32_t> parties[2];
            for (bool gaev : {false, true}) {
                TypePartition t{};
                b->XiPartition()->RemplirArticleDefaut(t);
                t.Nom = gaev ? u"Ateliers" : u"Groupes";
                t.NumeroClasse = numeroClasse;
                t.Gaev = gaev;
                t.Ident = b->XiPartition()->ProchainIdent();
                const uint32_t partition = b->XiPartition()->CreerArticleSansControle(t);
                for (const char16_t* nom : {u"1", u"2"}) {
                    TypePartieDeClasse x{};
                    b->XiPartieDeClasse()->RemplirArticleDefaut(x);
                    x.Nom = t.Nom + nom;
                    x.NumeroClasse = numeroClasse;
                    x.NumeroPartition = partition;
                    x.Ident = b->XiPartieDeClasse()->ProchainIdent();
                    parties[gaev].push_back(b->XiPartieDeClasse()->CreerArticleSansControle(x));
                }
            }
            for (uint32_t i = 0; i < 3; ++i) {
                uint32_t e = 0;
                eleves->Creer(Format(u"E%u%u", classe, i), u"Léa", TDateTime(40000), e);
                for (auto [genre, ressource] : {std::pair{Classe, numeroClasse}, std::pair{PartieDivision, parties[0][i % 2]},
                                                std::pair{PartieDivision, parties[1][(i + classe) % 2]}}) {
                    TypeRelationRessourceEleve l{liens->ProchainIdent(), genre, ressource, e, ancienneP, ancienneD};
                    liens->CreerArticleSansControle(l);
                }
                // The last pupil of the last class stays outside the array.
                if (classe == 2 && i == 2)
                    dehors = e;
                else
                    tableau.push_back(e);
            }
        }
        if (k.Premier == Sorti) {
            TypeEleve e = B.Eleve(tableau[0]);
            e.DateSortieEtablissement = TDateTime(double(ancienneD) - 30);
            B.Eleves()->ModifierArticle(tableau[0], e);
        }
        const TTraitementAppartenancesSurChangementAnnee cours = RecenserTraitementAppartenancesSurChangementAnnee(
            [&](TBaseXiBrv*, uint32_t AEleve, TDateTime, TDateTime ANouvellePremiere, TDateTime, TDateTime ANouvelleDerniere) {
                for (TypeGenreRessource g : {Classe, PartieDivision})
                    for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(AEleve, g, tout, fin)) {
                        TypeRelationRessourceEleve l;
                        liens->LireArticle(n, l);
                        l.DateDebut = ANouvellePremiere;
                        l.DateFin = ANouvelleDerniere;
                        liens->ModifierArticle(n, l);
                    }
                if (k.Premier == Echoue && AEleve == tableau[0]) throw Exception(u"Traitement refusé");
            });

        ComPtr<IResultat> r = eleves->TtTableauSurChangementAnneeScolaire(
            tableau, true, false, false, k.Premier == Sorti, false, ancienneP, ancienneD, OOT_ContinuerSiErreur);
        RecenserTraitementAppartenancesSurChangementAnnee(cours);

        std::vector<uint32_t> echecs;
        if (r) Supports<IResultatOperationTableau>(r)->NumerosEnErreur(echecs);
        EXPECT_EQ(echecs, k.Premier == Echoue ? std::vector<uint32_t>{tableau[0]} : std::vector<uint32_t>{});
        EXPECT_EQ(B.Eleves()->Existe(tableau[0]), k.Premier != Sorti);
        // Left: each pupil's class and fixed part, moved onto the new year when its change
        // succeeded; no GAEV membership.
        using Lien = std::tuple<uint32_t, TypeGenreRessource, double>;
        std::vector<Lien> attendus, restants;
        for (uint32_t e : tableau) {
            if (e == tableau[0] && k.Premier == Sorti) continue;
            const double debut = e == tableau[0] && k.Premier == Echoue ? double(ancienneP) : p;
            attendus.insert(attendus.end(), {{e, Classe, debut}, {e, PartieDivision, debut}});
        }
        attendus.insert(attendus.end(), {{dehors, Classe, double(ancienneP)}, {dehors, PartieDivision, double(ancienneP)}});
        for (auto it = liens->GetEnumerator(); it.Suivant();) {
            const TypeRelationRessourceEleve& l = it.Article();
            restants.emplace_back(l.NumeroEleve, l.GenreRessource, double(l.DateDebut));
            if (l.GenreRessource == PartieDivision) {
                EXPECT_FALSE(b->XiPartieDeClasse()->PartitionEstGaev(l.NumeroRessource)) << l.NumeroEleve;
            }
        }
        std::sort(attendus.begin(), attendus.end());
        std::sort(restants.begin(), restants.end());
        EXPECT_EQ(restants, attendus);
    }
}

// Carried into the new year with its schooling, a pupil loses its coefficient-set links and the
// resource modifications recorded of it, each through its owner's service.
TEST(ServiceEleveEntreeSortie, TheChangeOfYearTakesCoefficientSetLinksAndResourceModifications) {
    TBasePersonnesEssai B;
    TBaseXiBrvEssai* b = B.Base();
    TServiceInvocable::Creer<TServiceRelationEleveJeuCoefficient>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceModificationRessource>(B.Liste.get(), b);
    ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
    const double p = b->ParametresAnnee()->PremiereDate(), d = b->ParametresAnnee()->DerniereDate();
    uint32_t e1 = 0, e2 = 0;
    eleves->Creer(u"Un", u"Léa", TDateTime(40000), e1);
    eleves->Creer(u"Deux", u"Paul", TDateTime(40000), e2);
    for (uint32_t eleve : {e1, e2}) {
        TypeRelationEleveJeuCoefficient j{b->XiRelationEleveJeuCoefficient()->ProchainIdent(), eleve, 0, 0};
        b->XiRelationEleveJeuCoefficient()->CreerArticleSansControle(j);
        TypeModificationRessource m{};
        m.Ident = b->XiModificationRessource()->ProchainIdent();
        m.GenreRessourceEx = EleveEx;
        m.NumeroRessource = eleve;
        b->XiModificationRessource()->CreerArticleSansControle(m);
    }

    eleves->TtSurChangementAnneeScolaire(e1, true, true, false, false, false, TDateTime(p - 364), TDateTime(d - 364));

    // Only the other pupil's rows are left.
    ASSERT_EQ(b->XiRelationEleveJeuCoefficient()->NombreArticles(), 1u);
    ASSERT_EQ(b->XiModificationRessource()->NombreArticles(), 1u);
    TypeRelationEleveJeuCoefficient j;
    b->XiRelationEleveJeuCoefficient()->LireArticle(b->XiRelationEleveJeuCoefficient()->TousLesNumeros()[0], j);
    EXPECT_EQ(j.NumeroEleve, e2);
    TypeModificationRessource m;
    b->XiModificationRessource()->LireArticle(b->XiModificationRessource()->TousLesNumeros()[0], m);
    EXPECT_EQ(m.NumeroRessource, e2);
}
