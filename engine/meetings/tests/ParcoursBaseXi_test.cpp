// The walks over a school base: what they visit, in which order, with which weeks, and that they
// stop at the first True and put the current articles back.

#include "data/xi/SetupBaseXi.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/tests/EcoleEssai.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

class Parcours : public EcoleEssai {
protected:
    uint32_t CoursCourant() const { return B->XiCours()->GestionCourant()->NumeroArticleCourant(); }
    uint32_t LienCourant() const { return B->XiRelationCoursRessource()->GestionCourant()->NumeroArticleCourant(); }
};

struct TVisite {
    uint32_t Cours;
    int32_t Fusionnes;
    bool operator==(const TVisite&) const = default;
};

// Courses of a resource and resources of a course over a random school, against scans of every
// link: statuses, merging of a resource's occurrences, week filters, and cursors put back.
TEST_F(Parcours, CourseAndResourceWalksMatchAScanOfTheLinks) {
    std::mt19937 alea(20164);
    std::vector<uint32_t> profs;
    for (int i = 0; i < 4; ++i) profs.push_back(Prof(i == 0 ? 3 : 1));
    std::vector<uint32_t> cours;
    for (int i = 0; i < 25; ++i) {
        cours.push_back(UnCours());
        const TypeStatutCours statut = TypeStatutCours(alea() % 5);
        ModifierCours(cours.back(), [&](TypeCours& c) { c.StatutCours = statut; });
    }
    auto semaines = [&] {
        TypeDomaine d;
        if (alea() % 6) d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        return d;
    };
    struct TLien {
        uint32_t Numero, Cours, Prof;
        TypeDomaine Semaines;
    };
    std::vector<TLien> liens;
    for (int i = 0; i < 90; ++i) {
        const uint32_t k = cours[alea() % cours.size()], p = profs[alea() % profs.size()];
        const TypeDomaine d = semaines();
        liens.push_back({Lien(k, Professeur, p, d), k, p, d});
    }
    B->XiCours()->Courant().Acceder(cours[3]);
    B->XiRelationCoursRessource()->Courant().Acceder(liens[5].Numero);

    for (int q = 0; q < 150; ++q) {
        const uint32_t p = profs[alea() % profs.size()];
        TypeEnsembleStatut statuts;
        for (int s = 0; s < 5; ++s)
            if (alea() % 2) statuts.Include(TypeStatutCours(s));
        TypeOptionsSemainesParcours options{alea() % 5 == 0, alea() % 3 == 0, alea() % 2 == 0};
        const TypeDomaine d = semaines();
        SCOPED_TRACE(testing::Message() << "prof " << p << " options " << options.SansFiltre
                                        << options.AvecDomainesVides << options.SansFusion << " "
                                        << d.Semaines());
        // The model: links in course order, those of one course merged for a teacher of three.
        std::map<uint32_t, std::vector<TypeDomaine>> parCours;
        for (const TLien& l : liens)
            if (l.Prof == p) parCours[l.Cours].push_back(l.Semaines);
        std::vector<TVisite> attendu;
        const bool arret = !options.SansFiltre && !options.AvecDomainesVides && d.Semaines() == 0;
        for (auto& [k, domaines] : parCours) {
            if (arret || !statuts.Contains(B->XiCours()->GetStatutCours(k))) continue;
            std::vector<std::pair<TypeDomaine, int32_t>> appels;
            if (p == profs[0] && !options.SansFusion) {
                TypeDomaine u;
                for (const TypeDomaine& w : domaines) u.AjouterDomaine(w);
                appels.push_back({u, int32_t(domaines.size())});
            } else {
                for (const TypeDomaine& w : domaines) appels.push_back({w, 1});
            }
            for (auto& [w, n] : appels)
                if (options.SansFiltre || !w.EstDisjoint(d) || (options.AvecDomainesVides && w.Semaines() == 0))
                    attendu.push_back({k, n});
        }
        std::vector<TVisite> vus;
        auto noter = [&](TBaseXiBrv*, void*) {
            const uint32_t lien = LienCourant();
            EXPECT_EQ(B->XiRelationCoursRessource()->GetArticle(lien, 1)->Contenu().NumeroCours, CoursCourant());
            vus.push_back({CoursCourant(), NombreRelationsFusionnees});
            return false;
        };
        EXPECT_FALSE(ParcourirCoursDeRessourceParStatuts(B, Professeur, p, statuts, noter, nullptr, options, d));
        EXPECT_EQ(vus, attendu);
        EXPECT_EQ(CoursCourant(), cours[3]);
        EXPECT_EQ(LienCourant(), liens[5].Numero);
        // Read in place: the same visits, the link handed the one made current above, nothing moved.
        vus.clear();
        auto lire = [&](uint32_t ALien, const TypeRelationCoursRessource& L, const TypeCours& C) {
            EXPECT_EQ(&L, &B->XiRelationCoursRessource()->GetArticle(ALien, 1)->Contenu());
            EXPECT_EQ(&C, &B->XiCours()->GetArticle(L.NumeroCours, 1)->Contenu());
            vus.push_back({L.NumeroCours, NombreRelationsFusionnees});
            return false;
        };
        EXPECT_FALSE(ParcourirLiensDeRessourceEnPlace(B, Professeur, p, statuts, options, d, lire));
        EXPECT_EQ(vus, attendu);
        EXPECT_EQ(CoursCourant(), cours[3]);
        EXPECT_EQ(LienCourant(), liens[5].Numero);
    }

    for (uint32_t k : cours) {
        const TypeDomaine d = semaines();
        // Per teacher in number order: the weeks of its links within d, merged for the teacher of
        // three occurrences.
        std::map<uint32_t, std::vector<TypeDomaine>> parProf;
        for (const TLien& l : liens)
            if (l.Cours == k) parProf[l.Prof].push_back(l.Semaines * d);
        std::vector<std::pair<uint32_t, uint64_t>> attendu;
        if (d.Semaines() != 0)
            for (auto& [p, domaines] : parProf) {
                if (p == profs[0]) {
                    TypeDomaine u;
                    for (const TypeDomaine& w : domaines) u.AjouterDomaine(w);
                    domaines = {u};
                }
                for (const TypeDomaine& w : domaines)
                    if (w.Semaines() != 0) attendu.push_back({p, w.Semaines()});
            }
        std::vector<std::pair<uint32_t, uint64_t>> vus;
        auto noter = [&](TBaseXiBrv*, void* AR) {
            auto* r = static_cast<TypeRessourceParcourue*>(AR);
            EXPECT_EQ(r->NombreOccurrences, r->Numero == profs[0] ? 3 : 1);
            vus.push_back({r->Numero, r->Domaine.Semaines()});
            return false;
        };
        EXPECT_FALSE(ParcourirRessourcesDuCours(B, k, noter, nullptr, {}, d));
        EXPECT_EQ(vus, attendu) << "course " << k;

        // Read in place under any options: what the walk gives, with its link counts, nothing moved.
        const TypeOptionsSemainesParcours options{alea() % 4 == 0, alea() % 3 == 0, alea() % 2 == 0};
        std::vector<std::tuple<uint32_t, uint64_t, int32_t, int32_t>> reference, enPlace;
        auto noterTout = [&](std::vector<std::tuple<uint32_t, uint64_t, int32_t, int32_t>>& AVus) {
            return [&AVus](TBaseXiBrv*, void* AR) {
                auto* r = static_cast<TypeRessourceParcourue*>(AR);
                AVus.emplace_back(r->Numero, r->Domaine.Semaines(), r->NombreOccurrences, NombreRelationsRessource);
                return false;
            };
        };
        auto a = noterTout(reference), b = noterTout(enPlace);
        EXPECT_FALSE(ParcourirRessourcesDuCours(B, k, a, nullptr, options, d));
        EXPECT_FALSE(ParcourirRessourcesDuCoursEnPlace(B, k, b, nullptr, options, d));
        EXPECT_EQ(enPlace, reference) << "course " << k;
        EXPECT_EQ(CoursCourant(), cours[3]);
        EXPECT_EQ(LienCourant(), liens[5].Numero);
    }
}

