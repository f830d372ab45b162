// The SMS gateway client against a local HTTP server standing for the gateway: batches,
// lines refused before sending, replies of every kind (scrambled or not, of either version,
// too long, listing more SMS than the table holds), traces, and the pages' addresses.

#include "foundation/options/OptionsCommunProduits.h"
#include "host/tests/ServeurEssai.h"
#include "messaging/CryptageSMS.h"
#include "messaging/GestionnaireSMS.h"
#include "messaging/tests/ReglagesEssai.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <sys/stat.h>

using namespace essai_reglages;

namespace {

namespace fs = std::filesystem;

std::string TexteSMS(const TBytes& AOctets) {
    return {AOctets.begin(), AOctets.end()};
}

TBytes OctetsSMS(const std::string& ATexte) {
    return {ATexte.begin(), ATexte.end()};
}

std::string Reponse(const std::string& AContenu, const char* AVersion = "3.0") {
    return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ISMS VERSION=\"") + AVersion + "\">" + AContenu +
           "</ISMS>";
}

class GestionnaireSMS : public essaihttp::AvecApplication {
protected:
    void SetUp() override {
        essaihttp::AvecApplication::SetUp();
        Options = OptionsCommunProduits.SMS;
        Serveur = std::make_unique<essaihttp::TServeurEssai>(
            [this](const essaihttp::TRequeteRecue&) {
                std::lock_guard garde(FVerrou);
                if (FReponses.empty()) return essaihttp::Reponse("200 OK", Brouiller(Reponse("<REPONSE>0</REPONSE>")));
                QByteArray r = FReponses.front();
                if (FReponses.size() > 1) FReponses.pop_front();
                return r;
            },
            false);
        Reglages.Definir(u"SMS", u"NomServeur", u"127.0.0.1");
        Reglages.Definir(u"SMS", u"Port", IntToStr(Serveur->Port()));
        Traces = fs::temp_directory_path() / ("tlx-sms-" + std::to_string(getpid()));
        fs::remove_all(Traces);
        Entete.NoClient = u"C42";
        Entete.NoEtablissement = u"0750001A";
        Entete.Produit = u"TLX";
        Entete.Version = 22;
        Entete.Release = 1;
        Entete.IdentUtilConnecte = 7;
        Entete.NomUtilConnecte = u"Anne";
        Entete.LibelleSMSType = u"Absence";
    }
    void TearDown() override {
        Serveur.reset();
        OptionsCommunProduits.SMS = Options;
        fs::remove_all(Traces);
        essaihttp::AvecApplication::TearDown();
    }
    static QByteArray Brouiller(const std::string& AXml) {
        const TBytes b = Crypter(OctetsSMS(AXml), TypeConstantesCryptageSMS());
        return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    }
    // The replies the gateway gives, in turn (the last one repeated).
    void Repondre(std::vector<std::string> AXml, bool ABrouiller = true, const QByteArray& AStatut = "200 OK") {
        std::lock_guard garde(FVerrou);
        FReponses.clear();
        for (const std::string& x : AXml)
            FReponses.push_back(essaihttp::Reponse(AStatut, ABrouiller ? Brouiller(x) : QByteArray::fromStdString(x)));
    }
    // The answers as they are written, in turn (the last one repeated).
    void RepondreTelles(std::vector<QByteArray> AReponses) {
        std::lock_guard garde(FVerrou);
        FReponses.assign(AReponses.begin(), AReponses.end());
    }
    // The documents the gateway received, unscrambled.
    std::vector<TDocumentXML> Requetes() {
        std::vector<TDocumentXML> documents;
        for (const auto& r : Serveur->Recues()) {
            const TBytes clair =
                Decrypter(TBytes(r.Corps.begin(), r.Corps.end()), TypeConstantesCryptageSMS());
            TDocumentXML d = TDocumentXML::Creer();
            EXPECT_TRUE(d.LoadOctets(TexteSMS(clair)));
            documents.push_back(d);
        }
        return documents;
    }
    std::unique_ptr<TGestionnaireSMS> Gestionnaire(int32_t AVersion = 30) {
        OptionsCommunProduits.SMS.VersionGestionnaireSMS = AVersion;
        auto g = TGestionnaireSMS::CreerGestionnaireSMS();
        g->SetDossierTraces(FromUtf8(Traces.string()));
        return g;
    }
    static void Remplir(TypeTabSMS& ATable, uint32_t ANombre) {
        for (uint32_t n = 1; n <= ANombre; ++n) {
            ATable[n].ID = u"S" + IntToStr(n);
            ATable[n].Telephone = u"06" + IntToStr(10000000 + n);
            ATable[n].MessageSMS = u"Message " + IntToStr(n);
        }
    }

