// The course constraint set: an evaluation with only the non-simultaneity test constraint
// against a model written from the rules on random schools ("the span leaves the day, or some
// cousin of some resource overlaps it in that week"); the levels and resources an evaluation
// walks (groups skipped, a heterogeneous father's class through its parts, a room's groups up
// the chain); the modes; the occurrences with a resource to replace; the violable's ranges; no
// allocation after warm-up.

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/CompteurAllocationsEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/EtatGrilleEssai.h"
#include "engine/tests/RessourcesLieesEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/collections/Associations.h"
#include "foundation/options/WinOptions.h"
#include "tables/common/TableauDomaine.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

class JeuCours : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        Options = OptionsVeltrane;
    }
    void TearDown() override {
        OptionsVeltrane = Options;
        Jeu.Jeu.reset();
        Grille.reset();
        BaseMoteurEssai::TearDown();
    }
    void Creer(const TOptionsContraintesEssai& AOptions = {}) {
        Jeu = CreerJeuContraintesEssai(B, Info, AOptions);
    }
    void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine = CDomainePlein,
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles, bool ADiagnostic = false) {
        Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, ADiagnostic, {}, *Grille);
    }
    TContexteContraintesCours& Contexte() { return *Jeu->ContexteCours(); }
    // A placed normal course of the given places over the weeks.
    uint32_t CoursPose(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine = CDomainePlein,
                       TypeEtatCours AEtat = Pose) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = ADomaine;
            x.Etat = AEtat;
        });
        return c;
    }
    std::set<std::pair<TypeGenreRessource, uint32_t>> RessourcesEvaluees() const {
        std::set<std::pair<TypeGenreRessource, uint32_t>> r;
        for (const TypeNoteRessourceEssai& n : Jeu.Ressource->Notes) r.insert({n.Genre, n.Numero});
        return r;
    }
    // The start places impossible in the week.
    std::vector<uint32_t> Impossibles(uint32_t ASemaine) const {
        std::vector<uint32_t> p;
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s)
            if (!Grille->Possible(ASemaine, s)) p.push_back(s);
        return p;
    }

    TypeInfoGrilleCalcul Info;
    std::unique_ptr<TValeursPlaces> Grille;
    TJeuContraintesEssai Jeu;
    TypeOptionsVeltrane Options;
};

// ---------------------------------------------------------------------------------------------
// The model check

class JeuCoursModele : public JeuCours {
protected:
    using TRessource = std::pair<TypeGenreRessource, uint32_t>;

    // The weeks of the course's links to the resource.
    std::map<TRessource, TypeDomaine> Liens(uint32_t ACours) {
        std::map<TRessource, TypeDomaine> l;
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroCours == ACours)
                l[{p.Article().GenreRessource, p.Article().NumeroRessource}].AjouterDomaine(
                    p.Article().DomaineRelation);
        return l;
    }

    // Per week place, the impossible weeks of ADomaine.
    std::vector<uint64_t> Modele(uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCours e;
        B->XiCours()->LireArticle(ACours, e);
        const uint32_t places = Info.PlacesParSemaine, parJour = Info.PlacesParJour;
        std::vector<uint64_t> impossibles(places, 0);
        TypeCours pere;
        const bool pereNonPlace = e.Parente == CoursFils &&
                                  B->XiCours()->TryLireArticle(e.NumeroCoursPere, pere) &&
                                  (pere.Etat == EnEchec || pere.Etat == APoser);
        for (uint32_t s = 0; s < places; ++s)
            if (s % parJour + e.Duree > parJour) impossibles[s] = ADomaine.Semaines();
        for (const auto& [ressource, semainesE] : Liens(ACours)) {
            if (ressource.first == Groupe) continue;
            const TypeDomaine d = ADomaine * e.DomainePotentiel * semainesE;
            if (d.EstVide()) continue;
            const std::set<TRessource> liees = RessourcesLieesEssai(B, ressource.first, ressource.second);
            for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();) {
                const TypeRelationCoursRessource& l = p.Article();
                TypeCours c;
                if (l.NumeroCours == ACours || !liees.contains({l.GenreRessource, l.NumeroRessource}) ||
                    !B->XiCours()->TryLireArticle(l.NumeroCours, c))
                    continue;
                // Normal teaching, no father (phantom mode is off: every father is heterogeneous
                // and stands aside for its children). A child of an unplaced father meets its
                // siblings only, where they lie within the father, in their potential weeks;
                // any other course meets the placed courses where they are.
                if (c.StatutCours != EnseignementNormal || c.Parente == CoursPere) continue;
                const bool frere = c.Parente == CoursFils && c.NumeroCoursPere == e.NumeroCoursPere;
                if (pereNonPlace ? !frere : c.Etat != Pose && c.Etat != Impose) continue;
                const uint32_t pc = pereNonPlace ? c.Place : B->XiCours()->PlaceEffective(c);
                if (pc >= places || c.Duree == 0) continue;
                const TypeDomaine vraies = pereNonPlace ? c.DomainePotentiel : c.DomaineCours;
                const uint64_t semaines = (d * vraies * l.DomaineRelation).Semaines();
                const uint32_t fin = std::min(pc + c.Duree - 1, places - 1);
                for (uint32_t s = 0; s < places; ++s)
                    if (s <= fin && pc <= s + e.Duree - 1) impossibles[s] |= semaines;
            }
        }
        return impossibles;
    }
};

TEST_F(JeuCoursModele, ImpossiblePlacesOfTheNonSimultaneityConstraintAreTheOverlapsOfCousins) {
    int32_t evaluations = 0, impossiblesParCousin = 0, filsDePereNonPlace = 0;
    for (uint32_t graine : {3u, 11u, 29u, 47u, 83u}) {
        SCOPED_TRACE(graine);
        TearDown();
        SetUp();
        std::mt19937 alea(graine);
        const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, Info.PlacesParSemaine);
        CalculerParametresEvaluation(*B);
        Creer({.NonSimultaneite = true, .Enregistreurs = false});
        for (const TypeDomaine& domaine : {G_DomaineSemainesRepresentatives, CDomainePlein}) {
            for (uint32_t cours : ecole.Cours) {
                TypeCours c;
                B->XiCours()->LireArticle(cours, c);
                if (c.Parente == CoursPere) continue;
                SCOPED_TRACE(cours);
                Evaluer(cours, domaine);
                if (Contexte().CoursAEvaluerPlus.FilsDePereNonPlace) ++filsDePereNonPlace;
                const std::vector<uint64_t> attendu = Modele(cours, domaine);
                for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
                    const uint64_t obtenu = Grille->DomaineImpossible(s).Semaines() & domaine.Semaines();
                    ASSERT_EQ(obtenu, attendu[s]) << "place " << s;
                    if (s % Info.PlacesParJour + c.Duree <= Info.PlacesParJour && obtenu)
                        ++impossiblesParCousin;
                }
                ++evaluations;
            }
        }
    }
    // The schools do put cousins in the way.
    EXPECT_GT(evaluations, 50);
    EXPECT_GT(impossiblesParCousin, 50);
    EXPECT_GT(filsDePereNonPlace, 2);
}

// The walk that gathers the cousins' spans and writes them in one run leaves the grid (and the
// collector) as the walk of one Appliquer per cousin does: sets, diagnostics (two causes),
// courses in the way, and the just-notified sets whether each interdiction empties them first
// or not.
TEST_F(JeuCoursModele, GatheredSpansLeaveTheGridAsOneInterdictionPerCousin) {
    int32_t comparees = 0;
    for (uint32_t graine : {5u, 17u, 61u}) {
        SCOPED_TRACE(graine);
        TearDown();
        SetUp();
        std::mt19937 alea(graine);
        const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, Info.PlacesParSemaine);
        CalculerParametresEvaluation(*B);
        Creer({.NonSimultaneite = true, .Enregistreurs = false});
        // A second constraint of another cause, so that a place gets both.
        auto* verrouillee = new TContrainteNonSimultaneiteEssai(DiagOccupeVerrouilleDure);
        Jeu->AjouterContraintes(3, {verrouillee});
        // The plain grid, then a relaxed one as a base without relaxations runs it (violation
        // management off): it forbids as the plain one does, so it takes the run too.
        for (const bool assouplie : {false, true})
            for (const bool diagnostic : {false, true}) {
                SCOPED_TRACE(assouplie);
                if (assouplie) Grille = std::make_unique<TValeursPlacesAssouplies>(Info, nullptr);
                ASSERT_TRUE(Grille->InterdictionsGroupables());
                if (diagnostic)
                    G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
                for (const TypeDomaine& domaine : {G_DomaineSemainesRepresentatives, CDomainePlein})
                    for (bool plageBleue : {false, true})
                        for (uint32_t cours : ecole.Cours) {
                            SCOPED_TRACE(cours);
                            SCOPED_TRACE(plageBleue);
                            SCOPED_TRACE(diagnostic);
                            Jeu.NonSimultaneite->PlageBleue = verrouillee->PlageBleue = plageBleue;
                            std::array<TypeEtatGrilleEssai, 2> etats;
                            for (bool groupe : {false, true}) {
                                Jeu.NonSimultaneite->ParEtendues = verrouillee->ParEtendues = groupe;
                                Evaluer(cours, domaine, meEvaluerCoursPlacesPossibles, diagnostic);
                                etats[groupe] = EtatGrilleEssai(*Grille, Info.PlacesParSemaine);
                            }
                            ASSERT_EQ(etats[0], etats[1]);
                            comparees += int32_t(std::ranges::count_if(
                                etats[1].Genants, [](const auto& l) { return !l.empty(); }));
                        }
                G_Diagnostics.reset();
            }
    }
    EXPECT_GT(comparees, 20); // the schools do put cousins in the way: places with courses in the way
}

