// The recipients' public keys: read from PEM files that the server's settings name at its start,
// else from "<NAME>.pem" in "ClesPartenaires" beside the settings file, the key kept as the
// container enciphers with it; a file that holds no RSA key of at most 2048 bits leaves the
// recipient without one; the refusal of an export without a key names the file to put it in.

#include "exchange/exports/ClesPartenaires.h"
#include "exchange/exports/ExportationVarenta.h"
#include "exchange/exports/tests/ClesPartenairesEssai.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "host/CablageServeur.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/tests/EssaiApplication.h"
#include "tables/common/PartenairesENT.h"
#include "transport/tests/FluxCrypteEssai.h"

#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// DER of a length, of an unsigned INTEGER (big-endian bytes, a zero in front of a high bit) and
// of an element.
std::string LongueurDer(size_t ALongueur) {
    if (ALongueur < 0x80) return std::string(1, char(ALongueur));
    std::string octets;
    for (; ALongueur; ALongueur >>= 8) octets.insert(octets.begin(), char(ALongueur & 0xFF));
    return char(0x80 | octets.size()) + octets;
}
std::string ElementDer(uint8_t AEtiquette, const std::string& AContenu) {
    return char(AEtiquette) + LongueurDer(AContenu.size()) + AContenu;
}
std::string EntierDer(std::string AGrosBoutiste) {
    if (AGrosBoutiste.empty() || uint8_t(AGrosBoutiste[0]) & 0x80) AGrosBoutiste.insert(AGrosBoutiste.begin(), '\0');
    return ElementDer(0x02, AGrosBoutiste);
}

// The PEM "PUBLIC KEY" of an RSA modulus and exponent given as big-endian bytes, whatever
// their values: SubjectPublicKeyInfo { rsaEncryption, NULL } BIT STRING { n, e }.
std::string PemRsaBrut(const std::string& AModulo, const std::string& AExposant) {
    const std::string algorithme =
        ElementDer(0x30, ElementDer(0x06, "\x2A\x86\x48\x86\xF7\x0D\x01\x01\x01") + std::string("\x05\x00", 2));
    const std::string cle = ElementDer(0x30, EntierDer(AModulo) + EntierDer(AExposant));
    const std::string der = ElementDer(0x30, algorithme + ElementDer(0x03, std::string(1, '\0') + cle));
    std::string base64(4 * ((der.size() + 2) / 3) + 1, '\0');
    base64.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                         reinterpret_cast<const unsigned char*>(der.data()), int(der.size()))));
    std::string pem = "-----BEGIN PUBLIC KEY-----\n";
    for (size_t i = 0; i < base64.size(); i += 64) pem += base64.substr(i, 64) + "\n";
    return pem + "-----END PUBLIC KEY-----\n";
}

std::string ModuloGrosBoutiste(EVP_PKEY* ACle) {
    BIGNUM* n = nullptr;
    EVP_PKEY_get_bn_param(ACle, OSSL_PKEY_PARAM_RSA_N, &n);
    std::string octets(size_t(BN_num_bytes(n)), '\0');
    BN_bn2bin(n, reinterpret_cast<unsigned char*>(octets.data()));
    BN_free(n);
    return octets;
}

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