// The links of a resource are walked (and listed) from where the link table keeps their start: it
// must follow insertions, removals, a link moved to another resource and a rollback.
TEST_F(Parcours, ResourceWalksFollowLinkChangesAndRollbacks) {
    std::mt19937 alea(5911);
    std::vector<uint32_t> profs, cours;
    for (int i = 0; i < 5; ++i) profs.push_back(Prof());
    for (int i = 0; i < 12; ++i) cours.push_back(UnCours());
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    std::vector<uint32_t> numeros;
    for (int i = 0; i < 30; ++i)
        numeros.push_back(Lien(cours[alea() % cours.size()], Professeur, profs[alea() % profs.size()]));
    auto verifier = [&](const std::string& AEtape) {
        for (uint32_t p : profs) {
            // A scan: the teacher's links in course order, then in number order.
            std::vector<std::pair<uint32_t, uint32_t>> attendu, vus;
            for (uint32_t n = 1; n <= liens->NombreLogique(); ++n)
                if (const auto* a = liens->GetArticle(n, 0);
                    a && a->Contenu().GenreRessource == Professeur && a->Contenu().NumeroRessource == p)
                    attendu.push_back({a->Contenu().NumeroCours, n});
            std::sort(attendu.begin(), attendu.end());
            auto lire = [&](uint32_t ALien, const TypeRelationCoursRessource& L, const TypeCours&) {
                vus.push_back({L.NumeroCours, ALien});
                return false;
            };
            EXPECT_FALSE(ParcourirLiensDeRessourceEnPlace(B, Professeur, p,
                                                          TypeEnsembleStatut{EnseignementNormal},
                                                          {true, false, true}, CDomainePlein, lire));
            EXPECT_EQ(vus, attendu) << AEtape << ", teacher " << p;
            std::vector<uint32_t> numerosAttendus;
            for (const auto& [k, n] : attendu) numerosAttendus.push_back(n);
            EXPECT_EQ(liens->NumerosRelationsDeLaRessource(p, Professeur), numerosAttendus) << AEtape;
        }
    };
    verifier("start");
    for (int etape = 0; etape < 40; ++etape) {
        TypeTransactionBaseXi transaction;
        const bool annuler = etape % 4 == 3;
        if (annuler) {
            TSetupBaseXi::DebuterTransactionTables(B, transaction);
            verifier("before a rolled-back step"); // ranks kept inside the transaction
        }
        switch (alea() % 3) {
        case 0:
            numeros.push_back(Lien(cours[alea() % cours.size()], Professeur, profs[alea() % profs.size()]));
            break;
        case 1:
            if (numeros.size() > 5) {
                const size_t i = alea() % numeros.size();
                liens->Supprimer(numeros[i]);
                numeros.erase(numeros.begin() + std::ptrdiff_t(i));
            }
            break;
        default: {
            TypeRelationCoursRessource r;
            const uint32_t n = numeros[alea() % numeros.size()];
            liens->LireArticle(n, r);
            r.NumeroRessource = profs[alea() % profs.size()];
            liens->ModifierArticleSansControle(n, r);
        }
        }
        verifier("step " + std::to_string(etape));
        if (annuler) {
            TSetupBaseXi::AnnulerTransactionTables(transaction);
            numeros.clear();
            for (uint32_t n = 1; n <= liens->NombreLogique(); ++n)
                if (liens->Existe(n)) numeros.push_back(n);
            verifier("rollback " + std::to_string(etape));
        }
    }
}

