// The skinned list over an owner of a thousand lines: counters and buttons that follow the
// selection, scroll bars that follow the list, sort cursors, the context menu and the copy; the
// scroll limit, the level hints, the cells' colours, the drags rerouted and the scale.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/DessinTexteCellule.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/formes/VqFormArrondie.h"

#include "foundation/graphics/VqConstantes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TEssaiSkinListe {
    explicit TEssaiSkinListe(int ALignes = 1000) {
        Liste = std::make_unique<TVqSkinListe>();
        for (const char* nom : {"Nom", "Prenom", "Classe"}) {
            const QString n = QString::fromLatin1(nom);
            Liste->AjouterColonne(
                n, 80,
                [n](TTlxStringList* L, int, int, QRect& R, TListTlxDrawState) { DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, n, 2); },
                {},
                [n](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
                    DessinerTexteCellule(*L->GetCanvasDessin(), R, 3, 0, Texte(n, ARow - L->FixedRows() + 1), 2);
                },
                {});
        }
        L().SetFixedCols(0);
        Liste->DefinirNombreLignes(ALignes, 0, 0);
        Liste->resize(200, 300);
        Liste->show();
        QApplication::processEvents();
    }
    static QString Texte(const QString& AColonne, int ALigne) {
        // The class holds a space, so that its copy is quoted.
        return AColonne == QStringLiteral("Classe") ? QStringLiteral("6e %1").arg(ALigne % 3) : AColonne + QString::number(ALigne);
    }
    TTlxStringList& L() const { return *Liste->Liste(); }
    QScrollBar& BarreV() const { return *Liste->BarreDroite()->Barre(); }
    QPoint Ligne(int ALigne) const { return L().RectangleCellule(0, ALigne + L().FixedRows() - 1).center(); }
    // A row and the line under it, in pixels.
    int Pas() const { return L().GetRowHeights(L().FixedRows()) + 1; }
    // The thumb where the top row is.
    int PositionAttendue() const { return 1 + (L().TopRow() - L().FixedRows()) * Pas(); }

    std::unique_ptr<TVqSkinListe> Liste;
};

} // namespace

TEST(SkinListe, CountersAndButtonsFollowTheSelection) {
    TEssaiSkinListe e;
    e.Liste->SetAvecBoutonCrayon(true);
    e.Liste->SetAvecBoutonPoubelle(true);
    EXPECT_EQ(e.Liste->LibelleExtraction().Caption(), QStringLiteral("1000"));
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("0"));
    EXPECT_FALSE(e.Liste->Bouton(1)->isEnabled());
    EXPECT_FALSE(e.Liste->Bouton(2)->isEnabled());
    EXPECT_TRUE(e.Liste->Bouton(5)->isEnabled()) << "the copy button copies the whole list";

    e.Liste->AjouterLigneSelectionnee(700);
    e.Liste->AjouterLigneSelectionnee(5);
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("2"));
    EXPECT_TRUE(e.Liste->Bouton(1)->isEnabled());
    EXPECT_TRUE(e.Liste->Bouton(2)->isEnabled());
    EXPECT_EQ(e.Liste->GetLigneSelectionnee(1), 5u);
    EXPECT_EQ(e.Liste->GetLigneSelectionnee(2), 700u);
    EXPECT_EQ(e.Liste->GetLigneSelectionnee(0), 0u);
    EXPECT_EQ(e.Liste->GetLigneSelectionnee(3), 0u);

    // A click selects one line; the counters follow the list's own selection too.
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.Ligne(3));
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("1"));
    e.Liste->ViderSelection();
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("0"));
    EXPECT_FALSE(e.Liste->Bouton(1)->isEnabled());

    e.Liste->DefinirNombreLignes(12, 0, 0);
    EXPECT_EQ(e.Liste->LibelleExtraction().Caption(), QStringLiteral("12"));
}

