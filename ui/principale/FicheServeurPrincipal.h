#pragma once
// The administrator's console when the server runs as a desktop program: which base is open,
// whether it is in service, who is connected, where the backups and archives go; the activation
// button; the two main menus, one while no base is open and one while a base is open, whose
// items follow the menu rules at each refresh, and the context menus of the title block; the
// lock button, and the home picture in place of the page while the window is locked. A command
// whose dialog is not built stays disabled. The first show locks the window and runs the
// start-up sequence (the super user's first password asked when he has none, then the start
// base put in service when it may be). Escape does not close it; closing it while its base is in
// service asks first, as the stop itself does when clients are connected.

#include "ui/controls/GardeClic.h"
#include "ui/principale/FenetrePrincipale.h"
#include "ui/principale/MenusAdministration.h"

#include <QHash>

#include <functional>
#include <utility>
#include <vector>

class IAdministrationServeur;
class QAction;
class QAbstractButton;
class QLabel;
class TMenuContextuel;
class TVqMainMenu;
class TVqLabelElide;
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

// One establishment of the open base as rule E lists it: its number and caption.
struct TypeEtablissementMenu {
    uint32_t Numero;
    QString Libelle;
};

class TFormServeurPrincipal : public TFenetrePrincipale {
public:
    explicit TFormServeurPrincipal(IAdministrationServeur* AServeur, QWidget* AOwner = nullptr);
    // The window made and wired by ABrancher with one refresh of its state at the end, where the
    // constructor makes one of its own before the wiring's; an exception from the wiring frees
    // the window and goes on.
    static TFormServeurPrincipal* CreerBranchee(IAdministrationServeur* AServeur,
                                                const std::function<void(TFormServeurPrincipal&)>& ABrancher);
    ~TFormServeurPrincipal() override;

    // Sets MenuCharge or MenuDebut as the form's menu (and the matching context menus), then
    // refreshes the title and the state.
    void ChangementEtatBase(bool ABaseChargee) override;
    // The title, the base's name, the activation button and item, the title block's buttons,
    // the backup and archive lines, and the current menu's items by their rules.
    void ActualiserEtat();
    // The server's state changed outside the window (activation, a base opened or closed).
    void Actualiser() override;
    // The form's caption: the product, and the open base's file in brackets.
    void ActualiserTitre() override;
    // The base's file name changed (a save as): the title and the state.
    void BaseOuverte(int32_t ANumeroBase) override;
    void ExecuterTraitementsDifferes() override;
    void ActualiserAffichage() override { Actualiser(); }
    void ActualiserPanneaux() override { ActualiserEtat(); }
    // While one lives, the state's refreshes (ActualiserEtat, the menus' rules) wait, and those
    // asked meanwhile make one refresh at the end of the last: a start or the window's wiring
    // asks for one at each of its steps (each event of the base's opening, each half of the
    // server put in service, each command defined), where only the state at the end is shown.
    // An end that an exception leaves has no refresh: the next one shows the state.
    class TRetenueActualisations {
    public:
        explicit TRetenueActualisations(TFormServeurPrincipal& AFiche);
        ~TRetenueActualisations();
        TRetenueActualisations(const TRetenueActualisations&) = delete;
        TRetenueActualisations& operator=(const TRetenueActualisations&) = delete;

    private:
        TFormServeurPrincipal& FFiche;
        const int FExceptions;
    };
    bool Enregistrer(QObject* AFiche) override;
    bool OuvrirBase(const QString& AFichier, bool AMessages, bool AVerifierFormat,
                    TypeOptionsOuvertureBase AOptions) override;
    // The activation button and the item "Mettre en service" / "Arrêter le serveur", after
    // the access check; one at a time (the second click of a double click does nothing).
    void BtnActivationClick();