// ---------------------------------------------------------------------------------------------
// What an evaluation walks

TEST_F(JeuCours, ACourseWhoseOnlyResourceIsAGroupRunsLevelsZeroAndOneOnly) {
    const uint32_t g = UnGroupe(), k = UneClasse();
    Composante(g, Classe, k);
    const uint32_t c = UnCours();
    Lien(c, Groupe, g);
    Lien(CoursPose(0, 2), Classe, k); // a cousin of the class, not of the group
    Creer();
    Evaluer(c);
    EXPECT_EQ(Jeu.Jour->NombreAppels, 1);
    EXPECT_EQ(Jeu.Cours->NombreAppels, 1);
    EXPECT_EQ(Jeu.Ressource->NombreAppels, 0);
    EXPECT_EQ(Jeu.Cousins->NombreInitialisations, 0);
}

TEST_F(JeuCours, EachResourceRunsItsLevelsOverItsCousinsOncePerCousin) {
    const uint32_t p = Prof(), q = Prof(), s = UneSalle();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    Lien(c, Professeur, q, SemainesEssai({1, 2, 3}));
    Lien(c, Salle, s);
    const uint32_t a = CoursPose(3, 1), b = CoursPose(12, 2, SemainesEssai({2, 3, 4}));
    const uint32_t nonPlace = CoursPose(20, 1, CDomainePlein, APoser);
    Lien(a, Professeur, p);
    Lien(a, Salle, s);
    Lien(b, Professeur, q);
    Lien(nonPlace, Professeur, p);
    Creer();
    Evaluer(c);
    EXPECT_EQ(RessourcesEvaluees(), (std::set<std::pair<TypeGenreRessource, uint32_t>>{
                                        {Professeur, p}, {Professeur, q}, {Salle, s}}));
    std::vector<TypeNoteCousinEssai> notes = Jeu.Cousins->Notes;
    std::sort(notes.begin(), notes.end());
    const std::vector<TypeNoteCousinEssai> attendu{{Professeur, p, a, CDomainePlein.Semaines()},
                                                   {Professeur, q, b, SemainesEssai({2, 3}).Semaines()},
                                                   {Salle, s, a, CDomainePlein.Semaines()}};
    EXPECT_EQ(notes, attendu);
    // The weeks a resource is evaluated on are the link's.
    for (const TypeNoteRessourceEssai& n : Jeu.Ressource->Notes)
        if (n.Numero == q && n.Genre == Professeur) {
            EXPECT_EQ(n.Semaines, SemainesEssai({1, 2, 3}).Semaines());
        }
    // a at 3 blocks the starts 2 and 3 for a course of two places; b at 12-13 in weeks 2, 3.
    EXPECT_EQ(Impossibles(1), (std::vector<uint32_t>{2, 3, 9, 19, 29, 39, 49}));
    EXPECT_EQ(Impossibles(2), (std::vector<uint32_t>{2, 3, 9, 11, 12, 13, 19, 29, 39, 49}));
}

TEST_F(JeuCours, CousinsToIgnoreAndCousinsOutsideTheWeeksAreNotPassedOn) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours();
    Lien(c, Professeur, p);
    const uint32_t a = CoursPose(3, 1), horsSemaines = CoursPose(5, 1, SemainesEssai({30})),
                   enfant = UnCours(CoursFils, c, 0, 1);
    Lien(a, Professeur, p);
    Lien(horsSemaines, Professeur, p);
    Lien(enfant, Professeur, p);
    ModifierCours(enfant, [](TypeCours& x) { x.Etat = Pose; });
    Creer();
    struct TCas {
        const char* Nom;
        std::vector<uint32_t> AIgnorer;
        TypeDomaine DomaineAnnulation;
        std::vector<uint32_t> Cousins;
    } cas[] = {
        {"none", {}, {}, {a}},
        {"a ignored over the evaluated weeks", {a}, {}, {}},
        {"a ignored only in weeks 1-5", {a}, SemainesEssai({1, 2, 3, 4, 5}), {a}},
        {"zero is no cousin", {0}, {}, {a}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Jeu.Cousins->Notes.clear();
        Jeu->AppliquerContraintesCoursNumero(c, SemainesEssai({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                             meEvaluerCoursPlacesPossibles, false, {}, *Grille, x.AIgnorer,
                                             x.DomaineAnnulation, nullptr);
        std::vector<uint32_t> vus;
        for (const TypeNoteCousinEssai& n : Jeu.Cousins->Notes) vus.push_back(n.Cousin);
        EXPECT_EQ(vus, x.Cousins);
    }
}

TEST_F(JeuCours, AHeterogeneousFatherIsEvaluatedThroughThePartsItsChildrenUse) {
    const uint32_t k = UneClasse(), d = UnePartition(k);
    const uint32_t q1 = Partie(k, d), q2 = Partie(k, d), fantome = Partie(k, d);
    TypePartieDeClasse f;
    B->XiPartieDeClasse()->LireArticle(fantome, f);
    f.Fantomitude = fPartieFantomeSubstituableClasse;
    B->XiPartieDeClasse()->ModifierArticleSansControle(fantome, f);
    struct TCas {
        const char* Nom;
        bool FilsClasseEntiere;
        std::set<std::pair<TypeGenreRessource, uint32_t>> Evaluees;
    } cas[] = {
        {"the parts only", false, {{PartieDivision, q1}, {PartieDivision, q2}}},
        {"a child with the whole class", true, {{Classe, k}, {PartieDivision, q1}, {PartieDivision, q2}}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
        Lien(pere, Classe, k);
        for (uint32_t partie : {q1, q2, fantome})
            Lien(UnCours(CoursFils, pere, 0, 1), PartieDivision, partie);
        if (x.FilsClasseEntiere) Lien(UnCours(CoursFils, pere, 1, 1), Classe, k);
        Creer();
        // The class current before is current after, whatever the evaluation made current.
        const uint32_t autre = UneClasse();
        ASSERT_TRUE(B->XiClasse()->GestionCourant()->Acceder(autre));
        Evaluer(pere);
        EXPECT_EQ(RessourcesEvaluees(), x.Evaluees);
        EXPECT_EQ(Jeu->ListePartiesPourParcours().Count(), 0);
        EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), autre);
    }
}

// A placed course under evaluation sits in its resources' lists of cousins: it meets the others
// that share its weeks, never itself, at the first search and from what the searches keep.
TEST_F(JeuCours, APlacedCourseUnderEvaluationIsNotItsOwnCousin) {
    const uint32_t p = Prof();
    const uint32_t c = CoursPose(3, 1, SemainesEssai({1, 2}));
    Lien(c, Professeur, p);
    const uint32_t a = CoursPose(7, 1, SemainesEssai({2, 3})), horsSemaines = CoursPose(9, 1, SemainesEssai({30}));
    Lien(a, Professeur, p);
    Lien(horsSemaines, Professeur, p);
    Creer();
    for (const char* fois : {"first", "kept"}) {
        SCOPED_TRACE(fois);
        Jeu.Cousins->Notes.clear();
        Evaluer(c, SemainesEssai({1, 2}));
        std::vector<uint32_t> vus;
        for (const TypeNoteCousinEssai& n : Jeu.Cousins->Notes) vus.push_back(n.Cousin);
        EXPECT_EQ(vus, std::vector<uint32_t>{a});
    }
}

TEST_F(JeuCours, ARoomInANestedGroupRunsLevelFourOncePerGroupAbove) {
    const uint32_t haut = UneSalle(3), sous = UneSalle(2), s = UneSalle();
    SalleDansGroupe(haut, sous);
    SalleDansGroupe(sous, s);
    const uint32_t c = UnCours();
    Lien(c, Salle, s);
    Lien(CoursPose(4, 1), Salle, sous);
    Creer();
    Evaluer(c);
    ASSERT_EQ(Jeu.GroupeSalles->Passages.size(), 2u);
    EXPECT_EQ(Jeu.GroupeSalles->NombrePassages, 2);
    // The room stays the resource under evaluation; the cousins are the room group's.
    EXPECT_EQ(Jeu.GroupeSalles->Passages[0].Numero, s);
    EXPECT_EQ(Jeu.GroupeSalles->Notes.size(), 2u);
}

// The site of the course under evaluation, the lowest of its own and its rooms', follows their
// changes from one evaluation to the next.
TEST_F(JeuCours, TheSiteOfTheCourseFollowsItsRoomsAndItself) {
    std::vector<uint32_t> sites;
    for (int i = 0; i < 3; ++i) {
        TypeSite site;
        B->XiSite()->InitialiserArticle(&site);
        site.Nom = u"Site" + IntToStr(i);
        sites.push_back(Inserer(B->XiSite(), site));
    }
    const uint32_t s = UneSalle(), c = UnCours();
    Lien(c, Salle, s);
    auto siteSalle = [&](uint32_t ASite) {
        TypeSalle r;
        B->XiSalle()->LireArticle(s, r);
        r.NumeroSite = ASite;
        ASSERT_TRUE(B->XiSalle()->Modifier(s, &r));
    };
    siteSalle(sites[2]);
    Creer();
    auto site = [&] {
        Evaluer(c);
        return Contexte().CoursAEvaluerPlus.Site;
    };
    EXPECT_EQ(site(), sites[2]);
    EXPECT_EQ(site(), sites[2]);
    siteSalle(sites[1]);
    EXPECT_EQ(site(), sites[1]);
    ModifierCours(c, [&](TypeCours& x) { x.NumeroSite = sites[0]; });
    EXPECT_EQ(site(), sites[0]);
}

// Each group above a room counts the course's links to its own rooms: the lower group the one
// room, the upper one that room and a second room of its own, at every evaluation (the counts
// are kept with the masks from one to the next).
TEST_F(JeuCours, EachRoomGroupAboveARoomCountsItsOwnOccurrencesAtEveryEvaluation) {
    const uint32_t haut = UneSalle(3), sous = UneSalle(2), s = UneSalle(), autre = UneSalle();
    SalleDansGroupe(haut, sous);
    SalleDansGroupe(sous, s);
    SalleDansGroupe(haut, autre);
    const uint32_t c = UnCours();
    Lien(c, Salle, s);
    Lien(c, Salle, autre);
    Creer();
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        Jeu.GroupeSalles->Passages.clear();
        Jeu.GroupeSalles->Occurrences.clear();
        Evaluer(c);
        std::vector<std::pair<uint32_t, int32_t>> vus;
        for (size_t i = 0; i < Jeu.GroupeSalles->Passages.size(); ++i)
            vus.emplace_back(Jeu.GroupeSalles->Passages[i].Numero, Jeu.GroupeSalles->Occurrences[i]);
        // The room s under its two groups, then the other room under the upper one.
        EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, int32_t>>{{s, 1}, {s, 2}, {autre, 2}}));
    }
}

