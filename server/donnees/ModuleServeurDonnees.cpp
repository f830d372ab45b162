#include "server/donnees/ModuleServeurDonnees.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/serialisation/Resultat.h"
#include "host/ModeCommit.h"
#include "host/ServiceNTVeltrane.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/ModeExclusif.h"
#include "server/core/VqServeur.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "server/taches/TacheCompactage.h"
#include "server/taches/TachesAuto.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "server/transfers/GestionnairesFlux.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"
#include "transport/BlackListageClientServeur.h"
#include "transport/ClientsIP.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/LimitationDemandeDePresence.h"
#include "transport/ParametreSecuriteClientServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BasesScolairesEnService.h"
#include "users/TablesUtilisateurs.h"

TLX_CLASS_IMPL(TImplInfosBasePublieeServeur)
TLX_CLASS_IMPL(TImplInfosBasePublieeServeurNetBase)
TLX_CLASS_IMPL(EErreurArretMiseEnServiceClientsConnectes)
TLX_CLASS_IMPL(TModuleServeurDonnees)
TLX_CLASS_IMPL(TModuleCustomBrvServeurDonnees)
TLX_CLASS_IMPL(TModuleTlxServeurDonnees)

namespace {

// The installed service starts from the default settings: its ports are these, which the
// installation keeps from the system's outgoing connections.
const bool g_portsServiceModuleServeur =
    (DeclarerPortsService({uint16_t(StrToIntDef(module_serveur_messages::SPortTcpDefaut, 0)),
                           uint16_t(StrToIntDef(module_serveur_messages::SPortUdpDefaut, 0))}),
     true);

// The part of a file name after its last folder or drive separator.
String NomSansDossierModule(const String& ANom) {
    const size_t position = ANom.find_last_of(u"\\:/");
    return position == String::npos ? ANom : ANom.substr(position + 1);
}

// Counters of connections that forbid the stop: HTTP servers (1), relays (3), clients (4 to 9).
bool ClientsEmpechentArret(const TypeCompteursConnexionsProfil& ACompteurs) {
    if (ACompteurs[1] > 0 || ACompteurs[3] > 0) return true;
    for (size_t i = 4; i < ACompteurs.size(); ++i)
        if (ACompteurs[i] > 0) return true;
    return false;
}

} // namespace

// Published base ----------------------------------------------------------------------------

TImplInfosBasePublieeServeur::TImplInfosBasePublieeServeur(TGestionnaireInvocateursMultiples* AGestionnaire)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire) {}

void TImplInfosBasePublieeServeur::SetEnService(bool AValeur) {
    if (AValeur == FEnService) return;
    FEnService = AValeur;
    if (FGestionnaire) FGestionnaire->Creer<TInfosBasePublieeServeurChangeEvent>().Invoquer(this, 1);
}

void TImplInfosBasePublieeServeur::SetNomFichier(const String& AValeur) {
    if (AValeur == FNomFichier) return;
    FNomFichier = AValeur;
    if (FGestionnaire) FGestionnaire->Creer<TInfosBasePublieeServeurChangeEvent>().Invoquer(this, 0);
}

TImplInfosBasePublieeServeurNetBase::TImplInfosBasePublieeServeurNetBase(TGestionnaireInvocateursMultiples* AGestionnaire)
    : TImplInfosBasePublieeServeur(AGestionnaire) {
    if (ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>())
        FAbonneur = std::make_unique<TAbonneurEvenementListeNetBase>(
            liste.get(), 0, TGestionnaireSessionDeTravail{},
            Methode<&TImplInfosBasePublieeServeurNetBase::SurEvenementBase>(this),
            Methode<&TImplInfosBasePublieeServeurNetBase::SurEvenementListe>(this));
}

TImplInfosBasePublieeServeurNetBase::~TImplInfosBasePublieeServeurNetBase() = default;

void TImplInfosBasePublieeServeurNetBase::SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
    SetIdentifiantBase(ABase->GetIdentifiantBase());
    if (AEvenement == evt_NomBaseChange) SetNomFichier(ABase->NomFichier());
    if (AEvenement == evt_ChargementBaseChange) SetEnService(ABase->EstChargee());
}

void TImplInfosBasePublieeServeurNetBase::SurEvenementListe(TypeEvenementListeBase AEvenement,
                                                             const TypeCoupleBaseXiNetBase& ACouple) {
    if (AEvenement != ELB_Suppression || !ACouple.NetBase) return;
    SetEnService(false);
    SetNomFichier(String());
    SetIdentifiantBase(String());
}

