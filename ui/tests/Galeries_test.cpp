// The galleries of the window module render every picture they name, and the widgets of each
// picture show none of the faults a person sees first (a child outside its parent, a caption
// wider than its control, two sibling controls overlapping): a fault fails the gallery. What the
// pictures show is for a person to look at, through scripts/screenshots; they are drawn here in
// the font the screenshots use.

#include "ui/controls/OutilsAffichage.h"
#include "ui/tests/GalerieEssai.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct TCasGalerie {
    const char* Nom;
    std::function<bool(const QString&)> Rendre;
    std::vector<const char*> Images;
    int LargeurMin;
};

void PrintTo(const TCasGalerie& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }

class Galeries : public testing::TestWithParam<TCasGalerie> {
    TPoliceGalerieEssai FPolice;
};

} // namespace

TEST_P(Galeries, WriteEachPictureWithoutAFault) {
    const TCasGalerie& cas = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(cas.Rendre(dossier.path())) << "a picture not written, or a fault said on the error output";
    for (const char* nom : cas.Images) {
        const QImage image(dossier.filePath(QString::fromLatin1(nom) + QStringLiteral(".png")));
        EXPECT_FALSE(image.isNull()) << nom;
        EXPECT_GT(image.width(), cas.LargeurMin) << nom;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Module, Galeries,
    testing::Values(TCasGalerie{"c81", RendreGalerieC81,
                                {"calendrier-olive", "date-ouverte-olive", "onglets", "groupes", "liste", "calendrier-bleuet",
                                 "date-ouverte-bleuet"},
                                200},
                    TCasGalerie{"c83", RendreGalerieC83,
                                {"patience-souris", "patience-bleuet", "saisie-souris", "saisie-bleuet", "liste-souris",
                                 "liste-bleuet"},
                                250},
                    TCasGalerie{"c84", RendreGalerieC84, {"affichage", "affichage-admin", "menu-onglet", "attente"}, 300},
                    TCasGalerie{"c85", RendreGalerieC85,
                                {"disponibilites", "semaines", "marques", "arbre", "champs", "selection"},
                                200},
                    TCasGalerie{"c87", RendreGalerieC87,
                                {"boite-connexion-pilotage", "dialogue-compactage", "dialogue-repertoire",
                                 "options-dynamiques", "apropos"},
                                400}),
    [](const testing::TestParamInfo<TCasGalerie>& AInfo) { return std::string(AInfo.param.Nom); });

// The check itself, on a window with one fault of each kind beside what is not one.
TEST(DefautsDisposition, NamesEachFaultAndLeavesWhatIsMeant) {
    const TPoliceGalerieEssai police;
    QWidget fenetre;
    fenetre.resize(300, 200);
    auto* dehors = new QWidget(&fenetre);
    dehors->setObjectName(QStringLiteral("Dehors"));
    dehors->setGeometry(250, 10, 80, 20);
    auto* etroit = new QLabel(QStringLiteral("Un libellé bien plus long que sa place"), &fenetre);
    etroit->setGeometry(10, 40, 60, 20);
    auto* elide = new QLabel(QStringLiteral("Un libellé…"), &fenetre);
    elide->setGeometry(10, 70, 30, 20);
    auto* a = new QWidget(&fenetre);
    a->setObjectName(QStringLiteral("A"));
    a->setGeometry(100, 40, 50, 30);
    auto* b = new QWidget(&fenetre);
    b->setObjectName(QStringLiteral("B"));
    b->setGeometry(140, 60, 50, 30);
    auto* voulu = new QWidget(&fenetre);
    MarquerSuperpose(*voulu);
    voulu->setGeometry(100, 40, 90, 50);
    auto* cache = new QWidget(&fenetre);
    cache->setGeometry(0, 0, 400, 400);
    cache->hide();
    const std::vector<QString> defauts = DefautsDispositionGalerie(fenetre);
    ASSERT_EQ(defauts.size(), 3u) << QStringList(defauts.begin(), defauts.end()).join(u'\n').toStdString();
    EXPECT_TRUE(defauts[0].startsWith(u"hors de son parent") && defauts[0].contains(u"#Dehors")) << defauts[0].toStdString();
    EXPECT_TRUE(defauts[1].startsWith(u"texte coupé") && defauts[1].contains(u"bien plus long")) << defauts[1].toStdString();
    EXPECT_TRUE(defauts[2].startsWith(u"chevauche") && defauts[2].contains(u"#A") && defauts[2].contains(u"#B"))
        << defauts[2].toStdString();
}