// The cousins a set meets, kept from one evaluation to the next, against those of a set made
// afresh, after each change of what the cousins are read from.
class JeuCoursCousinsGardes : public JeuCours {
protected:
    // The cousins noted, the weeks each start place is impossible in and the scores of the first
    // weeks' places.
    struct TypeVu {
        std::vector<TypeNoteCousinEssai> Notes;
        std::vector<uint64_t> Impossibles;
        std::vector<int32_t> Valeurs;
        friend bool operator==(const TypeVu&, const TypeVu&) = default;
    };
    TypeVu Vu(TJeuContraintesEssai& AJeu, uint32_t ACours) {
        AJeu.Cousins->Notes.clear();
        AJeu->AppliquerContraintesCoursNumero(ACours, CDomainePlein, meEvaluerCoursMeilleurePlace, false, {},
                                              *Grille);
        TypeVu v{AJeu.Cousins->Notes, {}, {}};
        std::sort(v.Notes.begin(), v.Notes.end());
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
            v.Impossibles.push_back(Grille->DomaineImpossible(s).Semaines());
            for (uint32_t semaine = 1; semaine <= 4; ++semaine)
                v.Valeurs.push_back(Grille->GetValeur(semaine, s));
        }
        return v;
    }
    TypeVu VuAfresh(uint32_t ACours) {
        TJeuContraintesEssai neuf = CreerJeuContraintesEssai(B, Info, {});
        return Vu(neuf, ACours);
    }
    // Each change, made in turn, changes what the course sees (against a fresh set), and the kept
    // set sees it too; ARelu: the kept set read twice first gives the same view.
    template <size_t N>
    void SuivreChangements(uint32_t ACours, const std::pair<const char*, std::function<void()>> (&AChangements)[N],
                           bool ARelu = false) {
        for (const auto& [nom, changer] : AChangements) {
            SCOPED_TRACE(nom);
            const TypeVu avant = Vu(Jeu, ACours);
            if (ARelu) {
                EXPECT_EQ(Vu(Jeu, ACours), avant);
            }
            changer();
            const TypeVu attendu = VuAfresh(ACours);
            EXPECT_NE(attendu, avant); // the change matters
            EXPECT_EQ(Vu(Jeu, ACours), attendu);
        }
    }
    static std::set<uint32_t> Cousins(const TypeVu& AVu) {
        std::set<uint32_t> c;
        for (const TypeNoteCousinEssai& n : AVu.Notes) c.insert(n.Cousin);
        return c;
    }
};

TEST_F(JeuCoursCousinsGardes, KeptCousinsFollowEveryChangeOfTheirTables) {
    const uint32_t p = Prof(), p2 = Prof(), k = UneClasse(), d = UnePartition(k);
    const uint32_t q1 = Partie(k, d), q3 = Partie(k, d);
    const uint32_t groupe = UneSalle(2), s1 = UneSalle(), s2 = UneSalle();
    SalleDansGroupe(groupe, s1);
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    Lien(c, PartieDivision, q1);
    Lien(c, Salle, s1);
    const uint32_t a = CoursPose(3, 1), b = CoursPose(10, 1),
                   enAttente = CoursPose(20, 1, CDomainePlein, APoser);
    const uint32_t lienA = Lien(a, Professeur, p);
    Lien(enAttente, Professeur, p);
    Lien(b, Salle, s2);
    const uint32_t dePartie = CoursPose(30, 1);
    Lien(dePartie, PartieDivision, q3);
    // A room group of its own until the room's group is put under it (the rooms of a tree share
    // one kept list, the topmost group's).
    const uint32_t haut = UneSalle(3), dHaut = CoursPose(50, 1);
    Lien(dHaut, Salle, haut);
    Creer();
    ASSERT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{a}));

    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    uint32_t lienAjoute = 0;
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"a link added", [&] { lienAjoute = Lien(CoursPose(5, 1), Professeur, p); }},
        {"a course placed", [&] { ModifierCours(enAttente, [](TypeCours& x) { x.Etat = Pose; }); }},
        {"a course moved", [&] { ModifierCours(a, [](TypeCours& x) { x.Place = 40; }); }},
        {"a link's weeks changed",
         [&] {
             TypeRelationCoursRessource l;
             liens->LireArticle(lienA, l);
             l.DomaineRelation = SemainesEssai({2});
             liens->ModifierArticleSansControle(lienA, l);
         }},
        {"a link moved to another resource",
         [&] {
             TypeRelationCoursRessource l;
             liens->LireArticle(lienA, l);
             l.NumeroRessource = p2;
             liens->ModifierArticleSansControle(lienA, l);
         }},
        {"a link removed", [&] { liens->Retirer(lienAjoute); }},
        {"a room put in the group", [&] { SalleDansGroupe(groupe, s2); }},
        {"the group put under another", [&] { SalleDansGroupe(haut, groupe); }},
        {"class parts linked", [&] { LierParties(q1, q3); }},
    };
    SuivreChangements(c, changements);
    EXPECT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{enAttente, b, dePartie, dHaut}));
}

// Room groups in a loop have no topmost group: each room keeps a list of its own, and an
// evaluation of a room of the loop ends and meets the cousins a fresh set meets.
TEST_F(JeuCoursCousinsGardes, RoomGroupsInALoopKeepTheirOwnLists) {
    const uint32_t a = UneSalle(2), b = UneSalle(2), s = UneSalle();
    SalleDansGroupe(a, b);
    SalleDansGroupe(b, a);
    SalleDansGroupe(a, s);
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Salle, s);
    Lien(CoursPose(4, 1), Salle, b);
    Creer();
    EXPECT_EQ(Vu(Jeu, c), VuAfresh(c));
}

// A teacher's kept cousins outlive rewrites of his record (placements rewrite his service
// figures) and follow which teachers exist.
TEST_F(JeuCoursCousinsGardes, ATeachersKeptCousinsFollowWhichTeachersExistNotTheirRecords) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    const uint32_t a = CoursPose(3, 1);
    Lien(a, Professeur, p);
    Creer();
    const TypeVu avant = Vu(Jeu, c);
    ASSERT_EQ(Cousins(avant), (std::set<uint32_t>{a}));
    TypeProfesseur r;
    B->XiProfesseur()->LireArticle(p, r);
    r.NombreDOccurences = 2;
    ASSERT_TRUE(B->XiProfesseur()->Modifier(p, &r));
    EXPECT_EQ(Vu(Jeu, c), VuAfresh(c));
    ASSERT_TRUE(B->XiProfesseur()->Retirer(p));
    const TypeVu attendu = VuAfresh(c);
    EXPECT_NE(attendu, avant); // the teacher's cousins are gone
    EXPECT_EQ(Vu(Jeu, c), attendu);
    Prof(); // a teacher added
    EXPECT_EQ(Vu(Jeu, c), VuAfresh(c));
}

