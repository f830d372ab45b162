#pragma once
// The services that edit the server's user base, and the list of local service proxies that
// holds them. Each operation reads the article, checks what it must, writes it back through
// its table (whose stored table then saves the file) and tells the table's change notifiers
// (kind 0 creation, 1 modification, 2 deletion, with the article's Ident); the network server
// turns those into the modification orders of the connected programs.
//
// The list (TProxiesServicesLocauxUTI) is the user base's own: the services reach each other
// through it, and the initial-article managers of the user base create their rows through it.
// Made for a user base, it holds, in this order: the annex-data handler, the proxy-management
// service (on the user base's multicast manager), then the assignments, users, profiles, profile
// state, groups, import and online accounts services. On the server it also keeps the stored
// base's notification invoker, and is published on the user base's interlocutor (8) while the
// file is open (CablageServicesUtilisateurs.cpp).

#include "server/core/ServicesInvocables.h"
#include "transport/invocation/ProxyServiceInvocable.h"
#include "transport/orders/Interlocuteur.h"
#include "users/ServicesBaseUtilisateurs.h"

class TBaseXiUtilisateurs;
class TNetBaseTrans;

// The client types of the user base's proxies and notifications.
inline constexpr int32_t TypesClientBaseUtilisateurs = 16;

// The proxy of a user-base service: each call runs in one transaction of the user base. A call
// whose change cannot reach the file (a full disk, a folder gone read-only) raises and is rolled
// back whole, so that the file and the memory stay the same base; when a save of the call had
// already written part of it, the base as rolled back is saved again.
class TProxyServicesUtilisateurs : public TProxyGeneriqueServiceInvocable {
    TLX_CLASS(TProxyServicesUtilisateurs, TProxyGeneriqueServiceInvocable)
public:
    explicit TProxyServicesUtilisateurs(bool = true) {}
    TProxyServicesUtilisateurs(TBaseXiUtilisateurs* ABase, IInfoServiceInvocable* AInfo, int32_t ATypesDeClient);

    void Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte, const TBytes& ARequete,
                  TBytes& AReponse) override;

private:
    TBaseXiUtilisateurs* FBase = nullptr;
};

class TServiceBaseUtilisateurs : public TServicesBaseTransactionnel {
    TLX_CLASS(TServiceBaseUtilisateurs, TServicesBaseTransactionnel)
public:
    TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListe, TBaseXiUtilisateurs* ABase);

    TBaseXiUtilisateurs* Base() const { return FBase; }

protected:
    // Registers the interface with the user base's client mask (16), its article parameters
    // named by (method, parameter path, table).
    struct TParametreArticle {
        const char16_t* Methode;
        const char16_t* Chemin;
        TXiClientServeur_* Table;
    };
    void EnregistrerService(const TDeclarationService& ADeclaration, std::initializer_list<TParametreArticle> AArticles,
                            int32_t ATypesDeClient = TypesClientBaseUtilisateurs);
    // Another service of the user base; raises when it is not registered.
    template <class I>
    ComPtr<I> Service() const {
        ComPtr<I> service = ServiceDeListe<I>();
        if (!service) throw Exception(u"Service non recensé");
        return service;
    }

private:
    template <class I>
    ComPtr<I> ServiceDeListe() const {
        ComPtr<IInterface> service;
        ListeProxies()->GetService(I::IID, service);
        return Supports<I>(service);
    }

    TBaseXiUtilisateurs* FBase;
};

class TServiceAffectationUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceAffectationUtilisateur {
    TLX_CLASS(TServiceAffectationUtilisateur, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceAffectationUtilisateur)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    // Into the super group only a user who may be an administrator. The super user's assignments
    // only the super user moves or deletes (refused as a change of an initial article).
    void Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroUtilisateur, uint32_t aNumeroGroupe,
               uint32_t& aNumeroCree) override;
    void ModifierGroupe(uint32_t aNumeroAffectation, uint32_t aNumeroGroupe) override;
    void Supprimer(uint32_t aNumeroAffectation) override;
};

class TServiceGroupeUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceGroupeUtilisateurs {
    TLX_CLASS(TServiceGroupeUtilisateurs, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceGroupeUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    // One group of GA_Admin at most.
    void Creer(TypeGenreAutorisation aAutorisation, const String& aNom, const TBytes& aDroits, const TBytes& aDroitsTlx,
               uint32_t& aNumeroCree) override;
    void ModifierNom(uint32_t aNumeroGroupe, const String& aNom) override;
    void ModifierDroits(uint32_t aNumeroGroupe, const TBytes& aDroits) override;
    void ModifierDroitsTlx(uint32_t aNumeroGroupe, const TBytes& aDroitsTlx) override;
    void ModifierAutorisations(uint32_t aNumeroGroupe, TypeGenreAutorisation aAutorisations) override;
    void ModifierOptionsDeconnexionAutomatique(uint32_t aNumeroGroupe, bool aActive, int32_t aDelai) override;
    // Its assignments first, all in one transaction.
    void Supprimer(uint32_t aNumeroGroupeUtilisateurs) override;

private:
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
};

class TServiceUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceUtilisateur {
    TLX_CLASS(TServiceUtilisateur, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceUtilisateur)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    void Creer(const String& aCivilite, const String& aNom, const String& aPrenom, const TypeLoginChiffre& aLogin,
               TypeGenreUtilisateur aGenre, uint32_t& aNumeroCree) override;
    void ModifierCivilite(uint32_t aNumeroUtilisateur, const String& aCivilite) override;
    void ModifierNom(uint32_t aNumeroUtilisateur, const String& aNom) override;
    void ModifierPrenom(uint32_t aNumeroUtilisateur, const String& aPrenom) override;
    void ModifierLogin(uint32_t aNumeroUtilisateur, const TypeLoginChiffre& aLogin) override;
    // The super user changes anyone's; anybody else only his own, when he may.
    // The super user's account is the super user's alone: every change of it (and its deletion)
    // by anybody else is refused as a change of an initial article, the password's with its own
    // message. Every change of an administrator's account (the super user's, or one assigned to
    // the administrators' group) is written in the security journal with who made it, and a
    // client's change of the super user's password (the server console's too) says so there.
    void ModifierMotDePasse(uint32_t aNumeroUtilisateur, const TypeMotDePasseChiffre& aMotDePasse) override;
    void ModifierAdminPotentiel(uint32_t aNumeroUtilisateur, bool aAdminPotentiel) override;
    void ModifierMDPModifiable(uint32_t aNumeroUtilisateur, bool aMDPModifiable) override;
    void ModifierEmail(uint32_t aNumeroUtilisateur, const String& AEmail) override;
    void ModifierTelephonePortable(uint32_t aNumeroUtilisateur, const String& aTelPortable) override;
    void ModifierTelephoneFixe(uint32_t aNumeroUtilisateur, const String& aTelFixe) override;
    void ModifierIdentifiantLDAP(uint32_t aNumeroUtilisateur, const String& AIdentifiantLDAP) override;
    // Set once, cleared, or set again to the same text.
    void ModifierIdentifiantCAS(uint32_t aNumeroUtilisateur, const String& aIdentifiantCAS) override;
    void EffacerIdentifiantCASTableau(std::span<const uint32_t> aTableau) override;
    void Supprimer(uint32_t aNumeroUtilisateur) override;
    void CreerRazeVerUtilisateur(uint32_t aNumeroUtilisateur, const String& aEmail, const String& aMotDePasse) override;

private:
    // AChamp: what the change is, for the journal ("le login"...).
    template <class F>
    void Modifier(uint32_t ANumero, const char16_t* AChamp, F AChangement);
    // Refuses a change of the super user's account by anybody else.
    void VerifierCompteSuperUtilisateur(uint32_t ANumero, const TypeUtilisateur& AUtilisateur);
};

class TServiceProfilServeur : public TServiceBaseUtilisateurs, public virtual IServiceProfilServeur {
    TLX_CLASS(TServiceProfilServeur, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceProfilServeur)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    // One profile only while the table keeps its current profile.
    void Creer(const String& aNom, const String& aPortTcp, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t aNumeroProfilServeur, const String& aNom) override;
    void ModifierPortTcp(uint32_t aNumeroProfilServeur, const String& aPortTcp) override;
    void SupprimerAssociationPosteHote(uint32_t aNumeroProfilServeur) override;
    // The two numbers this system does not use.
    void NonUtilise7() override;
    void NonUtilise8() override;
    void Supprimer(uint32_t aNumeroProfilServeur) override;

private:
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
};

class TServiceImportBaseUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceImportBaseUtilisateurs {
    TLX_CLASS(TServiceImportBaseUtilisateurs, TServiceBaseUtilisateurs)
    TLX_INTERFACES(IServiceImportBaseUtilisateurs)
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    void DeclarerProxies() override;

    // The groups, users and assignments of another user base (a stream as the user-base
    // manager writes it), created and/or updated as asked; what fails is skipped.
    ComPtr<IResultat> RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs, bool ACreer, bool AMettreAJour,
                                       uint32_t& ANbGroupesUtilisateursCrees, uint32_t& ANbGroupesUtilisateursModifies,
                                       uint32_t& ANbUtilisateursCrees, uint32_t& ANbUtilisateursModifies) override;
};

// The online accounts of one base: the user base's, or a school base's. Each operation is a
// transaction of that base (nested in the caller's when there is one); a modification first
// checks the account exists (EExceptionArticleInexistant, no transaction opened) and answers
// nil, every failure being raised.
class TServiceRazeVer : public TServicesBaseTransactionnel, public virtual IServiceRazeVer {
    TLX_CLASS(TServiceRazeVer, TServicesBaseTransactionnel)
    TLX_INTERFACES(IServiceRazeVer)
public:
    // The base of tables and its online-account table, not owned.
    TServiceRazeVer(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TXiRazeVer* ARazeVer);
    void DeclarerProxies() override;