TEST(SkinListe, ScrollBarsFollowKeyboardAndMoveTheList) {
    TEssaiSkinListe e;
    QScrollBar& v = e.BarreV();
    EXPECT_EQ(v.minimum(), 1);
    EXPECT_EQ(v.value(), 1);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(v.maximum() + v.pageStep() - 1, 1000 * e.Pas() - 1) << "the scrollable rows in pixels, without the last line";

    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.Ligne(1));
    e.L().setFocus();
    for (int touche : {int(Qt::Key_PageDown), int(Qt::Key_PageDown), int(Qt::Key_Down), int(Qt::Key_End), int(Qt::Key_PageUp),
                       int(Qt::Key_Home)}) {
        const int avant = e.L().TopRow();
        QTest::keyClick(&e.L(), Qt::Key(touche), Qt::NoModifier);
        // At the end the thumb stops at its last place, the last row shown whole.
        EXPECT_EQ(v.value(), std::min(e.PositionAttendue(), v.maximum())) << "key " << touche << " from top row " << avant;
    }
    QTest::keyClick(&e.L(), Qt::Key_End);
    EXPECT_EQ(v.value(), v.maximum()) << "the last row shown at the end";

    // The thumb dragged: the row at its position on top, a synchronised position giving back
    // the same row.
    v.setSliderDown(true);
    v.setSliderPosition(1 + 40 * e.Pas());
    EXPECT_EQ(e.L().TopRow(), e.L().FixedRows() + 40);
    v.setSliderPosition(1 + 40 * e.Pas() + 12);
    EXPECT_EQ(e.L().TopRow(), e.L().FixedRows() + 40);
    v.setSliderDown(false);
    // A page forward through the bar moves the list, the thumb following.
    const int haut = e.L().TopRow();
    v.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(e.L().TopRow(), haut);
    EXPECT_EQ(v.value(), e.PositionAttendue());
    v.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(v.value(), e.PositionAttendue());
}

TEST(SkinListe, DraggedSortCursorFiresTheSortWithItsColumn) {
    TEssaiSkinListe e(20);
    std::vector<std::pair<char, TypeTrisChanges>> evenements;
    e.Liste->SurTrierColonnes = [&](TVqSkinListe*, TypeTrisChanges T) { evenements.push_back({'T', T}); };
    e.Liste->SurInverserTri = [&](TVqSkinListe*, TypeTrisChanges T) { evenements.push_back({'I', T}); };
    e.Liste->SetNombreTris(1);
    EXPECT_FALSE(e.Liste->PanneauTri()->isHidden());
    e.Liste->SetNomColParNumTri(1, QStringLiteral("Nom"));
    evenements.clear();
    e.Liste->SetNomColParNumTri(1, QStringLiteral("Nom"));
    EXPECT_TRUE(evenements.empty()) << "the same column set by code";

    TCurseurTri* c = e.Liste->Curseur(1);
    ASSERT_NE(c, nullptr);
    const auto glisserVers = [&](int AXPanneau) {
        const QPoint prise(c->LargeurImage() / 2, c->height() / 2);
        QTest::mousePress(c, Qt::LeftButton, {}, prise);
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(prise.x() + (AXPanneau - c->x() - prise.x()) / 2, prise.y()),
                              c->mapToGlobal(QPointF(prise)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &mouvement);
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(AXPanneau - c->x() - c->LargeurImage() / 2 + prise.x(), prise.y()));
    };
    // Over the third column's middle (columns of 80 and a line of 1).
    glisserVers(2 * 81 + 40);
    ASSERT_EQ(evenements.size(), 1u);
    EXPECT_EQ(evenements[0], std::make_pair('T', cTri1));
    EXPECT_EQ(e.Liste->GetNomColParNumTri(1), QStringLiteral("Classe"));
    EXPECT_EQ(c->x(), e.Liste->XColonneParNom(QStringLiteral("Classe")) + (80 - c->LargeurImage()) / 2) << "centred over it";
    // The user choosing the same column again reverses the order.
    glisserVers(2 * 81 + 30);
    ASSERT_EQ(evenements.size(), 2u);
    EXPECT_EQ(evenements[1], std::make_pair('I', cTri1));

    // Two keys: the second placed for the first time on the first's column asks no sort.
    e.Liste->SetNombreTris(2);
    evenements.clear();
    e.Liste->SetNomColParNumTri(2, QStringLiteral("Classe"));
    EXPECT_TRUE(evenements.empty()) << "no sort on a column both keys hold";
    // The second moved by the user onto the first's column swaps them.
    e.Liste->SetNomColParNumTri(2, QStringLiteral("Prenom"));
    evenements.clear();
    e.Liste->ChoixUtilisateurTri = true;
    e.Liste->SetNomColParNumTri(2, QStringLiteral("Classe"));
    e.Liste->ChoixUtilisateurTri = false;
    EXPECT_EQ(e.Liste->GetNomColParNumTri(2), QStringLiteral("Classe"));
    EXPECT_EQ(e.Liste->GetNomColParNumTri(1), QStringLiteral("Prenom"));
    ASSERT_EQ(evenements.size(), 1u);
    EXPECT_EQ(evenements[0], std::make_pair('T', TypeTrisChanges(cTri1 | cTri2)));

    // A hidden column's key goes to the nearest shown column on its left.
    e.Liste->SetColVisibleParNum(e.Liste->GetNumColParNom(QStringLiteral("Prenom")), false);
    EXPECT_EQ(e.Liste->GetNomColParNumTri(1), QStringLiteral("Nom"));

    e.Liste->SetNombreTris(5);
    EXPECT_EQ(e.Liste->NombreTris(), 2);
    e.Liste->SetNombreTris(-1);
    EXPECT_EQ(e.Liste->NombreTris(), 0);
    EXPECT_TRUE(e.Liste->PanneauTri()->isHidden());
}