    TReglagesEssai Reglages;
    std::unique_ptr<essaihttp::TServeurEssai> Serveur;
    decltype(OptionsCommunProduits.SMS) Options;
    fs::path Traces;
    TypeEnteteSMS Entete;
    CodeRetourServeurSMS Code = CRSS_OK;
    String Texte, Titre;

private:
    std::mutex FVerrou;
    std::deque<QByteArray> FReponses;
};

TEST(CryptageSMS, ScrambledBytesAndTheirPrefix) {
    const TypeConstantesCryptageSMS constantes;
    EXPECT_EQ(Crypter(OctetsSMS("<ISMS/>"), constantes),
              (TBytes{0x78, 0x6d, 0x6c, 0x3d, 0x66, 0x38, 0x02, 0x85, 0x07, 0xd8, 0x02}));
    EXPECT_EQ(Crypter({}, constantes), OctetsSMS("xml="));
    EXPECT_EQ(TexteSMS(Decrypter(Crypter(OctetsSMS("<ISMS/>"), constantes), constantes)), "<ISMS/>");
    EXPECT_TRUE(Decrypter(OctetsSMS("xml="), constantes).empty());
    for (const char* faux : {"", "xml", "<?xml version=\"1.0\"?><ISMS/>", "XML=abc"})
        EXPECT_THROW(Decrypter(OctetsSMS(faux), constantes), EMauvaisFormat) << faux;
    // Other constants give other bytes.
    TReglagesEssai reglages;
    reglages.Definir(u"SMS", u"GraineCryptage", u"0x1234");
    reglages.Definir(u"SMS", u"MultiplicateurCryptage", u"77");
    reglages.Definir(u"SMS", u"IncrementCryptage", u"70000");
    const TypeConstantesCryptageSMS lues = ConstantesCryptageSMS();
    EXPECT_EQ(lues.Graine, 0x1234);
    EXPECT_EQ(lues.Multiplicateur, 77);
    EXPECT_EQ(lues.Increment, constantes.Increment);
}

TEST_F(GestionnaireSMS, LinesGoByHundredsAsTheGatewayReadsThem) {
    auto g = Gestionnaire();
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 250);
    (*table)[1].MessageSMS = String(200, u'é');
    for (uint32_t n = 1; n <= 250; ++n) table->operator[](n).LibelleSMSType = Entete.LibelleSMSType;
    (*table)[2].LibelleSMSType = u"Retard";
    EXPECT_TRUE(g->EnvoyerSMS(Entete, 250, *table, Code, Texte, Titre));
    EXPECT_EQ(Code, CRSS_OK);
    // A success has no title of a failure.
    EXPECT_EQ(Titre, u"");
    const auto recues = Serveur->Recues();
    ASSERT_EQ(recues.size(), 3u);
    for (const auto& r : recues) {
        EXPECT_EQ(r.Ligne, "POST /requetes_entrantes/req_sms.php HTTP/1.1");
        EXPECT_TRUE(r.Corps.startsWith("xml="));
    }
    const std::vector<TDocumentXML> requetes = Requetes();
    EXPECT_EQ(requetes[0].DocumentElement().SelectNodes(u"SMS").size(), 100u);
    EXPECT_EQ(requetes[1].DocumentElement().SelectNodes(u"SMS").size(), 100u);
    EXPECT_EQ(requetes[2].DocumentElement().SelectNodes(u"SMS").size(), 50u);
    EXPECT_EQ(requetes[1].DocumentElement().SelectSingleNode(u"SMS").GetAttribute(u"PNSMID"), u"S101");
    EXPECT_EQ((*table)[250].CodeStatut, -1);
    // The first request as bytes: the header, the first line cut at 160 characters, the
    // second naming its own template.
    const std::string premier = TexteSMS(
        Decrypter(TBytes(recues[0].Corps.begin(), recues[0].Corps.end()), TypeConstantesCryptageSMS()));
    const std::string debut =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
        "<ISMS VERSION=\"3.0\" CLIENT=\"C42\" ETABLISSEMENT=\"0750001A\" PRODUIT=\"TLX\" VERSIONPRODUIT=\"22\" "
        "SOUSVERSION=\"0\" RELEASE=\"1\" SOUSRELEASE=\"0\" IDENTUTILISATEUR=\"7\" NOMUTILISATEUR=\"Anne\" "
        "CATEGORIESMSTYPE=\"\" IPLOCALE=\"\" NOMSMSTYPE=\"Absence\">\r\n"
        "  <SMS PNSMID=\"S1\" TEL=\"0610000001\" CODEGENREDESTINATAIRE=\"0\" GENREDESTINATAIRE=\"\" "
        "NOMDESTINATAIRE=\"\" CLASSECIBLE=\"\" NOMCIBLE=\"\">" +
        std::string(160 * 1, '\xE9') +
        "</SMS>\r\n"
        "  <SMS PNSMID=\"S2\" TEL=\"0610000002\" CODEGENREDESTINATAIRE=\"0\" GENREDESTINATAIRE=\"\" "
        "NOMDESTINATAIRE=\"\" CLASSECIBLE=\"\" NOMCIBLE=\"\" NOMMODELESMS=\"Retard\">Message 2</SMS>\r\n";
    EXPECT_EQ(premier.substr(0, debut.size()), debut);
}

