// The open weeks per calendar (a base with three calendars keeps the third apart), the flag of
// courses in the period with its father and child rules, and the lunch-service bounds.

#include "engine/meetings/DomainesAnnee.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <gtest/gtest.h>

namespace {

class DomainesAnnee : public BaseMoteurEssai {
protected:
    uint32_t Vide() const { return B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide); }
    TypeDomaine Annee() const { return B->ParametresAnnee()->DomaineAnnee(); }
    bool DansDomaine(uint32_t ACours) const {
        TypeCours c{};
        B->XiCours()->LireArticle(ACours, c);
        return c.DansDomaine;
    }
};

TEST_F(DomainesAnnee, WithoutCalendarTheYearIsOpen) {
    ActualiserDomainesAnnee();
    EXPECT_EQ(DomaineAnneeCopie(), Annee());
    EXPECT_EQ(PeriodeParDefaut(), B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
    CalculerDomainesNonClotures();
    EXPECT_EQ(NombreDomainesNonClotures(), 3u);
    EXPECT_EQ(DomaineNonCloture(0), Annee());
    EXPECT_TRUE(DomaineNonCloture(1).EstVide());
}

TEST_F(DomainesAnnee, EachOfThreeCalendarsKeepsItsOpenWeeks) {
    const uint32_t c1 = Calendrier(1), c2 = Calendrier(2), c3 = Calendrier(3);
    Lien(Vide(), Periode(u"A", 1, 10, true), c1);
    Lien(Vide(), Periode(u"B", 11, 52), c1);
    Lien(Vide(), Periode(u"C0", 1, 4), c2);
    Lien(Vide(), Periode(u"C", 5, 15, true), c2);
    Lien(Vide(), Periode(u"D", 16, 52), c2);
    Lien(Vide(), Periode(u"G", 1, 7), c3);
    Lien(Vide(), Periode(u"E", 8, 9, true), c3);
    Lien(Vide(), Periode(u"F", 10, 52), c3);
    ActualiserDomainesAnnee();
    ASSERT_EQ(NombreDomainesNonClotures(), 4u);
    for (uint32_t rang = 0; rang < 4; ++rang) EXPECT_EQ(DomaineNonCloture(rang), Annee()) << rang;

    CalculerDomainesNonClotures();
    ASSERT_EQ(NombreDomainesNonClotures(), 4u);
    const struct {
        uint32_t Rang;
        TypeDomaine Attendu;
    } cas[] = {
        {0, Annee() - Semaines(8, 9)}, // only weeks 8 and 9 are closed in every calendar
        {1, Semaines(11, 52)},
        {2, Semaines(1, 4) + Semaines(16, 52)},
        {3, Semaines(1, 7) + Semaines(10, 52)},
        {4, CDomaineVide},
    };
    for (const auto& c : cas) EXPECT_EQ(DomaineNonCloture(c.Rang), c.Attendu) << c.Rang;
}

TEST_F(DomainesAnnee, CoursesInThePeriod) {
    const uint32_t cal = Calendrier(1), autre = Calendrier(2);
    const uint32_t periode = Periode(u"P", 1, 10);
    Lien(Vide(), periode, cal);
    const struct {
        const char* Cas;
        uint32_t Calendrier;
        TypeEtatCours Etat;
        TypeDomaine Cours, Potentiel;
        TypeStatutCours Statut;
        bool Attendu;
    } cas[] = {
        {"unplaced, potential weeks meet", cal, APoser, Semaines(20, 30), Semaines(5, 6), EnseignementNormal, true},
        {"unplaced, potential weeks miss", cal, APoser, Semaines(5, 6), Semaines(20, 30), EnseignementNormal, false},
        {"placed, own weeks meet", cal, Pose, Semaines(5, 6), Semaines(20, 30), EnseignementNormal, true},
        {"placed, own weeks miss, potential meet", cal, Impose, Semaines(20, 30), Semaines({3}), EnseignementNormal,
         true},
        {"placed, both miss", cal, Pose, Semaines(20, 30), Semaines(20, 30), EnseignementNormal, false},
        {"period not of its calendar", autre, APoser, Semaines(5, 6), Semaines(5, 6), EnseignementNormal, false},
        {"not normal teaching: left as it is", cal, APoser, Semaines(20, 30), Semaines(20, 30), ConseilDeClasse, true},
    };
    for (const auto& c : cas) {
        const uint32_t cours = UnCours();
        ModifierCours(cours, [&](TypeCours& x) {
            x.NumeroCalendrier = c.Calendrier;
            x.Etat = c.Etat;
            x.DomaineCours = c.Cours;
            x.DomainePotentiel = c.Potentiel;
            x.StatutCours = c.Statut;
            x.DansDomaine = true;
        });
        CalculerDansDomaineCours(B, cours, periode);
        EXPECT_EQ(DansDomaine(cours), c.Attendu) << c.Cas;
    }
}

TEST_F(DomainesAnnee, FatherAndChildren) {
    const uint32_t cal = Calendrier(1);
    const uint32_t periode = Periode(u"P", 1, 10);
    Lien(Vide(), periode, cal);
    for (TypeEtatCours etat : {APoser, Pose}) {
        const uint32_t pere = UnCours(CoursPere);
        const uint32_t dedans = UnCours(CoursFils, pere), dehors = UnCours(CoursFils, pere);
        auto regler = [&](uint32_t ACours, const TypeDomaine& ASemaines) {
            ModifierCours(ACours, [&](TypeCours& x) {
                x.NumeroCalendrier = cal;
                x.Etat = etat;
                x.DomaineCours = x.DomainePotentiel = ASemaines;
            });
        };
        regler(pere, Semaines(20, 30));
        regler(dedans, Semaines(5, 6));
        regler(dehors, Semaines(20, 30));
        // A child stands for its father: the whole family is computed.
        CalculerDansDomaineCours(B, dehors, periode);
        EXPECT_TRUE(DansDomaine(dedans));
        EXPECT_FALSE(DansDomaine(dehors));
        // Placed, the father is in the period when a child is; unplaced, by its own weeks.
        EXPECT_EQ(DansDomaine(pere), etat == Pose) << int(etat);
    }
}

TEST_F(DomainesAnnee, EveryCourseWithTheDefaultPeriodKeepsTheCurrentCourse) {
    const uint32_t cal = Calendrier(1);
    Lien(Vide(), B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), cal);
    const uint32_t a = UnCours(), b = UnCours();
    for (uint32_t c : {a, b}) ModifierCours(c, [&](TypeCours& x) { x.NumeroCalendrier = cal; });
    B->XiCours()->GestionCourant()->Acceder(b);
    ActualiserDomainesAnnee();
    EXPECT_TRUE(DansDomaine(a));
    EXPECT_TRUE(DansDomaine(b));
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), b);
}

