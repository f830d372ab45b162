// The teacher's running sums of assignment averages, through the data server: an assignment
// deleted with its marks takes its share out of them.

#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"

#include <gtest/gtest.h>

namespace {

class SommesProfesseurServeur : public essai_services::TServeurBaseEssai<TBaseNotesEssai> {
protected:
    TypeRelationProfMetaMatiere Sommes() const {
        const uint32_t l = B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(B.Groupe, B.Niveau, B.Professeur);
        return B.Base()->XiRelationProfMetaMatiere()->GetArticleExistant(l)->Contenu();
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

} // namespace
