// The mail to the support service against aiosmtpd on the loopback: the form filled and checked,
// the zip of the base and the journal attached only after the warning about the base's passwords
// was answered yes; the loaded base sent as its copy from memory, after the question to save it; the
// HTML body's rows, the phone in pairs, long description lines cut.

#include "foundation/objects/GestionMessageSimple.h"
#include "host/Patience.h"
#include "messaging/ObjetMime.h"
#include "messaging/ParametresSmtp.h"
#include "messaging/tests/PythonEssai.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "storage/LecteurZipBorne.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "ui/bureau/CourrierAssistance.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"
#include "ui/principale/DialogueFichiers.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace essai_bureau;
namespace fs = std::filesystem;

std::vector<std::string> g_messages;
std::deque<int32_t> g_reponses;
// The wait windows the sequence shows, in order.
std::vector<std::string> g_patiences;
void Patienter(const String& AMessage, const TProcedureAvecPatience& AProcedure) {
    g_patiences.push_back(ToUtf8(AMessage));
    AProcedure();
}
int32_t Repondre(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_messages.push_back(ToUtf8(ATitre.empty() ? AMessage : ATitre + u" " + AMessage));
    if (g_reponses.empty()) return cReponseMessageSimpleOui;
    const int32_t r = g_reponses.front();
    g_reponses.pop_front();
    return r;
}

// The bytes of a base64 text (line breaks skipped).
std::string Decoder(const std::string& ATexte) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string octets;
    uint32_t tampon = 0;
    int bits = 0;
    for (char c : ATexte) {
        const size_t v = alphabet.find(c);
        if (v == std::string::npos) continue;
        tampon = (tampon << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            octets.push_back(char((tampon >> bits) & 0xFF));
        }
    }
    return octets;
}

// A loopback port on which nothing listens: one the system gave, closed again.
uint16_t PortFerme() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(s);
    return ntohs(a.sin_port);
}

// The server's list of open bases holding the test's base, loaded and changed, at number 0.
class TListeBaseChargeeEssai : public TListeBasesEssai {
public:
    explicit TListeBaseChargeeEssai(TNetBase* ABase) : TListeBasesEssai(ABase->BaseXi(), 0), FNet(ABase) {}
    TNetBase* GetNetBase(int32_t ANumero) override { return ANumero == 0 ? FNet : nullptr; }
    bool NetBaseChargee(int32_t ANumero) override { return ANumero == 0; }
    bool NetBaseModifiee(int32_t ANumero) override { return ANumero == 0; }

private:
    TNetBase* FNet;
};

class CourrierAssistanceBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        g_messages.clear();
        g_reponses.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Repondre, false, nullptr)).get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        Dossier = B.Dossier.Chemin + "/smtp";
        fs::create_directories(Dossier);
        B.Couple.Enregistrer();
        std::ofstream(B.Dossier.Chemin + "/journal.html") << "<html>journal du serveur</html>";
        std::ofstream(B.Dossier.Chemin + "/ecole.bak") << "copie";
    }
    void TearDown() override {
        Serveur.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TBureauEssai::TearDown();
    }
    bool Demarrer(const std::vector<std::string>& AOptions = {}) {
        std::vector<std::string> arguments{TLX_DONNEES_MESSAGERIE "/tests/data/serveur_smtp.py", "--journal",
                                           Dossier + "/journal", "--dossier", Dossier};
        arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
        Serveur = std::make_unique<essai_python::TProcessusPython>(arguments);
        const std::string ligne = Serveur->Ligne();
        if (!ligne.starts_with("PORT ")) return false;
        Port = uint16_t(std::stoi(ligne.substr(5)));
        return true;
    }
    TParametresCourrierAssistance Parametres() {
        TParametresCourrierAssistance p;
        p.Client.NumeroClient = u"C-4711";
        p.VersionLogiciel = u"2026.1.0.0";
        p.EMailAssistance = u"assistance@example.org";
        p.NomBase = FromUtf8(B.Dossier.Chemin + "/ecole.tlx");
        p.NomEtablissement = u"Lycée Jean Moulin";
        p.Journal = FromUtf8(B.Dossier.Chemin + "/journal.html");
        p.ParametresSmtp = [this](TypeParametresSmtp& AParametres) {
            AParametres = ParametresSmtpParDefaut();
            AParametres.Confirmes = true;
            AParametres.NomServeur = u"127.0.0.1";
            AParametres.PortIpServeur = Port;
            AParametres.NomExpediteur = u"Administrateur";
            AParametres.AdresseExpediteur = u"admin@example.org";
            AParametres.IgnorerStartTls = true; // the test's server offers no TLS
            return true;
        };
        return p;
    }
    std::string Message(int ANumero = 1) const {
        std::ifstream f(Dossier + "/message" + std::to_string(ANumero) + ".eml", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // The attachment's bytes, found by its file name.
    static std::string PieceJointe(const std::string& AMessage, const std::string& ANom) {
        const size_t entete = AMessage.find("filename=\"" + ANom + "\"");
        if (entete == std::string::npos) return {};
        const size_t debut = AMessage.find("\r\n\r\n", entete);
        const size_t fin = AMessage.find("\r\n--", debut);
        return Decoder(AMessage.substr(debut, fin - debut));
    }
    // The classes of the base file that the zip holds under AEntree, read back as a base.
    std::vector<std::string> ClassesDuZip(const std::string& AZip, const std::string& AEntree) {
        const std::string dossier = B.Dossier.Chemin + "/lu" + std::to_string(++Lectures);
        fs::create_directories(dossier);
        TLecteurZipBorne lecteur(std::vector<uint8_t>(AZip.begin(), AZip.end()), TypeLimitesZip{});
        int32_t index = -1;
        for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i)
            if (lecteur.Entree(i).Nom == FromUtf8(AEntree)) index = i;
        if (index < 0) return {"no " + AEntree};
        lecteur.Extraire(index, FromUtf8(dossier), FromUtf8(AEntree));
        TCoupleBrvEssai lue;
        lue.Lire(FromUtf8(dossier + "/" + AEntree));
        std::vector<std::string> classes;
        for (TParcoursIndex<TypeClasse> p = lue.BaseXi->XiClasse()->IndexNom->GetEnumerator(); p.Suivant();)
            if (!p.Article().Nom.empty()) classes.push_back(ToUtf8(p.Article().Nom)); // not the reserved class
        return classes;
    }
    void Remplir(TPiloteCourrier& P) {
        P.Saisir("EditNomExpediteur", "M. Durand");
        P.Saisir("EditTelephone", "01 23 45 67 89");
        P.Saisir("MemoDescription", "Le placement s'arrête <toujours> au même cours.");
    }

    std::string Dossier;
    std::unique_ptr<essai_python::TProcessusPython> Serveur;
    uint16_t Port = 0;
    int Lectures = 0;
    ComPtr<TPileGestionMessageSimple> Pile;
};

} // namespace

TEST_F(CourrierAssistanceBureau, TheMailCarriesTheBaseAndItsJournalOnlyAfterTheWarningIsAnsweredYes) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    g_patiences.clear();
    InstallerProcedurePatience(&Patienter);
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        EXPECT_TRUE(P.BaseActive());
        EXPECT_FALSE(P.CaptureActive()) << "no capture";
        P.Saisir("EditNomExpediteur", "M. Durand");
        P.Envoyer();
        EXPECT_TRUE(P.Visible()) << "kept open";
        EXPECT_EQ(P.Focus(), "MemoDescription");
        EXPECT_EQ(g_messages, std::vector<std::string>{"Envoi impossible ! Un des champs obligatoires n'est pas rempli."});
        g_messages.clear();
        g_reponses = {7}; // no to the warning
        Remplir(P);
        P.Envoyer();
    });
    EXPECT_TRUE(LancerCourrierAssistance(Parametres()));
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(g_messages[0], "Envoi de la base " + ToUtf8(SAvertissementBaseAvecMotsDePasse));
    std::string message = Message();
    EXPECT_NE(message.find("Subject: Tlx - Client : C-4711 - SAV"), std::string::npos);
    EXPECT_NE(message.find("TO: <assistance@example.org>"), std::string::npos);
    EXPECT_EQ(message.find("filename="), std::string::npos) << "nothing attached: the answer was no";
    EXPECT_EQ(g_patiences, (std::vector<std::string>{"Vérification de la connexion au serveur de messagerie",
                                                     "Envoi de l'e-mail en cours"}));

    g_messages.clear();
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        Remplir(P);
        P.Envoyer();
    });
    g_patiences.clear();
    EXPECT_TRUE(LancerCourrierAssistance(Parametres())); // yes to the warning
    InstallerProcedurePatience(nullptr);
    EXPECT_EQ(g_patiences, (std::vector<std::string>{"Vérification de la connexion au serveur de messagerie",
                                                     "Compactage de la base en cours ...", "Envoi de l'e-mail en cours"}));
    message = Message(2);
    const std::string zip = PieceJointe(message, "ecole.zip");
    ASSERT_FALSE(zip.empty());
    EXPECT_NE(zip.find("ecole.tlx"), std::string::npos);
    EXPECT_NE(zip.find("ecole.bak"), std::string::npos) << "with its companions";
    EXPECT_NE(zip.find("journal.html"), std::string::npos);
}

