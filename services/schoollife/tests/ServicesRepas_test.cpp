// The meal-absence and half-board services in process: one meal's state changes and their
// consequences on the day's check, the meals an absence plans and unplans, the check's setters.

#include "data/settings/ParametresBrv_Configuration.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using TEtats = TypeSetEtatAbsenceRepas;

class ServicesRepas : public ::testing::Test {
protected:
    TBaseVieScolaireEssai B;
    ComPtr<IServiceAbsenceRepas> Repas = B.Service<IServiceAbsenceRepas>();
    ComPtr<IServiceControleDemiPension> Controles = B.Service<IServiceControleDemiPension>();
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }

    ServicesRepas() {
        B.Base()->ParametresConfiguration()->SetActivationGestionRepas(RepasMidi, true);
        B.Base()->ParametresConfiguration()->SetActivationGestionRepas(RepasSoir, true);
        TypeRegimeEleve r{};
        B.Base()->XiRegimeEleve()->RemplirArticleDefaut(r);
        r.LibelleLong = u"Demi-pension et soir, essai";
        r.LibelleCourt = u"DPS";
        r.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
        Regime = B.Base()->XiRegimeEleve()->CreerArticle(r);
    }
    // A pupil who takes both meals from Monday to Friday.
    uint32_t Mangeur(const String& ANom) {
        const uint32_t n = B.NouvelEleve(ANom);
        TypeEleve e = B.Eleve(n);
        e.ScolariteActive.NumeroRegimeEleve = Regime;
        for (uint32_t j = 0; j < 7; ++j)
            e.RegimeHebdomadaire[j] = j < 5 ? TypeRepasEleve{RepasMidi, RepasSoir} : TypeRepasEleve{};
        B.Base()->XiEleve()->ModifierArticleSansControle(n, e);
        return n;
    }
    TypeControleDemiPension Controle(TDateTime ADate) const {
        TypeControleDemiPension c{};
        B.Base()->XiControleDemiPension()->LireArticle(
            B.Base()->XiControleDemiPension()->ControleDuJour(ADate), c);
        return c;
    }
    // The pupil's meal states of the day, (lunch, dinner); nullopt without a row.
    std::optional<std::pair<TEtats, TEtats>> Etats(uint32_t AEleve, TDateTime ADate) const {
        const uint32_t n = B.Base()->XiAbsenceRepas()->AbsenceRepasDEleveALaDate(AEleve, ADate);
        if (n == 0) return std::nullopt;
        TypeAbsenceRepas a{};
        B.Base()->XiAbsenceRepas()->LireArticle(n, a);
        return std::pair{a.GenreAbsenceRepas[RepasMidi], a.GenreAbsenceRepas[RepasSoir]};
    }
    uint32_t Regime = 0;
};