TEST_F(GestionnaireSMS, LinesMissingATelephoneAreNotSent) {
    auto g = Gestionnaire();
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 3);
    for (uint32_t n = 1; n <= 3; ++n) (*table)[n].Telephone.clear();
    EXPECT_TRUE(g->EnvoyerSMS(Entete, 3, *table, Code, Texte, Titre));
    EXPECT_TRUE(Serveur->Recues().empty());
    for (uint32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ((*table)[n].CodeStatut, 100);
        EXPECT_EQ((*table)[n].Erreur, u"Numéro de téléphone manquant");
    }
    (*table)[1].ID.clear();
    (*table)[2].Telephone = u"0600000000";
    (*table)[2].MessageSMS.clear();
    (*table)[3].Telephone = u"0600000000";
    EXPECT_TRUE(g->EnvoyerSMS(Entete, 3, *table, Code, Texte, Titre));
    EXPECT_EQ((*table)[1].Erreur, u"ID manquant");
    EXPECT_EQ((*table)[2].Erreur, u"Message vide");
    EXPECT_EQ((*table)[3].CodeStatut, -1);
    EXPECT_EQ(Serveur->Recues().size(), 1u);
    EXPECT_FALSE(g->EnvoyerSMS(Entete, 0, *table, Code, Texte, Titre));
    EXPECT_EQ(Texte, SAucunSMSEnvoye);
    EXPECT_EQ(Code, CRSS_Erreur);
}

TEST_F(GestionnaireSMS, RepliesOfEveryKind) {
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 1);
    struct Cas {
        const char* nom;
        int32_t version;
        std::string reponse;
        bool brouillee;
        bool resultat;
        CodeRetourServeurSMS code;
        String texte; // its beginning
    } cas[] = {
        {"accepted", 30, Reponse("<REPONSE>0</REPONSE>"), true, true, CRSS_OK, u""},
        {"client unknown", 30, Reponse("<REPONSE>2</REPONSE>"), true, false, CRSS_ClientNonReference,
         u"Vérifier que votre numéro d'établissement"},
        {"not a number", 30, Reponse("<REPONSE>abc</REPONSE><MESSAGE>Panne</MESSAGE>"), true, false, CRSS_Erreur,
         u"Erreur inconnue (abc). Le Serveur de SMS a répondu \"Panne\"."},
        {"no REPONSE", 30, Reponse("<MESSAGE>?</MESSAGE>"), true, false, CRSS_Erreur,
         u"Veuillez contacter l'assistance téléphonique"},
        {"version 3.0 to a 2.0 client", 20, Reponse("<REPONSE>0</REPONSE>", "3.0"), true, false, CRSS_Erreur,
         u"Un incident est survenu sur le serveur de SMS."},
        {"version 2.0 to a 2.0 client", 20, Reponse("<REPONSE>0</REPONSE>", "2.0"), true, true, CRSS_OK, u""},
        {"not XML", 30, "bonjour", true, false, CRSS_Erreur, u"Le serveur de SMS ne répond pas.\r\n"},
        {"plain XML", 30, Reponse("<REPONSE>0</REPONSE>"), false, false, CRSS_Erreur,
         u"L'envoi des SMS a échoué.\r\nVérifiez :\r\n- l'état de votre connexion,"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Repondre({k.reponse}, k.brouillee);
        auto g = Gestionnaire(k.version);
        EXPECT_EQ(g->EnvoyerSMS(Entete, 1, *table, Code, Texte, Titre), k.resultat);
        EXPECT_EQ(Code, k.code);
        EXPECT_TRUE(Texte.starts_with(k.texte)) << ToUtf8(Texte);
    }
    EXPECT_TRUE(Texte.ends_with(u"Détail de l'erreur renvoyée :\r\nFormat de flux incorrect.")) << ToUtf8(Texte);
    EXPECT_EQ(Titre, STitreErreurCommunicationSMS);
    // During a status update a reply that is not scrambled is the gateway being unavailable.
    uint32_t nombre = 1;
    EXPECT_FALSE(Gestionnaire()->RecupererListeDeSMS(Entete, nombre, *table, Code, Texte, Titre));
    EXPECT_EQ(Code, CRSS_Erreur);
    EXPECT_EQ(Texte, SCommandeIndisponible);
    EXPECT_EQ(Titre, SMiseAJourImpossible);
    EXPECT_EQ(nombre, 0u);

    EXPECT_THROW(
        {
            try {
                Gestionnaire(25);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), u"Version 25 du serveur de SMS inexistante");
                throw;
            }
        },
        Exception);
}

