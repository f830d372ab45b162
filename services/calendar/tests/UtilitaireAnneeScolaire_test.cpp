// Carrying week domains into a moved school year, the defaults of a change of year and what a
// client shows after one.

#include "services/calendar/UtilitaireAnneeScolaire.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {

TypeDomaine SemainesUtil(std::initializer_list<std::pair<uint32_t, uint32_t>> AIntervalles) {
    TypeDomaine d;
    for (auto [debut, fin] : AIntervalles) d.AjouterIntervalle(debut, fin);
    return d;
}

struct TCasDecalage {
    const char* Nom;
    bool Decaler;
    int32_t AncienNbSemaines, Decalage, NouvelleDerniere;
    TypeDomaine Domaine;
    bool Completer, AnneeComplete;
    bool Resultat;
    TypeDomaine Attendu;
};

TDateTime Jour2022() { return EncodeDate(2022, 3, 1) + 0.5; }

} // namespace

TEST(UtilitaireAnneeScolaire, CarriesEachDomainIntoTheNewYearsNumbering) {
    // Weeks 53 to 55 that a client may send are ignored: the comparisons and the result hold
    // weeks 1 to 52 only.
    TypeDomaine auDela = SemainesUtil({{10, 20}});
    for (uint32_t s : {53u, 54u, 55u}) auDela.AjouterSemaine(s);
    const TCasDecalage cas[] = {
        {"no shift asked", false, 50, 2, 53, SemainesUtil({{1, 2}}), true, true, true, SemainesUtil({{1, 2}})},
        {"full domain", true, 50, 2, 53, CDomainePlein, true, true, true, CDomainePlein},
        {"whole old year", true, 50, 2, 53, SemainesUtil({{1, 50}}), false, false, true, SemainesUtil({{1, 51}})},
        {"whole old year, full asked", true, 50, 2, 53, SemainesUtil({{1, 50}}), false, true, true, CDomainePlein},
        {"only dropped weeks", true, 50, 2, 53, SemainesUtil({{1, 2}}), true, true, false, CDomaineVide},
        {"shift 2", true, 50, 2, 53, SemainesUtil({{10, 20}}), true, true, true, SemainesUtil({{8, 18}})},
        {"shift 2, week 5 to 3", true, 50, 2, 53, SemainesUtil({{1, 5}}), false, false, true, SemainesUtil({{1, 3}})},
        {"weeks past 52 sent", true, 50, 2, 53, auDela, true, true, true, SemainesUtil({{8, 18}})},
        {"ran to the old end, year ends later", true, 50, 2, 53, SemainesUtil({{40, 50}}), true, false, true,
         SemainesUtil({{38, 51}})},
        {"same without completion", true, 50, 2, 53, SemainesUtil({{40, 50}}), false, false, true,
         SemainesUtil({{38, 48}})},
        {"shift -1 with completion", true, 50, -1, 49, SemainesUtil({{1, 5}}), true, false, true,
         SemainesUtil({{1, 6}})},
        {"shift -1 without completion", true, 50, -1, 49, SemainesUtil({{1, 5}}), false, false, true,
         SemainesUtil({{2, 6}})},
        {"shift -2 with completion", true, 50, -2, 48, SemainesUtil({{1, 3}, {10, 10}}), true, false, true,
         SemainesUtil({{1, 5}, {12, 12}})},
        {"past the new last week", true, 50, 0, 30, SemainesUtil({{31, 40}}), true, true, false, CDomaineVide},
        {"cut at the new last week", true, 50, 0, 30, SemainesUtil({{25, 40}}), true, false, true,
         SemainesUtil({{25, 30}})},
        {"result is the whole new year", true, 50, 0, 30, SemainesUtil({{1, 30}}), true, true, true, CDomainePlein},
        {"empty, shift 0", true, 50, 0, 50, CDomaineVide, true, true, false, CDomaineVide},
        {"empty, shift 2", true, 50, 2, 53, CDomaineVide, false, false, false, CDomaineVide},
    };
    for (const TCasDecalage& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TUtilitaireAnneeScolaire u(c.Decaler, c.AncienNbSemaines, c.Decalage, c.NouvelleDerniere);
        TypeDomaine d = c.Domaine;
        EXPECT_EQ(u.DecalerDomaineSiPossible(d, c.Completer, c.AnneeComplete), c.Resultat);
        EXPECT_EQ(d.ToString(), c.Attendu.ToString());
        if (c.Decaler) {
            EXPECT_EQ(d.Bits() & ~MasqueBitsDomaine, 0u);
        }
    }
}

