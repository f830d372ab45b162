// The teacher's running sums of assignment averages, through the data server: an assignment
// deleted with its marks takes its share out of them; one moved to a colleague's service, or
// given in it, takes its share to his.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include <gtest/gtest.h>

namespace {

class SommesProfesseurServeur : public essai_services::TServeurBaseEssai<TBaseNotesEssai> {
protected:
    TypeRelationProfMetaMatiere Sommes(uint32_t AProfesseur = 0) const {
        const uint32_t l = B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(
            B.Groupe, B.Niveau, AProfesseur != 0 ? AProfesseur : B.Professeur);
        TypeRelationProfMetaMatiere r{};
        if (l != 0) r = B.Base()->XiRelationProfMetaMatiere()->GetArticleExistant(l)->Contenu();
        return r;
    }
};

TEST_F(SommesProfesseurServeur, ADeletedAssignmentLeavesTheTeachersSums) {
    essai_serveur::TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    auto devoir = [&](uint16_t ACoefficient, uint16_t ANote) {
        uint32_t d = 0, n = 0;
        devoirs->CreerSimple(B.Maths, TDateTime(45000.0), ACoefficient, false, false, false, u"", NoteEssai(20), false,
                             TDateTime(45000.0), d);
        notes->Creer(ANote, B.Eleves[0], d, true, n);
        return d;
    };
    const uint32_t garde = devoir(NoteEssai(1), NoteEssai(10));
    const uint32_t supprime = devoir(NoteEssai(2), NoteEssai(16));
    ASSERT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(42, 0));
    ASSERT_EQ(Sommes().Coefficients, NoteEssai(3));

    devoirs->Supprimer(supprime);
    EXPECT_FALSE(B.Base()->XiDevoir()->Existe(supprime));
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(10, 0));
    EXPECT_EQ(Sommes().Coefficients, NoteEssai(1));
    devoirs->Supprimer(garde);
    EXPECT_EQ(Sommes().Moyennes, 0u);
    EXPECT_EQ(Sommes().Coefficients, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A subject in no subject group gives the teacher no sums to keep: its assignments are marked,
// averaged, weighted and deleted all the same, one commit each.
TEST_F(SommesProfesseurServeur, AnAssignmentOfASubjectInNoGroupIsMarkedWithoutSums) {
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"OPTION", 0), B.Classe, 0, B.Professeur);
    uint32_t option = 0;
    B.Service<IServiceService>()->Creer(modele, {}, option);
    ASSERT_EQ(B.Base()->XiService()->NumeroMetaMatiereDuService(option), 0u);
    const size_t liens = B.Base()->XiRelationProfMetaMatiere()->NombreArticles();
    const TypeRelationProfMetaMatiere avant = Sommes();
    essai_serveur::TClientServeurEssai& auteur = NouveauClient();
    essai_serveur::TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    uint32_t devoir = 0, n1 = 0, n2 = 0;
    devoirs->CreerSimple(option, TDateTime(45000.0), NoteEssai(1), false, false, false, u"", NoteEssai(20), false,
                         TDateTime(45000.0), devoir);
    ASSERT_TRUE(unCommit());
    notes->Creer(NoteEssai(12), B.Eleves[0], devoir, true, n1);
    ASSERT_TRUE(unCommit());
    notes->Creer(NoteEssai(15), B.Eleves[1], devoir, true, n2);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteEssai(13, 50));
    devoirs->ModifierCoefficient(devoir, NoteEssai(2));
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Coefficient, NoteEssai(2));
    EXPECT_EQ(B.Base()->XiRelationProfMetaMatiere()->NombreArticles(), liens);
    EXPECT_EQ(Sommes().Moyennes, avant.Moyennes) << "the teacher's other subject group's sums are not his";
    EXPECT_EQ(Sommes().Coefficients, avant.Coefficients);
    devoirs->Supprimer(devoir);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(B.Base()->XiDevoir()->Existe(devoir));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An assignment made on the model of another, its average with it, counts in the sums from the
