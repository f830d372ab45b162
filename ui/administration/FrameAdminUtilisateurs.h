#pragma once
// The users of one user group in the administered server profile, edited in place in a skinned
// list: creating a user (login, then name), renaming, changing the login, the password and the
// password lock, deleting. It works on the shared user-base model and changes the user base
// only through its services; after each change it brings the model's row in line and tells
// its owner, which refreshes the tree.

#include "ui/administration/ModeleBaseUtilisateur.h"
#include "ui/administration/ServicesAdministrationUtilisateurs.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqFrame.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>

class TVqSkinListe;
class TTlxStringList;

// The information box and the yes/no question of the user-base windows (6: yes).
void MessageAdministration(const String& AMessage, const String& ATitre = String());
bool ConfirmationAdministration(const String& AMessage, const String& ATitre = String());

class TFrameAdminUtilisateurUtilisateurs : public TVqSkinFrame {
public:
    static constexpr int LongueurMinimaleMotDePasse = 8;
    static constexpr int LongueurMaximaleMotDePasse = 12;

    TFrameAdminUtilisateurUtilisateurs(QWidget* AOwner, std::function<void()> ARafraichir,
                                       TInfosAffichageBaseUtilisateur* AModele, TServicesAdministrationUtilisateurs* AServices);

    void SetGroupe(const TypeLigneBaseUtilisateur& AGroupe);
    void Actualiser();
    // List row I (from 1; 0 none) selected when it is a user of the group.
    void SelectionnerUtilisateur(int32_t I);
    int32_t LargeurNecessaire() const;
    // The creation of a user started at once: a press posted on the creation line's first cell.
    void DemarrerEdition();
    TVqSkinListe* ListeUtilisateurs() const { return FListe; }
    const TypeLigneBaseUtilisateur& Groupe() const { return FGroupe; }

    // Creates the user, assigns him to the group (as a potential administrator only in the
    // Administration group); a failed assignment deletes him again.
    // False with the services' refusal in ARefus (empty when they gave none).
    bool CreerUtilisateur(const String& ANom, const TypeLoginChiffre& ALogin, String& ARefus);
    void SurSuppression();

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    bool EstSPR() const;
    bool LireUtilisateurListe(int32_t ARow, TypeLigneBaseUtilisateur& AUtilisateur) const;
    bool EstCreation(int32_t ARow) const;
    // Whether the edition may go on to that column's cell of the next row (a user's).
    bool PeutContinuerEdition(int AColonne, int32_t ARow) const;
    void Notifier();
    void EditerLogin(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void EditerMotDePasse(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void BasculerVerrou(int32_t ARow, bool& AContinuer);
    void DessinerCellule(TTlxStringList* L, int32_t AColonne, int32_t ARow, QRect& R, TListTlxDrawState AState);
    TypeArticleBaseUtilisateur Article(const TypeLigneBaseUtilisateur& ARow) const;

    std::function<void()> FRafraichir;
    TInfosAffichageBaseUtilisateur* FModele;
    TServicesAdministrationUtilisateurs* FServices;
    bool FLectureSeule;
    TypeLigneBaseUtilisateur FCourant;
    TypeLigneBaseUtilisateur FGroupe;
    TVqSkinListe* FListe;
    bool FSelectionInterne = false;
};

// The users of one group in a modal window of their own, opened from the tree: "Administration
// des utilisateurs du groupe" and the group's name, the users list ready to create one.
class TCadreAdminListeUtilisateurs : public TVqSkinFormArrondie {
public:
    TCadreAdminListeUtilisateurs(QWidget* AOwner, const TypeLigneBaseUtilisateur& AGroupe,
                                 TInfosAffichageBaseUtilisateur* AModele, TServicesAdministrationUtilisateurs* AServices,
                                 std::function<void()> ARafraichir);
    TFrameAdminUtilisateurUtilisateurs* FrameUtilisateurs() const { return FFrame; }
    int ShowModal();

private:
    TFrameAdminUtilisateurUtilisateurs* FFrame;
    int FModalResult = 0;
};
