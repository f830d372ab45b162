#pragma once
// The merge of a base file into the open base from the administration window's menu: the base
// file dialog, the options form, the wait window while it runs, the report at its end. Headless
// (without these windows) the merge keeps its default options and shows no report.

#include "merge/DialoguesFusion.h"

#include <optional>

class QWidget;
class TBaseXi;

// The merge's forms over the skinned windows, installed for the length of a run. With
// ARapportApres the report is kept while the run goes on under its wait window, and shown by
// AfficherRapportGarde once that window is closed.
class TDialoguesFusionFenetres : public IDialoguesFusion {
public:
    explicit TDialoguesFusionFenetres(QWidget* AParent = nullptr, bool ARapportApres = false)
        : FParent(AParent), FRapportApres(ARapportApres) {}
    bool ChoisirOptions(const TOptionsFusionProposees& AOptions, TChoixOptionsFusion& AChoix) override;
    void AfficherRapport(const TRapportFusion& ARapport) override;
    void AfficherRapportGarde();

private:
    QWidget* FParent;
    bool FRapportApres;
    std::optional<TRapportFusion> FRapport;
};

// The menu's command "merge a base file into the open base": the file chosen in the dialog
// (named "DialogueFusionBase", filter "Bases TLX (*.Tlx)", in the open base's folder), a
// structural-forecast base or the open base itself refused with its message, then the merge
// under the wait window "Fusion en cours", the options as the run asks for them, and its report
// once the wait window is closed. True when a merge was launched.
bool LancerFusionDeBase(QWidget* AParent = nullptr);

// The menu's command "convert a base file into the open base": the file chosen in the dialog
// "DialogueConversionBase", the grid the open base takes chosen in the grid window in conversion
// mode (the course lengths' factor and the sequences added at the start of the day), the grid
// written into the open base, then the conversion under the wait window "Conversion en cours"
// and its report. True when the base was converted; the caller saves the open base then. When
// the source could not be read, the open base (which holds the new grid) closes unsaved.
bool LancerConversionDeBase(QWidget* AParent = nullptr);

// The conversion of AFichier into the open base ABase under the wait window "Conversion en
// cours", the merge's windows installed and the base's automatic tasks held meanwhile (resumed
// whatever happens). True when the base was converted.
bool ConvertirSousPatience(QWidget* AParent, TBaseXi* ABase, const String& AFichier, double ACoefficient,
                           int ASequencesDebut);
