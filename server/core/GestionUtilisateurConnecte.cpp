#include "server/core/GestionUtilisateurConnecte.h"

#include "users/BaseXiUtilisateurs.h"

TLX_CLASS_IMPL(TGestionUtilisateurConnecte)

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(IGestionBaseUtilisateurs* AGestion)
    : TObjetInterfacable(true), FGestion(AGestion) {}

TXiUtilisateur* TGestionUtilisateurConnecte::Utilisateurs() const {
    TBaseXiUtilisateurs* base = FGestion ? FGestion->GetBaseXi() : nullptr;
    return base ? base->Utilisateurs() : nullptr;
}

uint32_t TGestionUtilisateurConnecte::GetNumeroUtilisateur() {
    TXiUtilisateur* utilisateurs = Utilisateurs();
    return utilisateurs && FIdentUtilisateur != 0 ? utilisateurs->NumeroDeIdent(FIdentUtilisateur) : 0;
}

void TGestionUtilisateurConnecte::Sauver(int32_t& AIdentConnexion, int32_t& AIdentConnexionServeur,
                                         int32_t& AIdentConnexionFinale, TypeStatutConnection& AStatut,
                                         uint8_t& AGenreUtilisateur, uint32_t& AIdentUtilisateur, uint32_t& AIdentEtendu) {
    AIdentConnexion = FIdentConnexion;
    AIdentConnexionServeur = FIdentConnexionServeur;
    AIdentConnexionFinale = FIdentConnexionFinale;
    AStatut = FStatut;
    AGenreUtilisateur = FGenreUtilisateur;
    AIdentUtilisateur = FIdentUtilisateur;
    AIdentEtendu = FIdentEtendu;
}

void TGestionUtilisateurConnecte::Definir(int32_t AIdentConnexion, int32_t AIdentConnexionServeur,
                                          int32_t AIdentConnexionFinale, TypeStatutConnection AStatut,
                                          uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentEtendu) {
    FIdentConnexion = AIdentConnexion;
    FIdentConnexionServeur = AIdentConnexionServeur;
    FIdentConnexionFinale = AIdentConnexionFinale;
    FStatut = AStatut;
    FGenreUtilisateur = AGenreUtilisateur;
    FIdentUtilisateur = AIdentUtilisateur;
    FIdentEtendu = AIdentEtendu;
    // The login read in place: every order a client sends sets the connected user, then puts
    // back the one before, and a copy of the whole account costs more than the rest of it. The
    // login is copied into the bytes already held, and emptied without giving them back, so
    // that those two changes take no memory.
    if (const uint32_t numero = GetNumeroUtilisateur(); numero && Utilisateurs()->Existe(numero)) {
        FLogin = static_cast<const TypeUtilisateur*>(Utilisateurs()->RecordDe(numero))->LoginUtilisateur;
    } else {
        FLogin.FValeurChiffree.clear();
        FLogin.FModeComparaison = TypeLoginChiffre().FModeComparaison;
    }
}

void TGestionUtilisateurConnecte::DefinirSuperUtilisateurLocal() {
    Reinitialiser();
    FStatut = AutoriseModif;
    TXiUtilisateur* utilisateurs = Utilisateurs();
    TypeUtilisateur spr;
    if (utilisateurs && utilisateurs->NumeroSuperUtilisateur &&
        utilisateurs->LireUtilisateur(utilisateurs->NumeroSuperUtilisateur, spr)) {
        FIdentUtilisateur = spr.Ident;
        FLogin = spr.LoginUtilisateur;
    }
}

void TGestionUtilisateurConnecte::Reinitialiser() {
    FIdentConnexion = FIdentConnexionServeur = FIdentConnexionFinale = 0;
    FGenreUtilisateur = 0;
    FIdentUtilisateur = 0;
    FIdentEtendu = 0;
    FStatut = NonAutorise;
    FLogin = TypeLoginChiffre();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
    TypeUtilisateur utilisateur;
    const uint32_t numero = GetNumeroUtilisateur();
    return numero && Utilisateurs()->LireUtilisateur(numero, utilisateur) &&
           utilisateur.GenreUtilisateur == GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::VerifierLoginMotDePasse(const TypeLoginChiffre& ALogin,
                                                          const TypeMotDePasseChiffre& AMotDePasse, uint8_t& ARaison,
                                                          uint32_t& AArticle) {
    ARaison = 4;
    AArticle = 0;
    TXiUtilisateur* utilisateurs = Utilisateurs();
    if (!utilisateurs) return false;
    AArticle = utilisateurs->ChercherParLogin(ALogin);
    TypeUtilisateur utilisateur;
    if (AArticle == 0 || !utilisateurs->LireUtilisateur(AArticle, utilisateur)) return false;
    if (!utilisateur.MotDePasse.MemeValeurQue(AMotDePasse)) {
        ARaison = 3;
        return false;
    }
    ARaison = 0;
    return true;
}

TPorteeUtilisateurConnecte::TPorteeUtilisateurConnecte(int32_t AIdentConnexion, int32_t AIdentConnexionServeur,
                                                       int32_t AIdentConnexionFinale, TypeStatutConnection AStatut,
                                                       uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                       uint32_t AIdentEtendu)
    : FGestion(GetExtensionGestionUtilisateurConnecte()) {
    if (!FGestion) return;
    FGestion->Sauver(FIdentConnexion, FIdentConnexionServeur, FIdentConnexionFinale, FStatut, FGenreUtilisateur,
                     FIdentUtilisateur, FIdentEtendu);
    FGestion->Definir(AIdentConnexion, AIdentConnexionServeur, AIdentConnexionFinale, AStatut, AGenreUtilisateur,
                      AIdentUtilisateur, AIdentEtendu);
}

TPorteeUtilisateurConnecte::~TPorteeUtilisateurConnecte() {
    if (FGestion)
        FGestion->Definir(FIdentConnexion, FIdentConnexionServeur, FIdentConnexionFinale, FStatut, FGenreUtilisateur,
                          FIdentUtilisateur, FIdentEtendu);
}
