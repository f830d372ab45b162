#pragma once
// The small modal window that edits a reference table of the school base in one list with a
// creation line: typing on the creation line creates an entry, editing a cell renames it, the
// delete command deletes the selected one, every change through the base's services and the
// list rebuilt from the table after it. Selecting a line makes its article the source table's
// current article, where the caller finds the user's choice. The window knows no table: a list
// gives its fill routine (by kind), and a set-up that declares its column and fills the hooks.
// EditerEtSelectionnerGenreEtablissement is the establishment kinds' list.

#include "foundation/rtl/String.h"
#include "ui/formes/VqFormArrondie.h"

#include <cstdint>
#include <functional>
#include <vector>

class QTableWidget;
class TBaseXiBrv;
class TVqbsSkinButton;

// A row of the working table: the source article and its rank in the source's display order.
struct TypeEdition {
    uint32_t NumeroPointeur = 0; // 0: no article
    int32_t ValeurTriEdition = 0;
};

// The working table of the list being edited (one for the program: the window is modal).
class TXiEdition {
public:
    void Vider() { FLignes.clear(); }
    void Ajouter(const TypeEdition& ALigne);
    // By rank (from 1) of the display order: sort value, then article number.
    const TypeEdition* LigneAuRang(int32_t ARang) const;
    int32_t NombreArticles() const { return int32_t(FLignes.size()); }
    void SupprimerRang(int32_t ARang);
    // The rank of the row of that article; 0 when none.
    int32_t RangDuPointeur(uint32_t ANumero) const;

private:
    std::vector<TypeEdition> FLignes; // kept in display order
};
TXiEdition& TableEdition();

// What a list plugs into the window; an empty slot does nothing.
struct THooksListeEdition {
    std::function<void()> PremierArticle, ArticleSuivant, RequeteCreation, TrierColonnes;
    std::function<void(int)> Selection, Suppression; // the line (from 1 after the creation line)
    std::function<void()> SauverPointeurs, RestaurerPointeurs;
    std::function<String()> TexteFantome;
    std::function<int(const String&)> Parseur;
};

enum TypeOptionListeEdition : uint8_t { AvecCreation = 1, AvecModification = 2, AvecSuppression = 4 };

// The functional rights the lists are edited under: whether the function number may be managed
// (deleted in), modified, created in. Empty (the server's own window, whose administrator the
// window's lock has checked): every right. A client's program sets it from its user's rights.
enum class TypeActionDroitListe : uint8_t { Gerer, Modifier, Creer };
std::function<bool(TypeActionDroitListe, uint8_t)>& DroitsListeEdition();

class TFicheListeEdition : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheListeEdition, TVqSkinFormArrondie)
public:
    explicit TFicheListeEdition(QWidget* AOwner = nullptr);
    ~TFicheListeEdition() override;

    // The column the set-up declares: its name, width, the text of a line (from 1) and its edit
    // (line 0: the creation line); the edit answers whether the list may move on.
    void AjouterColonne(const QString& ANom, int ALargeur, std::function<QString(int)> ATexte,
                        std::function<bool(int, const QString&)> AEditer);
    void ViderColonnes();
    // The rights refused on the function number (DroitsListeEdition) taken off the options; one
    // fixed row less without the creation line.
    void AppliquerDroits(int ALignesFixes, uint8_t AOptions, uint8_t ANumeroFonction);
    THooksListeEdition Hooks;

    TBaseXiBrv* Base() const { return FBase; }
    uint8_t Genre() const { return FGenre; }
    uint8_t Options() const { return FOptions; }
    int LignesFixes() const { return FLignesFixes; }

    // What the user does, as the list's events give it.
    void SelectionnerLigne(int ALigne); // from 1, after the creation line
    // On the creation line (0) or a line: the text typed and validated; false when refused.
    bool Saisir(int ALigne, const QString& ATexte);
    void SupprimerSelection();
    int LigneSelectionnee() const; // 0: none
    int NombreLignesSelectionnees() const;
    // The list's data lines and visible rows (the creation line counted).
    int NombreLignes() const;
    int LignesVisibles() const;
    void Redessiner();
    void AjusterTaille();
    void PositionnerFiche(const QPoint& APosition);

    int ShowModal();
    int ModalResult() const { return FResultat; }
    void Fermer(int AResultat);

    QTableWidget* ListeEdition() const { return FListe; }
    TVqbsSkinButton* BtnValider() const { return FBtnValider; }
    TVqbsSkinButton* BtnQuitter() const { return FBtnQuitter; }

protected:
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    friend int EditerListe(TBaseXiBrv*, const QPoint&, const QString&, const std::function<void(TFicheListeEdition&)>&,
                           uint8_t, int&);
    TBaseXiBrv* FBase = nullptr;
    uint8_t FGenre = 0;
    uint8_t FOptions = AvecCreation | AvecModification | AvecSuppression;
    int FLignesFixes = 1;
    int FResultat = 0;
    bool FRemplissage = false;
    std::function<QString(int)> FTexte;
    std::function<bool(int, const QString&)> FEditer;
    QTableWidget* FListe = nullptr;
    TVqbsSkinButton* FBtnQuitter = nullptr;
    TVqbsSkinButton* FBtnValider = nullptr;
};

// Opens the window at APosition over the list of that kind (7: the establishment kinds) set up
// by ASetup; its modal result (1 OK, 2 cancel), the lines selected when it closed in
// ANombreSelectionnees.
int EditerListe(TBaseXiBrv* ABase, const QPoint& APosition, const QString& ACaption,
                const std::function<void(TFicheListeEdition&)>& ASetup, uint8_t AGenre, int& ANombreSelectionnees);
// The establishment kinds edited; true when the window was left with a kind selected, which is
// then the current article of the establishment kinds' table.
bool EditerEtSelectionnerGenreEtablissement(TBaseXiBrv* ABase, const QPoint& APosition = QPoint(100, 100));
// The window while it shows (tests answer it); null otherwise.
TFicheListeEdition* FicheListeEditionOuverte();
