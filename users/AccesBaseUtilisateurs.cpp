#include "users/AccesBaseUtilisateurs.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "users/BaseXiUtilisateurs.h"

#include <exception>

TLX_SERVICE_IMPL(IServiceUtilisateur)
// Administrators only, but for one's own password (the operation checks the rest).
TLX_SERVICE_NIVEAUX(IServiceUtilisateur, NAC_Administration, (ModifierMotDePasse, NAC_Consultation))

namespace {

TBaseXiUtilisateurs* BaseUtilisateursCourante() {
    ComPtr<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
    return gestion ? gestion->GetBaseXi() : nullptr;
}

template <class T>
T* TableUtilisateursCourante(T* (TBaseXiUtilisateurs::*ATable)() const) {
    try {
        TBaseXiUtilisateurs* base = BaseUtilisateursCourante();
        return base ? (base->*ATable)() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Calls AAppel on the user service of the current base: False when there is none or it raised.
template <class F>
bool AppelerServiceUtilisateur(F&& AAppel) {
    try {
        TBaseXiUtilisateurs* base = BaseUtilisateursCourante();
        ComPtr<IServiceUtilisateur> service = base ? GetServiceUtilisateur(base->ListeServices()) : nullptr;
        if (!service) return false;
        AAppel(*service);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

ComPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs() {
    return ExtensionDe<IGestionBaseUtilisateurs>();
}

TXiRazeVer* GetXiRazeVer() {
    return TableUtilisateursCourante(&TBaseXiUtilisateurs::RazeVer);
}

TXiUtilisateur* GetXiUtilisateur() {
    return TableUtilisateursCourante(&TBaseXiUtilisateurs::Utilisateurs);
}

TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs() {
    return TableUtilisateursCourante(&TBaseXiUtilisateurs::Groupes);
}

TXiProfilServeur* GetXiProfilServeur() {
    return TableUtilisateursCourante(&TBaseXiUtilisateurs::Profils);
}

TXiAffectationUtilisateur* GetXiAffectationUtilisateur() {
    return TableUtilisateursCourante(&TBaseXiUtilisateurs::Affectations);
}

ComPtr<IServiceUtilisateur> GetServiceUtilisateur(IListeServicesInvocables* AListe) {
    return ServiceDeListe<IServiceUtilisateur>(AListe);
}

bool ModifierLoginUtilisateur(uint32_t ANumero, const TypeLoginChiffre& ALogin) {
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierLogin(ANumero, ALogin); });
}

bool ModifierNomUtilisateur(uint32_t ANumero, const String& ANom) {
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierNom(ANumero, ANom); });
}

bool ModifierMDPModifiableUtilisateur(uint32_t ANumero, bool AValeur) {
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierMDPModifiable(ANumero, AValeur); });
}

bool ModifierAdminPotentielUtilisateur(uint32_t ANumero, bool AValeur) {
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierAdminPotentiel(ANumero, AValeur); });
}

bool ModifierMotDePasseUtilisateurVerifie(uint32_t ANumero, const TypeMotDePasseChiffre& AMotDePasse, bool AForcer) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TypeUtilisateur utilisateur;
    if (!utilisateurs || !utilisateurs->LireUtilisateur(ANumero, utilisateur)) return false;
    if (!AForcer && !utilisateur.MDPModifiable) return false;
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierMotDePasse(ANumero, AMotDePasse); });
}

bool ChangerMotDePasseUtilisateurVerifie(uint32_t ANumero, const TypeMotDePasseChiffre& AActuel,
                                         const TypeMotDePasseChiffre& ANouveau) {
    TXiUtilisateur* utilisateurs = GetXiUtilisateur();
    TypeUtilisateur utilisateur;
    if (!utilisateurs || !utilisateurs->LireUtilisateur(ANumero, utilisateur)) return false;
    if (!utilisateur.MDPModifiable || !utilisateur.MotDePasse.MemeValeurQue(AActuel)) return false;
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.ModifierMotDePasse(ANumero, ANouveau); });
}

bool SupprimerUtilisateur(uint32_t ANumero) {
    return AppelerServiceUtilisateur([&](IServiceUtilisateur& s) { s.Supprimer(ANumero); });
}

bool TryGetGestionUtilisateurConnecte(ComPtr<IGestionUtilisateurConnecte>& AGestion) {
    AGestion = ExtensionDe<IGestionUtilisateurConnecte>();
    return AGestion != nullptr;
}

ComPtr<IGestionUtilisateurConnecte> GetExtensionGestionUtilisateurConnecte() {
    return ExtensionDe<IGestionUtilisateurConnecte>();
}
