// The meals half-board pupils take, and whether a missed meal can still be entered or changed.

#include "queries/absences/RequetesRegimeEleve.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"

namespace {

TDateTime GMaintenant;
TDateTime Maintenant() { return GMaintenant; }

class RepasEssai : public VieScolaireEssai {
protected:
    void SetUp() override {
        VieScolaireEssai::SetUp();
        DefinirHorloge(&Maintenant);
    }
    void TearDown() override { DefinirHorloge(nullptr); }

    uint32_t Regime(TypeRepasEleve ARepas) {
        TypeRegimeEleve r{};
        r.LibelleCourt = u"R" + IntToStr(++FCompteur);
        r.GenreRegime = ARepas;
        return Inserer(B->XiRegimeEleve(), r);
    }
    // A pupil taking AChaqueJour every grid day.
    uint32_t Eleve(uint32_t ARegime, TypeRepasEleve AChaqueJour) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = u"E" + IntToStr(++FCompteur);
        e.ScolariteActive.NumeroRegimeEleve = ARegime;
        for (TypeRepasEleve& jour : e.RegimeHebdomadaire) jour = AChaqueJour;
        return Inserer(B->XiEleve(), e);
    }
    void Verrouiller(TDateTime ADate, TypeGenreRepasEleve ARepas) {
        TypeControleDemiPension c{};
        c.Date = ADate;
        c.Verrouille[ARepas] = true;
        Inserer(B->XiControleDemiPension(), c);
    }
    uint32_t AbsencePrevue(uint32_t AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas) {
        TypeAbsenceRepas a;
        B->XiAbsenceRepas()->InitialiserArticle(&a);
        a.NumeroEleve = AEleve;
        a.DateRepas = ADate;
        a.GenreAbsenceRepas[ARepas] = {EAR_Prevue};
        return Inserer(B->XiAbsenceRepas(), a);
    }
};

TEST_F(RepasEssai, EleveMangeALaDate) {
    const TypeRepasEleve lesDeux{RepasMidi, RepasSoir};
    B->ParametresGrille()->SetJoursLibres(ApresMidi, 2, true); // Wednesday afternoon
    Ferie(Jour(3, 0), Jour(3, 0));
    const uint32_t demiPension = Regime(lesDeux);
    const uint32_t eleve = Eleve(demiPension, lesDeux);
    const uint32_t midiSeulement = Eleve(demiPension, {RepasMidi});
    const uint32_t regimeSansSoir = Eleve(Regime({RepasMidi}), lesDeux);
    const uint32_t sansRegime = Eleve(0, lesDeux);
    const struct {
        const char* Nom;
        uint32_t Eleve;
        TypeGenreRepasEleve Repas;
        TDateTime Date;
        bool Attendu;
    } cas[] = {
        {"lunch on a Monday", eleve, RepasMidi, Jour(2, 0), true},
        {"dinner at any time of the day", eleve, RepasSoir, double(Jour(2, 0)) + 0.75, true},
        {"not in his week plan", midiSeulement, RepasSoir, Jour(2, 0), false},
        {"not offered by his regime", regimeSansSoir, RepasSoir, Jour(2, 0), false},
        {"no regime", sansRegime, RepasMidi, Jour(2, 0), false},
        {"free Wednesday afternoon: no dinner", eleve, RepasSoir, Jour(2, 2), false},
        {"free Wednesday afternoon: lunch", eleve, RepasMidi, Jour(2, 2), true},
        {"Saturday", eleve, RepasMidi, Jour(2, 5), false},
        {"a holiday", eleve, RepasMidi, Jour(3, 0), false},
        {"before the year", eleve, RepasMidi, Jour(1, 0) - 7.0, false},
        {"a missing pupil", 999, RepasMidi, Jour(2, 0), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(B->RequetesRegimeEleve()->EleveMangeALaDate(c.Eleve, c.Repas, c.Date), c.Attendu);
    }
}

TEST_F(RepasEssai, SaisieAbsenceRepasPossible) {
    const TDateTime lundi = Jour(2, 0), mardi = Jour(2, 1), avantAnnee = Jour(1, 0) - 3.0;
    Verrouiller(mardi, RepasMidi);
    Verrouiller(avantAnnee - 1.0, RepasSoir);
    const auto heure = [](TDateTime AJour, int AHeure) { return double(AJour) + AHeure / 24.0 + 0.01; };
    const struct {
        const char* Nom;
        TDateTime Maintenant, Date;
        TypeGenreRepasEleve Repas;
        bool Attendu;
    } cas[] = {
        {"lunch in the morning", heure(lundi, 9), lundi, RepasMidi, true},
        {"lunch once the afternoon began", heure(lundi, 14), lundi, RepasMidi, false},
        {"dinner in the afternoon", heure(lundi, 14), lundi, RepasSoir, true},
        {"a later day", heure(lundi, 14), Jour(3, 4), RepasMidi, true},
        {"a locked control", heure(lundi, 9), mardi, RepasMidi, false},
        {"the other meal of a locked control", heure(lundi, 9), mardi, RepasSoir, true},
        {"after the year", heure(lundi, 9), Jour(50, 0), RepasMidi, false},
        {"before the year, not locked", heure(lundi, 9), avantAnnee, RepasSoir, true},
        {"before the year, locked", heure(lundi, 9), avantAnnee - 1.0, RepasSoir, false},
        {"now before the year", heure(avantAnnee, 9), lundi, RepasSoir, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        GMaintenant = c.Maintenant;
        EXPECT_EQ(B->RequetesAbsenceRepas()->SaisieAbsenceRepasPossible(c.Repas, c.Date), c.Attendu);
    }
}

TEST_F(RepasEssai, AbsencesRepasModifiables) {
    const uint32_t eleve = Eleve(0, {}), autre = Eleve(0, {});
    AbsencePrevue(eleve, Jour(2, 0), RepasMidi);
    const uint32_t mercredi = AbsencePrevue(eleve, Jour(2, 2), RepasMidi);
    AbsencePrevue(eleve, Jour(2, 3), RepasSoir);
    const uint32_t vendredi = AbsencePrevue(eleve, Jour(2, 4), RepasMidi);
    AbsencePrevue(autre, Jour(2, 2), RepasMidi);
    TRequetesAbsenceRepas* R = B->RequetesAbsenceRepas();
    EXPECT_EQ(R->AbsencesRepasModifiables(eleve, RepasMidi, double(Jour(2, 1)) + 0.5),
              (std::vector<uint32_t>{mercredi, vendredi}));
    Verrouiller(Jour(2, 1), RepasMidi);
    EXPECT_TRUE(R->AbsencesRepasModifiables(eleve, RepasMidi, Jour(2, 1)).empty()) << "that day's control is locked";
    EXPECT_EQ(R->AbsencesRepasModifiables(eleve, RepasMidi, Jour(2, 2)), (std::vector<uint32_t>{mercredi, vendredi}));
}

} // namespace
