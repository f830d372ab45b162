// The choice of a document to view, offscreen: an import document hides the option box; an
// export document shows it, and with its association asked "Visionner" waits for an import
// document, warning against any other.

#include "ui/echanges/FicheVisionneurSTS.h"

#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqGroupBox.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

QString Ecrire(const QTemporaryDir& ADossier, const char* ANom, const std::string& AOctets) {
    const QString chemin = ADossier.filePath(QString::fromLatin1(ANom));
    std::ofstream(chemin.toStdString(), std::ios::binary) << AOctets;
    return chemin;
}

TEST(FicheVisionneurSTSWeb, TheOptionBoxFollowsTheKindOfDocument) {
    QTemporaryDir dossier;
    const QString import = Ecrire(dossier, "sts.xml", "<STS_TLX><PARAMETRES/></STS_TLX>");
    const QString exportation = Ecrire(dossier, "tlx.xml", "<TLX_STS><PARAMETRES/></TLX_STS>");
    const QString casse = Ecrire(dossier, "casse.xml", "<STS_TLX>");
    TFicheVisionneurSTSWeb fiche;
    fiche.show();
    EXPECT_FALSE(fiche.BtnVisionner()->isEnabled());
    EXPECT_FALSE(fiche.GroupBoxOption()->isVisible());

    fiche.EditPath()->setText(import);
    EXPECT_TRUE(fiche.EstFichierImport());
    EXPECT_FALSE(fiche.GroupBoxOption()->isVisible());
    EXPECT_TRUE(fiche.BtnVisionner()->isEnabled());

    fiche.EditPath()->setText(exportation);
    EXPECT_FALSE(fiche.EstFichierImport());
    EXPECT_TRUE(fiche.GroupBoxOption()->isVisible());
    EXPECT_TRUE(fiche.BtnVisionner()->isEnabled()) << "no association asked";

    fiche.CheckBoxAssocier()->SetChecked(true);
    EXPECT_TRUE(fiche.BtnParcourirAssocier()->isEnabled());
    EXPECT_FALSE(fiche.BtnVisionner()->isEnabled()) << "the associated document is missing";
    fiche.EditPathAssocier()->setText(exportation);
    EXPECT_TRUE(fiche.LabelVerification()->isVisible());
    EXPECT_FALSE(fiche.BtnVisionner()->isEnabled());
    fiche.EditPathAssocier()->setText(casse);
    EXPECT_TRUE(fiche.LabelVerification()->isVisible()) << "not well formed: no import document";
    fiche.EditPathAssocier()->setText(import);
    EXPECT_FALSE(fiche.LabelVerification()->isVisible());
    EXPECT_TRUE(fiche.BtnVisionner()->isEnabled());
    EXPECT_TRUE(fiche.Associer());

    fiche.BtnAnnuler()->click();
    EXPECT_EQ(fiche.ModalResult(), cModalAnnuler);
}

} // namespace
