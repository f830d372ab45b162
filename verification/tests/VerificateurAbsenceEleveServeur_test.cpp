// The pupils' absences' verifier on a base the data server serves: the merge of overlapping
// absences (one stretched, the others deleted through the absences' service) travels as the
// commit of the run's transaction, which a logged-in client receives and the base's journal
// replays.

#include "declarations/pupils/ServiceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "verification/tables/VerificateurAbsenceEleve.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace essai_verificateur_absence_eleve_serveur {

using namespace essai_serveur;

class VerificateurAbsenceEleveServeur : public TVerificationServeurEssai<> {
protected:
    // The places of the pupil's absences, by first place.
    static std::vector<std::pair<uint32_t, uint32_t>> Places(TBaseXiBrv* ABase, uint32_t AEleve) {
        std::vector<std::pair<uint32_t, uint32_t>> places;
        for (uint32_t n : ABase->XiAbsenceEleve()->AbsencesDEleve(AEleve)) {
            TypeAbsenceEleve a{};
            ABase->XiAbsenceEleve()->LireArticle(n, a);
            places.emplace_back(a.PlaceDebut, a.PlaceFin);
        }
        return places;
    }
};

TEST_F(VerificateurAbsenceEleveServeur, TheMergedAbsenceReachesAClientAndARestart) {
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0;
    b->GetService<IServiceEleve>()->Creer(u"Durand", u"Léa", TDateTime(40000), eleve);
    for (const auto& [debut, fin] : {std::pair{1u, 5u}, std::pair{3u, 8u}, std::pair{6u, 9u}}) {
        TypeAbsenceEleve a{};
        b->XiAbsenceEleve()->RemplirArticleDefaut(a);
        a.NumeroEleve = eleve;
        a.PlaceDebut = debut;
        a.PlaceFin = fin;
        TypeSuiviAbsenceRetard s{};
        b->XiSuiviAbsenceRetard()->RemplirArticleDefaut(s);
        s.GenreAbsenceRetard = GAR_Absence;
        s.NumeroElement = b->XiAbsenceEleve()->CreerArticle(a);
        b->XiSuiviAbsenceRetard()->CreerArticle(s);
    }
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);

    ASSERT_TRUE(Corriger<TVerificateurAbsenceEleve>(b->XiAbsenceEleve()));
    const std::vector<std::pair<uint32_t, uint32_t>> fusionnee{{1, 9}};
    EXPECT_EQ(Places(b, eleve), fusionnee);

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(Places(relue->BaseXi.get(), eleve), fusionnee);
    EXPECT_EQ(relue->BaseXi->XiSuiviAbsenceRetard()->TousLesNumeros().size(), 1u);
}

} // namespace essai_verificateur_absence_eleve_serveur
