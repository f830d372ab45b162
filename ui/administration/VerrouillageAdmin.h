#pragma once
// The lock of the administration window: after a delay without keyboard or mouse activity the
// window locks itself, its secondary windows close, and only the super user's password opens it
// again. The count-down is the host's user-activity controller; the lock keeps the state, the
// menu of delays and the count-down shown beside the lock button, and tells the application of
// every change through its multicast events.

#include "foundation/objects/ObjetInterfacable.h"
#include "host/ControleurActiviteUtilisateur.h"
#include "host/InvocateurMultiple.h"
#include "users/TypesUtilisateurs.h"

#include <functional>
#include <memory>

class QAbstractButton;
class QObject;
class QWidget;
class TVqbsSkinData;

// Lock now: the controller's delay passed without activity.
struct TNotificationVerrouillageIU {
    using Signature = void();
};
// The lock's state changed.
struct TNotificationChangementVerrouillageIU {
    using Signature = void();
};

struct IVerrouillageAdministrationAuthentification : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5C1E3B0A-7D42-4F6E-9A8B-2E4C6D1F3A57}");
    virtual bool EstVerrouille() = 0;
    virtual void Verrouiller(bool AValeur) = 0;
    // Seconds.
    virtual int32_t GetDelai() = 0;
    virtual void SetDelai(int32_t ADelai) = 0;
    virtual void ActiverSurveillance(bool AActiver) = 0;
    virtual TDateTime HeureVerrouillage() = 0;
    virtual void AttacherBouton(QAbstractButton* ABouton, bool AAvecDecompte, bool AElargirParent) = 0;
    virtual void MettreAJourBouton(QAbstractButton* ABouton) = 0;
};

struct IAdministrationAuthentification : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{2196820A-5081-4A81-9F2E-1947E16FDAC7}");
    virtual bool Authentifier() = 0;
    virtual bool MotDePasseSPRConforme() = 0;
};

// The controller whose expiry broadcasts the lock-now event.
class TControleurActiviteUtilisateurVerrouillageIU : public TControleurActiviteUtilisateur {
    TLX_CLASS(TControleurActiviteUtilisateurVerrouillageIU, TControleurActiviteUtilisateur)
public:
    TControleurActiviteUtilisateurVerrouillageIU(TGestionnaireInvocateursMultiples* AGestionnaire, int32_t ADelai,
                                                 IPersistanceParametresApplicatif* APersistance);
    void Expirer() override;

private:
    TGestionnaireInvocateursMultiples* FGestionnaire;
};

// The delays the menu offers, in seconds, with their captions.
struct TypeDelaiVerrouillage {
    int32_t Secondes;
    const char16_t* Libelle;
};
inline constexpr TypeDelaiVerrouillage cDelaisVerrouillage[] = {
    {180, u"3 min"}, {300, u"5 min"}, {600, u"10 min"}, {1200, u"20 min"}, {1800, u"30 min"}, {3600, u"60 min"}};

// The text of the count-down beside the button: "off", "04'59''" under an hour, else "01:05".
String TexteDelaiAvantVerrouillage(bool AEnMarche, double ASecondesRestantes);

class TVerrouillageAdmin : public TObjetInterfacable, public virtual IVerrouillageAdministrationAuthentification {
    TLX_CLASS(TVerrouillageAdmin, TObjetInterfacable)
    TLX_INTERFACES(IVerrouillageAdministrationAuthentification)
public:
    // Without a controller, one of TControleurActiviteUtilisateurVerrouillageIU with the stored
    // delay (or its default).
    TVerrouillageAdmin(TGestionnaireInvocateursMultiples* AGestionnaire, IControleurActiviteUtilisateur* AControleur,
                       TVqbsSkinData* ASkin, IPersistanceParametresApplicatif* AParametres);
    ~TVerrouillageAdmin() override;

    bool EstVerrouille() override { return FVerrouille; }
    void Verrouiller(bool AValeur) override;
    int32_t GetDelai() override;
    void SetDelai(int32_t ADelai) override;
    void ActiverSurveillance(bool AActiver) override;
    TDateTime HeureVerrouillage() override;
    void AttacherBouton(QAbstractButton* ABouton, bool AAvecDecompte, bool AElargirParent) override;
    void MettreAJourBouton(QAbstractButton* ABouton) override;

    // The window whose secondary windows close on locking (else the attached button's window).
    void SetFenetrePrincipale(QWidget* AFenetre) { FFenetrePrincipale = AFenetre; }
    // The menu of delays as built last (owned by the lock).
    QWidget* MenuDelais() const;
    IControleurActiviteUtilisateur* Controleur() const { return FControleur.get(); }
    // What the refresh timer shows beside the button now.
    String TexteDecompte();

protected:
    void SurVerrouillageDemande();
    void ConstruireMenu();

    TGestionnaireInvocateursMultiples* FGestionnaire;
    ComPtr<IControleurActiviteUtilisateur> FControleur;
    TVqbsSkinData* FSkin;
    bool FVerrouille = false;
    QWidget* FFenetrePrincipale = nullptr;
    struct TAttaches;
    std::unique_ptr<TAttaches> FAttaches;
};

// The product's authentication of the administration window: unlocking by the super user's
// password. The super user is read through ALireSuperUtilisateur (false when it cannot be read);
// the password is asked through AVerifierMotDePasse (stored password, login: true when a typed
// one matched within three tries), by default the password box.
class TAuthentificationTlx : public TVerrouillageAdmin, public virtual IAdministrationAuthentification {
    TLX_CLASS(TAuthentificationTlx, TVerrouillageAdmin)
    TLX_INTERFACES(IAdministrationAuthentification)
public:
    using TLecteurSuperUtilisateur = std::function<bool(TypeUtilisateur&)>;
    using TVerificateurMotDePasse = std::function<bool(const TypeMotDePasseChiffre&, const TypeLoginChiffre&)>;

    TAuthentificationTlx(TGestionnaireInvocateursMultiples* AGestionnaire, IControleurActiviteUtilisateur* AControleur,
                         TVqbsSkinData* ASkin, IPersistanceParametresApplicatif* AParametres,
                         TLecteurSuperUtilisateur ALireSuperUtilisateur, TVerificateurMotDePasse AVerifierMotDePasse = {});

    bool Authentifier() override;
    bool MotDePasseSPRConforme() override;

private:
    TLecteurSuperUtilisateur FLireSuperUtilisateur;
    TVerificateurMotDePasse FVerifierMotDePasse;
};

// The password box ("Connexion"): asks for the password of ALogin (shown in clear) up to three
// times; true when one typed matched, false on cancel or after three failures. The typed text is
// never traced.
bool VerifierMotDePasseUtilisateur(const String& ACaption, const TypeMotDePasseChiffre& AMotDePasse,
                                   const TypeLoginChiffre& ALogin);

// Before an administrative action of the window: the registered authentication's answer
// (the super user's password while locked); false when none is registered, so that no command
// runs unchecked.
bool AutoriserActionAdministration();

// The keyboard and the mouse in every window of the program feed the activity controller's
// count-down, for as long as AProprietaire lives.
void InstallerSuiviActiviteUtilisateur(QObject* AProprietaire);
