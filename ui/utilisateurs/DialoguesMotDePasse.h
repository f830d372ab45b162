#pragma once
// The two password windows of the administration: the check of a known login's password
// (at most three attempts) and the definition or change of the logged user's own password.
// They turn typed text into enciphered values and compare them; storing goes through the
// function the program gives, over the user-base services, which check the current password
// again. A typed password is wiped from the fields and from the copies read as soon as it has
// been used, and is never written anywhere.

#include "foundation/crypto/LoginChiffre.h"
#include "ui/formes/VqFormArrondie.h"

#include <functional>

class TBoucleModale;
class QLabel;
class QLineEdit;
class TVqbsSkinButton;
class TVqbsSkinEdit;
class TVqbsSkinPasswordEdit;
class TVqLabelVerrMaj;

// The modal results of the two forms.
inline constexpr int mrOkMotDePasse = 1;
inline constexpr int mrCancelMotDePasse = 2;

// A rounded skinned form run modally by its routine.
class TFormeMotDePasseModale : public TVqSkinFormArrondie {
public:
    explicit TFormeMotDePasseModale(QWidget* AOwner = nullptr);
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // Ends the modal loop with this result.
    void Terminer(int AModalResult);

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    TBoucleModale* FBoucle = nullptr;
    int FModalResult = 0;
};

class TDlgVerificationMDP : public TFormeMotDePasseModale {
public:
    explicit TDlgVerificationMDP(QWidget* AOwner = nullptr);
    ~TDlgVerificationMDP() override;

    QLabel* Label1;
    QLabel* LUserName;
    TVqbsSkinEdit* PUserName;
    TVqbsSkinPasswordEdit* EditMotDePasse;
    TVqLabelVerrMaj* VqLabelVerrMaj1;
    QWidget* PanelBouton;
    TVqbsSkinButton* BtnCancel;
    TVqbsSkinButton* BtnOK;

    void AutoriserSaisie();
    void InterdireSaisie();
    void FormShow();
    void BtnOKClick();
    void BtnCancelClick();

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

// True when the user typed the reference password of the login within three attempts.
bool VerifierMotDePasse(const String& AStrMessage, const TypeMotDePasseChiffre& AMotDePasseReference,
                        const TypeLoginChiffre& ALogin);

// The user whose own password changes, as the user base holds him.
struct TypeCompteMotDePasse {
    bool SuperUtilisateur = false;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable = false;
};
// Stores the new password once the current one is checked again; False when refused.
using TEnregistrerMotDePasse =
    std::function<bool(const TypeMotDePasseChiffre& AActuel, const TypeMotDePasseChiffre& ANouveau)>;

class TFicheMotDePasse : public TFormeMotDePasseModale {
public:
    static constexpr int LongueurMinimale = 8;
    // A new password is refused past it as it is typed, and told so: never cut.
    static constexpr int LongueurMaximale = 12;

    explicit TFicheMotDePasse(QWidget* AOwner = nullptr);
    ~TFicheMotDePasse() override;

    QWidget* PanelInitial;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
    QWidget* PanelPassword;
    QLabel* LabelPassword;
    TVqbsSkinPasswordEdit* Password;
    QWidget* PanelNewPassword;
    QLabel* LabelNouveau;
    QLabel* Label2;
    TVqbsSkinPasswordEdit* NewPassword;
    TVqbsSkinPasswordEdit* ConfirmPassword;
    // The lengths a new password takes; the refusal of a longer one, in the alert's colour.
    QLabel* LabelLongueur;
    QWidget* PanelBouton;
    TVqLabelVerrMaj* VqLabelVerrMaj1;
    TVqbsSkinButton* BtnOk;
    TVqbsSkinButton* BtnCancel;

    // 0 none, 1 define the supervisor's password, 2 change a password.
    int Mode = 0;
    TypeCompteMotDePasse Compte;
    TEnregistrerMotDePasse Enregistrer;
    // Whether the last close stored a new password.
    bool Enregistre() const { return FEnregistre; }

    void FormShow();
    void PasswordKeyPress();
    void NewPasswordChange();
    void NewPasswordKeyPress();
    void BtnOkClick();
    void BtnCancelClick();

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void MontrerLongueur(bool ARefus);
    bool FEnregistre = false;
};

// Mode 1 or 2 for the given user (nil: no such user, False at once). A locked password gets
// its message and no form. True when the form closed with OK.
bool ChangerMotDePasse(int AMode, const TypeCompteMotDePasse* ACompte, const TEnregistrerMotDePasse& AEnregistrer);

// Wipes a field's text: the field is emptied and the characters it held overwritten.
void EffacerSaisieSecrete(QLineEdit* AChamp);
