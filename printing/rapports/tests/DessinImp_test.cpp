// The drawing helpers on an image, pixel by pixel where the figure is exact (hatching,
// parallelograms, ellipses, images in grey) and by the ink's bounds for turned text; the
// rectangle arithmetic of squares, reductions and image fitting as tables.

#include "printing/rapports/DessinImp.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void Application() {
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "tlx";
        static char* argv[] = {nom, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

// A white image and a painter on it, without antialiasing: every figure is whole pixels.
class Toile {
public:
    Toile(int32_t ALargeur, int32_t AHauteur) : Image(ALargeur, AHauteur, QImage::Format_RGB32) {
        Application();
        Image.fill(Qt::white);
        Peintre.begin(&Image);
        Peintre.setRenderHint(QPainter::Antialiasing, false);
        Peintre.setRenderHint(QPainter::TextAntialiasing, false);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(20);
        Peintre.setFont(f);
    }
    QImage& Fini() {
        Peintre.end();
        return Image;
    }
    // The bounds of the pixels that are not white.
    static QRect Encre(const QImage& AImage) {
        QRect r;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x)
                if (AImage.pixel(x, y) != qRgb(255, 255, 255)) r = r.united(QRect(x, y, 1, 1));
        return r;
    }

    QImage Image;
    QPainter Peintre;
};

TEST(DessinImp, HachuresPixelParPixel) {
    struct TCas {
        int32_t Espacement, Epaisseur, Depart;
    };
    // The plain case, a start one stroke along, and a start past the spacing that begins with a
    // thinner stroke at the left edge.
    for (const TCas c : {TCas{5, 1, 0}, TCas{6, 2, 3}, TCas{5, 2, 4}}) {
        SCOPED_TRACE(testing::Message() << c.Espacement << " " << c.Epaisseur << " " << c.Depart);
        Toile t(40, 30);
        const QRect r(7, 5, 20, 12);
        t.Peintre.setPen(Qt::green);
        TDessinImp::TracerHachureRect(t.Peintre, r, c.Espacement, Qt::black, c.Epaisseur, c.Depart);
        EXPECT_EQ(t.Peintre.pen().color(), QColor(Qt::green));
        const QImage& image = t.Fini();
        int32_t fautes = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int32_t d = x + y - r.left() - r.top() - c.Depart;
                const bool encre =
                    r.contains(x, y) && ((d % c.Espacement) + c.Espacement) % c.Espacement < c.Epaisseur;
                fautes += (image.pixel(x, y) == qRgb(0, 0, 0)) != encre;
            }
        EXPECT_EQ(fautes, 0);
    }
}

TEST(DessinImp, ParallelogrammeEtEllipses) {
    Toile t(100, 60);
    // 45 degrees, one height up: the bottom edge from (10, 30), the top edge 20 pixels right.
    TDessinImp::EncadrerParallelogramme(t.Peintre, QRect(10, 10, 40, 20), 45, 1, Qt::red);
    TDessinImp::DessinerEllipseSurCanvas(t.Peintre, 80, 30, 10, 20, Qt::SolidLine, Qt::blue, Qt::green);
    TDessinImp::DessinerCercleSurCanvas(t.Peintre, 8, 50, 5, Qt::SolidLine, Qt::blue, QColor());
    EXPECT_EQ(t.Peintre.brush().style(), Qt::NoBrush);
    const QImage& i = t.Fini();
    EXPECT_EQ(i.pixelColor(14, 28), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(45, 12), QColor(Qt::red));
    EXPECT_EQ(i.pixelColor(14, 12), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(66, 28), QColor(Qt::white));
    const auto bleuEntre = [&](QPoint ADe, QPoint AA) {
        for (QPoint p = ADe;; p += QPoint(AA.x() > ADe.x(), AA.y() > ADe.y())) {
            if (i.pixelColor(p) == QColor(Qt::blue)) return true;
            if (p == AA) return false;
        }
    };
    // Filled within its outline, ten across and twenty down from its centre.
    EXPECT_EQ(i.pixelColor(80, 30), QColor(Qt::green));
    EXPECT_EQ(i.pixelColor(80, 13), QColor(Qt::green));
    EXPECT_TRUE(bleuEntre({80, 8}, {80, 12}));
    EXPECT_TRUE(bleuEntre({88, 30}, {92, 30}));
    EXPECT_EQ(i.pixelColor(80, 53), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(93, 30), QColor(Qt::white));
    // The circle is not filled.
    EXPECT_EQ(i.pixelColor(8, 50), QColor(Qt::white));
    EXPECT_TRUE(bleuEntre({11, 50}, {14, 50}));
}

