// The establishment's client certificate: a PKCS#12 made by the test read and checked (subject,
// client usage, validity), the academy's URL from its subject, its stored form read back, and the
// messages of the failed checks.

#include "exchange/echangenational/CertificatSynchro.h"

#include "exchange/echangenational/tests/CertificatsEssai.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace echange_national;
using namespace essai_certificats;
namespace d = documents_sts_essai;

TCertificatSynchro Lire(const TBytes& APkcs12, const char* AMotDePasse = "mdp") {
    String message;
    const std::optional<TCertificatSynchro> c = TCertificatsSynchroSconet::LirePkcs12(APkcs12, FromUtf8(AMotDePasse), message);
    EXPECT_TRUE(c) << ToUtf8(message);
    return c ? *c : TCertificatSynchro{};
}

TEST(CertificatSynchro, TheEstablishmentsCertificateGivesItsAcademysUrl) {
    TPkiEssai pki;
    const TCertificatSynchro c = Lire(pki.Pkcs12(SujetEtablissement("0750001A"), "mdp"));
    EXPECT_EQ(ToUtf8(c.Sujet), "FR, Ministere Education Nationale (MENESR), ac-paris, VELTRANE.TLX.0750001A");
    EXPECT_EQ(ToUtf8(c.Emetteur), "Autorite essai");
    EXPECT_TRUE(c.AuthentificationClient);
    EXPECT_NE(c.Client.ClePriveePem.find("PRIVATE KEY"), std::string::npos);
    TypeErreursCertificatSynchro erreurs;
    String url;
    EXPECT_TRUE(TCertificatsSynchroSconet::VerifierCertificat(c, u"0750001A", Now(), erreurs, url));
    EXPECT_EQ(url, u"https://ac-paris.netsynchro.example");
}

TEST(CertificatSynchro, EachFaultyCertificateFailsWithItsMessage) {
    TPkiEssai pki;
    const auto sujet = [](std::vector<std::pair<const char*, std::string>> AEntrees) { return AEntrees; };
    const struct {
        const char* Cas;
        TBytes Pkcs12;
        const char* Message;
    } cas[] = {
        {"another ministry", pki.Pkcs12(sujet({{"C", "FR"}, {"O", "Autre"}, {"OU", "ac-paris"}, {"CN", "VELTRANE.TLX.0750001A"}}), "mdp"),
         "Le certificat ne provient pas du ministère de l'éducation nationale."},
        {"another product", pki.Pkcs12(SujetEtablissement("0750001A", "ac-paris", "AUTRE"), "mdp"),
         "Le certificat n'a pas été généré pour les logiciels de Veltrane."},
        {"another establishment", pki.Pkcs12(SujetEtablissement("0750002B"), "mdp"),
         "Le certificat ne correspond pas à l'établissement 0750001A."},
        {"no academy",
         pki.Pkcs12(sujet({{"C", "FR"}, {"O", "Ministere Education Nationale (MENESR)"}, {"CN", "VELTRANE.TLX.0750001A"}}), "mdp"),
         "Le certificat ne permet pas de déternimer l'académie de l'établissement 0750001A."},
        {"an academy that is no plain name",
         pki.Pkcs12(SujetEtablissement("0750001A", "ac-attaque.example/x?"), "mdp"),
         "Le certificat ne permet pas de déternimer l'académie de l'établissement 0750001A."},
        {"not for clients", pki.Pkcs12(SujetEtablissement("0750001A"), "mdp", false),
         "Le certificat n'est pas un certificat pour NetSynchro."},
        {"expired", pki.Pkcs12(SujetEtablissement("0750001A"), "mdp", true, -7200, -3600),
         "Le certificat a expiré ou n'est pas encore valide."},
        {"not yet valid", pki.Pkcs12(SujetEtablissement("0750001A"), "mdp", true, 3600, 7200),
         "Le certificat a expiré ou n'est pas encore valide."},
    };
    for (const auto& c : cas) {
        TypeErreursCertificatSynchro erreurs;
        String url;
        EXPECT_FALSE(TCertificatsSynchroSconet::VerifierCertificat(Lire(c.Pkcs12), u"0750001A", Now(), erreurs, url))
            << c.Cas;
        EXPECT_TRUE(url.empty()) << c.Cas;
        EXPECT_EQ(ToUtf8(TCertificatsSynchroSconet::ErreursCertificatEnChaine(erreurs, u"0750001A", u"OK")), c.Message)
            << c.Cas;
    }
    TypeErreursCertificatSynchro absent;
    absent.Inclure(ECS_Absent);
    EXPECT_EQ(ToUtf8(TCertificatsSynchroSconet::ErreursCertificatEnChaine(absent, u"0750001A", u"OK")),
              "Pour utiliser les commandes de NetSynchro, vous devez installer le certificat de l'établissement "
              "0750001A.");
    EXPECT_EQ(TCertificatsSynchroSconet::ErreursCertificatEnChaine({}, u"0750001A", u"OK"), u"OK");
}

