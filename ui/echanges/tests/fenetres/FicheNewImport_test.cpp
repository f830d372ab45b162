// The text import window over the clipboard's text, without a base: the kinds every user may
// import, "Importer" enabled once the mandatory field is mapped, another separator reading the
// columns again, and a saved format bringing back the kind, the separator and the mapping (in
// the next window too, the format used last being the user's preference).

#include "ui/echanges/importtexte/FicheNewImport.h"

#include "exchange/framework/VuesImportExport.h"
#include "host/PreferencesSession.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/echanges/importtexte/ExecutionImportTexte.h"
#include "ui/echanges/importtexte/FicheRapportDetaille.h"
#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"
#include "ui/echanges/importtexte/ViewImportBaseTlx.h"
#include "ui/shell/PlacementFenetres.h"
#include "users/DroitDeTlx.h"

#include "ui/echanges/FicheModaleEchange.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMap>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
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
    // The format saved last is a preference of the user's (in the run's own settings folder).
    DefinirClefPreferences(u"TLX Essai Import", 22, 0);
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
        EXPECT_EQ(f.LabelNomFormat->text().toStdString(), "matieres");
    }
    {
        // The next window starts with the format saved last, its separator and mapping.
        TFicheNewImport suivante(true, nullptr, cTexte);
        EXPECT_EQ(suivante.LabelNomFormat->text().toStdString(), "matieres");
        EXPECT_TRUE(suivante.Separateurs[1]->Checked());
        ASSERT_EQ(suivante.Selection()->NombreColonnes(), 2);
        EXPECT_EQ(suivante.Selection()->Titre(1).toStdString(), "* Libellé");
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

// The report window too opens where it was left, and its client area keeps room for the tabs.
TEST(FicheNewImport, TheReportWindowOpensWhereItWasLeftAndKeepsItsMinimum) {
    TMagasinEssai magasin;
    QPoint laissee;
    {
        TFicheRapportDetaille f(nullptr);
        f.MagasinPlacements = &magasin;
        f.InitialiserRapport(u"Matières");
        f.show();
        f.move(QPoint(13, 9));
        QApplication::processEvents();
        laissee = f.pos();
    }
    ASSERT_TRUE(magasin.Valeurs.contains(QStringLiteral("Windows/TFicheRapportDetaille")))
        << magasin.Valeurs.keys().join(u',').toStdString();
    TFicheRapportDetaille f(nullptr);
    f.MagasinPlacements = &magasin;
    f.InitialiserRapport(u"Matières");
    f.show();
    EXPECT_EQ(f.pos(), laissee);
    EXPECT_TRUE(f.Resizeable());
    f.resize(200, 150);
    QApplication::processEvents();
    EXPECT_GE(f.ClientWidth(), 600);
    EXPECT_GE(f.Frame->height(), 300);
}

// The messages shown, with their titles; and an end notice, which must not come, closed.
struct TMessagesEssai {
    static inline std::vector<std::pair<String, String>> Vus;
    static int32_t Repondre(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
        Vus.emplace_back(ATitre, AMessage);
        return 0;
    }
    TMessagesEssai() {
        Vus.clear();
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~TMessagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    ComPtr<IGestionMessageSimple> Reponses{new TGestionMessageSimpleCallback(Repondre, false, nullptr)};
    ComPtr<TPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(Reponses.get())};
};

// A source, a format that cannot be read or written: each failure told with its error under the
// window's title, and the previous source kept.
TEST(FicheNewImport, AFileOrFormatThatFailsIsToldAndThePreviousSourceKept) {
    TMessagesEssai messages;
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    const String source = STexte(d.filePath(QStringLiteral("matieres.csv")));
    std::ofstream(ToUtf8(source)) << "HG;Histoire\r\n";
    const String pasXml = STexte(d.filePath(QStringLiteral("format.xml")));
    std::ofstream(ToUtf8(pasXml)) << "ceci n'est pas un format";
    const String export_ = STexte(d.filePath(QStringLiteral("export.xml")));
    std::ofstream(ToUtf8(export_)) << "<?xml version=\"1.0\"?><EXPORT/>";
    TFicheNewImport f(false, nullptr);
    f.MagasinPlacements = nullptr;
    f.show();
    ASSERT_TRUE(f.OuvrirFichier(source));
    ASSERT_TRUE(messages.Vus.empty());
    const struct {
        const char* Cas;
        std::function<bool()> Action;
        String Message; // its start
    } cas[] = {
        {"a source that is not there", [&] { return f.OuvrirFichier(STexte(d.filePath(QStringLiteral("absent.csv")))); },
         u""},
        {"a source that is a folder", [&] { return f.OuvrirFichier(STexte(dossier.path())); }, u""},
        {"a format that is no XML", [&] { return f.OuvrirFormat(pasXml); }, u""},
        {"an export's format", [&] { return f.OuvrirFormat(export_); },
         u"Le fichier " + export_ + u" n'est pas un format d'import."},
        {"a format in a folder that is not there",
         [&] { return f.EnregistrerFormat(STexte(d.filePath(QStringLiteral("absent/format.xml")))); }, u""},
    };
    f.Separateurs[1]->SetChecked(true);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TMessagesEssai::Vus.clear();
        EXPECT_FALSE(c.Action());
        ASSERT_EQ(TMessagesEssai::Vus.size(), 1u);
        EXPECT_FALSE(TMessagesEssai::Vus[0].second.empty());
        EXPECT_TRUE(TMessagesEssai::Vus[0].second.starts_with(c.Message)) << ToUtf8(TMessagesEssai::Vus[0].second);
        EXPECT_EQ(f.LabelNomFichier->text(), QTexte(source)) << "the previous source kept";
        EXPECT_TRUE(f.LabelNomFormat->text().isEmpty()) << "no format taken";
        EXPECT_TRUE(f.Separateurs[1]->Checked()) << "the options kept";
        EXPECT_EQ(f.Selection()->NombreColonnes(), 2);
    }
}

