// The management of the addresses over the server's security settings holder: the text the
// frame hands it after each change, exact; what the frame reads back from it; the groups held
// while the server is in service.

#include "ui/administration/ParamSecuGestion.h"

#include "transport/ParametreSecuriteClientServeur.h"
#include "ui/administration/tests/ServeurAdministrationEssai.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

using namespace essai_administration;

namespace {

class ParamSecuGestion : public ServeurAdministration {
protected:
    void SetUp() override {
        ServeurAdministration::SetUp();
        Securite = new TParametreSecuriteClientServeur(nullptr, false);
        Securite->DefinirObjets(BlackList.get(), &Limitation);
    }
    void TearDown() override {
        Securite = nullptr;
        ServeurAdministration::TearDown();
    }
    TClassLimitationDemandeDePresence Limitation;
    ComPtr<TParametreSecuriteClientServeur> Securite;
};

constexpr const char16_t* cDefaut =
    u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;;";

TEST_F(ParamSecuGestion, EachChangeHandsTheHolderTheWholeText) {
    const String initial = Securite->GetTousParametres();
    TFrameParamSecuGestion frame(Securite.get(), nullptr);
    std::vector<QString> messages;
    frame.Avertir = [&](const QString& AMessage) { messages.push_back(AMessage); };
    EXPECT_EQ(frame.Texte(), cDefaut);
    EXPECT_EQ(frame.TitreNiveau()->text(), QStringLiteral("Niveau moyen"));

    // A privileged range typed in its list's creation line: "De", then "A".
    EXPECT_TRUE(frame.ValiderSaisie(ParametreSecuriteClientServeur_AdressePrivilegiee, 0, QStringLiteral("10.0.0.1")));
    EXPECT_EQ(frame.PremiereAdresseEnAttente(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(Securite->GetTousParametres(), initial) << "nothing sent for half a range";
    EXPECT_TRUE(frame.ValiderSaisie(ParametreSecuriteClientServeur_AdressePrivilegiee, 1, QStringLiteral("10.0.0.9")));
    const String privilegiee = u"IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:"
                               u"ParametreSecuriteClientServeur_Aucune;";
    EXPECT_EQ(Securite->GetTousParametres(),
              u"version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;" +
                  privilegiee + u";");
    // An address that does not parse: told, and the first address forgotten.
    frame.ValiderSaisie(ParametreSecuriteClientServeur_AdresseInderdite, 0, QStringLiteral("192.168.1.20"));
    EXPECT_FALSE(frame.ValiderSaisie(ParametreSecuriteClientServeur_AdresseInderdite, 1, QStringLiteral("192.168.1.300")));
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Adresse invalide")});
    EXPECT_TRUE(frame.PremiereAdresseEnAttente().isEmpty());
    frame.ValiderSaisie(ParametreSecuriteClientServeur_AdresseInderdite, 0, QStringLiteral("192.168.1.20"));
    frame.ValiderSaisie(ParametreSecuriteClientServeur_AdresseInderdite, 1, QStringLiteral("192.168.1.29"));

    // Managed by authorisation, the forbidden range stays in the text and the list shows the
    // authorised ones; back, it shows again.
    frame.RadioAutorisation()->SetChecked(true);
    EXPECT_FALSE(frame.RadioInterdiction()->Checked());
    EXPECT_EQ(frame.GenreControle(), ParametreSecuriteClientServeur_AdresseControlee);
    EXPECT_TRUE(frame.Plages(frame.GenreControle()).empty());
    EXPECT_NE(Securite->GetTousParametres().find(u"BOOLEAN:GererParInterdiction:0;"), String::npos);
    EXPECT_NE(Securite->GetTousParametres().find(u"IP:192.168.1.20:192.168.1.29:ParametreSecuriteClientServeur_AdresseInderdite"),
              String::npos);
    frame.RadioInterdiction()->SetChecked(true);
    EXPECT_EQ(frame.Plages(frame.GenreControle()).size(), 1u);

    // The relay's interdiction for the client: exactly one item while ticked.
    frame.CaseFiltrage()->SetChecked(true);
    EXPECT_TRUE(frame.CaseRelaisInterdireClient()->isEnabled());
    frame.CaseRelaisInterdireClient()->SetChecked(true);
    const String interdiction = u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;";
    const String avecRelais = Securite->GetTousParametres();
    EXPECT_EQ(avecRelais.find(interdiction), avecRelais.rfind(interdiction));
    EXPECT_TRUE(avecRelais.ends_with(interdiction + u";"));
    frame.CaseRelaisInterdireClient()->SetChecked(false);
    EXPECT_EQ(Securite->GetTousParametres().find(interdiction), String::npos);

    // The level applies at once.
    frame.Niveau()->setValue(4);
    EXPECT_EQ(Securite->GetNiveauSecurite(), 4);
    EXPECT_EQ(frame.TitreNiveau()->text(), QStringLiteral("Niveau élevé"));

    // Deleting the privileged range.
    frame.Supprimer(ParametreSecuriteClientServeur_AdressePrivilegiee, 0);
    EXPECT_EQ(Securite->GetTousParametres().find(privilegiee), String::npos);

    // Refused by the console's authentication: the holder keeps its text, the frame shows it.
    const String tenu = Securite->GetTousParametres();
    Auth.Accepter = false;
    frame.Niveau()->setValue(1);
    EXPECT_EQ(Securite->GetTousParametres(), tenu);
    EXPECT_EQ(frame.Niveau()->value(), 4);
}

TEST_F(ParamSecuGestion, TheHoldersTextIsReadAndTheGroupsWaitForTheServerOutOfService) {
    Securite->SetTousParametres(
        u"version 1.0;IP:10.1.0.1:10.1.0.2:ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_Aucune;"
        u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_AdresseClient;"
        u"BOOLEAN:FiltrageDesApplications:1;BOOLEAN:GererParInterdiction:0;NiveauSecurite:7;;");
    const String lu = Securite->GetTousParametres();
    TFrameParamSecuGestion frame(Securite.get(), Serveur.get());
    EXPECT_EQ(Securite->GetTousParametres(), lu) << "reading writes nothing back";
    EXPECT_EQ(frame.Niveau()->value(), 4) << "the nearest end";
    EXPECT_TRUE(frame.CaseFiltrage()->Checked());
    EXPECT_TRUE(frame.RadioAutorisation()->Checked());
    EXPECT_TRUE(frame.CaseRelaisInterdireClient()->Checked());
    ASSERT_EQ(frame.Plages(ParametreSecuriteClientServeur_AdresseRelais).size(), 1u);
    // The server is in service: nothing can be changed.
    ASSERT_TRUE(Serveur->EstActif());
    for (const char* groupe : {"GroupBoxPrivilegiees", "GroupBoxAddressesControlees", "GroupBoxNiveauSecurite",
                               "GroupBoxFiltrageDesApplications"})
        EXPECT_FALSE(frame.findChild<QGroupBox*>(QString::fromLatin1(groupe))->isEnabled()) << groupe;
    Serveur->Desactiver(nullptr, true);
    frame.Actualiser();
    EXPECT_TRUE(frame.findChild<QGroupBox*>(QStringLiteral("GroupBoxNiveauSecurite"))->isEnabled());
}

} // namespace
