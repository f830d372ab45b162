// The rounded form, the title band and the dialog box: shapes, sizes and layouts as a user sees
// them, keys and clicks with QTest.

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/MonsieurFiche.h"
#include "ui/controls/FenetresProprietaires.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqBoiteDeDialogue.h"
#include "ui/formes/VqFormArrondie.h"
#include "ui/texte/VqTraductionEditeur.h"
#include "ui/tests/RepondeurEssai.h"
#include "ui/tests/UiEssai.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A band on a parent window, as forms hold theirs.
struct Bande : testing::Test {
    Bande() {
        Fenetre.resize(400, 100);
        Titre = new TVqPanelTitre(&Fenetre);
        Titre->setGeometry(0, 0, 400, 22);
        Titre->SurHauteurChange = [this](TVqCustomPanelTitre*, int AAncienne, int ANouvelle) {
            Changements.emplace_back(AAncienne, ANouvelle);
        };
    }
    QWidget Fenetre;
    TVqPanelTitre* Titre;
    std::vector<std::pair<int, int>> Changements;
};

} // namespace

TEST_F(Bande, AWrappedCaptionGrowsTheBandAndAWordThatCannotBeCutEndsWithAnEllipsis) {
    Titre->SetCaption(QStringLiteral("Court"));
    const int uneLigne = Titre->height();
    EXPECT_EQ(uneLigne, std::max(22, Titre->Libelle()->fontMetrics().height() + 8));
    QString longue;
    for (int i = 0; i < 30; ++i) longue += QStringLiteral("mot%1 ").arg(i);
    Titre->SetCaption(longue.trimmed());
    const int lignes = int(Titre->Libelle()->LignesAffichees().size());
    EXPECT_GE(lignes, 2);
    EXPECT_EQ(Titre->height(), lignes * Titre->Libelle()->fontMetrics().height() + 8);
    ASSERT_FALSE(Changements.empty());
    EXPECT_EQ(Changements.back(), std::make_pair(uneLigne, Titre->height())) << "the host hears of the change";
    EXPECT_FALSE(Titre->Libelle()->LignesAffichees().back().endsWith(u'…'));

    Titre->SetCaption(QString(200, u'x'));
    EXPECT_EQ(Titre->height(), uneLigne) << "one word: one line";
    const QStringList affichees = Titre->Libelle()->LignesAffichees();
    ASSERT_EQ(affichees.size(), 1);
    EXPECT_TRUE(affichees.front().endsWith(u'…'));
    EXPECT_LE(Titre->Libelle()->fontMetrics().horizontalAdvance(affichees.front()), Titre->Libelle()->width());
}

TEST_F(Bande, TheButtonsKeepTheirOrderFromTheRight) {
    Titre->SetBoutonAssistant(true); // the last standard one first: the order is the band's, not the calls'
    Titre->SetBoutonPhoto(true);
    Titre->SetBoutonFermer(true);
    Titre->SetBoutonContact(true);
    Titre->SetBoutonPunaise(true);
    Titre->SetBoutonAide(true);
    Titre->SetBoutonConfiguration(true);
    Titre->SetBoutonMaximiser(true);
    Titre->SetBoutonPleinEcran(true);
    TVqBoutonTitre* perso = Titre->AjouterBoutonPersonnel(-1, QStringLiteral("b"));
    TVqBoutonTitre* premier = Titre->AjouterBoutonPersonnel(0, QStringLiteral("a"));
    using P = TVqCustomPanelTitre;
    const P::TBoutonStandard ordre[] = {P::bsFermer, P::bsPleinEcran, P::bsMaximiser, P::bsConfiguration, P::bsAide,
                                        P::bsPunaise, P::bsContact,    P::bsPhoto,     P::bsAssistant};
    int droite = 400;
    for (P::TBoutonStandard b : ordre) {
        EXPECT_EQ(Titre->BoutonStandard(b)->x(), droite - 26) << int(b);
        EXPECT_EQ(Titre->BoutonStandard(b)->size(), QSize(18, 18));
        droite -= 26;
    }
    EXPECT_EQ(Titre->BoutonStandard(P::bsRestaurer)->geometry(), Titre->BoutonStandard(P::bsMaximiser)->geometry());
    EXPECT_TRUE(Titre->BoutonStandard(P::bsRestaurer)->isHidden());
    EXPECT_EQ(premier->x(), droite - 26) << "custom buttons after, in their list's order";
    EXPECT_EQ(perso->x(), droite - 52);
    EXPECT_LE(Titre->Libelle()->x() + Titre->Libelle()->width(), perso->x());
    Titre->SetBoutonPleinEcran(false);
    EXPECT_EQ(Titre->BoutonStandard(P::bsMaximiser)->x(), 400 - 52) << "the others close up";
    Titre->SupprimerBoutonPersonnel(QStringLiteral("a"));
    EXPECT_EQ(Titre->BoutonPersonnel(QStringLiteral("a")), nullptr);
    EXPECT_EQ(perso->x(), 400 - 26 * 9);
}

