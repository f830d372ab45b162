// The meals a pupil's absences plan, through the data server, when grid entries reshape
// absences whose days are ahead of the clock (Wednesday 15 October 2025 at 10:30): a meal
// already planned stays planned when another absence comes to cover it; a pupil's exit takes those
// after it away.

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/pupils/ServiceEleve.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class RepasSaisieGrilleServeur : public essai_services::TServeurBaseEssai<TBaseVieScolaireEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }

    // Whether the pupil's lunch and dinner of the day are planned as missed.
    std::pair<bool, bool> Prevus(uint32_t AEleve, TDateTime ADate) const {
        const uint32_t n = B.Base()->XiAbsenceRepas()->AbsenceRepasDEleveALaDate(AEleve, ADate);
        if (n == 0) return {false, false};
        TypeAbsenceRepas a{};
        B.Base()->XiAbsenceRepas()->LireArticle(n, a);
        return {a.GenreAbsenceRepas[RepasMidi].Contains(EAR_Prevue),
                a.GenreAbsenceRepas[RepasSoir].Contains(EAR_Prevue)};
    }
};

// Week 8: Monday 20 to Friday 24 October 2025.
TEST_F(RepasSaisieGrilleServeur, AMealAlreadyPlannedStaysPlannedUnderANewAbsence) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    const std::pair<bool, bool> lesDeux{true, true};

    // Tuesday to Thursday, then Wednesday typed with another reason: the absence is cut in
    // three, and the pupil still misses every meal of the three days.
    const uint32_t coupe = B.NouveauMangeur(u"Coupe");
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&coupe, 1), Pl(8, 1, 0), Pl(8, 3, 9), malade,
                                       false, false, 0);
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&coupe, 1), Pl(8, 2, 0), Pl(8, 2, 9), famille,
                                       false, false, 0);
    ASSERT_EQ(B.Base()->XiAbsenceEleve()->AbsencesDEleve(coupe).size(), 3u);
    for (int32_t j = 21; j <= 23; ++j) EXPECT_EQ(Prevus(coupe, EncodeDate(2025, 10, j)), lesDeux) << j;

    // A meal missed by the family's word, then an absence over that day.
    const uint32_t annonce = B.NouveauMangeur(u"Annonce");
    Distant<IServiceAbsenceRepas>(auteur)->CreerSupprimerOuModifierPourEleveNumeroALaDate(
        annonce, EncodeDate(2025, 10, 24), RepasMidi, EAR_Prevue, tGEAR_Ajoute, true);
    ASSERT_EQ(Prevus(annonce, EncodeDate(2025, 10, 24)), (std::pair{true, false}));
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&annonce, 1), Pl(8, 4, 0), Pl(8, 4, 9), malade,
                                       false, false, 0);
    EXPECT_EQ(Prevus(annonce, EncodeDate(2025, 10, 24)), lesDeux);

    // Friday, then the next Monday with the same reason: merged into one absence that still
    // misses Monday's meals.
    const uint32_t fusion = B.NouveauMangeur(u"Fusion");
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&fusion, 1), Pl(8, 4, 0), Pl(8, 4, 9), malade,
                                       false, false, 0);
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&fusion, 1), Pl(9, 0, 0), Pl(9, 0, 9), malade,
                                       false, false, 0);
    ASSERT_EQ(B.Base()->XiAbsenceEleve()->AbsencesDEleve(fusion).size(), 1u);
    EXPECT_EQ(Prevus(fusion, EncodeDate(2025, 10, 24)), lesDeux);
    EXPECT_EQ(Prevus(fusion, EncodeDate(2025, 10, 27)), lesDeux);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A pupil who leaves is expected at no meal after his exit day: the meals planned as missed after
