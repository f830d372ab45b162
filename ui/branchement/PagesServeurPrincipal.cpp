#include "ui/branchement/PagesServeurPrincipal.h"

#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "ui/administration/FrameBaseUtilisateur.h"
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

#include <QVBoxLayout>

namespace {

using namespace serveur_fenetre;

// The users' tab: the groups with their rights, or the groups with their users; the frame of
// the display chosen is built when it is chosen.
class TPageAdministrationUtilisateurs : public QWidget {
public:
    TPageAdministrationUtilisateurs(QWidget* AParent, std::shared_ptr<const TContexteAdministrationUtilisateurs> AContexte)
        : QWidget(AParent), FContexte(std::move(AContexte)) {
        setObjectName(QStringLiteral("PageAdministrationUtilisateurs"));
        auto* colonne = new QVBoxLayout(this);
        colonne->setContentsMargins(0, 0, 0, 0);
        FAffichages = new TVqbsSkinPageControl(this);
        FAffichages->setObjectName(QStringLiteral("AffichagesAdministration"));
        for (const char* nom : {"Groupes d'utilisateurs", "Utilisateurs"}) {
            auto* feuille = new TVqbsSkinTabSheet(FAffichages);
            auto* disposition = new QVBoxLayout(feuille);
            disposition->setContentsMargins(0, 0, 0, 0);
            FAffichages->addTab(feuille, QString::fromUtf8(nom));
        }
        colonne->addWidget(FAffichages);
        connect(FAffichages, &QTabWidget::currentChanged, this, [this](int AIndex) { Montrer(AIndex); });
        Montrer(0);
    }

private:
    void Montrer(int AIndex) {
        delete FFrame;
        FFrame = nullptr;
        if (!FContexte) return;
        QWidget* feuille = FAffichages->widget(AIndex);
        if (AIndex == 0) {
            FFrame = new TFrameBaseUtilisateurGroupes(feuille, *FContexte);
            FFrame->setObjectName(QStringLiteral("FrameBaseUtilisateurGroupes"));
        } else {
            FFrame = new TFrameBaseUtilisateurUtilisateurs(feuille, *FContexte);
            FFrame->setObjectName(QStringLiteral("FrameBaseUtilisateurUtilisateurs"));
        }
        feuille->layout()->addWidget(FFrame);
        FFrame->show();
    }

    std::shared_ptr<const TContexteAdministrationUtilisateurs> FContexte;
    TVqbsSkinPageControl* FAffichages;
    TFrameBaseUtilisateur* FFrame = nullptr;
};

// The console's session made by the users' page, freed with the window.
TBaseUtilisateurDApplicationTlx* g_sessionConsole = nullptr;

void LibererSessionConsole() {
    if (!g_sessionConsole) return;
    if (TBasesUtilisateurs::GetBaseUtilisateurS(TBasesUtilisateurs::IndexApplication) == g_sessionConsole) {
        TBasesUtilisateurs::Enlever(TBasesUtilisateurs::IndexApplication);
        delete g_sessionConsole;
    }
    g_sessionConsole = nullptr;
}

// The context with what it points to.
struct TContexteUtilisateursPossede {
    ComPtr<IAdministrationBaseUtilisateur> Administration;
    std::unique_ptr<TServicesAdministrationUtilisateurs> Services;
    TContexteAdministrationUtilisateurs Contexte;
};

} // namespace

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
    possede->Administration = ExtensionDe<IAdministrationBaseUtilisateur>();
    if (!base || !possede->Administration) return nullptr;
    // The list the user base publishes to its clients while its file is open, else its own.
    TNetBaseUtilisateurs* stockee = gestion->GetNetBase();
    IListeServicesInvocables* liste = stockee && stockee->ListeServicesPropre() ? stockee->ListeServicesPropre()
                                                                                : static_cast<TBaseXi*>(base)->ListeServices();
    possede->Services = std::make_unique<TServicesAdministrationUtilisateurs>(SourceDeListe(liste));
    possede->Contexte = {base, possede->Administration.get(), possede->Services.get()};
    return std::shared_ptr<const TContexteAdministrationUtilisateurs>(possede, &possede->Contexte);
}

void BrancherPagesServeurPrincipal(TFormServeurPrincipal& AFiche, TFournisseurContexteUtilisateurs AContexte) {
    if (!AContexte) AContexte = ContexteUtilisateursServeur;
    QObject::connect(&AFiche, &QObject::destroyed, [] { LibererSessionConsole(); });
    AFiche.DefinirPage(TypeOngletServeur::Administration, [AContexte](QWidget* AParent) -> QWidget* {
        return new TPageAdministrationUtilisateurs(AParent, AContexte());
    });
    AFiche.DefinirPage(TypeOngletServeur::Securite, [](QWidget* AParent) -> QWidget* {
        auto* frame =
            new TFrameParamSecuControle(ExtensionDe<IAdminParametresSecuriteClientServeur>().get(), Serveur(), AParent);
        frame->setObjectName(QStringLiteral("FrameParamSecuControle"));
        return frame;
    });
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
