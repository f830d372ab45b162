// The tab rows driven as a user drives them: clicks on tabs and picture buttons, the menu that
// opens when the pointer rests on a tab, the layout of captions and squares.

#include "ui/affichage/ControlesOnglets.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/tests/AffichageEssai.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/CouleursQt.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace controles_onglets_essai {

using affichage_essai::TFenetreAffichage;

TGraphicTab* Onglet(TVqControleCollectionAffichage* AControle, const char16_t* AID) {
    for (TGraphicTab* t : AControle->GraphicTabs())
        if (t->ObjetAffichage()->ID() == AID) return t;
    return nullptr;
}

void Cliquer(QWidget* AWidget, QPoint APoint = QPoint(4, 8)) {
    QTest::mouseClick(AWidget, Qt::LeftButton, {}, APoint);
}

TEST(ControlesOnglets, ClicksShowTheRightDisplay) {
    TFenetreAffichage f;
    EXPECT_EQ(f.Affiche(), u"G1.T1.A1");
    ASSERT_EQ(f.ControleGroupes->GraphicTabs().size(), 2u);
    ASSERT_EQ(f.ControleOnglets->GraphicTabs().size(), 3u);
    // One picture button per visible display of the current tab, the current one pressed.
    ASSERT_EQ(f.ControleOnglets->Boutons().size(), 3u);
    EXPECT_TRUE(f.ControleOnglets->Boutons()[0]->EstEnfonce());

    // Another tab of the group: its current display.
    f.A(u"G1.T2.A3")->Activer(false, false);
    Cliquer(Onglet(f.ControleOnglets, u"T2"));
    EXPECT_EQ(f.Affiche(), u"G1.T2.A3");
    // The third button of that tab.
    ASSERT_EQ(f.ControleOnglets->Boutons().size(), 3u);
    f.ControleOnglets->Boutons()[1]->Click();
    EXPECT_EQ(f.Affiche(), u"G1.T2.A2");
    EXPECT_TRUE(f.ControleOnglets->Boutons()[1]->EstEnfonce());
    EXPECT_FALSE(f.ControleOnglets->Boutons()[2]->EstEnfonce());

    // The other group, then back: each keeps its current tab and display.
    Cliquer(Onglet(f.ControleGroupes, u"G2"));
    EXPECT_EQ(f.Affiche(), u"G2.T1.A1");
    EXPECT_EQ(f.ControleOnglets->GroupeDeTravail()->ID(), u"G2");
    Cliquer(Onglet(f.ControleGroupes, u"G1"));
    EXPECT_EQ(f.Affiche(), u"G1.T2.A2");

    // What the engine's units see.
    ComPtr<IMoteurAffichage> moteur = ExtensionDe<IMoteurAffichage>();
    ASSERT_TRUE(moteur);
    EXPECT_EQ(moteur->ValeurAffichageCourant(), u"G1.T2.A2");
    EXPECT_TRUE(f.Moteur->EstAffichageCourant(u"G1", u"T2", u"A2"));

    // Clicking the current tab does nothing; a refused query neither.
    int activations = 0;
    f.ControleOnglets->OnPageActivate = [&](TVqControleCollectionAffichage*, TObjetAffichage*) { ++activations; };
    Cliquer(Onglet(f.ControleOnglets, u"T2"));
    EXPECT_EQ(activations, 0);
    f.ControleOnglets->OnQueryPageActivate = [](TVqControleCollectionAffichage*, TObjetAffichage*, bool& AActiver) {
        AActiver = false;
    };
    Cliquer(Onglet(f.ControleOnglets, u"T3"));
    EXPECT_EQ(f.Affiche(), u"G1.T2.A2");
    TVqControleOngletsEtAffichages::PlacementEnCours = true;
    f.ControleOnglets->OnQueryPageActivate = nullptr;
    Cliquer(Onglet(f.ControleOnglets, u"T3"));
    TVqControleOngletsEtAffichages::PlacementEnCours = false;
    EXPECT_EQ(f.Affiche(), u"G1.T2.A2");
}

