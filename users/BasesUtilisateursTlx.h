#pragma once
// This product's layer over the user bases (BasesUtilisateurs.h), without windows: the
// application's own user base, where the supervisor ("SPR") logs in and which the user-base
// window administers through IAdministrationBaseUtilisateur; the user base of a loaded school
// base; and the logged-in user with the product's functional rights: those his group grants
// (DroitsDuGroupe, computed once) and those in force (DroitsEffectifs, recomputed after every
// log-in, every switch between consultation and modification and on Actualiser), which are
// handed to the rights service IDroitDeTlx.
//
// The school base of a user base is the one in service at its number (BasesScolairesEnService.h):
// a teacher's rights come from his authorisation profile there (the teachers' minimal set when
// it cannot be read), another user's person and group from his copy there, and the rights
// service reads the base through IBaseDroitsTlx. The teaching team of a teacher is not listed
// yet. The rights frame of a group is the window layer's (CreerAffichageDroits only clears its
// message).

#include "users/BasesUtilisateurs.h"
#include "users/DroitsFonctionnelsTlx.h"

#include <cstdint>

// Fired once the effective rights of a logged user are computed, and after each log-in.
struct TNotifFinCalculDroitsFonctionnels {
    using Signature = void();
};
class TInfoUtilisateurLogueTlx;
struct TNotificationLoginUtilisateurConnexion {
    using Signature = void(TInfoUtilisateurLogueTlx* AInfo);
};
// Asks every logged user of the main base to switch: False to consultation, True back.
struct TNotifBasculeConsult {
    using Signature = void(bool AModification);
};

// The tables of the user base an article of the administration belongs to.
enum TypeTableBaseUtilisateur : uint8_t { tbuProfilServeur, tbuUtilisateur, tbuGroupeUtilisateurs, tbuAffectationUtilisateur };
TLX_ENUM(TypeTableBaseUtilisateur, tbuProfilServeur, tbuUtilisateur, tbuGroupeUtilisateurs, tbuAffectationUtilisateur)

struct TypeArticleBaseUtilisateur {
    uint32_t NumeroArticle = 0;
    TypeTableBaseUtilisateur TableBaseUtilisateur = tbuUtilisateur;
};

struct IAdministrationBaseUtilisateur : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2157F4D8-F018-400E-9599-FF9CF00A9932}");
    virtual bool EstSPR() = 0;
    virtual bool AvecMarquageNonModifiables() = 0;
    virtual bool PeutModifierBaseUtilisateur() = 0;
    virtual bool PeutModifierBaseUtilisateurEt(bool A) = 0;
    virtual bool EstModifiable(const TypeArticleBaseUtilisateur& AArticle) = 0;
    virtual bool EstAdministrable(const TypeArticleBaseUtilisateur& AArticle) = 0;
    virtual bool EstSupprimable(const TypeArticleBaseUtilisateur& AArticle) = 0;
    virtual void GetNomProfilServeurParDefaut(String& ANom) = 0;
    // The window layer's frame and pilot, opaque here.
    virtual void CreerAffichageDroits(void*& AFrame, IInterface* APilote, String& AMessage) = 0;
    virtual void GetDroitsParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) = 0;
    virtual void GetDroitsTlxParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) = 0;
    virtual void AdapterDroitsAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits, TBytes& ADroitsAdaptes) = 0;
    virtual void AdapterDroitsTlxAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits,
                                         TBytes& ADroitsAdaptes) = 0;
    virtual void GetDroitsDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String& ANomGroupe, TBytes& ADroits) = 0;
    virtual void GetDroitsTlxDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String& ANomGroupe,
                                              TBytes& ADroits) = 0;
};

// The default server profile of the user base (the profile the server runs under): its
// article number and its ident; 0 when none.
uint32_t NumeroProfilServeurParDefaut();
uint32_t IdentProfilServeurParDefaut();

class TInfoUtilisateurLogueTlx : public TInfoUtilisateurLogue {
    TLX_CLASS(TInfoUtilisateurLogueTlx, TInfoUtilisateurLogue)
public:
    // Both compute the group's rights; the first also follows the switches of the main base.
    TInfoUtilisateurLogueTlx(TBaseUtilisateur* ABase, const TypeInfosLoginUtilisateur& AInfos);
    TInfoUtilisateurLogueTlx(TBaseUtilisateur* ABase, TypeInfosLoginDefaut AGenre);
    ~TInfoUtilisateurLogueTlx() override;

