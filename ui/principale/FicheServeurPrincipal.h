#pragma once
// The administrator's console when the server runs as a desktop program: which base is open,
// whether it is in service, who is connected; the activation button; the two main menus, one
// while no base is open and one while a base is open, whose items follow the menu rules at each
// refresh. A command whose dialog is not built stays disabled. The first show runs the
// start-up sequence (the start base put in service when it may be).

#include "ui/controls/VqLabelElide.h"
#include "ui/principale/FenetrePrincipale.h"
#include "ui/principale/MenusAdministration.h"

#include <QHash>

#include <functional>

class IAdministrationServeur;
class QAction;
class QLabel;
class TVqMainMenu;
class TVqPanelArrondi;
class TVqPopupMenu;
class TVqbsSkinButton;
class TVqbsSkinPageControl;

struct TypeConnectesAdministration;

// The connected users' line of the title block: "Aucun", or the count with the teacher-mode
// connections and, when there are any, the consultation and absence-entry ones in brackets.
String TexteConnectes(const TypeConnectesAdministration& AConnectes);

// The four tabs of the page area, in their order.
enum class TypeOngletServeur { Administration, Securite, Connexion, ServeurActif };

class TFormServeurPrincipal : public TFenetrePrincipale {
public:
    explicit TFormServeurPrincipal(IAdministrationServeur* AServeur, QWidget* AOwner = nullptr);
    ~TFormServeurPrincipal() override;

    // Sets MenuCharge or MenuDebut as the form's menu (and the matching context menus), then
    // refreshes the title and the state.
    void ChangementEtatBase(bool ABaseChargee) override;
    // The title, the base's name, the activation button and item, the title block's buttons,
    // and the current menu's items by their rules.
    void ActualiserEtat();
    // The server's state changed outside the window (activation, a base opened or closed).
    void Actualiser() override;
    void ActualiserTitre() override { ActualiserEtat(); }
    void ExecuterTraitementsDifferes() override;
    void ActualiserAffichage() override { Actualiser(); }
    void ActualiserPanneaux() override { ActualiserEtat(); }
    bool Enregistrer(QObject* AFiche) override;
    bool OuvrirBase(const QString& AFichier, bool AMessages, bool AVerifierFormat,
                    TypeOptionsOuvertureBase AOptions) override;
    // The activation button and the item "Mettre en service" / "Arrêter le serveur".
    void BtnActivationClick();

    TVqMainMenu* MenuDebut() const { return FMenuDebut; }
    TVqMainMenu* MenuCharge() const { return FMenuCharge; }
    // The form's current menu.
    TVqMainMenu* MenuCourant() const;
    // An item of either menu by name; null when none has it.
    QAction* Item(const QString& ANom) const;
    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelNomBase() const { return FLabelNomBase; }
    QLabel* LabelNomConnectes() const { return FLabelNomConnectes; }
    TVqbsSkinButton* BtnActivation() const { return FBtnActivation; }
    TVqbsSkinButton* BtnNouvelle() const { return FBtnNouvelle; }
    TVqbsSkinButton* BtnOuvrir() const { return FBtnOuvrir; }
    TVqbsSkinButton* BtnSauvegarde() const { return FBtnSauvegarde; }
    TVqbsSkinButton* BtnAfficherConnectes() const { return FBtnAfficherConnectes; }
    TypeSituationMenus Situation() const;

    // The base commands: a file chosen, the open base closed asking first what to do with
    // unsaved modifications ("Voulez-vous enregistrer les modifications ?": Yes saves then
    // closes, No closes, Cancel keeps it), then the file opened or created; False when nothing
    // changed.
    bool OuvrirBaseChoisie();
    bool CreerBaseChoisie();

    // The commands built: an item is enabled by its rule only when its command is here.
    void DefinirCommande(const QString& ANom, std::function<void()> ACommande);
    bool CommandeDisponible(const QString& ANom) const { return FCommandes.contains(ANom); }
    // The tick of a checkable item, read again at each refresh of the menus: it follows a state
    // that may change outside its own command.
    void DefinirCoche(const QString& ANom, std::function<bool()> ALecture);

    // The page of a tab, built when the tab becomes current and freed when another does (a
    // tab without one stays empty). The connected users' tab shows only while in service.
    using TCreationPage = std::function<QWidget*(QWidget* AParent)>;
    void DefinirPage(TypeOngletServeur AOnglet, TCreationPage ACreation);
    void AfficherOnglet(TypeOngletServeur AOnglet);
    TVqbsSkinPageControl* Onglets() const { return FOnglets; }
    // The page shown; null when none.
    QWidget* PageCourante() const { return FPage; }
    // Whether the internal-use menus and the calculation's debug menu are shown (by default the
    // product's options debug and menu_debug_calcul); the menus are refreshed.
    void DefinirMenusInternes(bool AInterne, bool ADebugCalcul);
    // The command run as its item would run it (nothing when it is not built).
    void Executer(const QString& ANom);
    // The program's loop is ended: the start-up sequence, when still to come, no longer runs,
    // and an in-place entry running in the window is dropped (its own loop then ends).
    void Finir();

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    // The start-up sequence, run at the first turn of the loop after the first show.
    void Demarrer();
    void CreerMenus();
    void CreerPanneaux();
    void AppliquerRegles(TVqMainMenu* AMenu);
    void MontrerPage(int AIndex);
    void ActualiserOnglets();

    IAdministrationServeur* FServeur;
    TVqMainMenu* FMenuDebut = nullptr;
    TVqMainMenu* FMenuCharge = nullptr;
    QHash<QString, QAction*> FItems;
    QHash<QString, std::function<void()>> FCommandes;
    QHash<QString, std::function<bool()>> FCoches;
    TVqLabelElide* FLabelTitre = nullptr;
    TVqLabelElide* FLabelNomBase = nullptr;
    QLabel* FLabelNomConnectes = nullptr;
    TVqbsSkinButton* FBtnActivation = nullptr;
    TVqbsSkinButton* FBtnNouvelle = nullptr;
    TVqbsSkinButton* FBtnOuvrir = nullptr;
    TVqbsSkinButton* FBtnAfficherConnectes = nullptr;
    TVqbsSkinButton* FBtnSauvegarde = nullptr;
    TVqPanelArrondi* FPanelTitre = nullptr;
    TVqbsSkinPageControl* FOnglets = nullptr;
    QHash<int, TCreationPage> FCreationsPages;
    QWidget* FPage = nullptr;
    bool FMenuInterne;
    bool FMenuDebugCalcul;
    bool FPremierAffichage = true;
    bool FFini = false;
    bool FFermetureAutorisee = false;
};

namespace textes_serveur_principal {
inline constexpr const char16_t* STitreSansBase = u"Serveur TLX - Aucune base";
inline constexpr const char16_t* STitreEnService = u"Serveur TLX - Base en service :";
inline constexpr const char16_t* STitreOuverte = u"SERVEUR TLX - Base ouverte : ";
inline constexpr const char16_t* SMettreEnService = u"Mettre en service";
inline constexpr const char16_t* SArreterServeur = u"Arrêter le serveur";
} // namespace textes_serveur_principal