// it are unplanned when the exit is set or moved earlier, those up to it stay, and a validated
// absence stays effective. The absence that planned them is left as the exit leaves a closed one.
TEST_F(RepasSaisieGrilleServeur, ThePlannedMealsAfterAPupilsExitAreNoLongerPlanned) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const uint32_t part = B.NouveauMangeur(u"Part");
    // As the office left them: the family's word for the 9th, the 10th and the 22nd, a lunch of the
    // 13th missed and validated.
    auto ligne = [&](TDateTime ADate, TypeSetEtatAbsenceRepas AMidi) {
        TypeAbsenceRepas a{};
        B.Base()->XiAbsenceRepas()->RemplirArticleDefaut(a);
        a.NumeroEleve = part;
        a.DateRepas = ADate;
        a.GenreAbsenceRepas[RepasMidi] = AMidi;
        a.GenreAbsenceRepas[RepasSoir] = {};
        return B.Base()->XiAbsenceRepas()->CreerArticle(a);
    };
    const TypeSetEtatAbsenceRepas prevu{EAR_Prevue, EAR_Effective};
    for (int32_t j : {9, 10, 22}) ligne(EncodeDate(2025, 10, j), prevu);
    const uint32_t validee = ligne(EncodeDate(2025, 10, 13), {EAR_Prevue, EAR_Effective, EAR_Validee});
    // Ill from Monday 27 to Friday 31 October: both meals of each day planned.
    Distant<IServiceAbsenceEleve>(auteur)->GererSaisiePourLesEleves(std::span<const uint32_t>(&part, 1), Pl(9, 0, 0),
                                                                    Pl(9, 4, 9), malade, false, false, 0);
    const std::pair<bool, bool> lesDeux{true, true}, aucun{false, false}, midi{true, false};
    ASSERT_EQ(Prevus(part, EncodeDate(2025, 10, 29)), lesDeux);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);

    eleves->ModifierDateSortieEtablissement(part, EncodeDate(2025, 10, 24), false);
    for (int32_t j = 27; j <= 31; ++j) EXPECT_EQ(Prevus(part, EncodeDate(2025, 10, j)), aucun) << j;
    EXPECT_EQ(B.Base()->XiAbsenceRepas()->AbsenceRepasDEleveALaDate(part, EncodeDate(2025, 10, 27)), 0u) << "no state left";
    EXPECT_EQ(Prevus(part, EncodeDate(2025, 10, 22)), midi) << "before the exit";
    EXPECT_EQ(B.Base()->XiAbsenceEleve()->AbsencesDEleve(part).size(), 1u);

    // Moved earlier, into the past: the 22nd goes; the exit day and the day before keep theirs.
    eleves->ModifierDateSortieEtablissement(part, EncodeDate(2025, 10, 10), false);
    EXPECT_EQ(B.Base()->XiAbsenceRepas()->AbsenceRepasDEleveALaDate(part, EncodeDate(2025, 10, 22)), 0u);
    EXPECT_EQ(Prevus(part, EncodeDate(2025, 10, 9)), midi);
    EXPECT_EQ(Prevus(part, EncodeDate(2025, 10, 10)), midi);
    TypeAbsenceRepas a{};
    B.Base()->XiAbsenceRepas()->LireArticle(validee, a);
    EXPECT_EQ(a.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Effective, EAR_Validee}));

    // Cleared, the pupil has not left: nothing is planned again, nothing more goes.
    eleves->ModifierDateSortieEtablissement(part, TDateTime(0), false);
    EXPECT_EQ(B.Base()->XiAbsenceRepas()->AbsencesRepasDEleve(part).size(), 3u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An absence reshaped from its sheet takes its meals along: the days cut off it, at either end,
// miss no meal any more; the days it covers again miss theirs; an end moved to the morning's last
// place misses the lunch, not the dinner.
TEST_F(RepasSaisieGrilleServeur, AnAbsenceShortenedFromItsSheetUnplansTheMealsOfTheDaysCutOff) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    const uint32_t eleve = B.NouveauMangeur(u"Revu");
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(9, 0, 0), Pl(9, 4, 9), malade,
                                       false, false, 0);
    ASSERT_EQ(B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).size(), 1u);
    const uint32_t n = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).front();
    const std::pair<bool, bool> lesDeux{true, true}, aucun{false, false}, midi{true, false};
    const auto jours = [&](std::initializer_list<std::pair<int32_t, std::pair<bool, bool>>> AAttendus) {
        for (const auto& attendu : AAttendus)
            EXPECT_EQ(Prevus(eleve, EncodeDate(2025, 10, attendu.first)), attendu.second) << attendu.first;
    };

    absences->ModifierPlaceFin(n, Pl(9, 1, 9));
    jours({{27, lesDeux}, {28, lesDeux}, {29, aucun}, {30, aucun}, {31, aucun}});
    absences->ModifierPlaceDebut(n, Pl(9, 1, 0));
    jours({{27, aucun}, {28, lesDeux}});
    const uint32_t matin = B.Base()->ParametresGrille()->PlaceDemiJourneeAbsence();
    absences->ModifierPlaceFin(n, Pl(9, 3, matin - 1));
    jours({{28, lesDeux}, {29, lesDeux}, {30, midi}, {31, aucun}});
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Tuesday to Thursday planned ahead, then the family says he will come on Wednesday: typing
// Wednesday again with the same reason takes it out of the absence, and its meals with it.
TEST_F(RepasSaisieGrilleServeur, ADayTakenOutOfAnAbsenceNoLongerMissesItsMeals) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    const uint32_t eleve = B.NouveauMangeur(u"Revient");
    const uint32_t eleves[] = {eleve};
    absences->GererSaisiePourLesEleves(eleves, Pl(8, 1, 0), Pl(8, 3, 9), malade, false, false, 0);
    ASSERT_EQ(Prevus(eleve, EncodeDate(2025, 10, 22)), (std::pair{true, true}));
    absences->GererSaisiePourLesEleves(eleves, Pl(8, 2, 0), Pl(8, 2, 9), malade, false, false, 0);
    ASSERT_EQ(B.Absences(eleve).size(), 2u) << "Tuesday and Thursday";
    EXPECT_EQ(Prevus(eleve, EncodeDate(2025, 10, 22)), (std::pair{false, false}));
    EXPECT_EQ(Prevus(eleve, EncodeDate(2025, 10, 21)), (std::pair{true, true}));
    EXPECT_EQ(Prevus(eleve, EncodeDate(2025, 10, 23)), (std::pair{true, true}));
}

} // namespace