// An empty source: the import says it is impossible, imports nothing and shows no end notice.
TEST(FicheNewImport, AnEmptySourceSaysTheImportIsImpossible) {
    TMessagesEssai messages;
    TFicheNewImport f(true, nullptr, u"");
    f.MagasinPlacements = nullptr;
    f.show();
    bool notice = false;
    QTimer fermeture;
    QObject::connect(&fermeture, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* n = dynamic_cast<TFicheTlxVoirRapport*>(w); n && n->isVisible()) {
                notice = true;
                n->SetModalResult(cResultatOK);
            }
    });
    fermeture.start(0);
    f.BtnImporterClick();
    EXPECT_FALSE(notice);
    EXPECT_EQ(TMessagesEssai::Vus,
              (std::vector<std::pair<String, String>>{
                  {u"Import des données", u"Import impossible: fichier vide ou contenu inexploitable"}}));
}

// A file that gives no column is told as soon as it is opened, not left to an empty preview and a
// greyed "Importer": an empty file, one a spreadsheet saved empty (its byte-order mark alone), one
// of blank lines. A file of columns is not.
TEST(FicheNewImport, AFileWithoutAnyColumnIsToldWhenOpened) {
    TMessagesEssai messages;
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    TFicheNewImport f(false, nullptr);
    f.MagasinPlacements = nullptr;
    f.show();
    const struct {
        const char* Cas;
        std::string Octets;
        bool Dit;
    } cas[] = {{"empty", "", true},
               {"a byte-order mark alone", "\xEF\xBB\xBF", true},
               {"blank lines", "\r\n\r\n", true},
               {"columns", "HG;Histoire\r\n", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TMessagesEssai::Vus.clear();
        const String fichier = STexte(d.filePath(QString::fromUtf8(c.Cas) + QStringLiteral(".csv")));
        std::ofstream(ToUtf8(fichier), std::ios::binary) << c.Octets;
        EXPECT_TRUE(f.OuvrirFichier(fichier)) << "read";
        if (c.Dit)
            EXPECT_EQ(TMessagesEssai::Vus, (std::vector<std::pair<String, String>>{
                                               {u"Import des données", u"Import impossible: fichier vide ou contenu inexploitable"}}));
        else
            EXPECT_TRUE(TMessagesEssai::Vus.empty());
    }
}

// The file is chosen before the window shows: its dialog opens over the window that asked for the
// import, not at the corner where the hidden window lies.
TEST(FicheNewImport, TheFileDialogOpensOverTheWindowThatAskedForIt) {
    QWidget principal;
    principal.setGeometry(100, 80, 560, 420);
    principal.show();
    TFicheNewImport f(false, nullptr, {}, &principal);
    f.MagasinPlacements = nullptr;
    QWidget* parent = nullptr;
    QString titre;
    QPoint centre;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                parent = d->parentWidget();
                titre = d->windowTitle();
                centre = d->geometry().center();
                d->reject();
            }
    });
    EXPECT_FALSE(f.ChoisirFichier());
    EXPECT_EQ(parent, &principal);
    EXPECT_EQ(titre, QStringLiteral("Choisissez le fichier à importer"));
    EXPECT_LT((centre - principal.geometry().center()).manhattanLength(), 40) << centre.x() << "," << centre.y();
}

} // namespace

