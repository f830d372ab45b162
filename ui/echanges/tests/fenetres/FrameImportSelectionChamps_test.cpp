// The column mapping frame over the import's own preview: each column's title and cells, their
// colours and hints as the simulation gives them, a field chosen in a title's menu running the
// simulation again, a field moved from the column that had it, the mapping kept by column name
// when the source is read again, and the widths the user gave.

#include "ui/echanges/importtexte/FrameImportSelectionChamps.h"

#include "exchange/framework/SimulationImport.h"
#include "foundation/rtl/Streams.h"

#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// A pupil: name (mandatory, at most 5 letters), first name (mandatory), age from 0 to 20, and
// under "Famille" a guardian.
class TImportEleveCadre : public TImport {
    TLX_CLASS(TImportEleveCadre, TImport)
public:
    void DeclarerChamps() override {
        AjouterChamp(new TChampImportString(u"Nom", true, 5));
        AjouterChamp(new TChampImportString(u"Prenom", true));
        AjouterChamp(new TChampImportInteger(u"Age", false, 0, 20));
        AjouterChamp(new TChampImportString(u"Pere", false));
    }
    void InitialiserImport(TCorrespondanceImport*) override {}
    void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) override {}
};
TLX_CLASS_IMPL(TImportEleveCadre)

struct TCadreEssai {
    TViewImportSimulation Vue{tsiTexteAvecSeparateur};
    TMemoryStream Flux;
    std::unique_ptr<TImportEleveCadre> Import = TImportExport::Creer<TImportEleveCadre>();
    TViewImportExportTable Table{u"Elèves", ClassOf<TImportEleveCadre>(),
                                 {{u"Nom", u"Nom", 10}, {u"Prenom", u"Prénom", 10}, {u"Age", u"Âge", 3}, {u"Pere", u"Père", 10}},
                                 {{u"Pere", u"Famille"}}};
    TCorrespondanceImport Memorisee{false};
    TFrameImportSelectionChamps Cadre;
    int Changements = 0;

    explicit TCadreEssai(const std::string& ATexte, bool AEntete = false) {
        Ecrire(ATexte);
        Vue.ViewSourceTxt()->FSeparateurChamps = u';';
        Vue.ViewSourceTxt()->FAvecEntete = AEntete;
        Cadre.resize(800, 300);
        Cadre.SetSurChangement([this] { ++Changements; });
    }
    void Ecrire(const std::string& ATexte) {
        Flux.Clear();
        Flux.WriteBuffer(ATexte.data(), int32_t(ATexte.size()));
        Vue.SetFichier(&Flux, u"eleves.txt");
    }
    void Afficher(bool AReinitialiser = true) { Cadre.Afficher(&Vue, &Table, AReinitialiser, &Memorisee, Import.get()); }
    int Position(const char16_t* ANom) const { return Table.GetPositionChampParNom(ANom); }
    std::string Titre(int C) const { return Cadre.Titre(C).toStdString(); }
    std::string Texte(int L, int C) const { return Cadre.Texte(L, C).toStdString(); }
};

