#pragma once
// The data-server module: the object the application creates once to give the process its
// network server. It creates the blacklist, the presence limiter and the data server
// (TVqServeurDonnees), names it and gives it its ports, plugs its hooks into the rest of the
// application (the published base, the host record, socket errors, the refusal to stop while
// clients are connected) and follows the list of open bases so that the server always knows
// which base it publishes: none until base 0 is loaded, then that base. The listeners start only
// while a base is in service: UDP presence first, then TCP.
//
// Three classes form the chain: the generic module, the school-data family's (security
// settings, refreshed activation) and this product's (the automatic tasks follow the server's
// activity; stream transfers of bases and files). IInfosBasePublieeServeur tells the rest of
// the system the name, identifier and in-service state of the published base.

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/Serveur.h"

#include <memory>
#include <vector>

class TAbonneurEvenementListeNetBase;
class TBaseXi;
class TClassBlackListageClientServeur;
class TClassLimitationDemandeDePresence;
class TContexteDesactivation;
class TGestionnaireInvocateursMultiples;
class TIdentificationPersonnes;
class TNetBase;
class TParametreSecuriteClientServeur;
class TSocketTcp;
class TVqServeurDonnees;
class TGestionEtatModeExclusifServeur;
struct IPersistanceParametresApplicatif;
struct TypeEnvoiHostServeur;
enum TypeErreurSocket : uint8_t;
enum TypeEvenementNetBase : uint8_t;
enum TypeEvenementListeBase : uint8_t;
struct TypeCoupleBaseXiNetBase;

struct IInfosBasePublieeServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5B5CFB38-0949-4BF0-827B-2ED9464F67EC}");
    virtual bool GetEnService() = 0;
    virtual void SetEnService(bool AValeur) = 0;
    virtual String GetNomFichier() = 0;
    virtual void SetNomFichier(const String& AValeur) = 0;
    virtual String GetIdentifiantBase() = 0;
    virtual void SetIdentifiantBase(const String& AValeur) = 0;
};

// Kind 1: in service changed; 0: file name changed.
struct TInfosBasePublieeServeurChangeEvent {
    using Signature = void(IInfosBasePublieeServeur* ASender, uint8_t AGenre);
};

class TImplInfosBasePublieeServeur : public TObjetInterfacable, public virtual IInfosBasePublieeServeur {
    TLX_CLASS(TImplInfosBasePublieeServeur, TObjetInterfacable)
    TLX_INTERFACES(IInfosBasePublieeServeur)
public:
    // Reference-counted; the manager raises the change event and must outlive the object.
    explicit TImplInfosBasePublieeServeur(TGestionnaireInvocateursMultiples* AGestionnaire);

    bool GetEnService() override { return FEnService; }
    void SetEnService(bool AValeur) override;
    String GetNomFichier() override { return FNomFichier; }
    void SetNomFichier(const String& AValeur) override;
    String GetIdentifiantBase() override { return FIdentifiantBase; }
    // No event.
    void SetIdentifiantBase(const String& AValeur) override { FIdentifiantBase = AValeur; }

private:
    bool FEnService = false;
    String FNomFichier;
    String FIdentifiantBase;
    TGestionnaireInvocateursMultiples* FGestionnaire;
};

// Follows base 0 of the list of open bases: identifier at every event, file name when its name
// changes, in service when its loading changes (a loaded base is in service).
class TImplInfosBasePublieeServeurNetBase : public TImplInfosBasePublieeServeur {
    TLX_CLASS(TImplInfosBasePublieeServeurNetBase, TImplInfosBasePublieeServeur)
public:
    explicit TImplInfosBasePublieeServeurNetBase(TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TImplInfosBasePublieeServeurNetBase() override;

private:
    void SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
    void SurEvenementListe(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple);

    std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneur;
};

// The connections in use, as CompterConnexionsProfil counts them.
using TypeNbJetons = TypeCompteursConnexionsProfil;

// Stopping was refused: clients are connected. Carries the counters of the connections.
class EErreurArretMiseEnServiceClientsConnectes : public Exception {
    TLX_EXCEPTION(EErreurArretMiseEnServiceClientsConnectes, Exception)
public:
    explicit EErreurArretMiseEnServiceClientsConnectes(const TypeNbJetons& ANbJetonsUtilises = {});
    TypeNbJetons FNbJetonsUtilises;
};

class TModuleServeurDonnees : public TObjetInterfacable {
    TLX_CLASS(TModuleServeurDonnees, TObjetInterfacable)
public:
    // Owned by the application. The settings store and the manager must outlive the module.
    TModuleServeurDonnees(IPersistanceParametresApplicatif* AStockage, std::vector<String> ANomsCompatibles,
                          const String& APortUdpDefaut, const String& APortTcpDefaut, const String& ANomApplication,
                          TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TModuleServeurDonnees() override;

    // The base of tables of the published base, or nil.
    virtual void DefinirBase(TBaseXi* ABase) = 0;
    // The TCP server started or stopped.
    virtual void ChangementActivation(bool) {}

    TVqServeurDonnees* Serveur() const { return FServeur.get(); }
    IInfosBasePublieeServeur* InfosBasePubliee() const { return FInfosBasePubliee.get(); }
    TNetBase* BasePubliee() const { return FBasePubliee; }
    TClassBlackListageClientServeur* BlackList() const { return FBlackList.get(); }
    TClassLimitationDemandeDePresence* Limitation() const { return FLimitation.get(); }
    IPersistanceParametresApplicatif* Stockage() const { return FStockage.get(); }

    // The host record's base part: the published file's name (without folder), its
    // identifier, the application's name and version.
    void RemplirInfosHost(TypeEnvoiHostServeur& AHote);

protected:
    // Called once the derived module is whole: the stored connection settings are given to the
    // server, the start base's settings are read, and the open bases are followed.
    void SuivreBases();

private:
    bool PeutActiver(TObject* Sender);
    void SurErreurSocket(TObject* Sender, TSocketTcp* ASocket, int32_t& ACodeErreur, TypeErreurSocket AGenre);
    void SurQueryDesactivation(const TContexteDesactivation& AContexte, bool& AAutoriser);
    void SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement);
    void SurEvenementListe(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple);

