#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/VqCustomPanelArrondi.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TDateTime g_maintenant = EncodeDateTime(2026, 9, 1, 8, 0, 0, 0);
TDateTime Horloge() {
    return g_maintenant;
}
void Avancer(double ASecondes) {
    g_maintenant = g_maintenant + ASecondes / 86400.0;
}

// Types the passwords into the password box, one at each show, then presses "Valider"; with
// none left (an empty list), presses "Annuler".
class TRepondeurMotDePasse : public QObject {
public:
    explicit TRepondeurMotDePasse(std::vector<QString> AMotsDePasse) : FMotsDePasse(std::move(AMotsDePasse)) {
        qApp->installEventFilter(this);
    }
    ~TRepondeurMotDePasse() override { qApp->removeEventFilter(this); }
    int Vues = 0;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        auto* boite = dynamic_cast<TDlgVerificationMDP*>(AObjet);
        if (AEvent->type() != QEvent::Show || !boite || !boite->isWindow()) return false;
        ++Vues;
        QString mdp;
        const bool annuler = FMotsDePasse.empty();
        if (!annuler) {
            mdp = FMotsDePasse.front();
            FMotsDePasse.erase(FMotsDePasse.begin());
        }
        QTimer::singleShot(0, boite, [boite, mdp, annuler] {
            boite->activateWindow();
            QApplication::setActiveWindow(boite); // the skinned buttons take the focus when pressed
            if (annuler) {
                QTest::mouseClick(boite->BtnCancel, Qt::LeftButton);
                return;
            }
            QTest::keyClicks(boite->EditMotDePasse, mdp);
            QTest::mouseClick(boite->BtnOK, Qt::LeftButton);
        });
        return false;
    }

private:
    std::vector<QString> FMotsDePasse;
};

class Verrouillage : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirHorloge(Horloge);
        Principale.resize(400, 300);
        Bouton = new QPushButton(&Principale);
        Bouton->setGeometry(300, 10, 30, 30);
        Principale.show();
        Auth = new TAuthentificationTlx(&Gestionnaire, nullptr, nullptr, nullptr, [this](TypeUtilisateur& AUtilisateur) {
            if (!SuperUtilisateurLisible) return false;
            AUtilisateur.LoginUtilisateur.DeChaine(u"spr");
            AUtilisateur.MotDePasse.DeChaine(MotDePasseSPR);
            return true;
        });
        Auth->SetFenetrePrincipale(&Principale);
        Gestionnaire.Creer<TNotificationChangementVerrouillageIU>().Ajouter(Methode<&Verrouillage::SurChangement>(this));
        Auth->SetDelai(300);
        Auth->ActiverSurveillance(true);
    }
    void TearDown() override {
        Gestionnaire.Creer<TNotificationChangementVerrouillageIU>().Enlever(Methode<&Verrouillage::SurChangement>(this));
        Auth = nullptr;
        DefinirHorloge(nullptr);
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    void SurChangement() { ++Changements; }
    // The controller's timer runs out: the delay has passed on the injected clock.
    void Expirer() {
        Avancer(Auth->GetDelai() + 1);
        TControleurActiviteUtilisateur::SurExpiration();
    }

    TGestionnaireInvocateursMultiples Gestionnaire;
    QWidget Principale;
    QPushButton* Bouton = nullptr;
    ComPtr<TAuthentificationTlx> Auth;
    String MotDePasseSPR = u"superviseur";
    bool SuperUtilisateurLisible = true;
    int Changements = 0;
};

TEST_F(Verrouillage, TheDelayLocksTheWindowClosesSecondaryWindowsAndOnlyTheSuperUsersPasswordUnlocks) {
    QWidget secondaire;
    secondaire.show();
    ASSERT_TRUE(Auth->Controleur()->EstActif());
    EXPECT_NEAR((double(Auth->HeureVerrouillage()) - double(g_maintenant)) * 86400.0, 300, 1e-3);

    Expirer();
    EXPECT_TRUE(Auth->EstVerrouille());
    EXPECT_FALSE(secondaire.isVisible()) << "a secondary window closes on locking";
    EXPECT_TRUE(Principale.isVisible());
    EXPECT_FALSE(Auth->Controleur()->EstActif()) << "locking stops the count-down";
    EXPECT_EQ(Changements, 1);

    // Three wrong passwords, or cancelling, leave it locked.
    {
        TRepondeurMotDePasse trois({QStringLiteral("faux1"), QStringLiteral("faux2"), QStringLiteral("faux3")});
        EXPECT_FALSE(Auth->Authentifier());
        EXPECT_EQ(trois.Vues, 3);
    }
    EXPECT_TRUE(Auth->EstVerrouille());
    {
        TRepondeurMotDePasse annuler({});
        EXPECT_FALSE(Auth->Authentifier());
    }
    EXPECT_TRUE(Auth->EstVerrouille());
    EXPECT_EQ(Changements, 1);

    // A wrong one then the super user's, within three tries.
    {
        TRepondeurMotDePasse deux({QStringLiteral("faux"), QStringLiteral("superviseur")});
        EXPECT_TRUE(Auth->Authentifier());
    }
    EXPECT_FALSE(Auth->EstVerrouille());
    EXPECT_TRUE(Auth->Controleur()->EstActif()) << "unlocking restarts the count-down";
    EXPECT_EQ(Changements, 2);

    // Unlocked: answered at once, without a box (none is answered here).
    EXPECT_TRUE(Auth->Authentifier());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Verrouillage, AnUnreadableSuperUserNeverUnlocks) {
    Expirer();
    SuperUtilisateurLisible = false;
    EXPECT_FALSE(Auth->Authentifier());
    EXPECT_TRUE(Auth->EstVerrouille());
}