TEST(SkinListe, ContextMenuOnTheLineUnderTheMouseAndItsCopy) {
    TEssaiSkinListe e;
    TVqSkinPopupMenu* menu = e.Liste->MenuContextuelListe();
    const auto menuSur = [&](QPoint APoint) {
        QContextMenuEvent evenement(QContextMenuEvent::Mouse, APoint, e.L().viewport()->mapToGlobal(APoint));
        QApplication::sendEvent(e.L().viewport(), &evenement);
        const bool visible = menu->isVisible();
        QStringList textes;
        for (QAction* a : menu->actions()) textes << a->text();
        menu->hide();
        return visible ? textes : QStringList{QStringLiteral("<none>")};
    };
    // A line not selected is selected alone, and the menu is about it.
    EXPECT_EQ(menuSur(e.Ligne(4)), QStringList{QStringLiteral("Copier")});
    EXPECT_EQ(e.Liste->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(e.Liste->GetLigneSelectionnee(1), 4u);
    EXPECT_EQ(menuSur(e.L().RectangleCellule(0, 0).center()), QStringList{QStringLiteral("<none>")}) << "a title";
    e.Liste->ViderSelection();
    e.Liste->AjouterLigneSelectionnee(3);
    e.Liste->AjouterLigneSelectionnee(5);
    EXPECT_EQ(menuSur(e.Ligne(5)), QStringList{QStringLiteral("Copier")}) << "a line of the selection keeps it";
    QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
    QApplication::sendEvent(&e.L(), &clavier);
    EXPECT_TRUE(menu->isVisible()) << "the keyboard's context key";
    menu->hide();

    QApplication::clipboard()->clear();
    ASSERT_TRUE(e.Liste->ActionCopier()->isEnabled());
    e.Liste->ActionCopier()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Nom3\tPrenom3\t\"6e 0\"\r\nNom5\tPrenom5\t\"6e 2\"\r\n"));
    e.Liste->ViderSelection();
    EXPECT_FALSE(e.Liste->ActionCopier()->isEnabled());
}

TEST(SkinListe, CopyButtonCopiesTitlesAndLinesButNotTheCreationLine) {
    TEssaiSkinListe e(2);
    e.L().SetTlxOptions(TTlxOptions{AvecMultiSelec, AvecCreation});
    e.L().SetFixedRows(2);
    e.L().SetRowCount(4);
    QApplication::clipboard()->clear();
    e.Liste->Bouton(5)->Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Nom\tPrenom\tClasse\r\nNom1\tPrenom1\t\"6e 1\"\r\nNom2\tPrenom2\t\"6e 2\"\r\n"));
    bool remplace = false;
    e.Liste->SurCopierListe = [&](QObject*) { remplace = true; };
    e.Liste->Bouton(5)->Click();
    EXPECT_TRUE(remplace);
}

