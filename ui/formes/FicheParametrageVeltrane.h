#pragma once
// The options dialog over option sets (foundation/options/OptionsWrapper.h): a choice of the
// set when several are shown, the list of its options (identifier, description, type, value;
// an option off its default in bold), the value editor of the options that are not Booleans,
// and the defaults, save and delete buttons. Opened on several sets it is not modal and every
// change is applied to the live options at once; opened on one set it is modal and the caller
// applies the set when it answers 1.

#include "ui/formes/VqFormArrondie.h"

#include <array>
#include <chrono>
#include <memory>
#include <vector>

class QLabel;
class QTableWidget;
class TOptionsWrapper;
class TVqbsSkinButton;
class TVqbsSkinComboBox;

class TVqFicheParametrageVeltrane : public TVqSkinFormArrondie {
    TLX_CLASS(TVqFicheParametrageVeltrane, TVqSkinFormArrondie)
public:
    explicit TVqFicheParametrageVeltrane(QWidget* AOwner = nullptr);
    ~TVqFicheParametrageVeltrane() override;

    // Shows the sets, not modal, every change applied at once; the form owns them and frees
    // itself when it closes.
    static TVqFicheParametrageVeltrane* OuvrirParametrage(std::vector<std::unique_ptr<TOptionsWrapper>> AJeux,
                                                          const QString& ACaption, bool AExemple,
                                                          QWidget* AOwner = nullptr);
    // Shows one set modally (its file read first); 1 for "Ok", 2 otherwise.
    static int OuvrirParametrageModal(TOptionsWrapper& AJeu, const QString& ACaption, bool AExemple,
                                      QWidget* AOwner = nullptr);

    // The set shown: its trees rebuilt from the live options and the list filled.
    void SelectionnerJeu(int AIndex);
    TOptionsWrapper* JeuCourant() const;
    // The option's value edited (a Boolean negated), applied at once in immediate mode.
    void EditerOption(int ANumero);
    // The options' default values put back (the selected rows', or every option's).
    void ValeurParDefaut(const std::vector<int>& ANumeros);
    void ReinitialiserValeursParDefaut();
    // The list redrawn from the set's values.
    void Rafraichir();
    // The row of the first option from the top whose identifier is not less than the text
    // (letter case aside), past the last row when none is: where typing in the list goes.
    int ChercherOption(const QString& ATexte) const;

    TVqbsSkinComboBox* ComboOptions() const { return FComboOptions; }
    QWidget* PanelChoix() const { return FPanelChoix; }
    QTableWidget* ListeParam() const { return FListe; }
    TVqbsSkinButton* BtnOk() const { return FBtnOk; }
    TVqbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    TVqbsSkinButton* BtnExemple() const { return FBtnExemple; }
    TVqbsSkinButton* BtnReinitialiser() const { return FBtnReinitialiser; }
    TVqbsSkinButton* BtnSauvegarder() const { return FBtnSauvegarder; }
    TVqbsSkinButton* BtnSupprimer() const { return FBtnSupprimer; }
    bool Immediat() const { return FImmediat; }

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Attacher(TOptionsWrapper* AJeu);
    void RemplirLigne(int ANumero);
    void Exemple();
    int ExecuterModal();
    void ElargirColonnes();

    std::vector<TOptionsWrapper*> FJeux;
    std::vector<std::unique_ptr<TOptionsWrapper>> FJeuxPossedes;
    bool FImmediat = false;
    std::array<int, 4> FLargeurs{};
    bool FElargissement = false;
    QString FRecherche;
    std::chrono::steady_clock::time_point FFrappe; // the last key typed for the search
    int FResultat = 0;
    TVqbsSkinComboBox* FComboOptions = nullptr;
    QWidget* FPanelChoix = nullptr;
    QTableWidget* FListe = nullptr;
    TVqbsSkinButton* FBtnReinitialiser = nullptr;
    TVqbsSkinButton* FBtnSauvegarder = nullptr;
    TVqbsSkinButton* FBtnSupprimer = nullptr;
    TVqbsSkinButton* FBtnOk = nullptr;
    TVqbsSkinButton* FBtnAnnuler = nullptr;
    TVqbsSkinButton* FBtnExemple = nullptr;
};

// The value editor's window while it shows (tests answer it); null otherwise.
QWidget* SaisieOptionOuverte();
