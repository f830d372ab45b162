// The placement questions of the course constraint set: the places left with an added resource
// against the non-simultaneity model run with that resource's cousins (random schools); the
// impossible potential resources, sites and the creatable minimal course by their edge cases;
// the marking of phantom class parts.

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/RessourcesLieesEssai.h"
#include "engine/tests/TraceCalculEssai.h"
#include "foundation/collections/Associations.h"
#include "foundation/options/WinOptions.h"
#include "services/courses/tests/ServiceCoursLocalEssai.h"
#include "tables/common/TableauIndices.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Forbids one place with its diagnostic, when the course under evaluation is at the site asked
// (any site for 0).
class TContrainteDiagnosticEssai : public TContrainteCours {
public:
    TContrainteDiagnosticEssai(TypeDiagnostic ADiagnostic, TypeGenreDiagnostic AGenre)
        : TContrainteCours({ADiagnostic}, ADiagnostic, nullptr), FDiagnostic(ADiagnostic), FGenre(AGenre) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        if (Site != 0 && ContexteCours()->CoursAEvaluerPlus.Site != Site) return;
        AValeursPlaces.InterdirePlace(ADomaine, Place, FDiagnostic, FGenre, false, {}, 0, 0);
    }
    uint32_t Place = 0;
    uint32_t Site = 0;

private:
    TypeDiagnostic FDiagnostic;
    TypeGenreDiagnostic FGenre;
};

class RequetesPlacement : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        Options = OptionsVeltrane;
        QuinzainesImpairesPaires();
        Service.emplace(B);
    }
    void TearDown() override {
        Service.reset();
        OptionsVeltrane = Options;
        Jeu.Jeu.reset();
        Grille.reset();
        G_Diagnostics.reset();
        G_DiagnosticsAssouplis.reset();
        ReinitialiserParametresEvaluation();
        BaseMoteurEssai::TearDown();
    }
    void Creer(const TOptionsContraintesEssai& AOptions = {.NonSimultaneite = true, .Enregistreurs = false}) {
        Jeu = CreerJeuContraintesEssai(B, Info, AOptions);
    }
    TContrainteDiagnosticEssai* AjouterDiagnostic(int32_t ANiveau, TypeDiagnostic ADiagnostic, uint32_t APlace,
                                                  TypeGenreDiagnostic AGenre = DiagnoPourCours) {
        auto* c = new TContrainteDiagnosticEssai(ADiagnostic, AGenre);
        c->Place = APlace;
        Jeu->AjouterContraintes(ANiveau, {c});
        return c;
    }
    void Courant(uint32_t ACours) { B->XiCours()->GestionCourant()->Acceder(ACours); }
    uint32_t CoursCourant() { return B->XiCours()->GestionCourant()->NumeroArticleCourant(); }
    uint32_t CoursPose(uint32_t APlace, uint32_t ADuree = 1, const TypeDomaine& ADomaine = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = ADomaine;
            x.Etat = Pose;
        });
        return c;
    }
    uint32_t UnSite() {
        TypeSite s;
        B->XiSite()->InitialiserArticle(&s);
        s.Nom = u"Site" + IntToStr(int64_t(++FSites));
        return Inserer(B->XiSite(), s);
    }
    uint32_t SalleDuSite(uint32_t ASite) {
        const uint32_t s = UneSalle();
        TypeSalle x;
        B->XiSalle()->LireArticle(s, x);
        x.NumeroSite = ASite;
        B->XiSalle()->ModifierArticleSansControle(s, x);
        return s;
    }

    TypeInfoGrilleCalcul Info;
    std::unique_ptr<TValeursPlaces> Grille;
    TJeuContraintesEssai Jeu;
    TypeOptionsVeltrane Options;
    std::optional<TServicesCoursLocalEssai> Service;
    int32_t FSites = 0;
};

// ---------------------------------------------------------------------------------------------
// The model check

