// The calendar services on a base: the frequencies carried over a change of closed weeks, the
// labels and colours of a split period, the holidays' trimming, cutting and merging, and the
// refusals that leave everything as it was.

#include "services/calendar/tests/CalendrierEssai.h"

#include <gtest/gtest.h>

namespace {

TypeDomaine SemainesCalendrierEssai(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

} // namespace

// A year whose weeks run from 2 to 7 (1 and 8 onwards closed), weeks A = 2, 4, 6 and B = 3, 5, 7.
TEST(FrequencesApresSemainesFeriees, ClosingAndReopeningAWeek) {
    TypeDomaine fermees = SemainesCalendrierEssai({1});
    fermees.AjouterIntervalle(8, 52);
    TypeDomainesFrequences depart{};
    depart[H] = SemainesCalendrierEssai({2, 3, 4, 5, 6, 7});
    depart[QZ1] = SemainesCalendrierEssai({2, 4, 6});
    depart[QZ2] = SemainesCalendrierEssai({3, 5, 7});
    const TypeDomaine avec4 = fermees + SemainesCalendrierEssai({4});
    // Weeks 53 to 55 a client may send are no weeks of the year.
    TypeDomaine hors = avec4;
    hors.AjouterSemaine(54);
    struct Cas {
        const char* Libelle;
        TypeDomainesFrequences Depart;
        TypeDomaine Anciennes, Nouvelles;
        bool Repercuter;
        TypeDomaine A, B;
    };
    TypeDomainesFrequences sans4 = depart;
    sans4[H].EnleverSemaine(4);
    sans4[QZ1] = SemainesCalendrierEssai({2, 6});
    const Cas cas[] = {
        {"week 4 closed, the following weeks alternate again", depart, fermees, avec4, true,
         SemainesCalendrierEssai({2, 5, 7}), SemainesCalendrierEssai({3, 6})},
        {"week 4 closed, the others kept", depart, fermees, avec4, false, SemainesCalendrierEssai({2, 6}),
         SemainesCalendrierEssai({3, 5, 7})},
        {"week 4 reopened opposite to week 3", sans4, avec4, fermees, false, SemainesCalendrierEssai({2, 4, 6}),
         SemainesCalendrierEssai({3, 5, 7})},
        {"weeks past 52 ignored", depart, fermees, hors, true, SemainesCalendrierEssai({2, 5, 7}),
         SemainesCalendrierEssai({3, 6})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const TypeDomainesFrequences d = DomainesFrequencesApresSemainesFeriees(c.Depart, c.Anciennes, c.Nouvelles, c.Repercuter);
        EXPECT_EQ(d[QZ1].ToString(), c.A.ToString());
        EXPECT_EQ(d[QZ2].ToString(), c.B.ToString());
        EXPECT_EQ(d[H].ToString(), (c.A + c.B).ToString());
    }
}

TEST(PeriodeScindee, LabelsAndAbbreviationsOfBothParts) {
    struct Cas {
        String Libelle, Abreviation;
        String NouveauLibelle, NouvelleAbreviation, ResteLibelle, ResteAbreviation;
    };
    const Cas cas[] = {
        {u"Trimestre 1", u"T1", u"Trimestre 1A", u"T1A", u"Trimestre 1B", u"T1B"},
        {u"Vacances", u"V", u"Vacances1", u"V1", u"Vacances2", u"V2"},
        {u"__Stage", u"E", u"Stage1", u"e1", u"Stage2", u"e2"},
        {u"Semaine 3", u"_S", u"Semaine 3A", u"S1", u"Semaine 3B", u"S2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        const String nouveau = LibellePeriodeScindee(c.Libelle, true), reste = LibellePeriodeScindee(c.Libelle, false);
        EXPECT_EQ(nouveau, c.NouveauLibelle);
        EXPECT_EQ(reste, c.ResteLibelle);
        EXPECT_EQ(AbreviationPeriodeScindee(c.Abreviation, nouveau, true), c.NouvelleAbreviation);
        EXPECT_EQ(AbreviationPeriodeScindee(c.Abreviation, reste, false), c.ResteAbreviation);
    }
}

// The least used of entries 7 to 16, never a neighbour's colour nor the excluded one.
TEST(PeriodeScindee, ColourAvoidsNeighboursAndPrefersTheLeastUsed) {
    const TColor e7 = PaletteCouleursPeriodes[6], e8 = PaletteCouleursPeriodes[7], e9 = PaletteCouleursPeriodes[8];
    const std::pair<TypeDomaine, TColor> periodes[] = {{SemainesCalendrierEssai({1, 2, 3}), e7},
                                                       {SemainesCalendrierEssai({6, 7}), e8}};
    EXPECT_EQ(CouleurPourNouvellePeriode(periodes, SemainesCalendrierEssai({4, 5}), 0), e9) << "7 before, 8 after";
    EXPECT_EQ(CouleurPourNouvellePeriode(periodes, SemainesCalendrierEssai({10}), 0), e9) << "7 and 8 are used once";
    EXPECT_EQ(CouleurPourNouvellePeriode(periodes, SemainesCalendrierEssai({10}), e9), PaletteCouleursPeriodes[9]);
}

class ServicesCalendrier : public ::testing::Test {
protected:
    TBaseCalendrierEssai B;
};

// Holidays added and removed: trimmed where one already starts or ends, cut around a removed
// span, then touching ones merged; a change that closes no whole week leaves the frequencies.
TEST_F(ServicesCalendrier, HolidaysAreTrimmedCutAndMerged) {
    using I = TypeIntervalDateTime;
    struct Cas {
        const char* Libelle;
        std::vector<I> Existants, ASupprimer, AAjouter;
        std::vector<I> Attendus;
    };
    const Cas cas[] = {
        {"an added span swallows a holiday inside it", {JoursFeriesEssai(2026, 5, 11, 11)}, {}, {JoursFeriesEssai(2026, 5, 10, 12)},
         {JoursFeriesEssai(2026, 5, 10, 12)}},
        {"an added span trimmed where a holiday starts, then merged", {JoursFeriesEssai(2026, 5, 10, 10)}, {},
         {JoursFeriesEssai(2026, 5, 10, 12)}, {JoursFeriesEssai(2026, 5, 10, 12)}},
        {"a removed span cuts a holiday in two", {JoursFeriesEssai(2026, 1, 1, 7)}, {JoursFeriesEssai(2026, 1, 3, 4)}, {},
         {JoursFeriesEssai(2026, 1, 1, 2), JoursFeriesEssai(2026, 1, 5, 7)}},
        {"adjacent days merge", {JoursFeriesEssai(2026, 3, 1, 3)}, {}, {JoursFeriesEssai(2026, 3, 4, 6)},
         {JoursFeriesEssai(2026, 3, 1, 6)}},
        {"a day apart stays apart", {JoursFeriesEssai(2026, 3, 1, 3)}, {}, {JoursFeriesEssai(2026, 3, 5, 6)},
         {JoursFeriesEssai(2026, 3, 1, 3), JoursFeriesEssai(2026, 3, 5, 6)}},
        {"an added span clipped to the year", {}, {}, {InitIntervalDateTime(EncodeDate(2026, 6, 30), EncodeDate(2026, 7, 20))},
         {InitIntervalDateTime(EncodeDate(2026, 6, 30), EncodeDate(2026, 7, 3))}},
    };
    ComPtr<IServiceJourFerie> feries = B.Service<IServiceJourFerie>();
    const TypeDomainesFrequences frequences = B.Frequences();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        std::vector<uint32_t> anciens;
        B.Base()->XiJourFerie()->TousLesNumeros(anciens);
        for (uint32_t n : anciens) B.Base()->XiJourFerie()->Supprimer(n);
        for (const I& i : c.Existants) B.NouveauFerie(i.DateDebut, i.DateFin);
        bool depositionnes = true;
        feries->ModifierLesDatesFeriees(c.ASupprimer, c.AAjouter, false, true, false, false, depositionnes);
        EXPECT_FALSE(depositionnes);
        EXPECT_EQ(B.Feries(), c.Attendus);
        for (TypeFrequencePlace f : {H, QZ1, QZ2}) EXPECT_EQ(B.Frequences()[f], frequences[f]);
    }
}

// Closing the whole week of 5 January (week 19): it leaves every frequency and the weeks after
// it change fortnight; without repercussion only the closed week goes.
TEST_F(ServicesCalendrier, AHolidayClosingAWeekRealternatesTheFrequencies) {
    const TypeDomainesFrequences avant = B.Frequences();
    ASSERT_TRUE(avant[QZ1].Contient(19) && avant[QZ2].Contient(20) && avant[QZ1].Contient(21));
    bool depositionnes = true;
    B.Service<IServiceJourFerie>()->AjouterUnFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11), true, false,
                                                   depositionnes);
    EXPECT_FALSE(depositionnes);
    const TypeDomainesFrequences& apres = B.Frequences();
    EXPECT_FALSE(apres[H].Contient(19) || apres[QZ1].Contient(19) || apres[QZ2].Contient(19));
    EXPECT_TRUE(apres[QZ1].Contient(20) && apres[QZ2].Contient(21));
    EXPECT_TRUE(apres[QZ1].Contient(18) == avant[QZ1].Contient(18));
    EXPECT_EQ(B.Feries().size(), 1u);

