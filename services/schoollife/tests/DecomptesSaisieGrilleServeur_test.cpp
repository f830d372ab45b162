// The report-card half-days of absences through the data server: every absence a grid entry
// leaves, moved, cut or new, counts the half-days of its own span, and an exempting reason counts
// none while its absence is open.

#include "queries/absences/RequetesAbsenceEleve.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace essai_serveur;

class DecomptesSaisieGrilleServeur : public essai_services::TServeurBaseEssai<TBaseVieScolaireEssai> {
protected:
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
};

// Mornings are four places, afternoons six, Wednesday afternoon is free, weekends are not
// worked: a whole day counts 200, a Wednesday 100.
TEST_F(DecomptesSaisieGrilleServeur, EveryAbsenceAnEntryLeavesCountsItsOwnSpan) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    struct Cas {
        const char* Libelle;
        uint32_t DebutAvant, FinAvant;
        uint32_t Debut, Fin;
        // (first place, last place, reason, count) by first place.
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> Apres;
    };
    const Cas cas[] = {
        {"Monday typed over the start of Monday to Wednesday: the rest starts on Tuesday",
         Pl(3, 0, 0),
         Pl(3, 2, 3),
         Pl(3, 0, 0),
         Pl(3, 0, 9),
         {{Pl(3, 0, 0), Pl(3, 0, 9), famille, 200}, {Pl(3, 1, 0), Pl(3, 2, 3), malade, 300}}},
        {"Friday typed over Friday to Tuesday: the rest starts on Monday",
         Pl(3, 4, 0),
         Pl(4, 1, 9),
         Pl(3, 4, 0),
         Pl(3, 4, 9),
         {{Pl(3, 4, 0), Pl(3, 4, 9), famille, 200}, {Pl(4, 0, 0), Pl(4, 1, 9), malade, 400}}},
        {"a morning typed over the start of a day",
         Pl(3, 1, 0),
         Pl(3, 1, 9),
         Pl(3, 1, 0),
         Pl(3, 1, 1),
         {{Pl(3, 1, 0), Pl(3, 1, 1), famille, 50}, {Pl(3, 1, 2), Pl(3, 1, 9), malade, 150}}},
        {"Tuesday typed inside Monday to Thursday: cut in two",
         Pl(3, 0, 0),
         Pl(3, 3, 9),
         Pl(3, 1, 0),
         Pl(3, 1, 9),
         {{Pl(3, 0, 0), Pl(3, 0, 9), malade, 200},
          {Pl(3, 1, 0), Pl(3, 1, 9), famille, 200},
          {Pl(3, 2, 0), Pl(3, 3, 9), malade, 300}}},
    };
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = B.NouvelEleve(u"E" + IntToStr(++i));
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, c.DebutAvant, c.FinAvant, malade, false, false, 0);
        absences->GererSaisiePourLesEleves(eleves, c.Debut, c.Fin, famille, false, false, 0);
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> apres;
        for (uint32_t n : B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve)) {
            const TypeAbsenceEleve a = B.LigneAbsence(n);
            apres.emplace_back(a.PlaceDebut, a.PlaceFin, a.NumeroMotif, a.DemiJourneesBulletin);
            EXPECT_EQ(a.DemiJourneesBulletin, B.Base()->RequetesAbsenceEleve()->DecompteAbsence(n));
        }
        EXPECT_EQ(apres, c.Apres);
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// An exemption counts no half-day on the report card, while the absence is open as well as
// once it is closed (the clock is on Wednesday of week 7 at 10:30).
TEST_F(DecomptesSaisieGrilleServeur, AnExemptedAbsenceCountsNothingWhileOpen) {
    const uint32_t sport = B.MotifAbsence(u"Sport", true), malade = B.MotifAbsence(u"Malade");
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceAbsenceEleve> absences = Distant<IServiceAbsenceEleve>(auteur);
    for (const auto& [motif, ouverte] : {std::pair{sport, 0}, std::pair{malade, 200 + 200 + 75}}) {
        SCOPED_TRACE(motif == sport ? "exempted" : "not exempted");
        const uint32_t eleve = B.NouvelEleve(motif == sport ? u"Exempte" : u"Malade");
        const uint32_t eleves[] = {eleve};
        absences->GererSaisiePourLesEleves(eleves, Pl(7, 0, 0), Pl(7, 0, 9), motif, false, false, 0);
        const uint32_t n = B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve).front();
        absences->Ouvrir(n);
        EXPECT_EQ(B.LigneAbsence(n).PlaceFin, PlaceFinOuverte);
        EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin, ouverte) << "opened up to now";
        absences->Fermer(n, Pl(7, 1, 9));
        EXPECT_EQ(B.LigneAbsence(n).DemiJourneesBulletin, motif == sport ? 0 : 400) << "closed";
    }
}

} // namespace