TEST(UtilitaireAnneeScolaire, FirstGridDayOfAMonthIsOnOrAfterItsFirstDay) {
    DefinirHorloge(&Jour2022);
    // 1 September 2022 is a Thursday.
    EXPECT_EQ(DatePremierJourGrilleDuMois(2, 9), EncodeDate(2022, 9, 5)); // Monday
    EXPECT_EQ(DatePremierJourGrilleDuMois(5, 9), EncodeDate(2022, 9, 1)); // Thursday itself
    EXPECT_EQ(DatePremierJourGrilleDuMois(1, 9), EncodeDate(2022, 9, 4)); // Sunday
    DefinirHorloge(nullptr);
}

TEST(UtilitaireAnneeScolaire, DefaultsFallBackOnTheSeptemberRule) {
    DefinirHorloge(&Jour2022);
    TBaseCoursEssai b;
    b.Base()->Grille->SetPremierJourSemaine(2);
    b.Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2022, 7, 1) + 0.75, EncodeDate(2021, 9, 1));
    // No academy known, then an academy the finder does not know: the same September rule.
    for (bool avecZone : {false, true}) {
        TypeChangementAnneeScolaire p;
        p.SupprimerCoursDeDomaineVide = true;
        InitialiserChangementAnneeScolaire(b.Base(), avecZone, p,
                                           [](const String&, TypeZoneDeVacances&) { return false; });
        EXPECT_EQ(p.DateDebut, EncodeDate(2022, 9, 5));
        EXPECT_EQ(p.DateFin, EncodeDate(2022, 9, 5) + 363);
        EXPECT_TRUE(p.ConserverLesCours && p.ConserverLesConseils && p.DepositionnerLesConseils &&
                    p.ConserverLesPeriodes && p.ConserverLesEleves && p.TransfererInfosScolariteEleves &&
                    p.IgnorerElevesSortisDEtablissement && p.SupprimerResponsablesIsoles && p.ConserverLettresEnvoyes &&
                    p.AForcerSuppressionInformationsBase && p.PourNouvelleBase && p.SupprimerService &&
                    p.SupprimerSousService);
        EXPECT_FALSE(p.ForcerDateFin || p.ConserverUniquementCoursSimples || p.DepositionnerLesCours ||
                     p.EnleverLesSalles || p.ConserverSMSEnvoyes || p.ArchiverMoyennes ||
                     p.SuppressionProfsPrincipaux || p.SupprimerCoursDeDomaineVide || p.SupprimerOptionsEleves);
        EXPECT_EQ(p.IndisponibilitesProfesseurs, dis_Conserver);
        EXPECT_EQ(p.NombreDeCalendriersActifs, b.Base()->XiCalendrier()->NombreArticles());
        // The letters before the current year's last day (its date alone) go.
        EXPECT_EQ(p.DateLimiteSuppressionLettresEnvoyes, EncodeDate(2022, 7, 1));
    }
    TypeChangementAnneeScolaire sansBase;
    InitialiserChangementAnneeScolaire(nullptr, true, sansBase);
    EXPECT_EQ(sansBase.DateLimiteSuppressionLettresEnvoyes, sansBase.DateDebut);
    EXPECT_EQ(sansBase.NombreDeCalendriersActifs, 0u);
    DefinirHorloge(nullptr);
}

TEST(UtilitaireAnneeScolaire, AfterAChangeTheOnlyPeriodBecomesCurrent) {
    TBaseCoursEssai b;
    TXiPeriodeCalendrier* periodes = b.Base()->XiPeriodeCalendrier();
    std::vector<uint32_t> numeros;
    periodes->TousLesNumeros(numeros);
    const TEtatApresChangementAnnee etat = ActualiserApresChangementAnneeScolaire(b.Base());
    EXPECT_EQ(etat.SemainesSelectionnees, b.Base()->Annee->DomaineAnnee());
    EXPECT_EQ(etat.PeriodeCourante, numeros.size() == 1 ? numeros.front() : 0u);
    if (numeros.size() != 1) {
        // Down to one period.
        for (size_t i = 1; i < numeros.size(); ++i) periodes->Supprimer(numeros[i]);
        EXPECT_EQ(ActualiserApresChangementAnneeScolaire(b.Base()).PeriodeCourante, numeros.front());
    }
    EXPECT_EQ(ActualiserApresChangementAnneeScolaire(nullptr).PeriodeCourante, 0u);
}