TEST_F(Parcours, AProcedureAnsweringTrueStopsTheWalkAtOnce) {
    const uint32_t p = Prof(), k = UneClasse();
    const uint32_t c1 = UnCours(), c2 = UnCours();
    Lien(c1, Professeur, p);
    Lien(c2, Professeur, p);
    Lien(c1, Classe, k);
    Partie(k);
    Partie(k);
    int32_t appels = 0;
    auto stop = [&](TBaseXiBrv*, void*) { return ++appels > 0; };
    EXPECT_TRUE(ParcourirCoursDeRessource(B, Professeur, p, EnseignementNormal, stop, nullptr, {}, CDomainePlein));
    EXPECT_TRUE(ParcourirRessourcesDuCours(B, c1, stop, nullptr, {}, CDomainePlein));
    EXPECT_TRUE(ParcourirRessourcesDuCoursEnPlace(B, c1, stop, nullptr, {}, CDomainePlein));
    auto arreter = [&](uint32_t, const TypeRelationCoursRessource&, const TypeCours&) { return ++appels > 0; };
    EXPECT_TRUE(ParcourirLiensDeRessourceEnPlace(B, Professeur, p, TypeEnsembleStatut{EnseignementNormal}, {},
                                                 CDomainePlein, arreter));
    EXPECT_TRUE(ParcourirPartiesDeLaClasse(B, k, stop, nullptr));
    EXPECT_TRUE(ParcourirRessourceEtLieesNumero(B, Classe, k, stop, nullptr, true, false, false, false));
    EXPECT_TRUE(ParcourirCoursDuStatut(B, stop, EnseignementNormal, nullptr, CDomainePlein));
    EXPECT_EQ(appels, 7);
}