// What a search keeps of its cousins' courses follows every change of the course table: a
// cousin's weeks, teaching status, state and family, each seen at the next evaluation.
TEST_F(JeuCoursCousinsGardes, KeptCoursesOfCousinsFollowTheChangesOfTheCourses) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    const uint32_t a = CoursPose(3, 1, SemainesEssai({1, 2})), b = CoursPose(10, 1, SemainesEssai({3})),
                   f = CoursPose(20, 1, SemainesEssai({5}));
    for (uint32_t x : {a, b, f}) Lien(x, Professeur, p);
    Creer();
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"a cousin's weeks", [&] { ModifierCours(a, [](TypeCours& x) { x.DomaineCours = SemainesEssai({4}); }); }},
        {"a cousin no longer normal teaching",
         [&] { ModifierCours(b, [](TypeCours& x) { x.StatutCours = EnseignementRemplacement; }); }},
        {"a cousin failed", [&] { ModifierCours(a, [](TypeCours& x) { x.Etat = EnEchec; }); }},
        {"a cousin made a father", [&] { ModifierCours(f, [](TypeCours& x) { x.Parente = CoursPere; }); }},
        {"a father made a simple course again", [&] { ModifierCours(f, [](TypeCours& x) { x.Parente = CoursSimple; }); }},
    };
    SuivreChangements(c, changements, true);
}

// An evaluation met again takes what its last search found and prepared, for each resource and
// for the evaluations of several courses in turn: the scores and interdictions follow a child
// cousin whose father alone moves, a cousin moved, and a room's cousins met for another course.
TEST_F(JeuCoursCousinsGardes, KeptSearchesFollowTheirCoursesAndAChildsFather) {
    const uint32_t p = Prof(), groupe = UneSalle(2), s1 = UneSalle(), s2 = UneSalle();
    SalleDansGroupe(groupe, s1);
    SalleDansGroupe(groupe, s2);
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2), d = UnCours(CoursSimple, 0, 0, 1);
    Lien(c, Professeur, p);
    Lien(c, Salle, s1);
    Lien(d, Salle, s2);
    const uint32_t a = CoursPose(3, 1), pere = CoursPose(5, 2);
    ModifierCours(pere, [](TypeCours& x) { x.Parente = CoursPere; });
    const uint32_t fils = UnCours(CoursFils, pere, 1, 1);
    ModifierCours(fils, [](TypeCours& x) {
        x.DomaineCours = x.DomainePotentiel = CDomainePlein;
        x.Etat = Pose;
    });
    for (uint32_t n : {a, fils}) Lien(n, Professeur, p);
    Lien(a, Salle, s2);
    Creer();
    ASSERT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{a, fils}));
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"the child's father moved", [&] { ModifierCours(pere, [](TypeCours& x) { x.Place = 20; }); }},
        {"a cousin moved", [&] { ModifierCours(a, [](TypeCours& x) { x.Place = 40; }); }},
        {"the other course of the rooms' group evaluated",
         [&] {
             EXPECT_EQ(Vu(Jeu, d), VuAfresh(d));
             ModifierCours(pere, [](TypeCours& x) { x.Place = 30; });
         }},
    };
    SuivreChangements(c, changements, true);
}

// After a placement only the courses that changed are read again: each step changes one cousin
// among several of the same teacher, as placing, moving and taking off a course do, and a
// change rolled back within a level (which says nothing of the courses it restores) is seen too.
TEST_F(JeuCoursCousinsGardes, KeptCoursesOfCousinsFollowPlacementsOfOneOfThem) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    std::vector<uint32_t> autres;
    for (uint32_t place : {3u, 10u, 20u, 30u}) autres.push_back(CoursPose(place, 1, SemainesEssai({1, 2})));
    const uint32_t x = CoursPose(40, 1, SemainesEssai({1, 2}), APoser);
    autres.push_back(x);
    for (uint32_t a : autres) Lien(a, Professeur, p);
    Creer();
    TXiCours* cours = B->XiCours();
    struct TCas {
        const char* Nom;
        bool Change; // whether the step leaves the cousins otherwise than it found them
        std::function<void()> Changer;
    } cas[] = {
        {"placed", true, [&] { ModifierCours(x, [](TypeCours& y) { y.Etat = Pose; }); }},
        {"moved to other weeks", true,
         [&] { ModifierCours(x, [](TypeCours& y) { y.DomaineCours = y.DomainePotentiel = SemainesEssai({5}); }); }},
        {"moved to another place", true, [&] { ModifierCours(x, [](TypeCours& y) { y.Place = 50; }); }},
        {"taken off", true, [&] { ModifierCours(x, [](TypeCours& y) { y.Etat = APoser; }); }},
        {"placed in a level rolled back after an evaluation within it", false,
         [&] {
             cours->OuvrirTransaction();
             ModifierCours(x, [](TypeCours& y) { y.Etat = Pose; });
             EXPECT_EQ(Vu(Jeu, c), VuAfresh(c));
             cours->AnnulerTransaction();
         }},
        {"another cousin removed", true, [&] { ASSERT_TRUE(cours->Retirer(autres[1])); }},
    };
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const TypeVu avant = Vu(Jeu, c);
        k.Changer();
        const TypeVu attendu = VuAfresh(c);
        EXPECT_EQ(attendu != avant, k.Change);
        EXPECT_EQ(Vu(Jeu, c), attendu);
    }
}

// The substitute set keeps its lists as the ordinary one does: what it keeps of its cousins
// follows their teaching status, the holidays at their places (a child's place moving with its
// father, whose record alone changes) and their cancellations, each seen at the next evaluation.
TEST_F(JeuCoursCousinsGardes, TheSubstituteSetsKeptCousinsFollowStatusesHolidaysAndCancellations) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours();
    Lien(e, Professeur, p);
    // Monday, Tuesday and Wednesday; the child lies at its placed father's start, on Monday.
    const uint32_t lundi = CoursPose(3, 1), mardi = CoursPose(12, 1), mercredi = CoursPose(25, 1);
    const uint32_t pere = CoursPose(5, 2);
    ModifierCours(pere, [](TypeCours& x) { x.Parente = CoursPere; });
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1);
    ModifierCours(fils, [](TypeCours& x) {
        x.DomaineCours = x.DomainePotentiel = CDomainePlein;
        x.Etat = Pose;
    });
    for (uint32_t n : {lundi, mardi, mercredi, fils}) Lien(n, Professeur, p);
    auto vus = [&](TJeuContraintesEssai& AJeu) {
        AJeu.Cousins->Notes.clear();
        AJeu->AppliquerContraintesCoursNumero(e, SemainesEssai({2}), meEvaluerSubstitutPlacesPossibles, false, {},
                                              *Grille);
        std::set<uint32_t> v;
        for (const TypeNoteCousinEssai& n : AJeu.Cousins->Notes) v.insert(n.Cousin);
        return v;
    };
    auto afresh = [&] {
        TJeuContraintesEssai neuf = CreerJeuContraintesEssai(B, Info, {.PourSubstitut = true});
        return vus(neuf);
    };
    Creer({.PourSubstitut = true});
    ASSERT_EQ(vus(Jeu), (std::set<uint32_t>{lundi, mardi, mercredi, fils}));
    struct TCas {
        const char* Nom;
        std::function<void()> Changer;
        std::set<uint32_t> Cousins;
    } cas[] = {
        {"a holiday on the Tuesday of the week", [&] { Ferie(EncodeDate(2025, 9, 9), EncodeDate(2025, 9, 9)); },
         {lundi, mercredi, fils}},
        {"the child's father moved to Tuesday", [&] { ModifierCours(pere, [](TypeCours& x) { x.Place = 14; }); },
         {lundi, mercredi}},
        {"a cousin cancelled",
         [&] {
             TypeAnnulationCours a{};
             a.NumeroCours = lundi;
             a.GenreCauseAnnulation = cacManuelle;
             a.DomaineAnnulation.AjouterIntervalle(1, 10);
             Inserer(B->XiAnnulationCours(), a);
         },
         {mercredi}},
        {"the cancelled cousin made a replacement",
         [&] { ModifierCours(lundi, [](TypeCours& x) { x.StatutCours = EnseignementRemplacement; }); },
         {lundi, mercredi}},
        {"a cousin of a teaching the set does not meet",
         [&] { ModifierCours(mercredi, [](TypeCours& x) { x.StatutCours = EnseignementPermanence; }); }, {lundi}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        x.Changer();
        EXPECT_EQ(afresh(), x.Cousins);
        EXPECT_EQ(vus(Jeu), x.Cousins);
    }
}

// The kept lists name their weeks through a table of the set's distinct weeks, which has a
// bound: cousins whose weeks come after it is full are found all the same, and follow the
// changes of their courses.
TEST_F(JeuCoursCousinsGardes, CousinsWhoseWeeksOverflowTheTableOfWeeksAreFoundAndFollowed) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    // More distinct weeks than the table holds, each with week 1 (all of them cousins of c).
    std::vector<uint32_t> autres;
    std::set<uint32_t> tous;
    for (uint64_t i = 0; i < 1100; ++i) {
        const TypeDomaine semaines = TypeDomaine::DepuisBits((uint64_t(1) << 1 | i << 2) & MasqueBitsDomaine);
        const uint32_t a = CoursPose(3 + uint32_t(i % 20), 1, semaines);
        Lien(a, Professeur, p, semaines);
        autres.push_back(a);
        tous.insert(a);
    }
    Creer();
    ASSERT_EQ(Cousins(Vu(Jeu, c)), tous);
    const uint32_t dernier = autres.back(), premier = autres.front();
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"a cousin past the table taken off", [&] { ModifierCours(dernier, [](TypeCours& x) { x.Etat = APoser; }); }},
        {"a cousin in the table moved to weeks past it",
         [&] {
             ModifierCours(premier, [](TypeCours& x) {
                 x.DomaineCours = x.DomainePotentiel = SemainesEssai({1, 40});
                 x.Place = 45;
             });
         }},
    };
    SuivreChangements(c, changements);
    tous.erase(dernier);
    EXPECT_EQ(Cousins(Vu(Jeu, c)), tous);
}

