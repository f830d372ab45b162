// The urgency evaluation: the candidate order, the distance in the day, the saturating score
// arithmetic and the per-day count as tables; the edge cases of a whole evaluation on small
// fixtures; and on random schools the best and second places, the count of open places and the
// score against a model that sorts every candidate of the grid.

#include "engine/evaluation/WinEvaluation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/evaluation/tests/EvaluationEssai.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

constexpr int32_t CInf = 2147483647;

TEST(CandidatUrgence, OrdreDesCandidats) {
    struct Cas {
        TypeCandidatPlace X, Y;
        bool Attendu;
    };
    // Place, week, value, distance, relaxed; 10 places a day.
    const Cas cas[] = {
        {{0, SemaineA, 5, 0, false}, {1, SemaineA, 4, 0, false}, true},
        {{0, SemaineA, 4, 0, false}, {1, SemaineA, 5, 0, false}, false},
        // A relaxed place never beats an open one, whatever the values.
        {{0, SemaineA, 100, 0, true}, {1, SemaineA, -100, 9, false}, false},
        {{1, SemaineA, -100, 9, false}, {0, SemaineA, 100, 0, true}, true},
        {{1, SemaineA, 7, 9, false}, {0, SemaineA, 7, 0, true}, true},
        {{0, SemaineA, 7, 0, true}, {1, SemaineA, 7, 9, false}, false},
        {{0, SemaineA, 5, 0, true}, {1, SemaineA, 4, 0, true}, true},
        // Equal values: the smaller distance, then the earlier position in the day.
        {{3, SemaineA, 5, 1, false}, {2, SemaineA, 5, 2, false}, true},
        {{14, SemaineA, 5, 2, false}, {3, SemaineA, 5, 2, false}, false},
        {{13, SemaineA, 5, 2, false}, {4, SemaineA, 5, 2, false}, true},
        {{12, SemaineB, 5, 2, false}, {4, SemaineA, 5, 2, false}, true},
        // Equal in every respect: the kept one stays.
        {{4, SemaineB, 5, 2, false}, {4, SemaineA, 5, 2, false}, false},
        {{4, SemaineA, -CInf, 2, true}, {4, SemaineA, -CInf, 2, true}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MeilleurCandidat(c.X, c.Y, 10), c.Attendu)
            << c.X.Place << "/" << c.X.Valeur << " vs " << c.Y.Place << "/" << c.Y.Valeur;
}

TEST(CandidatUrgence, ArithmetiqueSaturee) {
    const std::tuple<int32_t, int32_t, int32_t, int32_t> cas[] = {
        // a, b, a + b, a * b
        {3, 4, 7, 12},
        {CInf, -5, CInf, -CInf},
        {-CInf, 5, -CInf, -CInf},
        {2000000000, 2000000000, CInf, CInf},
        {-2000000000, -2000000000, -CInf, CInf},
        {0, CInf, CInf, 0},
        {-10, 0, -10, 0},
    };
    for (const auto& [a, b, somme, produit] : cas) {
        EXPECT_EQ(SommeUrgence(a, b), somme) << a << " + " << b;
        EXPECT_EQ(ProduitUrgence(a, b), produit) << a << " * " << b;
    }
}

class Urgence : public EvaluationEssai {};

TEST_F(Urgence, DistanceDansLaJournee) {
    // Lunch break from place 4 of each day.
    TypeDemiPension dp = B->ParametresGrille()->DemiPension();
    dp.FDebutDemiPension = 4;
    dp.FFinDemiPension = 6;
    B->ParametresGrille()->ChargerDemiPension(dp);
    InitialiserPlacesRepasParJour();
    struct Cas {
        uint32_t Place, Duree;
        bool Regrouper;
        uint32_t Attendu;
    };
    const Cas cas[] = {
        {13, 2, false, 3}, // position in the day without grouping
        {1, 2, true, 1},   // ends at 3, before the break: 4 - 3
        {2, 2, true, 0},   // ends right at the break
        {6, 1, true, 2},   // starts after the break start: 6 - 4
        {14, 1, true, 0},
        {3, 3, true, 1},   // runs over the break start: 4 - 3
    };
    for (const Cas& c : cas) {
        B->ParametresCalculateur()->SetRegrouperAutourDemiPension(c.Regrouper);
        EXPECT_EQ(DistanceDansJournee(c.Place, c.Duree), c.Attendu) << c.Place << "+" << c.Duree;
    }
}

TEST_F(Urgence, PlacesParJourSansLesJoursLesPlusRiches) {
    TValeursPlaces grille(Info);
    // Day 0: 10 open, day 1: 4 open, day 2: 10 open, days 3 and 4: none.
    for (uint32_t p = 10; p < 16; ++p)
        grille.InterdirePlace(CDomainePlein, p, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    for (uint32_t p = 30; p < 50; ++p)
        grille.InterdirePlace(CDomainePlein, p, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    const std::tuple<uint32_t, int32_t, int32_t> cas[] = {{0, 24, 24}, {1, 24, 14}, {2, 24, 4}, {3, 24, 0}, {6, 24, 0}};
    for (const auto& [k, n, r] : cas) {
        int32_t nombre = -1, laisses = -1;
        CompterPlacesParJour(grille, k, SemainesEssai({3, 4}), nombre, laisses);
        EXPECT_EQ(std::pair(nombre, laisses), std::pair(n, r)) << k;
    }
    int32_t nombre = -1, laisses = -1;
    CompterPlacesParJour(grille, 1, CDomaineVide, nombre, laisses);
    EXPECT_EQ(std::pair(nombre, laisses), std::pair(0, 0));
}

TEST_F(Urgence, CoursInvalideRendUnResultatNul) {
    CreerJeu();
    const uint32_t sansDuree = CoursEtat(0, 0, APoser);
    const uint32_t autreStatut = CoursEtat(0, 1, APoser);
    ModifierCours(autreStatut, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });
    for (uint32_t c : {sansDuree, autreStatut}) {
        TTraceCalculEssai trace({tcEvaluationUrgence});
        TypeEvaluationUrgence e;
        e.MeilleurePlace = 9;
        e.NonUrgence = 9;
        EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
        EXPECT_EQ(e.MeilleurePlace, 0u);
        EXPECT_EQ(e.NonUrgence, 0);
        EXPECT_EQ(e.NombrePlacesPossibles, 0);
        EXPECT_NE(std::find(trace.Lignes().begin(), trace.Lignes().end(), "+++ Cours invalide, exit !"), trace.Lignes().end());
    }
}

TEST_F(Urgence, SansPlaceOuAvecUneSeule) {
    CreerJeu();
    B->ParametresCalculateur()->SetOptionCalcul(Esthetique, 1);
    B->ParametresCalculateur()->SetOptionCalcul(TrouQuinzaine, 0);
    const uint32_t prof = Prof();
    // A whole-day course of the teacher, the teacher taken on days 1 to 4: one place left.
    const uint32_t unePlace = CoursEtat(0, 10, APoser);
    Lien(unePlace, Professeur, prof);
    for (uint32_t j = 1; j < 5; ++j) Lien(CoursEtat(j * 10, 10, Pose), Professeur, prof);
    // Longer than a day: no place.
    const uint32_t aucune = CoursEtat(0, 11, APoser);
    Lien(aucune, Professeur, prof);
    Lien(aucune, Salle, UneSalle());
    const TypeDomaine semaines = SemainesEssai({5, 6, 7, 8});
    const uint32_t pps = std::max<uint32_t>(Info.PlacesParSequence, 1);

    TypeEvaluationUrgence e;
    EvaluerUrgenceCoursParDefaut(aucune, semaines, e);
    EXPECT_EQ(e.MeilleurePlace, Info.PlacesParSemaine);
    // No place: the weeks applied, each week as the representative of its class (this year's
    // one period and two fortnights have weeks 1 and 2).
    EXPECT_EQ(e.DomaineRetenu, SemainesEssai({1, 2}));
    EXPECT_EQ(e.NombrePlacesPossibles, 0);
    EXPECT_EQ(e.NonUrgence, -10 * int32_t(2 * 11 / pps * 31 + 2));
    EXPECT_EQ(BorneInfEvaluationRessource, -CInf / 2);
    EXPECT_EQ(BorneSupEvaluationRessource, CInf / 2);

    EvaluerUrgenceCoursParDefaut(unePlace, semaines, e);
    EXPECT_EQ(e.MeilleurePlace, 0u);
    EXPECT_EQ(e.MeilleureSemaine, SemaineAB);
    EXPECT_EQ(e.NombrePlacesPossibles, 1);
    // The second best stays empty: fewer than two best places, then one place on one day.
    EXPECT_EQ(e.NonUrgence, -10 * int32_t(2 * 10 / pps * 31 + 1) + 10 * 1 * 1);

    // The score's steps in the trace.
    B->ParametresCalculateur()->SetOptionCalcul(Esthetique, 2);
    B->ParametresCalculateur()->SetOptionCalcul(TrouQuinzaine, -1);
    ModifierCours(unePlace, [](TypeCours& c) { c.Periode = SemaineA; });
    {
        TTraceCalculEssai trace({tcEvaluationUrgence});
        EvaluerUrgenceCoursParDefaut(unePlace, semaines, e);
        // Place 0 of week B is the second best: the difference of the two, 0.
        const std::vector<std::string> attendu{"+++ Evaluation urgences cours " + std::to_string(unePlace),
                                               "    NonUrgence = 0 (diff\u00e9rence des 2 mp)",
                                               "    NonUrgence * 2 = 0 (OptionsCalcul [Esthetique])",
                                               "    LNombrePlacesNonSucrees = 1, LNombrePlaces = 1 :",
                                               "    NonUrgence + produit * 10 = 10",
                                               "    NonUrgence - 800 = -790 (superposition quinzaines)"};
        std::vector<std::string> lignes;
        for (const std::string& l : trace.Lignes())
            if (l.starts_with("+++") || l.starts_with("    NonUrgence") || l.starts_with("    LNombre"))
                lignes.push_back(l);
        EXPECT_EQ(lignes, attendu);
        EXPECT_EQ(e.NombrePlacesPossibles, 2); // weeks A and B
    }

    // Without any link the bounds are the infinities.
    EvaluerUrgenceCoursParDefaut(CoursEtat(0, 1, APoser), semaines, e);
    EXPECT_EQ(BorneInfEvaluationRessource, -CInf);
    EXPECT_EQ(BorneSupEvaluationRessource, CInf);
}

TEST_F(Urgence, QuinzainesComptentChaquePlaceDeuxFois) {
    CreerJeu();
    B->ParametresCalculateur()->SetOptionCalcul(Esthetique, 0);
    B->ParametresCalculateur()->SetOptionCalcul(TrouQuinzaine, -1);
    const uint32_t hebdo = CoursEtat(0, 10, APoser, SemaineAB);
    TypeEvaluationUrgence e;
    EvaluerUrgenceCoursParDefaut(hebdo, CDomainePlein, e);
    EXPECT_EQ(e.NombrePlacesPossibles, 5);
    // Esthetique 0 clears the score before the place term; no fortnight penalty weekly.
    EXPECT_EQ(e.NonUrgence, 10 * 5 * 5);
    for (TypeGenrePeriode genre : {SemaineA, SemaineB, SemaineQ}) {
        const uint32_t c = CoursEtat(0, 10, APoser, genre);
        EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
        EXPECT_EQ(e.NombrePlacesPossibles, 10) << int(genre);
        EXPECT_EQ(e.MeilleureSemaine, SemaineA) << int(genre);
        EXPECT_EQ(e.NonUrgence, 10 * 5 * 5 - 800) << int(genre);
    }
}

TEST_F(Urgence, CoursPlaceGardeSaPlaceCommeMeilleure) {
    // Place 7 is worth the most; the course sits at 3.
    CreerJeu([](uint32_t, uint32_t p) { return p == 7 ? 50 : p == 3 ? 20 : 0; });
    B->ParametresCalculateur()->SetOptionCalcul(Esthetique, 1);
    B->ParametresCalculateur()->SetOptionCalcul(TrouQuinzaine, 0);
    for (TypeEtatCours etat : {Pose, Impose}) {
        const uint32_t c = CoursEtat(3, 1, etat);
        TypeEvaluationUrgence e;
        EvaluerUrgenceCoursParDefaut(c, CDomainePlein, e);
        EXPECT_EQ(e.MeilleurePlace, 7u);
        EXPECT_EQ(e.PlaceAmeliorable, etat == Pose);
        // The best becomes second and the current place best: 50 - 20, plus the place term.
        EXPECT_EQ(e.NonUrgence, 30 + 10 * 50 * 50) << int(etat);
    }
}

TEST_F(Urgence, CoursContraintsParMatiere) {
    CreerJeu();
    const uint32_t classe = UneClasse(), partie = Partie(classe), prof = Prof();
    uint32_t m[5];
    for (uint32_t& x : m) x = UneMatiere();
    auto contrainte = [&](uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre) {
        TypeContrainteMatiereClasse c;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&c);
        c.NumeroClasse = classe;
        c.NumeroMatiere1 = AM1;
        c.NumeroMatiere2 = AM2;
        c.Incompatibilite = AGenre;
        Inserer(B->XiContrainteMatiereClasse(), c);
    };
    contrainte(m[1], m[0], DeuxJours);
    contrainte(m[2], m[0], SuccessionInterdite);
    contrainte(m[3], m[0], MemeJournee);
    contrainte(m[0], m[4], DeuxJours); // the other way round: not counted
    auto cours = [&](uint32_t AMatiere, std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ALiens,
                     TypeParenteCours AParente = CoursSimple) {
        const uint32_t c = UnCours(AParente, 0, 0, 1, AMatiere);
        ModifierCours(c, [](TypeCours& x) { x.Etat = Pose; });
        for (auto [g, n] : ALiens) Lien(c, g, n);
        return c;
    };
    const uint32_t evalue = cours(m[0], {{Classe, classe}, {Professeur, prof}});
    cours(m[1], {{Classe, classe}});                                // class: 2
    cours(m[2], {{Classe, classe}});                                // 0
    cours(m[4], {{Classe, classe}});                                // 0
    cours(m[1], {{Classe, classe}}, CoursPere);                     // a father: skipped
    cours(m[3], {{Classe, classe}, {PartieDivision, partie}});      // class: 1, once
    cours(m[1], {{PartieDivision, partie}});                        // part: 2
    cours(m[1], {{PartieDivision, partie}});                        // part: 2
    const TypeComptesRessourcesCours comptes = CompterRessourcesCours(B, evalue, CDomainePlein);
    EXPECT_EQ(comptes.NombreLiensRessources, 2u);
    EXPECT_EQ(comptes.MaxCoursContraints, 4u); // the part's 4 beats the class's 3
    EXPECT_EQ(comptes.NumeroMatiere, m[0]);
    EXPECT_EQ(comptes.NumeroCoursPere, evalue);

    // The richest days left out of the count: one less than the most constrained.
    TypeEvaluationUrgence e;
    EvaluerUrgenceCours(evalue, meEvaluerCoursPlacesPossibles, false, {}, CDomainePlein, false, e);
    EXPECT_EQ(NombreJoursASucrer, 3u);
    EvaluerUrgenceCoursParDefaut(evalue, CDomainePlein, e);
    EXPECT_EQ(NombreJoursASucrer, 0u);
    // Not in normal teaching: nothing counted.
    ModifierCours(evalue, [](TypeCours& x) { x.StatutCours = EnseignementAnnule; });
    EXPECT_EQ(CompterRessourcesCours(B, evalue, CDomainePlein).NombreLiensRessources, 0u);
}

TEST_F(Urgence, PereAFilsVolatilsEvalueParSesDispositions) {
    // The father is worth most at place 2 when its child sits at relative place 1.
    CreerJeu([this](uint32_t ACours, uint32_t APlace) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        if (c.Parente != CoursPere) return int32_t(0);
        TypeCours fils;
        B->XiCours()->LireArticle(B->XiCours()->NumerosCoursFils(ACours).at(0), fils);
        return APlace == 2 && fils.Place == 1 ? 40 : APlace == 5 ? 10 : 0;
    });
    const uint32_t pere = UnCours(CoursPere, 0, 5, 3);
    ModifierCours(pere, [](TypeCours& c) {
        c.Etat = Pose;
        c.CoursFilsVolatiles = true;
    });
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1);
    TypeEvaluationUrgence e;
    EvaluerUrgenceCours(pere, meEvaluerCoursMeilleurePlace, false, {}, CDomainePlein, true, e);
    EXPECT_EQ(e.MeilleurePlace, 5u); // the children as they are
    EvaluerUrgenceCoursParDefaut(pere, CDomainePlein, e);
    EXPECT_EQ(e.MeilleurePlace, 2u);
    EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.NumeroPere, pere);
    EXPECT_EQ(MeilleuresDispositionsFilsVolatiles.GetAgencement(2, SemaineAB),
              (TypeDispositionPere{{fils, 1, SemaineAB}}));
    // The child is back where it was.
    EXPECT_EQ(DispositionCouranteDuPere(pere), (TypeDispositionPere{{fils, 0, SemaineAB}}));
    // A course that does not exist: the table's missing-article exception.
    EXPECT_ANY_THROW(EvaluerUrgenceCoursParDefaut(999999, CDomainePlein, e));
}

