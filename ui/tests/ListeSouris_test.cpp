// The list under the mouse and the keyboard: selection by click, Shift and Ctrl; keyboard moves
// and the typed search; column resize and move; a drag that deletes a line once the owner
// agrees; the creation and modification loops driven by the keys that end each editor.

#include "ui/formes/VqFormArrondie.h"
#include "ui/tests/ListeEssai.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Lignes = std::vector<uint32_t>;

TDateTime g_maintenant = 46000;
TDateTime Horloge() { return g_maintenant; }

} // namespace

TEST(ListeSouris, ClickShiftAndCtrlSelection) {
    TListeEssai e;
    int signalees = 0;
    e.Liste->SurSelection = [&](QObject*) { ++signalees; };
    e.Cliquer(2);
    EXPECT_EQ(e.Selection(), (Lignes{2}));
    e.Cliquer(5, Qt::ControlModifier);
    EXPECT_EQ(e.Selection(), (Lignes{2, 5}));
    e.Cliquer(8, Qt::ShiftModifier);
    EXPECT_EQ(e.Selection(), (Lignes{2, 3, 4, 5, 6, 7, 8})) << "from the first to the line pressed";
    const uint32_t deux[] = {1, 4};
    e.Liste->DefinirLignesSelectionnees(deux); // lines 2 and 5
    e.Cliquer(3, Qt::ShiftModifier);
    EXPECT_EQ(e.Selection(), (Lignes{3, 4, 5})) << "from the line pressed to the last";
    e.Cliquer(4, Qt::ControlModifier);
    EXPECT_EQ(e.Selection(), (Lignes{3, 5})) << "Ctrl on a selected line removes it";
    EXPECT_GE(signalees, 4);

    e.Liste->SetTlxOptions({});
    e.Cliquer(7, Qt::ControlModifier);
    EXPECT_EQ(e.Selection(), (Lignes{7})) << "without AvecMultiSelec: that line alone";
    e.Liste->SurRequeteSelection = [](TTlxCustomAbstractList*, TListCoord c) { return c.Y != 4; };
    e.Cliquer(4);
    EXPECT_EQ(e.Selection(), (Lignes{7})) << "the owner refused it";
    e.Liste->SetTlxOptions({SansSelection});
    e.Cliquer(2);
    EXPECT_EQ(e.Selection(), (Lignes{7}));
}

TEST(ListeClavier, MovesAndTypedSearch) {
    TListeEssai e({QStringLiteral("A")}, 30);
    TTlxStringList& l = *e.Liste;
    l.setFocus();
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(e.Selection(), (Lignes{1})) << "with nothing selected the current line is selected";
    QTest::keyClick(&l, Qt::Key_Down);
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(e.Selection(), (Lignes{3}));
    QTest::keyClick(&l, Qt::Key_Up);
    EXPECT_EQ(e.Selection(), (Lignes{2}));
    QTest::keyClick(&l, Qt::Key_End);
    EXPECT_EQ(e.Selection(), (Lignes{30}));
    EXPECT_GT(l.TopRow(), 1) << "the line brought into view";
    QTest::keyClick(&l, Qt::Key_Home);
    EXPECT_EQ(e.Selection(), (Lignes{1}));
    EXPECT_EQ(l.TopRow(), 1);
    QTest::keyClick(&l, Qt::Key_PageDown);
    EXPECT_EQ(e.Selection(), (Lignes{1 + uint32_t(l.VisibleRowCount())}));

    // Lines named by a number: "ab" is line 12, "b" line 20, "a" line 3.
    std::vector<QString> recherches;
    l.SurParseur = [&](TTlxCustomAbstractList*, const QString& t) {
        recherches.push_back(t);
        return t == u"ab" ? 12 : t == u"b" ? 20 : t == u"a" ? 3 : -1;
    };
    DefinirHorloge(Horloge);
    QTest::keyClick(&l, Qt::Key_A);
    g_maintenant += 0.5 / 86400;
    QTest::keyClick(&l, Qt::Key_B);
    EXPECT_EQ(e.Selection(), (Lignes{12}));
    g_maintenant += 2.0 / 86400;
    QTest::keyClick(&l, Qt::Key_B);
    EXPECT_EQ(e.Selection(), (Lignes{20}));
    DefinirHorloge(nullptr);
    EXPECT_EQ(recherches, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("b")}));
}