class RequetesPlacementModele : public RequetesPlacement {
protected:
    // The resources whose courses meet the added resource: its linked ones, through the
    // components for a group.
    std::set<TypeRessourceEssai> Liees(TypeGenreRessource AGenre, uint32_t ANumero) {
        if (AGenre != Groupe) return RessourcesLieesEssai(B, AGenre, ANumero);
        std::set<TypeRessourceEssai> r;
        for (auto p = B->XiRelationGroupeComposante()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroGroupe == ANumero)
                r.merge(RessourcesLieesEssai(B, p.Article().GenreComposante, p.Article().NumeroComposante));
        return r;
    }

    // Per start place, the impossible weeks: the span leaves the day, or a placed normal course
    // (no father) of a resource linked to the added one overlaps it, in the weeks the course
    // really has there.
    std::vector<uint64_t> Modele(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TypeDomaine& ADomaine) {
        TypeCours e;
        B->XiCours()->LireArticle(ACours, e);
        const uint32_t places = Info.PlacesParSemaine, parJour = Info.PlacesParJour;
        std::vector<uint64_t> impossibles(places, 0);
        for (uint32_t s = 0; s < places; ++s)
            if (s % parJour + e.Duree > parJour) impossibles[s] = ADomaine.Semaines();
        // The course sits in the weeks of its links.
        TypeDomaine presence;
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();)
            if (p.Article().NumeroCours == ACours) presence.AjouterDomaine(p.Article().DomaineRelation);
        const TypeDomaine d = ADomaine * e.DomainePotentiel * presence;
        if (d.EstVide()) return impossibles;
        const std::set<TypeRessourceEssai> liees = Liees(AGenre, ANumero);
        for (auto p = B->XiRelationCoursRessource()->GetEnumerator(); p.Suivant();) {
            const TypeRelationCoursRessource& l = p.Article();
            TypeCours c;
            if (l.NumeroCours == ACours || !liees.contains({l.GenreRessource, l.NumeroRessource}) ||
                !B->XiCours()->TryLireArticle(l.NumeroCours, c))
                continue;
            if (c.StatutCours != EnseignementNormal || c.Parente == CoursPere) continue;
            if (c.Etat != Pose && c.Etat != Impose) continue;
            const uint32_t pc = B->XiCours()->PlaceEffective(c);
            if (pc >= places || c.Duree == 0) continue;
            const uint64_t semaines = (d * c.DomaineCours * l.DomaineRelation).Semaines();
            const uint32_t fin = std::min(pc + c.Duree - 1, places - 1);
            for (uint32_t s = 0; s < places; ++s)
                if (s <= fin && pc <= s + e.Duree - 1) impossibles[s] |= semaines;
        }
        return impossibles;
    }
};

TEST_F(RequetesPlacementModele, ThePlacesLeftWithAnAddedResourceAreThoseItsCousinsLeave) {
    int32_t questions = 0, impossiblesParCousin = 0;
    for (uint32_t graine : {5u, 17u, 41u}) {
        SCOPED_TRACE(graine);
        TearDown();
        SetUp();
        std::mt19937 alea(graine);
        const TEcoleAleatoire ecole = GenererEcoleEtatsVaries(*this, alea, Info.PlacesParSemaine);
        CalculerParametresEvaluation(*B);
        Creer();
        for (const TypeDomaine& domaine : {G_DomaineSemainesRepresentatives, CDomainePlein}) {
            for (uint32_t cours : ecole.Cours) {
                TypeCours c;
                B->XiCours()->LireArticle(cours, c);
                if (c.Parente != CoursSimple) continue;
                SCOPED_TRACE(cours);
                for (const auto& [genre, numero] : ecole.Ressources()) {
                    SCOPED_TRACE(testing::Message() << int(genre) << " " << numero);
                    Courant(cours);
                    Jeu->ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
                        genre, numero, *Grille, domaine, Professeur, 0, false);
                    ASSERT_EQ(CoursCourant(), cours);
                    const std::vector<uint64_t> attendu = Modele(cours, genre, numero, domaine);
                    for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s) {
                        const uint64_t obtenu = Grille->DomaineImpossible(s).Semaines() & domaine.Semaines();
                        ASSERT_EQ(obtenu, attendu[s]) << "place " << s;
                        if (s % Info.PlacesParJour + c.Duree <= Info.PlacesParJour && obtenu) ++impossiblesParCousin;
                    }
                    ++questions;
                }
            }
        }
    }
    EXPECT_GT(questions, 200);
    EXPECT_GT(impossiblesParCousin, 200);
}

