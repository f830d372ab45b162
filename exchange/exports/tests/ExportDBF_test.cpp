// The hosted upload client against a local HTTP server standing for the SOAP service: the
// three calls and what they carry, the statuses and faults as the user reads them, the
// credentials kept from any address but the maker's host over HTTPS, an oversized answer.

#include "exchange/exports/ExportDBF.h"

#include "host/tests/ServeurEssai.h"
#include "transport/FluxCrypteExport.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <zip.h>

using namespace essaihttp;

namespace {

QByteArray Soap(const QByteArray& ACorps) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body>" + ACorps + "</s:Body></s:Envelope>";
}

QByteArray Faute(const QByteArray& AClasse, const QByteArray& AMessage) {
    return Reponse("500 Internal Server Error",
                   Soap("<s:Fault><faultcode>s:Client</faultcode><faultstring>" + AMessage +
                        "</faultstring><detail><" + AClasse +
                        " xmlns=\"http://schemas.datacontract.org/2004/07/Veltrane.Hosting.DbfFileUploader.Business.Dto\"/>"
                        "</detail></s:Fault>"));
}

// The service: Echo, the path check (the server holds "D:\\ecole.tlx") and Upload.
QByteArray Service(const TRequeteRecue& r) {
    const QByteArray action = r.Entete("SOAPAction");
    if (action.endsWith("/Echo\""))
        return Reponse("200 OK", Soap("<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Serveur_Actif</EchoResult>"
                                      "</EchoResponse>"));
    if (action.endsWith("/WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent\""))
        return Reponse("200 OK",
                       Soap("<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse xmlns=\"http://tempuri.org/\">"
                            "<WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult xmlns:a=\"http://schemas."
                            "datacontract.org/2004/07/Veltrane.Hosting.DbfFileUploader.Business.Dto\">"
                            "<a:CheminCompletBaseCouranteServeur>D:\\ecole.tlx</a:CheminCompletBaseCouranteServeur>"
                            "<a:CheminCompletBaseTravailDifferentBaseCouranteServeur>" +
                            QByteArray(r.Corps.contains("D:\\ecole.tlx") ? "false" : "true") +
                            "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur></"
                            "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResult></"
                            "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferentResponse>"));
    if (action.endsWith("/Upload\""))
        return Reponse("200 OK", Soap("<UploadResponse xmlns=\"http://tempuri.org/\"/>"));
    return Reponse("404 Not Found", "");
}

class ExportDBF : public AvecApplication {
protected:
    void TearDown() override {
        TExportDBF::HoteEditeur = HoteAvant;
        TExportDBF::TailleMaxReponse = TailleAvant;
        AvecApplication::TearDown();
    }
    static String Adresse(const TServeurEssai& AServeur) {
        return u"http://127.0.0.1:" + IntToStr(AServeur.Port()) + u"/DbfFileUploaderWcfService.svc";
    }
    String HoteAvant = TExportDBF::HoteEditeur;
    size_t TailleAvant = TExportDBF::TailleMaxReponse;
};

std::string Md5Hex(const std::string& AOctets) {
    unsigned char md5[EVP_MAX_MD_SIZE];
    unsigned taille = 0;
    EVP_Digest(AOctets.data(), AOctets.size(), md5, &taille, EVP_md5(), nullptr);
    std::string hex;
    char c[3];
    for (unsigned i = 0; i < taille; ++i) {
        std::snprintf(c, sizeof c, "%02X", md5[i]);
        hex += c;
    }
    return hex;
}

// Each entry of a zip as "name:content:deflated" lines, in the archive's order.
std::string Entrees(const std::string& AZip) {
    zip_error_t erreur;
    zip_error_init(&erreur);
    zip_source_t* source = zip_source_buffer_create(AZip.data(), AZip.size(), 0, &erreur);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &erreur) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        return "no zip";
    }
    std::string lignes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t etat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &etat);
        std::string contenu(size_t(etat.size), '\0');
        zip_file_t* f = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, contenu.data(), contenu.size());
            zip_fclose(f);
        }
        lignes += std::string(etat.name) + ":" + contenu + ":" + (etat.comp_method == ZIP_CM_DEFLATE ? "1" : "0") + "\n";
    }
    zip_discard(archive);
    return lignes;
}

