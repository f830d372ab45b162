#pragma once
// The base class of the program's main window: ties the window to the application's life. It
// is the process's main window (FenetrePrincipale() reaches it), follows the server's open
// bases and the application's inactivity and rights notifications, offers the screen-capture
// key (Ctrl + Print Screen copies the window to the clipboard while the application is active),
// lets a menu refresh its items as it opens, and declares the operations through which the
// base-file actions (ActionsFichierBase.h) and the derived window cooperate.

#include "ui/formes/VqFormArrondie.h"
#include "server/miseenservice/AdministrationServeur.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QShortcut;
class TMiseAJourMenu;

// The order to restore a base.
struct TRestaurationBaseParams {
    // The base file to open; empty: the open base is the one restored.
    QString FichierARestaurer;
    // Where to save the restored base; empty: it stays where it is.
    QString FichierDestination;
    // The base to reopen when the restoration fails.
    QString FichierPrecedent;
    // Ask before overwriting, and keep the base closed after a failed save.
    bool Interactif = false;
};

// Options of a base's opening, numbers 0 to 17 (their meaning is the base layer's).
using TypeOptionsOuvertureBase = uint32_t;

class TFenetrePrincipale : public TVqSkinFormArrondie, private IObservateurAdministration {
public:
    explicit TFenetrePrincipale(IAdministrationServeur* AServeur, QWidget* AOwner = nullptr);
    ~TFenetrePrincipale() override;

    IAdministrationServeur* Serveur() const { return FServeur; }

    // The application was inactive: the in-place input under way is dropped and the other
    // windows of the process are closed.
    virtual void SurInactivite();
    virtual void FinCalculDroitsFonctionnels() override {}
    // The capture key, once the window exists: on while the application is active.
    virtual void EnregistrerRaccourciCapture();
    virtual void LibererRaccourciCapture();
    virtual void ActualiserTitre() = 0;
    virtual void ExecuterTraitementsDifferes() = 0;
    virtual void ActualiserAffichage() = 0;
    virtual void ActualiserPanneaux() = 0;
    // After a change of the weeks shown or a base conversion, with DomaineAffichage(), True, True.
    virtual void ActualiserDomaineAffichage(int32_t ADomaine, bool AAffichage, bool APanneaux);
    virtual int32_t DomaineAffichage() { return 0; }
    // A base was saved.
    virtual void Actualiser() {}
    // The open base is about to be closed.
    virtual void AvantFermetureBase() {}
    // Saves the open base; False when it is not saved.
    virtual bool Enregistrer(QObject* AFiche) = 0;
    // Before an exchange with the national administration or a base conversion starts.
    virtual void AvantTraitementBase() {}
    // Free for a derived window.
    virtual void ApresTraitementBase() {}
    virtual void AvantImpression() {}
    virtual void ApresImpression() {}
    virtual void DonnerFocus();
    // Free for a derived window.
    virtual void ActiverFenetre() {}
    // A base was loaded: at number 0 outside a conversion, or at another number during one.
    virtual void ApresChargementBase() {}
    // A base became loaded (True) or unloaded (False) at number 0.
    virtual void ChangementEtatBase(bool ABaseChargee) { (void)ABaseChargee; }
    virtual void SessionTravailChangee() override { ActualiserTitre(); }
    virtual void BaseOuverte(int32_t ANumeroBase) {
        (void)ANumeroBase;
        ActualiserTitre();
    }
    // Opens a base file; the dialogs reach it through FenetrePrincipale().
    virtual bool OuvrirBase(const QString& AFichier, bool AMessages, bool AVerifierFormat,
                            TypeOptionsOuvertureBase AOptions) = 0;
    // Opens the base to restore and saves it where asked; a failure goes back to the previous
    // base. Deferred to the idle loop while other windows of the process are open.
    virtual void RestaurerBase(const TRestaurationBaseParams& AParams);

    // Under the item's submenu: AMiseAJour runs each time that menu opens while the current
    // base number is 0 (replacing any registered before).
    void AssocierMiseAJourMenu(QAction* AItem, std::function<void()> AMiseAJour);

    // Chooses the file of a base to open (ACreation False) or to write; the extended dialog
    // by default, tests give their own. False when none was chosen.
    std::function<bool(bool ACreation, QString& AFichier)> OnChoisirFichier;
    bool ChoisirFichier(bool ACreation, QString& AFichier);

    bool RaccourciCaptureEnregistre() const;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void EvenementBase(int32_t ANumeroBase, TypeEvenementBaseAdministration AEvenement, bool ABaseChargee) override;
    void Inactivite() override { SurInactivite(); }
    void ActivationChangee(bool) override { Actualiser(); }
    // The connected users' line, then the title.
    void ConnexionsChangees() override { Actualiser(); }
    void ActivationRefusee() override;
    // Shown without waiting and closed by itself: an unattended server never blocks on it.
    void ErreurReseau(const String& AMessage) override;
    void SurOuvertureMenu(QMenu* AMenu);

    IAdministrationServeur* FServeur;
    std::unique_ptr<QHash<QMenu*, std::shared_ptr<TMiseAJourMenu>>> FMisesAJourMenus;
    QShortcut* FRaccourciCapture = nullptr;
};

// The process's main window; null when none exists.
TFenetrePrincipale* FenetrePrincipale();

namespace textes_fenetre_principale {
inline constexpr const char16_t* SChargerBaseAvantActivation = u"Vous devez charger une base avant d'activer le serveur.";
inline constexpr const char16_t* SFichierExisteEcraser = u"Le fichier %s existe déjà. Voulez-vous l'écraser?";
} // namespace textes_fenetre_principale