    // Reopened: the week goes back opposite to week 18, nothing after it moves.
    const TypeIntervalDateTime retrait = InitIntervalDateTime(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11));
    B.Service<IServiceJourFerie>()->ModifierLesDatesFeriees(std::span(&retrait, 1), {}, false, false, false, false,
                                                            depositionnes);
    EXPECT_TRUE(B.Feries().empty());
    EXPECT_TRUE(B.Frequences()[H].Contient(19));
    EXPECT_TRUE(B.Frequences()[QZ1].Contient(20));
}

// The year shortened: holidays past its new end go, one across it is cut.
TEST_F(ServicesCalendrier, HolidaysFollowTheYearsDates) {
    B.NouveauFerie(EncodeDate(2026, 6, 15), EncodeDate(2026, 6, 20));
    B.NouveauFerie(EncodeDate(2026, 6, 25), EncodeDate(2026, 6, 26));
    B.NouveauFerie(EncodeDate(2025, 8, 25), EncodeDate(2025, 9, 2));
    B.Base()->ParametresAnnee()->SetPremiereEtDerniereDate(true, EncodeDate(2026, 6, 17), EncodeDate(2025, 9, 1));
    B.Service<IServiceJourFerie>()->VerifierPourAnnee(false, false, CDomaineVide);
    EXPECT_EQ(B.Feries(), (std::vector<TypeIntervalDateTime>{
                              InitIntervalDateTime(EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 2)),
                              InitIntervalDateTime(EncodeDate(2026, 6, 15), EncodeDate(2026, 6, 17))}));
}