TEST(SkinListe, BarsAndCornerFollowWhatTheyHold) {
    TEssaiSkinListe e(20);
    const int W = e.Liste->width();
    EXPECT_EQ(e.L().width(), W - 18);
    EXPECT_TRUE(e.Liste->GetCoinsArrondis().Contains(akBasDroit));
    e.Liste->SetScrollBars(ssHorizontal);
    e.Liste->SetAvecBoutonExportCSV(false);
    EXPECT_TRUE(e.Liste->BarreDroite()->isHidden());
    EXPECT_EQ(e.L().width(), W - 2);
    EXPECT_FALSE(e.Liste->GetCoinsArrondis().Contains(akBasDroit));
    EXPECT_EQ(e.Liste->ScrollBars(), ssHorizontal);
    e.Liste->SetAvecBoutonCle(true);
    EXPECT_FALSE(e.Liste->BarreDroite()->isHidden());
    EXPECT_EQ(e.Liste->GetLargeurColIdealeParNom(QStringLiteral("Inconnue")), 0);

    // Columns declared anew under a hidden list, shown again once done.
    {
        auto restauration = e.Liste->ViderColonnes(true);
        ASSERT_NE(restauration, nullptr);
        EXPECT_FALSE(e.Liste->isVisible());
        EXPECT_EQ(e.Liste->NombreColonnesDeclarees(), 0);
    }
    EXPECT_TRUE(e.Liste->isVisible());
    e.Liste->hide();
    EXPECT_EQ(e.Liste->ViderColonnes(true), nullptr);
    EXPECT_FALSE(e.Liste->isVisible());
}

TEST(SkinListe, LevelButtons) {
    TEssaiSkinListe e(5);
    e.Liste->SetAvecBoutonSansCumul(true);
    EXPECT_FALSE(e.Liste->AvecBoutonSansCumul()) << "refused without levels";
    e.Liste->SetNiveauCourant(0);
    EXPECT_EQ(e.Liste->NiveauCourant(), 0);
    e.Liste->SetNombreNiveaux(6);
    e.Liste->SetNombreNiveaux(-1);
    EXPECT_EQ(e.Liste->NombreNiveaux(), 0);
    e.Liste->SetNombreNiveaux(3);
    ASSERT_NE(e.Liste->BoutonNiveau(2), nullptr);
    EXPECT_EQ(e.Liste->BoutonNiveau(3), nullptr);
    EXPECT_EQ(e.Liste->BoutonNiveau(0)->Caption(), QStringLiteral("3"));
    EXPECT_EQ(e.Liste->BoutonNiveau(2)->Caption(), QStringLiteral("1"));
    EXPECT_EQ(e.Liste->NiveauCourant(), 1);
    e.Liste->SetNiveauCourant(0);
    EXPECT_EQ(e.Liste->NiveauCourant(), 1) << "0 needs the button without cumulation";
    e.Liste->BoutonNiveau(0)->Click();
    EXPECT_EQ(e.Liste->NiveauCourant(), 3);
    e.Liste->SetNombreNiveaux(0);
    EXPECT_EQ(e.Liste->BoutonNiveau(0), nullptr);
    EXPECT_EQ(e.Liste->NiveauCourant(), 3);
}

// A level button wears the background of the lines of the level it selects, so that the user
// matches buttons and lines; the button without cumulation stays white.
TEST(SkinListe, LevelButtonsWearTheirLevelsColours) {
    TEssaiSkinListe e(5);
    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
    e.Liste->SetVqSkinData(&skin);
    e.Liste->SetNombreNiveaux(5);
    e.Liste->SetAvecBoutonSansCumul(true);
    // The normal state is the strip's first square; its middle carries no glyph.
    const auto fond = [&](int ASlot) { return DepuisQColor(e.Liste->BoutonNiveau(ASlot)->Image().pixelColor(7, 7)); };
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(fond(slot), TVqSkinListe::CouleurNiveauDeListe(&e.L(), 5 - slot));
    }
    EXPECT_EQ(fond(5), clWhite);
    // Their captions are black, but white on a level too dark to read black on.
    const auto legende = [&](int ASlot) { return e.Liste->BoutonNiveau(ASlot)->palette().color(QPalette::WindowText); };
    EXPECT_EQ(legende(0), QColor(Qt::black));
    EXPECT_EQ(legende(4), QColor(Qt::white));
    // A change of skin recolours them.
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursGris));
    e.Liste->SetVqSkinData(nullptr);
    e.Liste->SetVqSkinData(&skin);
    EXPECT_EQ(fond(1), JeuCouleurs(JeuCouleursGris).CouleurClaire);
    e.Liste->SetVqSkinData(nullptr);
}

