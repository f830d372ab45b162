#pragma once
// The connected-user context of the server (IGestionUtilisateurConnecte): who sent the order
// being executed. The server sets it to the sender's identity before every order it runs and
// restores it afterwards (TPorteeUtilisateurConnecte); services read it. The application
// registers it once the user base is open and makes the server's own work run as the local
// super user. The users table is reached through the user-base manager.

#include "users/AccesBaseUtilisateurs.h"

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
    TLX_CLASS(TGestionUtilisateurConnecte, TObjetInterfacable)
    TLX_INTERFACES(IGestionUtilisateurConnecte)
public:
    // Reference-counted; nobody connected.
    explicit TGestionUtilisateurConnecte(IGestionBaseUtilisateurs* AGestion);

    int32_t GetIdentConnexion() override { return FIdentConnexion; }
    int32_t GetIdentConnexionServeur() override { return FIdentConnexionServeur; }
    int32_t GetIdentConnexionFinale() override { return FIdentConnexionFinale; }
    uint8_t GetGenreUtilisateur() override { return FGenreUtilisateur; }
    void GetLogin(TypeLoginChiffre& ALogin) override { ALogin = FLogin; }
    uint32_t GetIdentUtilisateur() override { return FIdentUtilisateur; }
    uint32_t GetNumeroUtilisateur() override;
    uint32_t GetIdentEtendu() override { return FIdentEtendu; }
    uint32_t GetIdentUtilisateurCompte() override { return FGenreUtilisateur == 0 ? FIdentUtilisateur : 0; }
    TypeStatutConnection GetStatut() override { return FStatut; }
    void Sauver(int32_t& AIdentConnexion, int32_t& AIdentConnexionServeur, int32_t& AIdentConnexionFinale,
                TypeStatutConnection& AStatut, uint8_t& AGenreUtilisateur, uint32_t& AIdentUtilisateur,
                uint32_t& AIdentEtendu) override;
    void Definir(int32_t AIdentConnexion, int32_t AIdentConnexionServeur, int32_t AIdentConnexionFinale,
                 TypeStatutConnection AStatut, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                 uint32_t AIdentEtendu) override;
    void DefinirSuperUtilisateurLocal() override;
    void Reinitialiser() override;
    bool EstSuperUtilisateur() override;
    bool EstServeur() override { return true; }
    bool VerifierLoginMotDePasse(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                 uint8_t& ARaison, uint32_t& AArticle) override;

private:
    TXiUtilisateur* Utilisateurs() const;

    ComPtr<IGestionBaseUtilisateurs> FGestion;
    int32_t FIdentConnexion = 0;
    int32_t FIdentConnexionServeur = 0;
    int32_t FIdentConnexionFinale = 0;
    uint8_t FGenreUtilisateur = 0;
    uint32_t FIdentUtilisateur = 0;
    TypeLoginChiffre FLogin;
    uint32_t FIdentEtendu = 0;
    TypeStatutConnection FStatut = NonAutorise;
};

// Sets the registered context for the life of the scope and restores what it held, also when
// the scope ends on an exception. Nothing without a registered context.
class TPorteeUtilisateurConnecte {
public:
    TPorteeUtilisateurConnecte(int32_t AIdentConnexion, int32_t AIdentConnexionServeur, int32_t AIdentConnexionFinale,
                               TypeStatutConnection AStatut, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                               uint32_t AIdentEtendu);
    ~TPorteeUtilisateurConnecte();
    TPorteeUtilisateurConnecte(const TPorteeUtilisateurConnecte&) = delete;
    TPorteeUtilisateurConnecte& operator=(const TPorteeUtilisateurConnecte&) = delete;

private:
    ComPtr<IGestionUtilisateurConnecte> FGestion;
    int32_t FIdentConnexion = 0, FIdentConnexionServeur = 0, FIdentConnexionFinale = 0;
    TypeStatutConnection FStatut = NonAutorise;
    uint8_t FGenreUtilisateur = 0;
    uint32_t FIdentUtilisateur = 0, FIdentEtendu = 0;
};
