#include "ui/branchement/PagesServeurPrincipal.h"

#include "data/persistence/NetBase.h"
#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "ui/administration/FrameBaseUtilisateur.h"
#include "ui/administration/FrameConflitsBUCopieBU.h"
#include "ui/administration/ParamSecuGestion.h"
#include "ui/administration/ParamConnexions.h"
#include "ui/administration/SecuriteControle.h"
#include "ui/administration/UtilisateursConnectes.h"
#include "ui/branchement/ServeurFenetrePrincipale.h"
#include "ui/controls/VqbsSkinPageControl.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/BasesUtilisateurs.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/GestionBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace serveur_fenetre;

// A tab's displays, each a frame built when it is chosen and freed when another is. A frame keeps
// its own size in a window smaller than it, the display scrolling.
class TPageAffichages : public QWidget {
public:
    using TCreation = std::function<QWidget*(QWidget* AParent)>;
    TPageAffichages(QWidget* AParent, const char* ANom, const char* ANomAffichages) : QWidget(AParent) {
        setObjectName(QLatin1String(ANom));
        auto* colonne = new QVBoxLayout(this);
        colonne->setContentsMargins(0, 0, 0, 0);
        FAffichages = new TVqbsSkinPageControl(this);
        FAffichages->setObjectName(QLatin1String(ANomAffichages));
        colonne->addWidget(FAffichages);
        connect(FAffichages, &QTabWidget::currentChanged, this, [this](int AIndex) { Montrer(AIndex); });
    }
    // ANom names the sheet, and so its tab.
    void Ajouter(const char* ANom, const QString& ALibelle, const QString& AIndication, TCreation ACreation) {
        auto* feuille = new TVqbsSkinTabSheet(FAffichages);
        feuille->setObjectName(QLatin1String(ANom));
        auto* disposition = new QVBoxLayout(feuille);
        disposition->setContentsMargins(0, 0, 0, 0);
        auto* defilement = new QScrollArea(feuille);
        defilement->setFrameShape(QFrame::NoFrame);
        defilement->setWidgetResizable(true);
        // The sheet's own background shows behind the frame.
        defilement->viewport()->setAutoFillBackground(false);
        disposition->addWidget(defilement);
        FDefilements.push_back(defilement);
        FCreations.push_back(std::move(ACreation));
        const int index = FAffichages->addTab(feuille, ALibelle);
        FAffichages->setTabToolTip(index, AIndication);
    }
    void Demarrer() { Montrer(FAffichages->currentIndex()); }

private:
    void Montrer(int AIndex) {
        delete FFrame;
        FFrame = nullptr;
        if (AIndex < 0 || size_t(AIndex) >= FCreations.size() || !FCreations[size_t(AIndex)]) return;
        QScrollArea* defilement = FDefilements[size_t(AIndex)];
        FFrame = FCreations[size_t(AIndex)](defilement);
        if (!FFrame) return;
        FFrame->setAutoFillBackground(false);
        defilement->setWidget(FFrame);
        FFrame->show();
    }

    TVqbsSkinPageControl* FAffichages;
    std::vector<TCreation> FCreations;
    std::vector<QScrollArea*> FDefilements;
    QWidget* FFrame = nullptr;
};