TEST_F(GestionnaireSMS, AnHttpErrorOfTheGatewayIsReportedAsSuch) {
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 1);
    // An error page, and an error status whose body would read as a reply: both are the error.
    for (const bool brouillee : {false, true}) {
        SCOPED_TRACE(brouillee);
        Repondre({brouillee ? Reponse("<REPONSE>0</REPONSE>") : "<html>Service Unavailable</html>"}, brouillee,
                 "503 Service Unavailable");
        EXPECT_FALSE(Gestionnaire()->EnvoyerSMS(Entete, 1, *table, Code, Texte, Titre));
        EXPECT_EQ(Code, CRSS_Erreur);
        EXPECT_TRUE(Texte.starts_with(u"L'envoi des SMS a échoué.")) << ToUtf8(Texte);
        EXPECT_TRUE(Texte.ends_with(u"Détail de l'erreur renvoyée :\r\n"
                                    u"Le serveur de SMS a répondu par une erreur HTTP 503 (Service Unavailable)."))
            << ToUtf8(Texte);
        EXPECT_EQ(Titre, STitreErreurCommunicationSMS);
    }
    uint32_t nombre = 1;
    Repondre({"<html>Not Found</html>"}, false, "404 Not Found");
    EXPECT_FALSE(Gestionnaire()->RecupererListeDeSMS(Entete, nombre, *table, Code, Texte, Titre));
    EXPECT_TRUE(Texte.ends_with(u"erreur HTTP 404 (Not Found).")) << ToUtf8(Texte);
    EXPECT_EQ(Titre, STitreErreurCommunicationSMS);
}

// A sending that fails half-way: the lines of the first request, which the gateway took, read as
// handed to it; those of the request it refused (or answered with an error status) read as they
// did before, as do those never sent, so that a retry sends nothing twice and loses nothing. A
// line held back for a missing number keeps saying why.
TEST_F(GestionnaireSMS, ASendingThatFailsHalfWayMarksOnlyTheLinesTheGatewayTook) {
    for (const bool statutHttp : {false, true}) {
        SCOPED_TRACE(statutHttp);
        const size_t avant = Serveur->Recues().size();
        auto table = std::make_unique<TypeTabSMS>();
        Remplir(*table, 250);
        (*table)[150].Telephone.clear();
        (*table)[120].CodeStatut = 7;
        (*table)[120].Erreur = u"Refusé la veille";
        const QByteArray accepte = essaihttp::Reponse("200 OK", Brouiller(Reponse("<REPONSE>0</REPONSE>")));
        RepondreTelles({accepte, statutHttp ? essaihttp::Reponse("503 Service Unavailable", "<html>Indisponible</html>")
                                            : essaihttp::Reponse("200 OK", Brouiller(Reponse("<REPONSE>5</REPONSE>")))});
        EXPECT_FALSE(Gestionnaire()->EnvoyerSMS(Entete, 250, *table, Code, Texte, Titre));
        EXPECT_EQ(Code, CRSS_Erreur);
        EXPECT_EQ(Serveur->Recues().size() - avant, 2u);
        EXPECT_EQ((*table)[1].CodeStatut, -1);
        EXPECT_EQ((*table)[100].CodeStatut, -1);
        EXPECT_EQ((*table)[101].CodeStatut, 0);
        EXPECT_EQ((*table)[120].CodeStatut, 7);
        EXPECT_EQ((*table)[120].Erreur, u"Refusé la veille");
        EXPECT_EQ((*table)[150].CodeStatut, 100);
        EXPECT_EQ((*table)[150].Erreur, u"Numéro de téléphone manquant");
        EXPECT_EQ((*table)[200].CodeStatut, 0);
        EXPECT_EQ((*table)[201].CodeStatut, 0);
    }
}