namespace {

// The running user's rights: every functional right (the courses' kind offered), or none.
void DonnerTousLesDroitsImport(bool ATous) {
    InstallerDroitDeTlx();
    TypeDroitsFonctionnelsTlx droits{};
    if (ATous)
        for (int32_t d = 1; d <= 255; ++d) {
            droits.FDFElementaires.Include(uint8_t(d));
            droits.FDFTransversaux.Include(uint8_t(d));
        }
    TypeLoginChiffre login;
    login.DeChaine(u"anne");
    GetDroitDeTlx()->Initialiser(AutoriseModif, droits, login, nullptr, 0, {}, 0, 0);
}

} // namespace

// The reading options of the window: every line previewed or the first ten, the courses'
// durations in sequences offered for the courses alone, and closing once imported; each kept
// in the format saved and shown again by the window that reads it.
TEST(FicheNewImport, ThePreviewTheSequencesAndTheClosingAreOptionsOfTheFormat) {
    struct TRetrait {
        ~TRetrait() { DonnerTousLesDroitsImport(false); }
    } retrait;
    DonnerTousLesDroitsImport(true);
    QTemporaryDir dossier;
    const String format = STexte(QDir(dossier.path()).filePath(QStringLiteral("cours.xml")));
    DefinirClefPreferences(u"TLX Essai Import Options", 22, 0);
    String texte;
    for (int i = 1; i <= 12; ++i) texte += u"M" + IntToStr(i) + u";Matière\r\n";
    {
        TFicheNewImport f(true, nullptr, texte);
        f.show();
        // A preview's limit of ten lets one line more through, as the text source does.
        EXPECT_EQ(f.Selection()->NombreLignes(), 11);
        EXPECT_FALSE(f.CBToutVisualiser->Checked());
        f.CBToutVisualiser->Click();
        EXPECT_EQ(f.Selection()->NombreLignes(), 12);
        EXPECT_TRUE(f.CheckBoxFermerImport->Checked()) << "a new window closes once imported";
        f.CheckBoxFermerImport->Click();
        EXPECT_FALSE(f.CBDureeEnSequence->isVisible()) << "the subjects have no durations";
        f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Cours"));
        ASSERT_EQ(f.CBChoixDonnees->currentText().toStdString(), "Cours");
        EXPECT_TRUE(f.CBDureeEnSequence->isVisible());
        f.CBDureeEnSequence->Click();
        ASSERT_TRUE(f.EnregistrerFormat(format));
    }
    // The next window starts on the kind of its format, the only one it holds, with its options.
    TFicheNewImport f(true, nullptr, texte);
    f.show();
    EXPECT_EQ(f.CBChoixDonnees->currentText().toStdString(), "Cours");
    EXPECT_TRUE(f.CBToutVisualiser->Checked());
    EXPECT_EQ(f.Selection()->NombreLignes(), 12);
    EXPECT_FALSE(f.CheckBoxFermerImport->Checked());
    EXPECT_TRUE(f.CBDureeEnSequence->isVisible());
    EXPECT_TRUE(f.CBDureeEnSequence->Checked());
    f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Matieres"));
    EXPECT_FALSE(f.CBDureeEnSequence->isVisible()) << "the subjects have no durations";
}