TEST(DessinImp, ImageSurSonFondEtEnGris) {
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0, 0, 0, 0));
    source.setPixel(1, 0, qRgb(255, 0, 0));
    Toile t(4, 1);
    TDessinImp::DessinerImageSurCanvas(t.Peintre, QRect(0, 0, 2, 1), source, false, Qt::blue);
    t.Peintre.setBrush(QColor(200, 100, 0));
    // Grey: 0.3 x 255 = 76.5, rounded to the even 76; the transparent pixel on the brush's
    // colour: 0.3 x 200 + 0.59 x 100 = 119.
    TDessinImp::DessinerImageSurCanvas(t.Peintre, QRect(2, 0, 2, 1), source, true,
                                       TDessinImp::CouleurFondPinceau());
    const QImage& i = t.Fini();
    EXPECT_EQ(i.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(i.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(i.pixel(2, 0), qRgb(119, 119, 119));
    EXPECT_EQ(i.pixel(3, 0), qRgb(76, 76, 76));
}

TEST(DessinImp, CarresReductionsEtPlaceDesImages) {
    struct TCarre {
        QRect Rect;
        double Rapport;
        QRect Attendu;
    };
    for (const TCarre& c : {TCarre{QRect(0, 0, 100, 40), 1, QRect(30, 0, 40, 40)},
                            TCarre{QRect(10, 10, 40, 100), 0.5, QRect(20, 50, 20, 20)},
                            // 0.25 x 10 = 2.5 rounds to the even 2.
                            TCarre{QRect(0, 0, 10, 30), 0.25, QRect(4, 14, 2, 2)}})
        EXPECT_EQ(TDessinImp::ReductionCarre(c.Rect, c.Rapport), c.Attendu) << c.Rapport;
    struct TReduction {
        QRect Rect;
        double Taux;
        QRect Attendu;
    };
    for (const TReduction& c : {TReduction{QRect(0, 0, 100, 50), 0.5, QRect(25, 12, 50, 26)},
                                TReduction{QRect(10, 10, 20, 20), 1, QRect(10, 10, 20, 20)},
                                // Sides that would cross stop where they meet.
                                TReduction{QRect(0, 0, 10, 10), -1, QRect(10, 10, 0, 0)}})
        EXPECT_EQ(TDessinImp::ReduireRect(c.Rect, c.Taux), c.Attendu) << c.Taux;
    Toile t(1, 1);
    const QImage large(200, 100, QImage::Format_RGB32);
    struct TPlace {
        QRect Rect;
        TAlignment Align;
        QRect Attendu;
    };
    for (const TPlace& c : {TPlace{QRect(0, 0, 100, 100), taLeftJustify, QRect(0, 25, 100, 50)},
                            TPlace{QRect(0, 0, 300, 100), taLeftJustify, QRect(0, 0, 200, 100)},
                            TPlace{QRect(0, 0, 300, 100), taRightJustify, QRect(100, 0, 200, 100)},
                            TPlace{QRect(0, 0, 301, 100), taCenter, QRect(50, 0, 200, 100)}})
        EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(t.Peintre, c.Rect, large, c.Align), c.Attendu);
    EXPECT_EQ(TDessinImp::GetRectangleLimiteImage(t.Peintre, QRect(1, 2, 3, 4), QImage(), taCenter),
              QRect(1, 2, 3, 4));
}

// A line ends at a lone LF or CR as it does at CR LF: the same two lines, the same ink; on one
// line the text would be half as tall.
TEST(DessinImp, UnSautDeLigneSeulCoupeLaLigneCommeCRLF) {
    const QRect r(10, 10, 280, 180);
    const auto encre = [&](const String& ATexte) {
        Toile t(300, 200);
        EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(t.Peintre, r, ATexte, taLeftJustify, taLeftJustify, 0, u" ", u"."));
        return Toile::Encre(t.Fini());
    };
    const QRect attendu = encre(u"Salle B12\r\nBâtiment Sud");
    ASSERT_TRUE(attendu.isValid());
    EXPECT_GT(attendu.height(), encre(u"Salle B12 Bâtiment Sud").height() * 3 / 2);
    for (const String& texte : {String(u"Salle B12\nBâtiment Sud"), String(u"Salle B12\rBâtiment Sud")}) {
        SCOPED_TRACE(ToUtf8(texte));
        EXPECT_EQ(encre(texte), attendu);
    }
}

