// The display parameters of courses and resources: deployment of resources and complex courses
// by default and by exception (kept as idents), the first family of a kind and the duration
// tool's display mode.

#include "engine/foundations/WinParametreUtilisateur.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "data/valuetypes/OutilDuree.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "tables/references/TableBrv_Famille.h"

namespace {

class ParametresUtilisateur : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        ReinitialiserParametresUtilisateur();
    }
    void TearDown() override {
        ReinitialiserParametresUtilisateur();
        BaseMoteurEssai::TearDown();
    }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); }
    uint32_t Famille(const String& ANom, TypeGenresFamille AGenres) {
        TypeFamille f;
        B->XiFamille()->InitialiserArticle(&f);
        f.Nom = ANom;
        f.GenresFamille = AGenres;
        return Inserer(B->XiFamille(), f);
    }
};

TEST_F(ParametresUtilisateur, ResourceExceptionsInvertOnlyGroupsClassesAndRooms) {
    const uint32_t prof = Prof(), groupe = UnGroupe(), classe = UneClasse(), salle = UneSalle();
    struct TCas {
        TypeGenreRessource Genre;
        uint32_t Numero;
        TXiClientServeur_* Table;
        bool Inverse;
    };
    const TCas cas[] = {{Professeur, prof, B->XiProfesseur(), false},
                        {Groupe, groupe, B->XiGroupe(), true},
                        {Classe, classe, B->XiClasse(), true},
                        {Salle, salle, B->XiSalle(), true}};
    for (const bool defaut : {false, true})
        for (const TCas& c : cas) {
            SCOPED_TRACE(testing::Message() << "kind " << int(c.Genre) << " default " << defaut);
            SetRessourceDeployeeParDefaut(c.Genre, defaut);
            IdentsExceptionsDeploiementRessource(c.Genre).Clear();
            EXPECT_EQ(EstRessourceDeployee(c.Genre, c.Numero), defaut);
            IdentsExceptionsDeploiementRessource(c.Genre).Add(Ident(c.Table, c.Numero));
            EXPECT_EQ(EstRessourceDeployee(c.Genre, c.Numero), c.Inverse ? !defaut : defaut);
            // A number that names no article has no ident: the default.
            EXPECT_EQ(EstRessourceDeployee(c.Genre, 999), defaut);
        }
}

TEST_F(ParametresUtilisateur, OnlyFathersAreDeployedAndExceptionsInvertTheDefault) {
    const uint32_t simple = UnCours();
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t fils = UnCours(CoursFils, pere);
    SetDeploiementCoursParDefaut(true);
    EXPECT_FALSE(EstCoursDeploye(simple));
    EXPECT_FALSE(EstCoursDeploye(fils));
    EXPECT_TRUE(EstCoursDeploye(pere));

    TParametresAffCours::DeployerCoursNumero(fils, false); // the child stands for its father
    EXPECT_TRUE(IdentsExceptionsDeploiementCours().Contains(Ident(B->XiCours(), pere)));
    EXPECT_EQ(IdentsExceptionsDeploiementCours().Count(), 1);
    EXPECT_FALSE(EstCoursDeploye(pere));
    TParametresAffCours::DeployerCoursNumero(pere, true); // the default again: nothing is removed
    EXPECT_FALSE(EstCoursDeploye(pere));

    SetDeploiementCoursParDefaut(false); // empties the exceptions
    EXPECT_EQ(IdentsExceptionsDeploiementCours().Count(), 0);
    EXPECT_FALSE(EstCoursDeploye(pere));
    EXPECT_THROW(EstCoursDeploye(999), EExceptionArticleInexistant);
}

TEST_F(ParametresUtilisateur, CoursesThatCannotBeDeployedAreLeftAlone) {
    const uint32_t simple = UnCours();
    const uint32_t pereSansFils = UnCours(CoursPere);
    const uint32_t pereAnnule = UnCours(CoursPere);
    UnCours(CoursFils, pereAnnule);
    ModifierCours(pereAnnule, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });
    for (const uint32_t cours : {simple, pereSansFils, pereAnnule, uint32_t(999)})
        TParametresAffCours::DeployerCoursNumero(cours, true);
    EXPECT_EQ(IdentsExceptionsDeploiementCours().Count(), 0);
}

TEST_F(ParametresUtilisateur, FirstFamilyOfAKindIsComputedOnceAndKept) {
    Famille(u"Sans profs", TypeGenresFamille{FAM_Salle});
    Famille(u"", TypeGenresFamille{FAM_Professeur}); // no name
    const uint32_t profs = Famille(u"Profs", TypeGenresFamille{FAM_Professeur, FAM_Classe});
    Famille(u"Autres profs", TypeGenresFamille{FAM_Professeur});
    EXPECT_EQ(NumeroPremiereFamilleDuGenre(Professeur), profs);
    EXPECT_EQ(NumeroPremiereFamilleDuGenre(Groupe), 0u);
    B->XiFamille()->Retirer(profs);
    EXPECT_EQ(NumeroPremiereFamilleDuGenre(Professeur), profs);
    EXPECT_EQ(NumeroPremiereFamilleDuGenre(Classe), 0u); // not cached for classes yet
}

TEST_F(ParametresUtilisateur, DurationDisplayModeFollowsTheFlag) {
    TOutilDuree::Installer();
    ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>();
    ASSERT_TRUE(outil);
    const TypeDuree duree(1.5 / 24);
    SetAffichageDureesEnHeuresMinutes(false);
    EXPECT_EQ(outil->DureeEnChaine(duree), outil->DureeEnChaineHeuresCentiemes(duree));
    SetAffichageDureesEnHeuresMinutes(true);
    EXPECT_TRUE(AffichageDureesEnHeuresMinutes());
    EXPECT_EQ(outil->DureeEnChaine(duree), outil->DureeEnChaineHeuresMinutes(duree));
    TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
}

} // namespace