// The evaluation adds no allocation of its own to those of the constraint set it runs.
TEST_F(Urgence, SansAllocationApresLeDemarrage) {
    CreerJeu([](uint32_t, uint32_t p) { return int32_t(p % 5); });
    const uint32_t classe = UneClasse(), prof = Prof(), matiere = UneMatiere();
    const uint32_t c = UnCours(CoursSimple, 0, 3, 2, matiere);
    ModifierCours(c, [](TypeCours& x) { x.Etat = Pose; });
    Lien(c, Classe, classe);
    Lien(c, Professeur, prof);
    const uint32_t autre = UnCours(CoursSimple, 0, 12, 1, matiere);
    ModifierCours(autre, [](TypeCours& x) { x.Etat = Pose; });
    Lien(autre, Classe, classe);
    TypeEvaluationUrgence e;
    for (uint32_t n : {c, autre, c, autre}) EvaluerUrgenceCoursParDefaut(n, CDomainePlein, e);
    for (uint32_t n : {c, autre}) {
        size_t duJeu = 0, total = 0;
        {
            TCompteurAllocationsEssai compteur;
            // The set applied to the weeks the evaluation applies it to.
            G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(n, DomaineApplicationCours(B, n, CDomainePlein, false),
                                                                     meEvaluerCoursMeilleurePlace, false, {},
                                                                     *G_ValeursPlaces);
            duJeu = compteur.Nombre();
        }
        {
            TCompteurAllocationsEssai compteur;
            EvaluerUrgenceCoursParDefaut(n, CDomainePlein, e);
            total = compteur.Nombre();
        }
        EXPECT_EQ(total, duJeu) << n;
    }
}

