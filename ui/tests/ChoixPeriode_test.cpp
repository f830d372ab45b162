// The period chooser: periods cut from domains, clicks on two calendars' rows giving the
// selection's week domain, the periods outside it greyed and the closed ones hatched.

#include "ui/controls/VqChoixPeriode.h"

#include "foundation/rtl/DateTime.h"

#include <QImage>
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
    // The markers hold the first weeks; one moved moves its period's start.
    ASSERT_NE(ligne.GetPeriode(3), nullptr);
    EXPECT_EQ(ligne.GetPeriode(3)->Semaine(), 40);
    EXPECT_EQ(ligne.GetPeriode(0), nullptr);
    EXPECT_EQ(ligne.GetPeriode(4), nullptr);
    ligne.GetPeriode(3)->SetSemaine(53);
    ligne.GetPeriode(3)->SetSemaine(0);
    EXPECT_EQ(ligne.GetPeriode(3)->Semaine(), 40) << "outside the row's weeks";
    ligne.GetPeriode(3)->SetSemaine(42);
    EXPECT_EQ(ligne.DomainePeriode(2), S(11, 41));
    ligne.ReinitialiserPeriodes();
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 52)}));
    // An interval past the row's weeks is ignored.
    ligne.SetNombreSemaines(40);
    EXPECT_FALSE(ligne.DecouperPeriodes(S(35, 45)));
    EXPECT_EQ(Periodes(ligne), (std::vector<TypeDomaine>{S(1, 40)}));
    EXPECT_EQ(CouleurPeriodeParDefaut(1), TColor(0x800080));
    EXPECT_EQ(CouleurPeriodeParDefaut(10), TColor(0x008000));
}

TEST(ChoixPeriode, PremierEtDernierJours) {
    TVqChoixPeriode ligne;
    EXPECT_EQ(double(ligne.PremierJour()), double(DateOf(Date())));
    EXPECT_EQ(double(ligne.DernierJour()) - double(ligne.PremierJour()), 363.0) << "52 weeks";
    const TDateTime rentree = EncodeDate(2026, 9, 1);
    ligne.SetPremierJour(rentree);
    EXPECT_EQ(double(ligne.DernierJour()), double(rentree) + 363);
    ligne.SetDernierJour(rentree + 20);
    EXPECT_EQ(ligne.NombreSemaines(), 3);
    EXPECT_EQ(double(ligne.DernierJour()), double(rentree) + 20) << "the last day kept as written";
    ligne.SetNombreSemaines(10);
    EXPECT_EQ(double(ligne.DernierJour()), double(rentree) + 69);
    ligne.SetNombreSemaines(0);
    EXPECT_EQ(ligne.NombreSemaines(), 10);
    ligne.SetDernierJourTexte(String());
    EXPECT_EQ(double(ligne.DernierJour()), double(rentree) + 69);
    ligne.SetPremierJourTexte(DateToStr(EncodeDate(2026, 8, 31)));
    EXPECT_EQ(double(ligne.PremierJour()), double(EncodeDate(2026, 8, 31)));
    EXPECT_EQ(double(ligne.DernierJour()), double(EncodeDate(2026, 8, 31)) + 69) << "the last day follows the first";
}

// The month band under or over the cells: a tick at each month's first day.
TEST(ChoixPeriode, BandeDesMois) {
    TVqChoixPeriode ligne;
    ligne.SetLeftDomaine(0);
    ligne.SetLargeurBordure(0);
    ligne.resize(521, 60);
    ligne.SetPremierJour(EncodeDate(2026, 9, 1));
    EXPECT_FALSE(ligne.BandeMois()->isVisibleTo(&ligne));
    EXPECT_EQ(ligne.PanneauSemaines()->geometry(), QRect(0, 0, 521, 60));
    ligne.SetInfosMois(true);
    const int bande = ligne.BandeMois()->height();
    EXPECT_GT(bande, 3);
    EXPECT_TRUE(ligne.BandeMois()->isVisibleTo(&ligne));
    EXPECT_EQ(ligne.PanneauSemaines()->geometry(), QRect(0, 0, 521, 60 - bande));
    EXPECT_EQ(ligne.BandeMois()->geometry(), QRect(0, 60 - bande, 521, bande));
    ligne.SetInfosMoisDessus(true);
    EXPECT_EQ(ligne.BandeMois()->geometry(), QRect(0, 0, 521, bande));
    EXPECT_EQ(ligne.PanneauSemaines()->geometry(), QRect(0, bande, 521, 60 - bande));

    // 10 pixels a week over 363 days: the first of October (30 days in) at 1 + 30 × 5200 / 363 / 1000.
    const QImage image = ligne.BandeMois()->grab().toImage();
    const int parJour = 10 * 52 * 1000 / 363;
    auto trait = [&](int AX) { return image.pixelColor(AX, 2) == QColor(Qt::black); };
    EXPECT_TRUE(trait(1 + 30 * parJour / 1000));
    EXPECT_TRUE(trait(1 + 61 * parJour / 1000)) << "November";
    EXPECT_FALSE(trait(2 + 30 * parJour / 1000)) << "the name starts 3 pixels after the tick";
}

