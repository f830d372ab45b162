// The detailed report's frame over a report read back as the window reads it: the other data's
// tab with its entities and the detail tree (a level-1 row folded and deployed by a click, all of
// them by the tab's button), and the pointer telling where a click does something.

#include "exchange/timetable/tests/RapportDetailleEssai.h"
#include "ui/echanges/importtexte/FicheRapportDetaille.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TLX_CLASS_IMPL(TImportMatiereEssai)

namespace {

struct TFrameRapportEssai {
    TFrameRapportEssai() {
        CompleterRapport(Import.Rapport);
        EXPECT_TRUE(Relu.RestaurerDepuisOctets(Import.Rapport.Octets()));
        Frame.resize(900, 400);
        Frame.show();
        Frame.AfficherRapport(&Relu);
    }
    int Onglet(const QString& ACaption) const {
        for (int i = 0; i < Frame.PageControl->count(); ++i)
            if (Frame.PageControl->tabText(i) == ACaption) return i;
        return -1;
    }
    // The pointer's shape over a cell of a list.
    static Qt::CursorShape Curseur(QTableView* AListe, int ALigne, int AColonne) {
        const QRect r = AListe->visualRect(AListe->model()->index(ALigne, AColonne));
        // From the list's corner first: a move to where the pointer already is moves nothing.
        QTest::mouseMove(AListe, QPoint(1, 1));
        QTest::mouseMove(AListe->viewport(), r.center());
        return AListe->viewport()->cursor().shape();
    }
    TImportMatiereRapport Import{TexteDeuxMatieres()};
    TRapportDetaille Relu;
    TFrameRapportDetailleTlx Frame;
};

TEST(FrameRapportDetaille, TheOtherDataShowTheirDetailTreeFoldedAndDeployed) {
    TFrameRapportEssai e;
    const int onglet = e.Onglet(QStringLiteral("Autres données crées"));
    ASSERT_GE(onglet, 0);
    e.Frame.PageControl->setCurrentIndex(onglet);
    auto* entites =
        e.Frame.PageControl->widget(onglet)->findChild<QTableWidget*>(QStringLiteral("ListeAutres"));
    ASSERT_NE(entites, nullptr);
    ASSERT_EQ(entites->rowCount(), 1);
    EXPECT_EQ(entites->item(0, 0)->text().toStdString(), "3");
    EXPECT_EQ(entites->item(0, 1)->text().toStdString(), "classes et parties");
    ASSERT_EQ(e.Frame.Details.size(), 2u) << "one detail list per tab of other data";
    QTableView* detail = e.Frame.Details[0];
    QAbstractItemModel* m = detail->model();
    auto valeurs = [&] {
        std::vector<std::string> v;
        for (int l = 0; l < m->rowCount(); ++l)
            v.push_back(m->index(l, 0).data().toString().trimmed().toStdString());
        return v;
    };
    EXPECT_EQ(valeurs(), (std::vector<std::string>{"3A", "4B"})) << "the classes folded";
    EXPECT_FALSE(m->index(0, 0).data(Qt::DecorationRole).isNull()) << "a class with parts has its glyph";

    // A click on a class deploys its parts under it, a second folds them again.
    QTest::mouseClick(detail->viewport(), Qt::LeftButton, {}, detail->visualRect(m->index(0, 0)).center());
    EXPECT_EQ(valeurs(), (std::vector<std::string>{"3A", "Latin", "Grec", "4B"}));
    EXPECT_TRUE(m->index(1, 0).data().toString().startsWith(QStringLiteral("  "))) << "a part is indented";
    EXPECT_EQ(TFrameRapportEssai::Curseur(detail, 0, 0), Qt::PointingHandCursor) << "a class can be folded";
    EXPECT_EQ(TFrameRapportEssai::Curseur(detail, 1, 0), Qt::ArrowCursor) << "a part created, not modified";
    QTest::mouseClick(detail->viewport(), Qt::LeftButton, {}, detail->visualRect(m->index(1, 0)).center());
    EXPECT_EQ(m->rowCount(), 4) << "a click on a part does nothing";
    QTest::mouseClick(detail->viewport(), Qt::LeftButton, {}, detail->visualRect(m->index(0, 0)).center());
    EXPECT_EQ(valeurs(), (std::vector<std::string>{"3A", "4B"}));

    // The tab's button deploys every class, then folds them all.
    auto* bouton =
        e.Frame.PageControl->widget(onglet)->findChild<QToolButton*>(QStringLiteral("BoutonDeploiement"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(bouton->isVisibleTo(e.Frame.PageControl->widget(onglet)));
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(m->rowCount(), 7);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(m->rowCount(), 2);
}

// The tabs stand in the order of the kinds, deleted lines before refused ones; the active list's
// columns share the list's width and follow it when the frame is resized.
TEST(FrameRapportDetaille, TheTabsFollowTheKindsAndTheColumnsFillTheList) {
    TFrameRapportEssai e;
    EXPECT_EQ(e.Frame.Genres, (std::vector<int>{tlrCreation, tlrCreationAvecCorrection, tlrModification, tlrSuppression,
                                                tlrRefus, tlrExistants, tlrCreationAutre, tlrModificationAutre}));
    ASSERT_EQ(e.Frame.PageControl->currentIndex(), 0);
    QTableView* liste = e.Frame.Listes[0];
    auto total = [&] {
        int t = 0;
        for (int c = 0; c < liste->model()->columnCount(); ++c) t += liste->columnWidth(c);
        return t;
    };
    const int colonnes = liste->model()->columnCount();
    ASSERT_EQ(colonnes, 2);
    EXPECT_NEAR(total(), liste->width() - 20, colonnes);
    e.Frame.resize(1300, 400);
    QApplication::processEvents();
    EXPECT_NEAR(total(), liste->width() - 20, colonnes) << "after the resize";
    EXPECT_GT(liste->width(), 1000);
}

// A click on a refused line's cell opens its explanation beside the pointer without holding the
// report; a click on a cell without message closes it, and so does the pointer leaving the list.
TEST(FrameRapportDetaille, TheExplanationBoxGoesWithThePointer) {
    TFrameRapportEssai e;
    int refus = -1, cree = -1;
    for (size_t i = 0; i < e.Frame.Genres.size(); ++i) {
        if (e.Frame.Genres[i] == tlrRefus && refus < 0) refus = int(i);
        if (e.Frame.Genres[i] == tlrCreation) cree = int(i);
    }
    ASSERT_GE(refus, 0);
    ASSERT_GE(cree, 0);
    auto cliquer = [&](int AOnglet) {
        e.Frame.PageControl->setCurrentIndex(AOnglet);
        QTableView* liste = e.Frame.Listes[size_t(AOnglet)];
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 0)).center());
        return liste;
    };
    QTableView* liste = cliquer(refus);
    ASSERT_NE(e.Frame.Explication(), nullptr);
    EXPECT_TRUE(e.Frame.Explication()->isVisible());
    EXPECT_FALSE(e.Frame.Explication()->isModal());
    EXPECT_TRUE(e.Frame.isEnabled()) << "the report stays usable";
    QEvent quitte(QEvent::Leave);
    QApplication::sendEvent(liste, &quitte);
    EXPECT_EQ(e.Frame.Explication(), nullptr);
    cliquer(refus);
    ASSERT_NE(e.Frame.Explication(), nullptr);
    cliquer(cree);
    EXPECT_EQ(e.Frame.Explication(), nullptr) << "a created line explains nothing";
}