EErreurArretMiseEnServiceClientsConnectes::EErreurArretMiseEnServiceClientsConnectes(
    const TypeNbJetons& ANbJetonsUtilises)
    : Exception(module_serveur_messages::SClientsConnectes), FNbJetonsUtilises(ANbJetonsUtilises) {}

// The generic module ------------------------------------------------------------------------

TModuleServeurDonnees::TModuleServeurDonnees(IPersistanceParametresApplicatif* AStockage,
                                             std::vector<String> ANomsCompatibles, const String& APortUdpDefaut,
                                             const String& APortTcpDefaut, const String& ANomApplication,
                                             TGestionnaireInvocateursMultiples* AGestionnaire)
    : TObjetInterfacable(false), FStockage(AStockage), FGestionnaire(AGestionnaire) {
    FBlackList = std::make_unique<TClassBlackListageClientServeur>();
    FLimitation = std::make_unique<TClassLimitationDemandeDePresence>();
    FServeur = std::make_unique<TVqServeurDonnees>(FBlackList.get(), FLimitation.get());
    FInfosBasePubliee = ComPtr<IInfosBasePublieeServeur>(new TImplInfosBasePublieeServeurNetBase(AGestionnaire));
    TSingletonDictionnaireExtensions::AjouterExtension(IInfosBasePublieeServeur::IID, FInfosBasePubliee.get());

    FServeur->SetNomApplication(ANomApplication);
    FServeur->SetGenreApplication(GP_Serveur);
    FServeur->SetKeepAlive(false);

    // Order authorisation: the exclusive-mode filter, with the state in the service locator. Its
    // changes are the application's events: the bases' lock counters and processing subscribers
    // follow them there.
    FEtatModeExclusif = InstallerModeExclusifServeur(
        FServeur.get(), FGestionnaire ? FGestionnaire : FServeur->GetGestionnaireInvocateursMultiples());
    FServeur->OnRequeteActivation = Methode<&TModuleServeurDonnees::PeutActiver>(this);
    FServeur->OnErreurSocket = Methode<&TModuleServeurDonnees::SurErreurSocket>(this);
    FServeur->SurRemplirInfosHost = Methode<&TModuleServeurDonnees::RemplirInfosHost>(this);
    FServeur->GetGestionnaireInvocateursMultiples()->Creer<TEvenementQueryDesactivation>().Ajouter(
        Methode<&TModuleServeurDonnees::SurQueryDesactivation>(this));

    FServeur->SetPortLocalUDP(APortUdpDefaut);
    FServeur->SetPortLocalTCP(APortTcpDefaut);
    FServeur->SetNomsApplicationsCompatibles(std::move(ANomsCompatibles));
}

TModuleServeurDonnees::~TModuleServeurDonnees() {
    FAbonneur.reset();
    FServeur->OnRequeteActivation = {};
    FServeur->OnErreurSocket = {};
    FServeur->SurRemplirInfosHost = {};
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosBasePublieeServeur::IID);
    FServeur->SetBaseDeDonnees(nullptr);
    RetirerModeExclusifServeur(FServeur.get());
    FEtatModeExclusif = nullptr;
    FServeur->GetGestionnaireInvocateursMultiples()->Creer<TEvenementQueryDesactivation>().Enlever(
        Methode<&TModuleServeurDonnees::SurQueryDesactivation>(this));
    FServeur.reset();
    FBlackList.reset();
    FLimitation.reset();
}

void TModuleServeurDonnees::SuivreBases() {
    // The stored connection settings (ports, listeners) and the start base.
    if (ComPtr<IStockageParametresConnexionServeur> stockage = ExtensionDe<IStockageParametresConnexionServeur>())
        stockage->Charger(FServeur.get());
    if (ComPtr<IGestionBaseDemarrageServeur> demarrage = ExtensionDe<IGestionBaseDemarrageServeur>())
        demarrage->Charger();
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) return;
    FAbonneur = std::make_unique<TAbonneurEvenementListeNetBase>(
        liste.get(), 0, TGestionnaireSessionDeTravail{}, Methode<&TModuleServeurDonnees::SurEvenementBase>(this),
        Methode<&TModuleServeurDonnees::SurEvenementListe>(this));
    // A base opened before the module.
    if (TNetBase* base = liste->GetNetBase(0)) {
        FServeur->SetBaseDeDonnees(base);
        FInfosBasePubliee->SetIdentifiantBase(base->GetIdentifiantBase());
        FInfosBasePubliee->SetNomFichier(base->NomFichier());
        FInfosBasePubliee->SetEnService(base->EstChargee());
        SurEvenementBase(base, evt_ChargementBaseChange);
    }
}