// Everything deleted and nothing else called, the closed weeks' change reported.
TEST_F(ServicesCalendrier, HolidaysRewrittenWithoutConsequences) {
    B.NouveauFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11));
    B.NouveauFerie(EncodeDate(2026, 3, 2), EncodeDate(2026, 3, 3));
    const TypeDomainesFrequences frequences = B.Frequences();
    const TypeIntervalDateTime tout = InitIntervalDateTime(0, EncodeDate(2030, 1, 1));
    bool partiel = true, changees = false;
    B.Service<IServiceJourFerie>()->ModifierLesDatesFerieesSansRepercutionBase(std::span(&tout, 1), {}, true, partiel,
                                                                               changees);
    EXPECT_TRUE(B.Feries().empty());
    EXPECT_FALSE(partiel);
    EXPECT_TRUE(changees);
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) EXPECT_EQ(B.Frequences()[f], frequences[f]);
}

TEST_F(ServicesCalendrier, ASplitCutsThePeriodAndLabelsBothParts) {
    const uint32_t calendrier = B.NouveauCalendrier(u"Trimestres", 1);
    const uint32_t t1 = B.NouvellePeriode(calendrier, u"Trimestre 1", u"T1", TBaseCoursEssai::Semaines(1, 13));
    B.NouvellePeriode(calendrier, u"Trimestre 2", u"T2", TBaseCoursEssai::Semaines(14, 26));
    uint32_t nouvelle = 0;
    B.Service<IServiceCalendrier>()->ScinderNouvellePeriode(calendrier, String(), TBaseCoursEssai::Semaines(5, 6), nouvelle);
    ASSERT_NE(nouvelle, 0u);
    const TypePeriodeCalendrier n = B.Periode(nouvelle), source = B.Periode(t1);
    EXPECT_EQ(n.Libelle, u"Trimestre 1A");
    EXPECT_EQ(n.Abreviation, u"T1A");
    EXPECT_EQ(n.DomainePeriode, TBaseCoursEssai::Semaines(5, 6));
    EXPECT_EQ(source.Libelle, u"Trimestre 1B");
    EXPECT_EQ(source.Abreviation, u"T1B");
    EXPECT_EQ(source.DomainePeriode, TBaseCoursEssai::Semaines(1, 13) - TBaseCoursEssai::Semaines(5, 6));

    // Refused before anything changes.
    const uint32_t periodes = B.Base()->XiPeriodeCalendrier()->NombreArticles();
    auto scinder = [&](uint32_t ACalendrier, const TypeDomaine& ADomaine) {
        uint32_t p = 0;
        B.Service<IServiceCalendrier>()->ScinderNouvellePeriode(ACalendrier, u"X", ADomaine, p);
    };
    EXPECT_THROW(scinder(calendrier, CDomaineVide), EArgumentInvalide);
    EXPECT_THROW(scinder(calendrier, TBaseCoursEssai::Semaines(5, 6)), EArgumentInvalide) << "exists already";
    EXPECT_THROW(scinder(calendrier, TBaseCoursEssai::Semaines(12, 15)), EArgumentInvalide) << "across two periods";
    EXPECT_THROW(scinder(0, TBaseCoursEssai::Semaines(2, 3)), EExceptionArticleInexistant);
    EXPECT_THROW(scinder(calendrier + 100, TBaseCoursEssai::Semaines(2, 3)), EExceptionArticleInexistant);
    EXPECT_EQ(B.Base()->XiPeriodeCalendrier()->NombreArticles(), periodes);
}

