// The box that asks for the account the window pilots another server with: it stays shown while
// each account typed is tried, its controls still and saying it connects, then shows why the
// try failed and takes another, until one logs in; a close asked meanwhile comes afterwards.

#include "ui/principale/ConnexionPilotage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QWidget* BoiteOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("BoiteConnexionPilotage")) return w;
    return nullptr;
}

// The box answered once it shows: the account typed and "Se connecter" pressed, or the action.
void Repondre(const QString& AIdentifiant, const QString& AMotDePasse) {
    QTimer::singleShot(0, [=] {
        QWidget* boite = BoiteOuverte();
        ASSERT_TRUE(boite);
        boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"))->setText(AIdentifiant);
        boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"))->setText(AMotDePasse);
        boite->findChild<QAbstractButton*>(QStringLiteral("BtnValider"))->click();
    });
}

struct TVu {
    bool Montree = false;
    QString Texte;
    bool ValiderActif = true, AnnulerActif = true;
};

TVu Voir() {
    TVu v;
    if (QWidget* boite = BoiteOuverte()) {
        v.Montree = true;
        v.Texte = boite->findChild<QLabel*>(QStringLiteral("LabelRefus"))->text();
        v.ValiderActif = boite->findChild<QAbstractButton*>(QStringLiteral("BtnValider"))->isEnabled();
        v.AnnulerActif = boite->findChild<QAbstractButton*>(QStringLiteral("BtnAnnuler"))->isEnabled();
    }
    return v;
}

TEST(ConnexionPilotage, TheBoxStaysWhileAnAccountIsTriedAndShowsWhyItFailed) {
    std::vector<TVu> pendant;
    std::vector<std::pair<String, String>> essais;
    std::vector<QString> apres;
    int numero = 0;
    const TEssaiConnexionPilotage essayer = [&](const String& AIdentifiant, const String& AMotDePasse, String& ARefus) {
        pendant.push_back(Voir());
        essais.emplace_back(AIdentifiant, AMotDePasse);
        if (++numero == 1) {
            ARefus = u"Le serveur ne répond pas sur le port 49500.";
            // The next account once the box shows the cause.
            QTimer::singleShot(0, [&] {
                apres.push_back(Voir().Texte);
                Repondre(QStringLiteral("SPR"), QStringLiteral("le bon"));
            });
            return 0;
        }
        return 1;
    };
    Repondre(QStringLiteral(" SPR "), QStringLiteral("secret"));
    String identifiant;
    EXPECT_TRUE(DemanderIdentifiantsPilotage(u"127.0.0.1:49500", u"", identifiant, essayer));
    EXPECT_EQ(identifiant, u"SPR");
    ASSERT_EQ(pendant.size(), 2u);
    for (const TVu& v : pendant) {
        EXPECT_TRUE(v.Montree) << "the box stays while the server is asked";
        EXPECT_EQ(v.Texte, QStringLiteral("Connexion au serveur en cours..."));
        EXPECT_FALSE(v.ValiderActif);
        EXPECT_FALSE(v.AnnulerActif);
    }
    EXPECT_EQ(essais, (std::vector<std::pair<String, String>>{{u"SPR", u"secret"}, {u"SPR", u"le bon"}}));
    EXPECT_EQ(apres, std::vector<QString>{QStringLiteral("Le serveur ne répond pas sur le port 49500.")});
    EXPECT_FALSE(BoiteOuverte());
}

// Refused for good: only "Annuler" is left beside the cause; a close asked during a try closes the
// box once the try is over.
TEST(ConnexionPilotage, RefusedForGoodOnlyCancelIsLeftAndACloseWaitsForTheTry) {
    TVu fin;
    const TEssaiConnexionPilotage definitif = [&](const String&, const String&, String& ARefus) {
        ARefus = u"Identifiant ou mot de passe refusé par le serveur.";
        QTimer::singleShot(0, [&] {
            fin = Voir();
            BoiteOuverte()->findChild<QAbstractButton*>(QStringLiteral("BtnAnnuler"))->click();
        });
        return -1;
    };
    Repondre(QStringLiteral("SPR"), QStringLiteral("faux"));
    String identifiant;
    EXPECT_FALSE(DemanderIdentifiantsPilotage(u"127.0.0.1:49500", u"", identifiant, definitif));
    EXPECT_EQ(fin.Texte, QStringLiteral("Identifiant ou mot de passe refusé par le serveur."));
    EXPECT_FALSE(fin.ValiderActif);
    EXPECT_TRUE(fin.AnnulerActif);

    bool encoreMontree = false;
    const TEssaiConnexionPilotage interrompu = [&](const String&, const String&, String& ARefus) {
        BoiteOuverte()->close(); // the title bar's, or the program's stop
        encoreMontree = BoiteOuverte() != nullptr;
        ARefus = u"Le serveur ne répond pas sur le port 49500.";
        return 0;
    };
    Repondre(QStringLiteral("SPR"), QStringLiteral("x"));
    EXPECT_FALSE(DemanderIdentifiantsPilotage(u"127.0.0.1:49500", u"", identifiant, interrompu));
    EXPECT_TRUE(encoreMontree) << "not while the server is asked";
    EXPECT_FALSE(BoiteOuverte());
}

// A double click on "Se connecter" out of habit tries the account once: the second click must not
// count a second refusal, since the server's third one leaves only "Annuler". The box opens on a
// former refusal, as after a first try, so that the button stays where the second press lands.
TEST(ConnexionPilotage, ADoubleClickOnConnectTriesTheAccountOnce) {
    int essais = 0;
    const TEssaiConnexionPilotage essayer = [&](const String&, const String&, String& ARefus) {
        ++essais;
        ARefus = u"Identifiant ou mot de passe refusé par le serveur.";
        return 0;
    };
    QTimer::singleShot(0, [] {
        QWidget* boite = BoiteOuverte();
        ASSERT_TRUE(boite);
        boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"))->setText(QStringLiteral("SPR"));
        boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"))->setText(QStringLiteral("faux"));
        auto* valider = boite->findChild<QAbstractButton*>(QStringLiteral("BtnValider"));
        // As the window system gives it: two presses within the interval.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(boite));
        QTest::mouseDClick(boite->windowHandle(), Qt::LeftButton, {}, valider->mapTo(boite, valider->rect().center()));
        // What the double click left, then the box cancelled.
        QTimer::singleShot(0, [] { BoiteOuverte()->findChild<QAbstractButton*>(QStringLiteral("BtnAnnuler"))->click(); });
    });
    String identifiant;
    EXPECT_FALSE(DemanderIdentifiantsPilotage(u"127.0.0.1:49500", u"Identifiant ou mot de passe refusé par le serveur.",
                                              identifiant, essayer));
    EXPECT_EQ(essais, 1);
}

} // namespace