// ---------------------------------------------------------------------------------------------
// Potential resources

TEST_F(RequetesPlacement, APotentialResourceIsImpossibleWhereItsCoursesStand) {
    const uint32_t libre = Prof(), occupe = Prof(), classe = UneClasse();
    const uint32_t cours = CoursPose(12, 2, Semaines(1, 20));
    Lien(cours, Classe, classe);
    Lien(CoursPose(13, 1, Semaines(1, 20)), Professeur, occupe);
    CalculerParametresEvaluation(*B);
    Creer();
    const TDiagnostics* collecteur = G_Diagnostics.get();
    struct TCas {
        const char* Nom;
        uint32_t Prof;
        TypeDomaine Semaines;
        bool Impossible;
        TypeDiagnostics Diagno; // what ADiagno holds after, starting from DiagVoeuCours
    } cas[] = {
        {"a free teacher", libre, CDomainePlein, false, {}},
        {"a teacher busy at the course's place", occupe, CDomainePlein, true, {DiagOccupe}},
        {"no week left: impossible, nothing evaluated", libre, Semaines(30, 40), true, {DiagVoeuCours}},
        {"busy, but no week left", occupe, Semaines(30, 40), true, {DiagVoeuCours}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Courant(cours);
        TypeDiagnostics diagno{DiagVoeuCours};
        EXPECT_EQ(Jeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(Professeur, x.Prof, Professeur, 0,
                                                                             x.Semaines, diagno),
                  x.Impossible);
        EXPECT_EQ(diagno - TypeDiagnostics{DiagAucun}, x.Diagno);
        EXPECT_EQ(CoursCourant(), cours);
        EXPECT_EQ(G_Diagnostics.get(), collecteur) << "the engine's collector is put back";
    }
}

TEST_F(RequetesPlacement, ACourseWithOnlyAWeekOutsideTheEvaluationWeeksTakesNoResource) {
    const uint32_t cours = CoursPose(3, 1, Semaines(6, 6));
    Lien(cours, Classe, UneClasse(), Semaines(6, 6));
    CalculerParametresEvaluation(*B);
    // The week asked is the course's only week, and the representative weeks leave it out.
    G_DomaineSemainesRepresentatives = CDomainePlein - Semaines(6, 6);
    Creer();
    // One of them busy at the course's place: nothing is evaluated, so nothing says so.
    const uint32_t occupe = Prof();
    Lien(CoursPose(3, 1, Semaines(6, 6)), Professeur, occupe);
    for (uint32_t prof : {Prof(), occupe}) {
        Courant(cours);
        TypeDiagnostics diagno{DiagVoeuRessource};
        EXPECT_TRUE(
            Jeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(Professeur, prof, Professeur, 0, Semaines(6, 6), diagno));
        EXPECT_EQ(diagno, TypeDiagnostics{DiagVoeuRessource});
    }
}

TEST_F(RequetesPlacement, AFatherAsksItsChildrenOrItsSpan) {
    // A placed father of two places at 10; its two children at offset 0, one part each.
    const uint32_t classe = UneClasse(), a = Partie(classe), b = Partie(classe);
    const uint32_t pere = UnCours(CoursPere, 0, 10, 2);
    ModifierCours(pere, [](TypeCours& c) { c.Etat = Pose; });
    const uint32_t f1 = UnCours(CoursFils, pere, 0, 2), f2 = UnCours(CoursFils, pere, 0, 2);
    Lien(f1, PartieDivision, a);
    Lien(f2, PartieDivision, b);
    Lien(pere, PartieDivision, a);
    Lien(pere, PartieDivision, b);
    const uint32_t salleLibre = UneSalle(), salleOccupee = UneSalle(), profLibre = Prof(), profOccupe = Prof();
    // Rooms of several occurrences the course takes twice already (the father holds one link per
    // child): full at two, not at three.
    const uint32_t salleDeDeux = UneSalle(2), salleDeTrois = UneSalle(3);
    for (uint32_t f : {f1, f2, pere, pere}) {
        Lien(f, Salle, salleDeDeux);
        Lien(f, Salle, salleDeTrois);
    }
    Lien(CoursPose(10), Salle, salleOccupee);
    Lien(CoursPose(11), Professeur, profOccupe); // the father's second place
    CalculerParametresEvaluation(*B);
    Creer();
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Impossible;
        TypeDiagnostics Diagno;
    } cas[] = {
        {"a free room for the children", Salle, salleLibre, false, {}},
        {"a room busy where the children stand", Salle, salleOccupee, true, {DiagOccupe}},
        {"a room whose occurrences the course takes all", Salle, salleDeDeux, true, {}},
        {"a room with an occurrence left", Salle, salleDeTrois, false, {}},
        {"a free teacher over the span", Professeur, profLibre, false, {}},
        // The father is asked as a course of one place: its span is read place by place.
        {"a teacher busy on the span's second place", Professeur, profOccupe, true, {DiagOccupe}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Courant(pere);
        TypeDiagnostics diagno;
        EXPECT_EQ(
            Jeu->RessourcePotentielleDuGenreImpossiblePourCoursCourant(x.Genre, x.Numero, x.Genre, 0, CDomainePlein, diagno),
            x.Impossible);
        EXPECT_EQ(diagno - TypeDiagnostics{DiagAucun}, x.Diagno);
        EXPECT_EQ(CoursCourant(), pere);
    }
}

// ---------------------------------------------------------------------------------------------
// A course at one place, a course of another duration

TEST_F(RequetesPlacement, APlacedCourseIsEvaluatedAtItsOwnPlaceOnItsWeeks) {
    const uint32_t prof = Prof();
    const uint32_t cours = CoursPose(5, 1, Semaines(1, 20));
    Lien(cours, Professeur, prof);
    Lien(CoursPose(5), Professeur, prof);
    CalculerParametresEvaluation(*B);
    Creer();
    Jeu->DiagnosticCoursASaPlace(cours, CDomainePlein - Semaines(15, 15), *Grille, {});
    const TContexteContraintesCours& contexte = *Jeu->ContexteCours();
    EXPECT_TRUE(contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique));
    EXPECT_EQ(contexte.CoursAEvaluer.PlaceUnique, 5u);
    EXPECT_EQ(contexte.CoursAEvaluerPlus.JourUnique, 5u / Info.PlacesParJour);
    EXPECT_EQ(contexte.CoursAEvaluerPlus.DomaineUnique, Semaines(1, 20) - Semaines(15, 15));
    const TypeDomaine evaluees = Semaines(1, 20) * G_DomaineSemainesRepresentatives;
    ASSERT_FALSE(evaluees.EstVide());
    EXPECT_TRUE(Grille->DiagnosticsALaPlace(5, evaluees).Contains(DiagOccupe));
}

