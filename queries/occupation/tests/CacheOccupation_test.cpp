// The lunch-break occupation cache against a rebuild from the links, through placings,
// removals, nested transactions and rollbacks.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <functional>
#include <map>
#include <random>

namespace {

class CacheOccupation : public CalendrierEssai {
protected:
    void SetUp() override {
        CalendrierEssai::SetUp();
        // Lunch from place 4 to 6; services at 4, 5 and 6, the last one inactive.
        TypeDemiPension dp;
        dp.FActivation = dp.FActivationRepartition = true;
        dp.FDebutDemiPension = 4;
        dp.FFinDemiPension = 7;
        for (uint32_t k = 0; k < 3; ++k) {
            dp.FServices[k].FDebutService = 4 + k;
            dp.FServices[k].FFinService = 5 + k;
            dp.FServices[k].FServiceActif = k < 2;
        }
        B->ParametresGrille()->ChargerDemiPension(dp);
    }
    TRequetesCacheOccupation* C() const { return B->RequetesCacheOccupation(); }
    std::unique_ptr<TRequetesCacheOccupation> Reconstruit() const {
        auto r = std::make_unique<TRequetesCacheOccupation>(
            B->ParametresGrille(), B->XiProfesseur(), B->XiClasse(), B->XiPartieDeClasse(), B->XiSalle(),
            B->XiCours(), B->XiRelationCoursRessource(), B->RequetesDomaines(), B->RequetesRessource());
        r->Initialiser(C()->DomaineAJour());
        return r;
    }
    // (place, resource) to weeks.
    static std::map<std::pair<size_t, uint64_t>, uint64_t> Carte(const TRequetesCacheOccupation& ACache) {
        std::map<std::pair<size_t, uint64_t>, uint64_t> r;
        for (size_t p = 0; p < ACache.Occupation().size(); ++p)
            for (const auto& [cle, comptes] : ACache.Occupation()[p]) {
                uint64_t bits = 0;
                for (uint32_t w = 1; w <= 52; ++w)
                    if (comptes[w]) bits |= uint64_t(1) << w;
                r[{p, cle}] = bits;
            }
        return r;
    }
    uint32_t UneClasse() {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        return Inserer(B->XiClasse(), c);
    }
    uint32_t Partie(uint32_t AClasse) {
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t UnCours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                     TypeParenteCours AParente = CoursSimple, uint32_t APere = 0) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Etat = Pose;
        c.Parente = AParente;
        c.DomaineCours = c.DomainePotentiel = ASemaines;
        const uint32_t n = Inserer(B->XiCours(), c);
        B->XiCours()->LireArticle(n, c);
        c.NumeroCoursPere = AParente == CoursFils ? APere : n;
        B->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    void LienRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                       const TypeDomaine& ASemaines = CDomainePlein) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ASemaines;
        Inserer(B->XiRelationCoursRessource(), r);
    }
    TypeDomaine Occupe(uint32_t APlace, TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeGenreRessourceEtNumero r;
        r.Init(AGenre, ARessource);
        return C()->SemainesOccupees(APlace, r, C()->DomaineAJour());
    }
    int FCompteur = 0;
};

