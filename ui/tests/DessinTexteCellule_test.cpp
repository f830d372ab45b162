// The cells' text drawing: where a text goes in its cell, the embossed disabled text, the
// hatching's colours, the turned text's length.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/tests/UiEssai.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The leftmost and rightmost columns holding a pixel other than white.
std::pair<int, int> Etendue(const QImage& AImage) {
    int gauche = AImage.width(), droite = -1;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (QColor(AImage.pixel(x, y)) != QColor(Qt::white)) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
    return {gauche, droite};
}

TEST(DessinTexteCellule, ACentredTextTooWideForItsCellStartsFromTheLeftAndStaysCentredWhenWrapped) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QString court = QStringLiteral("6e A"), long_ = QStringLiteral("Sciences de la vie et de la Terre");
    struct Cas {
        QString texte;
        uint16_t format;
        QRect attendu;
    };
    const QRect cellule(10, 0, 60, 20);
    const Cas cas[] = {
        {court, DT_CENTER, cellule},
        {long_, DT_CENTER, cellule.adjusted(3, 0, -3, 0)},
        {long_, DT_CENTER | DT_WORDBREAK, cellule.adjusted(3, 0, -3, 0)},
        {long_, DT_LEFT, cellule},
    };
    for (const Cas& c : cas) EXPECT_EQ(DessinerTexteFormate(p, cellule, c.texte, c.format), c.attendu) << c.format;
    p.end();
    // The long single-line text: from the left of the narrowed cell, cut at its right.
    image.fill(Qt::white);
    p.begin(&image);
    p.setPen(Qt::black);
    DessinerTexteFormate(p, cellule, long_, DT_CENTER);
    p.end();
    const auto [gauche, droite] = Etendue(image);
    EXPECT_GE(gauche, 13);
    EXPECT_LE(gauche, 15);
    EXPECT_LE(droite, 66);
    EXPECT_EQ(DrapeauxQt(DT_CENTER | DT_SINGLELINE | DT_NOPREFIX) & Qt::TextShowMnemonic, 0) << "& drawn as is";
}

TEST(DessinTexteCellule, AnEmptyMultiLineTextOnlyFillsAndADisabledOneIsEmbossed) {
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(QColor(Qt::yellow));
    EXPECT_EQ(DessinerTexteMultiLigneCentre(p, QRect(0, 0, 100, 40), QString(), true), QRect(0, 0, 100, 40));
    p.end();
    EXPECT_EQ(QColor(image.pixel(50, 20)), QColor(Qt::yellow));
    image.fill(Qt::white);
    p.begin(&image);
    p.setBrush(QColor(Qt::white));
    p.setPen(Qt::black);
    QFont net = p.font();
    net.setStyleStrategy(QFont::NoAntialias);
    p.setFont(net);
    const QRect centre = DessinerTexteMultiLigneCentre(p, QRect(0, 0, 100, 40), QStringLiteral("Absent"), false);
    p.end();
    EXPECT_GT(centre.x(), 0);
    EXPECT_GT(centre.y(), 0);
    // Drawn in the palette's light and dark shades, not in the pen's black.
    bool noir = false, trace = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            noir |= QColor(image.pixel(x, y)) == QColor(Qt::black);
            trace |= QColor(image.pixel(x, y)) != QColor(Qt::white);
        }
    EXPECT_TRUE(trace);
    EXPECT_FALSE(noir);
}

TEST(DessinTexteCellule, TheHatchingStartsWithThePensColourThenAlternates) {
    // On the top row the lines start at d - 1 for d = 10, 20, 30, 40 (the one of d = 0 is a
    // point outside): the pen's colour draws that first one, the second follows it.
    for (const auto& [depart, deuxieme, troisieme] :
         {std::tuple{QColor(Qt::blue), QColor(Qt::red), QColor(Qt::green)},
          std::tuple{QColor(Qt::red), QColor(Qt::green), QColor(Qt::red)}}) {
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(depart);
        DessinerHachuresAlternees(p, QRect(0, 0, 40, 10), 10, Rvb(255, 0, 0), Rvb(0, 255, 0));
        p.end();
        EXPECT_EQ(QColor(image.pixel(9, 0)), deuxieme) << depart.name().toStdString();
        EXPECT_EQ(QColor(image.pixel(19, 0)), troisieme) << depart.name().toStdString();
        EXPECT_EQ(QColor(image.pixel(29, 0)), deuxieme) << depart.name().toStdString();
    }
}

TEST(DessinTexteCellule, OnAListsCanvasTheTextsReachTheExport) {
    // The copy's canvas keeps what the cells write.
    TCanvasExportCSV export_;
    export_.Police = QFont(QStringLiteral("Arial"));
    DessinerTexteFormate(export_, QRect(0, 0, 30, 20), QStringLiteral("Sciences physiques"), DT_CENTER);
    DessinerTexteMultiLigneCentre(export_, QRect(0, 0, 80, 40), QStringLiteral("Salle 12"), false);
    EXPECT_EQ(export_.GetTexte(), QStringLiteral("Sciences physiques Salle 12 Salle 12")) << "the embossed text twice";
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TCanevasQPainter canevas(p, QRect());
    canevas.CouleurStylo = QColor(Qt::red);
    DessinerHachuresAlternees(canevas, QRect(0, 0, 40, 10), 10, Rvb(255, 0, 0), Rvb(0, 255, 0));
    p.end();
    EXPECT_EQ(QColor(image.pixel(9, 0)), QColor(Qt::green));
    EXPECT_EQ(QColor(image.pixel(19, 0)), QColor(Qt::red));
}

TEST(DessinTexteCellule, ATurnedTextDrawsItsFirst255Characters) {
    const QString texte(300, u'm');
    QImage image(4000, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    DessinerTexteOriente(p, QRect(0, 0, 4000, 40), 0, 30, 0, texte);
    const int largeur = p.fontMetrics().horizontalAdvance(texte.left(255));
    const int deux = p.fontMetrics().horizontalAdvance(QStringLiteral("mm"));
    p.end();
    const auto [gauche, droite] = Etendue(image);
    EXPECT_LT(droite, largeur + 2);
    EXPECT_GT(droite, largeur - deux);
    (void)gauche;
}

} // namespace