TEST(CertificatSynchro, TheImportedCertificateIsStoredEncipheredAndReadBackWithItsPassword) {
    TPkiEssai pki;
    d::TDossierEssai dossier;
    const TBytes pkcs12 = pki.Pkcs12(SujetEtablissement("0750001A"), "secret de l'établissement");
    const std::string fichier = dossier.Ecrire("etab.p12", std::string(pkcs12.begin(), pkcs12.end()));
    const TBytes stocke =
        TCertificatsSynchroSconet::ImporterCertificat(FromUtf8(fichier), u"secret de l'établissement", u"0750001A", Now());
    EXPECT_NE(stocke, pkcs12) << "enciphered";
    const auto relu = TCertificatsSynchroSconet::DechiffrerCertificat(stocke, u"secret de l'établissement");
    ASSERT_TRUE(relu);
    EXPECT_EQ(ToUtf8(relu->Sujet), "FR, Ministere Education Nationale (MENESR), ac-paris, VELTRANE.TLX.0750001A");
    EXPECT_FALSE(TCertificatsSynchroSconet::DechiffrerCertificat({}, u"x"));
    EXPECT_THROW(TCertificatsSynchroSconet::DechiffrerCertificat(stocke, u"faux"), Exception);
    EXPECT_TRUE(TCertificatsSynchroSconet::RecupererCertificatDepuisfichier(FromUtf8(fichier), u"secret de l'établissement",
                                                                            u"0750001A", Now()));
    EXPECT_FALSE(TCertificatsSynchroSconet::RecupererCertificatDepuisfichier(FromUtf8(fichier), u"secret de l'établissement",
                                                                             u"0750002B", Now()));

    // Refusals: the checks' message, a wrong password, a file that is no PKCS#12.
    const auto message = [&](const std::string& AFichier, const char16_t* AMotDePasse) {
        try {
            TCertificatsSynchroSconet::ImporterCertificat(FromUtf8(AFichier), AMotDePasse, u"0750002B", Now());
            return std::string("accepted");
        } catch (const Exception& e) {
            return ToUtf8(e.Message());
        }
    };
    EXPECT_EQ(message(fichier, u"secret de l'établissement"), "Le certificat ne correspond pas à l'établissement 0750002B.");
    EXPECT_EQ(message(fichier, u"faux").substr(0, 27), "Échec de l'importation (0x");
    EXPECT_EQ(message(dossier.Ecrire("texte.p12", "pas un pkcs12"), u"x").substr(0, 27), "Échec de l'importation (0x");
    // Beside its authority's certificate, neither valid for the establishment: no one fault to name.
    const TBytes avecAutorite = pki.Pkcs12(SujetEtablissement("0750001A"), "mdp", true, -3600, 86400, true);
    EXPECT_EQ(message(dossier.Ecrire("chaine.p12", std::string(avecAutorite.begin(), avecAutorite.end())), u"mdp"),
              "Aucun certificat valide trouvé");
}

} // namespace
