// Whether a resource of the current course can take one more link with it.

#include "engine/resources/WinCoursRessource.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RessourceDuCours : public BaseMoteurEssai {};

TEST_F(RessourceDuCours, SaturatedWhenLinksReachTheOccurrences) {
    const uint32_t cours = UnCours();
    const uint32_t seul = Prof(1), double_ = Prof(2), libre = Prof(1);
    const uint32_t salle = UneSalle(2);
    Lien(cours, Professeur, seul);
    Lien(cours, Professeur, double_);
    Lien(cours, Salle, salle);
    Lien(cours, Salle, salle);
    B->XiCours()->Courant().Acceder(cours);
    struct TCas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool NonSaturee;
    };
    for (const TCas& c : {TCas{"one link, one occurrence", Professeur, seul, false},
                          TCas{"one link, two occurrences", Professeur, double_, true},
                          TCas{"no link", Professeur, libre, true},
                          TCas{"two links, two occurrences", Salle, salle, false},
                          TCas{"missing teacher", Professeur, 9999, false},
                          TCas{"another genre", Classe, UneClasse(), false}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RessourceNonSaturee(c.Genre, c.Numero), c.NonSaturee);
    }
}

TEST_F(RessourceDuCours, SubjectsTaughtThroughTheTeachers) {
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere(), m4 = UneMatiere();
    const uint32_t p1 = Prof(), p2 = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2, m1);
    const uint32_t fils = UnCours(CoursFils, pere, 0, 1, m4);
    Lien(fils, Professeur, p1, CDomainePlein, m2);
    const uint32_t sansProf = UnCours(CoursSimple, 0, 0, 1, m2);
    const uint32_t deuxProfs = UnCours(CoursSimple, 0, 0, 1, m1);
    Lien(deuxProfs, Professeur, p2, CDomainePlein, m3);
    Lien(deuxProfs, Professeur, p1);
    struct TCas {
        const char* Nom;
        uint32_t Cours;
        std::vector<uint32_t> Attendues;
    };
    for (const TCas& c : {TCas{"a child: its own subject", fils, {m4}},
                          TCas{"no teacher: the course's subject", sansProf, {m2}},
                          TCas{"teachers in ascending order, the link's subject else the course's", deuxProfs,
                               {m1, m3}},
                          TCas{"a missing course", 9999, {}}}) {
        SCOPED_TRACE(c.Nom);
        std::vector<uint32_t> matieres{77};
        EXPECT_EQ(MatieresDuCours(c.Cours, matieres), int32_t(c.Attendues.size()));
        EXPECT_EQ(matieres, c.Attendues);
    }

    B->XiMatiere()->Courant().Acceder(m3);
    B->XiCours()->Courant().Acceder(deuxProfs);
    EXPECT_TRUE(CoursCourantDeLaMatiereCourante());
    EXPECT_EQ(B->XiMatiere()->GestionCourant()->NumeroArticleCourant(), m3);
    B->XiMatiere()->Courant().Acceder(m4);
    EXPECT_FALSE(CoursCourantDeLaMatiereCourante());
    B->XiCours()->Courant().Acceder(fils);
    EXPECT_TRUE(CoursCourantDeLaMatiereCourante());
}

TEST_F(RessourceDuCours, FreeOnThePlacesOfACourse) {
    const uint32_t prof = Prof(1), double_ = Prof(2);
    const uint32_t occupant = UnCours(CoursSimple, 0, 2, 2);
    const uint32_t lien = Lien(occupant, Professeur, prof);
    Lien(occupant, Professeur, double_);
    Dispo(GA_Professeur, prof, GD_IndisponibiliteDure, 7, 7);
    const uint32_t horsGrille = B->ParametresGrille()->PlacesParSemaine();
    struct TCas {
        const char* Nom;
        uint32_t Ressource;
        bool Marques;
        uint32_t RelationExclue, CoursExclu, Duree, Place;
        bool Libre;
    };
    for (const TCas& c : {TCas{"a course on the last place of the span", prof, false, 0, 0, 2, 2, false},
                          TCas{"the span ends before the course", prof, false, 0, 0, 2, 0, true},
                          TCas{"a span overlapping the course's end", prof, false, 0, 0, 3, 3, false},
                          TCas{"the course left out", prof, false, 0, occupant, 1, 3, true},
                          TCas{"its link left out", prof, false, lien, 0, 1, 3, true},
                          TCas{"one course for two occurrences", double_, false, 0, 0, 1, 3, true},
                          TCas{"an unavailability without the mark test", prof, false, 0, 0, 1, 7, true},
                          TCas{"an unavailability with the mark test", prof, true, 0, 0, 2, 6, false},
                          TCas{"off the grid, one occurrence", prof, false, 0, 0, 1, horsGrille, true}}) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RessourceLibreSurPlacesDuCours(Professeur, c.Ressource, SemaineAB, c.Marques, c.RelationExclue,
                                                 c.CoursExclu, CDomainePlein, c.Duree, c.Place),
                  c.Libre);
    }
    // Off the grid, a resource of several occurrences that the current course saturates.
    const uint32_t courant = UnCours();
    Lien(courant, Professeur, double_);
    Lien(courant, Professeur, double_);
    B->XiCours()->Courant().Acceder(courant);
    EXPECT_FALSE(RessourceLibreSurPlacesDuCours(Professeur, double_, SemaineAB, false, 0, 0, CDomainePlein, 1,
                                                horsGrille));
    EXPECT_EQ(B->XiCours()->Courant().NumeroArticleCourant(), courant) << "the current course is kept";
}

} // namespace