TEST_F(ExportDBF, EchoPathCheckAndUploadCarryWhatTheServiceReads) {
    TServeurEssai serveur(Service, false);
    // The maker's host over plain HTTP: no credentials.
    TExportDBF::HoteEditeur = u"127.0.0.1";
    TExportDBF client(Adresse(serveur));
    client.FUserName = u"c-1234$h56";
    client.FPassword = u"11$22";
    client.FCheminCompletBaseDeTravail = u"D:\\ecole.tlx";
    ASSERT_TRUE(client.ServeurActif());
    EXPECT_TRUE(client.LExportConcerneLaBaseCourante());
    EXPECT_EQ(client.FCheminCompletBaseLastExport, u"D:\\ecole.tlx");
    client.FCheminCompletBaseDeTravail = u"E:\\autre.tlx";
    EXPECT_FALSE(client.LExportConcerneLaBaseCourante());

    TExportVarenta zip;
    TMemoryStream a, b;
    a.WriteBuffer("premier", 7);
    b.WriteBuffer("second", 6);
    zip.AjouterDonnee(u"TLX_A.DBF", a);
    zip.AjouterDonnee(u"TLX_B.DBF", b);
    a.WriteBuffer(" plus tard", 10); // the archive holds the content as it was added
    client.FNbFichiersZippes = uint32_t(zip.NombreFichiers());
    client.FNomFichier = u"/tmp/c-1234.zip";
    ASSERT_TRUE(client.EnvoiFlux(zip.Flux()));
    const std::string octets(static_cast<const char*>(zip.Flux().Memory()), size_t(zip.Flux().Size()));

    const auto recues = serveur.Recues();
    ASSERT_EQ(recues.size(), 4u);
    for (const auto& r : recues) {
        EXPECT_EQ(r.Ligne, "POST /DbfFileUploaderWcfService.svc HTTP/1.1");
        EXPECT_TRUE(r.Entete("Authorization").isEmpty());
        EXPECT_TRUE(r.Entete("Content-Type").startsWith("text/xml; charset=utf-8"));
    }
    EXPECT_EQ(recues[0].Entete("SOAPAction"), "\"http://tempuri.org/IDbfFileUploaderWcfService/Echo\"");
    EXPECT_TRUE(recues[0].Corps.contains("<Echo xmlns=\"http://tempuri.org/\"><value>Serveur_Actif</value></Echo>"));
    const QByteArray upload = recues[3].Corps;
    EXPECT_EQ(recues[3].Entete("SOAPAction"), "\"http://tempuri.org/IDbfFileUploaderWcfService/Upload\"");
    for (const std::string& membre :
         {std::string("<a:CheminCompletBaseTravail>E:\\autre.tlx</a:CheminCompletBaseTravail>"),
          "<a:HashMD5>" + Md5Hex(octets) + "</a:HashMD5>", std::string("<a:NbFichiersDsZip>2</a:NbFichiersDsZip>"),
          std::string("<a:NomFichierZip>c-1234.zip</a:NomFichierZip>"),
          "<a:TailleFichiers>" + std::to_string(octets.size()) + "</a:TailleFichiers>"})
        EXPECT_TRUE(upload.contains(membre.c_str())) << membre << "\n" << upload.toStdString();
    EXPECT_FALSE(upload.contains("ExtensionXml"));
    EXPECT_EQ(octets.substr(0, 2), "PK");
    EXPECT_EQ(Entrees(octets), "TLX_A.DBF:premier:1\nTLX_B.DBF:second:1\n");
    // The whole request body, the zip in Base64 lines.
    EXPECT_EQ(upload.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<s:Body><Upload xmlns=\"http://tempuri.org/\"><data xmlns:a=\"http://schemas.datacontract.org/2004/07/"
              "Veltrane.Hosting.DbfFileUploader.Business.Dto\"><a:CheminCompletBaseTravail>E:\\autre.tlx"
              "</a:CheminCompletBaseTravail><a:Fichiers>" +
                  ToUtf8(Base64AvecLignes(octets.data(), octets.size())) + "</a:Fichiers><a:HashMD5>" + Md5Hex(octets) +
                  "</a:HashMD5><a:NbFichiersDsZip>2</a:NbFichiersDsZip><a:NomFichierZip>c-1234.zip</a:NomFichierZip>"
                  "<a:TailleFichiers>" + std::to_string(octets.size()) + "</a:TailleFichiers></data></Upload></s:Body>"
                  "</s:Envelope>");

    EXPECT_EQ(client.ConstruitMessageIntelligible(nullptr),
              u"Export réussi\r\n\r\nL'export des fichiers vers VARENTA s'est déroulé avec succès");
    EXPECT_EQ(client.FCodeStatut, 1u);
}

