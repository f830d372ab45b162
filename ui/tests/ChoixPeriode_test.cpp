// The period chooser: periods cut from domains, clicks on two calendars' rows giving the
// selection's week domain, the periods outside it greyed and the closed ones hatched.

#include "ui/controls/VqChoixPeriode.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TypeDomaine S(int ADebut, int AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
    return d;
}

std::vector<TypeDomaine> Periodes(const TVqChoixPeriode& ALigne) {
    std::vector<TypeDomaine> p;
    for (int i = 1; i <= ALigne.NombrePeriodes(); ++i) p.push_back(ALigne.DomainePeriode(i));
    return p;
}

TEST(ChoixPeriode, DecoupageEnPeriodes) {
    TVqChoixPeriode ligne;
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 52)}));
    EXPECT_TRUE(ligne.DecouperPeriodes(S(1, 10)));
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 10), S(11, 52)}));
    EXPECT_TRUE(ligne.DecouperPeriodes(S(40, 52)));
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 10), S(11, 39), S(40, 52)}));
    EXPECT_FALSE(ligne.DecouperPeriodes(TypeDomaine{}));
    EXPECT_EQ(ligne.DomaineDeLaSemaine(45), S(40, 52));
    EXPECT_EQ(ligne.DomaineDeLaSemaine(53), TypeDomaine{});
    ligne.ReinitialiserPeriodes();
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 52)}));
    // An interval past the row's weeks is ignored.
    ligne.SetNombreSemaines(40);
    EXPECT_FALSE(ligne.DecouperPeriodes(S(35, 45)));
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 40)}));
    EXPECT_EQ(CouleurPeriodeParDefaut(1), TColor(0x800080));
    EXPECT_EQ(CouleurPeriodeParDefaut(10), TColor(0x008000));
}

struct ChoixPeriodes : testing::Test {
    ChoixPeriodes() {
        Choix.resize(640, 90);
        Choix.SetNombreCalendrier(2);
        Choix.DecouperCalendrier(1, S(1, 10));
        Choix.DecouperCalendrier(2, S(1, 20));
        Choix.SetDomaineCloture(1, S(5, 15));
        Choix.SetDomaineCloture(2, S(21, 52));
        Choix.SurSelectionPeriode = [this](QObject*, int ACalendrier, TypeDomaine& ADomaine) {
            Calendriers.push_back(ACalendrier);
            Domaines.push_back(ADomaine);
        };
        Choix.show();
    }
    void Cliquer(int ACalendrier, int ASemaine) {
        TVqChoixPeriode* ligne = Choix.Calendrier(ACalendrier);
        const int cw = ligne->LargeurCellule();
        const int x = ASemaine > 52 ? ligne->PanneauSemaines()->width() - 1 : (ASemaine - 1) * cw + cw / 2;
        QTest::mouseClick(ligne->PanneauSemaines(), Qt::LeftButton, {}, QPoint(x, 5));
    }
    std::vector<TVqChoixPeriode::TEtatPeriode> Etats(int ACalendrier) {
        std::vector<TVqChoixPeriode::TEtatPeriode> e;
        for (int i = 1; i <= Choix.Calendrier(ACalendrier)->NombrePeriodes(); ++i) e.push_back(Choix.Calendrier(ACalendrier)->EtatPeriode(i));
        return e;
    }
    TVqChoixPeriodes Choix;
    std::vector<int> Calendriers;
    std::vector<TypeDomaine> Domaines;
};

TEST_F(ChoixPeriodes, ClicsSurDeuxCalendriers) {
    using E = TVqChoixPeriode;
    // Nothing chosen: every period in its colour.
    EXPECT_EQ(Etats(1), (std::vector<E::TEtatPeriode>{E::epNormal, E::epNormal}));
    const struct {
        int Calendrier, Semaine;
        TypeDomaine Selection;
        std::vector<E::TEtatPeriode> Etats1, Etats2;
    } cas[] = {
        {1, 5, S(1, 10), {E::epSelectionnee, E::epNonSelectionnee}, {E::epNonSelectionnee, E::epNonSelectionnee}},
        {2, 30, S(21, 52), {E::epNonSelectionnee, E::epNonSelectionnee}, {E::epNonSelectionnee, E::epSelectionnee}},
        // Right of the last cell: the last period.
        {1, 99, S(11, 52), {E::epNonSelectionnee, E::epSelectionnee}, {E::epNonSelectionnee, E::epNonSelectionnee}},
        {2, 1, S(1, 20), {E::epNonSelectionnee, E::epNonSelectionnee}, {E::epSelectionnee, E::epNonSelectionnee}},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        Cliquer(cas[i].Calendrier, cas[i].Semaine);
        ASSERT_EQ(Domaines.size(), i + 1);
        EXPECT_EQ(Calendriers.back(), cas[i].Calendrier) << "cas " << i;
        EXPECT_EQ(Domaines.back(), cas[i].Selection) << "cas " << i;
        EXPECT_EQ(Choix.GetMaskDomaine(cas[i].Calendrier), cas[i].Selection) << "cas " << i;
        EXPECT_EQ(Choix.GetMaskDomaine(3 - cas[i].Calendrier), TypeDomaine{}) << "one row only shows a selection";
        EXPECT_EQ(Etats(1), cas[i].Etats1) << "cas " << i;
        EXPECT_EQ(Etats(2), cas[i].Etats2) << "cas " << i;
        EXPECT_TRUE(Choix.Selectionne());
    }
    // Closed weeks: only a period wholly inside them is hatched.
    EXPECT_FALSE(Choix.Calendrier(1)->PeriodeHachuree(1));
    EXPECT_FALSE(Choix.Calendrier(1)->PeriodeHachuree(2));
    EXPECT_FALSE(Choix.Calendrier(2)->PeriodeHachuree(1));
    EXPECT_TRUE(Choix.Calendrier(2)->PeriodeHachuree(2));

    // The title unselects: every row back to the whole year.
    QTest::mouseClick(Choix.PanneauLibelle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Choix.Selectionne());
    EXPECT_EQ(Calendriers.back(), 0);
    EXPECT_EQ(Domaines.back(), DomainePlein());
    EXPECT_EQ(Etats(2), (std::vector<E::TEtatPeriode>{E::epNormal, E::epNormal}));
    // Inside the chooser the default palette is never used.
    EXPECT_EQ(Choix.Calendrier(1)->CouleurPeriode(1), TColor(0xFFFFFF));
    // Calendars outside 1..N read empty and write nothing.
    EXPECT_EQ(Choix.GetMaskDomaine(3), TypeDomaine{});
    EXPECT_FALSE(Choix.DecouperCalendrier(0, S(1, 5)));
    Choix.SetNombreCalendrier(0);
    EXPECT_EQ(Choix.Calendrier(1), nullptr);
    EXPECT_TRUE(Choix.PanneauLibelle()->isVisible());
}

} // namespace