// Deleting an alternation moves the resource links that name it to the empty alternation and
// deletes its calendar links; courses that follow it refuse the deletion whole. The sweep of
// example weekly alternations keeps one a single resource link still uses.
TEST_F(ServicesCalendrier, AlternationsDeletedWithWhatNamesThem) {
    ComPtr<IServiceAlternance> alternances = B.Service<IServiceAlternance>();
    TXiAlternance* table = B.Base()->XiAlternance();
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(3, 4);
    uint32_t utilisee = 0, libre = 0, suivie = 0;
    alternances->Creer(OCA_Expl_Hebdo, u"3", 1, TypeChoixFrequencePlace{H}, semaines, utilisee);
    alternances->Creer(OCA_Expl_Hebdo, u"4", 1, TypeChoixFrequencePlace{H}, semaines, libre);
    alternances->Creer(OCA_Utilisateur, u"S", 2, TypeChoixFrequencePlace{H}, semaines, suivie);
    const uint32_t cours = B.NouveauCoursPlace(semaines);
    TypeRelationCoursRessource r = B.ModeleLien(cours, B.NouveauProfesseur(u"Durand"), Professeur, semaines);
    r.NumeroAlternance = utilisee;
    const uint32_t lien = B.Base()->XiRelationCoursRessource()->CreerArticle(r);

    alternances->SupprimerpourCalendrierhebdoInutilisees();
    EXPECT_TRUE(table->Existe(utilisee));
    EXPECT_FALSE(table->Existe(libre));

    alternances->Supprimer(utilisee);
    EXPECT_FALSE(table->Existe(utilisee));
    B.Base()->XiRelationCoursRessource()->LireArticle(lien, r);
    EXPECT_EQ(r.NumeroAlternance, table->NumeroAlternancePredefinie(OCA_Vide));

    TypeCours c{};
    B.Base()->XiCours()->LireArticle(cours, c);
    c.NumeroAlternance = suivie;
    B.Base()->XiCours()->ModifierArticle(cours, c);
    EXPECT_NE(MessageDuRefus([&] { alternances->Supprimer(suivie); }).find(u"non recensé"), String::npos);
    EXPECT_TRUE(table->Existe(suivie));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A trimester calendar deleted: its own periods and links go and the predefined trimester
// alternations are forgotten; a course on it refuses the deletion and nothing moves.
TEST_F(ServicesCalendrier, ACalendarDeletedWithItsOwnPeriods) {
    ComPtr<IServiceCalendrier> calendriers = B.Service<IServiceCalendrier>();
    uint32_t trimestres = 0, t1 = 0;
    calendriers->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1, trimestres);
    B.Service<IServiceAlternance>()->Creer(OCA_PreSiTrim_T1, u"T1", 13, TypeChoixFrequencePlace{H},
                                           TBaseCoursEssai::Semaines(1, 13), t1);
    B.Base()->XiAlternance()->SetNumeroAlternancePredefinie(OCA_PreSiTrim_T1, t1);
    B.NouvellePeriode(trimestres, u"Trimestre 1", u"T1", TBaseCoursEssai::Semaines(1, 13));
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();

    TypeCours c = B.ModeleCours();
    c.NumeroCalendrier = trimestres;
    const uint32_t cours = B.Base()->XiCours()->CreerArticle(c);
    EXPECT_NE(MessageDuRefus([&] { calendriers->Supprimer(trimestres); }).find(u"non recensé"), String::npos);
    EXPECT_TRUE(B.Base()->XiCalendrier()->Existe(trimestres));
    EXPECT_FALSE(liens->NumerosRelationsDuCalendrier(trimestres).empty());
    EXPECT_EQ(B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_PreSiTrim_T1), t1);

    B.Base()->XiCours()->Supprimer(cours);
    const size_t suppressions = B.Periodes->Nombre(IServicePeriodeCalendrier::kNumero_SupprimerTableau);
    calendriers->Supprimer(trimestres);
    EXPECT_FALSE(B.Base()->XiCalendrier()->Existe(trimestres));
    EXPECT_EQ(B.Periodes->Nombre(IServicePeriodeCalendrier::kNumero_SupprimerTableau), suppressions + 1);
    EXPECT_TRUE(liens->NumerosRelationsDuCalendrier(trimestres).empty());
    EXPECT_EQ(B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_PreSiTrim_T1), 0u);
    EXPECT_TRUE(B.Base()->XiAlternance()->Existe(t1)) << "the alternation row stays";
}

