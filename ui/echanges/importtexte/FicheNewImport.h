#pragma once
// The window "Import des données": text from a file or the clipboard imported into the open base.
// The user chooses the kind (the catalogue's, by rights), the file, the field separator and the
// lines to skip, maps the columns in the preview grid, and imports; the import runs with its
// detailed report and ends with the notice "Import terminé".

#include "foundation/rtl/String.h"
#include "ui/impression/FormeModale.h"

#include <memory>
#include <vector>

class QLabel;
struct IMagasinPlacements;
class TCorrespondanceImport;
class TFrameImportSelectionChamps;
class TFrameImportSelectionPlanning;
class TMemoryStream;
class TBaseXiBrv;
class TImportExportSauvegardeFormat;
class TRapportDetaille;
class TViewImportBaseTlx;
class TViewImportSimulationTlx;
class TVqSkinCheckBox;
class TVqSkinRadioButton;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;

inline constexpr const char16_t* SQuestionEnregistrerFormat =
    u"Avant de quitter, voulez-vous enregistrer ce format d'import ?";
inline constexpr const char16_t* SFormatDepartIllisible =
    u"Le format d'import %s n'a pas pu être lu : %s\r\nLa fenêtre s'ouvre sans lui, avec les options qu'elle montre.";

class TFicheNewImport : public TFormeArrondieModale {
public:
    // ABase: the open base (its configuration and log); AClipboard: the clipboard's text (a
    // clipboard source) or nothing (a file source).
    TFicheNewImport(bool ADepuisPressePapier, TBaseXiBrv* ABase, const String& AClipboard = {}, QWidget* AOwner = nullptr);
    ~TFicheNewImport() override;

    // The file dialog "DialogueImportTexte"; True when a file was read.
    bool ChoisirFichier();
    // The file read as the source (what the dialog's choice does); one that cannot be read is told
    // with its error, the previous source kept; one that gives no column (empty, or no text of
    // columns) is told it cannot be imported.
    bool OuvrirFichier(const String& AFichier);
    void ChoisirTable(int APosition);
    void ChoisirSeparateur(char16_t ASeparateur);
    // The import with its report; an empty source ("Import impossible: fichier vide ou contenu
    // inexploitable") or a run that raised is told, without the end notice.
    void BtnImporterClick();
    // The import format: the kind, the reading options and the mapping, written to or read from
    // a format file (the dialog "DialogueFormatImport" chooses it). False when it could not be.
    // A file that cannot be written or read is told with its error.
    bool EnregistrerFormat(const String& AFichier);
    // AInitialisation: the format the window starts with, not told here when it cannot be read
    // (the window tells it once shown). A format read brings the kind it was saved for (the one
    // shown when the format holds it, else the first of the catalogue it holds), its options
    // and its mapping.
    bool OuvrirFormat(const String& AFichier, bool AInitialisation = false);

    // The mapping frame of the kind shown (the planning's for the planning kind).
    TFrameImportSelectionChamps* Selection() const { return FSelection; }
    TFrameImportSelectionPlanning* SelectionPlanning() const { return FSelectionPlanning; }
    TViewImportBaseTlx* Catalogue() const { return FViewBase.get(); }
    bool FormatModifie() const { return FFormatModifie; }

    TVqbsSkinComboBox* CBChoixDonnees;
    QLabel* LabelNomFormat;
    TVqbsSkinButton* BtnLoadFormat;
    TVqbsSkinButton* BtnSaveFormat;
    QWidget* PanelChoixSource;
    TVqbsSkinButton* BtnChangerSource;
    QLabel* LabelNomFichier;
    std::vector<TVqSkinRadioButton*> Separateurs; // tab, semicolon, blank, comma, other
    TVqbsSkinEdit* EditAutre;
    TVqSkinCheckBox* CBChampsPremiereLigne;
    TVqbsSkinComboBox* ComboLignesIgnorees;
    QWidget* PanelOptionsSeparateurListe;
    TVqbsSkinEdit* EditSeparateurListe;
    TVqSkinCheckBox* CBToutVisualiser;
    TVqSkinCheckBox* CBDureeEnSequence;
    TVqSkinCheckBox* CheckBoxFermerImport;
    TVqbsSkinButton* BtnImporter;
    TVqbsSkinButton* BtnFermer;

    // Where the window is restored and saved (the settings store by default; nil: nowhere).
    IMagasinPlacements* MagasinPlacements = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void Fermeture() override;

private:
    void ActualiserVisualisation(bool AReinitialiser);
    void SurChangementSelection();
    void AfficherOptions();
    // The options the current kind offers shown, the others hidden.
    void AdapterSelonTable();
    void LignesChangees();
    void ChoisirFormat(bool AEnregistrer);
    // The format file becomes the current one and the one the next window starts with.
    void RetenirFormat(const String& AFichier);
    // What the window shows of a format file: its name without folder and extension.
    static QString NomFormat(const String& AFichier);
    // The position of the kind the format read holds, when it does not hold the current one; -1
    // otherwise.
    int32_t PositionSelonFormat() const;
    // The window a file dialog opens over.
    QWidget* ProprietaireDialogues();

    TBaseXiBrv* FBase;
    bool FDepuisPressePapier;
    String FTexteClipboard;
    std::unique_ptr<TViewImportBaseTlx> FViewBase;
    std::unique_ptr<TViewImportSimulationTlx> FViewSimulation;
    std::unique_ptr<TCorrespondanceImport> FCorrespondance;
    std::unique_ptr<TMemoryStream> FFlux;
    std::unique_ptr<TImportExportSauvegardeFormat> FSauvegardeFormat;
    String FNomFichierFormat;
    String FNomFichier;
    TFrameImportSelectionChamps* FSelectionChamps;
    TFrameImportSelectionPlanning* FSelectionPlanning;
    TFrameImportSelectionChamps* FSelection;
    bool FMaj = false;
    // An option, the source or the mapping changed since the format was read or saved.
    bool FFormatModifie = false;
    // Why the format the window started with could not be read, until it is told.
    String FFormatDepartIllisible;
};

// The end notice: "Import terminé", and whether every line went in.
class TFicheTlxVoirRapport : public TFormeArrondieModale {
public:
    // "Voir le rapport détaillé" opens the report the base stores under ANomRapport (the kind's label).
    TFicheTlxVoirRapport(bool ASucces, TBaseXiBrv* ABase = nullptr, const String& ANomRapport = {},
                         QWidget* AOwner = nullptr);
    QLabel* LblLigne2;
    TVqbsSkinButton* BtnVoirLeRapport;
    TVqbsSkinButton* BtnFermer;
};

// The menu's command: the open base's text import from a file (the file chosen first; nothing
// shown when none is) or from the clipboard (its text, at most the setting's size). True when
// the window showed.
bool ImporterDonneesTexte(bool ADepuisPressePapier, QWidget* AParent = nullptr);
