#pragma once
// The grid parameters window: the week, the day's sequences and the places of a sequence of a
// new blank base, which it then has created under a file name asked for; in conversion mode the
// same window adapts an existing grid (sequences added or removed at the start and the end of
// the day, a new length, course lengths kept in sequences or in hours) for the merge of bases.

#include "ui/administration/ModeleParametresGrille.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>
#include <memory>

class QFileDialog;
class QLabel;
class TVqbsSkinButton;
class TVqbsSkinComboBox;
class TVqbsSkinSpinEdit;
class TVqSkinRadioButton;
class TListeJoursOuvres;

class TFicheParametresGrille : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheParametresGrille, TVqSkinFormArrondie)
public:
    TFicheParametresGrille(QWidget* AOwner, const TypeParametresGrilleNouvelleBase& AGrille, bool AConversion);
    ~TFicheParametresGrille() override;

    // Shows the window application-modal until a button closes it: 1 (OK) or 2 (cancel).
    int ShowModal();
    int ModalResult() const { return FModalResult; }

    TModeleParametresGrille& Modele() { return *FModele; }
    // What the window validated (after OK).
    const TypeParametresGrilleNouvelleBase& Parametres() const { return FParametres; }
    double CoefficientDuree() const { return FCoefficientDuree; }

    // Creates the blank base under the file name with the grid (errors shown by it); true when
    // created. By default the registered server pilot.
    std::function<bool(const String&, const TypeParametresGrilleNouvelleBase&)> CreerBase;
    // Shows the save dialog; tests answer it themselves.
    std::function<bool(QFileDialog&)> ExecuterDialogue;
    // The question of the conversion when the length changes: 0 cancelled, 1 "... en nombre de
    // séquences.", 2 "... en nombre d'heures.".
    std::function<int()> DemanderConservationDuree;
    // Shows a refusal.
    std::function<void(const QString&)> Informer;

    // The window's own steps, as its controls run them.
    void OKBtnClick();
    void CancelBtnClick();
    // A sequence length typed outside its bounds: told (Informer), then brought to the bound;
    // True when it was.
    bool CorrigerDureeSequence();
    bool CreerBaseABlanc();

private:
    void ConstruireControles();
    void MettreAJourControles();
    bool ConfirmerConservationDuree();

    std::unique_ptr<TModeleParametresGrille> FModele;
    TypeParametresGrilleNouvelleBase FParametres;
    double FCoefficientDuree = 1.0;
    int FModalResult = 0;
    bool FMiseAJour = false;
    QString FRepertoireInitial;

    TVqbsSkinComboBox* FCBPremierJour = nullptr;
    TListeJoursOuvres* FListeJoursOuvres = nullptr;
    TVqbsSkinComboBox* FCBSequences = nullptr;
    TVqbsSkinComboBox* FComboUniteDuree = nullptr;
    TVqbsSkinSpinEdit* FEditDureeSequence = nullptr;
    TVqSkinRadioButton* FRBPlaces[4] = {};
    QLabel* FLabelCalculDureeTotale = nullptr;
    QLabel* FLabelCalculDureePasHoraire = nullptr;
    QWidget* FPanelConversion = nullptr;
    TVqbsSkinComboBox* FCBSequencesDebut = nullptr;
    TVqbsSkinComboBox* FCBSequencesFin = nullptr;
    TVqSkinRadioButton* FRBAjouterDebut = nullptr;
    TVqSkinRadioButton* FRBEnleverDebut = nullptr;
    TVqSkinRadioButton* FRBAjouterFin = nullptr;
    TVqSkinRadioButton* FRBEnleverFin = nullptr;
};

// Where a new base's file is first proposed: the folder of the last base opened that still
// exists, else the default folder of bases (the data folder).
QString RepertoireNouvelleBase();

// AfficherParametresGrille without conversion: shows the window on the grid given and answers
// whether a base was created (through ACreerBase when given, else the server pilot); only after
// the administration's authentication accepts.
bool SaisirParametresNouvelleBase(const TypeParametresGrilleNouvelleBase& AGrille,
                                  std::function<bool(const String&, const TypeParametresGrilleNouvelleBase&)> ACreerBase = {});
// In conversion mode: true when validated, with the course length coefficient and the signed
// count of sequences added at the start (removed when negative).
bool AfficherParametresGrilleConversion(TypeParametresGrilleNouvelleBase& AGrille, double& ACoefficient,
                                        int& ASequencesDebut);
