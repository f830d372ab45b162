#pragma once
// The window module in this process as the program runs it in window mode, over a real server:
// the fixture that starts it (settings, password file, free ports), the clients of the project's
// classes, and what answers or closes the windows the commands open.

#include "app/tests/ServeurReel.h"
#include "engine/violations/GestionViolationsBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "host/ApplicationQt.h"
#include "host/ApplicationVeltrane.h"
#include "host/ApplicationServeurTlx.h"
#include "host/ModeFenetres.h"
#include "host/ParametresProcessus.h"
#include "host/Patience.h"
#include "host/Programme.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/InstanceLock.h"
#include "server/application/ServicesInfosServeur.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/miseenservice/ServiceSystemeAdministration.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/taches/CopieBase.h"
#include "server/taches/TachesAuto.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "foundation/files/NomsFichiers.h"
#include "tables/common/ServicesBase.h"
#include "transport/Serveur.h"
#include "transport/invocation/Interlocuteurs.h"
#include "host/ChargeurModuleFenetres.h"
#include "ui/administration/VerrouillageAdmin.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/verification/ServiceVerifiables.h"
#include "data/verification/VerificateurBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Site.h"
#include "foundation/options/WinOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>
#include <utility>
#include <typeinfo>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>


namespace {

namespace fs = std::filesystem;
using namespace essai_serveur;

constexpr const char* cMotDePasse = "mot-de-passe-du-superviseur";

QWidget* FenetrePrincipale() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormServeurPrincipal")) return w;
    return nullptr;
}