TEST_F(ServicesRepas, OneStateChangeFollowsTheRulesAndMovesTheDaysCheck) {
    const TDateTime jeudi = EncodeDate(2025, 10, 16),
                    mardi = EncodeDate(2025, 10, 14); // the clock: Wednesday
    uint32_t numero = 0;
    for (TDateTime d : {jeudi, mardi}) Controles->Creer(d, 0.0, false, 0, 30, 10, 0, 10, 0, numero);
    struct Cas {
        const char* Libelle;
        TDateTime Date;
        std::optional<std::pair<TEtats, TEtats>> Avant; // the row written first, if any
        TypeEtatAbsenceRepas Etat;
        TypeGenreActionEtatAbsenceRepas Action;
        bool Toujours, Verrou, Gestion;
        uint32_t APreparer, Servis; // the lunch counts before
        std::optional<std::pair<TEtats, TEtats>> Apres;
        uint32_t APreparerApres, ServisApres;
    };
    const TEtats P{EAR_Prevue}, PE{EAR_Prevue, EAR_Effective}, EV{EAR_Effective, EAR_Validee},
        PEV{EAR_Prevue, EAR_Effective, EAR_Validee}, vide{};
    const Cas cas[] = {
        {"planned toggled on without a row: planned and effective, one meal less", jeudi, std::nullopt,
         EAR_Prevue, tGEAR_Change, true, false, true, 10, 10, std::pair{PE, vide}, 9, 9},
        {"planned toggled off: the row goes, the meals come back", jeudi, std::pair{PE, vide}, EAR_Prevue,
         tGEAR_Change, true, false, true, 10, 10, std::nullopt, 11, 11},
        {"planned toggled off with a dinner row: the row stays, the meals come back", jeudi, std::pair{PE, P},
         EAR_Prevue, tGEAR_Change, true, false, true, 10, 10, std::pair{vide, P}, 11, 11},
        {"planned toggled on a dinner row: one meal less", jeudi, std::pair{vide, P}, EAR_Prevue, tGEAR_Change,
         true, false, true, 10, 10, std::pair{PE, P}, 9, 9},
        {"validated added before the meal: planned too", jeudi, std::nullopt, EAR_Validee, tGEAR_Ajoute, true,
         false, true, 10, 10, std::pair{PEV, vide}, 9, 9},
        {"validated added once the meal has passed: not planned", mardi, std::nullopt, EAR_Validee,
         tGEAR_Ajoute, true, false, true, 10, 10, std::pair{EV, vide}, 10, 9},
        {"validated removed keeps planned unless always allowed", jeudi, std::pair{PEV, vide}, EAR_Validee,
         tGEAR_Enleve, false, false, true, 10, 10, std::pair{P, vide}, 10, 11},
        {"validated removed, always allowed: planned goes too, then the row", jeudi, std::pair{PEV, vide},
         EAR_Validee, tGEAR_Enleve, true, false, true, 10, 10, std::nullopt, 11, 11},
        {"effective toggled off takes validated", mardi, std::pair{EV, vide}, EAR_Effective, tGEAR_Change,
         true, false, true, 10, 10, std::nullopt, 10, 11},
        {"adding a state the meal holds changes nothing", jeudi, std::pair{PE, vide}, EAR_Prevue,
         tGEAR_Ajoute, true, false, true, 10, 10, std::pair{PE, vide}, 10, 10},
        {"planned on a locked meal: nothing", jeudi, std::nullopt, EAR_Prevue, tGEAR_Change, true, true, true,
         10, 10, std::nullopt, 10, 10},
        {"planned with meal management off: nothing", jeudi, std::nullopt, EAR_Prevue, tGEAR_Change, true,
         false, false, 10, 10, std::nullopt, 10, 10},
        {"counts never go below 0", jeudi, std::nullopt, EAR_Prevue, tGEAR_Change, true, false, true, 0, 0,
         std::pair{PE, vide}, 0, 0},
        {"an action beyond its range writes nothing", jeudi, std::nullopt, EAR_Effective,
         TypeGenreActionEtatAbsenceRepas(3), true, false, true, 10, 10, std::nullopt, 10, 10},
    };
    TBaseXiBrv* b = B.Base();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t eleve = Mangeur(u"E");
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasMidi, c.Gestion);
        const uint32_t controle = b->XiControleDemiPension()->ControleDuJour(c.Date);
        Controles->ModifierVerrouillageDemiPension(controle, c.Verrou, 0, 0.0, 30, c.APreparer, c.Servis);
        if (c.Avant) {
            TypeAbsenceRepas a{};
            b->XiAbsenceRepas()->RemplirArticleDefaut(a);
            a.NumeroEleve = eleve;
            a.DateRepas = c.Date;
            a.GenreAbsenceRepas[RepasMidi] = c.Avant->first;
            a.GenreAbsenceRepas[RepasSoir] = c.Avant->second;
            b->XiAbsenceRepas()->CreerArticle(a);
        }
        Repas->CreerSupprimerOuModifierPourEleveNumeroALaDate(eleve, c.Date, RepasMidi, c.Etat, c.Action,
                                                              c.Toujours);
        EXPECT_EQ(Etats(eleve, c.Date), c.Apres);
        EXPECT_EQ(Controle(c.Date).NombreRepasAPreparer[RepasMidi], c.APreparerApres);
        EXPECT_EQ(Controle(c.Date).NombreRepasServis[RepasMidi], c.ServisApres);
        EXPECT_EQ(Controle(c.Date).NombreRepasServis[RepasSoir], 0u) << "the other meal untouched";
        EXPECT_FALSE(b->EnTransaction());
    }
}

