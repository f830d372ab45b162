// The connected users: the list over a real server as a remote administration client sees it,
// the disconnection through the server-information service, and the rows' texts.

#include "ui/administration/UtilisateursConnectes.h"

#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqStyleSkin.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QMenu>
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QAbstractScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace essai_administration;
using namespace utilisateurs_connectes;

namespace {

class UtilisateursConnectes : public ServeurAdministration {};

// The row of a connection among the frame's shown rows.
std::optional<size_t> RangDe(const TFrameUtilisateurConnecte& AFrame, int32_t AConnexion) {
    for (size_t r = 0; r < AFrame.Table().NombreAffiches(); ++r)
        if (AFrame.Table().Affiche(r).IdentConnexion == uint32_t(AConnexion)) return r;
    return std::nullopt;
}

// A fixed list of rows for the window-free cases.
class TActionFixe : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
public:
    TActionFixe() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IActionAffichageUtilisateurConnecte>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void RemplirTable(TTableAffUtilisateursConnectes& ATable) override { ATable = Table; }
    void Deconnecter(uint32_t AIdent, TypeModeDeconnexionApplicatif) override { Deconnectes.push_back(AIdent); }
    void SetNotification(IObservateurUtilisateursConnectes*) override {}
    uint32_t GetIdentConnexionLocale() override { return Propre; }
    TTableAffUtilisateursConnectes Table;
    std::vector<uint32_t> Deconnectes;
    uint32_t Propre = 0;
};