TEST_F(GestionnaireSMS, ACharacterBeyondTheBasicPlaneIsNeverCutInHalf) {
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 2);
    const String emoji = u"\U0001F600";
    (*table)[1].MessageSMS = String(159, u'a') + emoji + u"b";
    (*table)[2].MessageSMS = u"Bonjour " + emoji;
    EXPECT_TRUE(Gestionnaire()->EnvoyerSMS(Entete, 2, *table, Code, Texte, Titre)) << ToUtf8(Texte);
    const auto recues = Serveur->Recues();
    ASSERT_EQ(recues.size(), 1u);
    const std::string octets =
        TexteSMS(Decrypter(TBytes(recues[0].Corps.begin(), recues[0].Corps.end()), TypeConstantesCryptageSMS()));
    EXPECT_NE(octets.find(">" + std::string(159, 'a') + "</SMS>"), std::string::npos) << octets;
    EXPECT_NE(octets.find(">Bonjour &#128512;</SMS>"), std::string::npos) << octets;
    const std::vector<TDocumentXML> requetes = Requetes();
    EXPECT_EQ(requetes[0].DocumentElement().SelectNodes(u"SMS")[1].Text(), u"Bonjour " + emoji);
}

TEST_F(GestionnaireSMS, StatusesAreReadInReplyOrderByFifties) {
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 60);
    std::string premier, second;
    for (int n = 1; n <= 50; ++n)
        premier += "<SMS PNSMID=\"S" + std::to_string(n) + "\" TEL=\"t\" STATUT=\"" + std::to_string(n % 3) +
                   "\" ERREUR=\"\" COUT=\"0,5\">texte</SMS>";
    for (int n = 51; n <= 60; ++n)
        second += "<SMS PNSMID=\"S" + std::to_string(n) + "\" TEL=\"t\" STATUT=\"2\" ERREUR=\"x\" COUT=\"?\"/>";
    Repondre({Reponse("<REPONSE>0</REPONSE><AUTRE/>" + premier), Reponse("<REPONSE>0</REPONSE>" + second)});
    uint32_t nombre = 60;
    auto g = Gestionnaire();
    EXPECT_TRUE(g->RecupererListeDeSMS(Entete, nombre, *table, Code, Texte, Titre)) << ToUtf8(Texte);
    EXPECT_EQ(nombre, 60u);
    const std::vector<TDocumentXML> requetes = Requetes();
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(Serveur->Recues()[0].Ligne, "POST /requetes_entrantes/req_maj.php HTTP/1.1");
    EXPECT_EQ(requetes[0].DocumentElement().SelectNodes(u"MAJ/SMS").size(), 50u);
    EXPECT_EQ(requetes[1].DocumentElement().SelectNodes(u"MAJ/SMS").size(), 10u);
    EXPECT_EQ((*table)[4].CodeStatut, 1);
    EXPECT_EQ((*table)[4].Cout, 0.5);
    EXPECT_EQ((*table)[60].Erreur, u"x");
    EXPECT_EQ((*table)[60].Cout, 0);
}

TEST_F(GestionnaireSMS, AReplyListingMoreSmsThanTheTableHoldsStopsTheReading) {
    std::string sms;
    for (int n = 1; n <= 10001; ++n) sms += "<SMS PNSMID=\"P" + std::to_string(n) + "\" TEL=\"t\" STATUT=\"0\"/>";
    Repondre({Reponse("<REPONSE>0</REPONSE>" + sms)});
    auto table = std::make_unique<TypeTabSMS>();
    uint32_t nombre = 0;
    EXPECT_FALSE(Gestionnaire()->RecupererTousLesSMS(Entete, nombre, *table, EncodeDate(2024, 1, 1),
                                                     EncodeDate(2024, 1, 31), Code, Texte, Titre));
    EXPECT_EQ(Code, CRSS_Erreur);
    EXPECT_TRUE(Texte.ends_with(SReponseTropDeSMS)) << ToUtf8(Texte);
    EXPECT_EQ((*table)[10000].ID, u"P10000");
    EXPECT_EQ(Serveur->Recues()[0].Ligne, "POST /4DACTION/ISMS_REQUETE_MAJGLOBALE HTTP/1.1");
    // A period of 10000 SMS fits.
    Repondre({Reponse("<REPONSE>0</REPONSE>" + sms.substr(0, sms.rfind("<SMS")))});
    nombre = 0;
    EXPECT_TRUE(Gestionnaire()->RecupererTousLesSMS(Entete, nombre, *table, EncodeDate(2024, 1, 1),
                                                    EncodeDate(2024, 1, 31), Code, Texte, Titre));
    EXPECT_EQ(nombre, 10000u);
}