TEST(SkinListe, HintOnlyForTextsThatDoNotFit) {
    TEssaiSkinListe e(5);
    e.Liste->SurAccederHint = [](QObject*, int ARang, int ALigne, QString&, int&) {
        return ARang == 2 && ALigne == 2 ? QStringLiteral("Un prénom bien trop long pour sa colonne") : QStringLiteral("Court");
    };
    const auto survoler = [&](int ACol, int ALigne) {
        const QPoint p = e.L().RectangleCellule(ACol, ALigne + e.L().FixedRows() - 1).center();
        QTest::mouseMove(e.L().viewport(), p);
        QMouseEvent m(QEvent::MouseMove, QPointF(p), e.L().viewport()->mapToGlobal(QPointF(p)), Qt::NoButton, {}, {});
        QApplication::sendEvent(e.L().viewport(), &m);
        return e.L().toolTip();
    };
    EXPECT_EQ(survoler(1, 2), QStringLiteral("Un prénom bien trop long pour sa colonne"));
    EXPECT_EQ(survoler(0, 2), QString()) << "fits";
    e.Liste->SurAutoriserHint = [](TVqSkinListe*, int, const QString&) { return true; };
    EXPECT_EQ(survoler(0, 3), QStringLiteral("Court")) << "allowed by the window";
}

