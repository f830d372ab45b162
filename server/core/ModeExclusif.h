#pragma once
// Exclusive mode: one logged-in connection works alone on the published base; while it holds
// the mode, the orders of the others that change data are refused unless marked as allowed. A
// second flag, the lock, is kept per connection and globally; it is set on the other
// connections when the holder releases the mode asking to keep them locked.
//
// The state is one object registered under IConsultationEtatModeExclusif (read) and
// IManipulationEtatModeExclusif (change). A change asked by one connection is of kind 3; the
// server recomputes the global flags (kind 2) whenever connections change, so that the holder's
// leaving releases the mode. Every change is raised as a local event and sent to every
// logged-in client. Four orders carry the protocol: two requests of clients
// (TDemanderModeExclusif, TLibererModeExclusif) and two notifications that only the server
// sends.
//
// The order filter (TGestionEtatModeExclusifServeur::OrdreAutorise), for flag word F (0x1
// subject to exclusive mode, 0x4 allowed to the other connections, 0x8 allowed to the holder):
// without 0x1, or outside exclusive mode, allowed; from the holder with 0x8; from another
// with 0x4. Main thread only.

#include "foundation/rtl/Set.h"
#include "host/InvocateurMultiple.h"
#include "host/ModeCommit.h"
#include "transport/orders/OrdreReseau.h"
#include "transport/TypesProtocole.h"
#include "users/TypesUtilisateurs.h"

#include <map>
#include <memory>
#include <vector>

class TVqServeur;
struct IInterlocuteur;

inline constexpr uint8_t GCME_Serveur = 2;   // a change of the global flags, computed by the server
inline constexpr uint8_t GCME_Connexion = 3; // a change asked by one connection

inline constexpr const char16_t* SPasDeGestionnaireModeExclusif =
    u"Erreur interne : Pas de gestionnaire d'état du mode exclusif";

enum TypeAbonnementChangementModeExclusif : uint8_t { ACME_ModeExclusif, ACME_Verrou };
TLX_ENUM(TypeAbonnementChangementModeExclusif, ACME_ModeExclusif, ACME_Verrou)
using TypeAbonnementsChangementModeExclusif = TSet<TypeAbonnementChangementModeExclusif>;

struct TEvenementChangementVerrouModeExclusif {
    using Signature = void(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion);
};

struct IManipulationEtatModeExclusif : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{FE9833B7-E6DB-4998-92D9-3CCF50C0B12D}");
    virtual bool ChangerModeExclusif(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) = 0;
    virtual bool ChangerVerrou(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) = 0;
    virtual void SetGenreBase(uint8_t AValeur) = 0;
    virtual void SetMaintenirVerrou(bool AValeur) = 0;
    virtual void SetDetenteur(int32_t AIdentConnexion) = 0;
};

// Sends the notifications of the server's state to its clients.
struct IGestionModeExclusifServeur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{4A744D0C-ADC7-431C-A7F9-5D5CD8F1E2D1}");
    virtual void NotifierChangementModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                                uint8_t AGenre, int32_t ADetenteur, uint8_t AGenreBase,
                                                bool AMaintenirVerrou) = 0;
    virtual void NotifierChangementVerrou(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                          uint8_t AGenre) = 0;
};

// A subscriber to the changes; the state adopts and frees it.
class TAbonneChangementModeExclusif : public TObject {
    TLX_CLASS(TAbonneChangementModeExclusif, TObject)
public:
    TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire,
                                  TypeAbonnementsChangementModeExclusif AAbonnement);
    ~TAbonneChangementModeExclusif() override;

    virtual void SurChangementModeExclusif(bool, uint8_t, int32_t, uint8_t, bool, int32_t) {}
    virtual void SurChangementVerrou(bool, uint8_t, int32_t) {}

    IManipulationEtatModeExclusif* Etat = nullptr; // set by the state that adopts it

private:
    TGestionnaireInvocateursMultiples* FGestionnaire;
    TypeAbonnementsChangementModeExclusif FAbonnement;
};