TEST_F(CacheOccupation, RandomChangesAndRollbacksMatchARebuild) {
    std::mt19937 alea(45140);
    std::vector<uint32_t> classes, ressources;
    std::vector<TypeGenreRessource> genres;
    for (int i = 0; i < 3; ++i) {
        classes.push_back(UneClasse());
        ressources.push_back(classes.back());
        genres.push_back(Classe);
        ressources.push_back(Partie(classes.back()));
        genres.push_back(PartieDivision);
    }
    std::vector<uint32_t> cours;
    const auto hasard = [&](TypeCours& X) {
        X.Place = (alea() % 5) * 10 + 2 + alea() % 7;
        X.Duree = 1 + alea() % 3;
        X.Etat = alea() % 5 ? Pose : APoser;
        X.DomaineCours.Vider();
        const uint32_t de = 1 + alea() % 44;
        X.DomaineCours.AjouterIntervalle(de, de + alea() % 20);
    };
    for (int i = 0; i < 25; ++i) {
        TypeCours c;
        hasard(c);
        cours.push_back(UnCours(c.Place, c.Duree, c.DomaineCours));
        for (int k = 0; k < 1 + int(alea() % 2); ++k) {
            const size_t r = alea() % ressources.size();
            TypeDomaine d;
            d.AjouterIntervalle(1 + alea() % 30, 20 + alea() % 33);
            LienRessource(cours.back(), genres[r], ressources[r], d);
        }
    }
    C()->Initialiser(Semaines(1, 44));

    // Each open transaction: its snapshot and the courses as they were.
    struct TNiveau {
        std::unique_ptr<TInfosRollbackCacheOccupation> Instantane;
        std::map<uint32_t, TypeCours> Cours;
    };
    std::vector<TNiveau> niveaux;
    for (int etape = 0; etape < 120; ++etape) {
        SCOPED_TRACE(etape);
        const uint32_t choix = alea() % 10;
        if (choix < 6) { // a course moved, with the services' calls around it
            const uint32_t k = cours[alea() % cours.size()];
            TypeCours c;
            B->XiCours()->LireArticle(k, c);
            for (TNiveau& n : niveaux) n.Cours.emplace(k, c);
            C()->EnleverCours(k, CDomainePlein);
            hasard(c);
            B->XiCours()->ModifierArticleSansControle(k, c);
            C()->AjouterCours(k, CDomainePlein);
        } else if (choix < 8 && niveaux.size() < 3) {
            niveaux.push_back({std::make_unique<TInfosRollbackCacheOccupation>(C()), {}});
        } else if (!niveaux.empty()) {
            TNiveau n = std::move(niveaux.back());
            niveaux.pop_back();
            if (alea() % 2) { // rolled back: the tables come back, then the cache
                for (const auto& [k, c] : n.Cours) B->XiCours()->ModifierArticleSansControle(k, c);
                n.Instantane->Rollback(false);
            } else if (!niveaux.empty()) { // committed into the outer level
                for (const auto& [k, c] : n.Cours) niveaux.back().Cours.emplace(k, c);
            }
        }
        const auto reconstruit = Reconstruit();
        ASSERT_EQ(Carte(*C()), Carte(*reconstruit));
        if (etape % 10 == 0) {
            TypeTableauRemplissage t1, t2;
            C()->CalculerRemplissage(Semaines(1, 44), t1);
            reconstruit->CalculerRemplissage(Semaines(1, 44), t2);
            ASSERT_EQ(t1, t2);
        }
    }
}

TEST_F(CacheOccupation, WhatACourseOccupies) {
    const uint32_t k = UneClasse();
    const uint32_t avant = UnCours(1, 3, CDomainePlein);     // places 1 to 3
    const uint32_t travers = UnCours(12, 3, Semaines(1, 5)); // Tuesday 2 to 4
    const uint32_t apres = UnCours(27, 2, CDomainePlein);    // Wednesday 7 and 8
    for (uint32_t c : {avant, travers, apres}) LienRessource(c, Classe, k);
    const uint32_t pere = UnCours(34, 1, CDomainePlein, CoursPere);
    const uint32_t fils = UnCours(1, 1, CDomainePlein, CoursFils, pere); // Thursday 5
    LienRessource(pere, Classe, k);
    LienRessource(fils, Classe, k);
    const uint32_t annule = UnCours(44, 1, CDomainePlein);
    TypeCours c;
    B->XiCours()->LireArticle(annule, c);
    c.StatutCours = EnseignementAnnule;
    B->XiCours()->ModifierArticleSansControle(annule, c);
    LienRessource(annule, Classe, k);
    C()->Initialiser(Semaines(1, 44));
    for (uint32_t p : {1u, 2u, 3u, 27u, 28u, 34u, 44u}) EXPECT_TRUE(Occupe(p, Classe, k).EstVide()) << p;
    EXPECT_EQ(Occupe(14, Classe, k), Semaines(1, 5));
    EXPECT_TRUE(Occupe(13, Classe, k).EstVide()); // before the lunch break
    EXPECT_EQ(Occupe(35, Classe, k), Semaines(1, 44));
}

// Two courses of a class at one place: taking one off leaves the other's weeks.
TEST_F(CacheOccupation, TakingOneCourseOffKeepsTheOthersWeeks) {
    const uint32_t k = UneClasse();
    const uint32_t a = UnCours(4, 1, Semaines(1, 10)), b = UnCours(4, 1, Semaines(5, 20));
    LienRessource(a, Classe, k);
    LienRessource(b, Classe, k);
    C()->Initialiser(Semaines(1, 44));
    EXPECT_EQ(Occupe(4, Classe, k), Semaines(1, 20));
    C()->EnleverCours(a, CDomainePlein);
    EXPECT_EQ(Occupe(4, Classe, k), Semaines(5, 20));
    C()->EnleverCours(b, CDomainePlein);
    EXPECT_TRUE(C()->Occupation()[4].empty()); // an entry left without weeks goes
}