class FenetreServeurEnService : public testing::Test {
public:
    void SetUp() override {
        std::string erreur;
        Module = ChargerModuleFenetres(TLX_DOSSIER_FENETRES, erreur);
        ASSERT_TRUE(Module) << erreur;
        Dossier = fs::temp_directory_path() / ("tlx-fenetre-serveur-" + std::to_string(getpid()));
        fs::remove_all(Dossier);
        fs::create_directories(Dossier / "verrous");
        {
            const mode_t ancien = umask(077);
            std::ofstream(Dossier / "spr") << cMotDePasse << "\n";
            umask(ancien);
        }
        setenv("XDG_DATA_HOME", (Dossier / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (Dossier / "config").c_str(), 1);
        setenv("TLX_LOCK_DIR", (Dossier / "verrous").c_str(), 1);
        setenv("TLX_FICHIER_MOT_DE_PASSE_SPR", (Dossier / "spr").c_str(), 1);
        PortTcp = essai_reel::PortLibreBoutEnBout(SOCK_STREAM);
        PortUdp = essai_reel::PortLibreBoutEnBout(SOCK_DGRAM);
        const fs::path config = Dossier / "config" / "Veltrane" / "TLX" / "SERVEUR";
        fs::create_directories(config);
        for (fs::path p = config; p != Dossier; p = p.parent_path())
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
        const mode_t ancien = umask(077);
        // The settings file is named after the executable: this test's.
        const std::string fichier = fs::read_symlink("/proc/self/exe").filename().string() + ".xcfg";
        std::ofstream(config / fichier)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"22.0.1.11\">"
            << "<ParametresConnexionServeur VERSION=\"1\"><DeconnexionClientsTcpMorts>false</DeconnexionClientsTcpMorts>"
            << "<ActivationUDP>true</ActivationUDP><PortUDP>" << PortUdp << "</PortUDP><PortTCP>" << PortTcp
            << "</PortTCP></ParametresConnexionServeur></ROOT>\n";
        umask(ancien);
        DefinirParametresProcessus({u"/opt/tlx/tlxserveur"});
        RecreerServiceNTVeltrane();
        DefinirCodeSortie(0);
        // As the program's entry does in window mode.
        TApplicationQt::InstallerFabriqueQt(Module->CreerApplication);
        Qt = std::make_unique<TApplicationQt>(argc, argv);
        TApplicationQt::InstallerFabriqueQt(nullptr);
        ASSERT_TRUE(qobject_cast<QApplication*>(QCoreApplication::instance()));
        ASSERT_EQ(Module->Demarrer(), 0);
        DefinirModuleFenetresProgramme(Module);
        InstallerProcedurePatience(Module->ExecuterAvecPatience);
        InstallerCreationPatience(Module->CreerPatienceSkinnee);
        // The end of the program's loop ends the windows' own loops.
        TApplicationQt::InstallerFinFenetres(Module->FinirFenetres);
    }
    void TearDown() override {
        Clients.clear();
        TApplicationQt::InstallerFinFenetres(nullptr);
        InstallerProcedurePatience(nullptr);
        InstallerCreationPatience(nullptr);
        DefinirModuleFenetresProgramme(nullptr);
        if (Module) Module->Arreter();
        Qt.reset();
        platform::ReleaseInstances();
        TSingletonDictionnaireExtensions::ViderExtensions();
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "TLX_LOCK_DIR", "TLX_FICHIER_MOT_DE_PASSE_SPR"})
            unsetenv(v);
        fs::remove_all(Dossier);
    }

    // A test's body, run once the window's start-up sequence has run (at the loop's first turn
    // after its first show).
    // The console starts locked: unless the test is the lock's, it is opened first, as the
    // administrator's password would.
    static void PosterApresDemarrage(std::function<void()> ACorps, bool ADeverrouiller = true) {
        TApplicationQt::Poster([ACorps = std::move(ACorps), ADeverrouiller]() mutable {
            TApplicationQt::Poster([ACorps = std::move(ACorps), ADeverrouiller]() mutable {
                if (ADeverrouiller)
                    if (ComPtr<IVerrouillageAdministrationAuthentification> verrou =
                            Supports<IVerrouillageAdministrationAuthentification>(ExtensionDe<IAdministrationAuthentification>()))
                        verrou->Verrouiller(false);
                ACorps();
            });
        });
    }
    // The server's program with its window, ACorps run on the window once it has started; the
    // window closes and the program ends whatever ACorps does. The window's authentication
    // follows the current application, as in the program.
    void ParcourirFenetre(const std::function<void(QWidget*)>& ACorps);
    TClientServeurEssai& NouveauClient() {
        Clients.push_back(std::make_unique<TClientServeurEssai>(PortTcp));
        return *Clients.back();
    }
    // The base-operation log of the base in service, through the published base's list.
    template <class I>
    ComPtr<I> ServiceDistant(TClientServeurEssai& AClient, const TGUID& AListe) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(1, &AClient.Point, GenreCommunicationTcp, AClient.Connexion, interlocuteur);
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(I::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), AListe)).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    uint32_t CreerLigne(TClientServeurEssai& AClient) {
        const TGUID liste = ServiceDistant<IServiceBasePubliee>(AClient, TGUID{})->IdentifiantReseauBasePubliee();
        uint32_t cree = 0;
        ServiceDistant<IServiceInformationBase>(AClient, liste)->Creer(IBO_ImportSCO, cree);
        return cree;
    }
    // The clients gone, until the server counts no user connected.
    void Deconnecter() {
        Proxies.clear();
        Clients.clear();
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        if (!serveur) return;
        essaitcp::Attendre([&] {
            TypeCompteursConnexionsProfil compteurs{};
            serveur->CompterConnexionsProfil(compteurs);
            return ComptesArretServeur(compteurs).Utilisateurs == 0;
        });
    }

    const TlxModuleFenetres* Module = nullptr;
    fs::path Dossier;
    uint16_t PortTcp = 0, PortUdp = 0;
    int argc = 1;
    char nom[8] = "test";
    char unitTests[12] = "-UnitTests";
    char* argv[3] = {nom, nullptr, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
    std::vector<std::unique_ptr<TClientServeurEssai>> Clients;
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

// Whatever fails in a test's body, the program's loop ends (the clients gone first) and the
// window closes, asking nothing then.
struct TFermeture {
    FenetreServeurEnService* Essai;
    QWidget* Fenetre;
    ~TFermeture() {
        Essai->Deconnecter();
        if (TApplicationQt* application = TApplicationQt::Instance()) application->Terminate();
        if (Fenetre) Fenetre->close();
    }
};

inline void FenetreServeurEnService::ParcourirFenetre(const std::function<void(QWidget*)>& ACorps) {
    auto application = CreerApplication<TApplicationServeurTlx>();
    DeclarerApplicationCourante(application.get());
    application->FOnIdleSupplementaire = {};
    bool parcouru = false;
    PosterApresDemarrage([&] {
        QWidget* fenetre = FenetrePrincipale();
        TFermeture fermeture{this, fenetre};
        ASSERT_TRUE(fenetre);
        ACorps(fenetre);
        parcouru = true;
    });
    application->Executer();
    OublierApplicationCourante();
    EXPECT_TRUE(parcouru) << "the window's start-up ran the test";
}

} // namespace

