// The lookups over alternations and calendar periods: what each finds, what it leaves current,
// the rank of a period in its calendar and the label of the whole-year period.

#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"

#include "engine/tests/BaseMoteurEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {

using AlternancesPeriodes = BaseMoteurEssai;

TEST_F(AlternancesPeriodes, Alternations) {
    TXiAlternance* t = B->XiAlternance();
    const uint32_t h = t->NumeroAlternancePredefinie(OCA_Pre_H), q1 = t->NumeroAlternancePredefinie(OCA_Pre_Q1);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(NombreAlternances(), int32_t(t->NombreArticles()));

    EXPECT_TRUE(ChercherAlternanceParCode(u"Q1"));
    EXPECT_EQ(t->GestionCourant()->NumeroArticleCourant(), q1);
    EXPECT_EQ(CodeAlternanceCourante(), u"Q1");
    EXPECT_FALSE(ChercherAlternanceParCode(u"ZZ"));
    EXPECT_EQ(CodeAlternanceCourante(), u"Q1");

    EXPECT_EQ(CodeAlternance(h), u"H");
    EXPECT_EQ(CodeAlternance(9999), u"");
    EXPECT_EQ(t->GestionCourant()->NumeroArticleCourant(), q1);
}

TEST_F(AlternancesPeriodes, PeriodsOfACalendar) {
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t cal = Calendrier(1), autre = Calendrier(2);
    // Key order is by weeks: t1 (1-13), hors (14-15), t2 (16-26), t3 (27-45).
    const uint32_t t3 = Periode(u"T3", 27, 45), t1 = Periode(u"T1", 1, 13), t2 = Periode(u"T2", 16, 26);
    const uint32_t hors = Periode(u"H", 14, 15);
    for (uint32_t p : {t3, t1, t2}) Lien(vide, p, cal);
    Lien(vide, hors, autre);
    Lien(vide, Periode(u"Y", 15, 20), autre);

    const struct {
        uint32_t Periode;
        int32_t Rang;
    } rangs[] = {{t1, 1}, {hors, 1}, {t2, 2}, {t3, 3}, {9999, 0}};
    t->GestionCourant()->Acceder(t2);
    for (const auto& r : rangs) EXPECT_EQ(RangPeriodeDansCalendrier(cal, r.Periode), r.Rang) << r.Periode;
    EXPECT_EQ(t->GestionCourant()->NumeroArticleCourant(), t2);

    EXPECT_TRUE(AccederPeriodeParPremiereSemaine(cal, 27));
    EXPECT_EQ(t->GestionCourant()->NumeroArticleCourant(), t3);
    EXPECT_FALSE(AccederPeriodeParPremiereSemaine(cal, 14)); // starts at 14, but in the other calendar
    EXPECT_FALSE(AccederPeriodeParPremiereSemaine(cal, 2));
    EXPECT_EQ(t->GestionCourant()->NumeroArticleCourant(), t3);

    EXPECT_EQ(DomainePeriodeCalendrier(t2), Semaines(16, 26));
    EXPECT_TRUE(DomainePeriodeCalendrier(9999).EstVide());
    EXPECT_EQ(NombrePeriodesCalendrier(), int32_t(t->NombreArticles()));
}

TEST_F(AlternancesPeriodes, Labels) {
    TXiPeriodeCalendrier* t = B->XiPeriodeCalendrier();
    const uint32_t annee = t->NumeroPeriodeAnneeComplete();
    TypePeriodeCalendrier p{};
    t->LireArticle(annee, p);
    p.Libelle = u"Stored";
    t->ModifierArticleSansControle(annee, p);
    EXPECT_EQ(LibellePeriodeCalendrier(annee), u"  Année Complète");
    EXPECT_EQ(LibellePeriodeCalendrier(Periode(u"T1", 1, 14)), u"T1");
    EXPECT_EQ(LibellePeriodeCalendrier(9999), u"");
}

} // namespace