TEST_F(GestionnaireSMS, RepliesBeyondTheCapFailAndTracesArePrivate) {
    Reglages.Definir(u"SMS", u"TailleMaxReponse", u"1000");
    Repondre({Reponse("<REPONSE>0</REPONSE><MESSAGE>" + std::string(2000, 'x') + "</MESSAGE>")});
    auto table = std::make_unique<TypeTabSMS>();
    Remplir(*table, 1);
    EXPECT_FALSE(Gestionnaire()->EnvoyerSMS(Entete, 1, *table, Code, Texte, Titre));
    EXPECT_EQ(Code, CRSS_Erreur);

    Reglages.Definir(u"SMS", u"TailleMaxReponse", u"");
    OptionsCommunProduits.SMS.TracerEnvoi = true;
    OptionsCommunProduits.SMS.TracerReponse = true;
    EXPECT_TRUE(Gestionnaire()->EnvoyerSMS(Entete, 1, *table, Code, Texte, Titre)) << ToUtf8(Texte);
    for (const char* nom : {"RequeteSms.xml", "ReponseSms.xml"}) {
        struct stat s{};
        ASSERT_EQ(stat((Traces / nom).c_str(), &s), 0) << nom;
        EXPECT_EQ(s.st_mode & 0777, 0600u) << nom;
    }
    // Nothing is sent while sending is off; the probe then answers at once.
    OptionsCommunProduits.SMS.Envoyer = false;
    const size_t envoyees = Serveur->Recues().size();
    TDateTime date;
    EXPECT_TRUE(Gestionnaire()->GetDateEcheance(Entete, date, Code, Texte, Titre));
    EXPECT_TRUE(Gestionnaire()->EnvoyerSMS(Entete, 1, *table, Code, Texte, Titre));
    EXPECT_EQ(Serveur->Recues().size(), envoyees);
}

TEST_F(GestionnaireSMS, AddressesOfTheGatewaysPages) {
    Reglages.Definir(u"SMS", u"NomServeur", u"sms.example");
    Reglages.Definir(u"SMS", u"Port", u"");
    auto g = Gestionnaire();
    EXPECT_EQ(g->URLPourFacture(u"0750001A"), u"http://sms.example:80/requetes_entrantes/req_factures.php?rne=0750001A");
    EXPECT_EQ(g->URLPourFacture(u"07&x=1"), u"http://sms.example:80/requetes_entrantes/req_factures.php?rne=07%26x%3D1");
    EXPECT_EQ(g->URLPourEtats(u"TLX", u"R 1", EncodeDate(2024, 1, 2), EncodeDate(2024, 2, 3), 1, 400, 0,
                              0x00112233, 0x00AABBCC, 0x00FFFFFF, 0x01020304, 0, 0x000000FF),
              u"http://sms.example:80/index?produit=TLX&noref=R%201&datedebut=2024-01-02&datefin=2024-02-03&genre=1"
              u"&hauteur=400&cLight=0x00000000&cLegere=0x33221100&cClaire=0xccbbaa00&cMoyen1=0xffffff00"
              u"&cMoyen2=0x04030201&cFoncee=0x00000000&cSombre=0xff000000");
    Reglages.Definir(u"SMS", u"Schema", u"https");
    EXPECT_EQ(Gestionnaire(20)->URLPourEtats(u"TLX", u"R", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), u"https://sms.example:80");
    OptionsCommunProduits.SMS.ModeTest = true;
    OptionsCommunProduits.SMS.NomServeurTest = u"test.example";
    OptionsCommunProduits.SMS.PortServeurTest = 8080;
    EXPECT_EQ(TGestionnaireSMSV30().URLPourFacture(u"R"),
              u"https://test.example:8080/requetes_entrantes/req_factures.php?rne=R");
}

} // namespace
