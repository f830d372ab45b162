// The states and periods of pupils' internships.

#include "queries/eleves/tests/VieScolaireEssai.h"
#include "queries/stages/RequetesStage.h"
#include "tables/internships/TableBrv_DatesStage.h"

namespace {

class StagesDesEleves : public VieScolaireEssai {
protected:
    TRequetesStage* R() const { return B->RequetesStage(); }
    uint32_t Stage(uint32_t AEleve, const std::vector<std::pair<double, double>>& APlages,
                   double AInterruption = 0) {
        TypeStage s;
        B->XiStage()->InitialiserArticle(&s);
        s.NumeroEleve = AEleve;
        s.DateInterruption = AInterruption;
        const uint32_t n = Inserer(B->XiStage(), s);
        for (auto [debut, fin] : APlages) {
            TypeDatesStage d{};
            d.NumeroStage = n;
            d.DateDebut = debut;
            d.DateFin = fin;
            Inserer(B->XiDatesStage(), d);
        }
        return n;
    }
};

TEST_F(StagesDesEleves, StateOfAnInternshipOnADate) {
    const double j = Jour(10, 0);
    struct Cas {
        const char* Nom;
        std::vector<std::pair<double, double>> Plages;
        double Interruption, Date;
        TypeEtatStage Etat;
    } cas[] = {
        {"interrupted, before its range", {{j + 10, j + 20}}, j + 12, j, ST_Interrompu},
        {"interrupted, after it", {{j + 10, j + 20}}, j + 12, j + 30, ST_Interrompu},
        {"no range", {}, 0, j, ST_AVenir},
        {"before its range", {{j + 10, j + 20}}, 0, j + 5, ST_AVenir},
        {"first day", {{j + 10, j + 20}}, 0, j + 10, ST_EnCours},
        {"last day, late in the day", {{j + 10, j + 20}}, 0, j + 20.75, ST_EnCours},
        {"after its range", {{j + 10, j + 20}}, 0, j + 21, ST_Termine},
        {"between two ranges", {{j + 10, j + 20}, {j + 30, j + 40}}, 0, j + 25, ST_EnCours},
        {"after two ranges", {{j + 10, j + 20}, {j + 30, j + 40}}, 0, j + 45, ST_Termine},
        {"before two ranges", {{j + 10, j + 20}, {j + 30, j + 40}}, 0, j + 5, ST_AVenir},
        // Ranges are visited in the order of their creation, not of their dates.
        {"between two ranges made out of order", {{j + 30, j + 40}, {j + 10, j + 20}}, 0, j + 25, ST_AVenir},
        {"in the later range made first", {{j + 30, j + 40}, {j + 10, j + 20}}, 0, j + 35, ST_EnCours},
    };
    uint32_t eleve = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R()->EtatDuStage(Stage(++eleve, c.Plages, c.Interruption), c.Date), c.Etat);
    }
    EXPECT_EQ(R()->EtatDuStage(999, j), ST_AVenir);
}

TEST_F(StagesDesEleves, InternshipsOfAPupilBetweenDates) {
    const double j = Jour(10, 0);
    const uint32_t stage = Stage(1, {{j + 30, j + 40}, {j + 10, j + 20}});
    const TIntervalDatetimeDynArray plages = R()->PeriodeValiditeStage(stage);
    ASSERT_EQ(plages.size(), 2u);
    EXPECT_EQ(double(plages[0].DateFin), j + 20);
    EXPECT_EQ(double(plages[1].DateFin), j + 40);
    EXPECT_TRUE(R()->StageEntreDates(stage, j + 20, j + 25));
    EXPECT_FALSE(R()->StageEntreDates(stage, j + 21, j + 29));
    EXPECT_TRUE(R()->EleveEnStageALaDate(1, j + 35));
    EXPECT_FALSE(R()->EleveEnStageALaDate(1, j + 25));

    // An interrupted internship counts up to its interruption only when asked so.
    const uint32_t interrompu = Stage(2, {{j + 10, j + 40}}, j + 15);
    EXPECT_EQ(R()->StagesDeLEleveEntreDates(2, false, j + 20, j + 30), std::vector<uint32_t>{interrompu});
    EXPECT_TRUE(R()->StagesDeLEleveEntreDates(2, true, j + 20, j + 30).empty());
    EXPECT_TRUE(R()->EleveEnStageEntreDates(2, true, j + 12, j + 30));
    // Interrupted after the period: a range beyond the period is not in it.
    const uint32_t tard = Stage(3, {{j + 35, j + 40}}, j + 50);
    EXPECT_TRUE(R()->StagesDeLEleveEntreDates(3, true, j + 20, j + 30).empty());
    EXPECT_EQ(R()->StagesDeLEleveEntreDates(3, true, j + 20, j + 36), std::vector<uint32_t>{tard});
}

} // namespace