TEST(FrameImportSelectionChamps, EachCellShowsWhatTheImportWouldDoWithIt) {
    TCadreEssai e("Dupontel;Jean;x;\r\nMartin;;12;Luc\r\n");
    e.Memorisee.Associer(u"1", e.Import->ChercherChampParNom(u"Nom"));
    e.Memorisee.Associer(u"2", e.Import->ChercherChampParNom(u"Prenom"));
    e.Memorisee.Associer(u"3", e.Import->ChercherChampParNom(u"Age"));
    e.Afficher();
    ASSERT_EQ(e.Cadre.NombreColonnes(), 4);
    EXPECT_EQ(e.Cadre.NombreLignes(), 2);
    EXPECT_EQ(e.Titre(0), "* Nom");
    EXPECT_EQ(e.Titre(2), "Âge");
    EXPECT_EQ(e.Titre(3), "Champ ignoré");
    EXPECT_TRUE(e.Cadre.FondClair(3));
    EXPECT_FALSE(e.Cadre.FondClair(0));
    EXPECT_EQ(e.Texte(0, 3), "<vide>");
    // Too long: changed (red, italic), with the solution's text and the message.
    EXPECT_TRUE(e.Cadre.EnRouge(0, 0));
    EXPECT_TRUE(e.Cadre.EnItalique(0, 0));
    EXPECT_EQ(e.Cadre.Hint(0, 0).toStdString(),
              "Ce champ sera modifié !\nLa valeur \"Dupontel\" est trop longue (8 caractères pour 5 caractères maximum)");
    EXPECT_EQ(e.Cadre.Hint(0, 2).toStdString(),
              "Ce champ ne sera pas importé !\nLa valeur \"x\" n'est pas un nombre entier valide.");
    EXPECT_FALSE(e.Cadre.EnRouge(0, 1));
    EXPECT_TRUE(e.Cadre.Hint(0, 1).isEmpty()) << "no hint for a value taken";
    // The empty first name loses the line: bold red in every column.
    EXPECT_TRUE(e.Cadre.EnGras(1, 2));
    EXPECT_EQ(e.Cadre.Hint(1, 2).toStdString(), "Cette ligne ne sera pas importée !\nLe champ obligatoire \"Prénom\" est vide");
    EXPECT_TRUE(e.Cadre.LabelMessageErreur->text().isEmpty());
}

// A quoted value on two lines in a one-line column: one line in its cell, the break shown by its
// sign, and the hint says why it will not be imported.
TEST(FrameImportSelectionChamps, AValueOnTwoLinesIsShownOnOneAndItsRefusalSaysWhy) {
    TCadreEssai e("Durand;Jean;;\"Luc\r\nDurand\"\r\n");
    e.Memorisee.Associer(u"1", e.Import->ChercherChampParNom(u"Nom"));
    e.Memorisee.Associer(u"2", e.Import->ChercherChampParNom(u"Prenom"));
    e.Memorisee.Associer(u"4", e.Import->ChercherChampParNom(u"Pere"));
    e.Afficher();
    ASSERT_EQ(e.Cadre.NombreLignes(), 1);
    EXPECT_EQ(e.Cadre.Texte(0, 3), QStringLiteral("Luc\u21B5Durand"));
    EXPECT_TRUE(e.Cadre.EnRouge(0, 3));
    EXPECT_EQ(e.Cadre.Hint(0, 3), QStringLiteral("Ce champ ne sera pas importé !\nLa valeur \"Luc\u21B5Durand\" tient sur "
                                                 "plusieurs lignes alors que cette colonne n'en prend qu'une : elle ne "
                                                 "sera pas importée."));
}

TEST(FrameImportSelectionChamps, AFieldChosenInATitlesMenuRunsThePreviewAgain) {
    TCadreEssai e("Duval;Jean;12\r\n");
    e.Afficher();
    EXPECT_EQ(e.Cadre.LabelMessageErreur->text().toStdString(), "2 champ(s) manquant(s).");
    EXPECT_EQ(e.Cadre.Titre(0).toStdString(), "Champ ignoré");

    // The menu: "Champ ignoré", a separator, the fields in the view's order, the guardian under
    // its category; the missing mandatory fields marked.
    QMenu* menu = e.Cadre.MenuColonne(0);
    const QList<QAction*> entrees = menu->actions();
    ASSERT_EQ(entrees.size(), 2 + 4);
    EXPECT_EQ(entrees[0]->text().toStdString(), "  Champ ignoré");
    EXPECT_TRUE(entrees[1]->isSeparator());
    EXPECT_EQ(entrees[2]->text().toStdString(), "* Nom");
    EXPECT_FALSE(entrees[2]->icon().isNull()) << "a mandatory field not mapped";
    EXPECT_EQ(entrees[4]->text().toStdString(), "  Âge");
    ASSERT_NE(entrees[5]->menu(), nullptr);
    EXPECT_EQ(entrees[5]->menu()->title().toStdString(), "  Famille");
    EXPECT_EQ(entrees[5]->menu()->actions().at(0)->text().toStdString(), "  Père");

    entrees[2]->trigger();
    EXPECT_EQ(e.Titre(0), "* Nom");
    EXPECT_EQ(e.Changements, 1);
    EXPECT_EQ(e.Cadre.LabelMessageErreur->text().toStdString(), "1 champ(s) manquant(s).");
    EXPECT_EQ(e.Memorisee.GetAssocie(u"1"), e.Import->ChercherChampParNom(u"Nom")) << "the remembered mapping follows";
    // The first name still unmapped, nothing can be imported.
    EXPECT_TRUE(e.Cadre.EnGras(0, 0));
    EXPECT_TRUE(e.Cadre.Hint(0, 0).startsWith(QStringLiteral("Import impossible\n")));
    EXPECT_TRUE(e.Cadre.MenuColonne(1)->actions()[2]->font().bold()) << "a field already mapped";

    // A field another column had leaves it.
    e.Cadre.ChoisirChamp(1, e.Position(u"Nom"));
    EXPECT_EQ(e.Titre(1), "* Nom");
    EXPECT_EQ(e.Titre(0), "Champ ignoré");
    e.Cadre.ChoisirChamp(1, TFrameImportSelectionChamps::cChampIgnore);
    EXPECT_EQ(e.Titre(1), "Champ ignoré");
    EXPECT_TRUE(e.Cadre.FondClair(1));
    EXPECT_EQ(e.Changements, 3);
    e.Cadre.ChoisirChamp(0, e.Position(u"Nom"));
    e.Cadre.ChoisirChamp(1, e.Position(u"Prenom"));
    EXPECT_FALSE(e.Cadre.EnRouge(0, 0)) << "every mandatory field mapped";
    EXPECT_TRUE(e.Cadre.LabelMessageErreur->text().isEmpty());
}

