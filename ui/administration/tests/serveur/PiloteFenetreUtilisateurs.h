#pragma once
// Drives the user-base window as a user does (clicks, in-place entries typed, drags, keys),
// for tests whose other half speaks to the server: the window's headers and the network's
// cannot share a unit, so this one stands between them.

#include "ui/administration/ServicesAdministrationUtilisateurs.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/CategoriesAutorisations.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TBaseXiBrv;
class TBaseXiUtilisateurs;

// The super user's password form (of the administration window) answered: the current password
// typed, then the new one and its confirmation, then Valider; cancelled when still open after.
// What the form's call answered.
bool ChangerMotDePasseSPREssai(const String& AActuel, const String& ANouveau);

class TPiloteFenetreUtilisateurs {
public:
    // AEcole: the school base loaded (none: no summary of its users); APreferences: the name of
    // a user's preferences file (from his Ident) as that base gives it.
    TPiloteFenetreUtilisateurs(TBaseXiUtilisateurs* ABase, IAdministrationBaseUtilisateur* AAdministration,
                               TSourceServicesUtilisateurs ASource, TBaseXiBrv* AEcole = nullptr,
                               std::function<String(uint32_t)> APreferences = {});
    // The same tree and users, on the users' page of the main window (its two displays) rather
    // than in the window of their own.
    struct TSurPagePrincipale {};
    TPiloteFenetreUtilisateurs(TSurPagePrincipale, TBaseXiUtilisateurs* ABase, IAdministrationBaseUtilisateur* AAdministration,
                               TSourceServicesUtilisateurs ASource);
    ~TPiloteFenetreUtilisateurs();

    int AffichageActif() const;
    bool AvecFrame() const;
    bool Visible() const;
    void Fermer();
    // A double click on the tree's name cell of that line, whose entry is left open while
    // another display is asked for; whether the display changed.
    // Asks for another display while the name of ANom is typed in the tree; ASaisieFinie: the
    // refusal itself ended the entry.
    bool ChangerAffichagePendantSaisie(const String& ANom, int AAffichage, bool& ASaisieFinie);
    bool Afficher(int AAffichage);
    // The tree's visible line showing that group name or user login; 0 when none.
    int LigneArbre(const String& ANom) const;
    void SelectionnerArbre(const String& ANom);
    String GroupeCourant() const;
    // The tree's and the users list's commands (creation, deletion, modification).
    bool ArbreAvecCommandes() const;
    bool UtilisateursAvecCommandes() const;

    // Typed in the tree's creation line.
    void CreerGroupe(const String& ANom);
    // Login (then Tab) and name typed in the users list's creation line.
    void CreerUtilisateur(const String& ALogin, const String& ANom);
    // A double click on a cell of the users list (column 0 login, 1 name, 2 password) and the
    // texts typed in the entries it opens, each ended by Enter; one more entry is dropped.
    void ModifierUtilisateur(int AColonne, int ALigne, std::initializer_list<String> ATextes);
    // The users list's column widths (login, name, password, lock) once its frame is that wide,
    // and in ATotale the list's whole width.
    std::vector<int> LargeursUtilisateurs(int ALargeur, int& ATotale);
    // That cell of the users list (columns as ModifierUtilisateur) painted in the list's light
    // colour, as a user who may not be changed is marked.
    bool UtilisateurMarque(int AColonne, int ALigne) const;
    // The text of the ghost that follows that line of the users list when it is dragged.
    String FantomeUtilisateur(int ALigne);
    // The users list line of that login; 0 when none.
    int LigneUtilisateur(const String& ALogin) const;

    void ChoisirCategorie(TypeCategoriesAutorisations ACategorie);
    // -1 when the category shows no such right, else whether it is ticked.
    int EtatDroit(const String& ACode) const;
    void CliquerDroit(const String& ACode);

    // The automatic disconnection of the current group: its check box clicked; a delay typed in
    // its field (minutes).
    void CliquerDeconnexion();
    // A value the entry refuses keeps it open: ended then with Escape.
    void SaisirDelai(const String& AMinutes, bool AAbandonner = false);

    // A right click on the group's line, then its popup's command (object name); false when
    // that command is off.
    bool CommandeGroupe(const String& AGroupe, const char* ACommande);

    // A double click on a user's line of the tree: the caption of the window of his group's
    // users and the number of its lines (ACreationEnCours: an entry ran as it showed), then the
    // window closed. ADefautsTaille: the window resized first to 100 x 100 pixels, as a window
    // manager's resize asks it, then to 1000 x 700: the controls it cut, and the list when it did
    // not grow with it.
    std::pair<String, int> OuvrirUtilisateursDuGroupe(const String& ALogin, bool* ACreationEnCours = nullptr,
                                                      std::vector<std::string>* ADefautsTaille = nullptr);

    // A double click on the type cell of the tree's line of that group.
    void BasculerType(const String& AGroupe);

    // Pressed on one line of the tree, released on another.
    void Glisser(const String& ADe, const String& AVers);
    // The Delete key on the tree's selected line.
    void Supprimer();

    // The summary of the base's users (third display).
    bool AvecRecapitulatif() const;
    // "name: server base" for each line, the checks as 0 or 1.
    std::vector<String> LignesRecapitulatif() const;
    // "Transférer ses données à ..." on the line of that name, and that replacement chosen in the
    // window it opens (the names it offered in AProposes, its title in ATitre, when given); false
    // when the entry or the replacement was not offered.
    bool TransfererCopie(const String& ADe, const String& AVers, std::vector<std::string>* AProposes = nullptr,
                         std::string* ATitre = nullptr);
    // "Réinitialiser ses préférences..." on the copy of that name; false when not offered.
    bool ReinitialiserPreferences(const String& ANom);
    // The Delete key on the line of that name.
    void SupprimerCopie(const String& ANom);
    // "Voir le fichier de ses préférences" on the copy of that name, with ASeconde's line selected
    // too when given; false when not offered. The folders the file manager was asked to show.
    bool VoirPreferences(const String& ANom, std::vector<std::string>& ADossiers, const String& ASeconde = {});
    // The mouse moved over the line of that name: the hint shown (empty: none) and whether the
    // list shows one of the program's cursors there.
    std::pair<String, bool> SurvolerCopie(const String& ANom);

private:
    struct TEtat;
    std::unique_ptr<TEtat> F;
};