TEST_F(ServicesRepas, AMealAbsenceEffectiveAndValidatedGetsItsFollowUpAndLosesItWhenDeleted) {
    const uint32_t eleve = Mangeur(u"A");
    uint32_t n = 0;
    Repas->Creer(eleve, EncodeDate(2025, 10, 14), RepasSoir, TEtats{EAR_Effective, EAR_Validee}, n);
    EXPECT_EQ(B.SuivisDe(n, GAR_AbsenceRepas), 1u);
    uint32_t sans = 0;
    Repas->Creer(eleve, EncodeDate(2025, 10, 13), RepasSoir, TEtats{EAR_Effective}, sans);
    EXPECT_EQ(B.SuivisDe(sans, GAR_AbsenceRepas), 0u);
    Repas->Supprimer(n);
    EXPECT_FALSE(B.Base()->XiAbsenceRepas()->Existe(n));
    EXPECT_EQ(B.SuivisDe(n, GAR_AbsenceRepas), 0u);
}

TEST_F(ServicesRepas, AnAbsencePlansTheMealsItCoversAndItsDeletionUnplansThem) {
    // Week 8 is after the clock: Monday 20 to Wednesday 22 October 2025.
    const uint32_t tout = Mangeur(u"Trois jours"), midi = Mangeur(u"Matin");
    ComPtr<IServiceAbsenceEleve> absences = B.Service<IServiceAbsenceEleve>();
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&tout, 1), Pl(8, 0, 0), Pl(8, 2, 9), 0,
                                       false, false, 0);
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&midi, 1), Pl(8, 0, 0), Pl(8, 0, 8), 0,
                                       false, false, 0);
    const TEtats PE{EAR_Prevue, EAR_Effective};
    for (int32_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(Etats(tout, EncodeDate(2025, 10, 20 + j)), (std::pair{PE, PE}));
    }
    EXPECT_FALSE(Etats(tout, EncodeDate(2025, 10, 23)));
    EXPECT_EQ(Etats(midi, EncodeDate(2025, 10, 20)), (std::pair{PE, TEtats{}}))
        << "ends before the day's last place";

    absences->SupprimerTableau(B.Base()->XiAbsenceEleve()->AbsencesDEleve(tout), OOT_AnnulerSiErreur);
    for (int32_t j = 0; j < 3; ++j) EXPECT_FALSE(Etats(tout, EncodeDate(2025, 10, 20 + j))) << j;
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesRepas, AWholeDaysAbsenceMovesBothMealsOfTheDaysCheckAndGivesThemBack) {
    // Monday 20 October 2025 is after the clock; its check counts 10 meals to prepare and 10
    // served for each meal. The lunch makes the pupil's row, the dinner is added to it.
    const TDateTime lundi = EncodeDate(2025, 10, 20);
    uint32_t controle = 0;
    Controles->Creer(lundi, 0.0, false, 0, 30, 10, 0, 10, 0, controle);
    Controles->ModifierVerrouillageDemiPension(controle, false, 1, 0.0, 30, 10, 10);
    const auto comptes = [&] {
        const TypeControleDemiPension c = Controle(lundi);
        return std::array{c.NombreRepasAPreparer[RepasMidi], c.NombreRepasAPreparer[RepasSoir],
                          c.NombreRepasServis[RepasMidi], c.NombreRepasServis[RepasSoir]};
    };
    const uint32_t eleve = Mangeur(u"Journee");
    ComPtr<IServiceAbsenceEleve> absences = B.Service<IServiceAbsenceEleve>();
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(8, 0, 0), Pl(8, 0, 9), 0,
                                       false, false, 0);
    ASSERT_TRUE(Etats(eleve, lundi));
    EXPECT_EQ(comptes(), (std::array<uint32_t, 4>{9, 9, 9, 9})) << "one meal less of each";
    absences->SupprimerTableau(B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve), OOT_AnnulerSiErreur);
    EXPECT_FALSE(Etats(eleve, lundi));
    EXPECT_EQ(comptes(), (std::array<uint32_t, 4>{10, 10, 10, 10})) << "both given back, no more";
}

