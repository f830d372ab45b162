#pragma once
// The grid in which the user maps the columns of an import source onto the fields of the kind
// imported: one grid column per source column, its title the field it feeds ("Champ ignoré"
// without one) with a menu of the kind's fields on a click; every cell the value the import
// would take, coloured by what it would do with it (red, bold when the line or the import is
// lost, italic when the value is changed, ignored or defaulted), its hint telling why. Every
// change of mapping runs the import's own simulation again over the preview lines.

#include "foundation/rtl/String.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QTableView;
class TCorrespondanceImport;
class TImport;
class TImportPlanning;
class TModeleSelectionChamps;
class TViewImportExportTable;
class TViewImportSimulation;

class TFrameImportSelectionChamps : public QWidget {
public:
    explicit TFrameImportSelectionChamps(QWidget* AParent = nullptr);
    ~TFrameImportSelectionChamps() override;

    // Binds the preview, the kind's fields and its import, and redraws. AReinitialiser: the
    // source is read again (its columns, the widths), each column taking the field that the
    // remembered mapping gives its name. None is owned; AMemorisee follows every choice.
    void Afficher(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable, bool AReinitialiser,
                  TCorrespondanceImport* AMemorisee, TImport* AImport);
    // Hides the grid, clears its columns and the message panel.
    void Vider();
    void SetSurChangement(std::function<void()> ASurChangement) { FSurChangement = std::move(ASurChangement); }
    TCorrespondanceImport* GetCorrespondance() const { return FCorrespondance.get(); }
    // The clipboard's text, for a clipboard source.
    void SetTexteClipboard(const String& ATexte) { FTexteClipboard = ATexte; }

    // What the title menu does: the column (from 0) takes the field at that position of the
    // kind's fields (cChampIgnore: none); the simulation runs again and the callback follows.
    static constexpr int cChampIgnore = -2;
    void ChoisirChamp(int AColonne, int APositionChamp);
    // The title menu of a column, as a click on its title opens it (built again each time).
    QMenu* MenuColonne(int AColonne);

    // What the grid shows, for tests and the gallery.
    int NombreColonnes() const;
    int NombreLignes() const;
    QString Titre(int AColonne) const;
    QString Texte(int ALigne, int AColonne) const; // ALigne from 0
    QString Hint(int ALigne, int AColonne) const;
    bool EnRouge(int ALigne, int AColonne) const;
    bool EnGras(int ALigne, int AColonne) const;
    bool EnItalique(int ALigne, int AColonne) const;
    bool FondClair(int AColonne) const;
    // The source column a column of the grid shows (empty: none).
    QString ColonneSource(int AColonne) const;
    QLabel* LabelChampsObligatoires;
    QLabel* LabelMessageErreur;
    QTableView* AffListe;

protected:
    // The planning's grid: columns of the timetable grid between the field columns and the others.
    bool FModePlanning = false;
    TImportPlanning* FImportPlanning = nullptr;
    void Simuler();
    void Reconstruire(bool AReinitialiser);
    // The grid field at that position switched (ALeJour: every sequence of its day), then the
    // grid rebuilt.
    void BasculerGrille(int APositionGrille, bool ALeJour);

private:
    void CalculerLargeurs();
    void CalculerColonnesSource();

    TViewImportSimulation* FViewSimulation = nullptr;
    TViewImportExportTable* FViewTable = nullptr;
    TImport* FImport = nullptr;
    TCorrespondanceImport* FCorrespondanceMemorisee = nullptr;
    std::unique_ptr<TCorrespondanceImport> FCorrespondance;
    std::unique_ptr<TModeleSelectionChamps> FModele;
    std::map<String, int> FLargeursColonnes;
    QWidget* PanelMessage;
    QMenu* FMenu = nullptr;
    std::function<void()> FSurChangement;
    String FTexteClipboard;
};

// A mapping's source columns in the source's order: a text source names its columns by their
// numbers, which the mapping keeps sorted as texts ("10" before "2").
std::vector<String> ColonnesSourceDansLOrdre(const TCorrespondanceImport& ACorrespondance);

// The planning's mapping: the subject and the teacher from the source's first two columns, then
// one column per sequence of every working day of the grid under its day's name (two title
// rows), each showing the source column its grid cell takes, then the source columns left. A
// double click on a day's name maps or unmaps the whole day, on a sequence (its number or a
// cell) that sequence alone; the grid cells mapped always take consecutive source columns in
// the grid's order. These switches change the frame's own mapping only (GetCorrespondance).
class TFrameImportSelectionPlanning : public TFrameImportSelectionChamps {
public:
    explicit TFrameImportSelectionPlanning(QWidget* AParent = nullptr);

    static constexpr int cNbColonnesChamps = 2;
    int NbColonnesGrille() const;
    // A grid column's day name (empty for the other columns).
    QString Jour(int AColonne) const;
    // The grid field at that position switched; a day (any of its grid positions) switched
    // towards mapped when none of its sequences is, else towards unmapped.
    void BasculerChampGrille(int APositionGrille);
    void BasculerColonne(int APositionGrille);
};