// Weeks 5-6 of a calendar that has the whole year only: a clone of the whole year keeps the
// other weeks. A period shared with another calendar is split on a copy: the other keeps it.
TEST_F(ServicesCalendrier, ASplitClonesTheYearOrCopiesASharedPeriod) {
    ComPtr<IServiceCalendrier> calendriers = B.Service<IServiceCalendrier>();
    const TypeDomaine annee = B.Base()->ParametresAnnee()->DomaineAnnee(), semaines = TBaseCoursEssai::Semaines(5, 6);
    const uint32_t seul = B.NouveauCalendrier(u"Seul", 1);
    uint32_t nouvelle = 0;
    calendriers->ScinderNouvellePeriode(seul, u"Stage", semaines, nouvelle);
    EXPECT_EQ(B.Periode(nouvelle).Libelle, u"Stage");
    EXPECT_EQ(B.Periode(nouvelle).Abreviation, u"ge");
    std::vector<uint32_t> periodes =
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(seul, mpcSansAnneeComplete).Items();
    ASSERT_EQ(periodes.size(), 2u);
    const uint32_t clone = periodes[0] == nouvelle ? periodes[1] : periodes[0];
    EXPECT_EQ(B.Periode(clone).Libelle, u"TLX ");
    EXPECT_EQ(B.Periode(clone).DomainePeriode, annee - semaines);
    EXPECT_NE(B.Periode(clone).Couleur, B.Periode(nouvelle).Couleur);

    const uint32_t a = B.NouveauCalendrier(u"A", 2), autre = B.NouveauCalendrier(u"B", 3);
    const uint32_t partagee = B.NouvellePeriode(a, u"Vacances", u"V", TBaseCoursEssai::Semaines(10, 20));
    B.Lier(partagee, autre);
    calendriers->ScinderNouvellePeriode(a, String(), TBaseCoursEssai::Semaines(12, 13), nouvelle);
    EXPECT_EQ(B.Periode(partagee).DomainePeriode, TBaseCoursEssai::Semaines(10, 20)) << "the other calendar's";
    EXPECT_EQ(B.Periode(partagee).Libelle, u"Vacances");
    EXPECT_EQ(B.Periode(nouvelle).Libelle, u"Vacances copie1");
    periodes = B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(a, mpcSansAnneeComplete).Items();
    ASSERT_EQ(periodes.size(), 2u);
    const uint32_t copie = periodes[0] == nouvelle ? periodes[1] : periodes[0];
    EXPECT_NE(copie, partagee);
    EXPECT_EQ(B.Periode(copie).Libelle, u"Vacances copie2");
    EXPECT_EQ(B.Periode(copie).DomainePeriode, TBaseCoursEssai::Semaines(10, 20) - TBaseCoursEssai::Semaines(12, 13));
}