// A key that would leave the export readable by anyone is refused, with its reason: a modulus
// that is no product of two large primes (0, 1, even, 64 or 512 bits), an exponent that leaves
// the text as it is (1) or deciphers nothing (0, 2), or an even one OpenSSL's check refuses.
TEST(ClesPartenaires, ADegenerateKeyIsRefused) {
    EVP_PKEY* petite = EVP_RSA_gen(512);
    ASSERT_NE(petite, nullptr);
    const std::string n2048 = ModuloGrosBoutiste(essai_flux_crypte::Cle().Cle);
    ASSERT_EQ(n2048.size(), 256u);
    std::string nPair = n2048;
    nPair.back() = char(nPair.back() & 0xFE);
    const std::string f4("\x01\x00\x01", 3);
    const struct {
        const char* Cas;
        std::string Pem;
        const char* Raison; // a part of the reason; empty: read
    } cas[] = {
        {"the test key, rebuilt byte by byte", PemRsaBrut(n2048, f4), ""},
        {"n = 0", PemRsaBrut(std::string(1, '\0'), f4), "n'a que 0 bits"},
        {"n = 1", PemRsaBrut("\x01", f4), "n'a que 1 bits"},
        {"a 64-bit modulus", PemRsaBrut("\xC5\x3A\x9B\x10\x42\x77\xE1\x0D", f4), "n'a que 64 bits"},
        {"a 512-bit key", PemRsaBrut(ModuloGrosBoutiste(petite), f4), "n'a que 512 bits"},
        {"e = 0", PemRsaBrut(n2048, std::string(1, '\0')), "vaut 0, il doit valoir au moins 3"},
        {"e = 1", PemRsaBrut(n2048, "\x01"), "vaut 1, il doit valoir au moins 3"},
        {"e = 2", PemRsaBrut(n2048, "\x02"), "vaut 2, il doit valoir au moins 3"},
        {"an even exponent", PemRsaBrut(n2048, std::string("\x01\x00\x00", 3)), "vérification d'OpenSSL"},
        {"an even modulus", PemRsaBrut(nPair, f4), "vérification d'OpenSSL"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeEntierRsa2048 exposant{}, modulo{};
        String erreur;
        const bool lue = LireClePubliqueRsaPem(c.Pem, exposant, modulo, erreur);
        EXPECT_EQ(lue, !*c.Raison) << ToUtf8(erreur);
        if (lue) {
            EXPECT_EQ(modulo, essai_flux_crypte::Cle().Publique.Modulo);
            continue;
        }
        EXPECT_NE(ToUtf8(erreur).find(c.Raison), std::string::npos) << ToUtf8(erreur);
        EXPECT_EQ(modulo, TypeEntierRsa2048{});
        EXPECT_EQ(exposant, TypeEntierRsa2048{});
    }
    EVP_PKEY_free(petite);
}

// At the server's start the settings name each recipient's key file; a recipient whose file
// cannot be read as a key keeps none, one the settings leave out is left as it is.
TEST(ClesPartenaires, TheServersSettingsGiveTheRecipientsKeysAtStart) {
    const fs::path dossier = fs::temp_directory_path() / ("tlx-cles-" + std::to_string(getpid()));
    fs::create_directories(dossier);
    std::ofstream(dossier / "varenta.pem") << essai_cles_partenaires::PemPublique(essai_flux_crypte::Cle().Cle);
    std::ofstream(dossier / "abime.pem") << PemRsaBrut(ModuloGrosBoutiste(essai_flux_crypte::Cle().Cle), "\x01");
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
    ComPtr<TJournauxEssai> journaux(new TJournauxEssai(true));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
    CablerServeur(ECS_ParametresExports);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    // The journal names the setting to mend and why its key was refused.
    const String attendu = u"réglage AC-RENNES de la section ClesPartenaires : " +
                           FromUtf8((dossier / "abime.pem").string()) + u" (l'exposant public de la clé RSA vaut 1";
    EXPECT_TRUE(std::any_of(journaux->Lignes.begin(), journaux->Lignes.end(),
                            [&](const String& L) { return L.find(attendu) != String::npos; }))
        << (journaux->Lignes.empty() ? std::string() : ToUtf8(journaux->Lignes[0]));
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
    // A key there but refused: the refusal says why, and which file to replace.
    std::ofstream(cle) << PemRsaBrut(ModuloGrosBoutiste(essai_flux_crypte::Cle().Cle), "\x01");
    ChargerClesPartenaires();
    EXPECT_FALSE(definie());
    EXPECT_EQ(MessageClePartenaireAbsente(u"VARENTA"),
              u"La clé publique du destinataire VARENTA, lue dans le fichier " + FromUtf8(cle.string()) +
                  u" du serveur, est refusée : l'exposant public de la clé RSA vaut 1, il doit valoir au moins 3. "
                  u"L'export ne peut pas être chiffré. Remplacez ce fichier par la clé publique RSA (fichier PEM, "
                  u"2048 bits) que ce destinataire vous a remise, puis relancez l'export.");
    std::ofstream(cle) << essai_cles_partenaires::PemPublique(essai_flux_crypte::Cle().Cle);
    ChargerClesPartenaires();
    EXPECT_TRUE(definie());
    fs::remove(cle);
    ChargerClesPartenaires();
    EXPECT_EQ(MessageClePartenaireAbsente(u"VARENTA").substr(0, 46), u"Aucune clé publique n'est définie pour le dest")
        << "a key read, then gone: no refusal left to tell";
    DefinirClePartenaire(TSEP_VARENTA, {}, {});
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    fs::remove_all(dossier);
}

} // namespace