TEST_F(ServicesRepas, AnAbsenceOverAPublicHolidayPlansNoMealThatDay) {
    // Tuesday 21 October 2025, within a Monday-to-Wednesday absence after the clock, is a public
    // holiday: no meal is served, none is planned; the days around it are.
    TypeJourFerie f{};
    B.Base()->XiJourFerie()->RemplirArticleDefaut(f);
    f.DateDebut = f.DateFin = EncodeDate(2025, 10, 21);
    B.Base()->XiJourFerie()->CreerArticle(f);
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    const uint32_t eleve = Mangeur(u"Pont");
    ComPtr<IServiceAbsenceEleve> absences = B.Service<IServiceAbsenceEleve>();
    absences->GererSaisiePourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(8, 0, 0), Pl(8, 2, 9), 0,
                                       false, false, 0);
    const TEtats PE{EAR_Prevue, EAR_Effective};
    EXPECT_EQ(Etats(eleve, EncodeDate(2025, 10, 20)), (std::pair{PE, PE}));
    EXPECT_FALSE(Etats(eleve, EncodeDate(2025, 10, 21))) << "the holiday";
    EXPECT_EQ(Etats(eleve, EncodeDate(2025, 10, 22)), (std::pair{PE, PE}));
    absences->SupprimerTableau(B.Base()->XiAbsenceEleve()->AbsencesDEleve(eleve), OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Base()->XiAbsenceRepas()->AbsencesRepasDEleve(eleve).size(), 0u);
}

TEST_F(ServicesRepas, AnAbsenceWhoseMealHasBegunPlansNothingForIt) {
    // The clock is Wednesday 15 at 10:30: that day's lunch (end of the morning) is still ahead,
    // Tuesday's is past.
    const uint32_t eleve = Mangeur(u"A");
    B.Service<IServiceAbsenceEleve>()->GererSaisiePourLesEleves(std::span<const uint32_t>(&eleve, 1),
                                                                Pl(7, 1, 0), Pl(7, 2, 3), 0, false, false, 0);
    EXPECT_FALSE(Etats(eleve, EncodeDate(2025, 10, 14)));
    EXPECT_EQ(Etats(eleve, EncodeDate(2025, 10, 15)),
              (std::pair{TEtats{EAR_Prevue, EAR_Effective}, TEtats{}}));
}