// A text cut to its box loses whole characters: a name with an ideograph of the supplementary
// planes or an emoji, cut at every width, never leaves half of one, which the PDF carried as a
// replacement character before the marker.
TEST(DessinImp, UnTexteCoupeNeGardePasDeDemiCaractere) {
    Application();
    const std::string fichier = (std::filesystem::temp_directory_path() /
                                 ("tlx-coupe-" + std::to_string(getpid()) + ".pdf")).string();
    {
        QPdfWriter pdf(QString::fromStdString(fichier));
        QPainter p(&pdf);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(40);
        p.setFont(f);
        for (int32_t largeur = 20; largeur < 2000; largeur += 7) {
            if (largeur > 20) pdf.newPage();
            TDessinImp::EcrireTexte(p, QRect(0, 0, largeur, 100), u"Zoé \U00020BB7😀😀😀😀😀😀😀", taLeftJustify,
                                    taLeftJustify, true, u".");
        }
    }
    std::string texte;
    if (FILE* lecture = popen(("pdftotext '" + fichier + "' - 2>&1").c_str(), "r")) {
        char tampon[4096];
        for (size_t n; (n = fread(tampon, 1, sizeof tampon, lecture)) > 0;) texte.append(tampon, n);
        pclose(lecture);
    }
    std::remove(fichier.c_str());
    EXPECT_NE(texte.find("Zoé"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("\xEF\xBF\xBD"), std::string::npos) << texte;
}

// A word longer than a line is cut between whole characters: the accents of a name saved
// decomposed stay on their letters, an emoji or a supplementary ideograph is not split in two;
// the lines put back together give the word.
TEST(DessinImp, UnMotCoupeEntreDeuxCaracteresEntiers) {
    Toile t(10, 10);
    const String mot = u"E\u0301lo\u0308i\u0308seMarie-Ange\U00020BB7\U00020BB7😀😀😀Le\u0301a";
    for (int32_t largeur = 30; largeur <= 400; ++largeur) {
        SCOPED_TRACE(largeur);
        std::vector<String> lignes;
        EXPECT_TRUE(TDessinImp::DecomposerTexte(t.Peintre, mot, largeur, u" ", lignes));
        String ensemble;
        for (const String& l : lignes) {
            ASSERT_FALSE(l.empty());
            const char16_t premier = l.front(), dernier = l.back();
            EXPECT_FALSE(premier >= 0xDC00 && premier <= 0xDFFF) << ToUtf8(l);
            EXPECT_FALSE(dernier >= 0xD800 && dernier <= 0xDBFF) << ToUtf8(l);
            EXPECT_FALSE(premier == 0x301 || premier == 0x308) << ToUtf8(l);
            ensemble += l;
        }
        EXPECT_EQ(ToUtf8(ensemble), ToUtf8(mot));
    }
}

// Bottom to top: the ink is taller than wide, inside the rectangle, against the side asked.
TEST(DessinImp, TexteVertical) {
    const QRect r(20, 10, 60, 180);
    struct TCas {
        TAlignment Horiz, Vert;
    };
    for (const TCas c : {TCas{taLeftJustify, taLeftJustify}, TCas{taRightJustify, taRightJustify},
                         TCas{taCenter, taCenter}}) {
        SCOPED_TRACE(int(c.Horiz));
        Toile t(100, 200);
        TDessinImp::EcrireTexteVertical(t.Peintre, r, u"Mathématiques", c.Horiz, c.Vert, false, u".");
        const QRect encre = Toile::Encre(t.Fini());
        ASSERT_TRUE(encre.isValid());
        EXPECT_GT(encre.height(), 2 * encre.width());
        EXPECT_TRUE(r.contains(encre))
            << encre.x() << "," << encre.y() << " " << encre.width() << "x" << encre.height();
        const int32_t milieuX = encre.center().x(), milieuY = encre.center().y();
        if (c.Horiz == taLeftJustify) { EXPECT_LT(milieuX, r.center().x()); }
        if (c.Horiz == taRightJustify) { EXPECT_GT(milieuX, r.center().x()); }
        if (c.Horiz == taCenter) { EXPECT_NEAR(milieuX, r.center().x(), 6); }
        if (c.Vert == taLeftJustify) { EXPECT_LT(encre.top() - r.top(), 8); }
        if (c.Vert == taRightJustify) { EXPECT_LT(r.bottom() - encre.bottom(), 8); }
        if (c.Vert == taCenter) { EXPECT_NEAR(milieuY, r.center().y(), 6); }
    }
    // Too long for the height: cut, its marker at the top.
    Toile t(100, 200);
    TDessinImp::EcrireTexteVertical(t.Peintre, QRect(0, 100, 40, 60), u"Sciences de la vie et de la Terre",
                                    taLeftJustify, taRightJustify, true, u".");
    const QRect encre = Toile::Encre(t.Fini());
    EXPECT_GE(encre.top(), 100);
    EXPECT_LE(encre.bottom(), 160);
}

TEST(DessinImp, TaillesDesTextesTournes) {
    Toile t(10, 10);
    QPainter& c = t.Peintre;
    const String texte = u"Emploi du temps";
    const QRect r(0, 0, 300, 40);
    // Vertical text fits the rectangle turned a quarter.
    EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, QRect(0, 0, 40, 300), texte, true),
              TDessinImp::CalculerTaillePolice(c, r, texte));
    // Unturned, the one-line fit; turned 45 degrees the diagonal must fit the 40 pixels.
    const int32_t droit = TDessinImp::CalculerTaillePolice(c, r, texte);
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceAvecAngle(c, r, texte, 0), -droit);
    const int32_t tourne = -TDessinImp::CalculerTaillePoliceAvecAngle(c, r, texte, 45);
    EXPECT_EQ(c.font().pixelSize(), 20);
    EXPECT_GT(tourne, 0);
    EXPECT_LT(tourne, droit);
    QFont f = c.font();
    f.setPixelSize(tourne);
    c.setFont(f);
    const double cx = TDessinImp::LargeurTexte(c, texte), cy = TDessinImp::HauteurTexte(c);
    EXPECT_LE(std::lround(std::sin(std::atan2(cy, cx) + M_PI / 4) * std::hypot(cx, cy)), 40);
    f.setPixelSize(20);
    c.setFont(f);
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceAvecAngle(c, QRect(0, 0, 0, 40), texte, 45), 0);
    EXPECT_EQ(c.font().pixelSize(), 20);
    // Several lines: the widest one decides; none, the font's own height.
    const std::vector<String> lignes = {u"6A", u"Histoire-géographie", u"S12"};
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 80, lignes),
              TDessinImp::CalculerTaillePolice(c, QRect(0, 0, 80, 21), u"Histoire-géographie"));
    EXPECT_EQ(TDessinImp::CalculerTaillePoliceMultiLigne(c, 80, {}), 20);
}