TEST(SkinListe, FreeZoneOnlyUnderTheFirstLinesWithRoomForItsText) {
    TEssaiSkinListe e(3);
    TInfosZoneLibre& zone = e.Liste->LibelleZoneLibre();
    zone.SetVisible(true);
    EXPECT_TRUE(zone.Panel()->isHidden()) << "no text";
    zone.SetCaption(QStringLiteral("Aucun autre élève"));
    ASSERT_FALSE(zone.Panel()->isHidden());
    const QRect vide = e.Liste->RectangleZoneLibre();
    EXPECT_EQ(zone.Panel()->geometry(), QRect(e.L().viewport()->mapTo(e.Liste.get(), vide.topLeft()), vide.size()));
    zone.SetAlignment(taLeftJustify);
    zone.SetLayout(tlBottom);
    EXPECT_EQ(zone.Label()->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    // A font too tall for the room left hides it; back to a smaller one it shows again.
    QFont grande = zone.Font();
    grande.setPixelSize(vide.height());
    zone.SetFont(grande);
    EXPECT_TRUE(zone.Panel()->isHidden());
    grande.setPixelSize(12);
    zone.SetFont(grande);
    EXPECT_FALSE(zone.Panel()->isHidden());
    // Lines filling the list leave no room for the text.
    e.Liste->DefinirNombreLignes(100, 0, 0);
    EXPECT_TRUE(zone.Panel()->isHidden());
    // Scrolled down, even where the last lines leave room.
    e.Liste->DefinirNombreLignes(3, 0, 0);
    ASSERT_FALSE(zone.Panel()->isHidden());
    e.L().DefinirLigneHaut(e.L().FixedRows() + 1);
    zone.Actualiser();
    EXPECT_TRUE(zone.Panel()->isHidden());
}

// The copy of lists shown together: the manager's text, asked with the tab, goes to the
// clipboard as it is.
TEST(SkinListe, CopyOfSeveralListsIsTheManagersText) {
    struct TGestionEssai : TObjetInterfacable, IGestionExportCSVMultiListes {
        TGestionEssai() : TObjetInterfacable(true) {}
        bool ChercherInterface(const TGUID& IID, void** Obj) override {
            return InterfacesDe<IGestionExportCSVMultiListes>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
        }
        QString TexteExportCSV(QChar ASeparateur) override {
            Separateurs += ASeparateur;
            return QStringLiteral("Profs\r\nNom\tService\r\nDupont\t18\r\n\r\nSalles\r\nNom\r\nB12\r\n");
        }
        QString Separateurs;
    };
    TEssaiSkinListe e(3);
    auto* gestion = new TGestionEssai;
    e.Liste->GestionExportCSVMultiListes = ComPtr<IGestionExportCSVMultiListes>(gestion);
    QApplication::clipboard()->clear();
    e.Liste->Bouton(5)->Click();
    EXPECT_EQ(gestion->Separateurs, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(),
              QByteArray("Profs\r\nNom\tService\r\nDupont\t18\r\n\r\nSalles\r\nNom\r\nB12\r\n"));
    e.Liste->GestionExportCSVMultiListes = nullptr;
    e.Liste->CopierListe();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Nom\tPrenom\tClasse\r\n")));
}

// Scrolled to its end, a list that grows comes back so that its last line and last column end
// at its bottom and right edges: no blank past them while earlier ones are hidden.
TEST(SkinListe, ScrollingStopsAtTheLastLineAndColumn) {
    TEssaiSkinListe e(40);
    for (const char* nom : {"Adresse", "Ville", "Telephone", "Courriel"}) e.Liste->AjouterColonne(QString::fromLatin1(nom), 80, {}, {}, {}, {});
    QApplication::processEvents();
    e.L().DefinirLigneHaut(e.L().RowCount() - 1);
    e.L().DefinirColonneGauche(e.L().ColCount() - 1);
    const int32_t haut = e.L().TopRow(), gauche = e.L().LeftCol();
    ASSERT_GT(haut, e.L().FixedRows());
    ASSERT_GT(gauche, e.L().FixedCols());
    e.Liste->resize(400, 500);
    QApplication::processEvents();
    e.Liste->LimiterDefilement();
    const int pas = e.Pas(), largeur = 80 + 1;
    EXPECT_LT(e.L().TopRow(), haut);
    EXPECT_LT(e.L().LeftCol(), gauche);
    const QRect derniere = e.L().RectangleCellule(e.L().ColCount() - 1, e.L().RowCount() - 1);
    const int resteV = e.L().viewport()->height() - derniere.bottom() - 1, resteH = e.L().viewport()->width() - derniere.right() - 1;
    EXPECT_GE(resteV, 0);
    EXPECT_LT(resteV, pas) << "one more line above would have fitted";
    EXPECT_GE(resteH, 0);
    EXPECT_LT(resteH, largeur) << "one more column on the left would have fitted";
    // Where everything fits, the list shows from its start.
    e.Liste->DefinirNombreLignes(3, 0, 0);
    e.Liste->LimiterDefilement();
    EXPECT_EQ(e.L().TopRow(), e.L().FixedRows());
}

// The hint of each level's button: level 0 the button without cumulation, level n the one
// captioned n; levels beyond the count are ignored.
TEST(SkinListe, LevelButtonsHints) {
    TEssaiSkinListe e(5);
    e.Liste->SetNombreNiveaux(3);
    e.Liste->SetAvecBoutonSansCumul(true);
    for (int n = 0; n <= 4; ++n) e.Liste->SetHintBoutonNiveau(n, QStringLiteral("niveau %1").arg(n));
    EXPECT_EQ(e.Liste->BoutonNiveau(0)->Caption(), QStringLiteral("3"));
    EXPECT_EQ(e.Liste->BoutonNiveau(0)->toolTip(), QStringLiteral("niveau 3"));
    EXPECT_EQ(e.Liste->BoutonNiveau(2)->toolTip(), QStringLiteral("niveau 1"));
    EXPECT_EQ(e.Liste->BoutonNiveau(5)->toolTip(), QStringLiteral("niveau 0"));
    EXPECT_EQ(e.Liste->GetHintBoutonNiveau(2), QStringLiteral("niveau 2"));
    EXPECT_EQ(e.Liste->GetHintBoutonNiveau(4), QString());
    e.Liste->SetAvecBoutonSansCumul(false);
    e.Liste->SetNombreNiveaux(0);
    EXPECT_EQ(e.Liste->GetHintBoutonNiveau(1), QString()) << "no button left";
}

// The colours a cell drawing gets from its inner list: those of the skinned list around it.
TEST(SkinListe, CellColoursComeFromTheSkinnedListAround) {
    TEssaiSkinListe e(5);
    TTlxStringList seule;
    EXPECT_EQ(TVqSkinListe::ListeSkinneeProprietaire(&e.L()), e.Liste.get());
    EXPECT_EQ(TVqSkinListe::ListeSkinneeProprietaire(&seule), nullptr);
    EXPECT_EQ(TVqSkinListe::CouleurLegereDeListe(&seule), clWhite);
    EXPECT_EQ(TVqSkinListe::CouleurNiveauDeListe(&seule, 1, 3), clWhite);

    TVqbsSkinData skin;
    skin.ChargerPeau(QStringLiteral(":/tlx/peaux/standard/standard.peau"));
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
    e.Liste->SetVqSkinData(&skin);
    const TJeuxCouleurs& j = JeuCouleurs(JeuCouleursOlive);
    EXPECT_EQ(TVqSkinListe::CouleurLegereDeListe(&e.L()), j.CouleurLegere);
    EXPECT_EQ(TVqSkinListe::CouleurLightDeListe(&e.L()), j.CouleurLight);
    e.Liste->SetNombreNiveaux(4);
    struct Cas {
        int Niveau, Nombre;
        TColor Couleur;
    };
    for (const Cas& k : {Cas{4, -1, j.CouleurLight}, Cas{5, -1, j.CouleurLight}, Cas{3, -1, j.CouleurClaire},
                         Cas{2, -1, j.CouleurMoyen2}, Cas{1, -1, j.CouleurFoncee}, Cas{0, -1, j.CouleurSombre},
                         Cas{0, 5, clWhite}, Cas{6, -1, clWhite}, Cas{1, 2, j.CouleurClaire}}) {
        SCOPED_TRACE(testing::Message() << k.Niveau << " of " << k.Nombre);
        EXPECT_EQ(TVqSkinListe::CouleurNiveauDeListe(&e.L(), k.Niveau, k.Nombre), k.Couleur);
    }
    e.Liste->SetVqSkinData(nullptr);
    EXPECT_EQ(TVqSkinListe::CouleurLegereDeListe(&e.L()), TColor(0x808080));
    TJeuxCouleurs gris;
    TVqSkinListe::JeuxCouleursDeListe(&e.L(), gris);
    EXPECT_EQ(gris.CouleurLight, TColor(0xF2F2F2));
    EXPECT_EQ(gris.CouleurSombre, TColor(0x4D4D4D));
}

// Drags over a part that takes drops itself, and drops on it, reach the list's own events with
// the point in the list's coordinates; the list's answer accepts or refuses the drag. (Qt
// delivers drag events only during a platform drag, which the offscreen platform cannot start:
// the list's handling of its parts' events is called as Qt calls it.)
TEST(SkinListe, DragsOverItsPartsAreTheListsOwn) {
    TEssaiSkinListe e(5);
    QWidget* vue = e.L().viewport();
    QObject* liste = e.Liste.get();
    std::vector<QPoint> survols, depots;
    bool accepter = true;
    e.Liste->OnDragOver = [&](TVqSkinListe* S, QObject*, QPoint P, bool& A) {
        EXPECT_EQ(S, e.Liste.get());
        survols.push_back(P);
        A = accepter;
    };
    e.Liste->OnDragDrop = [&](TVqSkinListe*, QObject*, QPoint P) { depots.push_back(P); };
    QMimeData donnees;
    donnees.setText(QStringLiteral("Dupont"));
    const QPoint p(30, 20);
    const QPoint attendu = vue->mapTo(e.Liste.get(), p);
    ASSERT_NE(attendu, p) << "the viewport lies inside the list, below the sort panel and the frame";

    QDragMoveEvent ignore(p, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    EXPECT_FALSE(liste->eventFilter(vue, &ignore)) << "a part that takes no drops leaves them to the list";
    vue->setAcceptDrops(true);
    QDragMoveEvent survol(p, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    EXPECT_TRUE(liste->eventFilter(vue, &survol));
    EXPECT_TRUE(survol.isAccepted());
    accepter = false;
    QDragMoveEvent refus(p, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    EXPECT_TRUE(liste->eventFilter(vue, &refus));
    EXPECT_FALSE(refus.isAccepted());
    QDropEvent depot(QPointF(p), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    EXPECT_TRUE(liste->eventFilter(vue, &depot));
    EXPECT_EQ(survols, (std::vector<QPoint>{attendu, attendu}));
    EXPECT_EQ(depots, std::vector<QPoint>{attendu});

    // Over the list itself, in its own coordinates.
    accepter = true;
    QDragEnterEvent entree(p, Qt::CopyAction, &donnees, Qt::LeftButton, {});
    liste->event(&entree);
    EXPECT_TRUE(entree.isAccepted());
    EXPECT_EQ(survols.back(), p);
    e.Liste->OnDragDrop = nullptr;
    QDropEvent sansDepot(QPointF(p), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    liste->event(&sansDepot);
    EXPECT_FALSE(sansDepot.isAccepted()) << "no drop without the window's event";
}

// Scaled with its form, a list's columns and lines follow its widget.
TEST(SkinListe, ScaledWithItsForm) {
    TVqSkinFormArrondie forme;
    auto* liste = new TVqSkinListe(forme.Client());
    liste->AjouterColonne(QStringLiteral("Nom"), 81, {}, {}, {}, {});
    liste->AjouterColonne(QStringLiteral("Classe"), 40, {}, {}, {}, {});
    liste->DefinirNombreLignes(3, 0, 0);
    liste->setGeometry(10, 10, 300, 200);
    TTlxStringList& L = *liste->Liste();
    const int32_t ligne = L.GetRowHeights(1);
    forme.ChangeScale(50, 100);
    EXPECT_EQ(liste->width(), 150);
    EXPECT_EQ(L.GetColWidths(0), 41) << "rounded to the nearest";
    EXPECT_EQ(L.GetColWidths(1), 20);
    EXPECT_EQ(L.GetRowHeights(1), (ligne + 1) / 2);
}

// The inner list's events come to the skinned list's own, with the skinned list as sender and
// after its own work; unassigned, each leaves the inner list's default.
TEST(SkinListe, TheInnerListsEventsComeAsItsOwn) {
    TEssaiSkinListe e(50);
    std::vector<std::string> journal;
    std::vector<const QObject*> expediteurs;
    e.Liste->OnClick = [&](QObject* AListe) {
        journal.push_back("clic");
        expediteurs.push_back(AListe);
    };
    e.Liste->OnMouseDown = [&](TVqSkinListe* AListe, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        journal.push_back("bas");
        expediteurs.push_back(AListe);
    };
    e.Liste->OnMouseUp = [&](TVqSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { journal.push_back("haut"); };
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.Ligne(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "bas", "haut"}));
    EXPECT_EQ(expediteurs, (std::vector<const QObject*>{e.Liste.get(), e.Liste.get()}));
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("1")) << "a selection request is granted by default";

    // A refused selection request leaves the line unselected.
    e.Liste->ViderSelection();
    e.Liste->SurRequeteSelection = [&](TVqSkinListe* AListe, TListCoord) { return AListe != e.Liste.get(); };
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.Ligne(4));
    EXPECT_EQ(e.Liste->LibelleSelection().Caption(), QStringLiteral("0"));

    // A key goes to OnKeyDown, then starts a navigation, unless OnKeyDown cancelled it.
    journal.clear();
    e.Liste->OnKeyDown = [&](TVqSkinListe*, int& ACle, Qt::KeyboardModifiers) {
        journal.push_back("touche");
        if (ACle == Qt::Key_Home) ACle = 0;
    };
    e.Liste->SurDebutNavigation = [&](QObject*) { journal.push_back("debut"); };
    e.Liste->SurFinNavigation = [&](QObject*) { journal.push_back("fin"); };
    e.L().setFocus();
    QTest::keyClick(&e.L(), Qt::Key_Down);
    QTest::keyClick(&e.L(), Qt::Key_Home);
    EXPECT_EQ(journal, (std::vector<std::string>{"touche", "debut", "fin", "touche", "fin"}));

    // A column resized: the skinned list lays out and rescales, then says which column.
    journal.clear();
    int numero = 0;
    e.Liste->SurTailleColonneChangee = [&](TVqSkinListe*, int32_t ANumero) {
        journal.push_back("colonne");
        numero = ANumero;
    };
    e.Liste->OnColWidthsChanged = [&](QObject*) { journal.push_back("largeurs"); };
    e.L().SetColWidths(1, 300);
    EXPECT_EQ(journal, (std::vector<std::string>{"colonne", "largeurs"}));
    EXPECT_EQ(numero, 2);
    EXPECT_TRUE(e.Liste->BarreBas()->Barre()->isVisible()) << "the wider column is reached by the bottom bar";
}