// The masks kept from one evaluation to the next follow the changes of what they read: the
// course and its links.
TEST_F(JeuCoursCousinsGardes, KeptMasksFollowTheChangesOfWhatTheyRead) {
    const uint32_t p = Prof(), k = UneClasse(), s = UneSalle();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    const uint32_t lienP = Lien(c, Professeur, p);
    Lien(c, Classe, k);
    Lien(c, Salle, s);
    const uint32_t a = CoursPose(3, 1, SemainesEssai({1, 2, 3, 4}));
    Lien(a, Professeur, p);
    const uint32_t b = CoursPose(20, 2, SemainesEssai({5, 6}));
    Lien(b, Classe, k);
    Creer();
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"the course's potential weeks",
         [&] { ModifierCours(c, [](TypeCours& x) {
                   x.DomainePotentiel = SemainesEssai({1, 2, 5});
               }); }},
        {"the course's length", [&] { ModifierCours(c, [](TypeCours& x) { x.Duree = 3; }); }},
        {"a link's weeks",
         [&] {
             TypeRelationCoursRessource l;
             B->XiRelationCoursRessource()->LireArticle(lienP, l);
             l.DomaineRelation = SemainesEssai({2, 3, 5, 6, 7});
             B->XiRelationCoursRessource()->ModifierArticleSansControle(lienP, l);
         }},
        {"a second link to the teacher (two occurrences needed)",
         [&] { Lien(c, Professeur, p, SemainesEssai({2, 3})); }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        const TypeVu avant = Vu(Jeu, c);
        EXPECT_EQ(Vu(Jeu, c), avant); // a kept mask gives what it gave
        changer();
        const TypeVu attendu = VuAfresh(c);
        EXPECT_NE(attendu, avant); // the change matters
        EXPECT_EQ(Vu(Jeu, c), attendu);
    }
}

// Notes, per resource, the subjects the evaluation names for it.
class TContrainteMatieresEssai : public TContrainteCours {
public:
    TContrainteMatieresEssai() : TContrainteCours({}, DiagAucun, nullptr) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        const TContexteContraintesCours& c = *ContexteCours();
        std::vector<uint32_t> m;
        for (int32_t i = 0; i < c.NumerosMatieresAEvaluer.Count(); ++i) m.push_back(c.NumerosMatieresAEvaluer.GetVal(i));
        Notes[{c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero}] = m;
    }
    std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<uint32_t>> Notes;
};

// The subjects named for each resource, kept with its mask, follow the changes of the course and
// of its links as a new set sees them.
TEST_F(JeuCoursCousinsGardes, KeptSubjectsFollowTheChangesOfTheCourseAndItsLinks) {
    const uint32_t p = Prof(), k = UneClasse(), m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2, m1);
    const uint32_t lienP = Lien(c, Professeur, p, CDomainePlein, m2);
    Lien(c, Classe, k);
    auto matieres = [&](TJeuContraintesEssai& AJeu) {
        auto* m = new TContrainteMatieresEssai;
        AJeu->AjouterContraintes(2, {m});
        AJeu->AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {}, *Grille);
        AJeu->AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {}, *Grille);
        return m->Notes;
    };
    auto aNeuf = [&] {
        TJeuContraintesEssai neuf = CreerJeuContraintesEssai(B, Info, {});
        return matieres(neuf);
    };
    Creer();
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"the course's subject", [&] { ModifierCours(c, [&](TypeCours& x) { x.NumeroMatiere = m3; }); }},
        {"the teacher link's subject",
         [&] {
             TypeRelationCoursRessource l;
             B->XiRelationCoursRessource()->LireArticle(lienP, l);
             l.NumeroMatiere = m1;
             B->XiRelationCoursRessource()->ModifierArticleSansControle(lienP, l);
         }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        const auto avant = matieres(Jeu);
        EXPECT_EQ(avant, aNeuf());
        changer();
        const auto attendu = aNeuf();
        EXPECT_NE(attendu, avant); // the change matters
        EXPECT_EQ(matieres(Jeu), attendu);
    }
}

TEST_F(JeuCoursCousinsGardes, ARolledBackChangeIsSeenAndAnOpenLevelIsNotFollowed) {
    const uint32_t p = Prof(), p2 = Prof();
    const uint32_t c = UnCours();
    Lien(c, Professeur, p);
    const uint32_t a = CoursPose(3, 1);
    const uint32_t lienA = Lien(a, Professeur, p);
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    // Inside a level the link is moved away from p; the rollback brings it back.
    auto deplacer = [&] {
        liens->OuvrirTransaction();
        TypeRelationCoursRessource l;
        liens->LireArticle(lienA, l);
        l.NumeroRessource = p2;
        liens->ModifierArticleSansControle(lienA, l);
    };
    // The link table has a level open, with a change in it, when the set first reads it.
    deplacer();
    Creer();
    EXPECT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{}));
    liens->AnnulerTransaction();
    EXPECT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{a}));
    // Followed from now on: a level rolled back drops what was read inside it.
    deplacer();
    EXPECT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{}));
    liens->AnnulerTransaction();
    EXPECT_EQ(Cousins(Vu(Jeu, c)), (std::set<uint32_t>{a}));
}

// ---------------------------------------------------------------------------------------------
// Modes and context

TEST_F(JeuCours, EveryModeRunsAndSetsItsOptions) {
    const uint32_t p = Prof(), k = UneClasse(), s = UneSalle();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    Lien(c, Classe, k);
    Lien(c, Salle, s);
    Lien(CoursPose(13, 1), Professeur, p);
    Lien(CoursPose(22, 2), Classe, k);
    Creer({.PourSubstitut = false});
    struct TCas {
        TypeModeEvaluationCours Mode;
        TypeOptionsEvaluation Options;
    } cas[] = {
        {meEvaluerCoursMeilleurePlace, {oeAvecMeilleurePlace}},
        {meEvaluerCoursPlacesPossibles, {}},
        {meEvaluerCoursSolutionEchec, {oeAvecMeilleurePlace, oeAvecSolutionEchec}},
        {meEvaluerCoursRessourcePossible, {oeAvecRessourceARemplacer}},
        {meEvaluerCoursPermutations, {oeAvecPermutations}},
        {meEvaluerCoursPlaceUnique, {oeAvecPlaceUnique}},
        {meEvaluerSubstitutPlacesPossibles, {oeAvecPlacesGenantesForcees}},
    };
    for (bool diagnostic : {false, true})
        for (const TCas& x : cas) {
            SCOPED_TRACE(int(x.Mode));
            SCOPED_TRACE(diagnostic);
            Contexte().CoursAEvaluer.PlaceUnique = 14;
            Contexte().CoursAEvaluerPlus.JourUnique = 1;
            Contexte().CoursAEvaluerPlus.DomaineUnique = CDomainePlein;
            Evaluer(c, CDomainePlein, x.Mode, diagnostic);
            TypeOptionsEvaluation attendu = x.Options;
            if (diagnostic) attendu.Include(oeAvecDiagnostic);
            EXPECT_EQ(Contexte().OptionsEvaluation, attendu);
            EXPECT_EQ(Contexte().CoursAEvaluer.PlaceUnique,
                      x.Mode == meEvaluerCoursPlaceUnique ? 14u : Info.PlacesParSemaine);
            EXPECT_EQ(Jeu.Ressource->Notes.size() % 3, 0u);
            EXPECT_EQ(Jeu->EvaluationRessource(), nullptr); // the scorer lives for one evaluation
            EXPECT_FALSE(Contexte().GerePlacesOuCousinGenant());
            // The two cousins block the course in every mode (a teacher's course at 13, the
            // class's at 22-23): 12, 13 and 21, 22, 23.
            for (uint32_t place : {12u, 13u, 21u, 22u, 23u})
                EXPECT_FALSE(Grille->Possible(5, place)) << place;
            EXPECT_TRUE(Grille->Possible(5, 14));
            Jeu.Ressource->Notes.clear();
        }
}