// A text source names its columns by their rank.
TEST(FrameImportSelectionChamps, ReadingTheSourceAgainKeepsFieldsByColumnNameAndForgetsWidths) {
    TCadreEssai e("Duval;Jean;12\r\n");
    e.Afficher();
    e.Cadre.ChoisirChamp(0, e.Position(u"Nom"));
    e.Cadre.ChoisirChamp(1, e.Position(u"Prenom"));
    e.Cadre.AffListe->setColumnWidth(1, 333);
    e.Cadre.ChoisirChamp(2, e.Position(u"Age"));
    EXPECT_EQ(e.Cadre.AffListe->columnWidth(1), 333) << "kept through a new choice";
    e.Afficher(false);
    EXPECT_EQ(e.Cadre.AffListe->columnWidth(1), 333) << "and a redraw";

    // Another separator: two columns, each keeping the field its name had.
    e.Ecrire("Duval;Jean,12\r\n");
    e.Afficher(true);
    ASSERT_EQ(e.Cadre.NombreColonnes(), 2);
    EXPECT_EQ(e.Titre(0), "* Nom");
    EXPECT_EQ(e.Titre(1), "* Prénom");
    EXPECT_EQ(e.Texte(0, 1), "Jean,12");
    EXPECT_NE(e.Cadre.AffListe->columnWidth(1), 333) << "widths are measured again";
}

TEST(FrameImportSelectionChamps, ASourceWithoutColumnsShowsAnEmptyGridAndItsMessage) {
    TCadreEssai e("");
    e.Cadre.show();
    e.Afficher();
    EXPECT_EQ(e.Cadre.NombreColonnes(), 0);
    EXPECT_EQ(e.Cadre.NombreLignes(), 0);
    EXPECT_TRUE(e.Cadre.LabelChampsObligatoires->isVisible());
}

// A text source's numbered columns come in their numbers' order (the mapping keeps its names in
// text order, "10" before "2"); other names keep the mapping's order.
TEST(FrameImportSelectionChamps, TheSourceColumnsComeInTheSourcesOrder) {
    const struct {
        const char* Cas;
        std::vector<String> Noms;
        std::vector<String> Ordre;
    } cas[] = {
        {"numbered", {u"1", u"2", u"10", u"11", u"3"}, {u"1", u"2", u"3", u"10", u"11"}},
        {"named", {u"Nom", u"Age", u"10"}, {u"10", u"Age", u"Nom"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TCorrespondanceImport correspondance(true);
        for (const String& nom : c.Noms) correspondance.Associer(nom, nullptr);
        EXPECT_EQ(ColonnesSourceDansLOrdre(correspondance), c.Ordre);
    }
}

} // namespace
