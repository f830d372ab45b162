// The password windows driven as a user does: typing, Enter and clicks on a shown form; the
// messages they give are recorded instead of shown.

#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/principale/ConnexionPilotage.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

std::vector<String> g_messagesMotDePasse;

int32_t NoterMessage(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesMotDePasse.push_back(AMessage);
    return 1;
}
void NoterMessageSansRetour(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messagesMotDePasse.push_back(AMessage);
}

// Runs the next action on each password form as it shows; with none left, cancels it.
class TPilote : public QObject {
public:
    using TAction = std::function<void(TFormeMotDePasseModale*)>;
    TPilote() { qApp->installEventFilter(this); }
    ~TPilote() override { qApp->removeEventFilter(this); }
    TPilote& Puis(TAction AAction) {
        FActions.push_back(std::move(AAction));
        return *this;
    }
    int Vues = 0;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Show)
            if (auto* forme = dynamic_cast<TFormeMotDePasseModale*>(AObjet); forme && forme->isWindow()) {
                ++Vues;
                TAction action = FActions.empty() ? TAction([](TFormeMotDePasseModale* f) { f->Terminer(mrCancelMotDePasse); })
                                                  : FActions.front();
                if (!FActions.empty()) FActions.pop_front();
                QTimer::singleShot(0, forme, [forme, action] {
                    // Offscreen, nothing activates a window by itself: a click must find it active.
                    forme->activateWindow();
                    QApplication::setActiveWindow(forme);
                    action(forme);
                });
            }
        return false;
    }

private:
    std::deque<TAction> FActions;
};

void Taper(QLineEdit* AChamp, const char* ATexte, bool AEntree = false) {
    AChamp->setFocus();
    QTest::keyClicks(AChamp, QString::fromUtf8(ATexte));
    if (AEntree) QTest::keyClick(AChamp, Qt::Key_Return);
}

TypeMotDePasseChiffre Mdp(const char16_t* ATexte) {
    TypeMotDePasseChiffre m;
    m.DeChaine(ATexte);
    return m;
}