TEST_F(RequetesPlacement, ACourseEvaluatedAsASimpleCourseOfAnotherDuration) {
    const uint32_t prof = Prof();
    const uint32_t genant = CoursPose(7);
    Lien(genant, Professeur, prof);
    CalculerParametresEvaluation(*B);
    Creer();
    struct TCas {
        const char* Nom;
        uint32_t DureeCours, Duree, PlaceUnique;
        bool Ignorer;
        bool PlaceUniqueAttendue;
    } cas[] = {
        {"two pieces of the duration: every place", 4, 2, 3, false, false},
        {"less than two pieces: the single place", 3, 2, 3, false, true},
        {"no place of the week asked", 3, 2, 999, false, false},
        {"the cousin ignored", 1, 1, 999, true, false},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t cours = UnCours(CoursSimple, 0, 0, x.DureeCours);
        Lien(cours, Professeur, prof);
        G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
        TTableauIndices ignores(4);
        if (x.Ignorer) ignores.Ajouter(genant);
        Jeu->RemplirDiagnosticPlacesCoursNumero(cours, CDomainePlein, *Grille, x.Duree, &ignores, CDomainePlein,
                                                x.PlaceUnique == 999 ? Info.PlacesParSemaine : x.PlaceUnique, {},
                                                nullptr);
        const TContexteContraintesCours& contexte = *Jeu->ContexteCours();
        EXPECT_EQ(contexte.CoursAEvaluer.Duree, x.Duree);
        EXPECT_EQ(contexte.CoursAEvaluerPlus.Parente, CoursSimple);
        EXPECT_EQ(contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique), x.PlaceUniqueAttendue);
        EXPECT_EQ(contexte.NumerosCousinsAIgnorer, nullptr) << "the caller's list is let go";
        if (x.PlaceUniqueAttendue) {
            EXPECT_EQ(contexte.CoursAEvaluer.PlaceUnique, x.PlaceUnique);
        }
        // The teacher's course at 7 closes the start places whose span of x.Duree covers it.
        const TypeDomaine semaines = G_DomaineSemainesRepresentatives;
        if (!x.PlaceUniqueAttendue)
            for (uint32_t s = 8 - x.Duree; s <= 7; ++s) {
                EXPECT_EQ(Grille->Possible(semaines.PremiereSemaine(), s), x.Ignorer) << s;
                EXPECT_EQ(G_Diagnostics->GetDiagnostics(semaines, s, TDiagnostics::IndiceTotal).Contains(DiagOccupe),
                          !x.Ignorer)
                    << s;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Sites

TEST_F(RequetesPlacement, ImpossibleSitesOfAPlacedCourseAddWhatItsResourcesForbidAtItsPlace) {
    const uint32_t s1 = UnSite(), s2 = UnSite(), s3 = UnSite();
    const uint32_t prof = Prof();
    CalculerParametresEvaluation(*B);
    Creer();
    // The resources' site rule forbids the course's place when it is at s3.
    TContrainteDiagnosticEssai* regle = AjouterDiagnostic(2, DiagSitesIncompatiblesDureeTrajet, 14, DiagnoPourRessource);
    regle->Site = s3;
    struct TCas {
        const char* Nom;
        TypeEtatCours Etat;
        bool AvecSalle; // in s1
        bool Structurelle, PourSalle;
        std::set<uint32_t> Impossibles;
    } cas[] = {
        {"placed: the room's site and the site rule", Pose, true, true, false, {s2, s3}},
        {"placed, no structural reason", Pose, true, false, false, {s3}},
        {"placed, no room: every site is allowed but s3", Pose, false, true, false, {s3}},
        {"placed, for room selection: structural reason only", Pose, true, true, true, {}},
        {"locked in place counts as placed", Impose, false, false, false, {s3}},
        {"unplaced: structural reason only", APoser, true, true, false, {s2, s3}},
        {"unplaced, no structural reason", APoser, true, false, false, {}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        const uint32_t cours = CoursPose(14);
        ModifierCours(cours, [&](TypeCours& c) { c.Etat = x.Etat; });
        Lien(cours, Professeur, prof);
        if (x.AvecSalle) Lien(cours, Salle, SalleDuSite(s1));
        Courant(cours);
        TypeEnsembleCardinal sites;
        for (uint32_t s : {s1, s2, s3}) sites.Add(s);
        const TypeEnsembleCardinal r =
            Jeu->SitesImpossiblesPourCoursCourant(sites, x.Structurelle, x.PourSalle, CDomainePlein);
        std::set<uint32_t> obtenu;
        for (int32_t i = 0; i < r.Count(); ++i) obtenu.insert(r.GetVal(i));
        EXPECT_EQ(obtenu, x.Impossibles);
        EXPECT_EQ(CoursCourant(), cours);
    }
}

// ---------------------------------------------------------------------------------------------
// The minimal course

TEST_F(RequetesPlacement, AMinimalCourseIsCreatableWhenOnlyWishesStandAgainstIt) {
    const uint32_t prof = Prof(), matiere = UneMatiere(), classe = UneClasse(), groupe = UnGroupe();
    Composante(groupe, Classe, classe);
    const uint32_t occupe = CoursPose(20, 2); // 20 and 21
    Lien(occupe, Professeur, prof);
    Lien(occupe, Classe, classe);
    const uint32_t reel = UnCours();
    CalculerParametresEvaluation(*B);
    struct TCas {
        const char* Nom;
        std::optional<TypeDiagnostic> Regle; // a course rule forbidding place 5
        uint32_t Place;
        bool ParGroupe; // the course made for a group holding the teacher's class
        TypeDiagnostics Inactifs;
        bool Creable;
        TypeDiagnostics Resultat; // less DiagAucun
    } cas[] = {
        {"a free place", std::nullopt, 5, false, {}, true, {}},
        {"a course wish", DiagVoeuCours, 5, false, {}, true, {DiagVoeuCours}},
        {"a resource wish", DiagVoeuRessource, 5, false, {}, true, {DiagVoeuRessource}},
        {"an unavailability", DiagIndisponibiliteCours, 5, false, {}, false, {DiagIndisponibiliteCours}},
        {"an unavailability made inactive", DiagIndisponibiliteCours, 5, false, {DiagIndisponibiliteCours}, true, {}},
        {"the teacher is busy", std::nullopt, 21, false, {}, false, {DiagOccupe}},
        {"the teacher is busy, occupation inactive", std::nullopt, 21, false, {DiagOccupe}, true, {}},
        {"a group whose class is busy", std::nullopt, 21, true, {}, false, {DiagOccupe}},
        {"a group whose class is free", std::nullopt, 5, true, {}, true, {}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        Creer();
        if (x.Regle) AjouterDiagnostic(1, *x.Regle, 5);
        G_Diagnostics = std::make_unique<TDiagnostics>(B, Info.PlacesParSemaine, CDomainePlein);
        const TDiagnostics* collecteur = G_Diagnostics.get();
        Courant(reel);
        const size_t cours = B->XiCours()->NombreArticles(), liens = B->XiRelationCoursRessource()->NombreArticles();
        TypeDiagnostics resultat{DiagPeriodeCloturee};
        EXPECT_EQ(Jeu->CoursMinimalCreable(x.ParGroupe ? Groupe : Professeur, x.ParGroupe ? groupe : prof, matiere,
                                           x.Place, 1, SemaineAB, CDomainePlein, x.Inactifs, resultat),
                  x.Creable);
        EXPECT_EQ(resultat - TypeDiagnostics{DiagAucun}, x.Resultat);
        // Nothing is left of the temporary course; the collector and the current course are back.
        EXPECT_EQ(B->XiCours()->NombreArticles(), cours);
        EXPECT_EQ(B->XiRelationCoursRessource()->NombreArticles(), liens);
        EXPECT_EQ(G_Diagnostics.get(), collecteur);
        EXPECT_EQ(CoursCourant(), reel);
    }
}

TEST_F(RequetesPlacement, AMinimalCourseTheServiceRefusesIsNotCreatable) {
    const uint32_t prof = Prof();
    Creer();
    const size_t cours = B->XiCours()->NombreArticles(), liens = B->XiRelationCoursRessource()->NombreArticles();
    TypeDiagnostics resultat{DiagOccupe};
    // The service refuses a course of a subject the base does not hold.
    EXPECT_FALSE(Jeu->CoursMinimalCreable(Professeur, prof, 12345, 3, 1, SemaineAB, CDomainePlein, {}, resultat));
    EXPECT_TRUE(resultat.Empty());
    EXPECT_EQ(B->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(B->XiRelationCoursRessource()->NombreArticles(), liens);
}

// ---------------------------------------------------------------------------------------------
// Phantom class parts

TEST_F(RequetesPlacement, ClassPartsBecomePhantomWhenTheirFathersHoldTheWholeClass) {
    enum TGenreCas { PereHomogene, PereAvecClasse, PereHeterogene, CoursSimpleDeLaPartie };
    struct TCas {
        const char* Nom;
        TGenreCas Genre;
        TypeFantomitudePartie Attendue;
    } cas[] = {
        {"a totally homogeneous father attended by the sister", PereHomogene, fPartieFantomeCarToutesSoeursEnsembles},
        {"a father attended by the whole class", PereAvecClasse, fPartieFantomeSubstituableClasse},
        {"a father that is not homogeneous", PereHeterogene, fPartieNonFantome},
        {"a simple course of the part", CoursSimpleDeLaPartie, fPartieNonFantome},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Nom);
        TearDown();
        SetUp();
        // A class of two parts (one partition); a father whose two children take one part each
        // with a teacher each, at the same place unless the father is to be heterogeneous.
        const uint32_t classe = UneClasse(), partition = UnePartition(classe);
        const uint32_t a = Partie(classe, partition), b = Partie(classe, partition);
        uint32_t pere = 0;
        if (x.Genre == CoursSimpleDeLaPartie) {
            Lien(CoursPose(30), PartieDivision, a);
        } else {
            // One subject throughout, so that the father can be homogeneous in subject.
            const uint32_t m = UneMatiere();
            pere = UnCours(CoursPere, 0, 10, 2, m);
            ModifierCours(pere, [](TypeCours& c) {
                c.Etat = Pose;
                c.DansDomaine = c.EstExtrait = true;
            });
            const uint32_t f1 = UnCours(CoursFils, pere, 0, 2, m);
            const uint32_t f2 =
                UnCours(CoursFils, pere, x.Genre == PereHeterogene ? 1 : 0, x.Genre == PereHeterogene ? 1 : 2, m);
            const uint32_t p1 = Prof(), p2 = Prof();
            Lien(f1, PartieDivision, a);
            Lien(f1, Professeur, p1);
            Lien(f2, PartieDivision, b);
            Lien(f2, Professeur, p2);
            for (const auto& [g, n] :
                 {std::pair{PartieDivision, a}, {PartieDivision, b}, {Professeur, p1}, {Professeur, p2}})
                Lien(pere, g, n);
            if (x.Genre == PereAvecClasse) Lien(pere, Classe, classe);
        }
        Creer();
        Jeu->SetEnModeAutomatique(true);
        std::vector<std::string> lignes;
        {
            TTraceCalculEssai trace({tcPlacementAuto});
            Jeu->OptimiserPartiesFantomes(CDomainePlein);
            lignes = trace.Lignes();
        }
        EXPECT_TRUE(Jeu->EnModePartiesFantomes());
        // The fathers counted and the homogeneous ones listed, then a line per part found phantom
        // because all its sisters are there (the other part, without a course, when the first
        // has a simple course).
        const bool homogene = x.Genre == PereHomogene || x.Genre == PereAvecClasse;
        ASSERT_GE(lignes.size(), 2u);
        EXPECT_EQ(lignes[0], homogene ? "1 pères homogènes sur 1 : , " + std::to_string(pere)
                                      : std::string("0 pères homogènes sur ") + (pere ? "1" : "0") + " : ");
        EXPECT_EQ(lignes[1].rfind("Parties fantômes sur ", 0), 0u) << lignes[1];
        EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) { return l.rfind("   * ", 0) == 0; }),
                  x.Genre == PereHomogene ? 2 : x.Genre == CoursSimpleDeLaPartie ? 1 : 0);
        if (pere) {
            TypeCours c;
            B->XiCours()->LireArticle(pere, c);
            EXPECT_EQ(c.Homogeneite.Contains(hHomogene), x.Genre != PereHeterogene);
        }
        TypePartieDeClasse p;
        B->XiPartieDeClasse()->LireArticle(a, p);
        EXPECT_EQ(p.Fantomitude, x.Attendue);
    }
}

} // namespace