TEST(ControlesOnglets, RestingOnATabOpensItsMenu) {
    TFenetreAffichage f;
    TUTabTimer& timer = TUTabTimer::Instance();
    int64_t maintenant = 1000000;
    QPoint pointeur;
    bool active = false;
    timer.Maintenant = [&] { return maintenant; };
    timer.PositionPointeur = [&] { return pointeur; };
    const auto activeAvant = timer.ApplicationActive;
    timer.ApplicationActive = [&] { return active; };
    struct TRetablir {
        std::function<bool()> Active;
        ~TRetablir() {
            TUTabTimer::Instance().Maintenant = [] { return QDateTime::currentMSecsSinceEpoch(); };
            TUTabTimer::Instance().PositionPointeur = [] { return QCursor::pos(); };
            TUTabTimer::Instance().ApplicationActive = Active;
        }
    } retablir{activeAvant};

    TGraphicTab* g2 = Onglet(f.ControleGroupes, u"G2");
    pointeur = g2->mapToGlobal(QPoint(5, 5));
    g2->Entrer();
    EXPECT_TRUE(g2->Survole);
    // Another program active: the pointer resting on the tab opens nothing.
    for (int i = 0; i < 20; ++i) {
        timer.Tic();
        maintenant += 100;
    }
    EXPECT_EQ(g2->Menu(), nullptr);
    active = true;
    for (int i = 0; i < 14; ++i) {
        timer.Tic();
        maintenant += 100;
    }
    EXPECT_EQ(g2->Menu(), nullptr);
    timer.Tic();
    ASSERT_NE(g2->Menu(), nullptr);
    TVqPopupMenu* menu = g2->Menu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("G2"));
    // Tabs with displays are sub-menus of displays.
    ASSERT_EQ(menu->actions().size(), 3);
    QMenu* sous = menu->actions()[2]->menu();
    ASSERT_NE(sous, nullptr);
    ASSERT_EQ(sous->actions().size(), 3);
    EXPECT_EQ(sous->actions()[1]->text(), QStringLiteral("Affichage A2"));
    sous->actions()[1]->trigger();
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(f.Affiche(), u"G2.T3.A2");
    EXPECT_EQ(f.ControleOnglets->GroupeDeTravail()->ID(), u"G2");

    // Within 1.5 s of that menu's closing, resting on the next tab opens its menu at once.
    maintenant += 200;
    TGraphicTab* g1 = Onglet(f.ControleGroupes, u"G1");
    pointeur = g1->mapToGlobal(QPoint(5, 5));
    g1->Entrer();
    EXPECT_FALSE(g2->Survole);
    timer.Tic();
    ASSERT_NE(g1->Menu(), nullptr);
    g1->Menu()->close();
    QApplication::processEvents();

    // The pointer leaves: the timer lets the tab go.
    pointeur = QPoint(-100, -100);
    timer.Tic();
    EXPECT_FALSE(g1->Survole);
    EXPECT_EQ(timer.Onglet(), nullptr);
}

TEST(ControlesOnglets, CaptionsSquaresAndDisabling) {
    TFenetreAffichage f;
    // A narrow row takes the secondary captions.
    f.ControleGroupes->resize(900, f.ControleGroupes->height());
    f.ControleGroupes->DisposerOnglets();
    EXPECT_EQ(f.ControleGroupes->ModeLibelle(), 0);
    EXPECT_EQ(Onglet(f.ControleGroupes, u"G1")->Texte, QStringLiteral("Groupe G1"));
    f.ControleGroupes->resize(60, f.ControleGroupes->height());
    EXPECT_EQ(f.ControleGroupes->ModeLibelle(), 1);
    EXPECT_EQ(Onglet(f.ControleGroupes, u"G1")->Texte, QStringLiteral("G1"));
    // At least 40 pixels wide, the next one overlapping by Chevauchement.
    TGraphicTab* g1 = Onglet(f.ControleGroupes, u"G1");
    TGraphicTab* g2 = Onglet(f.ControleGroupes, u"G2");
    EXPECT_GE(g1->width(), 40);
    EXPECT_EQ(g1->x(), 8);
    EXPECT_EQ(g2->x(), g1->x() + g1->width() - f.ControleGroupes->Chevauchement);

    // A tab that is not current shows one square per visible display.
    auto* t3 = static_cast<TGraphicOnglet*>(Onglet(f.ControleOnglets, u"T3"));
    EXPECT_EQ(t3->NombreAffichagesVisibles(), 3);
    const QImage image = t3->grab().toImage();
    const QColor fonce = VersQColor(f.ControleOnglets->GroupeDeTravail()->JeuxCouleurs().CouleurFoncee);
    const int marge = f.ControleOnglets->MargeTexte;
    for (int x : {marge + 2, marge + 9, marge + 16}) EXPECT_EQ(image.pixelColor(x + 1, t3->height() - 5), fonce) << x;

    // Disabling the group row leaves its collection without a current member.
    f.ControleGroupes->SetActif(false);
    EXPECT_EQ(f.Moteur->GetGroupesDeTravail()->ObjetAffichageCourant(), nullptr);
}


// An address whose target is already current under a current first object activates the
// target alone; under a first object that is not current, its parents come with it.
TEST(ControlesOnglets, AnAddressActivatesItsTargetAlone) {
    TFenetreAffichage f;
    std::vector<std::pair<String, bool>> journal;
    TVqGroupesDeTravail* groupes = f.Moteur->GetGroupesDeTravail();
    const std::vector<TObjetAffichage*> suivis{groupes->OngletFromAdresse(u"G1.T1"), groupes->OngletFromAdresse(u"G1.T2"),
                                               f.A(u"G1.T1.A1"), f.A(u"G1.T2.A1")};
    for (TObjetAffichage* o : suivis)
        o->OnActivation = [&journal](TObjetAffichage* x, bool, bool ACible) { journal.emplace_back(x->ID(), ACible); };
    ASSERT_NE(f.ControleOnglets->ActiverAdresse(u"T1.A1", true), nullptr);
    EXPECT_EQ(journal, (std::vector<std::pair<String, bool>>{{u"A1", true}}));
    journal.clear();
    ASSERT_NE(f.ControleOnglets->ActiverAdresse(u"T2.A1", true), nullptr);
    EXPECT_EQ(journal, (std::vector<std::pair<String, bool>>{{u"T2", false}, {u"A1", true}}));
    EXPECT_EQ(f.Affiche(), u"G1.T2.A1");
}

} // namespace controles_onglets_essai