TEST_F(ExportDBF, AnEmptyZipSendsNothing) {
    TServeurEssai serveur(Service, false);
    TExportDBF client(Adresse(serveur));
    TMemoryStream vide;
    EXPECT_FALSE(client.EnvoiFlux(vide));
    EXPECT_EQ(serveur.Connexions(), 0);
}

TEST_F(ExportDBF, StatusesAndFaultsAreReportedAsTheUserReadsThem) {
    const String echec = u"Echec de l'export\r\n\r\n";
    struct TCas {
        QByteArray Reponse;
        String Texte;
    };
    const TCas cas[] = {
        {Reponse("401 Unauthorized", ""), u"L'authentification au service d'export vers VARENTA a échoué."},
        {Reponse("403 Forbidden", ""), u"L'authentification au service d'export vers VARENTA a échoué."},
        {Reponse("400 Bad Request", ""),
         u"Le service d'export vers VARENTA n'est pas accessible. Veuillez vérifier votre numéro d'hébergement dans "
         u"le menu  : Fichier > Vers VARENTA HEBERGE"},
        {Reponse("404 Not Found", ""),
         u"Le service d'export vers VARENTA n'est pas accessible. Veuillez vérifier votre numéro d'hébergement dans "
         u"le menu  : Fichier > Vers VARENTA HEBERGE"},
        {Reponse("502 Bad Gateway", ""),
         u"\r\nVeuillez vérifier que la plate-forme www.veltrane.fr est accessible depuis votre navigateur.\r\nUne "
         u"exception SOAP a été déclenchée - Code Statut : 502\r\nHTTP 502 Bad Gateway"},
        {Faute("FileSizeFaultException", "size"), u"Message du serveur : La taille des fichiers est incorrecte"},
        {Faute("FileHashMd5FaultException", "md5"), u"Message du serveur : La signature MD5 des fichiers est incorrecte"},
        {Faute("FileNameFaultException", "name"), u"Message du serveur : Le nom du fichier est incorrect"},
        {Faute("ServerSideFaultException", "down"),
         u"Message du serveur : Le service d'export vers VARENTA est actuellement indisponible (maintenance du serveur)"},
        {Faute("FileNbInZipFileFaultException", "nb"), u"Message du serveur : Le nombre de fichiers zippés est incorrect."},
        {Faute("WorkingDatabaseFullPathFaultException", "Chemin de base inconnu"),
         u"Message du serveur : Chemin de base inconnu"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Texte));
        TServeurEssai serveur([&c](const TRequeteRecue&) { return c.Reponse; }, false);
        TExportDBF client(Adresse(serveur));
        try {
            client.ServeurActif();
            ADD_FAILURE() << "no failure raised";
        } catch (const Exception& e) {
            EXPECT_EQ(client.ConstruitMessageIntelligible(&e), echec + c.Texte);
            EXPECT_EQ(client.FCodeStatut, 0u);
        }
    }
}