// ---------------------------------------------------------------------------------------------
// Against a model on random schools

class UrgenceModele : public EvaluationEssai {
protected:
    struct Modele {
        uint32_t Meilleure, Seconde;
        TypeGenrePeriode Semaine;
        int32_t Nombre, NonUrgence;
    };

    Modele Calculer(uint32_t ACours, const TypeDomaine& ADomaine) {
        const TValeursPlaces& g = *G_ValeursPlaces;
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        const TypeDomainesFrequences& f = B->ParametresAnnee()->DomainesFrequences();
        const TypeDomaine base = f[H] * CMasqueDomaine, a = ADomaine * base;
        const TypeDomaine e = g.DomainePourEvaluation(B, a, c.Periode != SemaineAB, c.NumeroCalendrier, false);
        const TypeDomaine sa = e * f[QZ1] * base, sb = e * f[QZ2] * base;
        TypeDomaine sh = e * base;
        if ((sa.EstVide() && !(a * f[QZ1]).EstVide()) || (sb.EstVide() && !(a * f[QZ2]).EstVide())) sh = CDomaineVide;
        // Every candidate with its key; a stable sort keeps the scanning order among equals.
        struct Candidat {
            uint32_t Place;
            TypeGenrePeriode Semaine;
            int32_t Valeur;
            bool Relache;
        };
        std::vector<Candidat> candidats;
        int32_t nombre = 0;
        auto balayer = [&](TypeGenrePeriode AGenre, const TypeDomaine& S) {
            if (S.EstVide()) return;
            for (uint32_t p = 0; p < Info.PlacesParSemaine; ++p) {
                if (!g.Possible(S, p)) continue;
                const bool relache = !g.PossibleSansAssouplissement(S, p);
                nombre += !relache;
                candidats.push_back({p, AGenre, g.GetValeurMoyenneSurDomaine(S, p), relache});
            }
        };
        if (c.Periode == SemaineAB) {
            balayer(SemaineAB, sh);
        } else {
            balayer(SemaineA, sa);
            balayer(SemaineB, sb);
        }
        auto cle = [&](const Candidat& x) {
            return std::tuple(x.Relache, -int64_t(x.Valeur), x.Place % Info.PlacesParJour);
        };
        std::stable_sort(candidats.begin(), candidats.end(),
                         [&](const Candidat& x, const Candidat& y) { return cle(x) < cle(y); });
        const Candidat vide{Info.PlacesParSemaine, c.Periode == SemaineAB ? SemaineAB : SemaineA, -CInf, true};
        Candidat meilleur = candidats.size() > 0 ? candidats[0] : vide;
        Candidat second = candidats.size() > 1 ? candidats[1] : vide;
        // A placed course elsewhere: its place is best unless the best is strictly better, and
        // the score then compares the best found with the current place.
        const bool place = (c.Etat == Pose || c.Etat == Impose) && c.Place < Info.PlacesParSemaine;
        Modele m{meilleur.Place, second.Place, meilleur.Semaine, nombre, 0};
        if (place && (c.Place != meilleur.Place || c.Periode != meilleur.Semaine)) {
            const TypeDomaine& s = c.Periode == SemaineA ? sa : c.Periode == SemaineB ? sb : sh;
            const Candidat courant{c.Place, c.Periode, g.GetValeurMoyenneSurDomaine(s, c.Place),
                                   !g.PossibleSansAssouplissement(s, c.Place)};
            if (!(cle(meilleur) < cle(courant))) {
                m.Meilleure = c.Place;
                m.Semaine = c.Periode;
            }
            second = meilleur;
            meilleur = courant;
        }
        int64_t liens = 0;
        std::vector<uint32_t> porteurs{ACours};
        if (c.Parente == CoursPere) porteurs = B->XiCours()->NumerosCoursFils(ACours);
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (std::find(porteurs.begin(), porteurs.end(), p.Article().NumeroCours) != porteurs.end() &&
                !(p.Article().DomaineRelation * a).EstVide())
                ++liens;
        int64_t score;
        if (second.Place < Info.PlacesParSemaine && !second.Relache)
            score = int64_t(second.Valeur) - meilleur.Valeur;
        else
            score = -10 * (int64_t(2 * c.Duree / std::max<uint32_t>(Info.PlacesParSequence, 1)) * 31 + liens);
        int64_t ouvertes = 0;
        if (!sh.EstVide())
            for (uint32_t p = 0; p < Info.JoursParSemaine * Info.PlacesParJour; ++p) ouvertes += g.Possible(sh, p);
        score = score * Options[Esthetique] + 10 * ouvertes * ouvertes;
        if (Options[TrouQuinzaine] < 0 && c.Periode != SemaineAB) score -= 800;
        m.NonUrgence = int32_t(std::clamp<int64_t>(score, -CInf, CInf));
        return m;
    }
};

