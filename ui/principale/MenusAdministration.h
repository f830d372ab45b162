#pragma once
// The two main menus of the administration window, as data: every item declared once (its
// name, caption, tag and rule; a list with the items it holds, in their order), each menu's bar
// naming the lists it shows, and what the rules make of an item in a given situation (visible,
// enabled, its caption). An item the two menus share is one item, held by a list of each: it
// changes in one place. The window builds its menus from the table and applies the rules at
// each refresh; the context menus of the title block are listed here too.

#include <QString>

#include <cstdint>
#include <vector>

// What the rules read.
struct TypeSituationMenus {
    bool BaseChargee = false;
    bool EnService = false;          // the network server is active
    bool ModeExclusif = false;       // a client holds exclusive mode
    bool UtilisateursLogues = false; // at least one user is logged in (only while in service)
    bool Modifiee = false;           // the open base has unsaved modifications
    bool Archive = false;            // the open base is an archive
    bool ServiceInstalle = false;    // this program's system service is installed
    bool ServicesInstalles = false;  // at least one service of the maker's products is installed
    bool Administrateur = false;     // the process may manage the system's services
    bool MenuInterne = false;        // the internal-use menus are shown (debug option or machine switch)
    bool MenuDebugCalcul = false;    // the calculation's debug menu is shown
    bool MiseAJourProposee = false;  // the maker's update service is configured for this program
    bool MiseAJourAutomatique = false; // the update check at launch is on
    bool MotDePasseSPR = false;      // the super user has a password
    bool BaseDepuisSTS = false;      // the open base was built from the staff-and-services file
    bool ImportsSTSRenseignes = false; // every establishment of the open base came from such a file
    QString NomBase;                 // the open base's file
    // The administration's staff application as the open base names it ("STSWEB" for a base not
    // built from its export); without a base, the application the build reads.
    QString NomApplicationGestion = QStringLiteral("PROECO");
};

enum class TypeMenuAdministration { Debut, Charge };

enum class TypeRegleMenu {
    Aucune,         // always visible and enabled
    D,              // the base commands of the menu without a base: visible and enabled
    B,              // visible unless exclusive, enabled when free (not exclusive, not in service)
    BVisible,       // rule B's visibility alone
    L,              // visible; enabled when free or nobody is logged in
    BL,             // rule B's visibility, rule L's enabling
    Enregistrer,    // rule B, and unsaved modifications in a base that is not an archive
    CreerService,   // enabled while the service is not installed
    SupprimerService,
    SupprimerServices,
    ServeurActif,   // enabled while in service
    BaseOuverte,    // enabled while a base is open
    Cache,          // hidden
    CacheB,         // hidden, enabled as rule B says
    Desactive,      // visible, never enabled
    NonExclusif,    // enabled unless a client holds exclusive mode
    A,              // assistance: as rule B (without a base, visible and enabled)
    U,              // visible when the update service is offered
    UA,             // rule U's visibility, then rule A
    SecondEtablissement, // rule B, visible only for a base built from the staff file whose
                         // establishments all came from it
    ProfesseursSTS, // rule B, visible only for a base built from the staff file
    SousMenu,       // visible when one of its items is
    Interne,        // the internal-use menu: visible and enabled when shown
    InterneL,       // visible when shown; enabled then as rule L
    DebugCalcul,    // visible when the calculation's debug menu is shown
};

// How an item's caption follows the situation.
enum class TypeLibelleMenu {
    Fixe,
    MotDePasse,       // rule P: "Modifier le mot de passe..." or "Définir un mot de passe..."
    MiseAJourAuto,    // rule U: "Désactiver ..." or "Activer la mise à jour automatique"
    Activation,       // "Mettre en service" or "Arrêter le serveur"
    AProposBase,      // "A propos de " and the base's name
    ApplicationGestion, // the administration's staff application's name
    ConstruireDepuisGestion, // "Construire une base depuis ... <that name> ..."
};

// Rule E: an item acting per establishment gets one sub-item per establishment of a base that
// holds several, and, with a title, a last one for all of them.
enum class TypeRegleEtablissement { Aucune, ParEtablissement, AvecTous };

struct TypeItemMenu {
    const char* Nom;
    QString Caption;
    TypeRegleMenu Regle = TypeRegleMenu::Aucune;
    // A list: the items it holds, in their order (a list its owner fills holds none here).
    bool Liste = false;
    std::vector<const char*> Items = {};
    int32_t Tag = 0;
    // A title line, drawn in the menus' title font, that runs nothing.
    bool Titre = false;
    TypeLibelleMenu Libelle = TypeLibelleMenu::Fixe;
    TypeRegleEtablissement Etablissements = TypeRegleEtablissement::Aucune;
    bool Separateur() const { return Caption == QLatin1String("-"); }
};

// Every item once, lists after the items they hold.
const std::vector<TypeItemMenu>& ItemsMenusAdministration();
const TypeItemMenu* ItemMenuAdministration(const QString& ANom);
// The lists of a menu's bar, from its left.
const std::vector<const char*>& BarreMenuAdministration(TypeMenuAdministration AMenu);
// The items a menu holds at any depth, each once, a list before its items.
std::vector<const TypeItemMenu*> ItemsDuMenu(TypeMenuAdministration AMenu);

struct TypeEtatItemMenu {
    bool Visible = true;
    bool Enabled = true;
    // The item asks the system's administrator rights (its picture is a shield).
    bool Bouclier = false;
    bool operator==(const TypeEtatItemMenu&) const = default;
};

// What the item's rule makes of it in the situation (its command's availability aside).
TypeEtatItemMenu EtatItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& ASituation);
// Its caption in the situation.
QString LibelleItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& ASituation);

// The tag of rule E's last sub-item: every establishment.
inline constexpr int32_t cTagTousEtablissements = 2147483647;
inline constexpr const char16_t* STousEtablissements = u"Tous les établissements";

// One entry of a context menu of the title block: the main-menu item it copies, its group, rank.
struct TypeEntreeMenuContextuel {
    const char* Item;
    uint32_t Groupe;
    uint32_t Rang;
};
struct TypeMenuContextuelTitre {
    const char* Nom;
    TypeMenuAdministration Menu;
    bool SurBoutonNouvelle; // on the new-base button, else on the title block
    std::vector<TypeEntreeMenuContextuel> Entrees;
    std::vector<uint32_t> Groupes;
};
const std::vector<TypeMenuContextuelTitre>& MenusContextuelsTitre();