// The users' tab: the groups with their rights, the groups with their users, and, while the open
// base keeps copies of users, the summary of those copies against the server's user base.
QWidget* PageAdministrationUtilisateurs(QWidget* AParent, std::shared_ptr<const TContexteAdministrationUtilisateurs> AContexte) {
    auto* page = new TPageAffichages(AParent, "PageAdministrationUtilisateurs", "AffichagesAdministration");
    page->Ajouter("FeuilleGroupes", QStringLiteral("Groupes d'utilisateurs"),
                  QStringLiteral("Afficher les groupes d'utilisateurs et les autorisations"),
                  [AContexte](QWidget* AFeuille) -> QWidget* {
                      if (!AContexte) return nullptr;
                      auto* frame = new TFrameBaseUtilisateurGroupes(AFeuille, *AContexte);
                      frame->setObjectName(QStringLiteral("FrameBaseUtilisateurGroupes"));
                      return frame;
                  });
    page->Ajouter("FeuilleUtilisateurs", QStringLiteral("Utilisateurs"), QStringLiteral("Afficher les utilisateurs"),
                  [AContexte](QWidget* AFeuille) -> QWidget* {
                      if (!AContexte) return nullptr;
                      auto* frame = new TFrameBaseUtilisateurUtilisateurs(AFeuille, *AContexte);
                      frame->setObjectName(QStringLiteral("FrameBaseUtilisateurUtilisateurs"));
                      return frame;
                  });
    if (auto recapitulatif = RecapitulatifBaseOuverte(AContexte ? AContexte->Base : nullptr))
        page->Ajouter("FeuilleRecapitulatif", QStringLiteral("Récapitulatif des utilisateurs de la base"),
                      QStringLiteral("Afficher le récapitulatif des utilisateurs de la base"),
                      [recapitulatif](QWidget* AFeuille) -> QWidget* {
                          QWidget* frame = recapitulatif(AFeuille);
                          if (frame) frame->setObjectName(QStringLiteral("FrameConflitsBUCopieBU"));
                          return frame;
                      });
    page->Demarrer();
    return page;
}

// The security tab: the addresses that may connect (its default view), and the connections.
QWidget* PageSecurite(QWidget* AParent) {
    auto* page = new TPageAffichages(AParent, "PageParametresSecurite", "AffichagesSecurite");
    page->Ajouter("FeuilleGestionAdresses", QStringLiteral("Gestion des adresses"),
                  QStringLiteral("Gérer les adresses IP pouvant se connecter"),
                  [](QWidget* AFeuille) -> QWidget* {
                      auto* frame = new TFrameParamSecuGestion(ExtensionDe<IAdminParametresSecuriteClientServeur>().get(),
                                                               Serveur(), AFeuille);
                      frame->setObjectName(QStringLiteral("FrameParamSecuGestion"));
                      return frame;
                  });
    page->Ajouter("FeuilleConnexions", QStringLiteral("Voir les connexions"), QStringLiteral("Afficher les connexions"),
                  [](QWidget* AFeuille) -> QWidget* {
                      auto* frame = new TFrameParamSecuControle(ExtensionDe<IAdminParametresSecuriteClientServeur>().get(),
                                                                Serveur(), AFeuille);
                      frame->setObjectName(QStringLiteral("FrameParamSecuControle"));
                      return frame;
                  });
    page->Demarrer();
    return page;
}

// The console's session made by the users' page, freed with the last display that uses it: a
// display replaced by another goes at the loop's next turn, maybe after the window, and the
// session's memory would stay behind a reference still held.
TBaseUtilisateurDApplicationTlx* g_sessionConsole = nullptr;

void LibererSessionConsole() {
    if (!g_sessionConsole) return;
    if (TBasesUtilisateurs::GetBaseUtilisateurS(TBasesUtilisateurs::IndexApplication) == g_sessionConsole) {
        TBasesUtilisateurs::Enlever(TBasesUtilisateurs::IndexApplication);
        delete g_sessionConsole;
    }
    g_sessionConsole = nullptr;
}

// Frees the console's session when the last context that uses it goes.
struct TGardeSessionConsole {
    ~TGardeSessionConsole() { LibererSessionConsole(); }
};
std::weak_ptr<TGardeSessionConsole> g_gardeSessionConsole;

// The context with what it points to; the session's guard first, so that it goes last.
struct TContexteUtilisateursPossede {
    std::shared_ptr<TGardeSessionConsole> Garde;
    ComPtr<IAdministrationBaseUtilisateur> Administration;
    std::unique_ptr<TServicesAdministrationUtilisateurs> Services;
    TContexteAdministrationUtilisateurs Contexte;
};

} // namespace

std::function<QWidget*(QWidget* AParent)> RecapitulatifBaseOuverte(TBaseXiUtilisateurs* AUtilisateurs) {
    // The copies are changed through the school base's own services.
    auto services = std::make_shared<TServicesAdministrationUtilisateurs>(SourceDeListe(ServicesBaseOuverte()));
    // A user's preferences file lies beside the open base, under his Ident; none before it is saved.
    const TCheminPreferencesUtilisateur preferences = [](uint32_t AIdentUtilisateur) {
        TNetBase* base = NetBaseOuverte();
        return base && !base->NomFichier().empty()
                   ? base->NomFichierParametresUtilisateur(0, AIdentUtilisateur, uint8_t(PVQ_TLX))
                   : String();
    };
    auto recapitulatif = RecapitulatifDeBase(BaseOuverte(), AUtilisateurs, services.get(), preferences);
    if (!recapitulatif) return {};
    return [recapitulatif, services](QWidget* AParent) { return recapitulatif(AParent); };
}

