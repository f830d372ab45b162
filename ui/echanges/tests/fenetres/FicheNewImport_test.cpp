// The text import window over the clipboard's text, without a base: the kinds every user may
// import, "Importer" enabled once the mandatory field is mapped, another separator reading the
// columns again, and a saved format bringing back the kind, the separator and the mapping.

#include "ui/echanges/importtexte/FicheNewImport.h"

#include "exchange/framework/VuesImportExport.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/shell/PlacementFenetres.h"

#include "ui/echanges/FicheModaleEchange.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const String cTexte = u"HG,x;Histoire\r\nLAT,y;Latin\r\n";

// Placements kept in memory.
struct TMagasinEssai : IMagasinPlacements {
    QString Lire(const QString& ACle, const QString& ANom) override { return Valeurs.value(ACle + u'/' + ANom); }
    void Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) override {
        Valeurs[ACle + u'/' + ANom] = AValeur;
    }
    QMap<QString, QString> Valeurs;
};

int Position(TFicheNewImport& F, const char16_t* ANom) { return F.Catalogue()->ViewTable()->GetPositionChampParNom(ANom); }

TEST(FicheNewImport, TheMandatoryFieldEnablesTheImportAndASavedFormatBringsTheMappingBack) {
    QTemporaryDir dossier;
    const String format = STexte(QDir(dossier.path()).filePath(QStringLiteral("matieres.xml")));
    TMagasinEssai magasin;
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.MagasinPlacements = &magasin;
        f.show();
        EXPECT_FALSE(f.PanelChoixSource->isVisible()) << "no file for the clipboard";
        EXPECT_EQ(f.CBChoixDonnees->currentText().toStdString(), "Matières");
        ASSERT_EQ(f.Selection()->NombreColonnes(), 2);
        EXPECT_FALSE(f.BtnImporter->isEnabled());
        f.Selection()->ChoisirChamp(1, Position(f, u"LIBELLE"));
        EXPECT_TRUE(f.BtnImporter->isEnabled());
        f.Selection()->ChoisirChamp(0, Position(f, u"CODE"));
        // A comma reads three columns; the first two keep their fields by rank.
        f.ChoisirSeparateur(u',');
        ASSERT_EQ(f.Selection()->NombreColonnes(), 2);
        EXPECT_EQ(f.Selection()->Texte(0, 1).toStdString(), "x;Histoire");
        f.ChoisirSeparateur(u';');
        EXPECT_TRUE(f.Separateurs[1]->Checked());
        ASSERT_TRUE(f.EnregistrerFormat(format));
        EXPECT_EQ(f.LabelNomFormat->text().toStdString(), "matieres.xml");
    }
    TFicheNewImport f(true, nullptr, cTexte);
    f.MagasinPlacements = &magasin;
    f.show();
    f.ChoisirSeparateur(u'\t');
    EXPECT_EQ(f.Selection()->NombreColonnes(), 1);
    ASSERT_TRUE(f.OuvrirFormat(format));
    EXPECT_TRUE(f.Separateurs[1]->Checked()) << "the separator saved";
    ASSERT_EQ(f.Selection()->NombreColonnes(), 2);
    EXPECT_EQ(f.Selection()->Titre(0).toStdString(), "Code");
    EXPECT_EQ(f.Selection()->Titre(1).toStdString(), "* Libellé");
    EXPECT_TRUE(f.BtnImporter->isEnabled());
    EXPECT_FALSE(f.OuvrirFormat(u"/nonexistent/format.xml") && f.Selection()->NombreColonnes() != 2);
}

// Where the window was left is where it opens again.
TEST(FicheNewImport, TheWindowOpensWhereItWasLeft) {
    TMagasinEssai magasin;
    QPoint laissee;
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.MagasinPlacements = &magasin;
        f.show();
        f.move(QPoint(11, 7)); // within the offscreen desktop
        QApplication::processEvents();
        laissee = f.pos();
        f.SetModalResult(cResultatOK);
    }
    ASSERT_FALSE(magasin.Valeurs.isEmpty());
    TFicheNewImport f(true, nullptr, cTexte);
    f.MagasinPlacements = &magasin;
    f.show();
    EXPECT_EQ(f.pos(), laissee);
}

} // namespace