TEST_F(Parcours, AnEmptyWeekSetVisitsNothingUnlessUnfilteredOrWithEmptyLinks) {
    const uint32_t p = Prof(), c = UnCours();
    Lien(c, Professeur, p, CDomaineVide);
    Lien(UnCours(), Professeur, p, Semaines(3, 4));
    struct TCas {
        TypeOptionsSemainesParcours Options;
        int32_t Attendus;
    } cas[] = {{{}, 0}, {{true, false, false}, 2}, {{false, true, false}, 1}};
    for (const TCas& t : cas) {
        int32_t n = 0;
        ParcourirCoursDeRessource(B, Professeur, p, EnseignementNormal, CompterParcours, &n, t.Options, CDomaineVide);
        EXPECT_EQ(n, t.Attendus) << t.Options.SansFiltre << t.Options.AvecDomainesVides;
    }
}

TEST_F(Parcours, TiedResourcesOfAPartComeGroupsClassPartThenLinkedPartsEachOnce) {
    const uint32_t k = UneClasse(), p = Partie(k), q = Partie(k), r = Partie(k);
    LierParties(p, q);
    LierParties(p, r);
    LierParties(p, q + 100); // a part that does not exist is skipped
    const uint32_t g = UnGroupe();
    Composante(g, PartieDivision, p);
    std::vector<std::pair<TypeGenreRessource, uint32_t>> vus;
    auto noter = [&](TBaseXiBrv*, void* AR) {
        auto* x = static_cast<TypeRessourceParcourue*>(AR);
        vus.push_back({x->Genre, x->Numero});
        EXPECT_EQ(NumeroRessourceCourante(B, x->Genre), x->Numero);
        return false;
    };
    EXPECT_FALSE(ParcourirRessourceEtLieesNumero(B, PartieDivision, p, noter, nullptr, true, true, true, false));
    EXPECT_EQ(vus, (std::vector<std::pair<TypeGenreRessource, uint32_t>>{
                       {Groupe, g}, {Classe, k}, {PartieDivision, p}, {PartieDivision, q}, {PartieDivision, r}}));
}

TEST_F(Parcours, ACourseFoundThroughItsSubjectAndItsTeacherLinkIsVisitedOnce) {
    const uint32_t m = UneMatiere(), p = Prof();
    const uint32_t a = UnCours(CoursSimple, 0, 0, 1, m), b = UnCours(), c = UnCours(CoursSimple, 0, 0, 1, m);
    Lien(a, Professeur, p, CDomainePlein, m);
    Lien(b, Professeur, p, CDomainePlein, m);
    ModifierCours(c, [](TypeCours& x) { x.StatutCours = EnseignementAnnule; });
    TypeEnsembleCardinal vus;
    int32_t n = 0;
    auto noter = [&](TBaseXiBrv* ABase, void*) {
        ++n;
        return AjouterCoursCourant(ABase, &vus);
    };
    ParcourirCoursDeLaMatiere(B, m, noter, nullptr, true, true);
    EXPECT_EQ(vus.GetItems(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(n, 2);
}

TEST_F(Parcours, ChildCoursesWithAResourceCountTheirLinksAndPutTheCounterBack) {
    const uint32_t p = Prof(), pere = UnCours(CoursPere, 0, 0, 4);
    const uint32_t f1 = UnCours(CoursFils, pere), f2 = UnCours(CoursFils, pere), f3 = UnCours(CoursFils, pere);
    const uint32_t l1 = Lien(f1, Professeur, p, Semaines(1, 5));
    Lien(f1, Professeur, p, Semaines(8, 9));
    Lien(f1, Professeur, p, Semaines(30, 31));
    Lien(f2, Professeur, p, Semaines(40, 41));
    Lien(f3, Professeur, Prof(), Semaines(1, 9));
    B->XiCours()->Courant().Acceder(pere);
    NombreRelationsRessource = 77;
    std::vector<std::pair<uint32_t, int32_t>> vus;
    auto noter = [&](TBaseXiBrv*, void*) {
        vus.push_back({CoursCourant(), NombreRelationsRessource});
        return false;
    };
    EXPECT_FALSE(ParcourirCoursFilsAvecRessource(B, Professeur, p, noter, nullptr, Semaines(1, 10)));
    EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, int32_t>>{{f1, 2}}));
    EXPECT_EQ(NombreRelationsRessource, 77);
    EXPECT_EQ(CoursCourant(), pere);

    // Links changed between two walks, and by the procedure during one, are seen.
    B->XiRelationCoursRessource()->Supprimer(l1);
    Lien(f2, Professeur, p, Semaines(2, 3));
    vus.clear();
    auto lierF3 = [&](TBaseXiBrv*, void*) {
        vus.push_back({CoursCourant(), NombreRelationsRessource});
        if (CoursCourant() == f1) Lien(f3, Professeur, p, Semaines(4, 4));
        return false;
    };
    EXPECT_FALSE(ParcourirCoursFilsAvecRessource(B, Professeur, p, lierF3, nullptr, Semaines(1, 10)));
    EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, int32_t>>{{f1, 1}, {f2, 1}, {f3, 1}}));
}