TEST_F(Bande, APressOnTheBandMovesItsWindowAndAButtonIsClickedInstead) {
    Titre->DeplacerFenetre = true;
    Titre->SetBoutonFermer(true);
    int fermetures = 0;
    Titre->OnFermerClick = [&](QWidget*) { ++fermetures; };
    Fenetre.move(100, 100);
    Fenetre.show();
    QApplication::processEvents();
    const QPoint depart = Fenetre.pos();
    QTest::mousePress(Titre, Qt::LeftButton, {}, QPoint(50, 10));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(80, 30), Titre->mapToGlobal(QPointF(80, 30)), Qt::NoButton,
                            Qt::LeftButton, {});
    QApplication::sendEvent(Titre, &deplacement);
    QTest::mouseRelease(Titre, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(Fenetre.pos() - depart, QPoint(30, 20));
    QTest::mouseClick(Titre->BoutonStandard(TVqCustomPanelTitre::bsFermer), Qt::LeftButton);
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(Fenetre.pos() - depart, QPoint(30, 20)) << "not moved by the button";
}

namespace {

// The help messages shown, answered without a box.
class TAideNotee : public TObjetInterfacable, public virtual IMonsieurFiche {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IMonsieurFiche)
public:
    TAideNotee() : TObjetInterfacable(false) {}
    int32_t AfficherMessageRessource(const String& ANomRessource) override {
        Montres.push_back(ANomRessource);
        return 1;
    }
    String TitreMessageRessource(const String& ANomRessource) override { return u"Titre de " + ANomRessource; }
    std::vector<String> Montres;
};

} // namespace

