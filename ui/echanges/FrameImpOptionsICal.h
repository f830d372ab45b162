#pragma once
// The page of the automatic-export form where a kind's iCal options are edited: two rendering
// trees (the event's label and its details, each reordered by dragging its top items) and the
// course filters. The frame edits the options it is given in place; storing them is the form's.

#include "data/settings/Type_TachesAuto.h"
#include "ui/controls/VqFrame.h"

#include <functional>
#include <memory>

class QLabel;
class TImpChoixRendu;
class TOptionsCibleICALAutoBrv;
class TVqSkinCheckBox;
class TVqSkinGroupBox;
class TVqSkinTreeControl;

class TFrameImpOptionsICal : public TVqSkinFrame {
public:
    explicit TFrameImpOptionsICal(QWidget* AOwner = nullptr);
    ~TFrameImpOptionsICal() override;

    // The options are not owned and must outlive the frame's use of them (the trees share their
    // renderings' order).
    void Initialiser(TypeExportICal AGenre, TOptionsCibleICALAutoBrv* AOptions);
    // The number of sites of the base: the trees offer the site beyond one. None by default.
    std::function<uint32_t()> NombreSites;

    void CBIgnorerCalendrierVideClick();
    void CheckBoxFiltreCoursClick();
    void CheckBoxAvecCoursAnnulesClick();
    void TCLibEvenementMouseUp();
    void TCDetailsMouseUp();

    TImpChoixRendu& ChoixEvenement() const { return *FChoixEvenement; }
    TImpChoixRendu& ChoixDetails() const { return *FChoixDetails; }

    QWidget* PanelTreeViews;
    TVqSkinGroupBox* GBLibEvenement;
    TVqSkinTreeControl* TCLibEvenement;
    TVqSkinGroupBox* GBDetails;
    TVqSkinTreeControl* TCDetails;
    QWidget* PanelOptions;
    TVqSkinGroupBox* GroupBoxCalendrierVide;
    TVqSkinCheckBox* CBIgnorerCalendrierVide;
    TVqSkinGroupBox* GroupBoxCoursAImprimer;
    QWidget* PanelGroupe;
    QLabel* LabelPourUnGroupe;
    TVqSkinCheckBox* CheckBoxPourGroupeCoursComposante;
    QWidget* PanelClasseSeul;
    QLabel* LabelPourUneClasse;
    TVqSkinCheckBox* CheckBoxPourClasseCoursClasse;
    TVqSkinCheckBox* CheckBoxPourClasseCoursPartie;
    QLabel* LabelPourUnePartie;
    TVqSkinCheckBox* CheckBoxPourPartieCoursClasse;
    TVqSkinCheckBox* CheckBoxPourPartieCoursPartie;
    QWidget* PanelCoursAnnules;
    TVqSkinCheckBox* CheckBoxAvecCoursAnnules;

private:
    void Construire();
    void AppliquerTextes();
    void AfficherPanneaux();
    void AfficherFiltres();
    void RemplirArbres();

    TypeExportICal FGenre = teiCal_Prof;
    TOptionsCibleICALAutoBrv* FOptions = nullptr;
    std::unique_ptr<TImpChoixRendu> FChoixEvenement, FChoixDetails;
};