TEST_F(CourrierAssistanceBureau, TheLoadedBaseGoesAsItsCopyFromMemoryAfterTheQuestionToSaveIt) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    // A class the file on disk does not hold: only the base in memory has it.
    B.Couple.Net->SetJournalActif(false);
    Classe(u"6 Mémoire");
    int enregistrements = 0;
    TParametresCourrierAssistance p = Parametres();
    p.NomBase.clear();
    p.BaseChargee = B.Couple.Net.get();
    p.BaseModifiee = [] { return true; };
    p.EnregistrerBase = [&] { return ++enregistrements > 0; };
    const auto envoyer = [&](std::deque<int32_t> AReponses) {
        g_messages.clear();
        g_reponses = std::move(AReponses);
        QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
            EXPECT_TRUE(P.NomFichierActif());
            EXPECT_EQ(P.NomFichier(), B.Dossier.Chemin + "/ecole.tlx") << "the loaded base proposed";
            Remplir(P);
            P.Envoyer();
        });
        return LancerCourrierAssistance(p);
    };

    EXPECT_TRUE(envoyer({7})); // no to the warning
    ASSERT_EQ(g_messages.size(), 2u) << "no question to save a base that stays";
    EXPECT_EQ(Message(1).find("filename="), std::string::npos) << "the base stayed, and its journal with it";

    EXPECT_TRUE(envoyer({6, 7})); // yes to the warning, no to the save
    ASSERT_EQ(g_messages.size(), 3u);
    EXPECT_EQ(g_messages[1], ToUtf8(SEnregistrerAvantEnvoi));
    EXPECT_EQ(enregistrements, 0);
    const std::string zip = PieceJointe(Message(2), "ecole.zip");
    ASSERT_FALSE(zip.empty());
    EXPECT_EQ(ClassesDuZip(zip, "ecole.tlx"), std::vector<std::string>{"6 Mémoire"}) << "the base as it is in memory";
    EXPECT_NE(zip.find("ecole.bak"), std::string::npos) << "with the companions beside the loaded base";
    EXPECT_NE(zip.find("journal.html"), std::string::npos);

    EXPECT_TRUE(envoyer({6, 6}));
    EXPECT_EQ(enregistrements, 1) << "saved on yes";
}

TEST_F(CourrierAssistanceBureau, InMemoryTheCopyIsMadeBeforeTheFormWhichOffersNoOtherBase) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    B.Couple.Net->SetJournalActif(false);
    Classe(u"6 Mémoire");
    TParametresCourrierAssistance p = Parametres();
    p.BaseChargee = B.Couple.Net.get();
    p.EnvoiBaseEnMemoire = true;
    p.BaseModifiee = [] { return true; };
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        EXPECT_EQ(P.NomFichier(), "ecole.tlx") << "its file name alone";
        EXPECT_FALSE(P.NomFichierActif());
        EXPECT_TRUE(P.BaseActive()) << "the copy exists";
        Remplir(P);
        P.Envoyer();
    });
    EXPECT_TRUE(LancerCourrierAssistance(p));
    ASSERT_EQ(g_messages.size(), 2u) << "the warning, then the result: no question to save";
    EXPECT_EQ(g_messages[0], "Envoi de la base " + ToUtf8(SAvertissementBaseAvecMotsDePasse));
    EXPECT_EQ(ClassesDuZip(PieceJointe(Message(), "ecole.zip"), "ecole.tlx"), std::vector<std::string>{"6 Mémoire"});

    // Nothing to copy: said, and no form, no mail.
    g_messages.clear();
    p.BaseChargee = nullptr;
    EXPECT_FALSE(LancerCourrierAssistance(p));
    EXPECT_EQ(g_messages, std::vector<std::string>{ToUtf8(SCopieBaseImpossible)});
    EXPECT_FALSE(fs::exists(Dossier + "/message2.eml"));
}