// A locked week refuses the holiday that would close it; without consequences the change is
// reported partial and applied outside the locked weeks, or whole when forced.
TEST_F(ServicesCalendrier, LockedWeeksKeepTheirHolidays) {
    TypeParametresVerrouSemaines verrou;
    verrou.FDomaineVerrouillage = TBaseCoursEssai::Semaines(19, 19);
    B.Base()->ParametresConfiguration()->SetVerrouSemaines(verrou);
    ComPtr<IServiceJourFerie> feries = B.Service<IServiceJourFerie>();
    const TypeDomainesFrequences frequences = B.Frequences();
    bool depositionnes = false, partiel = false, changees = true;
    feries->AjouterUnFerie(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11), true, false, depositionnes);
    EXPECT_TRUE(B.Feries().empty());
    const TypeIntervalDateTime ajout = InitIntervalDateTime(EncodeDate(2026, 1, 8), EncodeDate(2026, 1, 13));
    feries->ModifierLesDatesFerieesSansRepercutionBase({}, std::span(&ajout, 1), false, partiel, changees);
    EXPECT_TRUE(partiel);
    EXPECT_FALSE(changees);
    EXPECT_EQ(B.Feries(), (std::vector<TypeIntervalDateTime>{JoursFeriesEssai(2026, 1, 12, 13)}));
    const TypeIntervalDateTime semaine = InitIntervalDateTime(EncodeDate(2026, 1, 5), EncodeDate(2026, 1, 11));
    feries->ModifierLesDatesFerieesSansRepercutionBase({}, std::span(&semaine, 1), true, partiel, changees);
    EXPECT_TRUE(changees);
    EXPECT_EQ(B.Feries(), (std::vector<TypeIntervalDateTime>{JoursFeriesEssai(2026, 1, 5, 13)}));
    for (TypeFrequencePlace f : {H, QZ1, QZ2}) EXPECT_EQ(B.Frequences()[f], frequences[f]) << "no consequences";
}
