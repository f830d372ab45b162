#pragma once
// The user groups of the administered server profile as a tree with their users, over the
// user-base model: the administrator creates, renames, retypes and deletes groups, deletes
// users, and moves users between groups by dragging them onto a row of another group. Two
// displays: the groups with, on the right, the selected group's functional rights and its
// automatic disconnection; the same tree with, on the right, the group's users list.
//
// Every change goes through the user-base services (TServicesAdministrationUtilisateurs);
// with a session that may not change the user base the list offers no command at all.

#include "ui/administration/FrameAdminUtilisateurs.h"
#include "ui/administration/ModeleBaseUtilisateur.h"
#include "ui/administration/ServicesAdministrationUtilisateurs.h"
#include "ui/controls/VqFrame.h"
#include "users/GestionAdministrationDroits.h"

#include <memory>

// The question before a group changes between modification and consultation: its name, the new
// kind; its rights then become those of its kind's model.
inline constexpr const char16_t* SConfirmationChangementGenre =
    u"Le groupe %s passera en %s et ses autorisations redeviendront celles du modèle de ce type de groupe.\r\n"
    u"Confirmez-vous cette modification ?";

class QLabel;
class QMenu;
class QLineEdit;
class TFrameDroitsFonctionnels;
class TTlxStringList;
class TVqSkinCheckBox;
class TVqSkinGroupBox;
class TVqSkinListe;
class TVqSkinPanel;

// What the frames of the user-base window are given: the user base they show, the rules of
// the session (super user, what may be changed) and the services that change it.
struct TContexteAdministrationUtilisateurs {
    TBaseXiUtilisateurs* Base = nullptr;
    IAdministrationBaseUtilisateur* Administration = nullptr;
    TServicesAdministrationUtilisateurs* Services = nullptr;
};

class TFrameBaseUtilisateur : public TVqSkinFrame {
public:
    // Raises "Pas d'interface d'administration" or "Pas de profil serveur par défaut".
    TFrameBaseUtilisateur(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte);
    ~TFrameBaseUtilisateur() override;

    virtual void Actualiser();
    // The groups list with its titles and a few rows over the disconnection box, the display
    // beside it: a page smaller than that scrolls rather than squeeze them.
    QSize minimumSizeHint() const override;
    TVqSkinListe* ListeProfilsUtilisateurs() const { return FListe; }
    // The popup of a group's row (a right click), its two commands as they stand.
    QMenu* MenuGroupe() const { return FMenuGroupe; }
    TInfosAffichageBaseUtilisateur& Modele() const { return *FModele; }
    TFrameAdminUtilisateurUtilisateurs* FrameUtilisateurs() const { return FFrameUtilisateurs; }
    bool LectureSeule() const { return FLectureSeule; }

    // List row N (from 1) selected as the current tree row.
    void SelectionnerLigne(int32_t N);
    // The current row's user moved to the group of list row ACible, as a drop does.
    void DeplacerVers(int32_t ACible);
    void SurSuppression();
    // The type cell's toggle (MODIF and CONSULT), asked first.
    void BasculerGenre();

    // Whether the tree shows its users, shared by both displays and kept between openings.
    static inline bool ListeDeployee = true;

protected:
    void Construire();
    virtual void ActualiserComplement() {}
    virtual void ActualiserDeconnexion() {}
    virtual void EditerDelai() {}
    void resizeEvent(QResizeEvent* AEvent) override;
    void Disposer();
    bool EstSPR() const;
    TypeArticleBaseUtilisateur Article(const TypeLigneBaseUtilisateur& ARow) const;

    TContexteAdministrationUtilisateurs FContexte;
    bool FLectureSeule;
    std::unique_ptr<TInfosAffichageBaseUtilisateur> FModele;
    TypeLigneBaseUtilisateur FGroupe;
    TypeLigneBaseUtilisateur FUtilisateur;
    int32_t FLignePressee = 0;
    // The frame changes the list's selection itself: no selection event is handled meanwhile.
    bool FSelectionInterne = false;
    QLabel* FTitreListe;
    TVqSkinListe* FListe;
    TVqSkinGroupBox* FGBDeconnexion;
    TVqSkinCheckBox* FCBDeconnexion;
    QLineEdit* FEditDelai;
    QLabel* FLabelFin;
    QWidget* FPanelDroit;
    QLabel* FLabelProbleme;
    QLabel* FTitreDroit;
    TVqSkinPanel* FPanelDetails;
    TVqSkinPanel* FPanelUtilisateurs;
    TFrameAdminUtilisateurUtilisateurs* FFrameUtilisateurs;
    QMenu* FMenuGroupe; // "Déployer", "Replier" on a group's row
    int32_t FLigneMenu = 0;

private:
    void SurSelection();
    void EditerNomGroupe(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    void DessinerCellule(TTlxStringList* L, int32_t AColonne, int32_t ARow, QRect& R, TListTlxDrawState AState);
    bool RequeteModification(bool AMessages);
    bool RequeteDeplacement();
    void Resynchroniser();
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

// The groups and, on the right, the selected group's rights and automatic disconnection.
class TFrameBaseUtilisateurGroupes : public TFrameBaseUtilisateur, public IPiloteDroitsGroupe {
public:
    TFrameBaseUtilisateurGroupes(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte);
    ~TFrameBaseUtilisateurGroupes() override;

    void Actualiser() override;
    TFrameDroitsFonctionnels* FrameDroits() const { return FDroits; }
    TVqSkinCheckBox* CaseDeconnexion() const { return FCBDeconnexion; }
    // Minutes, 1 to 9999; 0 is not stored.
    bool ModifierDelai(int32_t AMinutes);

    // The rights display's pilot.
    TypeGenreAutorisation GetAutorisations() override;
    String GetNomGroupe() override;
    TBytes GetDroitsTlx() override;
    bool AppliquerDroitsTlx(const TBytes& ADroitsTlx) override;
    bool EstEnLectureSeule() override;

protected:
    void ActualiserDeconnexion() override;
    void EditerDelai() override;

private:
    void CliquerDeconnexion();
    // The label's words for a group of that kind.
    static QString ExplicationGenre(TypeGenreAutorisation AGenre);
    TFrameDroitsFonctionnels* FDroits = nullptr;
};

// The groups and, on the right, the selected group's users.
class TFrameBaseUtilisateurUtilisateurs : public TFrameBaseUtilisateur {
public:
    TFrameBaseUtilisateurUtilisateurs(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte);
    void Actualiser() override;
};
