#pragma once
// The user bases a process works with and who is logged in through each. Five slots: the
// application's own user base (slot 4) and up to four local bases (slots 0 to 3, slot 0 the
// main one). Each TBaseUtilisateur knows its slot and its current TInfoUtilisateurLogue, built
// around the log-in record TypeInfosLoginUtilisateur. The registry's class operations answer
// who is logged in, with which status, whether the super user has a password and the logged
// user's automatic-disconnection delay; with no base or no information they answer the
// process's default information (nobody logged in).
//
// The user-base tables are those of the current user base (AccesBaseUtilisateurs.h).

#include "foundation/objects/ObjetInterfacable.h"
#include "users/TypesUtilisateurs.h"

class TBaseUtilisateur;
class TInfoUtilisateurLogue;

struct TypeInfosLoginUtilisateur {
    bool ConnexionLocale = true;      // on this machine, not through the network
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeLoginChiffre LoginEtendu;     // the login used when the user is a teacher
    TypeMotDePasseChiffre MotDePasseEtendu;
    uint32_t IdentProfesseur = 0;     // persistent ident of the teacher the user is, 0 for none
    uint32_t NumeroProfesseur = 0;    // his article number
    TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
    TypeStatutConnection StatutDemande = DemandeModif;
    TypeStatutConnection ConnexionObtenue = NonAutorise;
    int32_t NumeroAccesBaseConsult = -1;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    String IdentifiantBase;
};
TLX_RECORD(TypeInfosLoginUtilisateur, ConnexionLocale, Login, MotDePasse, LoginEtendu, MotDePasseEtendu,
           IdentProfesseur, NumeroProfesseur, ModeDeLogin, StatutDemande, ConnexionObtenue, NumeroAccesBaseConsult,
           GenreBaseDemandee, IdentifiantBase)

// Kinds of the default log-in record.
enum TypeInfosLoginDefaut : uint8_t { ILD_Personne, ILD_SuperUtilisateurIci, ILD_SuperUtilisateurAilleurs };

// The default record of a kind: nobody, the super user here, the super user from elsewhere.
TypeInfosLoginUtilisateur InfosLoginParDefaut(TypeInfosLoginDefaut AGenre);

