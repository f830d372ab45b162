// The pedagogical weight of a course for a class, its cache per base and the refresh of the
// class-subject links.

#include "engine/grid/PoidsCours.h"
#include "engine/tests/RelationClasseMatiereEssai.h"

namespace {

class PoidsCours : public RelationClasseMatiereEssai {
protected:
    void SetUp() override {
        RelationClasseMatiereEssai::SetUp();
        ReinitialiserPoidsCours(B);
    }
    uint32_t CoursCourant() const { return B->XiCours()->GestionCourant()->NumeroArticleCourant(); }
};

TEST_F(PoidsCours, TheHeaviestSubjectTheCourseTeachesTheClassOrItsPart) {
    const uint32_t k = UneClasse(), p = Partie(k);
    const uint32_t m = UneMatiere(), lourde = UneMatiere();
    const uint32_t c = UnCours(CoursSimple, 0, 0, 1, m);
    Lien(c, PartieDivision, p);
    Lien(c, Professeur, Prof(), CDomainePlein, lourde);
    Lien(c, Professeur, Prof(), CDomainePlein, m);
    LienClasseMatiere(k, m, 3);
    LienClasseMatiere(k, lourde, 5);
    const uint32_t autre = UnCours();
    B->XiCours()->Courant().Acceder(autre);
    EXPECT_EQ(PoidsDuCours(B, PartieDivision, p, c, true), 5u);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, false), 5u);
    EXPECT_EQ(CoursCourant(), autre);
    // Other kinds and missing courses weigh nothing.
    EXPECT_EQ(PoidsDuCours(B, Professeur, 1, c, true), 0u);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, 9999, false), 0u);
    EXPECT_EQ(CoursCourant(), autre);
}

TEST_F(PoidsCours, WithoutAnyLinkTheWeightIsZeroUncachedOrOne) {
    const uint32_t k = UneClasse(), c = UnCours(CoursSimple, 0, 0, 1, UneMatiere());
    Lien(c, Classe, k);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, true), 0u);
    EXPECT_EQ(PoidsCoursDeBase(B).NombreArticles(), 0);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, false), 1u);
}

TEST_F(PoidsCours, ASecondAskReadsTheCacheUntilTheLinksAreRefreshed) {
    const uint32_t k = UneClasse(), m = UneMatiere(), c = UnCours(CoursSimple, 0, 0, 1, m);
    Lien(c, Classe, k);
    const uint32_t lien = LienClasseMatiere(k, m, 3);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, true), 3u);
    TypeRelationClasseMatiere r;
    B->XiRelationClasseMatiere()->LireArticle(lien, r);
    r.Poids = 7;
    B->XiRelationClasseMatiere()->ModifierArticleSansControle(lien, r);
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, true), 3u);

    static int32_t notification = 0;
    SetNotificationRelationsClasseMatiere([](int32_t AValeur) { notification = AValeur; });
    MaJPointeurRelationClasseMatiere(B, true);
    SetNotificationRelationsClasseMatiere(nullptr);
    EXPECT_EQ(notification, 3);
    EXPECT_EQ(FService->Appels, (std::vector<String>{u"CreerParDefautSelonCours"}));
    EXPECT_EQ(PoidsDuCours(B, Classe, k, c, true), 7u);
}

TEST_F(PoidsCours, AFatherRefreshesItsChildrenAndWeighsNothing) {
    const uint32_t k = UneClasse(), m = UneMatiere();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 2), fils = UnCours(CoursFils, pere, 0, 1, m);
    Lien(fils, Classe, k);
    LienClasseMatiere(k, m, 4);
    PoidsCoursDeBase(B).Ajouter({fils, k, 9});
    EXPECT_EQ(PoidsDuCours(B, Classe, k, pere, true), 0u);
    ASSERT_TRUE(PoidsCoursDeBase(B).Chercher(fils, k));
    EXPECT_EQ(PoidsCoursDeBase(B).Chercher(fils, k)->PCours, 4u);
}

} // namespace
