#pragma once
// The form "Gestion des profils de messagerie": the profiles the server keeps, listed by name on
// the left, the selected one's server part in the messaging frame on the right. Every change
// stays in the form until "Valider"; then each deleted, created or modified profile goes to the
// profiles service in one call of its own, and the failures are reported together. Cancelling
// sends nothing. Changing profiles needs the administration level, which the service checks:
// the form is offered to administrators only, and a refusal reaches the user as a failure.

#include "declarations/messaging/ParametresSmtp.h"
#include "ui/impression/FormeModale.h"

#include <optional>
#include <vector>

class QLabel;
class TFrameParametresMessagerie;
class TVqbsSkinButton;
class TVqSkinListe;
struct IServiceProfilsMessagerie;

enum TypeStatutModificationProfil : uint8_t { SMP_NonModifie, SMP_Cree, SMP_Modifie };

struct TypeAffProfilMessagerie {
    TypeProfilMessagerie Profil;
    TypeStatutModificationProfil Statut = SMP_NonModifie;
};

inline constexpr const char16_t* SProfilMessagerieDejaExistant = u"Un profil de messagerie existe déjà avec ce nom";

// The profiles shown, kept in the order of their names, two of which are never equal (compared
// as the server's store compares them, without regard to case).
class TAffichageProfilMessagerie {
public:
    // The record's position from 1; nothing when its name is taken.
    std::optional<size_t> Inserer(TypeAffProfilMessagerie AProfil);
    // The record at that position replaced; its new position, nothing (and no change) when its
    // name is another record's.
    std::optional<size_t> Modifier(size_t APosition, TypeAffProfilMessagerie AProfil);
    void Supprimer(size_t APosition);
    // From 1; null outside.
    const TypeAffProfilMessagerie* LireProfilAffiche(size_t APosition) const;
    size_t Nombre() const { return FProfils.size(); }
    const std::vector<TypeAffProfilMessagerie>& Profils() const { return FProfils; }

private:
    std::vector<TypeAffProfilMessagerie> FProfils;
};

class TFicheGestionProfilsMessagerie : public TFormeArrondieModale {
public:
    explicit TFicheGestionProfilsMessagerie(QWidget* AOwner = nullptr);
    ~TFicheGestionProfilsMessagerie() override;

    void RemplirProfils(const TArrayProfilMessagerie& AProfils);
    // The frame's parameters into the selected profile when they differ.
    void ValiderProfilCourant();

    // What the list's in-place edits and buttons do, line numbers from 1.
    // A new profile of that name, selected; false (with the message) when the name is taken.
    bool CreerProfil(const String& ANom);
    bool RenommerProfil(size_t ALigne, const String& ANom);
    // Selects that line (0: none) as a click does: the current profile validated first.
    void SelectionnerLigne(size_t ALigne);
    void SupprimerProfilSelectionne();
    void BtnValiderClick();

    // The line selected, 0 for none.
    size_t LigneSelectionnee() const;
    // The data lines the list shows.
    int NombreLignesListe() const;
    const TAffichageProfilMessagerie& Affichage() const { return FAffichageProfils; }
    const std::vector<String>& ProfilsSupprimes() const { return FProfilsSupprimes; }

    QWidget* PanelListe;
    TVqSkinListe* ListeProfils;
    QWidget* PanelParametres;
    QLabel* LabelAucunProfil;
    QWidget* PanelBoutons;
    TVqbsSkinButton* BtnValider;
    TVqbsSkinButton* BtnAnnuler;
    TFrameParametresMessagerie* Frame() const { return FFrameMessagerie; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void SurSelection();
    void AfficherNombreLignes();
    void Disposer();
    void EditerCellule(int32_t ARow, bool& AContinuer);

    TFrameParametresMessagerie* FFrameMessagerie;
    TAffichageProfilMessagerie FAffichageProfils;
    std::vector<String> FProfilsSupprimes;
};

// The form over the profiles service: the changes validated are applied, one call each; the
// failures counted and shown ("%d échec(s)" and their messages). Null service: nothing happens.
void GererProfilsMessagerie(IServiceProfilsMessagerie* AService);
// The same over the service of the server's interlocutor 8.
void GererProfilsMessagerie();
// The calls for the changes of a validated form; the failures' text ("" when none).
String AppliquerProfilsMessagerie(IServiceProfilsMessagerie* AService, const TFicheGestionProfilsMessagerie& AFiche);
