// The view of the establishment's certificate, offscreen, from a PKCS#12 the test makes: the
// subject, issuer, validity and usage shown, the check's verdict, and nothing of the key.

#include "ui/echanges/FicheCertificatSynchro.h"

#include "exchange/echangenational/CertificatSynchro.h"
#include "exchange/echangenational/tests/CertificatsEssai.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace echange_national;
using namespace essai_certificats;

TCertificatSynchro Lire(const TBytes& APkcs12) {
    String message;
    const auto c = TCertificatsSynchroSconet::LirePkcs12(APkcs12, u"mdp", message);
    EXPECT_TRUE(c) << ToUtf8(message);
    return c ? *c : TCertificatSynchro{};
}

TEST(FicheCertificatSynchro, TheCertificatesPublicPartAndItsVerdictAreShown) {
    TPkiEssai pki;
    TFicheCertificatSynchro fiche;
    fiche.Afficher(Lire(pki.Pkcs12(SujetEtablissement("0750001A"), "mdp")), u"0750001A");
    fiche.show();
    EXPECT_EQ(fiche.LabelSujet()->text(),
              QStringLiteral("FR, Ministere Education Nationale (MENESR), ac-paris, VELTRANE.TLX.0750001A"));
    EXPECT_EQ(fiche.LabelEmetteur()->text(), QStringLiteral("Autorite essai"));
    EXPECT_TRUE(fiche.LabelValidite()->text().startsWith(QStringLiteral("du ")));
    EXPECT_EQ(fiche.LabelUsage()->text(), QStringLiteral("Authentification du client"));
    EXPECT_EQ(fiche.LabelVerification()->text(),
              QStringLiteral("Ce certificat permet la synchronisation avec le serveur de l'académie "
                             "(https://ac-paris.netsynchro.example)."));
    for (QLabel* l : fiche.findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains(QStringLiteral("PRIVATE"))) << l->objectName().toStdString();
        EXPECT_FALSE(l->text().contains(QStringLiteral("mdp"))) << l->objectName().toStdString();
    }

    fiche.Afficher(Lire(pki.Pkcs12(SujetEtablissement("0750002B"), "mdp")), u"0750001A");
    EXPECT_EQ(fiche.LabelVerification()->text(),
              QStringLiteral("Le certificat ne correspond pas à l'établissement 0750001A."));
    fiche.BtnFermer()->click();
    EXPECT_EQ(fiche.ModalResult(), cModalOK);
}

} // namespace