bool TModuleServeurDonnees::PeutActiver(TObject*) {
    return FInfosBasePubliee->GetEnService();
}

void TModuleServeurDonnees::SurErreurSocket(TObject*, TSocketTcp* ASocket, int32_t& ACodeErreur,
                                            TypeErreurSocket AGenre) {
    // A send error leaves the socket to the sender; any other closes it. None is raised.
    if (AGenre != ES_Envoi && ASocket) ASocket->Fermer();
    ACodeErreur = 0;
}

void TModuleServeurDonnees::SurQueryDesactivation(const TContexteDesactivation& AContexte, bool&) {
    if (!AContexte.FVerifierClients) return;
    TypeCompteursConnexionsProfil compteurs{};
    FServeur->CompterConnexionsProfil(compteurs);
    if (ClientsEmpechentArret(compteurs)) throw EErreurArretMiseEnServiceClientsConnectes(compteurs);
}

void TModuleServeurDonnees::SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
    if (AEvenement != evt_ChargementBaseChange) return;
    if (ABase->EstChargee()) {
        FBasePubliee = ABase;
        DefinirBase(ABase->BaseXi());
    } else {
        FBasePubliee = nullptr;
        DefinirBase(nullptr);
    }
}

void TModuleServeurDonnees::SurEvenementListe(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple) {
    if (AEvenement == ELB_Suppression) {
        FServeur->SetBaseDeDonnees(nullptr);
        if (ACouple.NetBase == FBasePubliee) {
            FBasePubliee = nullptr;
            DefinirBase(nullptr);
        }
    } else {
        FServeur->SetBaseDeDonnees(ACouple.NetBase);
    }
}

void TModuleServeurDonnees::RemplirInfosHost(TypeEnvoiHostServeur& AHote) {
    AHote.NomFichier = TypeChaineCourte50Ansi(NomSansDossierModule(FInfosBasePubliee->GetNomFichier()));
    AHote.IdentifiantBase = TypeChaineCourte40Ansi(FInfosBasePubliee->GetIdentifiantBase());
    if (ComPtr<IInformationApplication> info = GetInformationApplication()) {
        TypeNetVersion version(info->GetVersion());
        version.NomApplication = TypeChaineCourte255Ansi(info->GetNomApplication());
        AHote.VersionBase = version;
    }
}

// The school-data family ----------------------------------------------------------------------

TModuleCustomBrvServeurDonnees::TModuleCustomBrvServeurDonnees(
    IPersistanceParametresApplicatif* AStockage, std::vector<String> ANomsCompatibles, const String& APortUdpDefaut,
    const String& APortTcpDefaut, const String& ANomApplication, TGestionnaireInvocateursMultiples* AGestionnaire)
    : TModuleServeurDonnees(AStockage, std::move(ANomsCompatibles), APortUdpDefaut, APortTcpDefaut, ANomApplication,
                            AGestionnaire) {
    Serveur()->OnActivationTcp = Methode<&TModuleCustomBrvServeurDonnees::ActualiserActivation>(this);
    Serveur()->OnDesactivationTcp = Methode<&TModuleCustomBrvServeurDonnees::ActualiserActivation>(this);
    Serveur()->OnChangementUtilisateur = Methode<&TModuleCustomBrvServeurDonnees::SurChangementUtilisateurs>(this);
    Serveur()->OnChangementAffectationUtilisateur =
        Methode<&TModuleCustomBrvServeurDonnees::SurChangementUtilisateurs>(this);
    Serveur()->OnChangementGroupeUtilisateurs = Methode<&TModuleCustomBrvServeurDonnees::SurChangementGroupes>(this);
    FIdentificationPersonnes = std::make_unique<TIdentificationPersonnes>();
    FIdentificationPersonnes->Installer(*Serveur());
    // A connection costs its address one point until it logs in, not the level's 20: with 20, the
    // fifteenth client of a school behind one address still logging in had the address banned,
    // and every client there with it. Floods of connections meet the ceiling, its share per
    // address and the deadlines before log-in instead.
    FParametresSecurite =
        ComPtr<TParametreSecuriteClientServeur>(new TParametreSecuriteClientServeur(AStockage, true));
    FParametresSecurite->DefinirObjets(BlackList(), Limitation());
    FParametresSecurite->NomFichier = u"serveur.txt";
    FParametresSecurite->Charger();
    FParametresSecurite->DossierLog = u"journaux";
    FParametresSecurite->SousDossierLog = u"connexions_serveur";
    FParametresSecurite->ActualiserMinuterie();
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminParametresSecuriteClientServeur::IID,
                                                       static_cast<IAdminParametresSecuriteClientServeur*>(
                                                           FParametresSecurite.get()));
}

