#pragma once
// The predefined rows of a new user base (its initial articles) and the corrections of older
// user bases read (the interventions), both given to the stored base by the server's
// instantiator.
//
// A new user base holds one server profile "MonoProfil" (port "49500"), the super user
// "Superviseur" (login "SPR") and the guest "Invité" (login "INV"), the group "Administration"
// (GA_Admin) and the assignments of both users to it on the profile; the server's adds the
// groups "Modification" and "Consultation", and every group of a new server base disconnects
// after 1800 idle seconds. One manager per table finds these rows again after a read, or
// creates what is missing through the user base's services (found in the base's list of
// services: without them nothing is created).
//
// The guest of a new base never has an empty password: it gets a random one from the system's
// secure generator, written once in the event journal for the administrator.

#include "data/xi/BaseXi.h"
#include "users/InterventionsBaseUtilisateurs.h"

class TBaseXiUtilisateurs;
struct IConversionDroitBUDeBRV;

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
    TLX_CLASS(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
public:
    explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase);

    TBaseXiUtilisateurs* Base() const { return FBase; }

protected:
    // The helpers: the article found, else (unless find-only) created through the service, any
    // exception swallowed; 0 when none.
    uint32_t ChercherOuCreerProfilServeur(bool ARechercheSeule, const String& ANom, const String& APort);
    uint32_t ChercherOuCreerUtilisateur(bool ARechercheSeule, TypeGenreUtilisateur AGenre, const String& ALogin,
                                        const String& ANom);
    uint32_t ChercherOuCreerGroupe(bool ARechercheSeule, TypeGenreAutorisation AAutorisation, const TBytes& ADroitsTlx,
                                   const TBytes& ADroits, const String& ANom);
    uint32_t ChercherOuCreerAffectation(bool ARechercheSeule, uint32_t AProfil, uint32_t AGroupe, uint32_t AUtilisateur);
    uint32_t AffecterParNoms(bool ARechercheSeule, uint32_t AProfil, const String& ANomGroupe, const String& APrenom,
                             const String& ANom);

private:
    TBaseXiUtilisateurs* FBase;
};

class TGestionnaireProfilsServeursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TLX_CLASS(TGestionnaireProfilsServeursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// "MonoProfil" on "49500", the profiles table's current profile.
class TGestionnaireProfilsServeursInitiauxMonoProfil : public TGestionnaireProfilsServeursInitiaux {
    TLX_CLASS(TGestionnaireProfilsServeursInitiauxMonoProfil, TGestionnaireProfilsServeursInitiaux)
public:
    using TGestionnaireProfilsServeursInitiaux::TGestionnaireProfilsServeursInitiaux;
    void Creer(bool ARechercheSeule) override;
};

// The super user and the guest, the users table's initial articles.
class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TLX_CLASS(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void Creer(bool ARechercheSeule) override;
};

class TGestionnaireUtilisateursInitiauxTlx : public TGestionnaireUtilisateursInitiaux {
    TLX_CLASS(TGestionnaireUtilisateursInitiauxTlx, TGestionnaireUtilisateursInitiaux)
public:
    using TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux;
};

// The administrators' group, the groups table's super group.
class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TLX_CLASS(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
    void Creer(bool ARechercheSeule) override;

    // The rights of a level for the marks product and for this one; none here.
    virtual TBytes DroitsParDefaut(TypeGenreAutorisation) { return {}; }
    virtual TBytes DroitsTlxParDefaut(TypeGenreAutorisation) { return {}; }
};

// The rights from the user base's rights converter.
class TGestionnaireGroupesUtilisateursInitiauxBRV : public TGestionnaireGroupesUtilisateursInitiaux {
    TLX_CLASS(TGestionnaireGroupesUtilisateursInitiauxBRV, TGestionnaireGroupesUtilisateursInitiaux)
public:
    using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
    TBytes DroitsParDefaut(TypeGenreAutorisation AAutorisation) override;
    TBytes DroitsTlxParDefaut(TypeGenreAutorisation AAutorisation) override;
};

// In a new server base (the groups table was empty): "Modification" and "Consultation" too, and
// the automatic disconnection after 1800 seconds.
class TGestionnaireGroupesUtilisateursInitiauxTlx : public TGestionnaireGroupesUtilisateursInitiauxBRV {
    TLX_CLASS(TGestionnaireGroupesUtilisateursInitiauxTlx, TGestionnaireGroupesUtilisateursInitiauxBRV)
public:
    using TGestionnaireGroupesUtilisateursInitiauxBRV::TGestionnaireGroupesUtilisateursInitiauxBRV;
    void CreerSiVide(uint32_t ANombreAvant) override;
};

class TGestionnaireAffectationsUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
    TLX_CLASS(TGestionnaireAffectationsUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
public:
    using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// The super user and the guest in "Administration" on the current profile.
class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil : public TGestionnaireAffectationsUtilisateursInitiaux {
    TLX_CLASS(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil, TGestionnaireAffectationsUtilisateursInitiaux)
public:
    using TGestionnaireAffectationsUtilisateursInitiaux::TGestionnaireAffectationsUtilisateursInitiaux;
    void Creer(bool ARechercheSeule) override;
};

class TGestionnaireAffectationsUtilisateursInitiauxTlx : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
    TLX_CLASS(TGestionnaireAffectationsUtilisateursInitiauxTlx, TGestionnaireAffectationsUtilisateursInitiauxMonoProfil)
public:
    using TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::TGestionnaireAffectationsUtilisateursInitiauxMonoProfil;
};

// The corrections of older user bases: administrators' groups get their full rights, other
// groups their rights converted, the profile "Bidon" of versions below 2 becomes "MonoProfil",
// and the users "ENT" and "SSO" of those versions go with their assignments.
class TInterventionsBaseUtilisateursBRV : public TInterventionsBaseUtilisateurs {
    TLX_CLASS(TInterventionsBaseUtilisateursBRV, TInterventionsBaseUtilisateurs)
public:
    using TInterventionsBaseUtilisateurs::TInterventionsBaseUtilisateurs;

    void InitialiserDroitsGroupeAdministrateur(IInfosNetBase* ASourceVersion, TypeGroupeUtilisateurs& AGroupe) override;
    void ConvertirDroitsGroupe(IInfosNetBase* ASourceVersion, TypeGroupeUtilisateurs& AGroupe) override;
    void ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) override;
    void ApresLectureBase(const TypeVersion& AVersion) override;
};

class TInterventionsBaseUtilisateursTlx : public TInterventionsBaseUtilisateursBRV {
    TLX_CLASS(TInterventionsBaseUtilisateursTlx, TInterventionsBaseUtilisateursBRV)
public:
    using TInterventionsBaseUtilisateursBRV::TInterventionsBaseUtilisateursBRV;
};

namespace articles_initiaux_utilisateurs {
inline constexpr const char16_t* SProfil = u"MonoProfil";
inline constexpr const char16_t* SPort = u"49500";
inline constexpr const char16_t* SSuperviseur = u"Superviseur";
inline constexpr const char16_t* SInvite = u"Invité";
inline constexpr const char16_t* SAdministration = u"Administration";
inline constexpr uint32_t DelaiDeconnexionAuto = 1800;
// The rights converter of the service locator, else one of this unit's own.
ComPtr<IConversionDroitBUDeBRV> ConvertisseurDroits();
} // namespace articles_initiaux_utilisateurs
