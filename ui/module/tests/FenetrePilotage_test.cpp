// The window started beside a server that the real executable runs on the same port: it opens no
// base file of its own, logs in as an administration client with the account typed in its box,
// and has that server back up, switch and restore its base; clients made of the project's
// client-side classes read what the restored base holds. An account without the
// administration level is refused by the server's own admission of its services' calls, and
// nothing changes.

#include "app/tests/ServeurReel.h"
#include "data/persistence/ListeNetBases.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationServeurTlx.h"
#include "host/ApplicationVeltrane.h"
#include "host/ModeFenetres.h"
#include "host/NotificationsApplication.h"
#include "host/ParametresProcessus.h"
#include "host/Patience.h"
#include "host/Programme.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/InstanceLock.h"
#include "server/core/AdmissionOrdres.h"
#include "server/miseenservice/AdministrationDistante.h"
#include "server/miseenservice/AdministrationFenetre.h"
#include "server/miseenservice/ConnexionAdministration.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "tables/common/ServicesBase.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "host/ChargeurModuleFenetres.h"
#include "foundation/options/WinOptions.h"
#include "ui/module/tests/MenusFenetreEssai.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QClipboard>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace essai_serveur;
using namespace essai_reel;

constexpr int32_t cInterlocuteurUtilisateursPilotage = 8;

// The box that asks for the account, answered in turn: each account typed and validated, the
// box cancelled once they are all used. The refusals it showed are noted.
class TRepondeurConnexionPilotage : public QObject {
public:
    struct TCompte {
        QString Identifiant, MotDePasse;
    };
    TRepondeurConnexionPilotage() {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this] { Repondre(); });
        FTimer.start();
    }
    std::deque<TCompte> Comptes;
    QStringList Refus;
    // The texts of the other boxes shown, each closed.
    QStringList Messages;
    // Typed in the lock's password box, which is then validated.
    QString MotDePasseVerrou;
    int BoitesVerrou = 0;
    // The caption of each restoration window shown (closed at once).
    QStringList Restaurations;
    int Boites = 0;

private:
    void Repondre() {
        QWidget* boite = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("BoiteConnexionPilotage")) boite = w;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("FicheRestaurationBase")) {
                Restaurations << w->windowTitle();
                w->findChild<QAbstractButton*>(QStringLiteral("BtnClose"))->click();
                return;
            }
        if (QWidget* verrou = QApplication::activeModalWidget();
            verrou && verrou->objectName() == QLatin1String("DlgVerificationMDP")) {
            if (verrou == FRepondue) return;
            FRepondue = verrou;
            ++BoitesVerrou;
            verrou->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"))->setText(MotDePasseVerrou);
            verrou->findChild<QAbstractButton*>(QStringLiteral("BtnOK"))->click();
            return;
        }
        if (auto* autre = qobject_cast<QDialog*>(QApplication::activeModalWidget()); !boite && autre) {
            for (QLabel* l : autre->findChildren<QLabel*>()) Messages << l->text();
            autre->reject();
            return;
        }
        if (!boite) return;
        // The box stays while an account is tried, its buttons still; then it shows why it was
        // refused and takes another.
        auto* valider = boite->findChild<QPushButton*>(QStringLiteral("BtnValider"));
        auto* annuler = boite->findChild<QPushButton*>(QStringLiteral("BtnAnnuler"));
        if (!annuler->isEnabled()) return;
        if (boite != FRepondue) ++Boites;
        FRepondue = boite;
        if (auto* refus = boite->findChild<QLabel*>(QStringLiteral("LabelRefus"));
            refus && !refus->isHidden())
            Refus << refus->text();
        if (Comptes.empty() || !valider->isEnabled()) {
            annuler->click();
            return;
        }
        const TCompte compte = Comptes.front();
        Comptes.pop_front();
        boite->findChild<QLineEdit*>(QStringLiteral("EditIdentifiant"))->setText(compte.Identifiant);
        boite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"))->setText(compte.MotDePasse);
        boite->findChild<QPushButton*>(QStringLiteral("BtnValider"))->click();
    }
    QTimer FTimer;
    QPointer<QWidget> FRepondue;
};