TEST_F(CacheOccupation, RollbacksOfMapsRebuiltOrAbsent) {
    const uint32_t k = UneClasse();
    const uint32_t a = UnCours(4, 1, Semaines(1, 10));
    LienRessource(a, Classe, k);
    // A transaction opened before the first build: its rollback frees the maps.
    TInfosRollbackCacheOccupation avantConstruction(C());
    C()->Initialiser(Semaines(1, 44));
    avantConstruction.Rollback(false);
    EXPECT_FALSE(C()->EstInitialise());

    // Maps rebuilt with another number of places inside the transaction: dropped, not restored
    // place by place; the next lookup rebuilds them from the links.
    C()->Initialiser(Semaines(1, 44));
    TInfosRollbackCacheOccupation instantane(C());
    C()->Vider();
    Grille({true, true, true, true, true, true, false}); // six days: more places
    C()->Initialiser(Semaines(1, 44));
    instantane.Rollback(false);
    EXPECT_FALSE(C()->EstInitialise());
    EXPECT_EQ(Occupe(4, Classe, k), Semaines(1, 10));
    EXPECT_EQ(C()->Occupation().size(), size_t(B->ParametresGrille()->PlacesParSemaine()));

    // After Vider, course changes mark nothing.
    C()->Vider();
    C()->AjouterCours(a, CDomainePlein);
    EXPECT_FALSE(C()->EstInitialise());
}

TEST_F(CacheOccupation, LunchTotals) {
    // Class 1 busy during service 0 in weeks 1 to 10: only service 1 is left then; class 2 is
    // free in both: no single service.
    const uint32_t k1 = UneClasse(), k2 = UneClasse();
    const uint32_t a = UnCours(4, 1, Semaines(1, 10));
    LienRessource(a, Classe, k1);
    (void)k2;
    C()->Initialiser(Semaines(1, 44));
    TypeTableauRemplissage t;
    C()->CalculerRemplissage(Semaines(1, 44), t);
    EXPECT_EQ(t[1][2][0], 1u);
    EXPECT_EQ(t[0][2][0], 0u);
    EXPECT_EQ(t[1][10][0], 0u);
    EXPECT_EQ(t[1][2][1], 0u);
    // Moved to Tuesday: only the changed day and weeks are recomputed, to the same totals as a
    // full computation.
    C()->EnleverCours(a, CDomainePlein);
    TypeCours c;
    B->XiCours()->LireArticle(a, c);
    c.Place = 14;
    B->XiCours()->ModifierArticleSansControle(a, c);
    C()->AjouterCours(a, CDomainePlein);
    TypeTableauRemplissage u;
    C()->CalculerRemplissage(Semaines(1, 44), u);
    EXPECT_EQ(u[1][2][0], 0u);
    EXPECT_EQ(u[1][2][1], 1u);
    EXPECT_EQ(u, [&] {
        TypeTableauRemplissage v;
        Reconstruit()->CalculerRemplissage(Semaines(1, 44), v);
        return v;
    }());
}

// A transaction opened while the maps are absent, in which they are built, a course is placed
// and the totals computed, then rolled back: the next totals are those of the course left
// unplaced, not those of the placing taken back.
TEST_F(CacheOccupation, TotalsComputedInATransactionRolledBackWithoutMapsAreRecomputed) {
    const uint32_t k = UneClasse();
    (void)UneClasse();
    const uint32_t a = UnCours(4, 1, Semaines(1, 10));
    LienRessource(a, Classe, k);
    auto placer = [&](TypeEtatCours AEtat) {
        TypeCours c;
        B->XiCours()->LireArticle(a, c);
        c.Etat = AEtat;
        B->XiCours()->ModifierArticleSansControle(a, c);
    };
    placer(APoser);
    ASSERT_FALSE(C()->EstInitialise());

    TInfosRollbackCacheOccupation instantane(C());
    C()->Initialiser(Semaines(1, 44));
    C()->EnleverCours(a, CDomainePlein);
    placer(Pose);
    C()->AjouterCours(a, CDomainePlein);
    TypeTableauRemplissage pendant;
    C()->CalculerRemplissage(Semaines(1, 44), pendant);
    ASSERT_EQ(pendant[1][2][0], 1u) << "the placed course leaves the class only the second service";
    placer(APoser); // the base's own rollback
    instantane.Rollback(false);

    TypeTableauRemplissage apres;
    C()->CalculerRemplissage(Semaines(1, 44), apres);
    EXPECT_EQ(apres[1][2][0], 0u);
    EXPECT_EQ(apres, [&] {
        TypeTableauRemplissage v;
        Reconstruit()->CalculerRemplissage(Semaines(1, 44), v);
        return v;
    }());
}