// One size for the names of a row, the largest at which every one fits its period: a short name
// in a long period no longer grows past its neighbours.
TEST(ChoixPeriode, UneTailleDeNomsParLigne) {
    TVqChoixPeriode ligne;
    ligne.SetLeftDomaine(0);
    ligne.SetLargeurBordure(0);
    ligne.resize(521, 30);
    ligne.show();
    ligne.DecouperPeriodes(S(1, 12));
    ligne.DecouperPeriodes(S(25, 52));
    const QString noms[] = {QStringLiteral("1er trimestre"), QStringLiteral("2e trimestre"), QStringLiteral("3e trimestre")};
    ligne.SurAccederNomPeriode = [&](TVqChoixPeriode* L, const TypeDomaine& D) {
        for (int i = 1; i <= L->NombrePeriodes(); ++i)
            if (L->DomainePeriode(i) == D) return noms[i - 1];
        return QString();
    };
    const int taille = ligne.TailleNomsPeriodes();
    EXPECT_GE(taille, 8);
    EXPECT_LT(taille, 20) << "the two short periods bound the long one's name";
    const auto tient = [&](int ATaille) {
        for (int i = 1; i <= 3; ++i) {
            QFont police = ligne.PanneauSemaines()->font();
            police.setPointSize(ATaille);
            const QFontMetrics m(police);
            const QRect r = ligne.RectanglePeriode(i);
            if (m.horizontalAdvance(noms[i - 1]) + 4 > r.width() || m.height() + 4 > r.height()) return false;
        }
        return true;
    };
    EXPECT_TRUE(tient(taille));
    EXPECT_FALSE(tient(taille + 1)) << "the largest";
    // A row where a name never fits: the smallest size for all.
    ligne.resize(120, 30);
    EXPECT_EQ(ligne.TailleNomsPeriodes(), 8);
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

// The rows' hover reaches the chooser with the row's number; leaving the cells gives the empty domain.
TEST_F(ChoixPeriodes, SurvolRelaye) {
    std::vector<std::pair<int, TypeDomaine>> survols;
    Choix.SurCelluleMouseMove = [&](TVqChoixPeriodes*, int ACalendrier, const TypeDomaine& ADomaine) {
        survols.emplace_back(ACalendrier, ADomaine);
    };
    Choix.SurAccederInfoFantome = [](TVqChoixPeriodes*, int ACalendrier, const TypeDomaine& ADomaine) {
        return QString::number(ACalendrier) + QString::fromStdU16String(ADomaine.ToString());
    };
    QWidget* cellules = Choix.Calendrier(2)->PanneauSemaines();
    const int cw = Choix.Calendrier(2)->LargeurCellule();
    QTest::mouseMove(cellules, QPoint(cw * 3 + 2, 5));
    QTest::mouseMove(cellules, QPoint(cw * 3 + 4, 5)); // the same week: nothing new
    QTest::mouseMove(cellules, QPoint(cw * 4 + 2, 5));
    QTest::mouseMove(cellules, QPoint(cw * 30 + 2, 5));
    QTest::mouseMove(cellules, QPoint(cw * 30 + 2, cellules->height() + 3));
    EXPECT_EQ(survols, (std::vector<std::pair<int, TypeDomaine>>{{2, S(1, 20)}, {2, S(1, 20)}, {2, S(21, 52)}, {2, TypeDomaine{}}}));
    EXPECT_EQ(cellules->toolTip(), QString()) << "no hint outside the cells";
    QTest::mouseMove(cellules, QPoint(cw * 30 + 2, 5));
    EXPECT_EQ(cellules->toolTip(), QStringLiteral("2") + QString::fromStdU16String(S(21, 52).ToString()));
}

} // namespace