QWidget* FenetrePilote() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormServeurPrincipal")) return w;
    return nullptr;
}

// A file this process holds open under the folder (its descriptors, as the kernel lists them).
bool FichierOuvertSous(const fs::path& ADossier) {
    const std::string prefixe = fs::weakly_canonical(ADossier).string() + "/";
    std::error_code erreur;
    for (const auto& e : fs::directory_iterator("/proc/self/fd", erreur)) {
        const fs::path cible = fs::read_symlink(e.path(), erreur);
        if (!erreur && cible.string().starts_with(prefixe)) return true;
    }
    return false;
}

class FenetrePilotage : public testing::Test {
public:
    void SetUp() override {
        std::string erreur;
        Module = ChargerModuleFenetres(TLX_DOSSIER_FENETRES, erreur);
        ASSERT_TRUE(Module) << erreur;
        Dossier = fs::temp_directory_path() / ("tlx-fenetre-pilotage-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier / "verrous");
        {
            const mode_t ancien = umask(077);
            std::ofstream(Dossier / "spr") << cMotDePasseBoutEnBout << "\n";
            umask(ancien);
        }
        PortTcp = PortLibreBoutEnBout(SOCK_STREAM);
        PortUdp = PortLibreBoutEnBout(SOCK_DGRAM);
        const fs::path config = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        for (fs::path p = config; p != Dossier; p = p.parent_path())
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
        // The same listening settings for the executable and for this program (each reads the
        // file named after itself).
        const mode_t ancien = umask(077);
        for (const std::string& fichier : {std::string("tlxserveur.xcfg"),
                                           fs::read_symlink("/proc/self/exe").filename().string() + ".xcfg"})
            std::ofstream(config / fichier)
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
                << "<ParametresConnexionServeur "
                   "VERSION=\"1\"><DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>"
                << "<ActivationUDP>true</ActivationUDP><PortUDP>" << PortUdp << "</PortUDP><PortTCP>"
                << PortTcp << "</PortTCP></ParametresConnexionServeur></ROOT>\n";
        umask(ancien);
        Serveur = std::make_unique<TProcessusServeurBoutEnBout>(
            Dossier, std::string(),
            std::vector<std::string>{"TLX_LOCK_DIR=" + (Dossier / "verrous").string()});
        ASSERT_EQ(Serveur->Ligne(), "tlxserveur : en service sur TCP " + std::to_string(PortTcp) +
                                        " et UDP " + std::to_string(PortUdp) + ", données dans " +
                                        DossierDonnees().string() + "/");

        setenv("XDG_DATA_HOME", (Dossier / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (Dossier / "config").c_str(), 1);
        setenv("TLX_LOCK_DIR", (Dossier / "verrous").c_str(), 1);
        setenv("TLX_FICHIER_MOT_DE_PASSE_SPR", (Dossier / "spr").c_str(), 1);
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        TApplicationQt::InstallerFabriqueQt(Module->CreerApplication);
        Qt = std::make_unique<TApplicationQt>(argc, argv);
        TApplicationQt::InstallerFabriqueQt(nullptr);
        ASSERT_EQ(Module->Demarrer(), 0);
        DefinirModuleFenetresProgramme(Module);
        InstallerProcedurePatience(Module->ExecuterAvecPatience);
        InstallerCreationPatience(Module->CreerPatienceSkinnee);
    }
    void TearDown() override {
        Proxies.clear();
        Clients.clear();
        InstallerProcedurePatience(nullptr);
        InstallerCreationPatience(nullptr);
        DefinirModuleFenetresProgramme(nullptr);
        if (Module) Module->Arreter();
        // The piloting connection's sockets are deleted later, by the loop: before the
        // application goes, not after.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Qt.reset();
        platform::ReleaseInstances();
        TSingletonDictionnaireExtensions::ViderExtensions();
        for (const char* v :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TLX_LOCK_DIR", "TLX_FICHIER_MOT_DE_PASSE_SPR"})
            unsetenv(v);
        if (Serveur) {
            EXPECT_EQ(Serveur->Arreter(), 0);
        }
        Serveur.reset();
        fs::remove_all(Dossier);
    }

    // The executable's event journal (what a failed step of its own says).
    std::string JournalServeur() const {
        std::ifstream f(Dossier / "data" / "Veltrane" / "tlxserveur" / "JournalEvenements" / "Journal.log");
        const std::string tout{std::istreambuf_iterator<char>(f), {}};
        return tout.substr(tout.size() > 3000 ? tout.size() - 3000 : 0);
    }
    fs::path DossierDonnees() const { return Dossier / "data" / "Veltrane" / "TLX" / "SERVEUR"; }
    TClientServeurEssai& Connecte(const String& ALogin, const String& AMotDePasse) {
        Clients.push_back(std::make_unique<TClientServeurEssai>(PortTcp));
        TClientServeurEssai& client = *Clients.back();
        EXPECT_NE(client.Connexion, 0);
        EXPECT_EQ(client.SeConnecter(ALogin, AMotDePasse, DemandeModif), AutoriseModif);
        return client;
    }
    TClientServeurEssai& Spr() { return Connecte(u"SPR", FromUtf8(cMotDePasseBoutEnBout)); }
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient, const TGUID& AListe, int32_t AInterlocuteur = 1) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(AInterlocuteur, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), AListe))
                .get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    uint32_t CreerLigne(TClientServeurEssai& AClient) {
        const TGUID liste =
            ServiceDistant<IServiceBasePubliee>(AClient, TGUID{})->IdentifiantReseauBasePubliee();
        uint32_t cree = 0;
        ServiceDistant<IServiceInformationBase>(AClient, liste)->Creer(IBO_ImportSCO, cree);
        return cree;
    }
    // The base a client takes, as the server sends it.
    std::unique_ptr<TCoupleBrvEssai> BaseRecue(TClientServeurEssai& AClient) {
        const TBytes recu =
            TTransfertsBoutEnBout(AClient).Telecharger(std::make_unique<TInfosProductionFluxNetBase>());
        ComPtr<IResultat> resultat;
        return BaseRecueBoutEnBout(recu, Dossier / "recue.tlx", resultat);
    }
    String BaseServie() {
        String nom;
        ServiceDistant<IServiceInfosFichiersServeur>(Spr(), TGUID{})->NomCompletBaseEnMemoire(nom);
        Deconnecter();
        return nom;
    }
    void Deconnecter() {
        Proxies.clear();
        Clients.clear();
    }
    std::set<fs::path> Fichiers() const {
        std::set<fs::path> f;
        for (const auto& e : fs::recursive_directory_iterator(Dossier / "data"))
            if (e.is_regular_file()) f.insert(e.path());
        return f;
    }

