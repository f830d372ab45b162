#pragma once
// The two main menus of the administration window, as data: each item's menu, parent, name,
// caption and rule, and what the rules make of an item in a given situation (visible,
// enabled). The window builds its menus from the table and applies the rules at each refresh.

#include <QString>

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
};

enum class TypeMenuAdministration { Debut, Charge };

enum class TypeRegleMenu {
    Aucune,         // always visible and enabled
    D,              // MenuDebut's base commands
    B,              // visible unless exclusive, enabled when free (not exclusive, not in service)
    L,              // visible; enabled when free or nobody is logged in
    BL,             // rule B's visibility, rule L's enabling
    Enregistrer,    // rule B, and unsaved modifications in a base that is not an archive
    CreerService,   // enabled while the service is not installed
    SupprimerService,
    SupprimerServices,
    ServeurActif,   // enabled while in service
    BaseOuverte,    // enabled while a base is open
    Cache,          // hidden
    Interne,        // the internal-use menu: visible and enabled when shown
    InterneL,       // visible when shown; enabled then as rule L
    DebugCalcul,    // visible when the calculation's debug menu is shown
};

struct TypeItemMenu {
    TypeMenuAdministration Menu;
    const char* Parent; // null: an item of the bar
    const char* Nom;
    QString Caption;
    TypeRegleMenu Regle;
    // A list even without items in the table (its owner fills it).
    bool SousMenu = false;
};

// Every item, in the menus' order (parents before their items).
const std::vector<TypeItemMenu>& ItemsMenusAdministration();
const TypeItemMenu* ItemMenuAdministration(const QString& ANom);

struct TypeEtatItemMenu {
    bool Visible = true;
    bool Enabled = true;
    // The item asks the system's administrator rights (its picture is a shield).
    bool Bouclier = false;
    bool operator==(const TypeEtatItemMenu&) const = default;
};

// What the item's rule makes of it in the situation (its command's availability aside).
TypeEtatItemMenu EtatItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& ASituation);
