// The courses marked for the substitution service through the course service, the classes
// counted, the labels of the kinds of subject constraint.

#include "declarations/classes/ServicesClasses.h"
#include "exchange/nationalbase/AidesCours.h"
#include "exchange/nationalbuild/tests/MiroirsGEPEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <gtest/gtest.h>

namespace {

TEST(AidesCours, CoursesOfTheListUpToTheLastPositionAreMarkedFamilySeven) {
    TBaseMiroirsEssai B;
    TBaseXiBrv* b = B.Base();
    // Three courses of family 2, the first already of family 7.
    const auto creer = [&] {
        std::vector<uint32_t> cours;
        for (int i = 0; i < 3; ++i) {
            TypeCours k;
            b->XiCours()->RemplirArticleDefaut(k);
            k.NumeroSite = b->XiSite()->NumeroSitePrincipal();
            k.Familles.Include(2);
            if (i == 0) k.Familles.Include(7);
            const uint32_t n = b->XiCours()->CreerArticle(k);
            k.NumeroCoursPere = n;
            b->XiCours()->ModifierArticle(n, k);
            cours.push_back(n);
        }
        return cours;
    };
    struct Cas {
        int32_t Dernier;
        std::vector<bool> Marques;
    };
    // A last position past the array stops at its end.
    for (const Cas& c : {Cas{-1, {true, false, false}}, Cas{0, {true, false, false}}, Cas{1, {true, true, false}},
                         Cas{2, {true, true, true}}, Cas{9, {true, true, true}}}) {
        const std::vector<uint32_t> cours = creer();
        MarquerCoursFamille7(b, cours, c.Dernier);
        std::vector<bool> marques;
        for (const uint32_t n : cours) {
            const TypeCours k = b->XiCours()->GetArticleExistant(n)->Contenu();
            marques.push_back(k.Familles.Contains(7));
            EXPECT_TRUE(k.Familles.Contains(2)) << "families kept";
        }
        EXPECT_EQ(marques, c.Marques) << c.Dernier;
        EXPECT_FALSE(b->EnTransaction());
    }
    const std::vector<uint32_t> absent{creer()[2], 999999};
    EXPECT_ANY_THROW(MarquerCoursFamille7(b, absent, 1));
}

TEST(AidesCours, ClassesAreCountedAndConstraintKindsNamed) {
    TBaseMiroirsEssai B;
    const uint32_t avant = NombreClasses(B.Base());
    uint32_t classe = 0;
    B.Service<IServiceClasse>()->Creer(u"3A", false, classe);
    EXPECT_EQ(NombreClasses(B.Base()), avant + 1);

    struct Cas {
        uint8_t Genre;
        const char16_t* Libelle;
    };
    for (const Cas c : {Cas{MemeDemiJournee, u"Même demi-journée"}, Cas{MemeJournee, u"Même journée"},
                        Cas{DeuxJours, u"Deux jours"}, Cas{SuccessionInterdite, u"Succession interdite"},
                        Cas{MaxHDemiJournee, u"MH demi-journée"}, Cas{MaxHJournee, u"MH journée"},
                        Cas{OrdreHebdo, u"Ordre hebdomadaire"}, Cas{Rien, u"Aucune"},
                        Cas{uint8_t(0x80 | DeuxJours), u"Deux jours"}, Cas{SuccessionImposee, u"inchangé"}}) {
        String libelle = u"inchangé";
        LibelleContrainteMatiere(c.Genre, libelle);
        EXPECT_EQ(libelle, c.Libelle) << int(c.Genre);
    }
}

} // namespace