// Closed by "Fermer" after a change of mapping or option, the window asks whether to save the
// format; closed by the band's cross, or with nothing changed since the format was saved, it
// asks nothing.
TEST(FicheNewImport, ClosingAfterAChangeOffersToSaveTheFormat) {
    TMessagesEssai messages;
    QTemporaryDir dossier;
    DefinirClefPreferences(u"TLX Essai Import Fermeture", 22, 0);
    const std::pair<String, String> question{STitreImportDonnees, SQuestionEnregistrerFormat};
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.show();
        f.SetModalResult(cResultatOK);
        EXPECT_TRUE(messages.Vus.empty()) << "nothing changed";
    }
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.show();
        f.Selection()->ChoisirChamp(1, Position(f, u"LIBELLE"));
        EXPECT_TRUE(f.FormatModifie());
        f.SetModalResult(cResultatOK);
        ASSERT_EQ(messages.Vus.size(), 1u);
        EXPECT_EQ(messages.Vus[0], question);
    }
    messages.Vus.clear();
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.show();
        f.CBToutVisualiser->Click();
        f.SetModalResult(cResultatAnnuler);
        EXPECT_TRUE(messages.Vus.empty()) << "the cross asks nothing";
    }
    {
        TFicheNewImport f(true, nullptr, cTexte);
        f.show();
        f.ChoisirSeparateur(u',');
        ASSERT_TRUE(f.EnregistrerFormat(STexte(QDir(dossier.path()).filePath(QStringLiteral("f.xml")))));
        EXPECT_FALSE(f.FormatModifie());
        f.SetModalResult(cResultatOK);
        EXPECT_TRUE(messages.Vus.empty()) << "saved already";
    }
}

// A format keeps the mapping of each kind saved with it: choosing a kind shows the mapping the
// format remembers for that kind, not an empty one.
TEST(FicheNewImport, EachKindComesBackWithTheMappingTheFormatKeepsForIt) {
    QTemporaryDir dossier;
    const String format = STexte(QDir(dossier.path()).filePath(QStringLiteral("deux.xml")));
    DefinirClefPreferences(u"TLX Essai Import Types", 22, 0);
    const String texte = u"6A;28\r\n6B;27\r\n";
    const auto titres = [](TFicheNewImport& F) {
        std::vector<std::string> t;
        for (int c = 0; c < F.Selection()->NombreColonnes(); ++c) t.push_back(F.Selection()->Titre(c).toStdString());
        return t;
    };
    {
        TFicheNewImport f(true, nullptr, texte);
        f.show();
        f.ChoisirSeparateur(u';');
        f.Selection()->ChoisirChamp(0, Position(f, u"CODE"));
        f.Selection()->ChoisirChamp(1, Position(f, u"LIBELLE"));
        ASSERT_TRUE(f.EnregistrerFormat(format));
        f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Classes"));
        EXPECT_EQ(titres(f), (std::vector<std::string>{"Champ ignoré", "Champ ignoré"})) << "nothing saved for them";
        f.Selection()->ChoisirChamp(0, Position(f, u"NOM"));
        f.Selection()->ChoisirChamp(1, Position(f, u"EFFECTIF"));
        ASSERT_TRUE(f.EnregistrerFormat(format));
    }
    TFicheNewImport f(true, nullptr, texte);
    f.show();
    EXPECT_EQ(titres(f), (std::vector<std::string>{"Code", "* Libellé"}));
    f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Classes"));
    EXPECT_EQ(titres(f), (std::vector<std::string>{"* Nom", "Effectif"}));
    f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"MEF"));
    EXPECT_EQ(titres(f), (std::vector<std::string>{"Champ ignoré", "Champ ignoré"}));
    f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Matieres"));
    EXPECT_EQ(titres(f), (std::vector<std::string>{"Code", "* Libellé"}));
}