    TVqMainMenu* MenuDebut() const { return FMenuDebut; }
    TVqMainMenu* MenuCharge() const { return FMenuCharge; }
    // The form's current menu.
    TVqMainMenu* MenuCourant() const;
    // An item of either menu by name; null when none has it.
    QAction* Item(const QString& ANom) const;
    QLabel* LabelTitre() const;
    QLabel* LabelNomBase() const;
    QLabel* LabelNomConnectes() const { return FLabelNomConnectes; }
    QLabel* LabelNomSauvegarde() const { return FLabelNomSauvegarde; }
    QLabel* LabelNomArchivage() const { return FLabelNomArchivage; }
    TVqbsSkinButton* BtnActivation() const { return FBtnActivation; }
    TVqbsSkinButton* BtnNouvelle() const { return FBtnNouvelle; }
    TVqbsSkinButton* BtnOuvrir() const { return FBtnOuvrir; }
    TVqbsSkinButton* BtnSauvegarde() const { return FBtnSauvegarde; }
    TVqbsSkinButton* BtnAfficherConnectes() const { return FBtnAfficherConnectes; }
    QAbstractButton* BtnVerrou() const { return FBtnVerrou; }
    QWidget* PanelTitre() const;
    // The context menu by its name ("PopupMenuContextuelServeurCharge"...); null when none.
    TVqPopupMenu* MenuContextuel(const QString& ANom) const;
    // The context menu the title block (ABoutonNouvelle False) or the new-base button opens now.
    TVqPopupMenu* MenuContextuelCourant(bool ABoutonNouvelle) const;
    TypeSituationMenus Situation() const;

    // The base commands: a file chosen, the open base closed asking first what to do with
    // unsaved modifications ("Voulez-vous enregistrer les modifications ?": Yes saves then
    // closes, No closes, Cancel keeps it), then the file opened or created; False when nothing
    // changed. CreerBaseChoisie asks the grid of the new base first through OnCreerBaseVide
    // when given.
    bool OuvrirBaseChoisie();
    bool CreerBaseChoisie();

    // The commands built: an item is enabled by its rule only when its command is here.
    void DefinirCommande(const QString& ANom, std::function<void()> ACommande);
    bool CommandeDisponible(const QString& ANom) const { return FCommandes.contains(ANom); }
    // The tick of a checkable item, read again at each refresh of the menus: it follows a state
    // that may change outside its own command.
    void DefinirCoche(const QString& ANom, std::function<bool()> ALecture);
    // The tag of the item whose command runs: its own, or for a sub-item of rule E the
    // establishment's number (cTagTousEtablissements for all of them).
    int32_t TagCourant() const { return FTagCourant; }

    // The page of a tab, built when the tab becomes current and freed when another does (a
    // tab without one stays empty). The connected users' tab shows only while in service.
    using TCreationPage = std::function<QWidget*(QWidget* AParent)>;
    void DefinirPage(TypeOngletServeur AOnglet, TCreationPage ACreation);
    void AfficherOnglet(TypeOngletServeur AOnglet);
    TVqbsSkinPageControl* Onglets() const { return FOnglets; }
    // The page shown; null when none (while locked, the home picture shows instead).
    QWidget* PageCourante() const { return FPage; }
    QWidget* ImageAccueil() const { return FImageAccueil; }
    // Whether the internal-use menus and the calculation's debug menu are shown (by default the
    // product's options debug and menu_debug_calcul); the menus are refreshed.
    void DefinirMenusInternes(bool AInterne, bool ADebugCalcul);
    // The command run as its item would run it (nothing when it is not built), with that tag.
    void Executer(const QString& ANom, int32_t ATag = 0);
    // The program's loop is ended: the start-up sequence, when still to come, no longer runs,
    // and an in-place entry running in the window is dropped (its own loop then ends).
    void Finir();

    // Before an administrative command: the window's panels held while the authentication
    // answers (the password asked while locked). True without an authentication given.
    bool AutoriserAcces();
    // The lock's state changed: the home picture while locked, the page again once unlocked.
    void SurChangementVerrouillage();
    bool EstVerrouille() const { return OnEstVerrouille && OnEstVerrouille(); }

