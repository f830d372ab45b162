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
class QTableView;
class TModeleDetailAutres;
class TModeleRapportDetaille;
class TRapportDetaille;
class TVqbsSkinButton;

class TFrameRapportDetailleTlx : public QWidget {
public:
    explicit TFrameRapportDetailleTlx(QWidget* AParent = nullptr);
    ~TFrameRapportDetailleTlx() override;

    // The report shown (not owned); nil hides every tab.
    void AfficherRapport(TRapportDetaille* ARapport);
    // A click on a data cell of a tab's list (ALigne from 0): the explanation box when the cell
    // carries a message (always for a refused line). Its title and text come back.
    bool ExpliquerCellule(int AOnglet, int ALigne, int AColonne, QString* ATitre = nullptr, QString* ATexte = nullptr);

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
    std::vector<std::unique_ptr<TModeleRapportDetaille>> FModeles;
    std::vector<std::unique_ptr<TModeleDetailAutres>> FModelesDetail;
};

class TFicheRapportDetaille : public TFormeArrondieModale {
public:
    explicit TFicheRapportDetaille(TRapportDetaille* ARapport, QWidget* AOwner = nullptr);
    TFrameRapportDetailleTlx* Frame;
    QLabel* NomFichier;
    TVqbsSkinButton* BtnFermer;
};

// The report window over a report of an import just run (not owned), shown modally.
void AfficherRapportDetailleImport(TRapportDetaille* ARapport, QWidget* AParent = nullptr);