    const TlxModuleFenetres* Module = nullptr;
    fs::path Dossier;
    uint16_t PortTcp = 0, PortUdp = 0;
    std::unique_ptr<TProcessusServeurBoutEnBout> Serveur;
    int argc = 1;
    char nom[8] = "test";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

// The body runs once the window shows and its box is answered: not from inside the box's own
// loop, which could only end after the body did, nor from inside a question the window waits
// on. Given up after a bound (the body then fails).
// It lives in the test's scope, around the program's loop.
class TQuandFenetrePrete {
public:
    explicit TQuandFenetrePrete(std::function<void()> ACorps)
        : FCorps(std::move(ACorps)), FFin(std::chrono::steady_clock::now() + std::chrono::seconds(30)) {
        TApplicationQt::Poster([this] { Essayer(); });
    }

private:
    void Essayer() {
        bool boite = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            boite |= w->isVisible() && w->objectName() == QLatin1String("BoiteConnexionPilotage");
        auto* distant = dynamic_cast<TAdministrationServeurDistant*>(AdministrationFenetreOuverte());
        const bool prete = !boite && FenetrePilote() && FenetrePilote()->isVisible() &&
                           !QApplication::activeModalWidget() && distant && !distant->EnAttente();
        if (!prete && std::chrono::steady_clock::now() < FFin) {
            QTimer::singleShot(10, [this] { Essayer(); });
            return;
        }
        FCorps();
    }
    std::function<void()> FCorps;
    std::chrono::steady_clock::time_point FFin;
};

// Whatever fails in a test's body, the window closes, which ends the program's loop.
struct TFermeturePilotage {
    FenetrePilotage* Essai;
    QWidget* Fenetre;
    ~TFermeturePilotage() {
        Essai->Deconnecter();
        if (Fenetre) Fenetre->close();
        if (TApplicationQt* application = TApplicationQt::Instance()) application->Terminate();
    }
};

} // namespace

