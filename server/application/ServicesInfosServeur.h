#pragma once
// What a client or the administration learns of the server itself: the connected users (TCP
// clients and UDP presences) as display rows, the counts of clients, the exclusive-mode state,
// the disconnection of a client; and the network identifier of the published base.

#include "foundation/objects/DeclarationService.h"
#include "server/core/ServicesInvocables.h"
#include "transport/Serveur.h"

#include <vector>

struct IGestionBaseUtilisateurs;

// A row of the connected-users display, in the order the rows travel.
struct TypeAffUtilisateurConnecte {
    uint32_t IdentConnexion = 0;
    uint32_t IdentConnexionParent = 0;
    bool Affiche = false;
    bool Deploye = false;
    TypeDefinitionProtocole Protocole = TCP;
    TypeGenreProcess GenreClient = GP_Inconnu;
    TypeStatutConnection Statut = NonAutorise;
    String Poste;
    String StrIdentite;
    String StrBase;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    uint8_t GenreUtilisateur = 0;
    TDateTime HeureConnexion;
    int32_t TailleRecu = 0;
    int32_t TailleTotale = 0;
    bool ModeExclusif = false;
    bool ModeExclusifVerrouille = false;
    friend bool operator==(const TypeAffUtilisateurConnecte&, const TypeAffUtilisateurConnecte&) = default;
};
TLX_RECORD(TypeAffUtilisateurConnecte, IdentConnexion, IdentConnexionParent, Affiche, Deploye, Protocole, GenreClient,
           Statut, Poste, StrIdentite, StrBase, GenreBaseDemandee, GenreUtilisateur, HeureConnexion, TailleRecu,
           TailleTotale, ModeExclusif, ModeExclusifVerrouille)
using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

// The display table: the rows and the server's exclusive-mode state.
struct TTableAffUtilisateursConnectes {
    TAffUtilisateurConnecteDynArray Lignes;
    bool ServeurModeExclusif = false;
};

// Told whenever the lists of clients change.
struct IObservateurUtilisateursConnectes : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0C8F0D0E-5B52-4E0B-9A3C-2E6C51F4B7A1}");
    virtual void UtilisateursConnectesChange() = 0;
};

struct IActionAffichageUtilisateurConnecte : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{A24FFF76-A2C1-48A6-94BB-39C43F5F3654}");
    virtual void RemplirTable(TTableAffUtilisateursConnectes& ATable) = 0;
    virtual void Deconnecter(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) = 0;
    virtual void SetNotification(IObservateurUtilisateursConnectes* AObservateur) = 0;
    virtual uint32_t GetIdentConnexionLocale() = 0;
};

// Fills the display from the server's tables of TCP-connected and UDP-present clients.
class TActionUtilisateursConnectesServeur : public TObjetInterfacable,
                                            public virtual IActionAffichageUtilisateurConnecte {
    TLX_CLASS(TActionUtilisateursConnectesServeur, TObjetInterfacable)
    TLX_INTERFACES(IActionAffichageUtilisateurConnecte)
public:
    // Reference-counted; follows, until destroyed, the server's two client-list events and the
    // two exclusive-mode events of the manager that raises them, the application's (nil: the
    // server's, for a server without one).
    TActionUtilisateursConnectesServeur(IServeur* AServeur, bool ASansPresences,
                                        TGestionnaireInvocateursMultiples* AEvenementsModeExclusif = nullptr);
    ~TActionUtilisateursConnectesServeur() override;

    void RemplirTable(TTableAffUtilisateursConnectes& ATable) override;
    void Deconnecter(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
    void SetNotification(IObservateurUtilisateursConnectes* AObservateur) override { FObservateur = AObservateur; }
    // The server has no connection of its own.
    uint32_t GetIdentConnexionLocale() override { return 0; }

    // The row's two exclusive-mode flags: the connection holds the mode, the connection is
    // locked; false without the exclusive-mode state.
    static void EtatModeExclusifConnexion(int32_t AIdentConnexion, bool& AModeExclusif, bool& AVerrouille);
    // "host : port" with a host name, else "address:port"; behind a relay, what comes before
    // the first ":".
    static String Poste(const TypeClientIP& AClient);

private:
    void Notifier();
    void SurClientsConnectes(TypeGenreChangementClientsConnectes, int32_t);
    void SurModeExclusif(bool, uint8_t, int32_t, uint8_t, bool, int32_t);
    void SurVerrouModeExclusif(bool, uint8_t, int32_t);
    void Abonner(bool AAbonner);

    ComPtr<IServeur> FServeur;
    TGestionnaireInvocateursMultiples* FEvenementsModeExclusif;
    bool FSansPresences;
    ComPtr<IObservateurUtilisateursConnectes> FObservateur;
};

TLX_SERVICE(IServiceInfosServeur, "{515466C2-8F10-4456-A893-DC85B95C1558}",
    (void, GetInfosClientsConnectes, (Sortie, bool, AServeurModeExclusif),
        (Sortie, TAffUtilisateurConnecteDynArray, ATableau)),
    (void, DeconnecterClientConnecte, (Const, uint32_t, AIdentConnexion), (Entree, TypeModeDeconnexionApplicatif, AMode)),
    (void, NombreClientsConnectes, (Sortie, uint32_t, ANbClientDirects), (Sortie, uint32_t, ANbClientViaRelais),
        (Sortie, uint32_t, ANbRelais), (Sortie, bool, ADemandeurViaRelais), (Const, uint32_t, AIdentConnexionDemandeur)),
    (void, GetModeExclusifServeur, (Sortie, bool, AServeurModeExclusif)))

TLX_SERVICE(IServiceBasePubliee, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}",
    (TGUID, IdentifiantReseauBasePubliee))