TEST_F(Parcours, RoomsOfAGroupByFilter) {
    // Members in room number order, a sub-group's own rooms right after it.
    const uint32_t groupe = UneSalle(3), sous = UneSalle(2), a = UneSalle(), b = UneSalle();
    SalleDansGroupe(groupe, a);
    SalleDansGroupe(groupe, sous);
    SalleDansGroupe(sous, b);
    struct TCas {
        uint32_t Filtre;
        std::vector<uint32_t> Attendu;
    } cas[] = {{1, {a}}, {2, {sous}}, {3, {sous, a}}, {7, {sous, b, a}}, {4, {b}}};
    for (const TCas& t : cas) {
        std::vector<uint32_t> vus;
        auto noter = [&](TBaseXiBrv*, void*) {
            vus.push_back(NumeroRessourceCourante(B, Salle));
            return false;
        };
        ParcourirSallesDuGroupe(B, groupe, noter, nullptr, t.Filtre);
        EXPECT_EQ(vus, t.Attendu) << t.Filtre;
    }
}

// Availabilities of an article, of one kind or all, filtered by weeks, against a scan of the
// rows; a part reads its class's, a grouped room its topmost group's.
TEST_F(Parcours, AvailabilityWalksMatchAScanOfTheRows) {
    std::mt19937 alea(51640);
    const uint32_t k = UneClasse(), p = Partie(k), prof = Prof();
    const uint32_t haut = UneSalle(3), milieu = UneSalle(2), salle = UneSalle();
    SalleDansGroupe(haut, milieu);
    SalleDansGroupe(milieu, salle);
    struct TDispo {
        uint32_t Numero;
        TypeGenreArticleDispo Genre;
        uint32_t Article;
        TypeGenreDisponibilite Sorte;
        TypeDomaine Semaines;
    };
    const std::pair<TypeGenreArticleDispo, uint32_t> articles[] = {
        {GA_Professeur, prof}, {GA_Classe, k}, {GA_Salle, haut}, {GA_Salle, salle}};
    std::vector<TDispo> dispos;
    for (int i = 0; i < 60; ++i) {
        const auto& [g, a] = articles[alea() % std::size(articles)];
        const auto sorte = TypeGenreDisponibilite(alea() % 5);
        TypeDomaine d;
        d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        dispos.push_back({Dispo(g, a, sorte, 0, 1, d), g, a, sorte, d});
    }
    const std::pair<TypeGenreRessource, uint32_t> ressources[] = {
        {Professeur, prof}, {Classe, k}, {PartieDivision, p}, {Salle, salle}, {Salle, haut}};
    for (int q = 0; q < 100; ++q) {
        const auto& [genre, numero] = ressources[alea() % std::size(ressources)];
        const int32_t sorte = int32_t(alea() % 6) - 1;
        const bool sansFiltre = alea() % 4 == 0;
        TypeDomaine d;
        d.AjouterIntervalle(1 + alea() % 52, 1 + alea() % 52);
        const TypeGenreArticleDispo ga = genre == Professeur ? GA_Professeur : genre == Salle ? GA_Salle : GA_Classe;
        const uint32_t article = genre == PartieDivision ? k : genre == Salle ? haut : numero;
        std::vector<std::pair<int, uint32_t>> attendu;
        for (const TDispo& x : dispos)
            if (x.Genre == ga && x.Article == article && (sorte < 0 || int32_t(x.Sorte) == sorte) &&
                (sansFiltre || !x.Semaines.EstDisjoint(d)))
                attendu.push_back({int(x.Sorte), x.Numero});
        std::sort(attendu.begin(), attendu.end());
        std::vector<std::pair<int, uint32_t>> vus;
        auto noter = [&](TBaseXiBrv*, void*) {
            const uint32_t n = B->XiDisponibilite()->GestionCourant()->NumeroArticleCourant();
            vus.push_back({int(B->XiDisponibilite()->GetArticle(n, 1)->Contenu().GenreDisponibilite), n});
            return false;
        };
        EXPECT_FALSE(ParcourirDisponibilitesRessource(B, genre, numero, sorte, noter, nullptr, sansFiltre, d, false));
        EXPECT_EQ(vus, attendu) << int(genre) << " " << numero << " " << sorte << " " << sansFiltre;
    }
}