TEST_F(CourrierAssistanceBureau, TheMainWindowsEntryTakesTheLoadedBaseAndTheStoredParameters) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    const std::string registre = B.Dossier.Chemin + "/registre";
    fs::create_directories(registre);
    setenv("TLX_REGISTRY_DIR", registre.c_str(), 1);
    TypeParametresSmtp smtp;
    Parametres().ParametresSmtp(smtp);
    EnregistrerParametresSmtp(smtp);
    B.Couple.Net->SetJournalActif(false);
    Classe(u"6 Mémoire");
    TListeBaseChargeeEssai liste(B.Couple.Net.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, &liste);
    int enregistrements = 0, editions = 0;
    g_reponses = {6, 6}; // yes to the warning, yes to the save
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        EXPECT_EQ(P.NomFichier(), B.Dossier.Chemin + "/ecole.tlx");
        Remplir(P);
        P.Envoyer();
    });
    const bool envoye = LancerCourrierAssistanceBaseChargee(
        false, [&](TypeParametresSmtp&) { return ++editions < 0; }, [&] { return ++enregistrements > 0; });
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    unsetenv("TLX_REGISTRY_DIR");
    EXPECT_TRUE(envoye);
    EXPECT_EQ(editions, 0) << "the stored parameters connect";
    EXPECT_EQ(enregistrements, 1) << "the base's changes saved first";
    const std::string message = Message();
    EXPECT_NE(message.find("TO: <" + ToUtf8(SAdresseAssistance) + ">"), std::string::npos);
    EXPECT_EQ(ClassesDuZip(PieceJointe(message, "ecole.zip"), "ecole.tlx"), std::vector<std::string>{"6 Mémoire"});
}

TEST_F(CourrierAssistanceBureau, TheBaseToJoinIsBrowsedOrTypedAndAMissingOneIsRefused) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    const std::string autre = B.Dossier.Chemin + "/autre.tlx";
    std::ofstream(autre) << "base";
    TVqDialogueFichiers::Executer = [&](QFileDialog& ADialogue) {
        ADialogue.selectFile(QString::fromStdString(autre));
        return int(QDialog::Accepted);
    };
    TParametresCourrierAssistance p = Parametres();
    p.NomBase = FromUtf8(B.Dossier.Chemin + "/absente.tlx");
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        EXPECT_TRUE(P.ParcourirVisible());
        EXPECT_FALSE(P.BaseActive()) << "the proposed file is missing";
        P.Parcourir();
        EXPECT_EQ(P.NomFichier(), autre);
        EXPECT_TRUE(P.BaseActive());
        // A name typed for a file that is not there: refused, the chosen one shown again.
        P.Saisir("EditNomFichier", B.Dossier.Chemin + "/faute.tlx");
        P.QuitterNomFichier();
        EXPECT_EQ(P.NomFichier(), autre);
        EXPECT_FALSE(P.BaseActive());
        EXPECT_EQ(P.Focus(), "EditNomFichier");
        // Emptied: accepted, no base to join.
        P.Saisir("EditNomFichier", "");
        P.QuitterNomFichier();
        EXPECT_EQ(P.NomFichier(), "");
        EXPECT_FALSE(P.BaseActive());
    });
    EXPECT_FALSE(LancerCourrierAssistance(p));
    TVqDialogueFichiers::Executer = [](QFileDialog& ADialogue) { return ADialogue.exec(); };
    EXPECT_EQ(g_messages, std::vector<std::string>{"Base de données inexistante ! Vérifier le nom et le chemin d'accès de la base."});
}