TEST(ListeClavier, UpAndDownMoveTheSelectionNotTheCurrentRowWhileEditingIsPossible) {
    TListeEssai e({QStringLiteral("A")}, 10);
    TTlxStringList& l = *e.Liste;
    l.SetTlxOptions({AvecMultiSelec, AvecModification});
    l.setFocus();
    const int ligneCourante = l.Courant().Y;
    QTest::keyClick(&l, Qt::Key_Down);
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(e.Selection(), (Lignes{2}));
    EXPECT_EQ(l.Courant().Y, ligneCourante);
}

// A right click opens the menu on the line under the mouse: a line outside the selection is
// selected alone first, a line of the selection keeps it whole; below the last line, nothing.
TEST(ListeSouris, ThePopupMenuOpensOnTheLineUnderTheMouse) {
    TListeEssai e;
    e.Liste->SetTlxOptions({AvecMultiSelec});
    QMenu menu;
    menu.addAction(QStringLiteral("Supprimer"));
    e.Liste->SetPopupMenu(&menu);
    int clics = 0;
    e.Liste->OnClick = [&](TTlxCustomAbstractList*) { ++clics; };
    e.Cliquer(2);
    e.Cliquer(3, Qt::ControlModifier);
    ASSERT_EQ(e.Selection(), (std::vector<uint32_t>{2, 3}));
    clics = 0;
    const auto menuSur = [&](QPoint APoint) {
        QContextMenuEvent evenement(QContextMenuEvent::Mouse, APoint, e.Liste->viewport()->mapToGlobal(APoint));
        QApplication::sendEvent(e.Liste->viewport(), &evenement);
        const bool visible = menu.isVisible();
        menu.hide();
        return visible;
    };
    EXPECT_TRUE(menuSur(e.Ligne(3)));
    EXPECT_EQ(e.Selection(), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(menuSur(e.Ligne(6)));
    EXPECT_EQ(e.Selection(), (std::vector<uint32_t>{6}));
    EXPECT_EQ(clics, 1);
    const QPoint sousLaDerniere = e.Ligne(10) + QPoint(0, e.Liste->RectangleCellule(0, 1).height());
    EXPECT_FALSE(menuSur(sousLaDerniere));
    EXPECT_FALSE(menuSur(e.Liste->RectangleCellule(0, 0).center())) << "a title";
    EXPECT_EQ(e.Selection(), (std::vector<uint32_t>{6}));
}

// Escape in a list, with or without lines, is the window's: the rounded form around it closes.
TEST(ListeClavier, EscapeGoesToTheWindowThatHoldsTheList) {
    for (const int lignes : {10, 0}) {
        SCOPED_TRACE(lignes);
        TVqSkinFormArrondie forme;
        TListeEssai e({QStringLiteral("A")}, lignes);
        e.Liste->setParent(forme.Client());
        forme.show();
        e.Liste->show();
        e.Liste->setFocus();
        if (lignes) e.Cliquer(2);
        QTest::keyClick(e.Liste.get(), Qt::Key_Escape);
        EXPECT_FALSE(forme.isVisible());
    }
}

TEST(ListeClavier, DeleteAsksTheOwner) {
    TListeEssai e;
    TTlxStringList& l = *e.Liste;
    int suppressions = 0;
    l.SurSuppression = [&](TTlxCustomAbstractList*) { ++suppressions; };
    l.SetTlxOptions({AvecMultiSelec, AvecSuppression});
    l.setFocus();
    QTest::keyClick(&l, Qt::Key_Delete);
    EXPECT_EQ(suppressions, 0) << "nothing selected";
    e.Cliquer(3);
    l.SurRequeteSuppression = [](TTlxCustomAbstractList*, TListCoord) { return false; };
    QTest::keyClick(&l, Qt::Key_Delete);
    EXPECT_EQ(suppressions, 0);
    l.SurRequeteSuppression = {};
    QTest::keyClick(&l, Qt::Key_Delete);
    EXPECT_EQ(suppressions, 1);
}

TEST(ListeSouris, AColumnResizedAndMovedByItsTitle) {
    TListeEssai e;
    TTlxStringList& l = *e.Liste;
    l.SetOptions(l.Options() + TListOptions{goColSizing, goColMoving});
    l.SetLargeurColMMParNum(1, 15);
    std::vector<int> tailles;
    l.SurTailleColonneChangee = [&](TTlxCustomAbstractList*, int n) { tailles.push_back(n); };
    QWidget* v = l.viewport();
    // The border after column A: x 60.
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(l.EtatSouris(), 3);
    QTest::mouseMove(v, QPoint(80, 5));
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(80, 5));
    EXPECT_EQ(l.GetLargeurColParNum(1), 80);
    EXPECT_EQ(l.GetLargeurColMMParNum(1), 0) << "a user's width has no millimetres";
    EXPECT_EQ(tailles, (std::vector<int>{1}));

    std::vector<std::pair<int, int>> deplacees;
    l.OnColumnMoved = [&](TTlxCustomAbstractList*, int a, int b) { deplacees.push_back({a, b}); };
    QTest::mousePress(v, Qt::LeftButton, {}, e.Centre(0, 0));
    EXPECT_EQ(l.EtatSouris(), 5);
    QTest::mouseMove(v, e.Centre(2, 0));
    QTest::mouseRelease(v, Qt::LeftButton, {}, e.Centre(2, 0));
    EXPECT_EQ(deplacees, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(l.GetNomColParRangAffiche(1), QStringLiteral("B"));
    EXPECT_EQ(l.GetNomColParRangAffiche(3), QStringLiteral("A"));
    EXPECT_EQ(l.GetRangColParNum(1), 3) << "the rank follows";
    EXPECT_EQ(l.GetColWidths(2), 80) << "the width moved with it";
}

TEST(ListeSouris, ATitleHintShowsInTheBalloonWhileTheRightButtonIsHeld) {
    TListeEssai e;
    TTlxStringList& l = *e.Liste;
    l.SetShowTlxHint(true);
    l.SetHintCelluleTitre(2, QStringLiteral("  La colonne B  "));
    QWidget* v = l.viewport();
    const QPoint titreA = e.Centre(0, 0), titreB = e.Centre(1, 0);

    QTest::mousePress(v, Qt::RightButton, {}, titreA);
    EXPECT_FALSE(l.BulleVisible()) << "a title without hint shows nothing";
    EXPECT_EQ(l.FenetreFantome(), nullptr);
    QTest::mouseRelease(v, Qt::RightButton, {}, titreA);

    QTest::mousePress(v, Qt::RightButton, {}, titreB);
    ASSERT_TRUE(l.BulleVisible());
    TFantome* bulle = l.FenetreFantome();
    ASSERT_NE(bulle, nullptr);
    EXPECT_EQ(bulle->Caption(), QStringLiteral("La colonne B"));
    EXPECT_TRUE(bulle->isVisible());
    EXPECT_TRUE(bulle->AvecPointe);
    EXPECT_TRUE(bulle->AncreEnBas);
    bulle->grab(); // painted: sized for its text
    EXPECT_GE(bulle->height(), QFontMetrics(bulle->font()).height() + 4) << "the text's height with its margins";
    EXPECT_GE(bulle->y(), v->mapToGlobal(l.RectangleCellule(1, 1).topLeft()).y()) << "at the cell below the title";

    QTest::mouseMove(v, e.Ligne(3, 1));
    EXPECT_FALSE(bulle->isVisible()) << "hidden off the titles";
    EXPECT_TRUE(bulle->Caption().isEmpty());
    QTest::mouseMove(v, titreB);
    EXPECT_TRUE(bulle->isVisible()) << "shown again back over the title";
    EXPECT_EQ(bulle->Caption(), QStringLiteral("La colonne B"));

    QTest::mouseRelease(v, Qt::RightButton, {}, titreB);
    EXPECT_FALSE(l.BulleVisible());
    EXPECT_EQ(l.FenetreFantome(), nullptr);

    // Skinned: the rounded balloon, sized for its text below its tail.
    l.SetModeSkinne(true);
    QTest::mousePress(v, Qt::RightButton, {}, titreB);
    ASSERT_NE(l.FenetreFantome(), nullptr);
    EXPECT_TRUE(l.FenetreFantome()->StyleBulle);
    l.FenetreFantome()->grab();
    EXPECT_GE(l.FenetreFantome()->height(), QFontMetrics(l.FenetreFantome()->font()).height() + 9);
    QTest::mouseRelease(v, Qt::RightButton, {}, titreB);
}

TEST(ListeSouris, ADragDroppedOutsideDeletesTheLineOnceTheOwnerAgrees) {
    TListeEssai e;
    TTlxStringList& l = *e.Liste;
    l.SetTlxOptions({AvecMultiSelec, AvecSuppression});
    int suppressions = 0, deplacements = 0, demandes = 0;
    bool accord = true;
    l.SurSuppression = [&](TTlxCustomAbstractList*) { ++suppressions; };
    l.SurDeplacement = [&](TTlxCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++deplacements; };
    l.SurRequeteSuppression = [&](TTlxCustomAbstractList*, TListCoord) {
        ++demandes;
        return accord;
    };
    l.SurAccederInfoFantome = [](TTlxCustomAbstractList*, int, int r) { return QStringLiteral("Ligne %1").arg(r); };
    QWidget* v = l.viewport();
    const QPoint p = e.Ligne(3);
    const QPoint dehors(p.x(), l.height() + 10);

    // Held still, released inside: nothing deleted.
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    EXPECT_TRUE(l.MinuterieGlisserActive());
    QTest::mouseRelease(v, Qt::LeftButton, {}, p);
    EXPECT_FALSE(l.FantomeVisible());
    EXPECT_EQ(suppressions + deplacements, 0);

    // Six pixels away: the ghost at once; released outside: deleted.
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    QTest::mouseMove(v, p + QPoint(0, 6));
    EXPECT_TRUE(l.FantomeVisible());
    ASSERT_TRUE(l.FenetreFantome());
    EXPECT_EQ(l.FenetreFantome()->Caption(), QStringLiteral("Ligne 3"));
    QTest::mouseMove(v, dehors);
    QTest::mouseRelease(v, Qt::LeftButton, {}, dehors);
    EXPECT_EQ(suppressions, 1);
    EXPECT_FALSE(l.FantomeVisible());
    EXPECT_EQ(l.FenetreFantome(), nullptr);

    // Released inside after the ghost showed: a move, not a deletion.
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    QTest::mouseMove(v, p + QPoint(0, 8));
    QTest::mouseRelease(v, Qt::LeftButton, {}, p + QPoint(0, 8));
    EXPECT_EQ(suppressions, 1);
    EXPECT_EQ(deplacements, 1);

    // The owner refuses: no ghost, nothing deleted.
    accord = false;
    QTest::mousePress(v, Qt::LeftButton, {}, p);
    QTest::mouseMove(v, p + QPoint(0, 8));
    EXPECT_FALSE(l.FantomeVisible());
    QTest::mouseRelease(v, Qt::LeftButton, {}, dehors);
    EXPECT_EQ(suppressions, 1);
    EXPECT_EQ(demandes, 3) << "asked each time a ghost would show";
}

// --- The edit loops, with stand-in editors: each edit takes the next key of a script.

namespace {

enum Cle { Entree, Tab, ShiftTab, Haut, Bas, Echap };

TypeToucheDeValidation Touche(Cle c) {
    switch (c) {
    case Entree: return tvRetour;
    case Tab: return tvTabulationAvant;
    case ShiftTab: return tvTabulationArriere;
    case Haut: return tvFlecheHaut;
    case Bas: return tvFlecheBas;
    default: return tvAucune;
    }
}

// Columns A, B, C (no editor), D; 5 lines; a creation line.
struct Edition {
    Edition() : Essai({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 5) {
        TTlxStringList& l = L();
        l.SetRowCount(l.RowCount() + 1);
        l.SetFixedRows(2);
        l.SetTlxOptions({AvecMultiSelec, AvecCreation, AvecModification});
        l.resize(300, 200);
        for (const char* nom : {"A", "B", "D"}) {
            auto* c = static_cast<TInfoColonneCallbacks*>(l.GetColParNum(l.GetNumColParNom(QString::fromLatin1(nom))));
            c->SetDrawCellEdition(TTlxEditCellProcObj([this](TTlxStringList* AListe, int ACol, int ARow,
                                                             TypeToucheDeValidation& ATouche, bool& AContinuer) {
                Visitees.push_back(AListe->GetNomColParRangAffiche(ACol + 1).toStdString() + std::to_string(ARow - 1));
                EXPECT_TRUE(AListe->EditionEnCours());
                const Cle c = Script.empty() ? Echap : Script.front();
                if (!Script.empty()) Script.erase(Script.begin());
                ATouche = Touche(c);
                AContinuer = c != Echap;
            }));
        }
        l.SurModification = [this](TTlxCustomAbstractList*) { Evenements.push_back("modification"); };
        l.SurTerminerEdition = [this](TTlxCustomAbstractList*) { Evenements.push_back("fin"); };
        l.SurTerminerCreation = [this](TTlxCustomAbstractList*) {
            Evenements.push_back("fin création");
            return NouvelleCreation-- > 0;
        };
        l.OnDblClick = [this](TTlxCustomAbstractList*) { Evenements.push_back("double clic"); };
    }
    TTlxStringList& L() { return *Essai.Liste; }
    TListeEssai Essai;
    std::vector<Cle> Script;
    std::vector<std::string> Visitees;
    std::vector<std::string> Evenements;
    int NouvelleCreation = 0;
};

struct CasEdition {
    const char* Nom;
    int Ligne;     // 0: the creation line
    int Colonne;   // grid column pressed
    std::vector<Cle> Script;
    int NouvellesCreations;
    std::vector<std::string> Visitees; // column name and line
    std::vector<std::string> Evenements;
};

const CasEdition CasEditions[] = {
    {"Tab passe la colonne sans éditeur puis finit après la dernière", 2, 0, {Tab, Tab, Tab}, 0,
     {"A2", "B2", "D2"}, {"modification", "fin", "double clic"}},
    {"Maj+Tab revient en arrière et finit avant la première", 2, 1, {ShiftTab, ShiftTab}, 0,
     {"B2", "A2"}, {"modification", "fin", "double clic"}},
    {"Entrée descend dans la colonne et finit après la dernière ligne", 4, 0, {Entree, Entree}, 0,
     {"A4", "A5"}, {"modification", "fin", "double clic"}},
    {"les flèches montent et descendent, Échap finit", 3, 1, {Bas, Haut, Haut, Echap}, 0,
     {"B3", "B4", "B3", "B2"}, {"modification", "fin", "double clic"}},
    {"une colonne sans éditeur n'ouvre rien", 2, 2, {}, 0, {}, {"modification", "double clic"}},
    {"une création visite les colonnes éditables dans l'ordre", 0, 0, {Entree, Entree, Entree}, 0,
     {"A0", "B0", "D0"}, {"fin création", "fin"}},
    {"une création qui continue recommence à la première colonne", 0, 1, {Entree, Entree, Entree, Entree, Echap}, 1,
     {"A0", "B0", "D0", "A0", "B0"}, {"fin création", "fin"}},
    {"Échap arrête la création", 0, 0, {Echap}, 0, {"A0"}, {"fin"}},
};

} // namespace

TEST(ListeEdition, LoopsDrivenByTheKeysThatEndTheEditors) {
    for (const CasEdition& cas : CasEditions) {
        SCOPED_TRACE(cas.Nom);
        Edition e;
        e.Script = cas.Script;
        e.NouvelleCreation = cas.NouvellesCreations;
        const int ligneGrille = cas.Ligne == 0 ? 1 : cas.Ligne + 1;
        const QPoint p = e.Essai.Centre(cas.Colonne, ligneGrille);
        if (cas.Ligne == 0)
            QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, p);
        else
            QTest::mouseDClick(e.L().viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(e.Visitees, cas.Visitees);
        EXPECT_EQ(e.Evenements, cas.Evenements);
        EXPECT_EQ(e.L().ModeGlisser(), 0) << "the edit is over";
        EXPECT_FALSE(e.L().EditionEnCours());
        EXPECT_EQ(e.L().DerniereCelluleEditee(), (TListCoord{-1, -1}));
        EXPECT_FALSE(e.L().Options().Contains(goEditing));
    }
}

TEST(ListeEdition, ACreationWithNoEditableColumnEndsAtOnce) {
    Edition e;
    for (int n = 1; n <= 4; ++n) e.L().SetColEditableParNum(n, false);
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.Essai.Centre(0, 1));
    EXPECT_TRUE(e.Visitees.empty());
    EXPECT_EQ(e.Evenements, (std::vector<std::string>{"fin"}));
}

// --- The current-input registry, with a stand-in editor that runs its own loop.

namespace {

struct EditeurEssai : IControleDynamiqueSaisie {
    bool Visible = true;
    void TerminerSaisie(bool AValider) override { DrapeauxFinSaisie() |= AValider ? 25 : 2; }
    bool EstEnCours() override { return Visible; }
};

// Runs an input until the end flags are set, as the in-place editors do; true when taken.
bool Saisir(const std::function<void()>& APendant) {
    auto editeur = std::make_shared<EditeurEssai>();
    DrapeauxFinSaisie() = 0;
    EnregistrerControleDynamique(editeur);
    QTimer::singleShot(0, APendant);
    while (DrapeauxFinSaisie() == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EnregistrerControleDynamique(nullptr);
    return SaisieValidee(DrapeauxFinSaisie());
}

} // namespace

TEST(SaisieDynamique, EndingTheRunningInputTakesOrDropsIt) {
    DrapeauxFinSaisie() = 0;
    EXPECT_FALSE(TerminerSaisieDynamique(false)) << "none registered";
    EXPECT_EQ(DrapeauxFinSaisie(), 0);
    auto cachee = std::make_shared<EditeurEssai>();
    cachee->Visible = false;
    EnregistrerControleDynamique(cachee);
    EXPECT_FALSE(TerminerSaisieDynamique(false)) << "registered but hidden";
    EXPECT_EQ(DrapeauxFinSaisie(), 0);
    EnregistrerControleDynamique(nullptr);

    EXPECT_TRUE(Saisir([] { EXPECT_TRUE(TerminerSaisieDynamique(false)); }));
    EXPECT_EQ(DrapeauxFinSaisie(), 1 | 8 | 16);
    EXPECT_FALSE(Saisir([] { TerminerSaisieDynamique(true); }));

    // A press on a list while an input runs ends it, taken.
    TListeEssai e;
    EXPECT_TRUE(Saisir([&] { e.Cliquer(2); }));
    EXPECT_TRUE(e.Selection().empty()) << "the press went no further";
}

TEST(Fantome, TheBalloonsShapeAndPlace) {
    TFantome f;
    f.StyleBulle = true;
    f.resize(60, 10);
    EXPECT_EQ(f.RayonBulle(), 10) << "a balloon 10 pixels high";
    f.resize(60, 30);
    EXPECT_EQ(f.RayonBulle(), 16);
    f.AvecPointe = true;
    f.PointeADroite = true;
    EXPECT_TRUE(f.RegionBulle().contains(QPoint(58, 28))) << "the tail at the bottom right";
    EXPECT_FALSE(f.RegionBulle().contains(QPoint(1, 28)));

    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    f.SetCaption(QStringLiteral("Une bulle"));
    PlacerFantome(&f, QPoint(ecran.right() - 5, ecran.center().y()), true);
    EXPECT_TRUE(f.PointeADroite);
    EXPECT_LE(f.geometry().right(), ecran.right()) << "moved left by its width";
    PlacerFantome(&f, ecran.center(), true);
    EXPECT_FALSE(f.PointeADroite);
}
