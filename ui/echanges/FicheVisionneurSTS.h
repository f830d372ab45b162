#pragma once
// The choice of a staff-and-services document to view ("Visualiser un document STSWEB"): the
// document's path, and for an export document the option of an associated import document whose
// labels name its codes. "Visionner" is offered once the choice can be viewed.
//
// Entry function: VisionnerDocumentSTSWeb (the form, then the viewer of
// exchange/echangenational/VisionneurSTS.h, the menu page opened in the user's browser).

#include "foundation/serialisation/Erreur.h"
#include "ui/echanges/FicheModaleEchange.h"

class QLabel;
class TVqSkinCheckBox;
class TVqSkinGroupBox;
class TVqbsSkinButton;
class TVqbsSkinEdit;

class TFicheVisionneurSTSWeb : public TFicheModaleEchange {
    TLX_CLASS(TFicheVisionneurSTSWeb, TFicheModaleEchange)
public:
    explicit TFicheVisionneurSTSWeb(QWidget* AOwner = nullptr);

    void EditPathChange();
    void EditPathAssocierChange();
    void CheckBoxAssocierClick();
    void BtnParcourirClick();
    void BtnParcourirAssocierClick();
    void MettreAJourBoutonVisionner();

    bool EstFichierImport() const { return FEstFichierImport; }
    String Chemin() const;
    String CheminAssocie() const;
    bool Associer() const;

    TVqbsSkinEdit* EditPath() const { return FEditPath; }
    TVqbsSkinEdit* EditPathAssocier() const { return FEditPathAssocier; }
    TVqSkinGroupBox* GroupBoxOption() const { return FGroupBoxOption; }
    QLabel* LabelVerification() const { return FLabelVerification; }
    TVqSkinCheckBox* CheckBoxAssocier() const { return FCheckBoxAssocier; }
    TVqbsSkinButton* BtnParcourirAssocier() const { return FBtnParcourirAssocier; }
    TVqbsSkinButton* BtnVisionner() const { return FBtnVisionner; }
    TVqbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

private:
    void DisposerPanneaux();

    bool FEstFichierImport = false;
    TVqbsSkinEdit* FEditPath = nullptr;
    TVqbsSkinButton* FBtnParcourir = nullptr;
    TVqSkinGroupBox* FGroupBoxOption = nullptr;
    QLabel* FLabelVerification = nullptr;
    TVqSkinCheckBox* FCheckBoxAssocier = nullptr;
    TVqbsSkinEdit* FEditPathAssocier = nullptr;
    TVqbsSkinButton* FBtnParcourirAssocier = nullptr;
    TVqbsSkinButton* FBtnVisionner = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
};

// The form, then the document viewed; the error of a cancelled choice or of the viewing.
void VisionnerDocumentSTSWeb(ComPtr<IErreurStatut>& AErreur);