TEST_F(Bande, TheHelpButtonShowsItsNamedMessageThroughTheHelpServiceElseTellsItsOwner) {
    Titre->SetBoutonAide(true);
    int clics = 0;
    Titre->OnAideClick = [&](QWidget*) { ++clics; };
    const auto cliquer = [&] { QTest::mouseClick(Titre->BoutonStandard(TVqCustomPanelTitre::bsAide), Qt::LeftButton); };

    Titre->SetIdentifiantAide(QStringLiteral("AideGrille"));
    EXPECT_EQ(Titre->HintBoutonAide(), QString()) << "no service, no title";
    cliquer();
    EXPECT_EQ(clics, 1);

    TAideNotee aide;
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, &aide);
    Titre->SetIdentifiantAide(QStringLiteral("AideGrille"));
    EXPECT_EQ(Titre->HintBoutonAide(), QStringLiteral("Titre de AideGrille"));
    EXPECT_EQ(Titre->BoutonStandard(TVqCustomPanelTitre::bsAide)->Hint, QStringLiteral("Titre de AideGrille"));
    cliquer();
    EXPECT_EQ(aide.Montres, std::vector<String>{u"AideGrille"});
    EXPECT_EQ(clics, 1) << "the message is the click's answer";

    Titre->SetIdentifiantAide(QString());
    EXPECT_EQ(Titre->HintBoutonAide(), QString());
    cliquer();
    EXPECT_EQ(clics, 2) << "without a name the owner handles it";
    EXPECT_EQ(aide.Montres.size(), 1u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

// The rounded form: its mask leaves the corners out; the title band; the frame's width; the
// edges that resize; Escape; fitting the screen.
TEST(FormeArrondie, TheMaskLeavesTheCornersOutAndHoldsTheInside) {
    TVqSkinFormArrondie forme;
    forme.show();
    QApplication::processEvents();
    const QRegion masque = forme.mask();
    const int w = forme.width(), h = forme.height();
    for (const QPoint coin : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(masque.contains(coin)) << coin.x() << "," << coin.y();
    for (const QPoint dedans : {QPoint(w / 2, h / 2), QPoint(8, 8), QPoint(w - 9, h - 9), QPoint(w / 2, 0)})
        EXPECT_TRUE(masque.contains(dedans)) << dedans.x() << "," << dedans.y();
    const QRegion bande = forme.PanelTitre()->mask();
    EXPECT_FALSE(bande.contains(QPoint(0, 0))) << "the band's corners are the form's";
    EXPECT_TRUE(bande.contains(forme.PanelTitre()->rect().center()));
}

TEST(FormeArrondie, TheFrameTheTitleBandAndTheClientArea) {
    TVqSkinFormArrondie forme;
    forme.SetBorderWidth(0);
    EXPECT_EQ(forme.BorderWidth(), 4) << "the border and three tenths of the radius";
    forme.SetClientHeight(120);
    const int hauteur = forme.height();
    const int bande = forme.PanelTitre()->height() + 4;
    EXPECT_EQ(hauteur, 120 + 8 + bande);
    EXPECT_EQ(forme.Client()->geometry(), QRect(4, 4 + bande, forme.width() - 8, 120));
    EXPECT_EQ(forme.PanelTitre()->geometry(), QRect(4, 4, forme.width() - 8, bande - 4));
    forme.SetAvecTitre(false);
    EXPECT_EQ(forme.ClientHeight(), 120);
    EXPECT_EQ(forme.height(), hauteur - bande);
    EXPECT_TRUE(forme.PanelTitre()->isHidden());
    forme.SetAvecTitre(true);
    // A caption that wraps makes the window taller by as much as the band.
    forme.SetClientWidth(200);
    const int avant = forme.height();
    forme.SetCaption(QStringLiteral("Un titre assez long pour passer à la ligne dans une fiche étroite"));
    EXPECT_EQ(forme.ClientHeight(), 120);
    EXPECT_EQ(forme.height() - avant, forme.PanelTitre()->height() + 4 - bande);
    EXPECT_GT(forme.height(), avant);
}

TEST(FormeArrondie, OnlyAResizeableFormsEdgesResizeInTheirOrder) {
    TVqSkinFormArrondie forme;
    forme.resize(300, 200);
    const QPoint points[] = {{299, 199}, {150, 195}, {296, 100}, {150, 3}, {3, 100}, {150, 100}, {3, 3}};
    for (const QPoint& p : points) EXPECT_EQ(forme.ZoneRedimensionnement(p), Qt::Edges()) << "not resizeable";
    forme.SetResizeable(true);
    const struct {
        QPoint Point;
        Qt::Edges Bords;
    } cas[] = {
        {{299, 199}, Qt::BottomEdge | Qt::RightEdge}, // the grip
        {{150, 195}, Qt::BottomEdge},
        {{296, 100}, Qt::RightEdge},
        {{150, 3}, Qt::TopEdge},
        {{3, 100}, Qt::LeftEdge},
        {{3, 3}, Qt::TopEdge}, // top before left
        {{296, 3}, Qt::RightEdge}, // right before top
        {{150, 100}, Qt::Edges()},
    };
    for (const auto& k : cas) EXPECT_EQ(forme.ZoneRedimensionnement(k.Point), k.Bords) << k.Point.x() << "," << k.Point.y();
}

TEST(FormeArrondie, EscapeAndTheCloseButtonCloseTheFormThroughItsCloseQuery) {
    struct TForme : TVqSkinFormArrondie {
        int Demandes = 0;
        bool Accepter = false;
        void closeEvent(QCloseEvent* AEvent) override {
            ++Demandes;
            AEvent->setAccepted(Accepter);
        }
    } forme;
    int clics = 0;
    forme.OnBoutonFermerTitreClick = [&](QWidget*) { ++clics; };
    forme.show();
    QTest::keyClick(&forme, Qt::Key_Escape);
    EXPECT_EQ(forme.Demandes, 1);
    EXPECT_TRUE(forme.isVisible()) << "the close query refused";
    forme.Accepter = true;
    QTest::mouseClick(forme.PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsFermer), Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(forme.Demandes, 2);
    EXPECT_FALSE(forme.isVisible());
    // A key handler of the form's own replaces Escape's.
    int touches = 0;
    forme.OnKeyDown = [&](QKeyEvent*) { ++touches; };
    forme.show();
    QTest::keyClick(&forme, Qt::Key_Escape);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(forme.isVisible());
}

TEST(FormeArrondie, TheHelpButtonShowsTheNamedSheetThroughTheHelpServiceElseItsEvent) {
    TVqSkinFormArrondie forme;
    forme.SetAide(true);
    int evenements = 0;
    forme.OnBoutonAideTitreClick = [&](QWidget*) { ++evenements; };
    forme.show();
    QWidget* bouton = forme.PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsAide);
    ASSERT_TRUE(bouton);
    // Without the service (or without a sheet named), the form's own event answers.
    forme.SetIdentifiantAide(QStringLiteral("AideImportNomenclature"));
    EXPECT_TRUE(forme.PanelTitre()->HintBoutonAide().isEmpty());
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(evenements, 1);
    ComPtr<IMonsieurFiche> aide{new TMonsieurFiche};
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, aide.get());
    {
        forme.SetIdentifiantAide(QStringLiteral("AideImportNomenclature"));
        EXPECT_EQ(forme.PanelTitre()->HintBoutonAide(), QString::fromUtf16(u"Aide \u00e0 l'import"));
        TRepondeurEssai repondeur;
        repondeur.Puis(TRepondeurEssai::Cliquer(VqBFermer));
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_EQ(repondeur.Titres.size(), 1u);
        EXPECT_EQ(repondeur.Titres[0], forme.PanelTitre()->HintBoutonAide());
        EXPECT_EQ(evenements, 1) << "the sheet replaces the event";
        forme.SetIdentifiantAide(QString());
        EXPECT_TRUE(forme.PanelTitre()->HintBoutonAide().isEmpty());
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(evenements, 2);
        EXPECT_EQ(repondeur.Titres.size(), 1u);
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

TEST(FormeArrondie, TheMaximiseButtonTogglesTheStateAndItsPicture) {
    TVqSkinFormArrondie forme;
    forme.SetMaximiser(true);
    forme.SetDblClickTitreMaximiser(true);
    forme.show();
    TVqCustomPanelTitre* titre = forme.PanelTitre();
    QTest::mouseClick(titre->BoutonStandard(TVqCustomPanelTitre::bsMaximiser), Qt::LeftButton);
    EXPECT_TRUE(forme.isMaximized());
    EXPECT_TRUE(titre->BoutonStandard(TVqCustomPanelTitre::bsMaximiser)->isHidden());
    EXPECT_FALSE(titre->BoutonStandard(TVqCustomPanelTitre::bsRestaurer)->isHidden());
    QTest::mouseDClick(titre, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_FALSE(forme.isMaximized()) << "a double click on the band acts as the button";
    EXPECT_FALSE(titre->BoutonStandard(TVqCustomPanelTitre::bsMaximiser)->isHidden());
    // The pin keeps the window on top while it is down; full screen and back.
    forme.SetPunaise(true);
    forme.SetPleinEcran(true);
    QTest::mouseClick(titre->BoutonStandard(TVqCustomPanelTitre::bsPunaise), Qt::LeftButton);
    EXPECT_TRUE(forme.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(forme.isVisible());
    QTest::mouseClick(titre->BoutonStandard(TVqCustomPanelTitre::bsPunaise), Qt::LeftButton);
    EXPECT_FALSE(forme.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mouseClick(titre->BoutonStandard(TVqCustomPanelTitre::bsPleinEcran), Qt::LeftButton);
    EXPECT_TRUE(forme.isFullScreen());
    QTest::mouseClick(titre->BoutonStandard(TVqCustomPanelTitre::bsPleinEcran), Qt::LeftButton);
    EXPECT_FALSE(forme.isFullScreen());
}

TEST(FormeArrondie, AFormLargerThanItsWorkAreaIsScaledDownByTheSmallerRatio) {
    const QRect travail = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TVqSkinFormArrondie forme;
        forme.resize(travail.width() / 2, travail.height() / 2);
        const QSize taille = forme.size();
        forme.show();
        EXPECT_EQ(forme.size(), taille) << "it fits";
    }
    TVqSkinFormArrondie forme;
    forme.resize(travail.width() * 2, travail.height() * 4);
    auto* enfant = new QWidget(forme.Client());
    enfant->setGeometry(100, 100, 400, 40);
    const int p = std::min(travail.width() * 100 / forme.width(), travail.height() * 100 / forme.height());
    const QSize attendue(forme.width() * p / 100, forme.height() * p / 100);
    forme.show();
    EXPECT_EQ(forme.size(), attendue);
    EXPECT_EQ(enfant->geometry(), QRect(100 * p / 100, 100 * p / 100, 400 * p / 100, 40 * p / 100));
}

// Scaled down to its screen, a form's laid-out content follows the smaller client area: a
// fixed-size button pushed to the right stays whole inside it.
TEST(FormeArrondie, ALaidOutFormScaledDownKeepsItsContentInsideTheClientArea) {
    const QRect travail = QGuiApplication::primaryScreen()->availableGeometry();
    TVqSkinFormArrondie forme;
    auto* colonne = new QVBoxLayout(forme.Client());
    auto* rangee = new QHBoxLayout;
    rangee->setContentsMargins(8, 0, 20, 0);
    rangee->addStretch(1);
    auto* bouton = new TVqbsSkinButton(forme.Client());
    bouton->SetCaption(QStringLiteral("Arrêter"));
    bouton->setFixedSize(186, 26);
    rangee->addWidget(bouton);
    colonne->addLayout(rangee);
    colonne->addStretch(1);
    forme.resize(travail.width() + 70, travail.height() + 170);
    forme.show();
    // A caption changed once shown, as a window does when its state changes: the fixed width
    // stays, and so does the place the layout gave.
    bouton->SetCaption(QStringLiteral("Arrêter le service"));
    QApplication::processEvents();
    ASSERT_LE(forme.width(), travail.width());
    ASSERT_LE(forme.height(), travail.height());
    const QRect client = forme.Client()->geometry();
    EXPECT_TRUE(forme.rect().contains(client)) << client.width() << " " << forme.width();
    EXPECT_TRUE(forme.Client()->rect().contains(bouton->geometry()))
        << bouton->geometry().right() << " " << forme.Client()->width();
    EXPECT_LT(bouton->width(), 186) << "the button is scaled with the form";
}

TEST(FormeArrondie, ASkinRecoloursTheFormThenTellsTheForm) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    TVqSkinFormArrondie forme;
    TVqbsSkinData autre;
    auto* dejaSkinnee = new TVqSkinPanelTitre(forme.Client());
    dejaSkinnee->SetVqSkinData(&autre);
    TVqbsSkinData* recue = nullptr;
    TColor fond = 0;
    forme.OnPostInitSkinData = [&](TVqbsSkinData* ASkin) {
        recue = ASkin;
        fond = forme.Color();
    };
    forme.SetVqSkinData(&skin);
    EXPECT_EQ(recue, &skin);
    EXPECT_EQ(fond, JeuCouleurs(JeuCouleursReference).CouleurLight) << "the colours first";
    EXPECT_EQ(forme.Arrondi().GetCouleurBordure().CouleurActive(), JeuCouleurs(JeuCouleursReference).CouleurFoncee);
    EXPECT_EQ(forme.PanelTitre()->Color(), JeuCouleurs(JeuCouleursReference).CouleurFoncee) << "the band takes it";
    EXPECT_EQ(dejaSkinnee->GetVqSkinData(), &autre) << "a child with skin data keeps its own";
}

// A secondary window opens centred on its owner: its parent's window, else the program's main
// window, else the screen; kept on the owner's screen; a window its code placed keeps its
// place, and one shown again is centred on where its owner is then.
TEST(FormeArrondie, ASecondaryWindowOpensCentredOnItsOwner) {
    const QRect travail = QGuiApplication::primaryScreen()->availableGeometry();
    const auto centre = [](const QWidget& AFenetre) { return AFenetre.frameGeometry().center(); };
    const auto proche = [](QPoint A, QPoint B) { return (A - B).manhattanLength() <= 2; };
    TVqSkinFormArrondie proprietaire;
    proprietaire.setGeometry(travail.left() + 40, travail.top() + 30, 500, 400);
    proprietaire.show();
    TVqSkinFormArrondie principale;
    principale.setGeometry(travail.left() + 200, travail.top() + 150, 300, 300);
    principale.show();
    DefinirFenetrePrincipaleApplication(&principale);

    TVqSkinFormArrondie fiche(&proprietaire);
    fiche.resize(200, 120);
    fiche.show();
    EXPECT_TRUE(proche(centre(fiche), centre(proprietaire)));
    TVqCustomBoiteDeDialogue boite(&proprietaire, {VqBOK}, QStringLiteral("Boîte"), nullptr, QImage(), nullptr);
    boite.show();
    EXPECT_TRUE(proche(centre(boite), centre(proprietaire)));
    TVqSkinFormArrondie sansProprietaire;
    sansProprietaire.resize(100, 80);
    sansProprietaire.show();
    EXPECT_TRUE(proche(centre(sansProprietaire), centre(principale))) << "the main window's centre";
    EXPECT_TRUE(proche(centre(principale), QRect(travail.left() + 200, travail.top() + 150, 300, 300).center()))
        << "the main window is not moved";

    // Shown again once its owner moved: over the owner where it is now.
    fiche.hide();
    proprietaire.move(travail.left() + 10, travail.top() + 10);
    fiche.show();
    EXPECT_TRUE(proche(centre(fiche), centre(proprietaire)));
    // Placed by its code, it stays there.
    TVqSkinFormArrondie placee(&proprietaire);
    placee.resize(100, 80);
    placee.move(travail.left() + 3, travail.top() + 4);
    placee.show();
    EXPECT_EQ(placee.pos(), QPoint(travail.left() + 3, travail.top() + 4));
    // Larger than what its owner leaves of the screen: within the screen, from its top-left.
    proprietaire.move(travail.right() - 250, travail.top());
    TVqSkinFormArrondie large(&proprietaire);
    large.resize(400, 300);
    large.show();
    EXPECT_TRUE(travail.contains(large.frameGeometry())) << large.frameGeometry().x() << "," << large.frameGeometry().y();
    DefinirFenetrePrincipaleApplication(nullptr);
}

// The dialog box: the row from the right, Escape's answer, the content's size.
TEST(BoiteDeDialogue, TheRowEscapeAndTheContentSize) {
    const struct {
        TVqBDBoutons Boutons;
        std::vector<TVqBDBouton> Ordre;
        int Echappement;
    } cas[] = {
        {{VqBYes, VqBNo}, {VqBYes, VqBNo}, 7},
        {{VqBYes}, {VqBYes}, 1},
        {{VqBOK, VqBCancel}, {VqBCancel, VqBOK}, 2},
        {{VqBExporter, VqBNoToAll, VqBRetry}, {VqBNoToAll, VqBRetry, VqBExporter}, 13},
        {{}, {}, 1},
    };
    for (const auto& k : cas) {
        TVqCustomBoiteDeDialogue boite(nullptr, k.Boutons, QStringLiteral("Boîte"), nullptr, QImage(), nullptr);
        int x = -1;
        for (TVqBDBouton b : k.Ordre) {
            ASSERT_TRUE(boite.Bouton(b));
            EXPECT_GT(boite.Bouton(b)->x(), x) << int(b);
            x = boite.Bouton(b)->x() + boite.Bouton(b)->width();
            EXPECT_EQ(boite.Bouton(b)->text(), CaptionBouton(b));
        }
        if (!k.Ordre.empty()) {
            EXPECT_EQ(x, boite.RangeeBoutons()->width()) << "the last one against the right";
        }
        EXPECT_EQ(boite.ClientWidth(), 300);
        EXPECT_EQ(boite.ClientHeight(), 100);
        if (k.Boutons.Empty()) {
            EXPECT_EQ(boite.minimumWidth(), 0);
        }
        TRepondeurEssai repondeur;
        EXPECT_EQ(boite.ShowModal(), k.Echappement) << "Escape";
        repondeur.Puis([](TVqCustomBoiteDeDialogue* b) {
            QTest::mouseClick(b->PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsFermer), Qt::LeftButton);
        });
        EXPECT_EQ(boite.ShowModal(), k.Echappement) << "the band's close button";
    }
}

// A box is laid out for the size it gives itself: shown, a window manager's resize (Qt's resize
// here, both bounded by the least size) cannot shrink it over its text and buttons, while the
// box still grows and shrinks as its content asks.
TEST(BoiteDeDialogue, ShownItKeepsItsSizeAgainstAResizeFromOutsideButStillSizesItself) {
    TVqCustomBoiteDeDialogue boite(nullptr, {VqBYes, VqBNo}, QStringLiteral("Boîte"), nullptr, QImage(), nullptr);
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    const QSize taille = boite.size();
    boite.resize(100, 60);
    EXPECT_EQ(boite.size(), taille) << "held at its size as shown";
    boite.resize(taille.width() + 200, taille.height() + 100);
    EXPECT_EQ(boite.size(), QSize(taille.width() + 200, taille.height() + 100)) << "a larger one is taken";

    boite.SetClientWidth(250);
    boite.SetClientHeight(40);
    EXPECT_EQ(boite.ClientWidth(), 250) << "the box shrinks itself to its content";
    EXPECT_EQ(boite.ClientHeight(), 40);
    const QSize reduite = boite.size();
    boite.resize(100, 60);
    EXPECT_EQ(boite.size(), reduite) << "and keeps that size";
    boite.SetClientWidth(10);
    EXPECT_EQ(boite.width(), boite.minimumWidth()) << "never narrower than its buttons";
    EXPECT_GT(boite.Bouton(VqBYes)->x(), 0);
    boite.close();
}

TEST(BoiteDeDialogue, WithoutSkinTheButtonsKeepTwoPixelsApartWithSkinTheyTouch) {
    TVqbsSkinData skin;
    skin.ChargerPeau(CheminPeauStandard);
    skin.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursReference));
    for (TVqbsSkinData* s : {static_cast<TVqbsSkinData*>(nullptr), &skin}) {
        TVqCustomBoiteDeDialogue boite(nullptr, {VqBYes, VqBNo}, QString(), nullptr, QImage(), s);
        const int ecart = boite.Bouton(VqBNo)->x() - (boite.Bouton(VqBYes)->x() + boite.Bouton(VqBYes)->width());
        EXPECT_EQ(ecart, s ? 0 : 2);
    }
}

TEST(BoiteDeDialogue, HidingTheBandKeepsTheContentAndABoxClosedOtherwiseAnswersNothing) {
    TVqCustomBoiteDeDialogue boite(nullptr, {VqBYes, VqBNo}, QStringLiteral("Boîte"), nullptr, QImage(), nullptr);
    const int hauteur = boite.height(), contenu = boite.ClientHeight();
    boite.SetTitreVisible(false);
    EXPECT_EQ(boite.ClientHeight(), contenu);
    EXPECT_EQ(boite.height(), hauteur - boite.PanelTitre()->height() - 4);
    TRepondeurEssai repondeur;
    repondeur.Puis([](TVqCustomBoiteDeDialogue* b) { b->close(); });
    EXPECT_EQ(boite.ShowModal(), 0);
    EXPECT_EQ(boite.BoutonClique(), VqBAucun);
    // A class that is not a content frame: the previous frame is gone, the error reaches the caller.
    EXPECT_THROW(boite.SetClassOfCadre(&TVqSkinFormArrondie::ClassInfo), EInvalidCast);
    EXPECT_EQ(boite.Cadre(), nullptr);
}