TEST_F(FenetrePilotage, TheWindowPilotsTheServerBesideItAndRestoresABackupWithoutOpeningTheBase) {
    const String baseServie = BaseServie();
    ASSERT_EQ(ExtractFileName(baseServie), u"BaseServeur.tlx");
    TRepondeurConnexionPilotage repondeur;
    repondeur.Comptes.push_back({QStringLiteral("SPR"), QString::fromUtf8(cMotDePasseBoutEnBout)});
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    TQuandFenetrePrete corps([&] {
        QWidget* fenetre = FenetrePilote();
        TFermeturePilotage fermeture{this, fenetre};
        ASSERT_TRUE(fenetre && fenetre->isVisible());
        auto* distant = dynamic_cast<TAdministrationServeurDistant*>(AdministrationFenetreOuverte());
        ASSERT_TRUE(distant) << "the window pilots the server that serves the base";
        EXPECT_EQ(repondeur.Boites, 1);
        EXPECT_TRUE(repondeur.Refus.isEmpty());
        auto* titre = fenetre->findChild<QLabel*>(QStringLiteral("LabelTitre"));
        ASSERT_TRUE(titre);
        EXPECT_TRUE(titre->text().startsWith(QStringLiteral("Serveur TLX - Base en service :")) &&
                    titre->text().endsWith(QStringLiteral("BaseServeur.tlx")))
            << titre->text().toStdString();
        auto pasOuverteIci = [&] {
            EXPECT_FALSE(NetBaseChargee(0));
            EXPECT_FALSE(ExtensionDe<IGestionBaseUtilisateurs>()) << "nor the user base";
            ComPtr<IServeur> local = ExtensionDe<IServeur>();
            EXPECT_FALSE(local && local->EstActif());
            EXPECT_FALSE(FichierOuvertSous(DossierDonnees()));
        };
        pasOuverteIci();

        const uint32_t avant = CreerLigne(Spr());
        ASSERT_NE(avant, 0u);
        Deconnecter();
        // A backup made now by the server, which then serves its base under another name.
        const std::set<fs::path> existants = Fichiers();
        ASSERT_TRUE(distant->Remplacer(u"", u"Copie.tlx", TypesActionAFaireAvant{eAAFA_Sauvegarde}))
            << ToUtf8(distant->DernierRefus());
        ASSERT_TRUE(essaitcp::Attendre(
            [&] { return ExtractFileName(distant->NomFichierBase()) == u"Copie.tlx"; }, 30))
            << ToUtf8(distant->DernierRefus()) << " / " << repondeur.Boites << " / "
            << PortTcpEnServiceIci(PortTcp);
        std::vector<fs::path> sauvegardes;
        for (const fs::path& f : Fichiers())
            if (!existants.contains(f) && f.extension() == ".tmp") sauvegardes.push_back(f);
        ASSERT_EQ(sauvegardes.size(), 1u);
        const uint32_t apres = CreerLigne(Spr());
        ASSERT_NE(apres, 0u);
        Deconnecter();

        // The backup restored: the clients reconnect to its rows.
        ASSERT_TRUE(distant->Remplacer(FromUtf8(sauvegardes.front().string()), u"Restauree.tlx", {}))
            << ToUtf8(distant->DernierRefus());
        ASSERT_TRUE(essaitcp::Attendre(
            [&] { return ExtractFileName(distant->NomFichierBase()) == u"Restauree.tlx"; }, 30));
        EXPECT_EQ(BaseServie(), ExtractFilePath(baseServie) + u"Restauree.tlx");
        {
            std::unique_ptr<TCoupleBrvEssai> recue = BaseRecue(Spr());
            ASSERT_TRUE(recue && recue->BaseXi);
            EXPECT_NE(recue->BaseXi->Informations->NumeroDeIdent(avant), 0u);
            EXPECT_EQ(recue->BaseXi->Informations->NumeroDeIdent(apres), 0u) << "made after the backup";
        }
        Deconnecter();
        Module->ActualiserFenetrePrincipale();
        EXPECT_TRUE(titre->text().endsWith(QStringLiteral("Restauree.tlx"))) << titre->text().toStdString();
        EXPECT_EQ(repondeur.Boites, 1) << "the account given once serves each reconnection";
        pasOuverteIci();

        // Its pages stand on this process's objects, which hold no base nor user base here: each
        // shows without them.
        if (auto* onglets = fenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets")))
            for (int i = 0; i < onglets->count(); ++i) {
                onglets->setCurrentIndex(i);
                essaitcp::Traiter(2);
            }
        EXPECT_TRUE(fenetre->isVisible());

        // The inactivity notice reaches the window: the windows it opened close.
        auto* secondaire = new QWidget(fenetre, Qt::Window);
        secondaire->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> suivie(secondaire);
        secondaire->show();
        GetApplicationVeltrane()->InvocateursMultiples().Creer<TNotifInactivite>().Invoquer();
        essaitcp::Traiter(5);
        EXPECT_TRUE(!suivie || !suivie->isVisible());
        EXPECT_TRUE(fenetre->isVisible());

        // The window's own restoration command opens over the base of the piloted server; the
        // lock, when it is on, opens with the password of the account given.
        repondeur.MotDePasseVerrou = QString::fromUtf8(cMotDePasseBoutEnBout);
        {
            auto* restaurer = fenetre->findChild<QAction*>(QStringLiteral("CmdRestaurerSauvegarde"));
            ASSERT_TRUE(restaurer && restaurer->isEnabled());
            restaurer->trigger();
            EXPECT_EQ(repondeur.Restaurations,
                      QStringList{QStringLiteral("Sauvegardes et archives de Restauree")})
                << repondeur.Messages.join(QLatin1Char('|')).toStdString();
        }
        {
            // Locked, it opens again with that password: this process has no super user to ask.
            ComPtr<IAdministrationAuthentification> authentification =
                ExtensionDe<IAdministrationAuthentification>();
            ComPtr<IVerrouillageAdministrationAuthentification> verrou =
                Supports<IVerrouillageAdministrationAuthentification>(authentification);
            ASSERT_TRUE(authentification && verrou);
            verrou->Verrouiller(true);
            const int avant = repondeur.BoitesVerrou;
            EXPECT_TRUE(authentification->Authentifier());
            EXPECT_EQ(repondeur.BoitesVerrou, avant + 1);
            EXPECT_FALSE(verrou->EstVerrouille());
        }

        // The server belongs to its own process: the activation button says so and changes
        // nothing, and the window that closes leaves it serving.
        auto* activation = fenetre->findChild<QPushButton*>(QStringLiteral("btnActivation"));
        ASSERT_TRUE(activation);
        activation->click();
        EXPECT_TRUE(
            repondeur.Messages.join(QLatin1Char('|')).contains(QString::fromStdU16String(SPilotageSansArret)))
            << repondeur.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(BaseServie(), ExtractFilePath(baseServie) + u"Restauree.tlx");
        parcouru = true;
        fenetre->close();
        EXPECT_FALSE(fenetre->isVisible());
        EXPECT_TRUE(PortTcpEnServiceIci(PortTcp));
    });
    application->Executer();
    OublierApplicationCourante();
    EXPECT_TRUE(parcouru);
}

TEST_F(FenetrePilotage, AnAccountWithoutTheAdministrationLevelIsRefusedByTheServerAndNothingChanges) {
    const String baseServie = BaseServie();
    {
        // A writer: he may change the school base, not administer the server.
        TClientServeurEssai& spr = Spr();
        const TGUID utilisateurs =
            ServiceDistant<IServiceBasePubliee>(spr, TGUID{}, cInterlocuteurUtilisateursPilotage)
                ->IdentifiantReseauBasePubliee();
        auto service = [&]<class I>(std::type_identity<I>) {
            return ServiceDistant<I>(spr, utilisateurs, cInterlocuteurUtilisateursPilotage);
        };
        uint32_t groupe = 0, utilisateur = 0, affectation = 0;
        service(std::type_identity<IServiceGroupeUtilisateurs>{})
            ->Creer(GA_Modif, u"Rédacteurs", {}, {}, groupe);
        TypeLoginChiffre login;
        login.DeChaine(u"redacteur");
        ComPtr<IServiceUtilisateur> comptes = service(std::type_identity<IServiceUtilisateur>{});
        comptes->Creer(u"", u"Rédacteur", u"Rémi", login, GU_Standard, utilisateur);
        TypeMotDePasseChiffre motDePasse;
        motDePasse.DeChaine(u"mot-de-passe-du-redacteur");
        comptes->ModifierMotDePasse(utilisateur, motDePasse);
        service(std::type_identity<IServiceAffectationUtilisateur>{})
            ->Creer(1, utilisateur, groupe, affectation);
        ASSERT_NE(affectation, 0u);
        Deconnecter();
    }
    TRepondeurConnexionPilotage repondeur;
    repondeur.Comptes.push_back({QStringLiteral("redacteur"), QStringLiteral("pas le bon")});
    repondeur.Comptes.push_back({QStringLiteral("redacteur"), QStringLiteral("mot-de-passe-du-redacteur")});
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    TQuandFenetrePrete corps([&] {
        QWidget* fenetre = FenetrePilote();
        TFermeturePilotage fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        auto* distant = dynamic_cast<TAdministrationServeurDistant*>(AdministrationFenetreOuverte());
        ASSERT_TRUE(distant);
        EXPECT_EQ(repondeur.Refus,
                  QStringList{QStringLiteral("Identifiant ou mot de passe refusé par le serveur.")})
            << "a wrong password is asked again with the reason";
        EXPECT_FALSE(distant->EnService()) << "the server tells him nothing";
        EXPECT_EQ(distant->DernierRefus(), SDroitsInsuffisants);

        EXPECT_FALSE(distant->Remplacer(u"", u"Autre.tlx", {}));
        EXPECT_EQ(distant->DernierRefus(), SDroitsInsuffisants);
        EXPECT_FALSE(distant->CreerBase(FromUtf8((DossierDonnees() / "Nouvelle.tlx").string())));
        EXPECT_EQ(distant->DernierRefus(), SDroitsInsuffisants);
        essaitcp::Traiter(20);
        EXPECT_EQ(BaseServie(), baseServie);
        for (const char* f : {"Autre.tlx", "Nouvelle.tlx"})
            EXPECT_FALSE(fs::exists(DossierDonnees() / f)) << f;
        EXPECT_FALSE(NetBaseChargee(0));
        parcouru = true;
    });
    application->Executer();
    OublierApplicationCourante();
    EXPECT_TRUE(parcouru);
}

// The piloting state of the table of every item (MenusFenetreEssai.h): the menus follow their
// rules over the piloted server's state, and every item enabled opens its window, runs its
// command, or says why it has nothing to act on here (the base is the piloted server's).
TEST_F(FenetrePilotage, EveryItemWhilePilotingFollowsItsRuleAndOpensItsWindowOrSaysWhy) {
    const fs::path unites = Dossier / "unites";
    fs::create_directories(unites);
    setenv("TLX_SYSTEMD_UNIT_DIR", unites.c_str(), 1);
    const bool debug = OptionsVeltrane.debug, debugCalcul = OptionsVeltrane.menu_debug_calcul;
    OptionsVeltrane.debug = OptionsVeltrane.menu_debug_calcul = true;
    TRepondeurConnexionPilotage repondeur;
    repondeur.Comptes.push_back({QStringLiteral("SPR"), QString::fromUtf8(cMotDePasseBoutEnBout)});
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    TQuandFenetrePrete corps([&] {
        QWidget* fenetre = FenetrePilote();
        TFermeturePilotage fermeture{this, fenetre};
        ASSERT_TRUE(fenetre && fenetre->isVisible());
        TTemoinFenetres temoin(fenetre);
        for (const TCasMenu& c : cCasMenus) {
            const char attendu = c.Etats[Pilotage];
            if (attendu == ' ') continue;
            SCOPED_TRACE(std::string(c.Item) + " / piloting");
            Module->ActualiserFenetrePrincipale();
            QAction* action = fenetre->findChild<QAction*>(QLatin1String(c.Item));
            ASSERT_TRUE(action);
            EXPECT_EQ(Montre(action), attendu != '-');
            if (attendu == '-') continue;
            EXPECT_EQ(action->isEnabled(), attendu == 'E');
            const std::string_view nom = c.Item;
            if (attendu != 'E' || !*c.Ouvre || nom == "CmdQuitter") continue;
            const QString ouvre = QString::fromUtf8(c.OuvrePilotage ? c.OuvrePilotage : c.Ouvre);
            if (ouvre != QLatin1String("*")) {
                action->trigger();
                essaitcp::Traiter(5);
                const QString ouvertes = temoin.Prendre() + QLatin1Char('|') + repondeur.Messages.join(QLatin1Char('|'));
                repondeur.Messages.clear();
                EXPECT_TRUE(ouvertes.contains(ouvre) || repondeur.Restaurations.contains(ouvre)) << ouvertes.toStdString();
                continue;
            }
            // The commands that run at once.
            if (nom == "cmdCaptureEcran") {
                QApplication::clipboard()->clear();
                action->trigger();
                EXPECT_FALSE(QApplication::clipboard()->image().isNull());
                continue;
            }
            action->trigger();
            essaitcp::Traiter(5);
            const QString ouvertes = temoin.Prendre() + QLatin1Char('|') + repondeur.Messages.join(QLatin1Char('|'));
            repondeur.Messages.clear();
            if (nom == "CmdActiverServeur") {
                EXPECT_TRUE(ouvertes.contains(QString::fromStdU16String(SPilotageSansArret))) << ouvertes.toStdString();
            } else if (nom == "CmdSauvegarderMaintenant" || nom.starts_with("CmdVerif") || nom == "CmdCorrigerbase") {
                EXPECT_TRUE(ouvertes.contains(QStringLiteral("Cette commande porte sur une base"))) << ouvertes.toStdString();
            }
            EXPECT_TRUE(fenetre->isVisible());
        }
        EXPECT_TRUE(PortTcpEnServiceIci(PortTcp)) << "the piloted server serves on";
        parcouru = true;
        fenetre->close();
    });
    application->Executer();
    OublierApplicationCourante();
    unsetenv("TLX_SYSTEMD_UNIT_DIR");
    OptionsVeltrane.debug = debug;
    OptionsVeltrane.menu_debug_calcul = debugCalcul;
    EXPECT_TRUE(parcouru);
}