    // What the owner gives the window (the branching of the server's objects):
    // the situation's parts the window cannot read itself (the super user's password, the
    // update service, the open base's origin and staff application);
    std::function<void(TypeSituationMenus&)> OnCompleterSituation;
    // the establishments of the open base, in the base's order (rule E);
    std::function<std::vector<TypeEtablissementMenu>()> OnEtablissements;
    // the authentication before the commands and the lock's state and locking;
    std::function<bool()> OnAutoriserAcces;
    std::function<bool()> OnEstVerrouille;
    std::function<void(bool)> OnVerrouiller;
    // the backup and archive lines of the title block;
    std::function<QString()> OnLibelleSauvegarde;
    std::function<QString()> OnLibelleArchivage;
    // at the first show, before the start base: the super user's first password asked when he
    // has none (True: he has one now);
    std::function<bool()> OnPremierMotDePasse;
    // "Nouvelle base > Vide": the grid asked and the base created on it; False when cancelled.
    std::function<bool()> OnCreerBaseVide;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    // ARetenue: the constructor's refresh is held (CreerBranchee takes the hold over).
    TFormServeurPrincipal(IAdministrationServeur* AServeur, QWidget* AOwner, bool ARetenue);
    // The start-up sequence, run at the first turn of the loop after the first show.
    void Demarrer();
    // Before the window closes a base in service: False when the administrator keeps it.
    bool ConfirmerArretEnQuittant();
    void CreerMenus();
    void CreerMenusContextuels();
    void CreerPanneaux();
    void AppliquerRegles();
    void AppliquerRegleEtablissements(const TypeItemMenu& AItem, QAction* AAction, bool AVisible);
    void MontrerPage(int AIndex);
    void ActualiserOnglets();
    void ActualiserVerrouillage();
    void SurChangementOnglet(int AIndex);
    // The window no smaller than its title block, its whole tab strip and the page shown need.
    void AjusterTailleMinimale();

    IAdministrationServeur* FServeur;
    TVqMainMenu* FMenuDebut = nullptr;
    TVqMainMenu* FMenuCharge = nullptr;
    QHash<QString, QAction*> FItems;
    QHash<QString, std::function<void()>> FCommandes;
    QHash<QString, std::function<bool()>> FCoches;
    QHash<QString, TVqPopupMenu*> FMenusContextuels;
    std::vector<std::unique_ptr<TMenuContextuel>> FGestionsMenusContextuels;
    TVqLabelElide* FLabelTitre = nullptr;
    TVqLabelElide* FLabelNomBase = nullptr;
    QLabel* FLabelNomConnectes = nullptr;
    QLabel* FLabelNomSauvegarde = nullptr;
    QLabel* FLabelNomArchivage = nullptr;
    TVqbsSkinButton* FBtnActivation = nullptr;
    TGardeClic FGardeActivation;
    TVqbsSkinButton* FBtnNouvelle = nullptr;
    TVqbsSkinButton* FBtnOuvrir = nullptr;
    TVqbsSkinButton* FBtnAfficherConnectes = nullptr;
    TVqbsSkinButton* FBtnSauvegarde = nullptr;
    QAbstractButton* FBtnVerrou = nullptr;
    QWidget* FPanelHaut = nullptr;
    TVqPanelArrondi* FPanelTitre = nullptr;
    TVqbsSkinPageControl* FOnglets = nullptr;
    QHash<int, TCreationPage> FCreationsPages;
    QWidget* FPage = nullptr;
    QWidget* FImageAccueil = nullptr;
    int FOngletCourant = -1;
    bool FRetourOnglet = false;
    int32_t FTagCourant = 0;
    bool FMenuInterne;
    bool FMenuDebugCalcul;
    bool FPremierAffichage = true;
    int FRetenuesActualisation = 0; // TRetenueActualisations alive
    bool FActualisationDue = false; // a refresh asked while they were
    bool FFini = false;
    bool FFermetureAutorisee = false;
};

namespace textes_serveur_principal {
inline constexpr const char16_t* STitreSansBase = u"Serveur TLX - Aucune base";
inline constexpr const char16_t* STitreEnService = u"Serveur TLX - Base en service :";
inline constexpr const char16_t* STitreOuverte = u"SERVEUR TLX - Base ouverte : ";
inline constexpr const char16_t* SMettreEnService = u"Mettre en service";
inline constexpr const char16_t* SArreterServeur = u"Arrêter le serveur";
inline constexpr const char16_t* SProduit = u"Serveur TLX";
inline constexpr const char16_t* SModifie = u" modifié";
inline constexpr const char16_t* SConfirmerArretEnQuittant =
    u"La base est en service : en quittant, le serveur s'arrête et plus aucun client ne pourra s'y connecter.\r\n"
    u"Confirmez-vous l'arrêt du serveur ?";
} // namespace textes_serveur_principal
