#pragma once
// The report of a merge ("Rapport de fusion") or a conversion ("Rapport de conversion"): the
// counts before, from the source and after, the after figure in red where it changed; for a
// conversion the grid settings changed ("Aucune" when none); the mergers' two warnings; the
// articles they left out, each with why.

#include "merge/DialoguesFusion.h"
#include "ui/impression/FormeModale.h"

#include <vector>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class TVqbsSkinButton;

class TFicheRapportFusion : public TFormeArrondieModale {
public:
    explicit TFicheRapportFusion(const TRapportFusion& ARapport, QWidget* AOwner = nullptr);

    // The list's cell (row 0 the header, column 0 the labels), null outside.
    QLabel* Cellule(int ALigne, int AColonne) const;
    int NombreLignes() const { return FLignes; }
    int NombreColonnes() const { return FColonnes; }

    QLabel* LabelInfo1;
    QLabel* LabelNomBase1;
    QLabel* LabelInfo2;
    QLabel* LabelNomBase2;
    QWidget* PanelModifSurConversion;
    std::vector<QWidget*> PanelsModifications; // in the details' order, then "Aucune"
    QWidget* ListeDonnees;
    QLabel* LabelCoursNonImportes;
    QLabel* LabelRelationSallesNonImportees;
    QLabel* LabelDonneesNonFusionnees;
    QPlainTextEdit* ListeDonneesNonFusionnees; // one line per article left out, with why
    TVqbsSkinButton* BtnFermer;

private:
    QGridLayout* FGrille;
    int FLignes = 0, FColonnes = 0;
};