TEST_F(UrgenceModele, MeilleuresPlacesNombreEtScoreCommeUnTri) {
    for (uint32_t graine : {3u, 11u, 29u}) {
        std::mt19937 alea(graine);
        TypeTailleEcoleAleatoire taille;
        taille.EtatsVaries = true;
        const TEcoleAleatoire ecole = GenererEcoleAleatoire(*this, alea, taille);
        // Values with ties and a few forbidden places, so that the order and the count matter.
        CreerJeu([graine](uint32_t c, uint32_t p) {
            const uint32_t h = (c * 2654435761u) ^ (p * 40503u) ^ graine;
            return h % 13 == 0 ? INT32_MIN : int32_t(h % 4) * 5;
        });
        B->ParametresCalculateur()->SetOptionCalcul(Esthetique, int32_t(graine % 3));
        B->ParametresCalculateur()->SetOptionCalcul(TrouQuinzaine, graine == 11 ? -2 : 1);
        Options = B->ParametresCalculateur()->Valeurs().OptionsCalcul;
        int32_t evalues = 0;
        for (uint32_t c : ecole.Cours) {
            TypeCours cours;
            B->XiCours()->LireArticle(c, cours);
            if (cours.Duree == 0 || cours.StatutCours != EnseignementNormal) continue;
            const TypeDomaine semaines = (alea() % 2) ? CDomainePlein : SemainesEssai({2, 3, 4, 5, 9, 10});
            TypeEvaluationUrgence e;
            EvaluerUrgenceCoursParDefaut(c, semaines, e);
            const Modele m = Calculer(c, semaines);
            SCOPED_TRACE(testing::Message() << "graine " << graine << " cours " << c);
            EXPECT_EQ(e.NombrePlacesPossibles, m.Nombre);
            EXPECT_EQ(e.MeilleurePlace, m.Meilleure);
            if (m.Meilleure < Info.PlacesParSemaine) {
                EXPECT_EQ(e.MeilleureSemaine, m.Semaine);
            }
            EXPECT_EQ(e.NonUrgence, m.NonUrgence);
            ++evalues;
        }
        EXPECT_GT(evalues, 10);
    }
}

} // namespace