    std::unique_ptr<TClassBlackListageClientServeur> FBlackList;
    std::unique_ptr<TClassLimitationDemandeDePresence> FLimitation;
    std::unique_ptr<TVqServeurDonnees> FServeur;
    ComPtr<TGestionEtatModeExclusifServeur> FEtatModeExclusif;
    ComPtr<IInfosBasePublieeServeur> FInfosBasePubliee;
    ComPtr<IPersistanceParametresApplicatif> FStockage;
    TGestionnaireInvocateursMultiples* FGestionnaire;
    std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneur;
    TNetBase* FBasePubliee = nullptr;
};

class TModuleCustomBrvServeurDonnees : public TModuleServeurDonnees {
    TLX_CLASS(TModuleCustomBrvServeurDonnees, TModuleServeurDonnees)
public:
    TModuleCustomBrvServeurDonnees(IPersistanceParametresApplicatif* AStockage, std::vector<String> ANomsCompatibles,
                                   const String& APortUdpDefaut, const String& APortTcpDefaut,
                                   const String& ANomApplication, TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TModuleCustomBrvServeurDonnees() override;

    // The published school base is the one of the main user base (number 0): the logged users'
    // rights read it from there while it is published, and its teachers and staff identify
    // against its login rows.
    void DefinirBase(TBaseXi* ABase) override;
    TBaseXi* BaseBrv() const { return FBaseBrv; }
    TParametreSecuriteClientServeur* ParametresSecurite() const { return FParametresSecurite.get(); }

    // The TCP server started or stopped: the published base's commands follow it, the derived
    // module is told, and an active server takes the user base's current profile.
    void ActualiserActivation(TObject* Sender);
    // A user or an assignment (AUtilisateurs), or a group, of the user base changed: the published
    // base's copies of the users, or of the groups, follow, unless exclusive mode is held; a
    // failure is dropped.
    void SynchroniserCopies(bool AUtilisateurs);

private:
    void SurChangementUtilisateurs(TypeGenreModifBU, uint32_t) { SynchroniserCopies(true); }
    void SurChangementGroupes(TypeGenreModifBU, uint32_t) { SynchroniserCopies(false); }

    TBaseXi* FBaseBrv = nullptr;
    ComPtr<TParametreSecuriteClientServeur> FParametresSecurite;
    // Teachers and staff of the published base log in through it.
    std::unique_ptr<TIdentificationPersonnes> FIdentificationPersonnes;
};

class TModuleTlxServeurDonnees : public TModuleCustomBrvServeurDonnees {
    TLX_CLASS(TModuleTlxServeurDonnees, TModuleCustomBrvServeurDonnees)
public:
    // "55200", "49500", "TLX", no compatible names: the product's server.
    TModuleTlxServeurDonnees(IPersistanceParametresApplicatif* AStockage, TGestionnaireInvocateursMultiples* AGestionnaire);
    TModuleTlxServeurDonnees(IPersistanceParametresApplicatif* AStockage, std::vector<String> ANomsCompatibles,
                             const String& APortUdpDefaut, const String& APortTcpDefaut, const String& ANomApplication,
                             TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TModuleTlxServeurDonnees() override;

    // Compaction while the server is active, the working copy while it is not; a base left
    // in service when the server stops is saved.
    void ChangementActivation(bool AActif) override;

private:
    struct TTransferts;
    std::unique_ptr<TTransferts> FTransferts;
};

namespace module_serveur_messages {
inline constexpr const char16_t* SClientsConnectes =
    u"Arrêt de la mise en service impossible : des clients sont connectés.";
inline constexpr const char16_t* SPortUdpDefaut = u"55200";
inline constexpr const char16_t* SPortTcpDefaut = u"49500";
inline constexpr const char16_t* SNomApplication = u"TLX";
} // namespace module_serveur_messages
