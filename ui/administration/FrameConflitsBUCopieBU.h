#pragma once
// The summary of the users a school base keeps: the base's copies of the user base's groups and
// users, each against the server's user base (does the object still exist there?) and against
// the base (do precisions of rights still name it?). The administrator transfers a user's data
// to another user and deletes the copies nothing needs any more, through the copies' services,
// resets a user's preferences or sees their file in the file manager. A missing object's line
// tells why in its hint, under the hint cursor.

#include "ui/administration/ServicesAdministrationUtilisateurs.h"
#include "ui/controls/VqFrame.h"

#include <functional>
#include <vector>

class QMenu;
class TBaseXiBrv;
class TBaseXiUtilisateurs;
class TVqSkinListe;

struct TypeAffichageConflitsBUCopieBU {
    bool EstGroupe = false;        // a group copy (or the placeholder row)
    uint32_t NumeroAdministre = 0; // the copy's number in the base; 0 for the placeholder row
    String NomAdministre;
    String NomGroupe;
    String NomUtilisateur;
    uint32_t NumeroBU = 0;         // the object's number on the server; 0 when it is gone
    bool ReferenceDansBase = false;

    // The object exists on the server, or the row is the placeholder.
    bool ExisteDansTableUtilisateurOuGroupeBidon() const { return NumeroBU != 0 || NumeroAdministre == 0; }
};

class TAffichageConflitsBUCopieBU {
public:
    TAffichageConflitsBUCopieBU(TBaseXiBrv* ABase, TBaseXiUtilisateurs* AUtilisateurs)
        : FBase(ABase), FUtilisateurs(AUtilisateurs) {}
    // Every user copy (the guest's aside), then every group copy, each group followed by its
    // users by name, the users without a group last under "Sans groupe d'utilisateurs".
    void Remplir();
    int32_t Nombre() const { return int32_t(FLignes.size()); }
    // From 1.
    const TypeAffichageConflitsBUCopieBU& Ligne(int32_t ALigne) const { return FLignes[size_t(ALigne - 1)]; }
    // A copy no precision names (and, for a group copy, holding no user copy).
    bool PeutSupprimer(const TypeAffichageConflitsBUCopieBU& ARow) const;
    // The user copies that may take another's data: their user exists, neither guest nor super user.
    std::vector<uint32_t> Remplacants() const;
    String NomCopieUtilisateur(uint32_t ACopie) const;
    // The Ident on the server of the user a copy stands for; 0 when he is gone.
    uint32_t IdentUtilisateurSource(uint32_t ACopie) const;

private:
    bool Reference(bool AGroupe, uint32_t ACopie) const;
    TBaseXiBrv* FBase;
    TBaseXiUtilisateurs* FUtilisateurs;
    std::vector<TypeAffichageConflitsBUCopieBU> FLignes;
};

// The name of a user's preferences file (his Ident on the server) as the open base gives it;
// empty when it gives none.
using TCheminPreferencesUtilisateur = std::function<String(uint32_t AIdentUtilisateur)>;

class TFrameConflitsBUCopieBU : public TVqSkinFrame {
public:
    TFrameConflitsBUCopieBU(QWidget* AOwner, TBaseXiBrv* ABase, TBaseXiUtilisateurs* AUtilisateurs,
                            TServicesAdministrationUtilisateurs* AServices,
                            TCheminPreferencesUtilisateur ACheminPreferences = {});

    void Remplir();
    TVqSkinListe* ListeCopiesUtilisateurs() const { return FListe; }
    const TAffichageConflitsBUCopieBU& Table() const { return FTable; }
    // The context menu of the selected lines, built anew.
    QMenu* ConstruireMenu();
    // The replacement of the line's user copy chosen in a selection window at APosition (screen)
    // among the copies of the users that still exist, neither the guest nor the super user;
    // 0 when none was validated.
    uint32_t ChoisirRemplacant(int32_t ALigne, const QPoint& APosition);
    // The line's user copy gives its data to ARemplacant, once confirmed.
    bool Transferer(int32_t ALigne, uint32_t ARemplacant);
    // The line's copy deleted, once confirmed.
    bool Supprimer(int32_t ALigne);
    // Deletes the preferences file of the first selected user copy's user, unless he is connected.
    void ReinitialiserPreferences(int32_t ALigne);
    // Opens the folder of the line's user's preferences file in the file manager.
    void VoirPreferences(int32_t ALigne);
    // The line's hint (from 1) over that column: the name, shown only where it does not fit;
    // a missing object's and the placeholder's, shown always (AToujours).
    QString Hint(int32_t ALigne, const QString& AColonne, bool& AToujours) const;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    TBaseXiBrv* FBase;
    TServicesAdministrationUtilisateurs* FServices;
    TCheminPreferencesUtilisateur FCheminPreferences;
    TAffichageConflitsBUCopieBU FTable;
    TVqSkinListe* FListe;
    QMenu* FMenu = nullptr;
};

// The window's third display for a school base: none without a base or when the base keeps no
// copy of a user.
std::function<QWidget*(QWidget* AParent)> RecapitulatifDeBase(TBaseXiBrv* ABase, TBaseXiUtilisateurs* AUtilisateurs,
                                                             TServicesAdministrationUtilisateurs* AServices,
                                                             TCheminPreferencesUtilisateur ACheminPreferences = {});
