#pragma once
// The search of the product's files on a mounted volume, when the place of a base has been
// forgotten: every folder of the volume chosen is walked breadth first (a link to a folder is
// never entered, so a loop of links ends), the files matching the pattern (base files "*.tlx" by
// default; backup copies "*.Bak", automatic save copies "*.Tmp", automatic archives "*.Arch")
// are listed with their folder, size and date, sortable by column. A base file is opened through
// the caller's opener (the main window's); Delete removes a listed file of those kinds after a
// question, and nothing else.

#include "ui/formes/VqFormArrondie.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QMenu;
class QTreeWidget;
class TVqbsSkinButton;
class TVqbsSkinComboBox;

struct TypeLigne {
    QString Nom;
    QString Dossier;
    uint32_t Taille = 0;
    QDateTime DateModif;
};

// The files found, in the order of a column: 0 name, 1 folder (both ignoring case), 2 size,
// 3 date; any other column the name's.
class TXiLigne {
public:
    void Ajouter(const TypeLigne& ALigne) { FLignes.push_back(ALigne); }
    std::vector<TypeLigne> DansLOrdre(int AColonne) const;
    size_t Nombre() const { return FLignes.size(); }

private:
    std::vector<TypeLigne> FLignes;
};

class TRechercheFichiers : public TVqSkinFormArrondie {
    TLX_CLASS(TRechercheFichiers, TVqSkinFormArrondie)
public:
    explicit TRechercheFichiers(QWidget* AOwner = nullptr);

    // Opens a base file: true when the caller took it (the window then closes).
    std::function<bool(const QString&)> OuvrirFichierBase;

    // The volume walked: one of the mount points offered, or another folder (added to them).
    void ChoisirRacine(const QString& ARacine);
    QString Racine() const;
    void AfficheLeTitre();
    void RechercherClick();
    void ArreterClick();
    void OuvrirFichierClick();
    // The column's order (after a search).
    void ListeRechercheColumnClick(int AColonne);
    // The line (from 0) selected, as a click does.
    void SelectionnerLigne(int ALigne);
    // Delete on the selected line: asked, then the file removed when it is one of the kinds.
    void SupprimerSelection();

    // The pattern of the last search.
    const QString& Masque() const { return FMasque; }
    QString TitreTexte() const { return FTitreTexte; }
    const TXiLigne& Table() const { return FTable; }
    int NombreFichiers() const { return FNombreFichiers; }
    int NombreDossiers() const { return FNombreDossiers; }
    bool Stoppee() const { return FStop; }
    // Run once per folder walked (tests stop a search there).
    std::function<void()> ApresDossier;

    TVqbsSkinComboBox* ComboRech() const { return FComboRech; }
    TVqbsSkinComboBox* Lecteur() const { return FLecteur; }
    QTreeWidget* ListeRecherche() const { return FListe; }
    QLabel* PanelTrouve() const { return FTrouve; }
    TVqbsSkinButton* BoutonRechercher() const { return FRechercher; }
    TVqbsSkinButton* BoutonArreter() const { return FArreter; }
    TVqbsSkinButton* BoutonOuvrir() const { return FOuvrir; }
    TVqbsSkinButton* BoutonAnnuler() const { return FAnnuler; }

    int ShowModal();
    int ModalResult() const { return FResultat; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    // A search still running stops with its window (closed, or hidden by the program's stop).
    void hideEvent(QHideEvent* AEvent) override;

private:
    void RechercheGenerale(const QString& ARacine);
    void RechercheZoV(const QString& ADossier);
    void AjouterUnFichierALaListe(const TypeLigne& ALigne);
    void AfficherCompteurs();
    void SelectionChangee();
    QString CheminSelectionne() const;
    void Terminer(int AResultat);

    QString FMasque = QStringLiteral("*");
    QString FTitreTexte;
    TXiLigne FTable;
    bool FRecherchee = false;
    bool FStop = false;
    int FNombreFichiers = 0;
    int FNombreDossiers = 0;
    int FResultat = 0;
    TVqbsSkinComboBox* FComboRech = nullptr;
    TVqbsSkinComboBox* FLecteur = nullptr;
    QTreeWidget* FListe = nullptr;
    QLabel* FTrouve = nullptr;
    TVqbsSkinButton* FRechercher = nullptr;
    TVqbsSkinButton* FArreter = nullptr;
    TVqbsSkinButton* FOuvrir = nullptr;
    TVqbsSkinButton* FAnnuler = nullptr;
};

// The search window shown modally; AOuvrir opens a base file (the main window's opener).
int AfficherRechercheFichiers(const std::function<bool(const QString&)>& AOuvrir);
// The window while it shows; null otherwise.
TRechercheFichiers* RechercheFichiersOuverte();
// Every sub-item of the menu deleted, one at a time from the first.
void ViderSousMenu(QMenu* AMenu);
