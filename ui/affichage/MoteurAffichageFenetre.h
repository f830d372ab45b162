#pragma once
// The display engine of the windows: owns the display tree and the composition, drives the
// control of the work groups and the control of the tabs and displays, says which display is
// shown, shows another one, recomputes the navigation after a change of state, and keeps one
// selection per selection class of what the user picked in lists. Registered in the process's
// locator as IMoteurAffichage in window mode (EnregistrerMoteurAffichage), so that the
// engine's window-side units reach it through GetMoteurAffichage; in service none is
// registered and those callers leave the displays alone. Main thread only.

#include "foundation/objects/InterfaceMoteurAffichage.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/affichage/CompositionAffichage.h"
#include "ui/affichage/GroupesDeTravailFenetre.h"

#include <functional>
#include <map>
#include <memory>

class TVqControleCollectionAffichage;
class TVqControleOngletsEtAffichages;

// Marks a selection kept across the close of the shown display.
struct ISelectionPersistante : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{0BD3DC42-B9E3-46ED-9154-2E31E4731BE5}");
};

class TMoteurAffichage : public TObjetInterfacable, public virtual IMoteurAffichage {
    TLX_CLASS(TMoteurAffichage, TObjetInterfacable)
    TLX_INTERFACES(IMoteurAffichage)
public:
    // Takes the tree and the composition; the remembered address AAdresse.
    TMoteurAffichage(std::unique_ptr<TVqGroupesDeTravail> AGroupes, std::unique_ptr<TVqCompositionAffichage> AComposition,
                     const String& AAdresse = {});
    ~TMoteurAffichage() override;

    TVqGroupesDeTravail* GetGroupesDeTravail() const { return FGroupesDeTravail.get(); }
    TVqCompositionAffichage* GetComposition() const { return FComposition.get(); }
    void SetControles(TVqControleOngletsEtAffichages* AControleOnglets, TVqControleCollectionAffichage* AControleGroupes);
    TVqControleCollectionAffichage* ControleGroupes() const { return FControleGroupes; }
    void SetAdresseMemorisee(const String& AAdresse) { FAdresseMemorisee = AAdresse; }
    void ValiderAdresseMemorisee();
    bool EstAdresseAccessible(const String& AAdresse) const;
    void PremiereAdresseAccessible(String& AAdresse) const;
    void PremiereAdresseAccessibleOnglet(const String& AIDGroupe, const String& AIDOnglet, String& AAdresse) const;
    bool EstGroupeCourant(const String& AIDGroupe) const;
    bool EstUnDesGroupesCourants(std::span<const String> AIDGroupes) const;
    bool EstOngletCourant(const String& AIDGroupe, const String& AIDOnglet) const;
    bool EstAffichageCourant(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichage) const;
    void GetAdresseAffichageCourant(String& AAdresse) const;
    String AdresseAffichageCourant() const;
    void IDCourant(int ANiveau, String& AID) const;
    bool EstUnDesIDCourants(int ANiveau, std::span<const String> AIDs) const;
    void Afficher(TVqAffichage* AAffichage, QWidget* AParent);
    bool ActiverAdresse(const String& AAdresse, bool AFromUserInterface);
    bool ActiverAffichage(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichage,
                          bool AFromUserInterface);
    bool ActiverOnglet(const String& AIDGroupe, const String& AIDOnglet, const String& AIDAffichageParDefaut,
                       bool AFromUserInterface);
    bool MettreAJour(bool AActiverSiInaccessible, bool AForcerDessin);
    virtual void RafraichirControles();
    // Registers the instance under its class; the previous one of that class is freed.
    void AjouterSelection(TObject* ASelection);
    TObject* SelectionDeClasse(TClass AClasse);
    const std::map<TClass, std::unique_ptr<TObject>>& GetSelections() const { return FSelections; }
    // After a change of language: every text of the tree again, then an update.
    void LangueChangee();

    // IMoteurAffichage, for the engine's window-side units.
    bool AffichageCourant(uint8_t& AGenre, ComPtr<IInterface>& AObjet) override;
    String ValeurAffichageCourant() override { return AdresseAffichageCourant(); }
    void AfficherAdresse(std::span<const String> AAdresse, bool ARecharger) override;
    void RechargerAffichageCourant() override;
    TObject* Selection(TClass AClasse) override { return SelectionDeClasse(AClasse); }
    bool Commutateur(const String& ACle1, const String& ACle2, const String& ACle3) override;
    void RafraichirComposition(bool ARecalculer, bool AReconstruire) override;
    void RafraichirCadreCourant() override;
    void NotifierChangementAnneeScolaire() override;
    void RafraichirFenetrePrincipale() override;
    void RafraichirAffichageConseils() override;

    // What the main window does for the requests the engine cannot answer itself.
    std::function<void()> OnRafraichirCadreCourant;
    std::function<void()> OnChangementAnneeScolaire;
    std::function<void()> OnRafraichirFenetrePrincipale;
    std::function<void()> OnRafraichirAffichageConseils;
    std::function<bool(const String&, const String&, const String&)> OnCommutateur;

private:
    std::unique_ptr<TVqGroupesDeTravail> FGroupesDeTravail;
    std::unique_ptr<TVqCompositionAffichage> FComposition;
    String FAdresseMemorisee;
    TVqControleOngletsEtAffichages* FControleOnglets = nullptr;
    TVqControleCollectionAffichage* FControleGroupes = nullptr;
    std::map<TClass, std::unique_ptr<TObject>> FSelections;
};

// Window mode: registers the engine as the process's IMoteurAffichage (the locator holds it).
void EnregistrerMoteurAffichage(TMoteurAffichage* AMoteur);
// At shutdown: the locator drops it.
void DesenregistrerMoteurAffichage();
// The registered window engine; nil when none.
TMoteurAffichage* MoteurAffichageFenetre();
