// The levels in process: the predefined ones keep their name and stay, the others are renamed
// and deleted with what names them, through the owners' services.

#include "services/structure/ServiceNiveau.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/references/TableBrv_Niveau.h"

#include <gtest/gtest.h>

namespace {

struct NiveauxEssai : ::testing::Test {
    void SetUp() override {
        TServiceInvocable::Creer<TServiceNiveau>(B.Liste.get(), B.Base());
        Service = B.Service<IServiceNiveau>();
        Service->Creer(u"Atelier", Propre);
        // The base's own predefined level.
        Predefini = B.Base()->XiNiveau()->ChercherParLibelle(u"6EME");
        ASSERT_NE(Predefini, 0u);
        ASSERT_NE(Niveau(Predefini).OrigineCreation, OCN_Utilisateur);
    }
    TypeNiveau Niveau(uint32_t N) const {
        TypeNiveau n{};
        B.Base()->XiNiveau()->LireArticle(N, n);
        return n;
    }
    TBaseInscriptionsEssai B;
    ComPtr<IServiceNiveau> Service;
    uint32_t Propre = 0, Predefini = 0;
};

TEST_F(NiveauxEssai, APredefinedLevelKeepsItsNameButTakesItsText) {
    EXPECT_THROW(Service->ModifierLibelle(Predefini, u"Sixième"), Exception);
    EXPECT_EQ(Niveau(Predefini).Libelle, u"6EME");
    Service->ModifierTexteInformatif(Predefini, u"Entrée au collège");
    Service->ModifierPublierTexteInformatif(Predefini, true);
    EXPECT_EQ(Niveau(Predefini).TexteInformatif, u"Entrée au collège");
    EXPECT_TRUE(Niveau(Predefini).PublierTexteInformatif);
    Service->ModifierLibelle(Propre, u"Atelier relais");
    EXPECT_EQ(Niveau(Propre).Libelle, u"Atelier relais");
    EXPECT_THROW(Service->Supprimer(Predefini), Exception);
    EXPECT_TRUE(B.Base()->XiNiveau()->Existe(Predefini));
}

TEST_F(NiveauxEssai, ModifyKeepsTheStoredIdent) {
    TypeNiveau n = Niveau(Propre);
    const uint32_t ident = n.Ident;
    n.Ident = ident + 1000;
    n.Libelle = u"Atelier 2";
    Service->Modifier(Propre, n);
    EXPECT_EQ(Niveau(Propre).Ident, ident);
    EXPECT_EQ(Niveau(Propre).Libelle, u"Atelier 2");
}

TEST_F(NiveauxEssai, DeletingALevelTakesItFromItsClassesAndGroupsThroughTheirServices) {
    // Nothing names it: deleted, nobody called.
    uint32_t seul = 0;
    Service->Creer(u"Seul", seul);
    TRemplacantEssai& classes = B.Remplacer<IServiceClasse>();
    TRemplacantEssai& groupes = B.Remplacer<IServiceGroupe>();
    Service->Supprimer(seul);
    EXPECT_FALSE(B.Base()->XiNiveau()->Existe(seul));
    EXPECT_TRUE(classes.Appels.empty());

    const uint32_t classe = B.NouvelleClasse(u"AR1");
    TypeClasse c{};
    B.Base()->XiClasse()->LireArticle(classe, c);
    c.NumeroNiveau = Propre;
    B.Base()->XiClasse()->ModifierArticle(classe, c);
    std::vector<uint32_t> classesDonnees;
    classes.Actions[IServiceClasse::kNumero_ModifierNiveauTableau] = [&](TCadreAppel a) {
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(a[1])) {
            classesDonnees.push_back(n);
            TypeClasse lue{};
            B.Base()->XiClasse()->LireArticle(n, lue);
            lue.NumeroNiveau = *static_cast<uint32_t*>(a[2]);
            B.Base()->XiClasse()->ModifierArticle(n, lue);
        }
    };
    Service->Supprimer(Propre);
    EXPECT_EQ(classesDonnees, std::vector<uint32_t>{classe});
    EXPECT_TRUE(groupes.Appels.empty()) << "no group names it";
    EXPECT_FALSE(B.Base()->XiNiveau()->Existe(Propre));
}

// The subject groups' link services are not in this fixture.
TEST_F(NiveauxEssai, AnOwnerNotServedRefusesTheWholeDeletion) {
    TypeRelationNiveauMetaMatiere lien{};
    B.Base()->XiRelationNiveauMetaMatiere()->RemplirArticleDefaut(lien);
    lien.NumeroNiveau = Propre;
    ASSERT_NE(B.Base()->XiRelationNiveauMetaMatiere()->CreerArticleSansControle(lien), 0u);
    EXPECT_THROW(Service->Supprimer(Propre), Exception);
    EXPECT_TRUE(B.Base()->XiNiveau()->Existe(Propre));
}

TEST_F(NiveauxEssai, ItsSubjectGroupLinksGoThroughTheirServices) {
    TServiceInvocable::Creer<TServiceRelationNiveauMetaMatiere>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationProfMetaMatiere>(B.Liste.get(), B.Base());
    TypeMetaMatiere m{};
    B.Base()->XiMetaMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"GROUPE ESSAI";
    const uint32_t meta = B.Base()->XiMetaMatiere()->CreerArticle(m);
    const uint32_t prof = B.NouveauProfesseur(u"DUPONT");
    uint32_t lienNiveau = 0, lienProf = 0, autreNiveau = 0;
    B.Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(Propre, meta, lienNiveau);
    B.Service<IServiceRelationNiveauMetaMatiere>()->AffecterNiveauALaMetaMatiere(Predefini, meta, autreNiveau);
    B.Service<IServiceRelationProfMetaMatiere>()->Creer(prof, meta, Propre, lienProf);
    Service->Supprimer(Propre);
    EXPECT_FALSE(B.Base()->XiNiveau()->Existe(Propre));
    EXPECT_FALSE(B.Base()->XiRelationNiveauMetaMatiere()->Existe(lienNiveau));
    EXPECT_FALSE(B.Base()->XiRelationProfMetaMatiere()->Existe(lienProf));
    EXPECT_TRUE(B.Base()->XiRelationNiveauMetaMatiere()->Existe(autreNiveau)) << "another level's link";
}

TEST_F(NiveauxEssai, AnArrayDeletionGoesOnPastAPredefinedLevel) {
    // A number naming no level is one more refusal collected, not the end of the call.
    const uint32_t niveaux[] = {Predefini, 999999, Propre};
    ComPtr<IResultat> r = Service->SupprimerTableau(niveaux, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    ASSERT_TRUE(Supports<IResultatOperationTableau>(r));
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->NombreErreurs(), 2);
    EXPECT_TRUE(B.Base()->XiNiveau()->Existe(Predefini));
    EXPECT_FALSE(B.Base()->XiNiveau()->Existe(Propre));
}

} // namespace