namespace {

// The modal windows the commands open, answered in turn: a file dialog gets its file typed and
// accepted, a box the button of that caption clicked. The texts of the boxes are noted.
class TRepondeurModal : public QObject {
public:
    struct TReponse {
        bool Fichier;
        QString Valeur;
        // Run on the window before its button is clicked (what a user does in it first).
        std::function<void(QWidget*)> Avant;
    };
    TRepondeurModal() {
        // A box may be shown again for the next message: each show counts.
        qApp->installEventFilter(this);
        FTimer.setInterval(2);
        connect(&FTimer, &QTimer::timeout, this, [this] { Repondre(); });
        FTimer.start();
    }
    void Fichier(const QString& AChemin) { FReponses.push_back({true, AChemin, {}}); }
    void Bouton(const QString& ACaption, std::function<void(QWidget*)> AAvant = {}) {
        FReponses.push_back({false, ACaption, std::move(AAvant)});
    }
    bool Fini() const { return FReponses.empty(); }
    QStringList Textes;
    // What each file dialog proposed before it was answered: its folder and the name typed.
    QStringList Proposes;

private:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        if (AEvenement->type() == QEvent::Show && AObjet->isWidgetType() && static_cast<QWidget*>(AObjet)->isWindow())
            ++FMontrees[static_cast<QWidget*>(AObjet)];
        return false;
    }
    void Cliquer(QPushButton* ABouton) {
        // As the window manager does for a box that opens (offscreen, nothing does).
        QWidget* boite = ABouton->window();
        boite->activateWindow();
        QApplication::setActiveWindow(boite);
        // Out of this timer's call: a window the click opens runs a loop of its own, in which
        // this timer must fire again to answer it.
        QPointer<QPushButton> bouton(ABouton);
        FClicEnAttente = true;
        FClicPris = false;
        QObject::disconnect(FConnexionClic);
        FConnexionClic = connect(ABouton, &QAbstractButton::clicked, this, [this] { FClicPris = true; });
        QTimer::singleShot(0, ABouton, [this, bouton] {
            FClicEnAttente = false;
            if (bouton) QTest::mouseClick(bouton, Qt::LeftButton);
        });
    }
    // Shown since it was answered last (or never answered).
    bool AttendReponse(QWidget* AFenetre) const {
        return FMontrees.value(AFenetre) != FRepondues.value(AFenetre, -1);
    }
    void Repondre() {
        if (FClicEnAttente) return;
        // A click the box did not take (it was not the active window yet) is made again.
        if (FClic && !FClicPris && FClic->window()->isVisible() && QApplication::activeModalWidget() == FClic->window() &&
            !AttendReponse(FClic->window())) {
            Cliquer(FClic);
            return;
        }
        FClic = nullptr;
        // The modal window shown, the wait screen aside (it is no question, and may come over the
        // box): the active one, else one not answered yet. One answered stays answered while it
        // goes (the work its button started may run before it is hidden).
        auto question = [this](QWidget* w) {
            return w && w->isVisible() && w->windowModality() != Qt::NonModal && AttendReponse(w) &&
                   std::string_view(typeid(*w).name()).find("TFichePatience") == std::string_view::npos;
        };
        QWidget* modale = question(QApplication::activeModalWidget()) ? QApplication::activeModalWidget() : nullptr;
        if (!modale)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (question(w)) modale = w;
        if (!modale) return;
        FRepondues[modale] = FMontrees.value(modale);
        if (FReponses.empty()) {
            // Not awaited: noted and closed, so that the test goes on to its end.
            QStringList textes;
            for (QLabel* l : modale->findChildren<QLabel*>()) textes << l->text();
            for (QPushButton* b : modale->findChildren<QPushButton*>()) textes << b->text();
            ADD_FAILURE() << "unexpected " << modale->windowTitle().toStdString() << ": "
                          << textes.join(QLatin1Char('|')).toStdString() << " after " << Textes.join(QLatin1Char('|')).toStdString();
            if (auto* dialogue = qobject_cast<QDialog*>(modale))
                dialogue->reject();
            else
                modale->close();
            return;
        }
        const TReponse reponse = FReponses.front();
        FReponses.erase(FReponses.begin());
        if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
            EXPECT_TRUE(reponse.Fichier) << "a file dialog where a box was awaited";
            auto* edit = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            Proposes << QDir(dialogue->directory().absolutePath()).filePath(edit ? edit->text() : QString());
            dialogue->selectFile(reponse.Valeur);
            if (edit) edit->setText(reponse.Valeur);
            // Out of this timer's call: a box the dialog asks first (replace a file?) must be answered.
            QMetaObject::invokeMethod(dialogue, "accept", Qt::QueuedConnection);
            return;
        }
        Textes << modale->windowTitle();
        for (QLabel* l : modale->findChildren<QLabel*>()) Textes << l->text();
        if (reponse.Avant) {
            modale->activateWindow();
            QApplication::setActiveWindow(modale);
            reponse.Avant(modale);
        }
        QPushButton* clic = nullptr;
        for (QPushButton* b : modale->findChildren<QPushButton*>())
            if (b->text() == reponse.Valeur) clic = b;
        EXPECT_TRUE(clic && !reponse.Fichier) << "no button " << reponse.Valeur.toStdString() << " in "
                                              << Textes.join(QLatin1Char('|')).toStdString();
        if (clic) {
            FClic = clic;
            Cliquer(clic);
        }
        else if (auto* dialogue = qobject_cast<QDialog*>(modale))
            dialogue->reject();
    }
    std::vector<TReponse> FReponses;
    QPointer<QPushButton> FClic;
    QHash<QWidget*, int> FMontrees, FRepondues;
    bool FClicEnAttente = false;
    bool FClicPris = false;
    QMetaObject::Connection FConnexionClic;
    QTimer FTimer;
};

