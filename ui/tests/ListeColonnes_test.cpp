// The string list's columns (numbers, ranks and display ranks through hiding, showing and
// moving), the chained list under them, merged title cells and the export as delimited text.

#include "ui/controls/ExportListe.h"
#include "ui/controls/ListeChainee.h"
#include "ui/tests/ListeEssai.h"

#include <gtest/gtest.h>

namespace {

QStringList Affichage(const TTlxStringList& L) {
    QStringList noms;
    for (int r = 1; r <= L.ColCount(); ++r) noms << L.GetNomColParRangAffiche(r);
    return noms;
}

} // namespace

TEST(ListeChainee, PositionsFromOne) {
    TListeChainee* l = CreerListeChainee();
    TNoeudChaine* n[4];
    for (auto*& x : n) x = CreerNoeud();
    InsererNoeud(n[0], 1, l);       // a
    InsererNoeud(n[1], 5, l);       // a b   (past the count: appended)
    InsererNoeud(n[2], 1, l);       // c a b
    InsererNoeud(n[3], 3, l);       // c a d b
    EXPECT_EQ(NombreNoeuds(l), 4);
    EXPECT_EQ(NoeudEnPosition(1, l), n[2]);
    EXPECT_EQ(PositionNoeud(n[3], l), 3);
    EXPECT_EQ(PositionNoeud(n[1], l), 4);
    EXPECT_EQ(l->Queue, n[1]);
    TListeChainee* autre = CreerListeChainee();
    TNoeudChaine* etranger = CreerNoeud();
    InsererNoeud(etranger, 1, autre);
    EXPECT_EQ(PositionNoeud(etranger, l), 0);
    DetacherNoeud(etranger, l);
    EXPECT_EQ(NombreNoeuds(autre), 1) << "a node of another list is left alone";
    TNoeudChaine* seul = ExtraireNoeud(1, autre);
    EXPECT_EQ(seul, etranger);
    EXPECT_EQ(autre->Tete, nullptr);
    EXPECT_EQ(autre->Queue, nullptr);
    LibererNoeud(seul, autre);
    LibererListeChainee(autre);
    LibererListeChainee(l);
    EXPECT_EQ(l, nullptr);
}