TEST_F(ServicesRepas, TheChecksSettersWriteOneMealAndRefuseAnyOther) {
    uint32_t n = 0;
    Controles->Creer(EncodeDate(2025, 10, 16), 0.5, true, 1, 30, 25, 2, 24, 1, n);
    TypeControleDemiPension c = Controle(EncodeDate(2025, 10, 16));
    EXPECT_TRUE(c.Verrouille[RepasSoir]);
    EXPECT_FALSE(c.Verrouille[RepasMidi]);
    EXPECT_EQ(c.NombreRepasAPreparerSup[RepasSoir], 2u);
    EXPECT_EQ(c.NombreRepasServisSup[RepasSoir], 1u);
    EXPECT_EQ(c.NombreInscrits[RepasMidi], 0u);
    Controles->Modifier(n, 1, 31, 3, 28, 27, 4);
    c = Controle(EncodeDate(2025, 10, 16));
    EXPECT_EQ(c.NombreAbsentsPrevus[RepasSoir], 3u);
    EXPECT_EQ(c.NombreRepasAPreparerSup[RepasSoir], 2u) << "left as it was";
    // A locked meal keeps its meals to prepare; its meals served still follow.
    Controles->GererSurModificationGenreAbsenceRepasALaDate(RepasSoir, EncodeDate(2025, 10, 16), TEtats{},
                                                            TEtats{EAR_Prevue, EAR_Effective});
    EXPECT_EQ(Controle(EncodeDate(2025, 10, 16)).NombreRepasAPreparer[RepasSoir], 28u);
    EXPECT_EQ(Controle(EncodeDate(2025, 10, 16)).NombreRepasServis[RepasSoir], 26u);
    Controles->GererSurModificationGenreAbsenceRepasALaDate(RepasSoir, EncodeDate(2025, 10, 18), TEtats{},
                                                            TEtats{EAR_Effective});
    EXPECT_EQ(B.Base()->XiControleDemiPension()->NombreArticles(), 1u) << "a day without check: nothing";
    for (const std::function<void()>& appel : std::initializer_list<std::function<void()>>{
             [&] { Controles->ModifierNombreRepasServisDemiPension(n, 5, 2); },
             [&] {
                 uint32_t autre = 0;
                 Controles->Creer(EncodeDate(2025, 10, 17), 0.5, false, 7, 1, 1, 1, 1, 1, autre);
             },
             [&] {
                 Repas->CreerSupprimerOuModifierPourEleveNumeroALaDate(1, 46000.0, TypeGenreRepasEleve(2),
                                                                       EAR_Prevue, tGEAR_Change, true);
             }})
        EXPECT_THROW(appel(), Exception);
    EXPECT_EQ(B.Base()->XiControleDemiPension()->NombreArticles(), 1u);
    Controles->Supprimer(n);
    EXPECT_EQ(B.Base()->XiControleDemiPension()->NombreArticles(), 0u);
}

TEST_F(ServicesRepas, AMealTakenOffADayLeavesItsPlannedAbsencesThroughTheMealService) {
    // Thursdays (grid day 3) to come; the dinner is taken off that day. A planned absence made by
    // the meal service carries the effective state with it: unplanning takes both, unless validated.
    const TDateTime jeudi = EncodeDate(2025, 10, 16), vendredi = EncodeDate(2025, 10, 17);
    const TEtats P{EAR_Prevue}, PE{EAR_Prevue, EAR_Effective}, V{EAR_Prevue, EAR_Effective, EAR_Validee};
    struct Cas {
        const char* Libelle;
        TDateTime Date;
        TEtats Midi, Soir;
        std::optional<std::pair<TEtats, TEtats>> Attendu;
    };
    const Cas cas[] = {
        {"the dinner alone, planned: deleted", jeudi, {}, P, std::nullopt},
        {"the dinner alone, planned with its effective state: deleted", jeudi, {}, PE, std::nullopt},
        {"another day: kept", vendredi, {}, P, std::pair{TEtats{}, P}},
        {"the lunch kept, the dinner unplanned", jeudi, PE, PE, std::pair{PE, TEtats{}}},
        {"a validated dinner keeps its effective state", jeudi, {}, V,
         std::pair{TEtats{}, TEtats{EAR_Effective, EAR_Validee}}},
    };
    std::vector<uint32_t> eleves;
    for (const Cas& c : cas) {
        const uint32_t e = Mangeur(u"Jeudi " + String(1, char16_t(u'A' + eleves.size())));
        TypeAbsenceRepas a{};
        B.Base()->XiAbsenceRepas()->RemplirArticleDefaut(a);
        a.NumeroEleve = e;
        a.DateRepas = c.Date;
        a.GenreAbsenceRepas[RepasMidi] = c.Midi;
        a.GenreAbsenceRepas[RepasSoir] = c.Soir;
        B.Base()->XiAbsenceRepas()->CreerArticle(a);
        eleves.push_back(e);
    }
    ComPtr<IServiceEleve> service = B.Service<IServiceEleve>();
    for (uint32_t e : eleves) service->ModifierRepasDuJour(e, 3, RepasSoir, false, true);
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(Etats(eleves[i], cas[i].Date), cas[i].Attendu) << cas[i].Libelle;
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
