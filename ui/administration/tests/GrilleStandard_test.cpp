#include "ui/administration/FicStand.h"

#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqGrille.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}
const TypeDomaine cAnnee = Semaines(1, 52);

TEST(EditionIndispo, AStrongerKindRemovesWeakerOnesOnTheEditedWeeksOnly) {
    TAffTlx_EditionIndispo e(5, 4, cAnnee);
    e.SetPlace(0, indVoeu, cAnnee);
    e.SetDomaineEdition(Semaines(10, 20));
    e.SetPlace(0, indDure, Semaines(1, 52));
    EXPECT_EQ(e.Brut(0, indDure).Bits(), Semaines(10, 20).Bits());
    TypeDomaine reste = cAnnee;
    reste.EnleverDomaine(Semaines(10, 20));
    EXPECT_EQ(e.Brut(0, indVoeu).Bits(), reste.Bits()) << "wishes stay outside the edited weeks";

    // A wish where a hard unavailability lies leaves those weeks without a wish.
    e.SetDomaineEdition(cAnnee);
    e.SetPlace(0, indVoeu, cAnnee);
    EXPECT_EQ(e.Brut(0, indVoeu).Bits(), reste.Bits());
    EXPECT_EQ(e.Brut(0, indDure).Bits(), Semaines(10, 20).Bits());
    // An empty domain erases the kind on the edited weeks only.
    e.SetDomaineEdition(Semaines(1, 5));
    e.SetPlace(0, indVoeu, {});
    EXPECT_EQ(e.Brut(0, indVoeu).Bits(), Semaines(6, 9).Bits() | Semaines(21, 52).Bits());
    // Weeks 0 and above 52 are never edited.
    TAffTlx_EditionIndispo bornes(1, 1, Semaines(0, 53));
    bornes.SetPlace(0, indSouple, Semaines(0, 53));
    EXPECT_EQ(bornes.Brut(0, indSouple).Bits(), cAnnee.Bits());
}

TEST(EditionIndispo, EqualCellsRunAcrossDaysIntoOneRowPerKind) {
    TAffTlx_EditionIndispo e(3, 4, cAnnee); // cell = place + day x 4
    e.SetCoord(2, 0, indDure, cAnnee);
    e.SetCoord(3, 0, indDure, cAnnee);
    e.SetCoord(0, 1, indDure, cAnnee); // the next day's first place
    e.SetCoord(1, 1, indDure, Semaines(1, 10)); // another domain: a row of its own
    e.SetCoord(3, 2, indVoeu, Semaines(3, 4));
    const TTypeDisponibiliteDynArray l = e.GetListeArticles(GA_Professeur, 7);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].GenreDisponibilite, GD_Voeu) << "wishes first";
    EXPECT_EQ(l[0].PlaceDebut, 11u);
    EXPECT_EQ(l[0].PlaceFin, 11u);
    EXPECT_EQ(l[1].GenreDisponibilite, GD_IndisponibiliteDure);
    EXPECT_EQ(l[1].PlaceDebut, 2u);
    EXPECT_EQ(l[1].PlaceFin, 4u);
    EXPECT_EQ(l[1].DomaineDisponibilite.Bits(), cAnnee.Bits());
    EXPECT_EQ(l[2].PlaceDebut, 5u);
    EXPECT_EQ(l[2].DomaineDisponibilite.Bits(), Semaines(1, 10).Bits());
    for (const auto& d : l) {
        EXPECT_EQ(d.GenreArticle, GA_Professeur);
        EXPECT_EQ(d.NumeroArticle, 7u);
    }
    // Read back, the rows give the same cells; other kinds read as optional.
    TAffTlx_EditionIndispo relue(3, 4, cAnnee);
    TTypeDisponibiliteDynArray lignes = l;
    lignes.push_back({0, GA_Professeur, 7, 9, 9, GD_Priorite1, Semaines(2, 2)});
    relue.Charger(lignes);
    EXPECT_EQ(relue.Brut(4, indDure).Bits(), cAnnee.Bits());
    EXPECT_EQ(relue.Brut(9, indSouple).Bits(), Semaines(2, 2).Bits());
}

class FicheStandard : public ::testing::Test {
protected:
    std::unique_ptr<TFicheStandard> Creer(TTypeDisponibiliteDynArray ADepart = {}) {
        auto f = std::make_unique<TFicheStandard>(
            nullptr, 5, 8, 2, cAnnee,
            [this, ADepart](TypeGenreArticleDispo AGenre) {
                Lectures.push_back(AGenre);
                return ADepart;
            },
            [this](TypeGenreArticleDispo AGenre, const TTypeDisponibiliteDynArray& ALignes) {
                GenreEcrit = AGenre;
                Ecrites = ALignes;
                return Accepter;
            });
        f->show();
        QApplication::setActiveWindow(f.get());
        return f;
    }
    // Presses on a cell, moves to another and releases, as a user drags.
    static void Glisser(TFicheStandard& AFiche, TCoordonneeGrille ADe, TCoordonneeGrille AA) {
        TCustomGrille* g = AFiche.Grille();
        QWidget* panneau = g->PanneauCellules();
        auto point = [&](TCoordonneeGrille c) {
            return QPoint(c.Colonne * g->ColWidth() + 3, c.Ligne * g->RowHeight() + 3);
        };
        QTest::mousePress(panneau, Qt::LeftButton, {}, point(ADe));
        QMouseEvent deplacement(QEvent::MouseMove, point(AA), panneau->mapToGlobal(point(AA)), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panneau, &deplacement);
        QTest::mouseRelease(panneau, Qt::LeftButton, {}, point(AA));
    }

