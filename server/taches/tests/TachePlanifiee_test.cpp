#include "host/InvocateurMultiple.h"
#include "server/taches/tests/TachesEssai.h"

using namespace essaitaches;

namespace {

class TachePlanifiee : public TachesEssai {
protected:
    // A window-mode task of the period, starting at ADebut, switched on.
    std::unique_ptr<TTacheComptee> Tache(TDateTime ADebut, double APeriode) {
        auto tache = std::make_unique<TTacheComptee>(nullptr, false);
        tache->SetPeriode(TypeDuree(APeriode));
        tache->SetDateDebut(ADebut);
        tache->SetActive(true);
        return tache;
    }
    // The timer's firing, as the loop would deliver it.
    static void Declencher(TTacheComptee& ATache) { ATache.Minuterie()->Declencher(); }
    static uint32_t Intervalle(TTacheComptee& ATache) { return ATache.Minuterie()->Intervalle(); }
};

TEST_F(TachePlanifiee, TheTimerAimsAtTheNextMarkPlusFivePercentCappedAtAMinute) {
    struct TCas {
        const char* Nom;
        double Debut;   // relative to now
        double Periode;
        uint32_t Intervalle;
    };
    const TCas cas[] = {
        {"in 1 s", Seconde, Heure, 1050},
        {"in 20 min", 20 * Minute, Heure, 1200000 + 60000},
        {"in 10 s, no period", 10 * Seconde, 0, 1050},
        {"2.5 h ago, every hour: next mark in 30 min", -2.5 * Heure, Heure, 1800000 + 60000},
        {"now exactly: one second", 0, Heure, 1050},
        {"40 days ahead: one day at most", 40.0, 1.0, TCustomTachePlanifiee::IntervalleMaximum},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto tache = Tache(Origine + c.Debut, c.Periode);
        EXPECT_TRUE(tache->Minuterie()->Active());
        EXPECT_EQ(Intervalle(*tache), c.Intervalle);
    }
}

TEST_F(TachePlanifiee, ATaskWithoutStartOrSwitchedOffHasNoTimer) {
    auto tache = Tache(0, Heure);
    EXPECT_TRUE(tache->GetActive());
    EXPECT_FALSE(tache->Minuterie()->Active());
    auto autre = Tache(Origine + Minute, Heure);
    autre->SetActive(false);
    EXPECT_FALSE(autre->Minuterie()->Active());
    Declencher(*autre);
    EXPECT_TRUE(autre->Runs.empty());
}

TEST_F(TachePlanifiee, AOneShotTaskRunsOnceThenSwitchesOff) {
    auto tache = Tache(Origine, 0);
    // Less than 86.4 ms after its instant the task is not due yet: it waits another 1.05 s.
    Avancer(50e-3 * Seconde);
    Declencher(*tache);
    EXPECT_TRUE(tache->Runs.empty());
    EXPECT_EQ(Intervalle(*tache), 1050u);
    Avancer(1.05 * Seconde);
    Declencher(*tache);
    ASSERT_EQ(tache->Runs.size(), 1u);
    EXPECT_FALSE(tache->GetActive());
    EXPECT_FALSE(tache->Minuterie()->Active());
    Avancer(Heure);
    Declencher(*tache);
    EXPECT_EQ(tache->Runs.size(), 1u);
}

TEST_F(TachePlanifiee, AnEarlyFiringAimsAtTheNextMarkWhereTheTaskRunsOnce) {
    Avancer(-30 * Minute);
    auto tache = Tache(Origine, Heure);
    EXPECT_EQ(Intervalle(*tache), 1800000u + 60000u);
    g_maintenant = Origine + 50e-3 * Seconde;
    Declencher(*tache);
    EXPECT_TRUE(tache->Runs.empty());
    EXPECT_NEAR(Intervalle(*tache), 3600000.0 - 50 + 60000, 1);
    g_maintenant = Origine + Heure + 61 * Seconde;
    Declencher(*tache);
    ASSERT_EQ(tache->Runs.size(), 1u);
    EXPECT_NEAR(tache->GetDateProchaineExecution(), Origine + 2 * Heure, 1e-9);
}

TEST_F(TachePlanifiee, MissedPeriodsAreDropped) {
    auto tache = Tache(Origine, Heure);
    g_maintenant = Origine + 3.5 * Heure;
    Declencher(*tache);
    ASSERT_EQ(tache->Runs.size(), 1u);
    EXPECT_NEAR(tache->GetDateProchaineExecution(), Origine + 4 * Heure, 1e-9);
    EXPECT_EQ(Intervalle(*tache), 1800000u + 60000u);
    // Fired again before the fourth mark: nothing.
    g_maintenant = Origine + 3.9 * Heure;
    Declencher(*tache);
    EXPECT_EQ(tache->Runs.size(), 1u);
    g_maintenant = Origine + 4 * Heure + Minute;
    Declencher(*tache);
    EXPECT_EQ(tache->Runs.size(), 2u);
    EXPECT_NEAR(tache->GetDateProchaineExecution(), Origine + 5 * Heure, 1e-9);
}

TEST_F(TachePlanifiee, ARaisingRunCountsAsDoneAndAReportedErrorReachesTheSubscribers) {
    auto tache = Tache(Origine, Heure);
    tache->Lever = true;
    g_maintenant = Origine + Minute;
    Declencher(*tache);
    EXPECT_EQ(tache->Exceptions, 1);
    EXPECT_NEAR(tache->GetDateProchaineExecution(), Origine + Heure, 1e-9);

    struct TAbonne {
        void Sur(ITachePlanifiee* ATache, IErreur* AErreur) {
            Tache = ATache;
            AErreur->GetLibelle(Texte);
        }
        ITachePlanifiee* Tache = nullptr;
        String Texte;
    } abonne;
    tache->GestionnaireInvocateurs()->Creer<TErreurTachePlanifiee>().Ajouter(Methode<&TAbonne::Sur>(&abonne));
    tache->Lever = false;
    tache->Erreur = new TErreur(u"disque plein");
    g_maintenant = Origine + Heure + Minute;
    Declencher(*tache);
    EXPECT_EQ(abonne.Tache, static_cast<ITachePlanifiee*>(tache.get()));
    EXPECT_EQ(abonne.Texte, u"disque plein");
    // The schedule goes on.
    EXPECT_TRUE(tache->GetActive());
    EXPECT_NEAR(tache->GetDateProchaineExecution(), Origine + 2 * Heure, 1e-9);
}

TEST_F(TachePlanifiee, AnImmediateRunStartsNowOnceEvenForATaskNeverProgrammed) {
    auto tache = std::make_unique<TTacheComptee>(nullptr, false);
    tache->SetPeriode(TypeDuree(Heure));
    tache->SetExecutionImmediate(true);
    EXPECT_TRUE(tache->GetActive());
    EXPECT_TRUE(tache->GetExecutionUnique());
    TypeDuree periode;
    tache->GetPeriode(periode);
    EXPECT_EQ(periode, TypeDuree());
    EXPECT_EQ(tache->GetDateDebut(), Origine);
    ASSERT_TRUE(tache->Minuterie()->Active());
    EXPECT_EQ(Intervalle(*tache), 1050u);
    Avancer(1.05 * Seconde);
    Declencher(*tache);
    EXPECT_EQ(tache->Runs.size(), 1u);
    EXPECT_FALSE(tache->GetActive());
}

TEST_F(TachePlanifiee, TraiterRunsTheWorkWhetherDueOrNot) {
    auto tache = Tache(Origine + Heure, Heure);
    ComPtr<IErreur> erreur;
    tache->Executer(erreur);
    EXPECT_TRUE(tache->Runs.empty());
    tache->Traiter(erreur);
    EXPECT_EQ(tache->Runs.size(), 1u);
}

// A server started with its clock ahead, then put right: the marks reckoned on the clock ahead
// are brought back to the schedule's first mark after now, instead of being waited for. The
// hour daylight saving time repeats in autumn is no such step: nothing runs twice in it.
TEST_F(TachePlanifiee, AClockSetBackBringsTheMarksBackButTheRepeatedHourRunsNothingTwice) {
    struct TCas {
        const char* Nom;
        double Periode;
        double Recul;       // how far the clock goes back after the first run
        double Prochaine;   // the next mark then, relative to the first run
    };
    const TCas cas[] = {
        {"every 15 min, back 3 days", 15 * Minute, 3.0, -3.0 + 15 * Minute},
        {"daily, back 40 days: the same hour", 1.0, 40.0, -39.0},
        {"hourly, back 1 h 30", Heure, 1.5 * Heure, -Heure},
        {"daily, back one hour (autumn): tomorrow", 1.0, Heure, 1.0},
        {"every 15 min, back one hour (autumn)", 15 * Minute, Heure, 15 * Minute},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        g_maintenant = Origine;
        auto tache = Tache(Origine, c.Periode);
        ComPtr<IErreur> erreur;
        Avancer(Seconde);
        tache->Executer(erreur);
        ASSERT_EQ(tache->Runs.size(), 1u);
        Avancer(-c.Recul);
        tache->Executer(erreur);
        EXPECT_EQ(tache->Runs.size(), 1u);
        EXPECT_NEAR(double(tache->GetDateProchaineExecution()), double(Origine) + c.Prochaine, 1e-6);
        // The window-mode timer aims at that mark too.
        Declencher(*tache);
        EXPECT_EQ(tache->Runs.size(), 1u);
        g_maintenant = double(Origine) + c.Prochaine + Seconde;
        tache->Executer(erreur);
        EXPECT_EQ(tache->Runs.size(), 2u);
    }
}

// The timer waits real time (Paris): on the night the clock skips from 02:00 to 03:00, a daily
// task due at 04:00 is an hour and a half away at 01:30, not the two and a half the local times
// say; on the night it goes back, the timer aims no later than they say, and fires early.
TEST_F(TachePlanifiee, TheTimerWaitsTheRealTimeLeftAcrossTheChangesOfHour) {
    const char* ancien = getenv("TZ");
    const std::string sauve = ancien ? ancien : "";
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    struct TCas {
        const char* Nom;
        TDateTime Maintenant, Debut;
        uint32_t Intervalle;
    };
    const TCas cas[] = {
        {"spring", EncodeDateTime(2026, 3, 29, 1, 30, 0, 0), EncodeDateTime(2026, 3, 28, 4, 0, 0, 0),
         5400000 + 60000},
        {"autumn", EncodeDateTime(2026, 10, 25, 1, 30, 0, 0), EncodeDateTime(2026, 10, 24, 4, 0, 0, 0),
         9000000 + 60000},
        {"an ordinary night", EncodeDateTime(2026, 3, 22, 1, 30, 0, 0), EncodeDateTime(2026, 3, 21, 4, 0, 0, 0),
         9000000 + 60000},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        g_maintenant = c.Maintenant;
        auto tache = Tache(c.Debut, 1.0);
        EXPECT_EQ(Intervalle(*tache), c.Intervalle);
    }
    if (ancien)
        setenv("TZ", sauve.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Service mode ----------------------------------------------------------------------------------

class TachePlanifieeService : public TachesEssai {
protected:
    void TearDown() override {
        TSingletonTachesPlanifiees::Finaliser();
        TachesEssai::TearDown();
    }
    static TServiceTachesPlanifiees* Service() {
        ComPtr<IServiceVeltrane> service;
        TSingletonTachesPlanifiees::GetService(false, service);
        return ObjetDe<TServiceTachesPlanifiees>(service.get());
    }
};

TEST_F(TachePlanifieeService, TheIdleServiceRunsTheDueTasksOfTheThread) {
    EXPECT_EQ(Service(), nullptr);
    auto tache = std::make_unique<TTacheComptee>(nullptr, true);
    EXPECT_EQ(tache->Minuterie(), nullptr);
    ASSERT_NE(Service(), nullptr);
    EXPECT_TRUE(Service()->GetServiceActif());
    tache->SetPeriode(TypeDuree(Heure));
    tache->SetDateDebut(Origine);
    tache->SetActive(true);
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_TRUE(tache->Runs.empty());
    Avancer(Minute);
    TServicesApplication::Invoquer(S_Defaut);
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_EQ(tache->Runs.size(), 1u);
    Avancer(Heure);
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_EQ(tache->Runs.size(), 2u);
    // A freed task leaves the service's list.
    TTacheComptee* adresse = tache.get();
    tache.reset();
    EXPECT_EQ(Service()->Chercher(adresse), -1);
}

TEST_F(TachePlanifieeService, ErrorsAreGatheredAndAnObjectThatIsNoTaskIsReported) {
    auto tache = std::make_unique<TTacheComptee>(nullptr, true);
    tache->Erreur = new TErreur(u"copie impossible");
    tache->SetDateDebut(Origine - Heure);
    tache->SetPeriode(TypeDuree(Heure));
    tache->SetActive(true);
    TObject intrus;
    EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(&intrus));
    // Only a bypass of the service's check can put it there.
    ASSERT_TRUE(Service()->TServiceObjets::Ajouter(&intrus));
    ComPtr<IErreur> erreur;
    Service()->Executer(erreur);
    ASSERT_TRUE(erreur);
    String texte;
    erreur->GetLibelle(texte);
    EXPECT_EQ(texte, u"Erreur de TServiceTachesPlanifiees");
    IResultats enfants;
    erreur->GetResultats(enfants);
    ASSERT_EQ(enfants.size(), 2u);
    enfants[0]->GetLibelle(texte);
    EXPECT_EQ(texte, u"copie impossible");
    enfants[1]->GetLibelle(texte);
    EXPECT_EQ(texte, u"Tâche n'implémentant pas ITachePlanifiee");
    Service()->Enlever(&intrus);
}

} // namespace
