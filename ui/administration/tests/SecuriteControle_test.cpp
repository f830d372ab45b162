// The security control panel over a real server: an address banned by failed log-ins shows as
// suspended, releasing the suspended addresses lets it log in again, a saturation of the UDP
// presence limiter is listed; and the overview text's edge cases.

#include "ui/administration/SecuriteControle.h"

#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace essai_administration;
using namespace essai_serveur;

namespace {

TDateTime g_instant = EncodeDateTime(2026, 9, 1, 10, 15, 0, 0);
TDateTime Horloge() {
    return g_instant;
}

class SecuriteControle : public ServeurAdministration {
protected:
    void SetUp() override {
        ServeurAdministration::SetUp();
        DefinirHorloge(Horloge);
        Securite = new TParametreSecuriteClientServeur(nullptr, false);
        Securite->DefinirObjets(BlackList.get(), &Limitation);
        BlackList->SetLimiteBlackListage(EntiteIP, 300);
    }
    void TearDown() override {
        Securite = nullptr;
        DefinirHorloge(nullptr);
        ServeurAdministration::TearDown();
    }
    TClassLimitationDemandeDePresence Limitation;
    ComPtr<TParametreSecuriteClientServeur> Securite;
};

TEST_F(SecuriteControle, ABannedAddressShowsSuspendedUntilReleasedThenLogsInAgain) {
    TFrameParamSecuControle frame(Securite.get(), Serveur.get());
    frame.resize(420, 420);
    frame.show();
    EXPECT_EQ(frame.LabelRappel()->text(), QStringLiteral("Rappel du niveau de sécurité : Moyen (seuil de 100 connexions/seconde)"));
    EXPECT_TRUE(frame.Saturations().empty());

    TClientServeurEssai& client = NouveauClient();
    TDateTime delai = 0;
    for (int essai = 0; essai < 10 && BlackList->AutoriserEvenement(u"127.0.0.1", String(), delai); ++essai) {
        client.Identifier(u"marie", u"faux");
        client.Authentifier();
    }
    ASSERT_FALSE(BlackList->AutoriserEvenement(u"127.0.0.1", String(), delai));
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("TlxSpeedButtonRafraichir")), Qt::LeftButton);
    ASSERT_EQ(frame.Adresses().size(), 1u);
    EXPECT_EQ(frame.TexteAdresse(0, 1), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(frame.TexteAdresse(0, 2), QStringLiteral("S"));
    EXPECT_EQ(frame.TexteAdresse(0, 3), QStringLiteral("1"));
    EXPECT_EQ(frame.TexteAdresse(0, 0), QStringLiteral("10:15"));

    // Refused by the console's authentication, nothing is released.
    Auth.Accepter = false;
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("VqbsSkinButtonViderListeIPSuspendues1")),
                      Qt::LeftButton);
    EXPECT_FALSE(BlackList->AutoriserEvenement(u"127.0.0.1", String(), delai));
    Auth.Accepter = true;
    QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("VqbsSkinButtonViderListeIPSuspendues1")),
                      Qt::LeftButton);
    for (size_t r = 0; r < frame.Adresses().size(); ++r) EXPECT_TRUE(frame.TexteAdresse(r, 2).isEmpty());
    TClientServeurEssai& libre = NouveauClient();
    EXPECT_EQ(libre.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    // Presence requests beyond the limiter's rate within one second: one saturation, listed.
    for (uint32_t i = 0; i < Limitation.FNombreSignalerPresenceParSecondeMaximum + 3; ++i) Limitation.AutoriserSignalerPresence();
    frame.Actualiser();
    ASSERT_EQ(frame.Saturations().size(), 1u);
    EXPECT_EQ(DateToStr(frame.Saturations()[0]), DateToStr(g_instant));
}

// A click on a title of the address list sorts it on that column: "Nb. sus." the most suspended
// first, "État" the suspended first, "Heure" by time again.
class TParametresFixes : public TParametreSecuriteClientServeur {
public:
    TParametresFixes() : TParametreSecuriteClientServeur(nullptr, false) {}
    String GetStatistiques() override { return Texte; }
    String Texte;
};

