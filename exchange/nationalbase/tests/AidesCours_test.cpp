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
    std::vector<uint32_t> cours;
    for (int i = 0; i < 3; ++i) {
        TypeCours k;
        b->XiCours()->RemplirArticleDefaut(k);
        k.NumeroSite = b->XiSite()->NumeroSitePrincipal();
        k.Familles.Include(2);
        const uint32_t n = b->XiCours()->CreerArticle(k);
        k.NumeroCoursPere = n;
        b->XiCours()->ModifierArticle(n, k);
        cours.push_back(n);
    }
    const auto marques = [&] {
        std::vector<bool> m;
        for (const uint32_t n : cours) m.push_back(b->XiCours()->GetArticleExistant(n)->Contenu().Familles.Contains(7));
        return m;
    };
    MarquerCoursFamille7(b, cours, -1);
    EXPECT_EQ(marques(), (std::vector<bool>{false, false, false}));
    MarquerCoursFamille7(b, cours, 1);
    EXPECT_EQ(marques(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(b->XiCours()->GetArticleExistant(cours[0])->Contenu().Familles.Contains(2)) << "families kept";
    EXPECT_FALSE(b->EnTransaction());
    const std::vector<uint32_t> absent{cours[2], 999999};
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
