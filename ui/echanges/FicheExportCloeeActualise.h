#pragma once
// "Export vers CLOEE": the weeks whose courses the school software's weekly file takes, chosen
// on a week-set editor spanning the school year, then the file asked in a save dialog. The
// file's button stays off while no week is chosen.

#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/String.h"
#include "ui/impression/FormeModale.h"

class QLabel;
class TBaseXiBrv;
class TVqbsSkinButton;
class TVqSkinCustomDomaine;

class TFicheExportCloeeActualise : public TFormeArrondieModale {
public:
    explicit TFicheExportCloeeActualise(TBaseXiBrv& ABase, QWidget* AOwner = nullptr);

    // The form over the file proposed and the weeks first chosen; True with the file and the
    // weeks the user confirmed.
    static bool Executer(TBaseXiBrv& ABase, String& AFichier, TypeDomaine& ASemaines, QWidget* AOwner = nullptr);

    void SetSemaines(const TypeDomaine& ASemaines);
    TypeDomaine Semaines() const;
    // "Exporter" enabled while a week is chosen.
    void ActualiserBoutons();
    // The save dialog, then the form closed with OK when a file was chosen.
    void BtnExporterClick();

    QLabel* LabelSemaines;
    TVqSkinCustomDomaine* EditeurSemaines;
    TVqbsSkinButton* BtnAnnuler;
    TVqbsSkinButton* BtnExporter;
    String FFichier;

private:
    TBaseXiBrv& FBase;
};
