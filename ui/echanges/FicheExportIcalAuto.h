#pragma once
// The form "Export automatisé au format iCal": the kind of calendars (teachers, classes, groups,
// rooms, and pupils on a base managed per pupil), the folder, the time-zone handling, the
// components of classes and groups, and the kind's iCal options on the page "Contenu". The options of every kind live in the parameters
// file the server keeps beside its base (IServiceParametresExportICAL of interlocutor 1), read
// when the form shows and when the kind changes, written whole when the kind changes, on "Fermer"
// and before "Tester", which writes the kind's calendars at once through the scheduled export's
// own run. The folder must lie under the exports root: the writer refuses any other, and
// "Tester" then names the folder and the root. The kind's
// schedule (a fixed hour or an interval) is read from the base and stored through the server's
// automatic-task settings service on "Fermer" and on a change of kind; "Tester" leaves it.

#include "data/settings/Type_TachesAuto.h"
#include "ui/impression/FormeModale.h"

#include <memory>

class QLabel;
class TBaseXiBrv;
class TFrameImpOptionsICal;
class TFrameParametresExportAuto;
class TOptionsCibleICALAutoBrv;
class TProprietes;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinEdit;
class TVqSkinCheckBox;
class TVqSkinRadioButton;

inline constexpr const char16_t* SExportICalTermine = u"Export terminé";
inline constexpr const char16_t* SAucuneDonneeICal = u"Aucune donnée à exporter";
inline constexpr const char16_t* SRepertoireICalVide = u"Le répertoire doit être renseigné";

class TFicheExportIcalAuto : public TFormeArrondieModale {
public:
    // ABase: the base in service, whose calendars "Tester" writes.
    TFicheExportIcalAuto(TBaseXiBrv* ABase, TypeExportICal AGenre, QWidget* AOwner = nullptr);
    ~TFicheExportIcalAuto() override;

    TypeExportICal Genre() const { return FGenre; }
    TOptionsCibleICALAutoBrv& Options() const { return *FOptions; }
    TFrameImpOptionsICal* FrameOptions() const { return FFrameOptions; }
    TFrameParametresExportAuto* FramePlanification() const { return FFramePlanification; }

    void ChargerOptions();
    // False when the server refused them (the message shown).
    bool EnregistrerOptions();
    // The schedule to the base's automatic-task settings through the server; False when refused.
    bool EnregistrerPlanification();
    // The kind at that position of the list: 0 teachers, 1 classes, 2 groups, 3 rooms, 4 pupils
    // (on a base managed per pupil; a pupils' kind shows as teachers on another).
    void CBTypeDonneesChange(int AIndex);
    void SetRepertoire(const String& ARepertoire);
    // The "..." button: the folder chooser, opened in the folder set when it lies under the
    // exports root, else at the root; a folder chosen elsewhere is told and not taken.
    void ParcourirClick();
    bool VerifierRepertoire();
    void ButtonValiderClick();
    void ButtonTesterClick();

    QLabel* LabelTypeDonnees;
    TVqbsSkinComboBox* CBTypeDonnees;
    TVqSkinCheckBox* CBAvecGenerationICALComposante;
    QLabel* LabelChemin;
    TVqbsSkinEdit* EditChemin;
    TVqbsSkinButton* BtnParcourir;
    TVqSkinRadioButton* RBFuseauHoraireWindows;
    TVqSkinRadioButton* RBSansFuseauHoraire;
    QLabel* LabelContenu;
    TVqbsSkinButton* ButtonTester;
    TVqbsSkinButton* ButtonImprimer;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void AfficherOptions();
    void ChangerType();

    TBaseXiBrv* FBase;
    TypeExportICal FGenre;
    std::unique_ptr<TOptionsCibleICALAutoBrv> FOptions;
    std::unique_ptr<TProprietes> FArbre;
    TFrameImpOptionsICal* FFrameOptions;
    TFrameParametresExportAuto* FFramePlanification;
    bool FAffiche = false;
};