TEST_F(Parcours, TiedRoomsThroughTheirGroups) {
    // haut holds milieu, which holds a and b; seule is in no group; multiple has two occurrences.
    const uint32_t haut = UneSalle(4), milieu = UneSalle(2), a = UneSalle(), b = UneSalle();
    const uint32_t seule = UneSalle(), multiple = UneSalle(2);
    SalleDansGroupe(haut, milieu);
    SalleDansGroupe(milieu, a);
    SalleDansGroupe(milieu, b);
    struct TCas {
        uint32_t Salle;
        bool SousRessources, Contenant, ViaRacine;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {seule, true, true, true, {seule}},
        {a, false, false, false, {a}},
        {a, false, true, false, {milieu, a}},
        {a, true, true, false, {milieu, a, b}},
        {a, false, false, true, {haut, milieu, a, b}},
        {multiple, true, false, false, {multiple}},
        {milieu, true, false, false, {milieu, a, b}},
    };
    for (const TCas& t : cas) {
        std::vector<uint32_t> vus;
        auto noter = [&](TBaseXiBrv*, void* AR) {
            vus.push_back(static_cast<TypeRessourceParcourue*>(AR)->Numero);
            return false;
        };
        ParcourirRessourceEtLieesNumero(B, Salle, t.Salle, noter, nullptr, t.SousRessources, t.Contenant, false,
                                        t.ViaRacine);
        EXPECT_EQ(vus, t.Attendu) << t.Salle << t.SousRessources << t.Contenant << t.ViaRacine;
        EXPECT_EQ(NumeroRessourceCourante(B, Salle), 0u);
    }
}

TEST_F(Parcours, CoursesOfTheSameIdentifierLeaveTheStoppingOneCurrentOnlyWhenAsked) {
    const uint32_t a = UnCours(), b = UnCours(), c = UnCours(), autre = UnCours();
    for (uint32_t k : {a, b, c}) ModifierCours(k, [](TypeCours& x) { x.IdentifiantCours = 40; });
    ModifierCours(autre, [](TypeCours& x) { x.IdentifiantCours = 41; });
    for (bool laisser : {false, true}) {
        B->XiCours()->Courant().Acceder(b);
        std::vector<uint32_t> vus;
        auto arreterSurC = [&](TBaseXiBrv*, void*) {
            vus.push_back(CoursCourant());
            return CoursCourant() == c;
        };
        EXPECT_TRUE(ParcourirCoursMemeIdentifiant(B, arreterSurC, nullptr, laisser));
        EXPECT_EQ(vus, (std::vector<uint32_t>{a, c}));
        EXPECT_EQ(CoursCourant(), laisser ? c : b);
    }
}