class TInfoUtilisateurLogue;
// The class reference of logged-user informations: their two virtual constructors.
struct TDescripteurInfoUtilisateurLogue : TClassInfo {
    TInfoUtilisateurLogue* (*FDepuisInfos)(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
    TInfoUtilisateurLogue* (*FDepuisGenre)(TBaseUtilisateur* ABase, TypeInfosLoginDefaut AGenre);

    template <class T>
    static constexpr TDescripteurInfoUtilisateurLogue Of(const char16_t* name, const TClassInfo* parent) {
        return {TClassInfo::Of<T>(name, parent),
                [](TBaseUtilisateur* b, const TypeInfosLoginUtilisateur& i) -> TInfoUtilisateurLogue* { return new T(b, i); },
                [](TBaseUtilisateur* b, TypeInfosLoginDefaut g) -> TInfoUtilisateurLogue* { return new T(b, g); }};
    }
};
using TClasseInfoUtilisateurLogue = const TDescripteurInfoUtilisateurLogue*;

// Who is logged in through one user base. Owned by its base.
class TInfoUtilisateurLogue : public TObjetInterfacable {
public:
    using TDescripteur = TDescripteurInfoUtilisateurLogue;
    TLX_CLASS(TInfoUtilisateurLogue, TObjetInterfacable)
public:
    // Not counted; attached to no base until Attacher.
    TInfoUtilisateurLogue(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
    TInfoUtilisateurLogue(TBaseUtilisateur* ABase, TypeInfosLoginDefaut AGenre);

    // The virtual operations, in their order.
    // Frees the base's former information and becomes its current one.
    virtual bool Attacher(TBaseUtilisateur* ABase);
    // False: to consultation (the status saved); True: the saved status back.
    virtual void BasculerConsultation(bool ARetablir);
    // Saves the status obtained.
    virtual void MemoriserStatut() { FStatutMemorise = FInfos.ConnexionObtenue; }

    // LoginEtendu for a teacher, else Login.
    const TypeLoginChiffre& LoginEffectif() const;
    void GetLogin(TypeLoginChiffre& ALogin) const { ALogin = LoginEffectif(); }
    // A status other than NonAutorise and a clear effective login that is not empty.
    bool EstConnecte() const;
    // The effective login is "SPR".
    bool EstSPR() const;
    bool EstProfesseur() const { return FInfos.NumeroProfesseur != 0; }
    uint32_t GetNumeroProfesseur() const { return FInfos.NumeroProfesseur; }
    TypeStatutConnection GetConnexionObtenue() const { return FInfos.ConnexionObtenue; }
    TypeStatutConnection GetStatutDemande() const { return FInfos.StatutDemande; }
    void SetStatutDemande(TypeStatutConnection AStatut) { FInfos.StatutDemande = AStatut; }
    void GetInfosLogin(TypeInfosLoginUtilisateur& AInfos) const { AInfos = FInfos; }
    void SetInfosLogin(const TypeInfosLoginUtilisateur& AInfos) { FInfos = AInfos; }
    // The group of the user (found by Login, not the effective login) on the profile.
    bool GroupeSurProfil(uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe) const;

    int32_t IndexBase() const { return FIndexBase; }
    TypeStatutConnection StatutMemorise() const { return FStatutMemorise; }

protected:
    TypeInfosLoginUtilisateur FInfos;

private:
    int32_t FIndexBase = -1;
    TypeStatutConnection FStatutMemorise = NonAutorise;
};

// One user base and who is logged in through it.
class TBaseUtilisateur : public TObjetInterfacable {
    TLX_CLASS(TBaseUtilisateur, TObjetInterfacable)
public:
    // Not counted; no information yet.
    explicit TBaseUtilisateur(int32_t AIndex);
    // Frees its information and leaves its slot.
    ~TBaseUtilisateur() override;

    // The virtual operations, in their order; here each answers the default information.
    virtual TInfoUtilisateurLogue* LoginDirect();
    virtual TInfoUtilisateurLogue* LoginDialog(bool AVerifMDPSeulement, const String& AStrMessage,
                                               bool ASilencieuxEtPasse);
    virtual TInfoUtilisateurLogue* LoginLocal(const String& AStrMessage);

    bool EstBasePrincipale() const { return FIndex == 0; }
    int32_t Index() const { return FIndex; }
    // The current information, or the default one.
    TInfoUtilisateurLogue* GetInfoUtilisateurLogue() const;
    // NonAutorise when no user has that login; otherwise AutoriseConsult or AutoriseModif.
    TypeStatutConnection StatutLoginLocal(const TypeLoginChiffre& ALogin, bool AConsultation,
                                          const String& AMessage) const;
    // A new information of the class: the kind's default record with the status obtained,
    // attached to the base.
    static TInfoUtilisateurLogue* CreerInfoLogue(TClasseInfoUtilisateurLogue AClasse, TypeInfosLoginDefaut AGenre,
                                                 TBaseUtilisateur* ABase, TypeStatutConnection AStatut);

private:
    friend class TInfoUtilisateurLogue;
    int32_t FIndex;
    TInfoUtilisateurLogue* FInfo = nullptr; // owned
};

// The application's user base (slot 4); it owns the process's default information.
class TBaseUtilisateurDApplication : public TBaseUtilisateur {
    TLX_CLASS(TBaseUtilisateurDApplication, TBaseUtilisateur)
public:
    explicit TBaseUtilisateurDApplication(TClasseInfoUtilisateurLogue AClasseInfo);
    ~TBaseUtilisateurDApplication() override;
};

// A local user base on the given slot.
class TBaseUtilisateurDeBase : public TBaseUtilisateur {
    TLX_CLASS(TBaseUtilisateurDeBase, TBaseUtilisateur)
public:
    explicit TBaseUtilisateurDeBase(int32_t AIndex);
};

// The server's local user base: on slot 0 the super user logs in locally.
class TBaseUtilisateurDeBaseServeurTlx : public TBaseUtilisateurDeBase {
    TLX_CLASS(TBaseUtilisateurDeBaseServeurTlx, TBaseUtilisateurDeBase)
public:
    explicit TBaseUtilisateurDeBaseServeurTlx(int32_t AIndex);