// The grid changed under built maps (a place made part of the lunch break, a day made not
// worked, another number of places a day, the services moved): the next change or lookup finds
// what a rebuild from the links holds, and the totals follow the new services.
TEST_F(CacheOccupation, AGridChangedUnderTheMapsIsFollowed) {
    struct Cas {
        const char* Libelle;
        std::function<void(TParametresGrille*)> Changer;
    };
    const Cas cas[] = {
        {"lunch from place 3", [](TParametresGrille* g) { g->SetDemiPensionDebutFin(3, 7); }},
        {"lunch ends at place 5", [](TParametresGrille* g) { g->SetDemiPensionDebutFin(4, 5); }},
        {"Monday not worked",
         [](TParametresGrille* g) { g->ChargerJoursOuvres({false, true, true, true, true, false, false}); }},
        {"Saturday worked",
         [](TParametresGrille* g) { g->ChargerJoursOuvres({true, true, true, true, true, true, false}); }},
        {"eight places a day", [](TParametresGrille* g) { g->ChargerDecoupage(8, 1); }},
        {"service 1 at place 6", [](TParametresGrille* g) { g->SetDemiPensionServiceDebutFin(1, 6, 7); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Grille({true, true, true, true, true, false, false});
        TypeDemiPension dp = B->ParametresGrille()->DemiPension();
        dp.FDebutDemiPension = 4;
        dp.FFinDemiPension = 7;
        dp.FServices[1].FDebutService = 5;
        dp.FServices[1].FFinService = 6;
        B->ParametresGrille()->ChargerDemiPension(dp);
        const uint32_t k = UneClasse();
        std::vector<uint32_t> cours;
        for (uint32_t place : {3u, 4u, 5u, 13u, 14u, 24u, 44u, 54u}) {
            cours.push_back(UnCours(place, 1, Semaines(1, 20)));
            LienRessource(cours.back(), Classe, k);
        }
        C()->Vider();
        C()->Initialiser(Semaines(1, 44));
        TypeTableauRemplissage avant;
        C()->CalculerRemplissage(Semaines(1, 44), avant);

        c.Changer(B->ParametresGrille());
        // One course taken off, with the calls the placement makes around its write.
        C()->EnleverCours(cours[1], CDomainePlein);
        TypeCours x;
        B->XiCours()->LireArticle(cours[1], x);
        x.Etat = APoser;
        B->XiCours()->ModifierArticleSansControle(cours[1], x);
        C()->AjouterCours(cours[1], CDomainePlein);
        const TParametresGrille* g = B->ParametresGrille();
        const TypeDemiPension& repas = g->DemiPension();
        for (uint32_t place = 0; place < g->PlacesParSemaine(); ++place) {
            const uint32_t dansJour = place % g->PlacesParJour();
            TypeDomaine attendu;
            for (uint32_t n : cours) {
                const TypeCours& y = B->XiCours()->GetArticleExistant(n)->Contenu();
                if (y.Etat == Pose && y.Place == place && dansJour >= repas.FDebutDemiPension &&
                    dansJour < repas.FFinDemiPension)
                    attendu = attendu + y.DomaineCours;
            }
            EXPECT_EQ(Occupe(place, Classe, k), attendu) << place;
        }
        EXPECT_EQ(Carte(*C()), Carte(*Reconstruit()));
        TypeTableauRemplissage t, r;
        C()->CalculerRemplissage(Semaines(1, 44), t);
        Reconstruit()->CalculerRemplissage(Semaines(1, 44), r);
        EXPECT_EQ(t, r);
    }
}

} // namespace