TEST_F(CourrierAssistanceBureau, AnotherBaseChosenGivesItsEstablishmentAndVersionAndAnUnreadableOneKeepsThem) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    // Another school's base, saved in its file.
    const std::string autre = B.Dossier.Chemin + "/autre.tlx";
    {
        TCoupleBrvEssai base;
        base.Creer(FromUtf8(autre));
        TXiEtablissementBase* etablissements = base.BaseXi->XiEtablissementBase();
        TypeEtablissementBase principal{};
        etablissements->LireArticle(etablissements->TrouverOuCreerEtablissementPrincipal(false), principal);
        TypeEtablissement annuaire{};
        etablissements->Etablissements()->LireArticle(principal.NumeroEtablissement, annuaire);
        annuaire.Nom = u"Collège Voltaire";
        etablissements->Etablissements()->ModifierArticle(principal.NumeroEtablissement, annuaire);
        base.Enregistrer();
    }
    const std::string abimee = B.Dossier.Chemin + "/abimee.tlx";
    std::ofstream(abimee) << "pas une base";
    TVqDialogueFichiers::Executer = [&](QFileDialog& ADialogue) {
        ADialogue.selectFile(QString::fromStdString(autre));
        return int(QDialog::Accepted);
    };
    TParametresCourrierAssistance p = Parametres();
    p.VersionBase = p.VersionLogiciel;
    std::vector<std::string> lus;
    p.LireDonneesBase = [&](const String& AFichier, String& AEtablissement, String& AVersion) {
        lus.push_back(ToUtf8(AFichier));
        TCoupleBrvEssai lue;
        lue.Lire(AFichier);
        if (!lue.Net->EstChargee()) return false;
        AEtablissement = NomEtablissementPrincipal(lue.Net.get());
        AVersion = u"2025.2.0.0";
        return true;
    };
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        EXPECT_EQ(P.Etablissement(), "Lycée Jean Moulin");
        P.Parcourir();
        EXPECT_EQ(P.Etablissement(), "Collège Voltaire") << "browsed";
        // Typed: a file that is no base keeps the data; the other base gives them again.
        P.Saisir("EditNomEtablissement", "Lycee Jean Moulin");
        P.Saisir("EditNomFichier", abimee);
        P.QuitterNomFichier();
        EXPECT_EQ(P.NomFichier(), abimee);
        EXPECT_EQ(P.Etablissement(), "Lycee Jean Moulin");
        P.Saisir("EditNomFichier", autre);
        P.QuitterNomFichier();
        EXPECT_EQ(P.Etablissement(), "Collège Voltaire") << "typed";
        Remplir(P);
        P.Envoyer();
    });
    EXPECT_TRUE(LancerCourrierAssistance(p));
    TVqDialogueFichiers::Executer = [](QFileDialog& ADialogue) { return ADialogue.exec(); };
    EXPECT_EQ(lus, (std::vector<std::string>{autre, abimee, autre}));
    const std::string message = Message();
    EXPECT_NE(message.find("<TD><B>Coll&egrave;ge Voltaire</B></TD>"), std::string::npos);
    EXPECT_NE(message.find("<TD><B>2025.2.0.0</B></TD>"), std::string::npos) << "its version differs from the software's";
}

TEST_F(CourrierAssistanceBureau, CancellingSendsNothing) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    QuandLeCourrierSAffiche([](TPiloteCourrier& P) { P.Annuler(); });
    EXPECT_FALSE(LancerCourrierAssistance(Parametres()));
    EXPECT_TRUE(g_messages.empty());
    EXPECT_FALSE(fs::exists(Dossier + "/message1.eml"));
}