std::shared_ptr<const TContexteAdministrationUtilisateurs> ContexteUtilisateursServeur() {
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    TBaseXiUtilisateurs* base = gestion ? gestion->GetBaseXi() : nullptr;
    auto possede = std::make_shared<TContexteUtilisateursPossede>();
    // The console's session on the user base, made at its first use: the super user, whom the
    // console's authentication stands for (the registry of user bases holds it; the window's
    // end frees it).
    if (base && !ExtensionDe<IAdministrationBaseUtilisateur>()) {
        g_sessionConsole = new TBaseUtilisateurDApplicationTlx;
        g_sessionConsole->LoginDirect(false);
    }
    if (g_sessionConsole) {
        possede->Garde = g_gardeSessionConsole.lock();
        if (!possede->Garde) g_gardeSessionConsole = possede->Garde = std::make_shared<TGardeSessionConsole>();
    }
    possede->Administration = ExtensionDe<IAdministrationBaseUtilisateur>();
    if (!base || !possede->Administration) return nullptr;
    // The list the user base publishes to its clients while its file is open, else its own.
    TNetBaseUtilisateurs* stockee = gestion->GetNetBase();
    IListeServicesInvocables* liste = stockee && stockee->ListeServicesPropre() ? stockee->ListeServicesPropre()
                                                                                : static_cast<TBaseXi*>(base)->ListeServices();
    // Each change in one transaction of the user base, as a client's call: a change the disk
    // cannot take is refused and taken back, never answered as done.
    const TEnveloppeAppelsUtilisateurs enveloppe = [gestion](const std::function<void()>& AAppel) {
        if (TNetBaseUtilisateurs* net = gestion->GetNetBase())
            net->AppelerEnTransaction(AAppel);
        else
            AAppel();
    };
    possede->Services = std::make_unique<TServicesAdministrationUtilisateurs>(SourceDeListe(liste), enveloppe);
    possede->Contexte = {base, possede->Administration.get(), possede->Services.get()};
    return std::shared_ptr<const TContexteAdministrationUtilisateurs>(possede, &possede->Contexte);
}

void BrancherPagesServeurPrincipal(TFormServeurPrincipal& AFiche, TFournisseurContexteUtilisateurs AContexte) {
    if (!AContexte) AContexte = ContexteUtilisateursServeur;
    // A session whose displays are all gone goes with the window; else with the last of them.
    QObject::connect(&AFiche, &QObject::destroyed, [] {
        if (g_gardeSessionConsole.expired()) LibererSessionConsole();
    });
    AFiche.DefinirPage(TypeOngletServeur::Administration,
                       [AContexte](QWidget* AParent) { return PageAdministrationUtilisateurs(AParent, AContexte()); });
    AFiche.DefinirPage(TypeOngletServeur::Securite, [](QWidget* AParent) { return PageSecurite(AParent); });
    AFiche.DefinirPage(TypeOngletServeur::Connexion, [](QWidget* AParent) -> QWidget* {
        auto* frame = new TFrameParamConnexions(Serveur(), ExtensionDe<IGestionBaseDemarrageServeur>().get(),
                                                ExtensionDe<IStockageParametresConnexionServeur>().get(), AParent);
        frame->setObjectName(QStringLiteral("FrameParamConnexions"));
        return frame;
    });
    AFiche.DefinirPage(TypeOngletServeur::ServeurActif, [](QWidget* AParent) -> QWidget* {
        IServeur* serveur = Serveur();
        if (!serveur) return nullptr;
        ComPtr<IActionAffichageUtilisateurConnecte> action(new TActionUtilisateursConnectesServeur(serveur, false));
        auto* frame = new TFrameUtilisateursConnectesServeur(action.get(), AParent);
        frame->setObjectName(QStringLiteral("FrameUtilisateursConnectesServeur"));
        return frame;
    });
}
