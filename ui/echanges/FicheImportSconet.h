#pragma once
// The choice of the national pupil exports for an import (or a codification): a file explorer on
// the left (the folder combo, back and parent buttons, the folder's XML files and zip archives,
// what the selected files are), the import's options, and the table of the seven kinds of file
// that "Valider la selection" fills on the right; the build button closes it once the choice
// holds. The choice itself (recognition, checks, options) is TSelectionFichiersSconet's; the
// window shows and edits it.

#include "ui/echanges/FicheModaleEchange.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QTableWidget;
class TSelectionFichiersSconet;
class TVqSkinCheckBox;
class TVqbsSkinButton;
class TVqbsSkinFileListView;
class TVqbsSkinShellComboBox;

class TFicheImportSconet : public TFicheModaleEchange {
    TLX_CLASS(TFicheImportSconet, TFicheModaleEchange)
public:
    // AMode: 0 import, 1 codification. AAvecTraces shows the "Avec traces" box.
    TFicheImportSconet(QWidget* AOwner, TSelectionFichiersSconet& ASelection, uint8_t AMode, bool AAvecTraces);
    ~TFicheImportSconet() override;

    // The explorer's folder (added to the history unless it is the last one).
    void OuvrirDossier(const QString& ADossier);
    QString Dossier() const;
    // The folders visited, the current one last.
    const QStringList& Historique() const { return FHistorique; }
    void DossierPrecedent();
    void DossierParent();

    // The selected items' paths, in the list's order.
    QStringList Selection() const;
    // What each selected file is, one line each: its kind and what the import takes from it, or
    // why it is set aside.
    QStringList Descriptions() const { return FDescriptions; }
    // "Valider la selection": the selected files assigned to their rows.
    void ValiderSelection();
    void Reinitialiser();
    // The build button: closes with the OK result once the choice holds.
    void Construire();

    bool AvecTraces() const;
    void SetAvecTraces(bool AValeur);

    QTableWidget* Table() const { return FTable; }
    TVqbsSkinFileListView* Liste() const { return FListe; }
    TVqbsSkinShellComboBox* ComboDossiers() const { return FCombo; }
    QLabel* LabelDescriptions() const { return FLabelDescriptions; }
    TVqbsSkinButton* BoutonValiderSelection() const { return FBtnValiderSelection; }
    TVqbsSkinButton* BoutonConstruire() const { return FBtnConstruire; }
    TVqbsSkinButton* BoutonReinitialiser() const { return FBtnReinitialiser; }
    TVqbsSkinButton* BoutonAnnuler() const { return FBtnAnnuler; }
    // The five options in their order (null in codification mode).
    TVqSkinCheckBox* Option(int AIndex) const { return FOptions[AIndex]; }

protected:
    // Without a folder given, the user's own.
    void showEvent(QShowEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void ConstruireControles(bool AAvecTraces);
    void ChangementDossier(const QString& ADossier, bool ARetour);
    void ChangementSelection();
    void Redessiner();
    void MettreAJourOptions();

    TSelectionFichiersSconet& FSelection;
    uint8_t FMode;
    QStringList FHistorique;
    QStringList FDescriptions;
    bool FRetour = false;

    TVqbsSkinShellComboBox* FCombo = nullptr;
    TVqbsSkinButton* FBtnPrecedent = nullptr;
    TVqbsSkinButton* FBtnParent = nullptr;
    TVqbsSkinFileListView* FListe = nullptr;
    QLabel* FLabelDescriptions = nullptr;
    TVqbsSkinButton* FBtnValiderSelection = nullptr;
    TVqSkinCheckBox* FOptions[5] = {};
    QTableWidget* FTable = nullptr;
    TVqSkinCheckBox* FAvecTraces = nullptr;
    TVqbsSkinButton* FBtnConstruire = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
    TVqbsSkinButton* FBtnReinitialiser = nullptr;
};