TEST_F(JeuCours, AChildOfAnUnplacedFatherKeepsItsHardDiagnosticsAndMeetsOnlyItsSiblings) {
    const uint32_t p = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
    ModifierCours(pere, [](TypeCours& x) { x.Etat = APoser; });
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1), frere = UnCours(CoursFils, pere, 1, 1);
    ModifierCours(frere, [](TypeCours& x) { x.Etat = EnEchec; });
    const uint32_t autre = CoursPose(6, 1);
    for (uint32_t n : {fils, frere, autre}) Lien(n, Professeur, p);
    Creer();
    Evaluer(fils);
    EXPECT_TRUE(Contexte().CoursAEvaluerPlus.FilsDePereNonPlace);
    EXPECT_TRUE(Contexte().DiagnosticsInactifs().Contains(DiagVoeuRessource));
    EXPECT_FALSE(Contexte().DiagnosticsInactifs().Contains(DiagOccupe));
    EXPECT_FALSE(Contexte().DiagnosticsInactifs().Contains(DiagIndisponibiliteDureRessource));
    ASSERT_EQ(Jeu.Cousins->Notes.size(), 1u);
    EXPECT_EQ(Jeu.Cousins->Notes[0].Cousin, frere);

    ModifierCours(pere, [](TypeCours& x) { x.Etat = Pose; });
    Jeu.Cousins->Notes.clear();
    Evaluer(fils);
    EXPECT_FALSE(Contexte().CoursAEvaluerPlus.FilsDePereNonPlace);
    EXPECT_FALSE(Contexte().DiagnosticsInactifs().Contains(DiagVoeuRessource));
    ASSERT_EQ(Jeu.Cousins->Notes.size(), 1u);
    EXPECT_EQ(Jeu.Cousins->Notes[0].Cousin, autre);
}

TEST_F(JeuCours, WithAResourceToReplaceOnlyAnotherResourceNeedsAnExtraOccurrence) {
    const uint32_t p = Prof(), autreProf = Prof();
    const uint32_t haut = UneSalle(3), sous = UneSalle(2), s = UneSalle();
    SalleDansGroupe(haut, sous);
    SalleDansGroupe(sous, s);
    const uint32_t c = UnCours();
    for (const auto& [genre, numero] : {std::pair{Professeur, p}, {Professeur, autreProf}, {Salle, s}})
        Lien(c, genre, numero);
    Creer();
    struct TCas {
        const char* Nom;
        TypeRessourceContexte ARemplacer;
        std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> EnPlus;
        std::vector<int32_t> EnPlusGroupes; // sous, then haut
    } cas[] = {
        {"a teacher replaced",
         {Professeur, p},
         {{{Professeur, p}, 0}, {{Professeur, autreProf}, 1}, {{Salle, s}, 1}},
         {1, 1}},
        {"the room replaced",
         {Salle, s},
         {{{Professeur, p}, 1}, {{Professeur, autreProf}, 1}, {{Salle, s}, 0}},
         {0, 0}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Evaluer(c); // the course's own fields
        Jeu.Ressource->Notes.clear();
        Jeu.GroupeSalles->EnPlus.clear();
        Jeu->PreparerContexte(meEvaluerCoursRessourcePossible, false, {});
        Contexte().RessourceARemplacer = x.ARemplacer;
        Grille->Initialiser(&Contexte(), nullptr, CDomainePlein, false);
        Jeu->AppliquerContraintesDuCours(CDomainePlein, *Grille);
        Jeu->TerminerEvaluation();
        std::map<std::pair<TypeGenreRessource, uint32_t>, int32_t> enPlus;
        for (const TypeNoteRessourceEssai& n : Jeu.Ressource->Notes) {
            enPlus[{n.Genre, n.Numero}] = n.EnPlus;
            // One link each: one occurrence, and the extra one when it is asked for.
            EXPECT_EQ(n.Occurrences, 1 + n.EnPlus) << n.Numero;
        }
        EXPECT_EQ(enPlus, x.EnPlus);
        EXPECT_EQ(Jeu.GroupeSalles->EnPlus, x.EnPlusGroupes);
    }
}

TEST_F(JeuCours, TheViolableDescribesTheRangeAndTheLunchBreakOfTheViolation) {
    Creer();
    TViolable& v = Jeu.Cousins->Violable();
    Contexte().RessourceAEvaluer = {Classe, 7};
    Grille->Initialiser(&Contexte(), nullptr, CDomainePlein, false);
    v.PreparerViolation(*Grille, SemainesEssai({3, 4}));
    EXPECT_EQ(v.PreViolation.FIdentite.FGenreRessource, Classe);
    EXPECT_EQ(v.PreViolation.FIdentite.FNumeroRessource, 7u);
    EXPECT_EQ(v.PreViolation.FIdentite.FPremierJour, 0);
    EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, 6);
    EXPECT_EQ(v.PreViolation.FIdentite.FPlage, pvInvalide);
    EXPECT_EQ(v.PreViolation.FDomaine, SemainesEssai({3, 4}));
    EXPECT_EQ(v.PreViolation.FDureeDP, Info.PlacesParSemaine);
    EXPECT_TRUE(v.DeltaSeuilViolation.FRespecte);

    const uint32_t aucune = Info.PlacesParSemaine;
    struct TCas {
        const char* Nom;
        uint32_t FinMatin, DebutSoir;
        uint32_t DebutDP, DureeDP;
    } cas[] = {
        {"no lunch break", 0xFFFFFFFF, 0, aucune, 0},
        {"morning and evening meet", 5, 5, aucune, 0},
        {"the grid's lunch break, not managed", 5, 4, aucune, 0},
        {"the day's places between", 4, 6, 20 + 4, 2},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        v.PlagerViolation(22, 27, pvJournee, x.FinMatin, x.DebutSoir);
        EXPECT_EQ(v.PreViolation.FDebutComplicite, 22u);
        EXPECT_EQ(v.PreViolation.FDureeComplicite, 6u);
        EXPECT_EQ(v.PreViolation.FIdentite.FPremierJour, 2);
        EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, 2);
        EXPECT_EQ(v.PreViolation.FIdentite.FPlage, pvJournee);
        EXPECT_EQ(v.PreViolation.FDebutDP, x.DebutDP);
        EXPECT_EQ(v.PreViolation.FDureeDP, x.DureeDP);
    }
    // A managed lunch break on the violation's first day.
    B->ParametresGrille()->SetDemiPensionDebutFin(4, 6);
    B->ParametresGrille()->SetDemiPensionActivations(true, false);
    for (uint32_t jour : {2u, 3u}) {
        B->ParametresGrille()->SetJoursConcernesDemiPension(2, jour == 2);
        v.PlagerViolation(22, 27, pvJournee, 5, 4);
        // In week places, like the window between morning and evening: day 2 starts at 20.
        EXPECT_EQ(v.PreViolation.FDebutDP, jour == 2 ? 20u + 4u : aucune) << jour;
        EXPECT_EQ(v.PreViolation.FDureeDP, 0u);
    }
    v.PlagerViolationSemaine();
    EXPECT_EQ(v.PreViolation.FDureeComplicite, aucune);
    EXPECT_EQ(v.PreViolation.FIdentite.FDernierJour, Info.JoursParSemaine - 1);
    EXPECT_EQ(v.PreViolation.FIdentite.FPlage, pvSemaine);
    TypePreViolation pv;
    TypeDeltaSeuilViolation delta;
    int32_t increment = 5;
    v.SurRequeteViolation(pv, delta, increment);
    EXPECT_EQ(increment, 0);
    EXPECT_EQ(pv.FDureeComplicite, aucune);
}

TEST_F(JeuCours, AnEvaluationAllocatesNothingPerCousinAfterWarmUp) {
    const uint32_t p = Prof(), k = UneClasse();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 2);
    Lien(c, Professeur, p);
    Lien(c, Classe, k);
    const uint32_t sansRessource = UnCours();
    Creer({.NonSimultaneite = true, .Enregistreurs = true, .Noter = false});
    auto allocations = [&](uint32_t ACours, TypeModeEvaluationCours AMode, bool ADiagnostic) {
        for (int i = 0; i < 3; ++i) Evaluer(ACours, CDomainePlein, AMode, ADiagnostic); // warm-up
        TCompteurAllocationsEssai compteur;
        Evaluer(ACours, CDomainePlein, AMode, ADiagnostic);
        return compteur.Nombre();
    };
    struct TCas {
        TypeModeEvaluationCours Mode;
        bool Diagnostic;
    } cas[] = {{meEvaluerCoursPlacesPossibles, false},
               {meEvaluerCoursPlacesPossibles, true},
               {meEvaluerCoursMeilleurePlace, false},
               {meEvaluerCoursSolutionEchec, true}};
    // Levels 0 and 1 only: nothing at all.
    for (const TCas& x : cas) EXPECT_EQ(allocations(sansRessource, x.Mode, x.Diagnostic), 0u) << int(x.Mode);
    // Per resource the mask and the cousin search (and per evaluation the best-place scorer);
    // nothing grows with the cousins, their gênant places included.
    std::vector<uint64_t> peu;
    for (const TCas& x : cas) peu.push_back(allocations(c, x.Mode, x.Diagnostic));
    for (uint32_t i = 0; i < 30; ++i) Lien(CoursPose(i % 40, 1), i % 2 ? Professeur : Classe, i % 2 ? p : k);
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(allocations(c, cas[i].Mode, cas[i].Diagnostic), peu[i])
            << int(cas[i].Mode) << cas[i].Diagnostic;
    EXPECT_GT(Jeu.Cousins->NombreAppels, 30);
}

