#pragma once
// The "Pages à imprimer" dialog of the preview: which pages go to the printer (all, the current
// one, or a range) and how many copies. The caller fills its document before showing it and reads
// it afterwards.

#include "ui/impression/FormeModale.h"

#include <cstdint>

class QLabel;
class TVqSkinGroupBox;
class TVqSkinRadioButton;
class TVqbsSkinButton;
class TVqbsSkinData;
class TVqbsSkinEdit;

struct TDocumentImprime {
    int32_t FNombrePage = 0;
    int32_t FPremierePage = 0;
    int32_t FDernierePage = 0;
    int32_t FPageCourante = 0;
    int32_t FNombreCopie = 1;
};

class TFicheApercuImpConfiguration : public TFormeArrondieModale {
public:
    explicit TFicheApercuImpConfiguration(TVqbsSkinData* ASkin, QWidget* AParent = nullptr);
    ~TFicheApercuImpConfiguration() override;

    TDocumentImprime& Document() { return FDocument; }

    TVqSkinGroupBox* GroupBoxSelectionPage;
    TVqSkinRadioButton* RadioBoutonToutesLesPages;
    TVqSkinRadioButton* RadioBoutonPageEnCours;
    TVqSkinRadioButton* RadioBoutonPagesChoisies;
    TVqbsSkinEdit* EditPremierePageImp;
    QLabel* LabelA;
    TVqbsSkinEdit* EditDernierePageImp;
    QLabel* LabelNombreCopies;
    TVqbsSkinEdit* EditNombreCopies;
    TVqbsSkinButton* BoutonFermer;

    void RadioBoutonToutesLesPagesClick();
    void RadioBoutonPageEnCoursClick();
    void RadioBoutonPagesChoisiesClick();
    void EditPremierePageImpChange();
    void EditDernierePageImpChange();
    void EditNombreCopiesChange();

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    TDocumentImprime FDocument;
};