    // Becomes the base's logged user, then ApresConnexion.
    bool Attacher(TBaseUtilisateur* ABase) override;
    void BasculerConsultation(bool AModification) override;
    virtual void Actualiser() { CalculerDroitsEffectifs(); }
    // Saves the status, computes the effective rights and tells TNotificationLoginUtilisateurConnexion.
    virtual void ApresConnexion();

    const TypeDroitsFonctionnelsTlx& DroitsDuGroupe() const { return FDroitsDuGroupe; }
    const TypeDroitsFonctionnelsTlx& DroitsEffectifs() const { return FDroitsEffectifs; }
    bool DroitsDejaCalcules() const { return FDroitsDejaCalcules; }
    bool GroupeEnConsultation() const { return FGroupeEnConsultation; }

    // Where the preferences are kept: each user his own (the default), or one set shared.
    static inline bool PreferencesParUtilisateur = true;

private:
    // ANumeroBase: the number of the user base (the object is not attached yet).
    void CalculerDroitsDuGroupe(int32_t ANumeroBase);
    void CalculerDroitsEffectifs();
    bool FSuitBascule = false;

    TypeDroitsFonctionnelsTlx FDroitsDuGroupe;
    TypeDroitsFonctionnelsTlx FDroitsEffectifs;
    bool FDroitsDejaCalcules = false;
    bool FGroupeEnConsultation = false;
};

// The application's user base (slot 4), published as IAdministrationBaseUtilisateur while it lives.
class TBaseUtilisateurDApplicationTlx : public TBaseUtilisateurDApplication,
                                        public virtual IAdministrationBaseUtilisateur {
    TLX_CLASS(TBaseUtilisateurDApplicationTlx, TBaseUtilisateurDApplication)
    TLX_INTERFACES(IAdministrationBaseUtilisateur)
public:
    TBaseUtilisateurDApplicationTlx();
    ~TBaseUtilisateurDApplicationTlx() override;

    // The supervisor: NonAutorise and no login when he does not exist.
    TInfoUtilisateurLogue* LoginDirect() override { return LoginDirect(false); }
    TInfoUtilisateurLogue* LoginDirect(bool AConsultation);
    // Without a password dialog here, the check passes only silently (ASilencieuxEtPasse).
    TInfoUtilisateurLogue* LoginDialog(bool AVerifMDPSeulement, const String& AStrMessage,
                                       bool ASilencieuxEtPasse) override;

    bool EstSPR() override;
    bool AvecMarquageNonModifiables() override;
    bool PeutModifierBaseUtilisateur() override;
    bool PeutModifierBaseUtilisateurEt(bool A) override { return PeutModifierBaseUtilisateur() && A; }
    bool EstModifiable(const TypeArticleBaseUtilisateur& AArticle) override;
    bool EstAdministrable(const TypeArticleBaseUtilisateur& AArticle) override;
    bool EstSupprimable(const TypeArticleBaseUtilisateur& AArticle) override;
    void GetNomProfilServeurParDefaut(String& ANom) override { ANom = u"MonoProfil"; }
    void CreerAffichageDroits(void*& AFrame, IInterface* APilote, String& AMessage) override;
    void GetDroitsParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) override;
    void GetDroitsTlxParDefaut(TypeGenreAutorisation AGenre, TBytes& ADroits) override;
    void AdapterDroitsAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits, TBytes& ADroitsAdaptes) override;
    void AdapterDroitsTlxAuGenre(TypeGenreAutorisation AGenre, const TBytes& ADroits, TBytes& ADroitsAdaptes) override;
    void GetDroitsDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String& ANomGroupe, TBytes& ADroits) override;
    void GetDroitsTlxDuModeleDeGroupe(TypeGenreAutorisation AGenre, const String& ANomGroupe, TBytes& ADroits) override;
};

// The user base of a loaded school base: the supervisor passes whenever he exists.
class TBaseUtilisateurDeBaseTlx : public TBaseUtilisateurDeBase {
    TLX_CLASS(TBaseUtilisateurDeBaseTlx, TBaseUtilisateurDeBase)
public:
    using TBaseUtilisateurDeBase::TBaseUtilisateurDeBase;
    TInfoUtilisateurLogue* LoginDialog(bool AVerifMDPSeulement, const String& AStrMessage,
                                       bool ASilencieuxEtPasse) override;
    TInfoUtilisateurLogue* LoginLocal(const String& AStrMessage) override;
};
