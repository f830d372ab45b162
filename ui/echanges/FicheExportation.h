#pragma once
// The dialog "Export" of a manual export to the marks product, to a workspace platform or to
// the hosted marks product, or of the school-management text file of one calendar period
// (chosen among the periods of the base's calendars; with one period only, a save dialog
// asks the file alone): the platform chosen among the declared partners (ENT), the
// establishment exported, the date from which the timetable goes out, the courses counted by
// export status, and the target: a folder, or the hosting number of a hosted upload. A folder
// must exist (the export itself then checks that it lies under the exports root); the choice is
// kept in the user's preferences, a hosting number in the establishments through their service.
// A web-service address typed as the target turns the export into a hosted upload to it.
//
// The national administration's export opens it without exporter to choose its XML file: the
// establishment, a warning when its national files were not read today, and (except for
// ProEco) whether the courses that break the MEF of their classes go out too.
//
// ExecuterExportation is the menus' entry: while it runs, the dialog is the export's choice of
// target, the wait window and the questions being the window layer's (CreerPatienceSkinnee,
// MessageSimple).

#include "foundation/rtl/DateTime.h"
#include "ui/impression/FormeModale.h"

#include <cstdint>

class QDateEdit;
class QLabel;
class TBaseXiBrv;
class TExportationVarenta;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;
class TVqSkinCheckBox;
namespace echange_national {
class TImportExport;
}

class TFicheExportation : public TFormeArrondieModale {
public:
    // The exporter is the caller's; the form reads its kind, destination and establishment.
    explicit TFicheExportation(TExportationVarenta& AExport, QWidget* AOwner = nullptr);
    // The national administration's export: its file, the MEF test its box sets.
    explicit TFicheExportation(echange_national::TImportExport& AExportAdministration, QWidget* AOwner = nullptr);
    ~TFicheExportation() override;

    // The dialog over the exporter; True when the user confirmed a target, which is then the
    // exporter's (folder, hosting number or web-service address, date and partner).
    static bool ChoisirCibleExport(TExportationVarenta& AExport);
    // The national administration export's file, AChemin proposed first; True with the one
    // confirmed.
    static bool ChoisirFichierExportAdministration(echange_national::TImportExport& AExport, String& AChemin);

    QString Titre() const;
    QString EditText() const;
    // The partner chosen in the list (TypeSocleEntPartenaire), 0 for none.
    uint8_t Partenaire() const { return FPartenaire; }
    // The date from which the timetable is exported: the exporter's until the user picks one.
    TDateTime DateValidite() const { return FDate; }

    // The reactions, as the buttons and the list call them.
    void ComboBoxSocleENTChange(int AIndex);
    void ComboBoxPeriodeChange(int AIndex);
    void BtnExporterClick();
    void BtnParcourirClick();
    void CtrlCheckBoxClick();

    QWidget* PanelSocleENT;
    QLabel* LabelChoixSocleENT;
    QLabel* LabelMessageSocleENT;
    TVqbsSkinComboBox* ComboBoxSocleENT;
    QWidget* PanelPeriode;
    QLabel* LabelChoixPeriode;
    TVqbsSkinComboBox* ComboBoxPeriode;
    QWidget* PanelTitre1;
    QLabel* LabelTitre1;
    QWidget* PanelTitre2;
    QLabel* LabelTitre2;
    QLabel* LabelMessage1;
    QDateEdit* EditDate;
    QWidget* PanelText;
    QLabel* LabelTitre;
    QLabel* LabelMessage;
    // The pictures of the four statuses, at the left of their lines.
    QLabel* Imageservice;
    QLabel* ImageTLX;
    QLabel* ImageQueService;
    QLabel* ImagePasExporter;
    // The national administration export's choice of the courses that break the MEF.
    QWidget* PanelCtrl;
    TVqSkinCheckBox* CtrlCheckBox;
    QWidget* PanelCommun;
    QLabel* LabelExporterDans;
    QLabel* LabelNumeroHebergement;
    TVqbsSkinEdit* EditPath;
    TVqbsSkinButton* BtnParcourir;
    TVqbsSkinButton* BtnAnnuler;
    TVqbsSkinButton* BtnExporter;

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void Fermeture() override;

private:
    void Construire();
    void Afficher();
    void AfficherExportAdministration();
    void BtnExporterAdministrationClick();
    void RemplirSocles();
    void RemplirPeriodes();
    void RemplirStatuts();
    void Ajuster();
    void PlacerImages();

    // One of the two, not owned.
    TExportationVarenta* FExport = nullptr;
    echange_national::TImportExport* FExportAdministration = nullptr;
    uint8_t FPartenaire = 0;
    TDateTime FDate{};
    std::vector<uint8_t> FPartenaires;
    std::vector<bool> FActivables;
    // The period of each item after "Choisissez une période".
    std::vector<uint32_t> FPeriodes;
    bool FAffiche = false;
};

// The menus' manual export of the base to the marks product (or the workspace platform, or the
// hosted marks product) for the establishment (0: the main one; -1: all): the dialog asks the
// target, the run shows its wait window and asks its questions in boxes. True on success.
bool ExecuterExportation(TBaseXiBrv* ABase, uint32_t AEtablissement, bool AVersSocleENT, bool AVersHeberge);
// The menus' export of the timetable of a calendar period to the school-management text file.
bool ExecuterExportationCharlemagne(TBaseXiBrv* ABase);