// A send the server refuses: the failure is said and the form comes back with all that was typed
// (the long description first); the address mended, the mail goes with that description.
TEST_F(CourrierAssistanceBureau, AFailedSendBringsTheFormBackWithWhatWasTyped) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer({"--refuser", "assistance@example.org"}));
    std::string description;
    for (int i = 0; i < 40; ++i) description += "Ligne " + std::to_string(i) + " : l'élève « Zoé » n'apparaît plus.\n";
    description += "Fin.";
    g_reponses = {7}; // no base joined
    bool revue = false;
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        Remplir(P);
        P.Saisir("MemoDescription", description);
        P.Saisir("EditContact", "Mme O'Brien");
        P.Envoyer();
        QuandLeCourrierSAffiche([&](TPiloteCourrier& Q) {
            revue = true;
            EXPECT_EQ(Q.Texte("MemoDescription"), description);
            EXPECT_EQ(Q.Texte("EditNomExpediteur"), "M. Durand");
            EXPECT_EQ(Q.Texte("EditContact"), "Mme O'Brien");
            EXPECT_TRUE(Q.Texte("EditTelephone").starts_with("01 23 45 67 89")) << Q.Texte("EditTelephone");
            EXPECT_EQ(Q.NomFichier(), B.Dossier.Chemin + "/ecole.tlx");
            g_reponses = {7};
            Q.Saisir("EditEmailDest", "support@example.org");
            Q.Envoyer();
        });
    });
    EXPECT_TRUE(LancerCourrierAssistance(Parametres()));
    EXPECT_TRUE(revue) << "the form came back after the refused send";
    ASSERT_GE(g_messages.size(), 2u);
    const std::string message = Message();
    EXPECT_NE(message.find("TO: <support@example.org>"), std::string::npos);
    EXPECT_NE(message.find("Ligne 39"), std::string::npos) << "the description typed before the failure went";
}

// The phone number typed after a click in the middle of its empty field, or on its blanks after
// a half-typed number, goes on where the number stops: no digit is refused past the mask's end.
TEST_F(CourrierAssistanceBureau, ThePhoneTakesDigitsTypedAfterAClickInItsMiddle) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    std::vector<std::string> lus;
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        P.Saisir("EditTelephone", "");
        P.CliquerPuisTaper("EditTelephone", 0.5, "0123");
        lus.push_back(P.Texte("EditTelephone"));
        P.CliquerPuisTaper("EditTelephone", 0.9, "456789");
        lus.push_back(P.Texte("EditTelephone"));
        P.Annuler();
    });
    EXPECT_FALSE(LancerCourrierAssistance(Parametres()));
    EXPECT_EQ(lus, (std::vector<std::string>{"01 23 -- -- -- --", "01 23 45 67 89 --"}));
}

// Tab goes from field to field through the description too, as far as "Envoyer": the description
// takes no tab character of it.
TEST_F(CourrierAssistanceBureau, TabGoesThroughTheDescriptionToTheButtons) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    std::vector<std::string> focus;
    std::string description;
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        P.Saisir("EditEmailDest", "support@example.org");
        for (int i = 0; i < 8 && P.Focus() != "BtnValider"; ++i) {
            P.Tabulation();
            focus.push_back(P.Focus());
        }
        description = P.Texte("MemoDescription");
        P.Annuler();
    });
    EXPECT_FALSE(LancerCourrierAssistance(Parametres()));
    EXPECT_NE(std::find(focus.begin(), focus.end(), "MemoDescription"), focus.end()) << "the description is reached";
    EXPECT_EQ(focus.empty() ? std::string() : focus.back(), "BtnValider") << "and left for the buttons";
    EXPECT_EQ(description.find('\t'), std::string::npos);
}

TEST_F(CourrierAssistanceBureau, AFailingConnectionAsksTheParametersAgain) {
    // No server on the port: the test fails, the parameters are asked again and given up.
    Port = PortFerme();
    TParametresCourrierAssistance p = Parametres();
    int demandes = 0;
    const auto lire = p.ParametresSmtp;
    p.ParametresSmtp = [&](TypeParametresSmtp& AParametres) { return ++demandes == 1 && lire(AParametres); };
    EXPECT_FALSE(LancerCourrierAssistance(p));
    EXPECT_EQ(demandes, 2);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_TRUE(g_messages[0].starts_with("La connexion avec le serveur SMTP a échoué (")) << g_messages[0];
    EXPECT_TRUE(g_messages[0].ends_with("). \nVeuillez compléter vos paramètres de connexion.")) << g_messages[0];
}

