#include "engine/constraints/Utilitaire_MAJRessource.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/TransactionOuverteEssai.h"
#include "queries/schema/BaseXiBrv.h"

#include <vector>

namespace {

class MarquesMiseAJour : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        ViderRessourcesAMettreAJour();
    }
    void TearDown() override {
        InitialiserRessourcesAMettreAJour();
        BaseMoteurEssai::TearDown();
    }
    static std::vector<uint32_t> Marques(TypeGenreRessource AGenre) {
        return RessourcesAMettreAJour(AGenre).GetItems();
    }
};

} // namespace

TEST_F(MarquesMiseAJour, RemovalAnswersWhetherTheMarkWasThere) {
    MarquerRessourceAMettreAJour(B, Salle, 4);
    EXPECT_FALSE(RetirerRessourceAMettreAJour(Salle, 5, false));
    EXPECT_FALSE(RetirerRessourceAMettreAJour(Professeur, 4, false)) << "marks are kept per kind";
    EXPECT_TRUE(RetirerRessourceAMettreAJour(Salle, 4, false));
    EXPECT_FALSE(RessourceAMettreAJour(Salle, 4));
    EXPECT_FALSE(RetirerRessourceAMettreAJour(Salle, 4, false));
}

TEST_F(MarquesMiseAJour, InsideATransactionOnlyAForcedRemovalTakesTheMarkOff) {
    const uint32_t prof = Prof();
    ASSERT_TRUE(B->XiProfesseur()->GestionCourant()->Acceder(prof));
    MarquerRessourceAMettreAJour(B, Professeur, prof);
    MarquerRessourceAMettreAJour(B, Classe, 9);
    {
        TTransactionOuverteEssai transaction(B);
        ASSERT_TRUE(B->EnTransaction());
        EXPECT_FALSE(RetirerRessourceAMettreAJour(Classe, 9, false));
        RetirerRessourceCouranteDuGenre(Professeur);
        EXPECT_EQ(Marques(Professeur), std::vector<uint32_t>{prof});
        EXPECT_EQ(Marques(Classe), std::vector<uint32_t>{9});
        EXPECT_TRUE(RetirerRessourceAMettreAJour(Classe, 9, true));
    }
    RetirerRessourceCouranteDuGenre(Professeur);
    EXPECT_TRUE(Marques(Professeur).empty());
}

TEST_F(MarquesMiseAJour, ACourseMarksEveryResourceOfItsLinksWhateverTheirWeeks) {
    const uint32_t prof = Prof(), classe = UneClasse(), partie = Partie(classe), salle = UneSalle(),
                   groupe = UnGroupe();
    const uint32_t cours = UnCours(), autre = UnCours();
    Lien(cours, Professeur, prof, Semaines(3, 3));
    Lien(cours, Classe, classe);
    Lien(cours, PartieDivision, partie, TypeDomaine());
    Lien(cours, Groupe, groupe);
    Lien(autre, Salle, salle);

    ASSERT_TRUE(B->XiCours()->GestionCourant()->Acceder(cours));
    MarquerRessourcesDuCoursCourant(B);
    EXPECT_EQ(Marques(Professeur), std::vector<uint32_t>{prof});
    EXPECT_EQ(Marques(Classe), std::vector<uint32_t>{classe});
    EXPECT_EQ(Marques(PartieDivision), std::vector<uint32_t>{partie});
    EXPECT_EQ(Marques(Groupe), std::vector<uint32_t>{groupe});
    EXPECT_TRUE(Marques(Salle).empty()) << "another course's room";
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), cours);
}

TEST_F(MarquesMiseAJour, MarkingEverythingThenEmptyingLeavesEverySetEmpty) {
    Prof();
    UneSalle();
    UneClasse();
    MajSuperpositionToutesRessources();
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) {
        std::vector<uint32_t> tous;
        for (uint32_t n : *B->GetTableRessource(g)) tous.push_back(n);
        EXPECT_EQ(Marques(g), tous) << int(g);
    }
    EXPECT_FALSE(Marques(Salle).empty());
    ViderRessourcesAMettreAJour();
    for (TypeGenreRessource g : TEnumInfo<TypeGenreRessource>::Valeurs) EXPECT_TRUE(Marques(g).empty()) << int(g);
}