TEST(SuiviConnexions, AClickOnATitleSortsTheAddresses) {
    ComPtr<TParametresFixes> parametres(new TParametresFixes);
    parametres->Texte = u"IPPosteConnecte?No Black-Liste;10.0.0.9;;08:05;0;3;En Black-Liste;10.0.0.2;;09:00;2;0;"
                       u"No Black-Liste;10.0.0.5;;07:00;5;1;?";
    TFrameParamSecuControle frame(parametres.get(), nullptr);
    frame.resize(420, 420);
    frame.show();
    auto* liste = frame.findChild<QAbstractScrollArea*>(QStringLiteral("TlxSortedStringListIPPosteConnecte"));
    ASSERT_TRUE(liste);
    const auto ordre = [&] {
        std::vector<QString> r;
        for (size_t i = 0; i < frame.Adresses().size(); ++i) r.push_back(frame.TexteAdresse(i, 1));
        return r;
    };
    const auto cliquerTitre = [&](const char* AColonne) {
        const int x = frame.PositionColonneAdresses(QString::fromLatin1(AColonne)) + 10;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(x, 9));
    };
    EXPECT_EQ(ordre(), (std::vector<QString>{u"10.0.0.5"_qs, u"10.0.0.9"_qs, u"10.0.0.2"_qs}));
    cliquerTitre("ColPosteconnecteNbSusp");
    EXPECT_EQ(frame.CleTri(), 4);
    EXPECT_EQ(ordre(), (std::vector<QString>{u"10.0.0.5"_qs, u"10.0.0.2"_qs, u"10.0.0.9"_qs}));
    cliquerTitre("ColPosteconnecteEtat");
    EXPECT_EQ(ordre().front(), u"10.0.0.2"_qs);
    cliquerTitre("ColPosteconnecteHeure");
    EXPECT_EQ(ordre(), (std::vector<QString>{u"10.0.0.5"_qs, u"10.0.0.9"_qs, u"10.0.0.2"_qs}));
    // A click on a row sorts nothing.
    cliquerTitre("ColPosteconnecteNbSusp");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(frame.PositionColonneAdresses(u"ColPosteconnecteHeure"_qs) + 10, 18 + 9));
    EXPECT_EQ(frame.CleTri(), 4);
}

TEST(SuiviConnexions, SectionsSortsAndLevels) {
    TSuiviConnexions suivi;
    suivi.Lire(u"IPPosteConnecte??PosteConnecteIdentifie??DateHeureSaturation??");
    EXPECT_TRUE(suivi.Adresses(1).empty());
    EXPECT_TRUE(suivi.Saturations().empty());
    suivi.Lire(u"IPPosteConnecte?No Black-Liste;10.0.0.9;;08:05;0;3;En Black-Liste;10.0.0.2;;09:00;2;0;"
               u"No Black-Liste;pas-une-ip;m;07:00;5;1;?Inconnue?x?");
    const auto ordre = [&](int ACle) {
        std::vector<uint32_t> r;
        for (const auto& a : suivi.Adresses(ACle)) r.push_back(a.IP_4);
        return r;
    };
    EXPECT_EQ(ordre(1), (std::vector<uint32_t>{0, 9, 2}));
    EXPECT_EQ(ordre(2), (std::vector<uint32_t>{0, 2, 9}));
    EXPECT_EQ(ordre(3), (std::vector<uint32_t>{2, 9, 0}));
    EXPECT_EQ(ordre(4), (std::vector<uint32_t>{0, 2, 9}));
    // A section not brought again keeps its value; a time that does not convert raises.
    suivi.Lire(u"DateHeureSaturation?01/09/2026 10:00;?");
    EXPECT_EQ(suivi.Adresses(1).size(), 3u);
    EXPECT_EQ(suivi.Saturations().size(), 1u);
    suivi.Lire(u"IPPosteConnecte?No Black-Liste;10.0.0.1;;midi;0;0;?");
    EXPECT_THROW(suivi.Adresses(1), EConvertError);

    QString rappel = QStringLiteral("r"), titre = QStringLiteral("t");
    EXPECT_FALSE(securite_controle::TextesNiveau(5, rappel, titre));
    EXPECT_EQ(rappel, QStringLiteral("r"));
    ASSERT_TRUE(securite_controle::TextesNiveau(1, rappel, titre));
    EXPECT_EQ(titre, QStringLiteral("Dernières connexions (60 dernières minutes)"));
    ASSERT_TRUE(securite_controle::TextesNiveau(4, rappel, titre));
    EXPECT_EQ(titre, QStringLiteral("Dernières connexions (10 dernières minutes)"));
}

} // namespace
