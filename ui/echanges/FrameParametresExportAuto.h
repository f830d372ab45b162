#pragma once
// The trigger settings of an automatic export: activation, and either on every close or every
// save of the base, or at a fixed hour or every 2 to 12 hours (the server's own scheduling).
// The automatic iCal export form holds one.

#include "data/valuetypes/Duree.h"
#include "ui/controls/VqFrame.h"

#include <functional>

class TVqbsSkinComboBox;
class TVqEditHeure;
class TVqSkinCheckBox;
class TVqSkinRadioButton;

class TFrameParametresExportAuto : public TVqSkinFrame {
public:
    explicit TFrameParametresExportAuto(QWidget* AOwner = nullptr);

    // ASurFermetureOuEnregistrement: the two base events; otherwise the fixed hour and the
    // interval. AChangement after each change the user makes.
    void Initialiser(bool ASurFermetureOuEnregistrement, std::function<void()> AChangement);

    bool Activer() const { return FActiver; }
    bool SurFermeture() const { return FSurFermeture; }
    bool HeureFixe() const { return FHeureFixe; }
    // Minutes after midnight.
    uint32_t Heure() const;
    TypeDuree Periode() const { return FPeriode; }
    void SetActiver(bool AValeur);
    void SetSurFermeture(bool AValeur);
    void SetHeureFixe(bool AValeur);
    void SetHeure(uint32_t AMinutes);
    // Whole hours from 2 to 12 are offered; another interval shows 2 hours.
    void SetPeriode(TypeDuree APeriode);

    // What a click stores, then the change callback.
    void Clic();

    TVqSkinCheckBox* CBActiver;
    TVqSkinRadioButton* RBChaqueFermeture;
    TVqSkinRadioButton* RBChaqueEnregistrement;
    TVqSkinRadioButton* RBHeureFixe;
    TVqEditHeure* EditHeure;
    TVqSkinRadioButton* RBToutesLes;
    TVqbsSkinComboBox* CBPeriode;

private:
    void Construire();
    void AppliquerActivation();

    bool FSurFermetureOuEnregistrement = false;
    bool FActiver = false, FSurFermeture = false, FHeureFixe = true;
    TypeDuree FPeriode{1.0};
    std::function<void()> FChangement;
    bool FAffichage = false;
};
