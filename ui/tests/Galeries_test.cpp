// The galleries of the window module render every picture they name, and the widgets of each
// picture show none of the faults a person sees first (a child outside its parent, a caption
// wider than its control, two sibling controls overlapping): a fault fails the gallery. What the
// pictures show is for a person to look at, through scripts/screenshots; they are drawn here in
// the font the screenshots use.

#include "ui/tests/GalerieEssai.h"

#include <QImage>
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