// Started by the test tools: closing a modified base asks nothing.
class FenetreServeurMenus : public FenetreServeurEnService {
public:
    FenetreServeurMenus() {
        argv[1] = unitTests;
        argc = 2;
    }
};

void Declencher(QWidget* AFenetre, const char* AItem) {
    auto* action = AFenetre->findChild<QAction*>(QLatin1String(AItem));
    ASSERT_TRUE(action) << AItem;
    ASSERT_TRUE(action->isEnabled()) << AItem;
    action->trigger();
}

bool LigneLue(uint32_t AIdent) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    auto* base = liste ? dynamic_cast<TBaseXiBrv*>(liste->GetBaseXi(0)) : nullptr;
    return base && base->XiInformationBase() && base->XiInformationBase()->NumeroDeIdent(AIdent) != 0;
}

} // namespace

namespace {

// The modal windows the commands open, each noted by its object name and closed (the wait
// screen aside).
class TFermeurModales : public QObject {
public:
    TFermeurModales() {
        FTimer.setInterval(2);
        connect(&FTimer, &QTimer::timeout, this, [this] { Fermer(); });
        FTimer.start();
    }
    // The names noted since the last call.
    QStringList Prendre() { return std::exchange(FNoms, {}); }

private:
    void Fermer() {
        auto modale = [](QWidget* w) {
            return w && w->isVisible() && w->windowModality() != Qt::NonModal &&
                   std::string_view(typeid(*w).name()).find("TFichePatience") == std::string_view::npos;
        };
        QWidget* m = modale(QApplication::activeModalWidget()) ? QApplication::activeModalWidget() : nullptr;
        if (!m)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (modale(w)) m = w;
        if (!m) return;
        // A box without a name by its class, and the texts it shows.
        if (m != FDerniere) {
            QString nom = m->objectName().isEmpty() ? QString::fromLatin1(typeid(*m).name()) : m->objectName();
            for (QLabel* l : m->findChildren<QLabel*>())
                if (!l->text().isEmpty() && m->objectName().isEmpty()) nom += QLatin1Char(':') + l->text();
            FNoms << nom;
        }
        FDerniere = m;
        if (auto* dialogue = qobject_cast<QDialog*>(m))
            dialogue->reject();
        else
            m->close();
    }
    QStringList FNoms;
    QPointer<QWidget> FDerniere;
    QTimer FTimer;
};

// The object name of the page the current tab shows; empty when none.
QString PageCourante(QWidget* AFenetre) {
    auto* onglets = AFenetre->findChild<QTabWidget*>(QStringLiteral("ControleOnglets"));
    QWidget* feuille = onglets ? onglets->currentWidget() : nullptr;
    if (!feuille) return {};
    for (QObject* o : feuille->children()) {
        if (!o->isWidgetType()) continue;
        // The page scrolls in its sheet: the one the sheet's scroll area holds, while it shows.
        if (auto* d = qobject_cast<QScrollArea*>(o); d && d->objectName() == QStringLiteral("DefilementPage")) {
            if (!d->isHidden() && d->widget()) return d->widget()->objectName();
            continue;
        }
        return o->objectName();
    }
    return {};
}

} // namespace
