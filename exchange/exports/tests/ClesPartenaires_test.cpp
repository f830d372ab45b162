// The recipients' public keys: read from PEM files that the server's settings name at its start,
// else from "<NAME>.pem" in "ClesPartenaires" beside the settings file, the key kept as the
// container enciphers with it; a file that holds no RSA key of at most 2048 bits leaves the
// recipient without one; the refusal of an export without a key names the file to put it in.

#include "exchange/exports/ClesPartenaires.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/ClesPartenairesEssai.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/CablageServeur.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/tests/EssaiApplication.h"
#include "tables/common/PartenairesENT.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ClesPartenaires, APemPublicKeyGivesTheWordsTheContainerEnciphersWith) {
    const essai_flux_crypte::TCleEssai& cle = essai_flux_crypte::Cle();
    EVP_PKEY* grande = EVP_RSA_gen(3072);
    EVP_PKEY* courbe = EVP_EC_gen("P-256");
    const std::string pem = essai_cles_partenaires::PemPublique(cle.Cle);
    const struct {
        const char* Cas;
        std::string Pem;
        bool Lue;
    } cas[] = {
        {"a 2048-bit RSA key", pem, true},
        {"a 3072-bit RSA key", essai_cles_partenaires::PemPublique(grande), false},
        {"an elliptic-curve key", essai_cles_partenaires::PemPublique(courbe), false},
        {"no PEM", "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA", false},
        {"cut short", pem.substr(0, pem.size() / 2), false},
        {"nothing", "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeEntierRsa2048 exposant{}, modulo{};
        String erreur;
        EXPECT_EQ(LireClePubliqueRsaPem(c.Pem, exposant, modulo, erreur), c.Lue) << ToUtf8(erreur);
        if (c.Lue) {
            EXPECT_EQ(modulo, cle.Publique.Modulo);
            EXPECT_EQ(exposant, cle.Publique.Exposant);
        } else {
            EXPECT_FALSE(erreur.empty());
            EXPECT_EQ(modulo, TypeEntierRsa2048{}) << "nothing written";
        }
    }
    EVP_PKEY_free(grande);
    EVP_PKEY_free(courbe);
}

// At the server's start the settings name each recipient's key file; a recipient whose file
// cannot be read as a key keeps none, one the settings leave out is left as it is.
TEST(ClesPartenaires, TheServersSettingsGiveTheRecipientsKeysAtStart) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-cles-" + std::to_string(getpid()));
    fs::create_directories(dossier);
    std::ofstream(dossier / "varenta.pem") << essai_cles_partenaires::PemPublique(essai_flux_crypte::Cle().Cle);
    std::ofstream(dossier / "abime.pem") << "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n";
    const fs::path fichier = dossier / "tlxserveur.xcfg";
    std::ofstream(fichier) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"1.0\"><ClesPartenaires>"
                              "<VARENTA>" + (dossier / "varenta.pem").string() + "</VARENTA>"
                              "<AC-RENNES>" + (dossier / "abime.pem").string() + "</AC-RENNES>"
                              "<KOSMOS>" + (dossier / "absent.pem").string() + "</KOSMOS>"
                              "</ClesPartenaires></ROOT>";
    ::chmod(fichier.c_str(), 0600);
    ComPtr<TPersistanceParametresApplicatif> persistance(
        new TPersistanceParametresApplicatif(FromUtf8(fichier.string()), nullptr));
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, persistance.get());
    const TypeEntierRsa2048 un = [] {
        TypeEntierRsa2048 m{};
        m[0] = 1;
        return m;
    }();
    DefinirClePartenaire(TSEP_LIBERSCOL, un, un);
    CablerServeur(ECS_ParametresExports);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    const auto cle = [](TypeSocleEntPartenaire APartenaire) {
        TypeInfosDestinataireExport infos;
        InfosDestinataireExport(APartenaire, infos);
        return infos;
    };
    EXPECT_EQ(cle(TSEP_VARENTA).Modulo, essai_flux_crypte::Cle().Publique.Modulo);
    EXPECT_EQ(cle(TSEP_VARENTA).Exposant, essai_flux_crypte::Cle().Publique.Exposant);
    EXPECT_TRUE(ClePartenaireDefinie(cle(TSEP_VARENTA)));
    for (TypeSocleEntPartenaire p : {TSEP_RENNES, TSEP_KOSMOS, TSEP_VELTRANE})
        EXPECT_FALSE(ClePartenaireDefinie(cle(p))) << int(p);
    EXPECT_EQ(cle(TSEP_LIBERSCOL).Modulo, un) << "left out: kept";
    for (TypeSocleEntPartenaire p : {TSEP_VARENTA, TSEP_LIBERSCOL}) DefinirClePartenaire(p, {}, {});
    fs::remove_all(dossier);
}

// Without a setting, the key is the file "<NAME>.pem" of "ClesPartenaires" in the settings'
// folder: the refusal names that file, and a key put there is read without anything else.
TEST(ClesPartenaires, AKeyPutInTheFileTheRefusalNamesIsRead) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-cles-defaut-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    essaiapplication::TEnvironnement env;
    env.Definir("CONFIGURATION_DIRECTORY", (dossier / "config").string());
    ComPtr<IInformationApplication> information = essaiapplication::EnregistrerInformation(TypeVersion({22, 0, 1, 11}, u"TLX"));
    const fs::path cle = dossier / "config" / "Veltrane" / "TLX" / "SERVEUR" / "ClesPartenaires" / "VARENTA.pem";
    EXPECT_EQ(FichierClePartenaire(u"VARENTA"), FromUtf8(cle.string()));
    EXPECT_EQ(MessageClePartenaireAbsente(u"VARENTA"),
              u"Aucune clé publique n'est définie pour le destinataire VARENTA : l'export ne peut pas être chiffré. "
              u"Placez la clé publique RSA (fichier PEM) que ce destinataire vous a remise dans le fichier " +
                  FromUtf8(cle.string()) + u" du serveur, puis relancez l'export.");
    const auto definie = [] {
        TypeInfosDestinataireExport infos;
        InfosDestinataireExport(TSEP_VARENTA, infos);
        return ClePartenaireDefinie(infos);
    };
    ChargerClesPartenaires();
    EXPECT_FALSE(definie()) << "no file yet";
    fs::create_directories(cle.parent_path());
    std::ofstream(cle) << essai_cles_partenaires::PemPublique(essai_flux_crypte::Cle().Cle);
    ChargerClesPartenaires();
    EXPECT_TRUE(definie());
    DefinirClePartenaire(TSEP_VARENTA, {}, {});
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    fs::remove_all(dossier);
}

} // namespace