void TModuleCustomBrvServeurDonnees::DefinirBase(TBaseXi* ABase) {
    if (FBaseBrv) RetirerBaseScolaireDuService(0, dynamic_cast<TBaseXiTlx*>(FBaseBrv));
    FBaseBrv = ABase;
    FIdentificationPersonnes->DefinirBase(dynamic_cast<TBaseXiBrv*>(ABase));
    if (auto* tlx = dynamic_cast<TBaseXiTlx*>(ABase)) MettreBaseScolaireEnService(0, tlx);
}

TModuleCustomBrvServeurDonnees::~TModuleCustomBrvServeurDonnees() {
    DefinirBase(nullptr);
    // The server stops as it goes: nothing of this module is told any more.
    Serveur()->OnActivationTcp = {};
    Serveur()->OnDesactivationTcp = {};
    Serveur()->OnChangementUtilisateur = {};
    Serveur()->OnChangementAffectationUtilisateur = {};
    Serveur()->OnChangementGroupeUtilisateurs = {};
    TIdentificationPersonnes::Retirer(*Serveur());
    FIdentificationPersonnes.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdminParametresSecuriteClientServeur::IID);
    FParametresSecurite = nullptr;
}

void TModuleCustomBrvServeurDonnees::ActualiserActivation(TObject*) {
    const bool actif = Serveur()->EstActif();
    if (TNetBase* base = BasePubliee()) base->SetCommandesActives(actif);
    ChangementActivation(actif);
    if (!actif) return;
    if (TXiProfilServeur* profils = GetXiProfilServeur(); profils && profils->GetNumeroProfilCourant() != 0)
        Serveur()->SetIdentProfilServeur(profils->IdentDeNumero(profils->GetNumeroProfilCourant()));
}

void TModuleCustomBrvServeurDonnees::SynchroniserCopies(bool AEtUtilisateurs) {
    TNetBase* base = BasePubliee();
    if (!base || !InfosBasePubliee()->GetEnService()) return;
    // The holder of exclusive mode works on the base alone: the copies wait for the mode's end.
    if (ComPtr<IConsultationEtatModeExclusif> etat = ExtensionDe<IConsultationEtatModeExclusif>();
        etat && etat->EstEnModeExclusif())
        return;
    try {
        if (AEtUtilisateurs) {
            if (ComPtr<IServiceCopieUtilisateur> copies = GetServiceCopieUtilisateur(base->ListeServices()))
                copies->Synchroniser();
        } else if (ComPtr<IServiceCopieGroupeUtilisateur> copies = GetServiceCopieGroupeUtilisateur(base->ListeServices())) {
            copies->Synchroniser(false);
        }
    } catch (const Exception&) {
    }
}

// This product -------------------------------------------------------------------------------

