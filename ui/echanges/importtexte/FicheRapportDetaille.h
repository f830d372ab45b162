#pragma once
// The detailed report of a text import: one tab per kind of line (created, corrected, modified,
// deleted, refused, already there, then the other data created or modified on the side), each
// counting its lines; every cell the value read, corrected values in red, modified ones in
// green, refused ones with a message in red; a click on a cell that carries a message opens a box
// that explains what happened to the value. The window "Rapport détaillé" holds the frame.

#include "foundation/rtl/String.h"
#include "ui/impression/FormeModale.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QTabWidget;
class TBaseXiBrv;
class TViewImportBaseTlx;
class TVqbsSkinComboBox;
class QTableView;
class TModeleDetailAutres;
class TModeleRapportDetaille;
class TRapportDetaille;
class TVqbsSkinButton;
struct IMagasinPlacements;

class TFrameRapportDetailleTlx : public QWidget {
public:
    explicit TFrameRapportDetailleTlx(QWidget* AParent = nullptr);
    ~TFrameRapportDetailleTlx() override;

    // The report shown (not owned); nil hides every tab.
    void AfficherRapport(TRapportDetaille* ARapport);
    // A click on a data cell of a tab's list (ALigne from 0): the explanation box when the cell
    // carries a message (always for a refused line). Its title and text come back.
    bool ExpliquerCellule(int AOnglet, int ALigne, int AColonne, QString* ATitre = nullptr, QString* ATexte = nullptr);
    // The explanation box shown, none once it is closed.
    QWidget* Explication() const { return FExplication; }
    void FermerExplication();
    // The columns of the active tab's list (of the other data, the detail list) fitted to its
    // width: on a change of tab (each list also fits itself when resized).
    void AjusterColonnesOngletActif();

    QTabWidget* PageControl;
    // The lists of the tabs shown, in the tabs' order.
    std::vector<QTableView*> Listes;
    // Each tab's kind of line.
    std::vector<int> Genres;
    // The other data's detail lists (the tabs of the other data created, then modified): a
    // click on a level-1 row with children folds or deploys it; the tab's button does all.
    std::vector<QTableView*> Details;

private:
    TRapportDetaille* FRapport = nullptr;
    // The box shown, cleared when it goes (its own button may close it).
    QWidget* FExplication = nullptr;
    // The list whose cell the box explains, only compared with.
    QWidget* FListeExplication = nullptr;
    // The pointer has left AListe.
    void QuitterListe(QWidget* AListe);
    // The pointer leaving the explanation box.
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    std::vector<std::unique_ptr<TModeleRapportDetaille>> FModeles;
    std::vector<std::unique_ptr<TModeleDetailAutres>> FModelesDetail;
};

// The report window "Rapport détaillé": a report stored with the open base, read back under its
// kind's label. Opened from the end notice it shows the kind just imported; opened on its own it
// offers a chooser of the kinds, whose last report it shows ("Aucun fichier rapport pour cet
// import" for a kind never imported).
class TFicheRapportDetaille : public TFormeArrondieModale {
public:
    // ABase: the open base whose stored import reports are read (nil: none).
    explicit TFicheRapportDetaille(TBaseXiBrv* ABase, QWidget* AOwner = nullptr);
    ~TFicheRapportDetaille() override;

    // The report of that kind (its label) shown, without the chooser of kinds.
    void InitialiserRapport(const String& ANomRapport);
    // A report given whole (the galleries'), without the chooser.
    void AfficherRapport(std::unique_ptr<TRapportDetaille> ARapport);

    QWidget* PanelChoixTable;
    QLabel* LabelTitreTypeDonneesImport;
    TVqbsSkinComboBox* CBChoixDonnees;
    QLabel* LblNomFichier;
    QLabel* LblAutreTexte;
    QLabel* NomFichier;
    TFrameRapportDetailleTlx* Frame;
    TVqbsSkinButton* BtnFermer;
    // Where the window is left, kept per user and found again at the next opening (nil: nowhere).
    IMagasinPlacements* MagasinPlacements = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    // The stored report of FNomRapport read back and shown.
    void ChargerRapport();
    // The report held shown: restored, or none.
    void Montrer(bool ARestaure);
    // The window no smaller than its client's minimum: 600 wide, the tabs 300 high.
    void BornerTaille();

    TBaseXiBrv* FBase;
    String FNomRapport;
    bool FAvecChoix = true;
    bool FMontree = false;
    std::unique_ptr<TRapportDetaille> FRapport;
    std::unique_ptr<TViewImportBaseTlx> FViewBase;
};

// The report window over the base's stored report of a kind (its label), shown modally.
void AfficherRapportDetailleImport(TBaseXiBrv* ABase, const String& ANomRapport, QWidget* AParent = nullptr);