// start: its first mark replaces its share rather than the sums' whole.
TEST_F(SommesProfesseurServeur, AnAssignmentMadeOnAModelCountsItsAverageInTheSums) {
    essai_serveur::TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    uint32_t modele = 0, copie = 0, n = 0;
    devoirs->CreerSimple(B.Maths, TDateTime(45000.0), NoteEssai(1), false, false, false, u"", NoteEssai(20), false,
                         TDateTime(45000.0), modele);
    notes->Creer(NoteEssai(10), B.Eleves[0], modele, true, n);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Sommes().Coefficients == NoteEssai(1); }));
    TypeDevoir d = B.LeDevoir(modele);
    TypeDevoir neuf{};
    B.Base()->XiDevoir()->RemplirArticleDefaut(neuf);
    d.IdentifiantGUID = neuf.IdentifiantGUID;
    d.DateCreation = TDateTime(45001.0);
    devoirs->CreerSurModele(d, copie);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(B.LeDevoir(copie).Moyenne, NoteEssai(10));
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(20, 0));
    EXPECT_EQ(Sommes().Coefficients, NoteEssai(2));
    notes->Creer(NoteEssai(16), B.Eleves[0], copie, true, n);
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(26, 0));
    EXPECT_EQ(Sommes().Coefficients, NoteEssai(2));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(SommesProfesseurServeur, AnAssignmentMovedToAColleaguesServiceTakesItsShareToHisSums) {
    const uint32_t collegue = B.NouveauProfesseur(u"DURAND");
    TypeService modele = B.Modele(B.MatiereDuGroupe(u"SVT", B.Groupe), B.Classe, 0, collegue);
    uint32_t sien = 0;
    B.Service<IServiceService>()->Creer(modele, {}, sien);
    const uint32_t t1 = B.Trimestre(0);
    essai_serveur::TClientServeurEssai& auteur = NouveauClient();
    essai_serveur::TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDevoir> devoirs = Distant<IServiceDevoir>(auteur);
    ComPtr<IServiceNoteDEleve> notes = Distant<IServiceNoteDEleve>(auteur);
    ComPtr<IServiceRelationDevoirService> liens = Distant<IServiceRelationDevoirService>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    uint32_t garde = 0, devoir = 0, n = 0;
    devoirs->CreerSimple(B.Maths, TDateTime(45000.0), NoteEssai(1), false, false, false, u"", NoteEssai(20), false,
                         TDateTime(45000.0), garde);
    notes->Creer(NoteEssai(10), B.Eleves[0], garde, true, n);
    devoirs->CreerSimple(B.Maths, TDateTime(45000.0), NoteEssai(2), false, false, false, u"", NoteEssai(20), false,
                         TDateTime(45000.0), devoir);
    notes->Creer(NoteEssai(16), B.Eleves[0], devoir, true, n);
    attendues += 3;
    ASSERT_TRUE(unCommit());
    ASSERT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(42, 0));
    ASSERT_EQ(Sommes().Coefficients, NoteEssai(3));

    // Mine: 10.00 on 1.00 with the moved assignment out; his: 16.00 times 2.00 with it in.
    auto partage = [&](bool AChezLui) {
        SCOPED_TRACE(AChezLui ? "his" : "mine");
        EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(AChezLui ? 10 : 42, 0));
        EXPECT_EQ(Sommes().Coefficients, NoteEssai(AChezLui ? 1 : 3));
        EXPECT_EQ(Sommes(collegue).Moyennes, ValeurDepuisEntierEtCentiemes(AChezLui ? 32 : 0, 0));
        EXPECT_EQ(Sommes(collegue).Coefficients, AChezLui ? NoteEssai(2) : 0u);
    };
    devoirs->ModifierService(devoir, sien);
    ASSERT_TRUE(unCommit());
    partage(true);
    uint32_t lien = 0;
    liens->AffecterDevoirAuService(devoir, B.Maths, t1, 0, lien);
    ASSERT_TRUE(unCommit());
    partage(false);
    liens->ModifierService(lien, sien);
    ASSERT_TRUE(unCommit());
    partage(true);
    // The link takes its class's mark: nothing of the assignment is left in anyone's sums.
    liens->Supprimer(lien);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.LeDevoir(devoir).Moyenne, NoteNonCalculable);
    EXPECT_EQ(Sommes().Moyennes, ValeurDepuisEntierEtCentiemes(10, 0));
    EXPECT_EQ(Sommes().Coefficients, NoteEssai(1));
    EXPECT_EQ(Sommes(collegue).Moyennes, 0u);
    EXPECT_EQ(Sommes(collegue).Coefficients, 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