TEST_F(Parcours, PeriodsOfTheCourseCalendarThatMeetItsWeeksPassTheFilter) {
    const uint32_t cal = Calendrier(1);
    const uint32_t t1 = Periode(u"T1", 1, 12), t2 = Periode(u"T2", 13, 25), t3 = Periode(u"T3", 26, 40);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    for (uint32_t p : {t1, t2, t3}) CalendrierEssai::Lien(vide, p, cal);
    Periode(u"Ailleurs", 1, 52);
    const uint32_t c = UnCours();
    ModifierCours(c, [&](TypeCours& x) {
        x.NumeroCalendrier = cal;
        x.DomainePotentiel = Semaines(10, 30);
    });
    B->XiCours()->Courant().Acceder(c);
    B->XiPeriodeCalendrier()->Courant().Acceder(t3);
    std::vector<uint32_t> vus;
    auto noter = [&](TBaseXiBrv*, void*) {
        vus.push_back(B->XiPeriodeCalendrier()->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    auto sansT3 = [](TBaseXiBrv* ABase, void* AExclue) {
        return ABase->XiPeriodeCalendrier()->GestionCourant()->NumeroArticleCourant() !=
               *static_cast<uint32_t*>(AExclue);
    };
    uint32_t exclue = t3;
    EXPECT_FALSE(ParcourirPeriodesDuCours(B, noter, nullptr, true, sansT3, &exclue));
    EXPECT_EQ(vus, (std::vector<uint32_t>{t1, t2}));
    EXPECT_EQ(B->XiPeriodeCalendrier()->GestionCourant()->NumeroArticleCourant(), t3);
    vus.clear();
    EXPECT_FALSE(ParcourirPeriodesDuCours(B, noter, nullptr, false, nullptr, nullptr));
    EXPECT_EQ(vus, (std::vector<uint32_t>{t1, t2, t3}));
}

TEST_F(Parcours, GroupsPartitionsAndClassesWalkTheirMembers) {
    const uint32_t k = UneClasse(), d1 = UnePartition(k), d2 = UnePartition(k);
    const uint32_t p1 = Partie(k, d1), p2 = Partie(k, d2), p3 = Partie(k, d1);
    const uint32_t g = UnGroupe();
    Composante(g, Classe, k);
    Composante(g, PartieDivision, p3);
    Composante(g, PartieDivision, p1);
    std::vector<std::pair<TypeGenreRessource, uint32_t>> vus;
    auto noter = [&](TBaseXiBrv*, void* AR) {
        auto* r = static_cast<TypeRessourceParcourue*>(AR);
        vus.push_back({r->Genre, r->Numero});
        return false;
    };
    // A group, then its members in the order of the group-component index.
    ParcourirRessourceEtLieesNumero(B, Groupe, g, noter, nullptr, true, false, false, false);
    EXPECT_EQ(vus, (std::vector<std::pair<TypeGenreRessource, uint32_t>>{
                       {Groupe, g}, {Classe, k}, {PartieDivision, p1}, {PartieDivision, p3}}));
    vus.clear();
    // A class: its groups, itself, then its parts.
    ParcourirRessourceEtLieesNumero(B, Classe, k, noter, nullptr, true, false, true, false);
    EXPECT_EQ(vus, (std::vector<std::pair<TypeGenreRessource, uint32_t>>{
                       {Groupe, g}, {Classe, k}, {PartieDivision, p1}, {PartieDivision, p2}, {PartieDivision, p3}}));

    TypeEnsembleCardinal parties, partitions;
    ParcourirPartiesDeLaPartition(B, d1, AjouterPartieCourante, &parties);
    ParcourirPartitionsDeLaClasse(B, k, AjouterPartitionCourante, &partitions);
    EXPECT_EQ(parties.GetItems(), (std::vector<uint32_t>{p1, p3}));
    EXPECT_EQ(partitions.GetItems(), (std::vector<uint32_t>{d1, d2}));
    int32_t groupes = 0;
    ParcourirGroupesDeLaComposante(B, PartieDivision, p3, CompterParcours, &groupes);
    ParcourirGroupesDeLaComposante(B, Salle, p3, CompterParcours, &groupes);
    EXPECT_EQ(groupes, 1);
}

// The members of classes, partitions and groups and the parts linked to a part, over a random
// school, against scans of the rows in each walk's order.
TEST_F(Parcours, MemberWalksMatchAScanOfTheRows) {
    std::mt19937 alea(51642);
    std::vector<uint32_t> classes, partitions, groupes;
    std::map<uint32_t, uint32_t> classeDeLaPartition;
    for (int i = 0; i < 3; ++i) classes.push_back(UneClasse());
    for (int i = 0; i < 12; ++i) {
        const uint32_t k = classes[alea() % classes.size()];
        partitions.push_back(UnePartition(k));
        classeDeLaPartition[partitions.back()] = k;
    }
    struct TPartie {
        uint32_t Numero, Classe, Partition;
    };
    std::vector<TPartie> parties;
    for (int i = 0; i < 20; ++i) {
        const uint32_t d = alea() % 3 ? partitions[alea() % partitions.size()] : 0;
        const uint32_t k = d ? classeDeLaPartition[d] : classes[alea() % classes.size()];
        parties.push_back({Partie(k, d), k, d});
    }
    // Links between parts, some to a part that does not exist; components of groups.
    std::set<std::pair<uint32_t, uint32_t>> liens;
    for (int i = 0; i < 30; ++i) {
        const uint32_t a = parties[alea() % parties.size()].Numero;
        const uint32_t b = alea() % 8 ? parties[alea() % parties.size()].Numero : a + 1000;
        if (a != b && liens.insert({a, b}).second) LierParties(a, b);
    }
    std::set<std::tuple<uint32_t, TypeGenreRessource, uint32_t>> composantes;
    for (int i = 0; i < 4; ++i) groupes.push_back(UnGroupe());
    for (int i = 0; i < 25; ++i) {
        const uint32_t g = groupes[alea() % groupes.size()];
        const bool classe = alea() % 3 == 0;
        const uint32_t c = classe ? classes[alea() % classes.size()] : parties[alea() % parties.size()].Numero;
        if (composantes.insert({g, classe ? Classe : PartieDivision, c}).second)
            Composante(g, classe ? Classe : PartieDivision, c);
    }

    std::vector<uint32_t> vus;
    auto courant = [&](TypeGenreRessource AGenre) {
        return [&, AGenre](TBaseXiBrv*, void*) {
            vus.push_back(NumeroRessourceCourante(B, AGenre));
            return false;
        };
    };
    auto partieCourante = courant(PartieDivision);
    auto groupeCourant = courant(Groupe);
    auto partitionCourante = [&](TBaseXiBrv*, void*) {
        vus.push_back(B->XiPartition()->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    for (uint32_t k : classes) {
        std::vector<uint32_t> attendu;
        for (const TPartie& p : parties)
            if (p.Classe == k) attendu.push_back(p.Numero);
        vus.clear();
        ParcourirPartiesDeLaClasse(B, k, partieCourante, nullptr);
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, attendu) << "parts of class " << k;

        // Partitions by name within the class.
        std::vector<std::pair<String, uint32_t>> parNom;
        for (auto [d, classe] : classeDeLaPartition)
            if (classe == k) {
                TypePartition partition;
                B->XiPartition()->LireArticle(d, partition);
                parNom.push_back({partition.Nom, d});
            }
        std::sort(parNom.begin(), parNom.end());
        attendu.clear();
        for (auto& [nom, d] : parNom) attendu.push_back(d);
        vus.clear();
        ParcourirPartitionsDeLaClasse(B, k, partitionCourante, nullptr);
        EXPECT_EQ(vus, attendu) << "partitions of class " << k;
    }
    for (uint32_t d : partitions) {
        std::vector<uint32_t> attendu;
        for (const TPartie& p : parties)
            if (p.Partition == d) attendu.push_back(p.Numero);
        vus.clear();
        ParcourirPartiesDeLaPartition(B, d, partieCourante, nullptr);
        EXPECT_EQ(vus, attendu) << "parts of partition " << d;
    }
    for (const TPartie& p : parties) {
        std::vector<uint32_t> attendu;
        for (auto [a, b] : liens)
            if (a == p.Numero && b < 1000) attendu.push_back(b);
        vus.clear();
        ParcourirPartiesLiees(B, p.Numero, partieCourante, nullptr);
        EXPECT_EQ(vus, attendu) << "parts linked to " << p.Numero;

        attendu.clear();
        for (auto [g, genre, c] : composantes)
            if (genre == PartieDivision && c == p.Numero) attendu.push_back(g);
        vus.clear();
        ParcourirGroupesDeLaComposante(B, PartieDivision, p.Numero, groupeCourant, nullptr);
        EXPECT_EQ(vus, attendu) << "groups of part " << p.Numero;
    }
    for (uint32_t g : groupes) {
        std::vector<std::pair<TypeGenreRessource, uint32_t>> attendu, composantesVues;
        for (auto [groupe, genre, c] : composantes)
            if (groupe == g) attendu.push_back({genre, c});
        auto noter = [&](TBaseXiBrv*, void* AR) {
            auto* r = static_cast<TypeRessourceParcourue*>(AR);
            composantesVues.push_back({r->Genre, r->Numero});
            EXPECT_EQ(NumeroRessourceCourante(B, r->Genre), r->Numero);
            return false;
        };
        ParcourirComposantesDuGroupe(B, g, noter, nullptr);
        EXPECT_EQ(composantesVues, attendu) << "components of group " << g;
    }
    for (uint32_t k : classes) {
        std::vector<uint32_t> attendu;
        for (auto [g, genre, c] : composantes)
            if (genre == Classe && c == k) attendu.push_back(g);
        vus.clear();
        ParcourirGroupesDeLaComposante(B, Classe, k, groupeCourant, nullptr);
        EXPECT_EQ(vus, attendu) << "groups of class " << k;
        vus.clear();
        ParcourirGroupesDeLaComposante(B, Salle, k, groupeCourant, nullptr);
        EXPECT_TRUE(vus.empty());
    }
}

TEST(ChaineEnHeuresMinutes, SplitsAtTheHourCharacterElseGivesTheDefaults) {
    struct TCas {
        const char16_t* Texte;
        int32_t Heures, Minutes;
    } cas[] = {{u"8", 8, 0}, {u" 8 h 30 ", 8, 30}, {u"8h", 8, 0}, {u"dix", -1, -2}, {u"8hxx", -1, -2}};
    for (const TCas& t : cas) {
        int32_t h = 99, m = 99;
        ChaineEnHeuresMinutes(t.Texte, h, m, -1, -2);
        EXPECT_EQ(std::make_pair(h, m), std::make_pair(t.Heures, t.Minutes));
    }
}

} // namespace