class TServiceInfosServeur : public TServiceInvocable, public virtual IServiceInfosServeur {
    TLX_CLASS(TServiceInfosServeur, TServiceInvocable)
    TLX_INTERFACES(IServiceInfosServeur)
public:
    TServiceInfosServeur(TListeProxiesServicesInvocables* AListe, IServeur* AServeur);
    void DeclarerProxies() override;

    // Connected clients only (no presences), guests included.
    void GetInfosClientsConnectes(bool& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) override;
    // Administration level (the server's declaration). AMode must be one of the causes of
    // TypeModeDeconnexionApplicatif; the super user's connection is disconnected only by the
    // super user (or the server itself). Refusals raise EExceptionSerialisable and disconnect no
    // one.
    void DeconnecterClientConnecte(uint32_t AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
    // Guests are not counted.
    void NombreClientsConnectes(uint32_t& ANbClientDirects, uint32_t& ANbClientViaRelais, uint32_t& ANbRelais,
                                bool& ADemandeurViaRelais, uint32_t AIdentConnexionDemandeur) override;
    // Raises when the exclusive-mode consultation is not registered.
    void GetModeExclusifServeur(bool& AServeurModeExclusif) override;

private:
    ComPtr<IServeur> FServeur;
};

class TServiceBasePubliee : public TServiceInvocable, public virtual IServiceBasePubliee {
    TLX_CLASS(TServiceBasePubliee, TServiceInvocable)
    TLX_INTERFACES(IServiceBasePubliee)
public:
    using TServiceInvocable::TServiceInvocable;
    void DeclarerProxies() override;
    // Raises "Base publiée introuvable" without a published base.
    TGUID IdentifiantReseauBasePubliee() override;

protected:
    // The list of service proxies of the published base; nil when there is none.
    virtual IListeServicesInvocables* ListeBasePubliee() = 0;
};

// The base in service of the list of open bases.
class TServiceBasePublieeDonnees : public TServiceBasePubliee {
    TLX_CLASS(TServiceBasePublieeDonnees, TServiceBasePubliee)
public:
    using TServiceBasePubliee::TServiceBasePubliee;

protected:
    IListeServicesInvocables* ListeBasePubliee() override;
};

// The user base.
class TServiceBasePublieeBaseUtilisateurs : public TServiceBasePubliee {
    TLX_CLASS(TServiceBasePublieeBaseUtilisateurs, TServiceBasePubliee)
public:
    TServiceBasePublieeBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, IGestionBaseUtilisateurs* AGestion);

protected:
    IListeServicesInvocables* ListeBasePubliee() override;

private:
    ComPtr<IGestionBaseUtilisateurs> FGestion;
};

namespace infos_serveur_messages {
inline constexpr const char16_t* SBasePublieeIntrouvable = u"Base publiée introuvable";
inline constexpr const char16_t* SExtensionModeExclusif =
    u"Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée";
inline constexpr const char16_t* SModeDeconnexionInconnu = u"Mode de déconnexion inconnu : %d";
inline constexpr const char16_t* SDeconnexionSuperUtilisateur = u"Seul le super utilisateur peut le déconnecter";
} // namespace infos_serveur_messages