// A refused line says why beside it, without a click: the refused tab's last column holds the
// reason the import gave (what the preview's hint tells), and so does the hint of each of its cells.
TEST(FrameRapportDetaille, ARefusedLineShowsItsReasonInAColumnAndInItsCellsHints) {
    TFrameRapportEssai e;
    const auto genre = std::ranges::find(e.Frame.Genres, int(tlrRefus));
    ASSERT_NE(genre, e.Frame.Genres.end());
    QTableView* liste = e.Frame.Listes[size_t(genre - e.Frame.Genres.begin())];
    const QAbstractItemModel* m = liste->model();
    const int motif = m->columnCount() - 1;
    EXPECT_EQ(m->headerData(motif, Qt::Horizontal).toString().toStdString(), "Motif du refus");
    const std::string raison = m->index(0, motif).data().toString().toStdString();
    EXPECT_EQ(raison, "Le champ obligatoire \"Code\" est vide");
    EXPECT_EQ(m->index(0, 0).data(Qt::ToolTipRole).toString().toStdString(), raison);
    // A click on the reason explains the line as its other cells do.
    QString texte;
    EXPECT_TRUE(e.Frame.ExpliquerCellule(int(genre - e.Frame.Genres.begin()), 0, motif, nullptr, &texte));
    EXPECT_TRUE(texte.contains(QString::fromStdString(raison)));
}

// Over the main lists a hand shows where a click explains a cell: any cell of a refused line,
// a corrected cell with its message; not a created line's cells.
TEST(FrameRapportDetaille, ThePointerShowsTheCellsThatExplainThemselves) {
    TFrameRapportEssai e;
    auto liste = [&](int AGenre) -> QTableView* {
        for (size_t i = 0; i < e.Frame.Genres.size(); ++i)
            if (e.Frame.Genres[i] == AGenre) {
                e.Frame.PageControl->setCurrentIndex(int(i));
                return e.Frame.Listes[i];
            }
        return nullptr;
    };
    QTableView* refus = liste(tlrRefus);
    ASSERT_NE(refus, nullptr);
    EXPECT_EQ(TFrameRapportEssai::Curseur(refus, 0, 0), Qt::PointingHandCursor);
    QTableView* corrige = liste(tlrCreationAvecCorrection);
    ASSERT_NE(corrige, nullptr);
    const int code = 0, libelle = 1;
    EXPECT_EQ(TFrameRapportEssai::Curseur(corrige, 0, code), Qt::PointingHandCursor) << "its message";
    EXPECT_EQ(TFrameRapportEssai::Curseur(corrige, 0, libelle), Qt::ArrowCursor);
    QTableView* cree = liste(tlrCreation);
    ASSERT_NE(cree, nullptr);
    EXPECT_EQ(TFrameRapportEssai::Curseur(cree, 0, 0), Qt::ArrowCursor);
}

} // namespace