class TGestionEtatModeExclusif : public TObjetInterfacable,
                                 public virtual IConsultationEtatModeExclusif,
                                 public virtual IManipulationEtatModeExclusif {
    TLX_CLASS(TGestionEtatModeExclusif, TObjetInterfacable)
    TLX_INTERFACES(IConsultationEtatModeExclusif, IManipulationEtatModeExclusif)
public:
    // Reference-counted; the manager raises the local events and must outlive the state.
    explicit TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire);
    ~TGestionEtatModeExclusif() override;

    // Virtual operations, in their order.
    virtual bool AccepterModeExclusif(bool AValeur, int32_t AIdentConnexion) = 0;
    virtual bool AccepterVerrou(bool AValeur, int32_t AIdentConnexion) = 0;
    virtual void CreerInterlocuteur(bool, int32_t, ComPtr<IInterlocuteur>& AInterlocuteur) { AInterlocuteur = nullptr; }
    virtual void NotifierModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                      uint8_t AGenre);
    virtual void NotifierVerrou(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion, uint8_t AGenre);
    virtual void ApresReactivationEvenements() {}
    virtual bool EstModeExclusif() { return FModeExclusif; }
    virtual bool EstDetenteur(int32_t) { return false; }
    virtual bool Faux1() { return false; }
    virtual bool EstVerrouille() { return FVerrou; }
    virtual bool EstVerrouilleConnexion(int32_t) { return false; }
    virtual bool Faux2() { return false; }
    virtual uint8_t GetGenreBase() { return FGenreBase; }
    virtual bool GetMaintenirVerrou() { return FMaintenirVerrou; }
    virtual int32_t GetDetenteur() { return FDetenteur; }
    bool ChangerVerrou(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) override;

    // The remaining operations of the consultation side.
    void LibererAbonnes() { FAbonnes.clear(); }
    void SetEvenementsLocauxInactifs(bool AValeur);
    // Adopts a subscriber.
    void AjouterAbonne(std::unique_ptr<TAbonneChangementModeExclusif> AAbonne);

    // IConsultationEtatModeExclusif (what the host asks): the mode, and whether the connection
    // of the order being executed holds it.
    bool EstEnModeExclusif() override { return EstModeExclusif(); }
    bool EstDetenteurModeExclusif() override;

    // IManipulationEtatModeExclusif.
    bool ChangerModeExclusif(bool AValeur, uint8_t AGenre, int32_t AIdentConnexion) override;
    void SetGenreBase(uint8_t AValeur) override { FGenreBase = AValeur; }
    void SetMaintenirVerrou(bool AValeur) override { FMaintenirVerrou = AValeur; }
    void SetDetenteur(int32_t AIdentConnexion) override { FDetenteur = AIdentConnexion; }

protected:
    TGestionnaireInvocateursMultiples* FGestionnaire;
    std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> FAbonnes;
    bool FEvenementsLocauxInactifs = false;
    bool FModeExclusif = false;
    bool FVerrou = false;
    uint8_t FGenreBase = 0;
    bool FMaintenirVerrou = false;
    int32_t FDetenteur = 0;
};

#pragma pack(push, 1)
// What exclusive mode knows of one connection, 5 bytes.
struct TypeEtatModeExclusif {
    TypeStatutConnection Statut = NonAutorise;
    TypeGenreProcess GenreProcess = GP_Inconnu;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    bool ModeExclusif = false;
    bool VerrouModeExclusif = false;
};
#pragma pack(pop)

class TGestionEtatModeExclusifServeur : public TGestionEtatModeExclusif {
    TLX_CLASS(TGestionEtatModeExclusifServeur, TGestionEtatModeExclusif)
public:
    // Subscribes to the server's activation and connection events (its manager); the server
    // must outlive the state.
    TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples* AGestionnaire, TVqServeur* AServeur);
    ~TGestionEtatModeExclusifServeur() override;

    bool AccepterModeExclusif(bool AValeur, int32_t AIdentConnexion) override;
    bool AccepterVerrou(bool AValeur, int32_t AIdentConnexion) override;
    // Broadcast: the server's interlocutor 1; otherwise one for the connection alone.
    void CreerInterlocuteur(bool ADiffusion, int32_t AIdentConnexion, ComPtr<IInterlocuteur>& AInterlocuteur) override;
    void NotifierModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                              uint8_t AGenre) override;
    void NotifierVerrou(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion, uint8_t AGenre) override;
    bool EstDetenteur(int32_t AIdentConnexion) override;
    bool EstVerrouilleConnexion(int32_t AIdentConnexion) override;

    // The order filter of the data server (the server's SurOrdreAutorise).
    bool OrdreAutorise(int32_t AIdentConnexion, const String& ANomOrdre, int32_t AAutorisations,
                       int32_t AIdentifiantInterlocuteur);
    const std::map<int32_t, TypeEtatModeExclusif>& Etats() const { return FEtats; }