    void Creer(const String& AEmail, const String& AMotDePasse, uint32_t& ANumeroCree) override;
    ComPtr<IResultat> ModifierSurSuccesCreation(uint32_t ANumeroRazeVer, const String& AGuid) override;
    ComPtr<IResultat> ModifierSurEchecCreation(uint32_t ANumeroRazeVer, const String& AErreur) override;
    ComPtr<IResultat> ModifierEmail(uint32_t ANumeroRazeVer, const String& AEmail) override;
    ComPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroRazeVer, const String& AMotDePasse) override;

private:
    template <class F>
    ComPtr<IResultat> Modifier(uint32_t ANumero, F AChangement);

    TXiRazeVer* FRazeVer;
};

// The user base's list of local service proxies; it binds itself to the user base. Not counted:
// the user base's stored base owns it.
class TProxiesServicesLocauxUTI : public TListeProxiesServicesInvocables {
    TLX_CLASS(TProxiesServicesLocauxUTI, TListeProxiesServicesInvocables)
public:
    explicit TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase);
    ~TProxiesServicesLocauxUTI() override;

    // The profile-state service, which needs the network server: installed by the server core.
    static inline void (*CreerServiceEtatProfilServeur)(TListeProxiesServicesInvocables* AListe,
                                                        TBaseXiUtilisateurs* ABase) = nullptr;

    // Empties the proxy list of the user base's multicast manager and makes the stored base's
    // notification invoker (client types 16), kept here.
    void CreerInvocateurNotifications(TNetBaseTrans* ANetBase);
    IInvocateurService* InvocateurNotifications() const { return FInvocateurNotifications.get(); }
    // The list goes to AInterlocuteur, whose calls are then read with AContexte; the interlocutor
    // it was on before loses both. None: withdrawn. Withdrawn too when the list goes.
    void Publier(IInterlocuteur* AInterlocuteur, IInterface* AContexte);
    IInterlocuteur* InterlocuteurPublie() const { return FInterlocuteurPublie.get(); }

private:
    TBaseXiUtilisateurs* FBase;
    ComPtr<IInvocateurService> FInvocateurNotifications;
    ComPtr<IInterlocuteur> FInterlocuteurPublie;
};

namespace services_utilisateurs_messages {
inline constexpr const char16_t* SNonAdministrateur = u"utilisateur non administrateur !!!";
inline constexpr const char16_t* SGroupeAdminExiste = u"un groupe utilisateurs de type \"Admin\" existe déjà !!";
inline constexpr const char16_t* SUtilisateurUniqueExiste = u"Un utilisateur de ce genre \"unique\" existe déjà !!";
inline constexpr const char16_t* SUtilisateurSansNom = u"Un utilisateur doit avoir un nom !!";
inline constexpr const char16_t* SLoginVide = u"Un utilisateur ne peut pas avoir un login vide !!";
inline constexpr const char16_t* SLoginIndistinct =
    u"La connexion ne distingue pas ce login de celui d'un autre utilisateur : elle ignore la casse et les accents, "
    u"et ne distingue pas les lettres hors de l'alphabet latin entre elles. Ajoutez-y une lettre latine ou un chiffre.";
inline constexpr const char16_t* SMotDePasseRefuse = u"Autorisation de modification du mot de passe refusée";
inline constexpr const char16_t* SCASDejaAffecte =
    u"Modification de l'identifiant CAS interdite car déjà affecté à un autre utilisateur";
inline constexpr const char16_t* SCASDejaRenseigne =
    u"Modification de l'identifiant CAS interdite car une valeur est déjà renseignée";
inline constexpr const char16_t* SMonoProfil = u"Impossible de créer plusieurs profils serveur impossible en mono profil !";
inline constexpr const char16_t* SPlanningCharge = u"Impossible de vider l'association d'un planning chargé !";
// The security journal's lines of the administrators' accounts.
inline constexpr const char16_t* SCompteAdministrateurModifie = u"Compte administrateur modifié";
inline constexpr const char16_t* SRecitModificationAdministrateur = u"%s a modifié %s du compte administrateur %s.";
inline constexpr const char16_t* SRecitSuppressionAdministrateur = u"%s a supprimé le compte administrateur %s.";
inline constexpr const char16_t* SMotDePasseSuperUtilisateurChange = u"Mot de passe du super utilisateur changé";
inline constexpr const char16_t* SRecitMotDePasseSuperUtilisateur =
    u"%s a changé le mot de passe du super utilisateur %s, qui est aussi celui de la console du serveur.";
} // namespace services_utilisateurs_messages