    std::vector<TypeGenreArticleDispo> Lectures;
    TypeGenreArticleDispo GenreEcrit = GA_Salle;
    TTypeDisponibiliteDynArray Ecrites;
    bool Accepter = true;
};

TEST_F(FicheStandard, CellsPaintedWithTheMouseAreWhatIsWritten) {
    auto f = Creer();
    EXPECT_EQ(Lectures, std::vector<TypeGenreArticleDispo>{GA_Professeur});
    // Hard unavailabilities over days 0 and 1, places 6 and 7: two runs, cells 6-7 and 14-15.
    Glisser(*f, {0, 6}, {1, 7});
    // A wish on day 3's first place.
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtnVoeux")), Qt::LeftButton);
    Glisser(*f, {3, 0}, {3, 0});
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtnValider")), Qt::LeftButton);
    EXPECT_EQ(f->ModalResult(), 1);
    EXPECT_EQ(GenreEcrit, GA_Professeur);
    ASSERT_EQ(Ecrites.size(), 3u);
    EXPECT_EQ(Ecrites[0].GenreDisponibilite, GD_Voeu);
    EXPECT_EQ(Ecrites[0].PlaceDebut, 24u);
    EXPECT_EQ(Ecrites[0].PlaceFin, 24u);
    EXPECT_EQ(Ecrites[1].GenreDisponibilite, GD_IndisponibiliteDure);
    EXPECT_EQ(Ecrites[1].PlaceDebut, 6u);
    EXPECT_EQ(Ecrites[1].PlaceFin, 7u);
    EXPECT_EQ(Ecrites[2].PlaceDebut, 14u);
    EXPECT_EQ(Ecrites[2].PlaceFin, 15u);
    EXPECT_EQ(Ecrites[2].DomaineDisponibilite.Bits(), cAnnee.Bits());
}

// A cell painted on every edited week is filled with its kind's colour, the colour-blind mode's
// when it is on.
TEST_F(FicheStandard, APlainCellTakesItsKindsColourAndTheColourBlindOnesInThatMode) {
    auto f = Creer();
    Glisser(*f, {0, 0}, {0, 0}); // hard
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtnVoeux")), Qt::LeftButton);
    Glisser(*f, {1, 0}, {1, 0});
    TCustomGrille* g = f->Grille();
    auto couleur = [&](int ACol) {
        const QImage image = g->PanneauCellules()->grab().toImage();
        return image.pixelColor(ACol * g->ColWidth() + g->ColWidth() / 2, g->RowHeight() / 2).rgb() & 0xFFFFFF;
    };
    for (const bool daltonien : {false, true}) {
        SCOPED_TRACE(daltonien);
        DefinirModeDaltonien(daltonien);
        EXPECT_EQ(couleur(0), daltonien ? 0x990000u : 0xFF0000u);
        EXPECT_EQ(couleur(1), daltonien ? 0x00CC00u : 0x008000u);
    }
    DefinirModeDaltonien(false);
}

TEST_F(FicheStandard, AStrokeOnAPaintedCellErasesAndDraggingBackShrinks) {
    auto f = Creer({{0, GA_Professeur, 0, 0, 3, GD_IndisponibiliteDure, cAnnee}});
    EXPECT_FALSE(f->Edition().GetPlace(2, indDure).EstVide());
    // Starting on a hard cell with the hard brush erases over the rectangle.
    f->DebuterTrace(1, 0);
    f->Tracer(3, 0);
    EXPECT_FALSE(f->Edition().GetPlace(0, indDure).EstVide());
    for (uint32_t i : {1u, 2u, 3u}) EXPECT_TRUE(f->Edition().GetPlace(i, indDure).EstVide()) << i;
    // Dragging back restarts from the copy taken at the press.
    f->Tracer(1, 0);
    EXPECT_FALSE(f->Edition().GetPlace(2, indDure).EstVide());
    f->TerminerTrace();
    // With a period edited, only its weeks change.
    f->SetDomaineEdite(Semaines(5, 8));
    f->DebuterTrace(5, 2);
    f->TerminerTrace();
    EXPECT_EQ(f->Edition().Brut(5 + 2 * 8, indDure).Bits(), Semaines(5, 8).Bits());
}

TEST_F(FicheStandard, AFailedWriteClosesWithTheAbortResult) {
    Accepter = false;
    auto f = Creer();
    f->SetGenre(GA_Classe);
    EXPECT_EQ(Lectures.back(), GA_Classe);
    f->BtnValiderClick();
    EXPECT_EQ(f->ModalResult(), 3);
    EXPECT_EQ(GenreEcrit, GA_Classe);
}

} // namespace