struct MotsDePasse : testing::Test {
    MotsDePasse() {
        g_messagesMotDePasse.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(Notes.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~MotsDePasse() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    // No typed password ever reaches a message.
    void TearDown() override {
        for (const String& m : g_messagesMotDePasse)
            for (const char16_t* secret : {u"ancien-mdp", u"nouveau-mdp", u"faux-mdp"})
                EXPECT_EQ(m.find(secret), String::npos);
    }
    ComPtr<IGestionMessageSimple> Notes{new TGestionMessageSimpleCallback(NoterMessage, false, NoterMessageSansRetour)};
    ComPtr<TPileGestionMessageSimple> Pile;
};

TypeCompteMotDePasse Compte(const char16_t* AMotDePasse, bool AModifiable = true) {
    TypeCompteMotDePasse c;
    c.Login.DeChaine(u"dupont");
    c.MotDePasse = Mdp(AMotDePasse);
    c.MDPModifiable = AModifiable;
    return c;
}

} // namespace

TEST_F(MotsDePasse, VerificationEnTroisEssaisAuPlus) {
    auto essai = [](const char* ATexte) {
        return [ATexte](TFormeMotDePasseModale* f) {
            auto* d = static_cast<TDlgVerificationMDP*>(f);
            EXPECT_TRUE(d->EditMotDePasse->text().isEmpty()) << "each attempt starts empty";
            EXPECT_EQ(d->EditMotDePasse->echoMode(), QLineEdit::Password);
            EXPECT_EQ(d->PUserName->text(), QStringLiteral("dupont"));
            EXPECT_FALSE(d->PUserName->isEnabled());
            Taper(d->EditMotDePasse, ATexte, true); // Enter presses OK
        };
    };
    TypeLoginChiffre login;
    login.DeChaine(u"dupont");
    {
        TPilote pilote;
        pilote.Puis(essai("faux-mdp")).Puis(essai("ancien-mdp"));
        EXPECT_TRUE(VerifierMotDePasse(u"", Mdp(u"ancien-mdp"), login));
        EXPECT_EQ(pilote.Vues, 2);
        EXPECT_EQ(g_messagesMotDePasse, std::vector<String>{u"Mot de passe incorrect !"});
    }
    {
        g_messagesMotDePasse.clear();
        TPilote pilote;
        pilote.Puis(essai("faux-mdp")).Puis(essai("faux-mdp")).Puis(essai("faux-mdp")).Puis(essai("ancien-mdp"));
        EXPECT_FALSE(VerifierMotDePasse(u"Déverrouillage", Mdp(u"ancien-mdp"), login));
        EXPECT_EQ(pilote.Vues, 3) << "no fourth attempt";
        EXPECT_EQ(g_messagesMotDePasse.size(), 3u);
    }
    {
        g_messagesMotDePasse.clear();
        TPilote pilote;
        pilote.Puis([](TFormeMotDePasseModale* f) {
            QTest::mouseClick(static_cast<TDlgVerificationMDP*>(f)->BtnCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(VerifierMotDePasse(u"", Mdp(u"ancien-mdp"), login));
        EXPECT_EQ(pilote.Vues, 1);
        EXPECT_TRUE(g_messagesMotDePasse.empty());
    }
}

TEST_F(MotsDePasse, ChangementDemandeLActuelPuisEnregistreParLeService) {
    std::vector<std::pair<TypeMotDePasseChiffre, TypeMotDePasseChiffre>> enregistres;
    bool serviceAccepte = true;
    auto enregistrer = [&](const TypeMotDePasseChiffre& AActuel, const TypeMotDePasseChiffre& ANouveau) {
        enregistres.emplace_back(AActuel, ANouveau);
        return serviceAccepte;
    };
    const TypeCompteMotDePasse compte = Compte(u"ancien-mdp");
    TPilote pilote;
    pilote.Puis([&](TFormeMotDePasseModale* f) {
        auto* m = static_cast<TFicheMotDePasse*>(f);
        EXPECT_FALSE(m->PanelPassword->isHidden());
        EXPECT_TRUE(m->PanelInitial->isHidden());
        EXPECT_EQ(m->Caption(), QStringLiteral("Modification du mot de passe de dupont"));
        EXPECT_FALSE(m->BtnOk->isEnabled());
        Taper(m->Password, "faux-mdp", true);
        EXPECT_EQ(g_messagesMotDePasse.back(), u"Mot de passe actuel incorrect !");
        // Eight characters with the spaces, fewer without: Valider stays off.
        Taper(m->NewPassword, "  abc   ");
        EXPECT_FALSE(m->BtnOk->isEnabled());
        QTest::keyClick(m->NewPassword, Qt::Key_Return);
        EXPECT_EQ(g_messagesMotDePasse.back(), u"Le mot de passe doit contenir au minimum 8 caractères");
        m->NewPassword->clear();
        Taper(m->NewPassword, "nouveau-mdp");
        EXPECT_TRUE(m->BtnOk->isEnabled());
        // A wrong current password is refused at Valider too.
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        EXPECT_EQ(g_messagesMotDePasse.back(), u"Mot de passe incorrect");
        m->Password->clear();
        Taper(m->Password, "ancien-mdp");
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        EXPECT_EQ(g_messagesMotDePasse.back(), u"Veuillez confirmer votre nouveau mot de passe !");
        Taper(m->ConfirmPassword, "nouveau-md");
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        EXPECT_EQ(g_messagesMotDePasse.back(), u"Le nouveau mot de passe et sa confirmation sont différents !");
        EXPECT_TRUE(enregistres.empty());
        // The service refuses: the form stays open.
        Taper(m->ConfirmPassword, "p");
        serviceAccepte = false;
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        EXPECT_TRUE(m->isVisible());
        serviceAccepte = true;
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
        EXPECT_TRUE(m->NewPassword->text().isEmpty() && m->Password->text().isEmpty() &&
                    m->ConfirmPassword->text().isEmpty())
            << "wiped once stored";
    });
    EXPECT_TRUE(ChangerMotDePasse(2, &compte, enregistrer));
    ASSERT_EQ(enregistres.size(), 2u);
    EXPECT_TRUE(enregistres[1].first.MemeValeurQue(StringView(u"ancien-mdp")));
    EXPECT_TRUE(enregistres[1].second.MemeValeurQue(StringView(u"nouveau-mdp")));
}

TEST_F(MotsDePasse, CasSansFormeOuSansEnregistrement) {
    int appels = 0;
    auto enregistrer = [&](const TypeMotDePasseChiffre&, const TypeMotDePasseChiffre&) { return ++appels, true; };
    TPilote pilote;
    // Locked: the message and no form; no user: nothing at all.
    const TypeCompteMotDePasse verrouille = Compte(u"ancien-mdp", false);
    EXPECT_FALSE(ChangerMotDePasse(2, &verrouille, enregistrer));
    EXPECT_EQ(g_messagesMotDePasse, std::vector<String>{u"Votre mot de passe est verrouillé, vous ne pouvez pas le modifier."});
    EXPECT_FALSE(ChangerMotDePasse(2, nullptr, enregistrer));
    EXPECT_EQ(pilote.Vues, 0);

    // The current password typed as the new one: OK, nothing stored.
    const TypeCompteMotDePasse compte = Compte(u"ancien-mdp");
    pilote.Puis([](TFormeMotDePasseModale* f) {
        auto* m = static_cast<TFicheMotDePasse*>(f);
        Taper(m->Password, "ancien-mdp");
        Taper(m->NewPassword, "ancien-mdp");
        Taper(m->ConfirmPassword, "ancien-mdp");
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ChangerMotDePasse(2, &compte, enregistrer));
    EXPECT_EQ(appels, 0);

    // Defining the supervisor's password: no current password asked.
    const TypeCompteMotDePasse spr = Compte(u"");
    pilote.Puis([](TFormeMotDePasseModale* f) {
        auto* m = static_cast<TFicheMotDePasse*>(f);
        EXPECT_TRUE(m->PanelPassword->isHidden());
        EXPECT_FALSE(m->PanelInitial->isHidden());
        EXPECT_EQ(m->Caption(), QStringLiteral("Définition d'un mot de passe"));
        EXPECT_EQ(m->Label1->text(), QStringLiteral("Définissez le mot de passe du SPR"));
        Taper(m->NewPassword, "nouveau-mdp");
        Taper(m->ConfirmPassword, "nouveau-mdp");
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ChangerMotDePasse(1, &spr, enregistrer));
    EXPECT_EQ(appels, 1);
    // Escape gives False; a password never set is no password either.
    TypeCompteMotDePasse vierge;
    vierge.MDPModifiable = true;
    pilote.Puis([](TFormeMotDePasseModale* f) {
        EXPECT_TRUE(static_cast<TFicheMotDePasse*>(f)->PanelPassword->isHidden());
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(ChangerMotDePasse(2, &vierge, enregistrer));
    EXPECT_EQ(appels, 1);
}

// Enter in the last field of each password box presses its default button: the typed password
// is taken at once, on the main keyboard's key as on the keypad's.
TEST_F(MotsDePasse, EnterInAPasswordBoxPressesItsDefaultButton) {
    TypeLoginChiffre login;
    login.DeChaine(u"dupont");
    for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(touche == Qt::Key_Return ? "Return" : "Enter");
        {
            TPilote pilote;
            pilote.Puis([touche](TFormeMotDePasseModale* f) {
                auto* d = static_cast<TDlgVerificationMDP*>(f);
                Taper(d->EditMotDePasse, "ancien-mdp");
                QTest::keyClick(d->EditMotDePasse, touche);
                if (f->ModalResult() == 0) f->Terminer(mrCancelMotDePasse);
            });
            EXPECT_TRUE(VerifierMotDePasse(u"", Mdp(u"ancien-mdp"), login));
            EXPECT_EQ(pilote.Vues, 1) << "one key";
        }
        {
            int enregistrements = 0;
            const TypeCompteMotDePasse spr = Compte(u"");
            TPilote pilote;
            pilote.Puis([touche](TFormeMotDePasseModale* f) {
                auto* m = static_cast<TFicheMotDePasse*>(f);
                Taper(m->NewPassword, "nouveau-mdp");
                Taper(m->ConfirmPassword, "nouveau-mdp");
                QTest::keyClick(m->ConfirmPassword, touche);
                if (f->ModalResult() == 0) f->Terminer(mrCancelMotDePasse);
            });
            EXPECT_TRUE(ChangerMotDePasse(1, &spr, [&](const TypeMotDePasseChiffre&, const TypeMotDePasseChiffre& ANouveau) {
                ++enregistrements;
                return ANouveau.MemeValeurQue(StringView(u"nouveau-mdp"));
            }));
            EXPECT_EQ(enregistrements, 1);
        }
        // The box of the server the window pilots.
        QTimer::singleShot(0, [touche] {
            QWidget* boite = QApplication::activeModalWidget();
            ASSERT_TRUE(boite);
            auto* mdp = boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
            ASSERT_TRUE(mdp);
            Taper(mdp, "ancien-mdp");
            QTest::keyClick(mdp, touche);
            if (boite->isVisible()) boite->close();
        });
        String identifiant = u"SPR", motDePasse;
        const TEssaiConnexionPilotage essayer = [&motDePasse](const String&, const String& AMotDePasse, String&) {
            motDePasse = AMotDePasse;
            return 1;
        };
        EXPECT_TRUE(DemanderIdentifiantsPilotage(u"127.0.0.1:49500", u"", identifiant, essayer, nullptr));
        EXPECT_EQ(motDePasse, u"ancien-mdp");
    }
}

// A new password has twelve characters at most: the thirteenth typed, or a longer text pasted,
// is refused whole and the form says why, where it would have been cut without a word; the
// current password, as stored (a start's file may give a longer one), takes any length.
TEST_F(MotsDePasse, ANewPasswordPastItsLimitIsRefusedAndToldNeverCut) {
    const TypeCompteMotDePasse compte = Compte(u"un-mot-de-passe-de-vingt");
    TPilote pilote;
    pilote.Puis([](TFormeMotDePasseModale* f) {
        auto* m = static_cast<TFicheMotDePasse*>(f);
        EXPECT_EQ(m->LabelLongueur->text(), QStringLiteral("De 8 à 12 caractères."));
        Taper(m->Password, "un-mot-de-passe-de-vingt");
        EXPECT_EQ(m->Password->text().size(), 24);
        Taper(m->NewPassword, "douze-lettre");
        EXPECT_EQ(m->LabelLongueur->text(), QStringLiteral("De 8 à 12 caractères."));
        QTest::keyClicks(m->NewPassword, QStringLiteral("s"));
        EXPECT_EQ(m->NewPassword->text(), QStringLiteral("douze-lettre")) << "the thirteenth is refused";
        EXPECT_EQ(m->LabelLongueur->text(), QStringLiteral("12 caractères au plus : la saisie qui dépasse est refusée."));
        QApplication::clipboard()->setText(QStringLiteral("quatorze-signe"));
        m->ConfirmPassword->setFocus();
        QTest::keyClick(m->ConfirmPassword, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(m->ConfirmPassword->text().isEmpty()) << "a longer paste is refused whole, not cut";
        QApplication::clipboard()->setText(QStringLiteral("douze-lettre"));
        QTest::keyClick(m->ConfirmPassword, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m->ConfirmPassword->text(), QStringLiteral("douze-lettre"));
        EXPECT_EQ(m->LabelLongueur->text(), QStringLiteral("De 8 à 12 caractères.")) << "the hint back once a key is taken";
        QApplication::clipboard()->clear();
        QTest::mouseClick(m->BtnOk, Qt::LeftButton);
    });
    TypeMotDePasseChiffre stocke;
    EXPECT_TRUE(ChangerMotDePasse(2, &compte, [&](const TypeMotDePasseChiffre&, const TypeMotDePasseChiffre& ANouveau) {
        stocke = ANouveau;
        return true;
    }));
    EXPECT_TRUE(stocke.MemeValeurQue(StringView(u"douze-lettre")));
}