TEST_F(JeuCours, ForSubstitutesACousinTouchedInEveryEvaluatedWeekIsLeftOut) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours();
    Lien(e, Professeur, p);
    const uint32_t annule = CoursPose(3, 1), ferie = CoursPose(12, 1); // Monday, Tuesday
    const uint32_t remplacement = CoursPose(25, 1);
    ModifierCours(remplacement, [](TypeCours& x) { x.StatutCours = EnseignementRemplacement; });
    // Another place of the holiday, and a Monday place at the holiday's slot of the day.
    const uint32_t ferieAussi = CoursPose(17, 1), lundi = CoursPose(2, 1);
    for (uint32_t n : {annule, ferie, remplacement, ferieAussi, lundi}) Lien(n, Professeur, p);
    auto cousinsVus = [&] {
        std::vector<uint32_t> vus;
        for (const TypeNoteCousinEssai& n : Jeu.Cousins->Notes) vus.push_back(n.Cousin);
        std::sort(vus.begin(), vus.end());
        return vus;
    };
    // A set kept from one evaluation to the next sees the cancellation and the holiday added
    // between them, though it met no cause of any kind at the first.
    Creer({.PourSubstitut = true});
    Evaluer(e, SemainesEssai({2}), meEvaluerSubstitutPlacesPossibles);
    EXPECT_EQ(cousinsVus(), (std::vector<uint32_t>{annule, ferie, remplacement, ferieAussi, lundi}));
    TypeAnnulationCours a{};
    a.NumeroCours = annule;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation.AjouterIntervalle(1, 10);
    Inserer(B->XiAnnulationCours(), a);
    Ferie(EncodeDate(2025, 9, 9), EncodeDate(2025, 9, 9)); // the Tuesday of week 2
    Jeu.Cousins->Notes.clear();
    Evaluer(e, SemainesEssai({2}), meEvaluerSubstitutPlacesPossibles);
    EXPECT_EQ(cousinsVus(), (std::vector<uint32_t>{remplacement, lundi}));

    struct TCas {
        const char* Nom;
        bool Substitut;
        TypeDomaine Semaines;
        std::vector<uint32_t> Cousins;
    } cas[] = {
        {"ordinary courses meet normal teaching only",
         false,
         SemainesEssai({2}),
         {annule, ferie, ferieAussi, lundi}},
        {"cancelled and on a holiday in every week", true, SemainesEssai({2}), {remplacement, lundi}},
        {"cancelled in every week", true, SemainesEssai({2, 3}), {ferie, remplacement, ferieAussi, lundi}},
        {"neither", true, SemainesEssai({3, 11}), {annule, ferie, remplacement, ferieAussi, lundi}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Creer({.PourSubstitut = x.Substitut});
        Evaluer(e, x.Semaines,
                x.Substitut ? meEvaluerSubstitutPlacesPossibles : meEvaluerCoursPlacesPossibles);
        EXPECT_EQ(cousinsVus(), x.Cousins);
    }
}

TEST_F(JeuCours, PrecalculatedRoomCountsStandForTheCourseLinks) {
    const uint32_t s = UneSalle(2), autre = UneSalle(2);
    const uint32_t c = UnCours();
    Lien(c, Salle, s);
    Lien(c, Salle, s, SemainesEssai({1, 2}));
    Creer();
    Evaluer(c);
    EXPECT_EQ(Jeu->NbOccurrencesNecessaires(Salle, s, SemainesEssai({1})), 2);
    EXPECT_EQ(Jeu->NbOccurrencesNecessaires(Salle, s, SemainesEssai({3})), 1);
    Contexte().NbOccurrencesSallesNecessairesPrecalculees =
        std::make_unique<TAssociationCardinalCardinal>(0, false);
    Contexte().NbOccurrencesSallesNecessairesPrecalculees->SetValeur(s, 3);
    EXPECT_EQ(Jeu->NbOccurrencesNecessaires(Salle, s, SemainesEssai({3})), 3);
    EXPECT_EQ(Jeu->NbOccurrencesNecessaires(Salle, autre, SemainesEssai({3})), 1); // absent
    // An evaluation takes the counts given and frees them at its end.
    auto comptes = std::make_unique<TAssociationCardinalCardinal>(0, false);
    Jeu->AppliquerContraintesCoursNumero(c, CDomainePlein, meEvaluerCoursPlacesPossibles, false, {}, *Grille,
                                         0, {}, std::move(comptes));
    EXPECT_EQ(Contexte().NbOccurrencesSallesNecessairesPrecalculees, nullptr);
}

TEST_F(JeuCours, TheTraceFramesTheEvaluationAndSingleplaceEvaluationsAreNotProfiled) {
    const uint32_t p = Prof();
    const uint32_t c = UnCours(CoursPere, 0, 0, 1);
    Lien(c, Professeur, p);
    Creer();
    TTraceCalculEssai trace({tcEvaluationAppel, tcProfilage});
    Evaluer(c, SemainesEssai({1, 2}));
    ASSERT_FALSE(TTraceCalculEssai::Lignes().empty());
    EXPECT_EQ(TTraceCalculEssai::Lignes().front().rfind(
                  "APPLICATION CONTRAINTES cours " + std::to_string(c) + " (père) dom ", 0),
              0u)
        << TTraceCalculEssai::Lignes().front();
    EXPECT_NE(TTraceCalculEssai::Lignes().front().find("tous diagnostics"), std::string::npos);
    EXPECT_EQ(TTraceCalculEssai::Lignes().back(), "FIN APPLICATION CONTRAINTES cours " + std::to_string(c));
    const uint32_t passages = Jeu->ProfilGeneral().Donnees()[0].Passages;
    Contexte().CoursAEvaluer.PlaceUnique = 3;
    Evaluer(c, SemainesEssai({1, 2}), meEvaluerCoursPlaceUnique);
    EXPECT_EQ(Jeu->ProfilGeneral().Donnees()[0].Passages, passages);
    Evaluer(c, SemainesEssai({1, 2}));
    EXPECT_EQ(Jeu->ProfilGeneral().Donnees()[0].Passages, passages + 1);
}

// Notes the gênant places of each cousin into its day table and keeps the tables as they stand
// before Finaliser lets them go; reads its cousins in place or as current articles, and notes
// the cousin it is given and the course current while it runs.
class TContrainteGenantsEssai : public TContrainteIndirecteCours {
public:
    explicit TContrainteGenantsEssai(bool AEnPlace = false)
        : TContrainteIndirecteCours({}, DiagAucun, nullptr), FEnPlace(AEnPlace) {}
    bool CousinLuEnPlace() const override { return FEnPlace; }
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
        Traces.push_back(StrPourTrace());
        AjouterPlacesGenantesCousinCourant();
        const TypeCousinEnPlace& c = CousinCourant();
        Cousins.push_back({c.NumeroCours, c.Cours->Place, c.Lien->NumeroCours,
                           FBaseXiBrv->XiCours()->GestionCourant()->NumeroArticleCourant()});
    }
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        Jours.clear();
        for (uint32_t j = 0; j < NombreJoursPlacesOuCousinGenant(); ++j) {
            std::vector<uint64_t> jour;
            for (uint32_t p = 0; p < PlacesOuCousinGenantDuJour(j)->Count(); ++p)
                jour.push_back(PlacesOuCousinGenantDuJour(j)->GetDomaine(p).Semaines());
            Jours.push_back(jour);
        }
        TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    }
    std::vector<std::vector<uint64_t>> Jours;
    std::vector<String> Traces;
    // Per cousin: its course, the course's place, the link's course, the current course.
    std::vector<std::array<uint32_t, 4>> Cousins;

private:
    bool FEnPlace;
};

TEST_F(JeuCours, TheGenantPlacesOfEachCousinGoToTheTableOfItsDay) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    Lien(e, Professeur, p);
    const uint32_t mardi = CoursPose(13, 1, SemainesEssai({1, 2})),
                   jeudi = CoursPose(35, 2, SemainesEssai({2}));
    Lien(mardi, Professeur, p);
    Lien(jeudi, Professeur, p);
    // A constraint reading its cousins in place sees what one reading them as current articles
    // sees, and leaves the current course where it was.
    for (const bool enPlace : {false, true}) {
        SCOPED_TRACE(enPlace ? "in place" : "current");
        Creer({.NonSimultaneite = false, .Enregistreurs = false});
        auto* genants = new TContrainteGenantsEssai(enPlace);
        Jeu->AjouterContraintes(3, {genants});
        B->XiCours()->GestionCourant()->Acceder(e);
        Evaluer(e, CDomainePlein, meEvaluerCoursPlacesPossibles, true); // diagnostics: the records are made
        std::vector<std::vector<uint64_t>> attendu(Info.JoursParSemaine,
                                                   std::vector<uint64_t>(Info.PlacesParJour, 0));
        attendu[1][2] = attendu[1][3] =
            SemainesEssai({1, 2}).Semaines(); // a course of two places starting at 2 or 3
        attendu[3][4] = attendu[3][5] = attendu[3][6] = SemainesEssai({2}).Semaines();
        EXPECT_EQ(genants->Jours, attendu);
        ASSERT_EQ(genants->Traces.size(), 2u);
        EXPECT_TRUE(genants->Traces[0].ends_with(u" pour cousin " + IntToStr(int64_t(mardi))));
        EXPECT_EQ(genants->Cousins,
                  (std::vector<std::array<uint32_t, 4>>{{mardi, 13, mardi, enPlace ? e : mardi},
                                                        {jeudi, 35, jeudi, enPlace ? e : jeudi}}));
        EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), e);
        // Without diagnostics no record is made, and the tables stay empty.
        Evaluer(e, CDomainePlein, meEvaluerCoursPlacesPossibles, false);
        EXPECT_EQ(genants->Jours, std::vector<std::vector<uint64_t>>(
                                      Info.JoursParSemaine, std::vector<uint64_t>(Info.PlacesParJour, 0)));
    }
}

