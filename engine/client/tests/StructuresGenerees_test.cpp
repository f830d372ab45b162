// The purge of generated structures keeps what is still used: a group with a course, a subject
// part with pupils, the group table's default article, parts of kinds that are never purged.

#include "engine/client/StructuresGenerees.h"
#include "engine/client/ServicesClient.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesClientEssai.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ServicesClientEssai;

namespace {

class StructuresGenereesTest : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services.emplace(B);
        Noter<IServiceGroupe>(IServiceGroupe::kNumero_SupprimerTableau, GroupesSupprimes);
        Noter<IServicePartieDeClasse>(IServicePartieDeClasse::kNumero_SupprimerTableau, PartiesSupprimees);
        Noter<IServicePartition>(IServicePartition::kNumero_SupprimerTableau, PartitionsSupprimees);
    }
    void TearDown() override {
        Services.reset();
        BaseMoteurEssai::TearDown();
    }
    template <class I>
    void Noter(int32_t ANumero, std::vector<uint32_t>& ASupprimes) {
        Services->Repondre<I>(ANumero, [&ASupprimes](TCadreAppel c) {
            const auto tableau = Parametre<std::span<const uint32_t>>(c, 0);
            ASupprimes.assign(tableau.begin(), tableau.end());
        });
    }
    uint32_t GroupeDeRepartition() {
        const uint32_t g = UnGroupe();
        TypeGroupe r;
        B->XiGroupe()->LireArticle(g, r);
        r.CreeParRepartition = true;
        B->XiGroupe()->ModifierArticleSansControle(g, r);
        return g;
    }
    uint32_t PartieGeneree(uint32_t AClasse, uint32_t APartition, TypeGenreGenerationAutomatiquePartie AGenre) {
        const uint32_t p = Partie(AClasse, APartition);
        TypePartieDeClasse r;
        B->XiPartieDeClasse()->LireArticle(p, r);
        r.GenerationAutomatique = AGenre;
        B->XiPartieDeClasse()->ModifierArticleSansControle(p, r);
        return p;
    }

    std::optional<TServicesClientEssai> Services;
    std::vector<uint32_t> GroupesSupprimes, PartiesSupprimees, PartitionsSupprimees;
};

TEST_F(StructuresGenereesTest, LaPurgeGardeCeQuiSertEncore) {
    const uint32_t groupeAvecCours = GroupeDeRepartition();
    Lien(UnCours(), Groupe, groupeAvecCours);
    const uint32_t groupeInutile = GroupeDeRepartition();
    UnGroupe(); // made by hand: kept
    if (const uint32_t vide = B->XiGroupe()->NumeroGroupeVide()) {
        TypeGroupe r;
        B->XiGroupe()->LireArticle(vide, r);
        r.CreeParRepartition = true;
        B->XiGroupe()->ModifierArticleSansControle(vide, r);
    }

    const uint32_t classe = UneClasse();
    const uint32_t utilisee = UnePartition(classe);
    const uint32_t avecEleves = PartieGeneree(classe, utilisee, GAPMatiere);
    Membre(PartieDivision, avecEleves, UnEleve(), B->ParametresAnnee()->PremiereDate(),
           B->ParametresAnnee()->PremiereDate() + 10);
    const uint32_t avecCours = PartieGeneree(classe, utilisee, GAPAutre);
    Lien(UnCours(), PartieDivision, avecCours);
    const uint32_t abandonnee = UnePartition(classe);
    const uint32_t inutile = PartieGeneree(classe, abandonnee, GAPMatiere);
    PartieGeneree(classe, abandonnee, GAPDedoublement); // a halving is never purged

    EXPECT_TRUE(PurgerStructuresGenereesInutilisees());
    EXPECT_EQ(GroupesSupprimes, std::vector<uint32_t>{groupeInutile});
    EXPECT_EQ(PartiesSupprimees, std::vector<uint32_t>{inutile});
    // The test service deletes nothing: the partition whose parts no course uses goes.
    EXPECT_EQ(PartitionsSupprimees, std::vector<uint32_t>{abandonnee});
}

TEST_F(StructuresGenereesTest, RienAPurgerNAppelleRien) {
    Lien(UnCours(), Groupe, GroupeDeRepartition());
    EXPECT_TRUE(PurgerStructuresGenereesInutilisees());
    EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(StructuresGenereesTest, UneSuppressionRefuseeRendFauxEtLaPurgeContinue) {
    GroupeDeRepartition();
    const uint32_t classe = UneClasse();
    const uint32_t partition = UnePartition(classe);
    PartieGeneree(classe, partition, GAPMatiere);
    Services->Refuser<IServiceGroupe>(IServiceGroupe::kNumero_SupprimerTableau);
    EXPECT_FALSE(PurgerStructuresGenereesInutilisees());
    EXPECT_FALSE(PartiesSupprimees.empty());
    EXPECT_FALSE(PartitionsSupprimees.empty());
}

TEST_F(StructuresGenereesTest, LesCouleursDeToutesLesClasses) {
    UneClasse();
    const uint32_t refusee = UneClasse();
    std::vector<uint32_t> classes;
    Services->Repondre<IServicePartition>(IServicePartition::kNumero_MettreAJourCouleurDeClasse,
                                          [&](TCadreAppel c) {
                                              classes.push_back(Parametre<uint32_t>(c, 0));
                                              if (classes.back() == refusee) throw Exception(u"Refusé");
                                          });
    EXPECT_FALSE(MettreAJourCouleursDesClasses());
    EXPECT_EQ(classes.size(), size_t(B->XiClasse()->NombreArticles())); // every class, the refused one too
}

} // namespace