// A service that does not answer: the report says why, the causes tried in their order.
struct TSondesEssai {
    static inline bool Connecte, Resolu, Joignable;
    static inline String HoteResolu, HoteJoint;
    static inline uint16_t PortJoint;
};
TEST_F(ExportDBF, AServiceThatDoesNotAnswerIsExplained) {
    const TSondesConnexion avant = TExportDBF::Sondes;
    TExportDBF::Sondes = {[] { return TSondesEssai::Connecte; },
                          [](const String& AHote) {
                              TSondesEssai::HoteResolu = AHote;
                              return TSondesEssai::Resolu;
                          },
                          [](const String& AHote, uint16_t APort) {
                              TSondesEssai::HoteJoint = AHote;
                              TSondesEssai::PortJoint = APort;
                              return TSondesEssai::Joignable;
                          }};
    struct TCas {
        bool Connecte, Resolu, Joignable;
        const char16_t* Cause;
    };
    const TCas cas[] = {
        {false, true, true, u"Vous n'êtes pas connecté à Internet."},
        {true, false, true,
         u"Votre serveur DNS ne connaît pas l'adresse www.veltrane.fr.\r\nVeuillez contacter votre administrateur réseau."},
        {true, true, true, u"La connexion au service d'export vers VARENTA a échoué."},
        {true, true, false,
         u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service après-vente "
         u"par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension."},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Cause));
        TSondesEssai::Connecte = c.Connecte;
        TSondesEssai::Resolu = c.Resolu;
        TSondesEssai::Joignable = c.Joignable;
        TSondesEssai::HoteResolu = TSondesEssai::HoteJoint = String();
        TSondesEssai::PortJoint = 0;
        TServeurEssai serveur(
            [](const TRequeteRecue&) {
                return Reponse("200 OK", Soap("<EchoResponse xmlns=\"http://tempuri.org/\"><EchoResult>Non</EchoResult>"
                                              "</EchoResponse>"));
            },
            false);
        TExportDBF client(Adresse(serveur));
        EXPECT_EQ(client.ConstruitMessageIntelligible(nullptr), String(u"Echec de l'export\r\n\r\n") + c.Cause);
        EXPECT_EQ(client.FCodeStatut, 0u);
        if (c.Connecte) {
            EXPECT_EQ(TSondesEssai::HoteResolu, u"www.veltrane.fr");
        }
        if (c.Connecte && c.Resolu) {
            EXPECT_EQ(TSondesEssai::HoteJoint, u"127.0.0.1");
            EXPECT_EQ(TSondesEssai::PortJoint, serveur.Port());
        }
    }
    TExportDBF::Sondes = avant;
}

TEST_F(ExportDBF, CredentialsGoOnlyToTheMakersHostOverHttps) {
    TExportDBF::HoteEditeur = u"hebergement.veltrane.fr";
    for (const auto& [adresse, recoit] : {
             std::pair{u"https://hebergement.veltrane.fr/DbfFileUploaderWcfService.svc", true},
             std::pair{u"HTTPS://Hebergement.Veltrane.FR:8443/svc", true},
             std::pair{u"http://hebergement.veltrane.fr/DbfFileUploaderWcfService.svc", false},
             std::pair{u"https://ailleurs.example/DbfFileUploaderWcfService.svc", false},
             std::pair{u"https://hebergement.veltrane.fr@ailleurs.example/svc", false},
             std::pair{u"https://hebergement.veltrane.fr.ailleurs.example/svc", false},
         }) {
        SCOPED_TRACE(ToUtf8(adresse));
        EXPECT_EQ(TExportDBF::AdresseRecoitIdentifiants(adresse), recoit);
    }
    // Upper-cased: two spellings, one header.
    TExportDBF minuscules(u""), majuscules(u"");
    minuscules.FUserName = u"c-1234$h56";
    minuscules.FPassword = u"ab$cd";
    majuscules.FUserName = u"C-1234$H56";
    majuscules.FPassword = u"AB$CD";
    minuscules.ConstruireAuthentification();
    majuscules.ConstruireAuthentification();
    EXPECT_EQ(minuscules.FAuthentification, u"Authorization: Basic Qy0xMjM0JEg1NjpBQiRDRA==");
    EXPECT_EQ(majuscules.FAuthentification, minuscules.FAuthentification);
    // A foreign address is called without them.
    TServeurEssai serveur(Service, false);
    TExportDBF client(Adresse(serveur));
    client.FUserName = u"c-1234$h56";
    client.FPassword = u"11$22";
    EXPECT_TRUE(client.ServeurActif());
    ASSERT_EQ(serveur.Recues().size(), 1u);
    EXPECT_TRUE(serveur.Recues()[0].Entete("Authorization").isEmpty());
    EXPECT_TRUE(client.FAuthentification.empty());
}

TEST_F(ExportDBF, AnOversizedAnswerIsCutAndReported) {
    TExportDBF::TailleMaxReponse = 1000;
    TServeurEssai serveur([](const TRequeteRecue&) { return Reponse("200 OK", QByteArray(50000, 'x')); }, false);
    TExportDBF client(Adresse(serveur));
    try {
        client.ServeurActif();
        ADD_FAILURE() << "no failure raised";
    } catch (const Exception& e) {
        EXPECT_EQ(client.ConstruitMessageIntelligible(&e),
                  u"Echec de l'export\r\n\r\nMessage du serveur : La réponse du service d'export dépasse la taille admise.");
    }
}

} // namespace
