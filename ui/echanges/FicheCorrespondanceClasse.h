#pragma once
// The class correspondence window of a national pupil import: the divisions the import found
// without a class, and for each what the user says: the class of the base it corresponds to
// (keeping the class's name or taking the division's), a class to create from it, or nothing.
// Editing a row's class opens the run's selection window in its class mode (FicheSelection()):
// the base's classes, with the box only those without a division and not held by another row,
// and what the row becomes (matched, created, ignored); a double click on
// the chosen name of a corresponding row toggles it. The rows are TTableAff_CorrespondanceClasse's,
// applied by the caller when the window closes with "Valider".

#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>
#include <vector>

class QLabel;
class QTableWidget;
class TBaseXiBrv;
class TTableAff_CorrespondanceClasse;
class TVqSkinMemo;
class TVqbsSkinButton;

class TFicheCorrespondanceClasse : public TFicheModaleEchange {
    TLX_CLASS(TFicheCorrespondanceClasse, TFicheModaleEchange)
public:
    // ASource: the pupils' system's name ("SIECLE").
    TFicheCorrespondanceClasse(QWidget* AOwner, TBaseXiBrv* ABase, TTableAff_CorrespondanceClasse& ATable,
                               const QString& ASource);
    ~TFicheCorrespondanceClasse() override;

    // Column of the class chosen, and of the name used.
    static constexpr int ColNomTlx = 3;
    static constexpr int ColNomChoisi = 6;

    // The class selection over the line's row; true when it answered OK (the row then changed).
    bool EditerClasse(int ALigne);
    // The cells of a class line of the selection (row from 1): name, size, level.
    QString TexteClasseSelection(int ARow, int AColonne) const;
    // A corresponding row's name choice toggled.
    void BasculerNom(int ALigne);
    void Redessiner();

    QTableWidget* Liste() const { return FListe; }
    TVqSkinMemo* MemoInstructions() const { return FMemo; }
    QLabel* LabelEntete() const { return FEntete; }
    TVqbsSkinButton* BoutonValider() const { return FBtnValider; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBtnAnnuler; }

private:
    TBaseXiBrv* FBase;
    TTableAff_CorrespondanceClasse& FTable;
    QString FSource;
    // Remembered between two openings of the selection.
    bool FSansCorrespondant = true;
    TVqSkinMemo* FMemo = nullptr;
    QLabel* FEntete = nullptr;
    QTableWidget* FListe = nullptr;
    TVqbsSkinButton* FBtnValider = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};
