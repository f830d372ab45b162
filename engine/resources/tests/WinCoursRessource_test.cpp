// Whether a resource of the current course can take one more link with it.

#include "engine/resources/WinCoursRessource.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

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

} // namespace