// A description of an emoji and a line of 1,200 Cyrillic letters reads back exactly from the mail
// the server received, through Python's email package: each character one entity of its own
// code (never two halves of a pair), no entity split, no line break put into the text.
TEST_F(CourrierAssistanceBureau, ADescriptionBeyondLatinReadsBackExactly) {
    TLX_PYTHON_REQUIS("aiosmtpd");
    ASSERT_TRUE(Demarrer());
    std::string cyrillique;
    for (int i = 0; i < 1200; ++i) cyrillique += ToUtf8(String(1, char16_t(u'а' + i % 32)));
    const std::string premiere = "Le placement \xF0\x9F\x98\x80 s'arrête";
    QuandLeCourrierSAffiche([&](TPiloteCourrier& P) {
        P.Saisir("EditNomExpediteur", "M. Durand");
        P.Saisir("EditTelephone", "01 23 45 67 89");
        P.Saisir("MemoDescription", premiere + "\n" + cyrillique);
        P.Envoyer();
    });
    g_reponses = {7};
    EXPECT_TRUE(LancerCourrierAssistance(Parametres()));
    const std::string message = Message();
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.find("&#55357;"), std::string::npos) << "no half of a surrogate pair";
    for (size_t debut = 0, fin; (fin = message.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        EXPECT_LE(fin - debut, 998u);
    essai_python::TProcessusPython python(
        {TLX_DONNEES_MESSAGERIE "/tests/data/analyser_courriel.py", Dossier + "/message1.eml", "texte"});
    int statut = -1;
    const std::string sortie = python.Tout(statut);
    ASSERT_EQ(statut, 0) << sortie;
    EXPECT_NE(sortie.find("defects: 0\n"), std::string::npos) << sortie;
    // The body as a reader shows it, in JSON: its line ends, as Python gives them, written "\n".
    const std::string texte = premiere + "<br>\\n" + cyrillique + "<br>\\n";
    const size_t ligne = sortie.find("texte: ");
    ASSERT_NE(ligne, std::string::npos) << sortie.substr(0, 2000);
    EXPECT_NE(sortie.find(texte, ligne), std::string::npos) << sortie.substr(ligne, 3000);
}

TEST(CourrierAssistance, TheBodyShowsThePhoneInPairsAndTheMailKeepsItsLinesShort) {
    TCourrierAssistance c;
    c.InformationClient.NumeroClient = u"C-4711";
    c.InformationClient.VersionHebergee = true;
    c.NomExpediteur = u"Durand & fils";
    c.NomProduit = u"TLX <Serveur>";
    c.SetTelephone(u"01 23 45 67 89");
    EXPECT_EQ(c.Telephone(), u"0123456789");
    EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(u"0123"), u"0123        ");
    EXPECT_EQ(TCourrierAssistance::FormatageTelephonePourAffichage(u"            "), u"");
    c.Description = {String(2000, u'a'), String(1200, u'ж')};
    const std::string corps = ToUtf8(c.CorpsHtml());
    EXPECT_NE(corps.find(std::string(2000, 'a') + "<br>\r\n"), std::string::npos) << "the line as it was typed";
    EXPECT_NE(corps.find("   <TR>\r\n      <TD>Ligne directe :</TD>\r\n      <TD><B>01 23 45 67 89 </B></TD>\r\n   </TR>\r\n"),
              std::string::npos);
    EXPECT_NE(corps.find("<TD>Référence client :</TD>\r\n      <TD><B>C-4711 (Hébergé)</B>"), std::string::npos);
    EXPECT_NE(corps.find("<TD><B>Durand &amp; fils</B>"), std::string::npos);
    EXPECT_NE(corps.find("<B>TLX &lt;Serveur&gt;</B>\r\n<Table>"), std::string::npos) << "the product's name";
    // The mail's lines, as they go to the server, stay within 998 octets.
    TCourrierHtml courrier(u"----=_Separateur_42");
    courrier.SetContenuHtml(c.CorpsHtml());
    TypeParametresSmtp smtp = ParametresSmtpParDefaut();
    smtp.AdresseExpediteur = u"admin@example.org";
    const std::string mail = ToUtf8(courrier.EntetesEtContenu(smtp));
    size_t plusLongue = 0;
    for (size_t debut = 0, fin; debut < mail.size(); debut = fin + 2) {
        fin = mail.find("\r\n", debut);
        if (fin == std::string::npos) fin = mail.size();
        plusLongue = std::max(plusLongue, fin - debut);
    }
    EXPECT_LE(plusLongue, 998u);
    EXPECT_EQ(c.VerificationConformiteInfos(), TECIEmail);
    c.NomBase = u"/nulle/part.tlx";
    EXPECT_EQ(c.VerificationConformiteInfos(), TECIBase);
}