// The transfer manager of the server's connections, its four stream managers and the core's
// word on connections, registered while the module lives (unless registered already).
struct TModuleTlxServeurDonnees::TTransferts {
    explicit TTransferts(TVqServeurDonnees* AServeur) {
        Gestionnaire = new TGestionnaireTransfertFluxServeur(AServeur->GetGestionnaireInvocateursMultiples(),
                                                             LireLimitesTransfertFlux());
        EnregistrerGestionnairesFluxServeur(Gestionnaire.get());
        if (!ExtensionDe<IGestionnaireTransfertFluxServeur>()) {
            TSingletonDictionnaireExtensions::AjouterExtension(
                IGestionnaireTransfertFluxServeur::IID, static_cast<IGestionnaireTransfertFluxServeur*>(Gestionnaire.get()));
            GestionnaireEnregistre = true;
        }
        Droits = new TDroitsFluxServeur;
        Droits->EstAdministrateur = [AServeur](int32_t AIdentConnexion) {
            TypeClientIP client;
            return AServeur->GetClientConnecte(AIdentConnexion, client) &&
                   NiveauAccesAccorde(NAC_Administration, client, AServeur->GetIdentProfilServeur());
        };
        Droits->EstDetenteurModeExclusif = [](int32_t AIdentConnexion) {
            auto* etat = dynamic_cast<TGestionEtatModeExclusif*>(ExtensionDe<IConsultationEtatModeExclusif>().get());
            return etat && etat->EstModeExclusif() && etat->EstDetenteur(AIdentConnexion);
        };
        Droits->SurMaintenirVerrou = [] {
            if (ComPtr<IManipulationEtatModeExclusif> etat = ExtensionDe<IManipulationEtatModeExclusif>())
                etat->SetMaintenirVerrou(true);
        };
        // Kind 3: the lock a user's parameter file was asked under.
        Droits->SurLibererVerrou = [](int32_t AIdentConnexion) {
            if (ComPtr<IManipulationEtatModeExclusif> etat = ExtensionDe<IManipulationEtatModeExclusif>())
                etat->ChangerVerrou(false, 3, AIdentConnexion);
        };
        if (!ExtensionDe<IDroitsFluxServeur>()) {
            TSingletonDictionnaireExtensions::AjouterExtension(IDroitsFluxServeur::IID,
                                                               static_cast<IDroitsFluxServeur*>(Droits.get()));
            DroitsEnregistres = true;
        }
    }
    ~TTransferts() {
        if (GestionnaireEnregistre) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
        if (DroitsEnregistres) TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsFluxServeur::IID);
    }
    ComPtr<TGestionnaireTransfertFluxServeur> Gestionnaire;
    ComPtr<TDroitsFluxServeur> Droits;
    bool GestionnaireEnregistre = false;
    bool DroitsEnregistres = false;
};

TModuleTlxServeurDonnees::TModuleTlxServeurDonnees(IPersistanceParametresApplicatif* AStockage,
                                                   TGestionnaireInvocateursMultiples* AGestionnaire)
    : TModuleTlxServeurDonnees(AStockage, {}, module_serveur_messages::SPortUdpDefaut, module_serveur_messages::SPortTcpDefaut, module_serveur_messages::SNomApplication, AGestionnaire) {}

TModuleTlxServeurDonnees::TModuleTlxServeurDonnees(IPersistanceParametresApplicatif* AStockage,
                                                   std::vector<String> ANomsCompatibles, const String& APortUdpDefaut,
                                                   const String& APortTcpDefaut, const String& ANomApplication,
                                                   TGestionnaireInvocateursMultiples* AGestionnaire)
    : TModuleCustomBrvServeurDonnees(AStockage, std::move(ANomsCompatibles), APortUdpDefaut, APortTcpDefaut,
                                     ANomApplication, AGestionnaire),
      FTransferts(std::make_unique<TTransferts>(Serveur())) {
    SuivreBases();
}

TModuleTlxServeurDonnees::~TModuleTlxServeurDonnees() = default;

void TModuleTlxServeurDonnees::ChangementActivation(bool AActif) {
    TNetBase* base = BasePubliee();
    if (!base) return;
    if (TTachesAutoTlx* taches = GetTachesAutoTlx(base->BaseXi())) {
        if (TTacheCompactage* compactage = taches->GetTacheCompactage()) compactage->SetActive(AActif);
        if (TTacheSauvegarde* copie = taches->GetTacheCopie()) copie->SetActive(!AActif);
    }
    if (!AActif && InfosBasePubliee()->GetEnService()) {
        // Every committed change is in the base's journal already: a full save that fails (a full
        // disk) leaves the file as it was and loses nothing, and must not break off the stop; the
        // journal says so.
        String echec;
        try {
            ComPtr<IResultat> resultat;
            base->Enregistrer(nullptr, resultat);
            if (resultat && resultat->EstErreur()) echec = TexteResultats(resultat.get(), false, u" - ");
        } catch (const EResultat& e) {
            echec = e.Resultat() ? TexteResultats(e.Resultat().get(), false, u" - ") : e.Message();
        } catch (const Exception& e) {
            echec = e.Message();
        }
        if (!echec.empty())
            JournaliserEvenement(u"Application", priorites_journal::Anomalie, u"Enregistrement de la base impossible",
                                 base->NomFichier() + u" - " + echec);
    }
}