    TInfoUtilisateurLogue* LoginLocal(const String& AStrMessage) override;

private:
    TypeInfosLoginUtilisateur FInfosLogin;
};

// The process's registry of user bases (created on first use).
class TBasesUtilisateurs : public TObject {
    TLX_CLASS(TBasesUtilisateurs, TObject)
public:
    static constexpr int32_t IndexApplication = 4;

    TBasesUtilisateurs() = default;
    // Frees the bases still held.
    ~TBasesUtilisateurs() override;

    // Not stored above slot 4 (False); otherwise replaces (and frees) the slot's base, True
    // for slot 4.
    static bool Ajouter(TBaseUtilisateur* ABase);
    // Empties the slot (its base is not freed); the base that takes over saves its status.
    static void Enlever(int32_t AIndex);
    // An index above 4 gives slot 4.
    static TBaseUtilisateur* GetBaseUtilisateurS(int32_t AIndex);
    static TInfoUtilisateurLogue* LoginDirectSPRAppli();
    static TInfoUtilisateurLogue* LoginDialogSPR(bool AVerifMDPSeulement, const String& AStrMessage,
                                                 int32_t AIxBaseUtilisateur, bool ASilencieuxEtPasse);
    static TInfoUtilisateurLogue* LoginLocalBase(int32_t AIBase, const String& AStrMessage);
    static TInfoUtilisateurLogue* GetInfoUtilisateurLogue(int32_t AIndex);
    static void GetLoginUtilisateur(int32_t AIndex, TypeLoginChiffre& ALogin);
    // True with the group's delay (0 when its automatic disconnection is off) when the logged
    // user is no teacher and has a group on the profile; otherwise False, ADelai unchanged.
    static bool GetDeconnexionAutoUtilisateurConnecte(uint32_t ANumeroProfilServeur, int32_t& ADelaiDeconnexion,
                                                      int32_t AIndex);
    static uint32_t UtilisateurSPR(TypeUtilisateur& AUtilisateur);
    static uint32_t UtilisateurSPR();
    static uint32_t UtilisateurInvite(TypeUtilisateur& AUtilisateur);
    static uint32_t UtilisateurInvite();
    // The super user exists and his password is not empty.
    static bool MotDePasseSPRNonVide();
    // The shortest password of the super user that lets the administration put a base in service.
    static constexpr size_t LongueurMinMotDePasseSPR = 8;
    // The password deciphers to at least LongueurMinMotDePasseSPR characters (it is stored
    // trimmed, so blanks at its ends do not count).
    static bool MotDePasseSPRSuffisant(const TypeMotDePasseChiffre& AMotDePasse);
    // The super user exists and his password is MotDePasseSPRSuffisant.
    static bool MotDePasseSPRConforme();
    static bool ModifierMotDePasseUtilisateur(const TypeLoginChiffre& aLogin,
                                              const TypeMotDePasseChiffre& ANouveauMotDePasse,
                                              bool AForcerModification);
    static bool GroupeUtilisateursEstSuperGroupe(const TypeGroupeUtilisateurs& AGroupe);
    static void Liberer();

    // The process's default information (nobody): the application base's, else the registry's own.
    static TInfoUtilisateurLogue* InfoParDefaut();
    static void SetInfoParDefaut(TInfoUtilisateurLogue* AInfo);

private:
    static TBasesUtilisateurs& Instance();

    TBaseUtilisateur* FBases[5] = {};
};