// A course without father may still hold another number in its father field (a family left,
// a row read without its family): it is met under its own number all the same, its gênant
// places found where they were noted.
TEST_F(JeuCours, ACousinWithoutFatherIsMetUnderItsOwnNumberWhateverItsFatherFieldHolds) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    Lien(e, Professeur, p);
    const uint32_t mardi = CoursPose(13, 1, SemainesEssai({1, 2})), jeudi = CoursPose(35, 2, SemainesEssai({2}));
    Lien(mardi, Professeur, p);
    Lien(jeudi, Professeur, p);
    const uint32_t ancienPere = CoursPose(60, 2);
    ModifierCours(ancienPere, [](TypeCours& x) { x.Parente = CoursPere; });
    auto jours = [&] {
        Creer({.NonSimultaneite = false, .Enregistreurs = false});
        auto* genants = new TContrainteGenantsEssai(true);
        Jeu->AjouterContraintes(3, {genants});
        Evaluer(e, CDomainePlein, meEvaluerCoursPlacesPossibles, true);
        return genants->Jours;
    };
    const auto attendu = jours();
    ASSERT_NE(attendu[3], std::vector<uint64_t>(Info.PlacesParJour, 0));
    for (const uint32_t champ : {0u, ancienPere, mardi}) {
        SCOPED_TRACE(champ);
        ModifierCours(jeudi, [&](TypeCours& x) { x.NumeroCoursPere = champ; });
        EXPECT_EQ(jours(), attendu);
    }
}

TEST_F(JeuCours, TheGenantPlacesOfAFathersChildrenFollowTheChangesOfItsChildren) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours(CoursSimple, 0, 0, 2);
    Lien(e, Professeur, p);
    // Placed fathers whose children meet p: a child is met through its father's record, which
    // holds the overlaps of all the father's children with p.
    const uint32_t pere = CoursPose(11, 6), autrePere = CoursPose(40, 2);
    ModifierCours(pere, [](TypeCours& x) { x.Parente = CoursPere; });
    ModifierCours(autrePere, [](TypeCours& x) { x.Parente = CoursPere; });
    auto fils = [&](uint32_t APere, uint32_t APlace) {
        const uint32_t f = UnCours(CoursFils, APere, APlace, 1);
        ModifierCours(f, [](TypeCours& x) { x.Etat = Pose; });
        Lien(f, Professeur, p);
        return f;
    };
    const uint32_t fa = fils(pere, 0), fb = fils(pere, 5);
    auto jours = [&](TJeuContraintesEssai& AJeu, TContrainteGenantsEssai& AGenants) {
        AJeu->AppliquerContraintesCoursNumero(e, CDomainePlein, meEvaluerCoursPlacesPossibles, true, {},
                                              *Grille);
        return AGenants.Jours;
    };
    auto* genants = new TContrainteGenantsEssai(true);
    Creer({.NonSimultaneite = false, .Enregistreurs = false});
    Jeu->AjouterContraintes(3, {genants});
    auto aNeuf = [&] {
        TJeuContraintesEssai neuf =
            CreerJeuContraintesEssai(B, Info, {.NonSimultaneite = false, .Enregistreurs = false});
        auto* g = new TContrainteGenantsEssai(true);
        neuf->AjouterContraintes(3, {g});
        return jours(neuf, *g);
    };
    const std::pair<const char*, std::function<void()>> changements[] = {
        {"a child added", [&] { fils(pere, 2); }},
        {"a child given to another father",
         [&] { ModifierCours(fa, [&](TypeCours& x) { x.NumeroCoursPere = autrePere; }); }},
        {"a child no longer normal teaching",
         [&] { ModifierCours(fb, [](TypeCours& x) { x.StatutCours = EnseignementRemplacement; }); }},
    };
    for (const auto& [nom, changer] : changements) {
        SCOPED_TRACE(nom);
        const auto avant = jours(Jeu, *genants);
        changer();
        const auto attendu = aNeuf();
        EXPECT_NE(attendu, avant);
        EXPECT_EQ(jours(Jeu, *genants), attendu);
    }
}

TEST_F(JeuCours, BestPlaceModeScoresTheTeachersDayWithoutChangingWhatIsPossible) {
    const uint32_t p = Prof();
    const uint32_t e = UnCours();
    Lien(e, Professeur, p);
    Lien(CoursPose(3, 1), Professeur, p);
    Lien(CoursPose(5, 1), Professeur, p);
    Creer();
    Evaluer(e, SemainesEssai({1}), meEvaluerCoursPlacesPossibles);
    TValeursPlaces sansNote(Grille.get());
    sansNote.Copier(*Grille);
    Evaluer(e, SemainesEssai({1}), meEvaluerCoursMeilleurePlace);
    bool different = false;
    for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
        EXPECT_EQ(Grille->Possible(1, s), sansNote.Possible(1, s)) << s;
        different |= Grille->GetValeur(1, s) != sansNote.GetValeur(1, s);
    }
    EXPECT_TRUE(different);
    // Filling the gap between the two courses beats a place that opens a new one.
    EXPECT_GT(Grille->GetValeur(1, 4), Grille->GetValeur(1, 8));
}

TEST_F(JeuCours, TheSubstitutesSetKeepsTheDiagnosticsTheOrdinaryOneEliminates) {
    Creer({.PourSubstitut = true});
    EXPECT_TRUE(Jeu->PourSubstitut());
    EXPECT_EQ(Jeu->DiagnosticsAEliminer(), (TypeDiagnostics{DiagAucun, DiagRepartitionQuinzaine}));
    // A constraint of the substitutes only (a teacher's absence) is not kept by the ordinary set.
    Creer();
    EXPECT_FALSE(Jeu->PourSubstitut());
    struct TContrainteAbsence : TContrainteCours {
        TContrainteAbsence() : TContrainteCours({DiagAbsenceRessource}, DiagAbsenceRessource, nullptr) {}
    };
    auto* tenue = new TContrainteCoursEssai;
    Jeu->AjouterContraintes(2, {new TContrainteAbsence, tenue});
    ASSERT_EQ(Jeu->ContraintesDeNiveau(2).size(), 2u); // the recorder and the kept one
    EXPECT_EQ(Jeu->ContraintesDeNiveau(2).back().get(), tenue);
}

TEST_F(JeuCours, HomogeneityFollowsTheModesAndTheOption) {
    const uint32_t simple = UnCours(), pere = UnCours(CoursPere), fils = UnCours(CoursFils, pere);
    ModifierCours(pere, [](TypeCours& x) { x.Homogeneite = {hHomogene}; });
    const uint32_t pereOccupation = UnCours(CoursPere);
    ModifierCours(pereOccupation, [](TypeCours& x) { x.Homogeneite = {hHomogeneOccupation}; });
    Creer();
    struct TCas {
        bool Option, Automatique, Fantomes;
        bool PereTotalementHomogene, PereOccupationHomogeneOccupation, PereHeterogene, FilsDePereHomogene;
    } cas[] = {
        {true, false, false, false, false, true, false},
        {true, true, false, false, false, true, false},
        {true, true, true, true, true, false, true},
        {false, true, true, true, true, true, false},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(testing::Message() << x.Option << x.Automatique << x.Fantomes);
        OptionsVeltrane.evaluateur.optimiser_cousins_peres_homogenes = x.Option;
        Jeu->SetEnModeAutomatique(x.Automatique);
        Jeu->SetEnModePartiesFantomes(x.Fantomes);
        EXPECT_TRUE(Jeu->EstCoursTotalementHomogene(simple));
        EXPECT_FALSE(Jeu->EstCoursPereHeterogene(simple));
        EXPECT_EQ(Jeu->EstCoursTotalementHomogene(pere), x.PereTotalementHomogene);
        EXPECT_FALSE(Jeu->EstCoursTotalementHomogene(pereOccupation));
        EXPECT_EQ(Jeu->EstCoursHomogeneOccupation(pereOccupation), x.PereOccupationHomogeneOccupation);
        EXPECT_EQ(Jeu->EstCoursPereHeterogene(pere), x.PereHeterogene);
        EXPECT_TRUE(Jeu->EstCoursPereHeterogene(pereOccupation));
        TypeCours f;
        B->XiCours()->LireArticle(fils, f);
        EXPECT_EQ(Jeu->EstFilsDePereTotalementHomogene(f), x.FilsDePereHomogene);
    }
    // Leaving automatic mode leaves phantom mode too.
    Jeu->SetEnModeAutomatique(false);
    EXPECT_FALSE(Jeu->EnModePartiesFantomes());
    OptionsVeltrane.evaluateur.forcer_mode_automatique = true;
    Jeu->SetEnModeAutomatique(false);
    EXPECT_TRUE(Jeu->EnModeAutomatique());
}

} // namespace