// The window opens on the kind of the format it shows: a format saved for the classes alone
// opens on the classes with their mapping, where the first kind of the list would show none.
TEST(FicheNewImport, TheWindowOpensOnTheKindOfTheFormatItShows) {
    QTemporaryDir dossier;
    const String format = STexte(QDir(dossier.path()).filePath(QStringLiteral("classes.xml")));
    DefinirClefPreferences(u"TLX Essai Import Type Du Format", 22, 0);
    const String texte = u"6A;28\r\n6B;27\r\n";
    {
        TFicheNewImport f(true, nullptr, texte);
        f.show();
        f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"Classes"));
        f.ChoisirSeparateur(u';');
        f.Selection()->ChoisirChamp(0, Position(f, u"NOM"));
        ASSERT_TRUE(f.EnregistrerFormat(format));
    }
    TFicheNewImport f(true, nullptr, texte);
    f.show();
    EXPECT_EQ(f.LabelNomFormat->text().toStdString(), "classes");
    EXPECT_EQ(f.CBChoixDonnees->currentText().toStdString(), "Classes");
    EXPECT_EQ(f.Catalogue()->GetNomRefTableCourante(), u"Classes");
    ASSERT_EQ(f.Selection()->NombreColonnes(), 2);
    EXPECT_EQ(f.Selection()->Titre(0).toStdString(), "* Nom");
    // Opened by the user over another kind, the same.
    f.ChoisirTable(f.Catalogue()->GetPositionParNomRefTable(u"MEF"));
    ASSERT_TRUE(f.OuvrirFormat(format));
    EXPECT_EQ(f.CBChoixDonnees->currentText().toStdString(), "Classes");
    EXPECT_EQ(f.Selection()->Titre(0).toStdString(), "* Nom");
}

// A start format that cannot be read (one byte, an export's format, broken XML) is told once the
// window shows; the window shows no format, and what it shows is what the preview and the import
// read with: semicolons, no line skipped.
TEST(FicheNewImport, AnUnreadableStartFormatIsToldAndTheWindowReadsWithWhatItShows) {
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    DefinirClefPreferences(u"TLX Essai Import Format Illisible", 22, 0);
    const struct {
        const char* Nom;
        std::string Contenu;
    } cas[] = {
        {"un-octet.xml", "x"},
        {"export.xml", "<?xml version=\"1.0\"?><EXPORT><Proprietes nom=\"GENERAL\"/></EXPORT>"},
        {"DefautImport.xml", "<?xml version=\"1.0\"?><IMPORT><Proprietes nom=\"GENERAL\">"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMessagesEssai messages;
        const String format = STexte(d.filePath(QString::fromUtf8(c.Nom)));
        std::ofstream(ToUtf8(format), std::ios::binary) << c.Contenu;
        ASSERT_TRUE(EcrirePreferenceSession(SPreferenceFormatImport, format));
        TFicheNewImport f(true, nullptr, u"HG;Histoire\r\nLAT;Latin\r\n");
        f.MagasinPlacements = nullptr;
        EXPECT_TRUE(TMessagesEssai::Vus.empty()) << "told once the window shows";
        f.show();
        QApplication::processEvents();
        ASSERT_EQ(TMessagesEssai::Vus.size(), 1u);
        EXPECT_EQ(TMessagesEssai::Vus[0].first, STitreImportDonnees);
        EXPECT_TRUE(TMessagesEssai::Vus[0].second.starts_with(u"Le format d'import " + format + u" n'a pas pu être lu"))
            << ToUtf8(TMessagesEssai::Vus[0].second);
        EXPECT_TRUE(f.LabelNomFormat->text().isEmpty());
        EXPECT_TRUE(f.Separateurs[1]->Checked()) << "semicolons shown";
        EXPECT_FALSE(f.CBChampsPremiereLigne->Checked()) << "no line skipped shown";
        // And read so: two columns, both lines.
        EXPECT_EQ(f.Selection()->NombreColonnes(), 2);
        EXPECT_EQ(f.Selection()->NombreLignes(), 2);
        EXPECT_EQ(f.Selection()->Texte(0, 0).toStdString(), "HG");
    }
}