private:
    void SurChangementActivationTcp(bool AActif);
    void SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement, int32_t AIdentConnexion);
    // The global flags from the counts, in constant time.
    void Recalculer(bool AMode, bool AVerrou);
    // Adds (1) or removes (-1) a logged-in connection's flags from the counts.
    void Compter(const TypeEtatModeExclusif& AEtat, int32_t ASens);
    // Forgets the connections the server no longer has (those a relay carried).
    void OublierConnexionsDisparues();

    TVqServeur* FServeur;
    std::map<int32_t, TypeEtatModeExclusif> FEtats;
    // Logged-in connections that hold the mode, that are locked.
    int32_t FNbDetenteurs = 0;
    int32_t FNbVerrouilles = 0;
};

class TGestionModeExclusifServeur : public TObjetInterfacable, public virtual IGestionModeExclusifServeur {
    TLX_CLASS(TGestionModeExclusifServeur, TObjetInterfacable)
    TLX_INTERFACES(IGestionModeExclusifServeur)
public:
    TGestionModeExclusifServeur() : TObjetInterfacable(true) {}
    void NotifierChangementModeExclusif(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                        uint8_t AGenre, int32_t ADetenteur, uint8_t AGenreBase,
                                        bool AMaintenirVerrou) override;
    void NotifierChangementVerrou(IInterlocuteur* AInterlocuteur, bool AValeur, int32_t AIdentConnexion,
                                  uint8_t AGenre) override;
};

// Asks exclusive mode for the sending connection.
class TDemanderModeExclusif : public TCommandeReseau {
    TLX_CLASS(TDemanderModeExclusif, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    TDemanderModeExclusif(IInterlocuteur* AInterlocuteur, uint8_t AGenreBase)
        : TCommandeReseau(AInterlocuteur), GenreBase(AGenreBase) {}
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint8_t GenreBase = 0;
    bool Accepte = false;
};

// Releases it; with MaintenirVerrou the other connections stay locked.
class TLibererModeExclusif : public TCommandeReseau {
    TLX_CLASS(TLibererModeExclusif, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    TLibererModeExclusif(IInterlocuteur* AInterlocuteur, bool AMaintenirVerrou, uint8_t AGenreBase)
        : TCommandeReseau(AInterlocuteur), MaintenirVerrou(AMaintenirVerrou), GenreBase(AGenreBase) {}
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    bool MaintenirVerrou = false;
    uint8_t GenreBase = 0;
    bool Libere = false;
};

// The server tells its clients that exclusive mode changed.
class TNotifierChangementModeExclusif : public TCommandeReseau {
    TLX_CLASS(TNotifierChangementModeExclusif, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint8_t GenreChangement = 0;
    int32_t IdentConnexion = 0;
    bool ModeExclusif = false;
    bool MaintenirVerrou = false;
    uint8_t GenreBase = 0;
    int32_t Detenteur = 0;
};

// The server tells its clients that the lock changed.
class TNotifierChangementVerrouModeExclusif : public TCommandeReseau {
    TLX_CLASS(TNotifierChangementVerrouModeExclusif, TCommandeReseau)
public:
    using TCommandeReseau::TCommandeReseau;
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint8_t GenreChangement = 0;
    int32_t IdentConnexion = 0;
    bool Verrou = false;
};

// The server's exclusive mode put in place: the state registered under both interfaces, the
// notifier of the clients, and the state as the server's order filter. Removed (and the filter
// unset) by RetirerModeExclusifServeur.
ComPtr<TGestionEtatModeExclusifServeur> InstallerModeExclusifServeur(TVqServeur* AServeur,
                                                                     TGestionnaireInvocateursMultiples* AGestionnaire);
void RetirerModeExclusifServeur(TVqServeur* AServeur);