TEST_F(Verrouillage, LockingTwiceSendsOneChange) {
    Auth->Verrouiller(true);
    Auth->Verrouiller(true);
    EXPECT_EQ(Changements, 1);
    Auth->AttacherBouton(Bouton, true, false);
    EXPECT_TRUE(Bouton->isChecked()) << "shown pressed while locked";
    EXPECT_EQ(Bouton->toolTip(), QStringLiteral("Déverrouiller l'accès à l'application"));
    auto* panneau = Principale.findChild<QWidget*>(QStringLiteral("PanelDelaiAvantVerrouillage"));
    ASSERT_TRUE(panneau);
    EXPECT_EQ(panneau->geometry(), QRect(260, 10, 40, 30));
    auto* arrondi = dynamic_cast<TVqPanelArrondi*>(panneau);
    ASSERT_TRUE(arrondi);
    EXPECT_EQ(arrondi->GetCouleurBordure().CouleurActive(), 11776947);
    EXPECT_EQ(arrondi->GetCouleurBordure().CouleurInactive(), 11776947);
    EXPECT_EQ(panneau->findChild<QLabel*>()->text(), QStringLiteral("off"));
    // A right click while locked opens no menu.
    QTest::mouseClick(Bouton, Qt::RightButton);
    EXPECT_FALSE(Auth->MenuDelais()->isVisible());
}

TEST_F(Verrouillage, TheMenuOffersTheDelaysAndTheCountDownShowsTheTimeLeft) {
    Auth->AttacherBouton(Bouton, true, false);
    auto* texte = Principale.findChild<QWidget*>(QStringLiteral("PanelDelaiAvantVerrouillage"))->findChild<QLabel*>();
    EXPECT_EQ(texte->text(), QStringLiteral("05'00''"));
    auto* menu = static_cast<QMenu*>(Auth->MenuDelais());
    QStringList libelles;
    for (QAction* a : menu->actions()) libelles << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(libelles.join(u' '), QStringLiteral("3 min 5 min* 10 min 20 min 30 min 60 min"));
    menu->actions()[3]->trigger();
    EXPECT_EQ(Auth->GetDelai(), 1200);
    EXPECT_NEAR((double(Auth->HeureVerrouillage()) - double(g_maintenant)) * 86400.0, 1200, 1e-3);
    QApplication::processEvents();
    menu = static_cast<QMenu*>(Auth->MenuDelais());
    EXPECT_TRUE(menu->actions()[3]->isChecked());
    EXPECT_FALSE(menu->actions()[1]->isChecked());

    // A delay of 0: no count-down, never locks by itself.
    Auth->SetDelai(0);
    EXPECT_FALSE(Auth->Controleur()->EstActif());
    EXPECT_EQ(Auth->TexteDecompte(), u"off");
}

TEST(TexteDelaiAvantVerrouillage, MinutesAndSecondsUnderAnHourElseHoursAndMinutes) {
    struct {
        bool EnMarche;
        double Secondes;
        String Attendu;
    } const cas[] = {{false, 100, u"off"}, {true, 299.4, u"04'59''"}, {true, 299.6, u"05'00''"}, {true, 0, u"00'00''"},
                     {true, -3, u"00'00''"}, {true, 3600 + 5 * 60 + 30, u"01:05"}, {true, 3599, u"59'59''"}};
    for (const auto& c : cas) EXPECT_EQ(TexteDelaiAvantVerrouillage(c.EnMarche, c.Secondes), c.Attendu) << c.Secondes;
}

TEST_F(Verrouillage, TheSuperUsersPasswordConformsFromEightCharactersTrimmed) {
    struct {
        String MotDePasse;
        bool Conforme;
    } const cas[] = {{u"1234567", false}, {u"12345678", true}, {u"  1234567  ", false}, {u"", false}};
    for (const auto& c : cas) {
        MotDePasseSPR = c.MotDePasse;
        EXPECT_EQ(Auth->MotDePasseSPRConforme(), c.Conforme) << ToUtf8(c.MotDePasse);
    }
    SuperUtilisateurLisible = false;
    MotDePasseSPR = u"12345678";
    EXPECT_FALSE(Auth->MotDePasseSPRConforme());
}

} // namespace

namespace {

// Every administrative command asks the registered authentication first; none registered, none
// runs.
TEST_F(Verrouillage, AdministrativeCommandsRunOnlyThroughTheRegisteredAuthentication) {
    EXPECT_FALSE(AutoriserActionAdministration()) << "nothing registered";
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                       static_cast<IAdministrationAuthentification*>(Auth.get()));
    EXPECT_TRUE(AutoriserActionAdministration()) << "unlocked: at once";
    Expirer();
    {
        TRepondeurMotDePasse annuler({});
        EXPECT_FALSE(AutoriserActionAdministration()) << "locked, the box cancelled";
    }
    TRepondeurMotDePasse bon({QStringLiteral("superviseur")});
    EXPECT_TRUE(AutoriserActionAdministration());
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

} // namespace