TEST(DessinImp, TexteIncline) {
    // A quarter turn from the bottom left: up from one font height above the bottom, the text's
    // height to the right of the left edge.
    Toile t(100, 200);
    const QRect r(30, 20, 60, 170);
    TDessinImp::EcrireTexteIncline(t.Peintre, r, u"Lundi", 90);
    EXPECT_EQ(t.Peintre.font().pixelSize(), 20);
    const QRect encre = Toile::Encre(t.Fini());
    ASSERT_TRUE(encre.isValid());
    EXPECT_GT(encre.height(), encre.width());
    EXPECT_GE(encre.left(), 30);
    EXPECT_LE(encre.right(), 30 + 24);
    EXPECT_LE(encre.bottom(), 190 - 20);
    EXPECT_GE(encre.bottom(), 190 - 20 - 6);
    // Bold from the bold weight only.
    const QFont modele(QStringLiteral("Liberation Sans"), 12, QFont::DemiBold);
    const TPoliceInclinee p = TDessinImp::CreerPoliceInclinee(modele, 450);
    EXPECT_EQ(p.Angle, 450);
    EXPECT_EQ(p.Police.weight(), QFont::Normal);
    EXPECT_EQ(p.Police.pointSize(), 12);
    EXPECT_EQ(TDessinImp::CreerPoliceInclinee(QFont(modele.family(), 12, QFont::Black), 0).Police.weight(),
              QFont::Bold);
}

} // namespace
