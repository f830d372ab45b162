#pragma once
// What the user-base tests share: rows added to a user base in memory, a manager that only
// gives its base (registered in the service locator while it lives), and a user service that
// records its calls. Class descriptors are defined in BasesUtilisateurs_test.cpp.

#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/BaseXiUtilisateurs.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace essai_utilisateurs {

inline uint32_t AjouterUtilisateur(TBaseXiUtilisateurs& ABase, const String& ALogin, const String& ANom,
                                   bool AMDPModifiable = false, const String& AMotDePasse = u"") {
    TypeUtilisateur u;
    ABase.Utilisateurs()->InitialiserArticle(&u);
    u.LoginUtilisateur.DeChaine(ALogin);
    u.MotDePasse.DeChaine(AMotDePasse);
    u.Nom = ANom;
    u.MDPModifiable = AMDPModifiable;
    return ABase.Utilisateurs()->CreerArticle(u);
}

inline uint32_t AjouterGroupe(TBaseXiUtilisateurs& ABase, const String& ANom, TypeGenreAutorisation ANiveau,
                              bool ADeconnexionAuto = false, uint32_t ADelai = 900) {
    TypeGroupeUtilisateurs g;
    ABase.Groupes()->InitialiserArticle(&g);
    g.Nom = ANom;
    g.Autorisations = ANiveau;
    g.DeconnexionAuto = ADeconnexionAuto;
    g.DelaiDeconnexion = ADelai;
    return ABase.Groupes()->CreerArticle(g);
}

inline uint32_t AjouterProfil(TBaseXiUtilisateurs& ABase, const String& ANom, const String& APort) {
    TypeProfilServeur p;
    ABase.Profils()->InitialiserArticle(&p);
    p.Nom = ANom;
    p.PortTcpEcoute = APort;
    return ABase.Profils()->CreerArticle(p);
}

inline uint32_t Affecter(TBaseXiUtilisateurs& ABase, uint32_t AUtilisateur, uint32_t AGroupe, uint32_t AProfil) {
    TypeAffectationUtilisateur a;
    a.NumeroUtilisateur = AUtilisateur;
    a.NumeroGroupeUtilisateurs = AGroupe;
    a.NumeroProfilServeur = AProfil;
    return ABase.Affectations()->CreerArticle(a);
}

} // namespace essai_utilisateurs

// Gives its base and nothing else.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
    TLX_CLASS(TGestionBaseUtilisateursEssai, TObjetInterfacable)
    TLX_INTERFACES(IGestionNetBaseUtilisateurs, IGestionBaseUtilisateurs)
public:
    TGestionBaseUtilisateursEssai() : TObjetInterfacable(true) {}

    TBaseXiUtilisateurs* GetBaseXi() override { return Base.get(); }
    TNetBaseUtilisateurs* GetNetBase() override { return nullptr; }
    String GetNomFichier() override { return {}; }
    void SetNomFichier(const String&) override {}
    void CreerBase() override {}
    void LibererBase() override {}
    void CreerBaseDeTravail(std::unique_ptr<TBaseXiUtilisateurs>&, std::unique_ptr<TNetBaseUtilisateurs>&) override {}
    bool Ouvrir(bool) override { return false; }
    void EcrireBaseDansFlux(TStream*, bool) override {}
    void LireBaseDepuisFlux(TStream*, bool) override {}
    bool Remplacer(const String&) override { return false; }
    bool Sauvegarder() override { return false; }
    void RechargerDepuisFormatter(TBinaryFormatterWithSize*) override {}
    TStream* GetFluxFichier() override { return nullptr; }

    std::unique_ptr<TBaseXiUtilisateurs> Base = TBaseXi::Creer<TBaseXiUtilisateurs>(0, 1);
};

// Registers a manager for the life of the object.
struct TEnregistrementGestionEssai {
    TEnregistrementGestionEssai() : Gestion(new TGestionBaseUtilisateursEssai) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                           static_cast<IGestionBaseUtilisateurs*>(Gestion));
    }
    ~TEnregistrementGestionEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); }
    TBaseXiUtilisateurs& Base() const { return *Gestion->Base; }

    TGestionBaseUtilisateursEssai* Gestion; // held by the locator
};

// Records the operations called; a name "REFUS" is refused.
class TServiceUtilisateurEssai : public TObjetInterfacable,
                                 public virtual IServiceUtilisateur,
                                 public virtual IListeServicesInvocables {
    TLX_CLASS(TServiceUtilisateurEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceUtilisateur, IListeServicesInvocables)
public:
    TServiceUtilisateurEssai() : TObjetInterfacable(false) {}

    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceUtilisateur::IID ? ComPtr<IInterface>(static_cast<IServiceUtilisateur*>(this))
                                                     : nullptr;
    }
    void Creer(const String&, const String&, const String&, const TypeLoginChiffre&, TypeGenreUtilisateur,
               uint32_t&) override {
        Appels.push_back(u"Creer");
    }
    void ModifierCivilite(uint32_t, const String&) override { Appels.push_back(u"ModifierCivilite"); }
    void ModifierNom(uint32_t, const String& aNom) override {
        if (aNom == u"REFUS") throw std::runtime_error("refus");
        Appels.push_back(u"ModifierNom");
    }
    void ModifierPrenom(uint32_t, const String&) override { Appels.push_back(u"ModifierPrenom"); }
    void ModifierLogin(uint32_t, const TypeLoginChiffre&) override { Appels.push_back(u"ModifierLogin"); }
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&) override { Appels.push_back(u"ModifierMotDePasse"); }
    void ModifierAdminPotentiel(uint32_t, bool) override { Appels.push_back(u"ModifierAdminPotentiel"); }
    void ModifierMDPModifiable(uint32_t, bool) override { Appels.push_back(u"ModifierMDPModifiable"); }
    void ModifierEmail(uint32_t, const String&) override { Appels.push_back(u"ModifierEmail"); }
    void ModifierTelephonePortable(uint32_t, const String&) override { Appels.push_back(u"ModifierTelephonePortable"); }
    void ModifierTelephoneFixe(uint32_t, const String&) override { Appels.push_back(u"ModifierTelephoneFixe"); }
    void ModifierIdentifiantLDAP(uint32_t, const String&) override { Appels.push_back(u"ModifierIdentifiantLDAP"); }
    void ModifierIdentifiantCAS(uint32_t, const String&) override { Appels.push_back(u"ModifierIdentifiantCAS"); }
    void EffacerIdentifiantCASTableau(std::span<const uint32_t>) override {
        Appels.push_back(u"EffacerIdentifiantCASTableau");
    }
    void Supprimer(uint32_t) override { Appels.push_back(u"Supprimer"); }
    void CreerRazeVerUtilisateur(uint32_t, const String&, const String&) override {
        Appels.push_back(u"CreerRazeVerUtilisateur");
    }

    std::vector<String> Appels;
};