TEST_F(DomainesAnnee, LunchServiceBounds) {
    TParametresGrille* grille = B->ParametresGrille();
    // No active service: the day's places for the smallest bounds, 0 for the greatest.
    EXPECT_EQ(PremierDebutServiceDemiPension(), grille->PlacesParJour());
    EXPECT_EQ(PremiereFinServiceDemiPension(), grille->PlacesParJour());
    EXPECT_EQ(DernierDebutServiceDemiPension(), 0u);
    EXPECT_EQ(DerniereFinServiceDemiPension(), 0u);
    EXPECT_EQ(DureeMinServiceDemiPension(), 0u);
    EXPECT_EQ(CouleurDemiPension(), 16711935);

    grille->SetDemiPensionActivations(true, false);
    grille->SetDemiPensionServiceDebutFin(0, 4, 7);
    grille->SetDemiPensionServiceDebutFin(1, 3, 4);
    grille->SetDemiPensionServiceDebutFin(2, 5, 6);
    grille->SetDemiPensionServiceActif(0, true);
    grille->SetDemiPensionServiceActif(2, true);
    EXPECT_EQ(PremierDebutServiceDemiPension(), 4u);
    EXPECT_EQ(DernierDebutServiceDemiPension(), 5u);
    EXPECT_EQ(PremiereFinServiceDemiPension(), 6u);
    EXPECT_EQ(DerniereFinServiceDemiPension(), 7u);
    EXPECT_EQ(CouleurDemiPension(), 65280);
    // Service 1 is inactive: only service 0 is looked at, not the shorter service 2.
    EXPECT_EQ(DureeMinServiceDemiPension(), 3u);
    grille->SetDemiPensionServiceActif(1, true);
    EXPECT_EQ(DureeMinServiceDemiPension(), 1u);
}

} // namespace