TEST_F(UtilisateursConnectes, TwoClientsAreListedAndOneDisconnectedWhileTheOtherKeepsWorking) {
    // Each client's connection as the server numbers it (a client numbers its own from 1).
    auto& marie = NouveauClient();
    const int32_t cnxMarie = ConnexionsServeur().back();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie", DemandeModif), AutoriseModif);
    auto& paul = NouveauClient();
    const int32_t cnxPaul = ConnexionsServeur().back();
    ASSERT_EQ(paul.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    auto& anne = NouveauClient();
    const int32_t cnxAnne = ConnexionsServeur().back();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne", DemandeModif), AutoriseModif);
    ComPtr<IProxyServiceInvocable> proxy;
    ComPtr<IServiceInfosServeur> infos = ServiceDuClient<IServiceInfosServeur>(anne, proxy);
    ASSERT_TRUE(infos);

    TFrameUtilisateurConnecte frame;
    frame.resize(760, 200);
    frame.show();
    ComPtr<TActionUtilisateursConnectesService> action(
        new TActionUtilisateursConnectesService(infos.get(), uint32_t(cnxAnne)));
    frame.SetAction(action.get());
    EXPECT_EQ(frame.IdentConnexionPropre(), uint32_t(cnxAnne));
    ASSERT_EQ(frame.Table().NombreAffiches(), 3u);
    ASSERT_EQ(frame.NombreLignesListe(), 2 + 3);
    const auto rangMarie = RangDe(frame, cnxMarie), rangPaul = RangDe(frame, cnxPaul), rangAnne = RangDe(frame, cnxAnne);
    ASSERT_TRUE(rangMarie && rangPaul && rangAnne);
    // Each with its user and its program (a client, on its loopback port).
    for (auto [rang, utilisateur, etat] : {std::tuple(*rangMarie, "Marie (marie)", "Connecté en modification"),
                                           std::tuple(*rangPaul, "Paul (paul)", "Connecté en consultation")}) {
        SCOPED_TRACE(utilisateur);
        EXPECT_EQ(frame.Table().Affiche(rang).GenreClient, GP_Client);
        EXPECT_EQ(frame.TexteCellule(QStringLiteral("NomUtil"), rang), QString::fromUtf8(utilisateur));
        EXPECT_EQ(frame.TexteCellule(QStringLiteral("EtatCnx"), rang), QString::fromUtf8(etat));
        EXPECT_EQ(frame.TexteCellule(QStringLiteral("Mode"), rang), QStringLiteral("Administratif"));
        EXPECT_TRUE(frame.TexteCellule(QStringLiteral("Poste"), rang).startsWith(QStringLiteral("127.0.0.1")));
    }

    std::vector<QString> questions;
    frame.Confirmer = [&](const QString& AQuestion) {
        questions.push_back(AQuestion);
        return true;
    };
    // Its own connection: the menu's entry is disabled and nothing is asked.
    frame.SelectionnerRangs({*rangAnne});
    {
        QMenu menu;
        frame.RemplirMenu(menu);
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_FALSE(menu.actions()[0]->isEnabled());
        frame.DemanderDeconnexion();
        EXPECT_TRUE(questions.empty());
    }

    // Refused by the console's authentication: nothing is closed.
    frame.SelectionnerRangs({*rangMarie});
    Auth.Accepter = false;
    frame.DemanderDeconnexion();
    essaitcp::Traiter();
    EXPECT_EQ(ConnexionsServeur().size(), 3u);

    Auth.Accepter = true;
    questions.clear();
    QMenu menu;
    frame.RemplirMenu(menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Déconnecter l'utilisateur Marie (marie)"));
    menu.actions()[0]->trigger();
    EXPECT_EQ(questions, std::vector<QString>{QStringLiteral("Voulez-vous vraiment déconnecter l'utilisateur 'Marie (marie)' ?")});
    ASSERT_TRUE(essaitcp::Attendre([&] { return ConnexionsServeur().size() == 2u; }, 10));
    const std::vector<int32_t> restantes = ConnexionsServeur();
    EXPECT_EQ(std::count(restantes.begin(), restantes.end(), cnxMarie), 0);

    // Paul keeps working; the list, refreshed, no longer shows Marie.
    Service->Valeur = 41;
    EXPECT_EQ(paul.Service()->Lire(), 41u);
    frame.Actualiser();
    EXPECT_EQ(frame.Table().NombreAffiches(), 2u);
    EXPECT_FALSE(RangDe(frame, cnxMarie));
}

TEST_F(UtilisateursConnectes, TheConsoleFollowsTheServersConnectionsAndDisconnections) {
    auto& anne = NouveauClient();
    const int32_t cnxAnne = ConnexionsServeur().back();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne", DemandeModif), AutoriseModif);
    ComPtr<IProxyServiceInvocable> proxy;
    ComPtr<IServiceInfosServeur> infos = ServiceDuClient<IServiceInfosServeur>(anne, proxy);
    ASSERT_TRUE(infos);
    TFrameUtilisateurConnecte frame;
    {
        ComPtr<TActionUtilisateursConnectesService> action(new TActionUtilisateursConnectesService(
            infos.get(), uint32_t(cnxAnne), Serveur->GetGestionnaireInvocateursMultiples()));
        frame.SetAction(action.get());
    }
    ASSERT_EQ(frame.Table().NombreAffiches(), 1u);

    // A client connecting and logging in, then leaving: the list follows without being asked.
    auto& marie = NouveauClient();
    const int32_t cnxMarie = ConnexionsServeur().back();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie", DemandeModif), AutoriseModif);
    ASSERT_TRUE(essaitcp::Attendre([&] {
        const auto rang = RangDe(frame, cnxMarie);
        return rang && frame.TexteCellule(QStringLiteral("NomUtil"), *rang) == QStringLiteral("Marie (marie)");
    }, 10));
    EXPECT_EQ(frame.NombreLignesListe(), 2 + 2);
    Clients.pop_back();
    ASSERT_TRUE(essaitcp::Attendre([&] { return frame.Table().NombreAffiches() == 1u; }, 10));
    EXPECT_FALSE(RangDe(frame, cnxMarie));

    // Another action set in its place: the first one, released, has stopped following.
    TActionFixe fixe;
    frame.SetAction(&fixe);
    NouveauClient();
    essaitcp::Traiter();
    EXPECT_EQ(frame.Table().NombreAffiches(), 0u);
}

TEST_F(UtilisateursConnectes, TheModalListShowsTheServersConnectionsAndFollowsThem) {
    auto& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie", DemandeModif), AutoriseModif);
    // Read while the list shows: its rows before and after a second client logs in.
    std::vector<int32_t> lignes;
    QTimer lecture;
    bool connecte = false;
    QObject::connect(&lecture, &QTimer::timeout, [&] {
        QWidget* fiche = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FicheModaleUtilisateursConnectes") && w->isVisible()) fiche = w;
        if (!fiche) return;
        auto* frame = dynamic_cast<TFrameUtilisateurConnecte*>(fiche->findChild<QWidget*>(QStringLiteral("PanelUtilisateursConnectes")));
        if (!frame) {
            ADD_FAILURE() << "no list in the window";
            lecture.stop();
            return fiche->findChild<QAbstractButton*>(QStringLiteral("BtnFermer"))->click();
        }
        if (!connecte) {
            EXPECT_TRUE(fiche->findChild<QWidget*>(QStringLiteral("BtnRafraichir"))->isHidden());
            lignes.push_back(int32_t(frame->Table().NombreAffiches()));
            connecte = true;
            auto& paul = NouveauClient();
            EXPECT_EQ(paul.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
            return;
        }
        if (frame->Table().NombreAffiches() < 2) return;
        lignes.push_back(int32_t(frame->Table().NombreAffiches()));
        lecture.stop();
        fiche->findChild<QAbstractButton*>(QStringLiteral("BtnFermer"))->click();
    });
    lecture.start(5);
    AfficherListeUtilisateursConnectes(Serveur.get());
    EXPECT_EQ(lignes, (std::vector<int32_t>{1, 2}));
}

TypeAffUtilisateurConnecte Ligne(uint32_t AIdent, uint32_t AParent, TypeGenreProcess AGenre, const char16_t* AIdentite,
                                 TypeDefinitionProtocole AProtocole = TCP) {
    TypeAffUtilisateurConnecte l;
    l.IdentConnexion = AIdent;
    l.IdentConnexionParent = AParent;
    l.Protocole = AProtocole;
    l.GenreClient = AGenre;
    l.Statut = AutoriseModif;
    l.StrIdentite = AIdentite;
    l.StrBase = u"Lycee";
    l.Poste = u"poste";
    return l;
}

TEST(UtilisateursConnectesLignes, ARelayGroupsItsConnectionsAndOpensAndClosesThem) {
    TActionFixe action;
    action.Table.Lignes = {Ligne(9, 9, GP_Inconnu, u"", UDP), Ligne(5, 5, GP_Client, u"Durand"),
                           Ligne(4, 3, GP_Client, u"Martin"), Ligne(3, 3, GP_Relais, u"R"),
                           Ligne(6, 3, GP_Client, u"Bernard")};
    TFrameUtilisateurConnecte frame;
    frame.SetAction(&action);
    std::vector<QString> utilisateurs;
    for (size_t r = 0; r < frame.Table().NombreAffiches(); ++r)
        utilisateurs.push_back(frame.TexteCellule(QStringLiteral("NomUtil"), r));
    EXPECT_EQ(utilisateurs, (std::vector<QString>{QStringLiteral("Relais (2 connexions)"), QStringLiteral("  Martin"),
                                                  QStringLiteral("  Bernard"), QStringLiteral("Durand"),
                                                  QStringLiteral("Non disponible")}));
    EXPECT_EQ(frame.TexteCellule(QStringLiteral("Base"), 4), QStringLiteral("-"));
    EXPECT_EQ(frame.TexteCellule(QStringLiteral("EtatCnx"), 4), QStringLiteral("Choix d'une base"));
    frame.DemanderOuvertureLigne(0);
    EXPECT_EQ(frame.Table().NombreAffiches(), 3u);
    EXPECT_EQ(frame.NombreLignesListe(), 2 + 3);
    frame.DemanderOuvertureLigne(0);
    EXPECT_EQ(frame.Table().NombreAffiches(), 5u);
    EXPECT_THROW(frame.Table().Affiche(5), EExceptionArticleInexistant);

    // Several rows: one plural question; a UDP row is never closed, the others from the last
    // selected to the first.
    TAuthentificationEssai auth;
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(&auth));
    std::vector<QString> questions;
    frame.Confirmer = [&](const QString& AQuestion) {
        questions.push_back(AQuestion);
        return true;
    };
    frame.SelectionnerRangs({1, 3, 4});
    frame.DemanderDeconnexion();
    EXPECT_EQ(questions, std::vector<QString>{QStringLiteral("Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?")});
    EXPECT_EQ(action.Deconnectes, (std::vector<uint32_t>{5, 4}));
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

TEST(UtilisateursConnectesLignes, TheConsolesOwnRowTakesALightColourOfTheSkin) {
    TActionFixe action;
    action.Table.Lignes = {Ligne(3, 3, GP_Client, u"Martin"), Ligne(5, 5, GP_Client, u"Durand")};
    TFrameUtilisateurConnecte frame;
    frame.resize(frame.LargeurIdeale(), 150);
    frame.show();
    const QColor claire = VersQColor(TOutilSkinnable::SkinPourDessin(&frame).SkinJeuxCouleurs().CouleurLegere);
    // The colour near the right end of a shown row's first cell (130 wide), past its text; the
    // rows are 18 high under the two title rows.
    auto fond = [&](size_t ARang) {
        return frame.grab().toImage().pixelColor(120, 2 * 18 + 18 * int(ARang) + 9);
    };
    for (uint32_t propre : {0u, 5u}) {
        SCOPED_TRACE(propre);
        action.Propre = propre;
        frame.SetAction(&action);
        EXPECT_EQ(fond(1) == claire, propre == 5);
        EXPECT_NE(fond(0), claire);
    }
    // Selected, it is drawn as the selection.
    frame.SelectionnerRangs({1});
    EXPECT_NE(fond(1), claire);

    // A click selects the row under it, the one the menu then names.
    QTest::mouseClick(frame.childAt(120, 2 * 18 + 9), Qt::LeftButton, {}, QPoint(100, 2 * 18 + 9));
    QMenu menu;
    frame.RemplirMenu(menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Déconnecter l'utilisateur Martin"));
}

// A client whose state prevents the exclusive mode shows the red lock at the right of its state,
// and that cell alone has a hint saying why.
TEST(UtilisateursConnectesLignes, AClientPreventingTheExclusiveModeShowsTheLockAndItsHint) {
    TActionFixe action;
    action.Table.Lignes = {Ligne(3, 3, GP_Client, u"Martin"), Ligne(5, 5, GP_Client, u"Durand")};
    action.Table.Lignes[0].ModeExclusifVerrouille = true;
    TFrameUtilisateurConnecte frame;
    frame.SetAction(&action);
    frame.resize(frame.LargeurIdeale(), 150);
    frame.show();
    // The columns' ranks: "Poste", "État", "Base"...; the rows under the two titles.
    const int32_t colEtat = 1, colBase = 2;
    const int32_t rangMartin = 2 + int32_t(*RangDe(frame, 3));
    const int32_t rangDurand = 2 + int32_t(*RangDe(frame, 5));
    EXPECT_EQ(frame.BulleCellule(colEtat, rangMartin),
              QStringLiteral("L'état de la connexion de ce client empêche le passage en mode exclusif"));
    EXPECT_TRUE(frame.BulleCellule(colBase, rangMartin).isEmpty());
    EXPECT_TRUE(frame.BulleCellule(colEtat, rangDurand).isEmpty());
    EXPECT_TRUE(frame.BulleCellule(colEtat, 1).isEmpty()) << "a title";

    // The lock, in the last 16 pixels of the state's cell (after "Poste", 130 wide): what changes
    // when the client no longer prevents the exclusive mode. The middle of each row, 18 high
    // under titles a little higher.
    const auto zone = [&](int32_t ALigne) {
        return frame.grab().toImage().copy(130 + 1 + 160 - 16, ALigne * 18 + 4, 16, 12);
    };
    const QImage avecMartin = zone(rangMartin), avecDurand = zone(rangDurand);
    action.Table.Lignes[0].ModeExclusifVerrouille = false;
    frame.Actualiser();
    EXPECT_NE(zone(rangMartin), avecMartin);
    EXPECT_EQ(zone(rangDurand), avecDurand);
}

// While the list shows, "Durée" counts: the list is drawn again every second from the clock,
// and stops being when it hides.
TEST(UtilisateursConnectesLignes, TheDurationCountsWhileTheListShows) {
    TActionFixe action;
    TDateTime maintenant = EncodeDateTime(2026, 9, 2, 10, 0, 0, 0);
    action.Table.Lignes = {Ligne(3, 3, GP_Client, u"Martin")};
    action.Table.Lignes[0].HeureConnexion = maintenant - 5.0 / (24 * 60);
    TFrameUtilisateurConnecte frame;
    frame.Maintenant = [&] { return maintenant; };
    frame.SetAction(&action);
    frame.resize(frame.LargeurIdeale(), 150);
    auto* minuterie = frame.findChild<QTimer*>(QStringLiteral("MinuterieDuree"));
    ASSERT_TRUE(minuterie);
    EXPECT_FALSE(minuterie->isActive()) << "not shown yet";
    frame.show();
    ASSERT_TRUE(minuterie->isActive());
    EXPECT_LE(minuterie->interval(), 1000);
    EXPECT_EQ(frame.TexteCellule(QStringLiteral("DureeCnx"), 0), QTexte(TimeToStr(5.0 / (24 * 60))));

    struct TPeintures : QObject {
        int Nombre = 0;
        bool eventFilter(QObject*, QEvent* AEvent) override {
            Nombre += AEvent->type() == QEvent::Paint;
            return false;
        }
    } peintures;
    auto* liste = frame.findChild<QAbstractScrollArea*>(QStringLiteral("ListeConnections"));
    ASSERT_TRUE(liste);
    liste->viewport()->installEventFilter(&peintures);
    QApplication::processEvents();
    peintures.Nombre = 0;
    QApplication::processEvents();
    ASSERT_EQ(peintures.Nombre, 0) << "nothing to draw again by itself";
    maintenant += 1.0 / (24 * 60 * 60);
    QMetaObject::invokeMethod(minuterie, "timeout");
    QApplication::processEvents();
    EXPECT_GT(peintures.Nombre, 0) << "drawn again at the tick";
    EXPECT_EQ(frame.TexteCellule(QStringLiteral("DureeCnx"), 0), QTexte(TimeToStr(5.0 / (24 * 60) + 1.0 / (24 * 60 * 60))));
    frame.hide();
    EXPECT_FALSE(minuterie->isActive());
}

// A right click on a row opens the menu about that row, which it selects, drawn in the skin's
// colours of the window it opens over.
TEST(UtilisateursConnectesLignes, TheMenuOpensOnTheRowUnderARightClickInTheSkinsColours) {
    TActionFixe action;
    action.Table.Lignes = {Ligne(3, 3, GP_Client, u"Martin"), Ligne(5, 5, GP_Client, u"Durand")};
    // A skinned window, as the main window is.
    TVqbsSkinPanel fenetre;
    auto* frame = new TFrameUtilisateurConnecte(&fenetre);
    frame->SetAction(&action);
    frame->resize(frame->LargeurIdeale(), 150);
    fenetre.resize(frame->size());
    fenetre.show();
    frame->SelectionnerRangs({0});
    QStringList textes;
    QColor fond;
    const QStyle* style = nullptr;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions()) textes << a->text();
        style = menu->style();
        const QRect element = menu->actionGeometry(menu->actions().front());
        fond = menu->grab().toImage().pixelColor(element.right() - 4, element.center().y());
        menu->close();
    });
    QWidget* vue = frame->findChild<QAbstractScrollArea*>(QStringLiteral("ListeConnections"))->viewport();
    const QPoint durand(100, 2 * 18 + 18 + 9);
    QContextMenuEvent clic(QContextMenuEvent::Mouse, durand, vue->mapToGlobal(durand));
    QApplication::sendEvent(vue, &clic);
    EXPECT_EQ(textes, QStringList{QStringLiteral("Déconnecter l'utilisateur Durand")}) << "Martin was selected";
    EXPECT_EQ(style, TVqStyleSkin::Instance());
    EXPECT_EQ(fond, VersQColor(TOutilSkinnable::SkinPourDessin(frame).SkinJeuxCouleurs().CouleurLight));
}

// In a page narrower than its columns, the list shares the width in their proportions and
// shows no horizontal bar.
TEST(UtilisateursConnectesLignes, TheColumnsFitTheFrameWhenItIsNarrower) {
    TActionFixe action;
    action.Table.Lignes = {Ligne(3, 3, GP_Client, u"Martin")};
    TFrameUtilisateurConnecte frame;
    frame.SetAction(&action);
    auto* liste = frame.findChild<QAbstractScrollArea*>(QStringLiteral("ListeConnections"));
    ASSERT_TRUE(liste);
    const int ideale = frame.LargeurIdeale();
    for (int largeur : {ideale - 300, ideale - 50, ideale, ideale + 100}) {
        SCOPED_TRACE(largeur);
        frame.resize(largeur, 200);
        frame.show();
        QApplication::processEvents();
        EXPECT_EQ(liste->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(liste->horizontalScrollBar()->isVisible());
    }
}

TEST(UtilisateursConnectesLignes, CellTexts) {
    TypeAffUtilisateurConnecte l = Ligne(1, 1, GP_Client, u"Dupont");
    const TDateTime maintenant = EncodeDateTime(2026, 9, 2, 10, 0, 0, 0);
    l.HeureConnexion = EncodeDateTime(2026, 9, 1, 8, 0, 0, 0);
    EXPECT_EQ(TexteDuree(l, maintenant), u"1 jour" + TimeToStr(TDateTime(2.0 / 24)));
    l.HeureConnexion = EncodeDateTime(2026, 8, 30, 10, 0, 0, 0);
    EXPECT_EQ(TexteDuree(l, maintenant), u"3 jours" + TimeToStr(TDateTime(0)));
    l.HeureConnexion = {};
    EXPECT_EQ(TexteDuree(l, maintenant), u"-");
    l.TailleRecu = 10;
    l.TailleTotale = 40;
    EXPECT_EQ(TexteEtat(l, false), u"Chargement base en cours ...");
    l.TailleRecu = 40;
    EXPECT_EQ(TexteEtat(l, true), u"En consultation temporaire");
    l.ModeExclusif = true;
    EXPECT_EQ(TexteEtat(l, true), u"Connecté en mode exclusif");
    const struct {
        TypeGenreBaseDemandee Genre;
        const char16_t* Texte;
    } bases[] = {{GBD_BaseAnneePrecedente, u"Année Lycee"},
                 {GBD_BaseArchive, u"Archive du Lycee"},
                 {GBD_BaseSauvegarde, u"Sauvegarde du Lycee"},
                 {GBD_BasePubliee, u"Lycee"}};
    for (const auto& c : bases) {
        l.GenreBaseDemandee = c.Genre;
        EXPECT_EQ(TexteBase(l), c.Texte);
    }
    l.StrBase.clear();
    EXPECT_EQ(TexteBase(l), u"Non disponible");
    EXPECT_EQ(QuestionDeconnexion(Ligne(2, 2, GP_Relais, u"")), u"Voulez-vous vraiment déconnecter le Relais ?");
    EXPECT_TRUE(QuestionDeconnexion(Ligne(2, 2, GP_Controleur, u"")).empty());
}

} // namespace