TEST(ListeColonnes, HidingShowingAndMovingKeepNumbersAndChangeRanks) {
    TListeEssai e({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    TTlxStringList& l = *e.Liste;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(l.GetRangColParNum(n), n);
        EXPECT_EQ(l.GetRangAfficheColParNum(n), n);
    }
    EXPECT_EQ(l.ColCount(), 3);
    EXPECT_EQ(l.GetNumColParNom(QStringLiteral("a")), -1) << "names compare with their case";

    l.SetColVisibleParNum(2, false);
    EXPECT_EQ(Affichage(l), (QStringList{"A", "C"}));
    EXPECT_EQ(l.GetRangAfficheColParNum(2), 0);
    EXPECT_EQ(l.GetRangColParNum(2), 2);
    l.SetColVisibleParNum(1, false);
    l.SetColVisibleParNum(2, true);
    EXPECT_EQ(Affichage(l), (QStringList{"B", "C"})) << "B back at display rank 1";
    l.SetColVisibleParNum(1, true);
    EXPECT_EQ(Affichage(l), (QStringList{"A", "B", "C"}));

    l.SetRangColParNum(3, 1);
    EXPECT_EQ(Affichage(l), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(l.GetRangColParNum(3), 1);
    EXPECT_EQ(l.GetRangColParNum(1), 2);
    EXPECT_EQ(l.GetNumColParRangAffiche(1), 3) << "numbers never change";
    l.SetColVisibleParNum(1, false);
    l.SetRangColParNum(1, 3);
    l.SetColVisibleParNum(1, true);
    EXPECT_EQ(Affichage(l), (QStringList{"C", "B", "A"}));

    l.SetColDispoParNum(2, false);
    EXPECT_EQ(Affichage(l), (QStringList{"C", "A"}));
    l.SetColVisibleParNum(2, true);
    EXPECT_EQ(Affichage(l), (QStringList{"C", "A"})) << "not allowed: stays hidden";
    EXPECT_EQ(l.ColCount(), 2);
    EXPECT_EQ(l.GetColWidths(1), 60);
}

TEST(ListeColonnes, MergedTitleCells) {
    TListeEssai e({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    TTlxStringList& l = *e.Liste;
    l.SetRowCount(l.RowCount() + 1);
    l.SetFixedRows(2);
    l.DefinirFusion(QStringLiteral("B"), 7, 0);
    l.DefinirFusion(QStringLiteral("C"), 7, 0);
    QRect r = l.RectangleCellule(1, 0);
    EXPECT_EQ(l.RectangleFusion(QStringLiteral("B"), 2, false, 0, r), 7u);
    EXPECT_EQ(r, QRect(61, 0, 121, 19)) << "B widened over C";
    r = l.RectangleCellule(2, 0);
    l.RectangleFusion(QStringLiteral("C"), 3, false, 0, r);
    EXPECT_EQ(r.left(), 61);
    // A column without a value on line 0 extends its title over the title rows.
    r = l.RectangleCellule(3, 1);
    EXPECT_EQ(l.RectangleFusion(QStringLiteral("D"), 4, false, 1, r), 0u);
    EXPECT_EQ(r, QRect(183, 0, 17, 39)) << "up over the title row (cut at the client's edge)";
    l.DefinirFusion(QStringLiteral("B"), 0, 0);
    r = l.RectangleCellule(2, 0);
    l.RectangleFusion(QStringLiteral("C"), 3, false, 0, r);
    EXPECT_EQ(r.left(), 122) << "the key removed";
}

// A list of people: a title row over "N°", "Identité" (merged over name and first names) and
// "Photo", a creation line, two lines; the first names are written in two texts, the photo is
// a picture.
TEST(ListeExport, MergedCellsAndPicturesAsExactTabSeparatedText) {
    TTlxStringList l;
    l.SetBorderStyleSingle(false);
    l.SetScrollBars(ssNone);
    const QImage photo(8, 8, QImage::Format_RGB32);
    const auto texte = [](TTlxStringList* L, QRect& R, const QString& T) { L->GetCanvasDessin()->TextRect(R, T, 0); };
    const auto titre = [&](const QString& T) {
        return TTlxDrawCellProcObj([=](TTlxStringList* L, int ACol, int ARow, QRect& R, TListTlxDrawState) {
            QRect fusion = R;
            // A merged title is written once, in its first cell.
            if (L->RectangleFusion(L->GetNomColParRangAffiche(ACol + 1), ACol + 1, false, ARow, fusion) != 0 &&
                fusion.left() != R.left())
                return;
            texte(L, R, T);
        });
    };
    const QString noms[] = {QStringLiteral("Dupont"), QStringLiteral("Martin \"dit\" Léon")};
    l.AjouterColonneObj(QStringLiteral("Numero"), 30, titre(QStringLiteral("N°")), {},
                        [&](TTlxStringList* L, int, int r, QRect& R, TListTlxDrawState) {
                            texte(L, R, QString::number(r - L->FixedRows() + 1));
                        },
                        {});
    l.AjouterColonneObj(QStringLiteral("Nom"), 80, titre(QStringLiteral("Identité")), {},
                        [&](TTlxStringList* L, int, int r, QRect& R, TListTlxDrawState) { texte(L, R, noms[r - 2]); }, {});
    l.AjouterColonneObj(QStringLiteral("Prenoms"), 80, titre(QStringLiteral("Identité")), {},
                        [&](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) {
                            texte(L, R, QStringLiteral("Jean"));
                            texte(L, R, QStringLiteral("Paul"));
                        },
                        {});
    l.AjouterColonneObj(QStringLiteral("Photo"), 40, titre(QStringLiteral("Photo")), {},
                        [&](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) { L->GetCanvasDessin()->Draw(R.x(), R.y(), photo); },
                        {});
    l.SetFixedCols(0);
    l.SetTlxOptions({AvecMultiSelec, AvecCreation});
    l.DefinirNombreLignes(2, 0, 0);
    l.SetRowCount(4);
    l.SetFixedRows(2);
    l.DefinirFusion(QStringLiteral("Nom"), 1, 0);
    l.DefinirFusion(QStringLiteral("Prenoms"), 1, 0);
    l.resize(100, 40);
    l.show();
    l.DeplacerHautGauche(1, 3);
    int parcours = 0;
    l.SurAccederAuPremier = [&](TTlxCustomAbstractList*, TListCoord) { return ++parcours, true; };

    QStringList lignes, colonnesSansTexte;
    int colonnes = 0;
    ExporterListeEnTexte(l, u'\t', &l, lignes, &colonnesSansTexte, colonnes,
                         [](QObject*, int AColonne, int ALigne, QString& ANomCol, int&) {
                             ANomCol = QStringLiteral("Photo");
                             return ALigne == 1 && AColonne == 4 ? QStringLiteral("photo de Dupont") : QString();
                         },
                         nullptr);
    EXPECT_EQ(colonnes, 4);
    ASSERT_EQ(lignes.size(), 3) << "the titles and two lines; the creation line is not exported";
    EXPECT_EQ(lignes[0], QStringLiteral("N°\tIdentité\t\tPhoto"));
    EXPECT_EQ(lignes[1], QStringLiteral("1\tDupont\t\"Jean Paul\"\t\"photo de Dupont\""));
    EXPECT_EQ(lignes[2], QStringLiteral("2\t\"Martin \"\"dit\"\" Léon\"\t\"Jean Paul\"\t"));
    EXPECT_EQ(colonnesSansTexte, (QStringList{"Photo"}));
    EXPECT_EQ(parcours, 1) << "one walk of the owner's data";
    EXPECT_EQ(l.HautGauche(), (TListCoord{1, 3})) << "the view as it was";
    EXPECT_EQ(l.GetCanvasDessin(), nullptr) << "painting on its own canvas again";
}

TEST(ListeExport, DelimitedText) {
    struct Cas {
        QStringList Textes;
        QString Attendu;
    };
    const Cas cas[] = {
        {{""}, "\"\""},
        {{"a", ""}, "a\t"},
        {{"a b"}, "\"a b\""},
        {{"x\ty"}, "\"x\ty\""},
        {{"é€"}, "é€"},
        {{"«\"»"}, "\"«\"\"»\""},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteDelimite(c.Textes, u'\t'), c.Attendu) << c.Textes.join(u'|').toStdString();
}
