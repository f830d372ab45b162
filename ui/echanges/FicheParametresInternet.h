#pragma once
// The SMTP parameters of this machine edited in the dialog "Paramètres de connexion": the
// sender's identity and the backup copy in the dialog, the server part (server, port, time-out,
// authentication, TLS mode) in the frame that the messaging profiles form uses too. The dialog
// can fill the server part from a profile the server keeps, and test the parameters with a real
// SMTP session and the SMS gateway with its probe request. It never saves: its callers do.
//
// The SMTP test traces to the caller's tracer, or, with exactly Ctrl and Alt held, to the file
// "TestParametresSmtp.log" of the user's data folder, created 0600 and emptied; the client masks
// the AUTH lines, so neither the account nor the password reaches it. While authentication may
// go out without TLS (AuthentificationSansTLS, kept from the parameters shown), the dialog says
// so in red.

#include "declarations/messaging/ParametresSmtp.h"
#include "ui/controls/VqFrame.h"
#include "ui/impression/FormeModale.h"

#include <functional>

class QLabel;
class TCustomTraceur;
class TVqbsSkinButton;
class TVqbsSkinEdit;
class TVqbsSkinPasswordEdit;
class TVqbsSkinSlider;
class TVqLabelVerrMaj;
class TVqSkinCheckBox;
class TVqSkinGroupBox;
class TVqSkinPopupMenu;
class TVqSkinPuceTitre;
class TVqSkinRadioButton;
struct IServiceProfilsMessagerie;

class TFrameParametresMessagerie : public TVqSkinFrame {
public:
    explicit TFrameParametresMessagerie(QWidget* AOwner = nullptr);

    void AfficherParametres(const TypeParametresSmtp& AParametres);
    // From the defaults; raises EConvertError for a port that is not a decimal number.
    void LireParametres(TypeParametresSmtp& AParametres) const;
    // Each refusal shows its message and gives the focus to its edit.
    bool ParametresValides();
    void MettreAJourLabelValeurTimeout();

    QLabel* LabelServeurSMTP;
    TVqbsSkinEdit* EditSmtp;
    QLabel* LabelPortSMTP;
    TVqbsSkinEdit* EditPortSmtp;
    QLabel* LabelTimeout;
    TVqbsSkinSlider* RegletteTimeout;
    QLabel* LabelValeurTimeout;
    TVqSkinCheckBox* CheckBoxRequiertAuthentification;
    QWidget* PanelAuthentificationSMTP;
    QLabel* LabelNomCompteSMTP;
    TVqbsSkinEdit* EditNomCompteSMTP;
    QLabel* LabelMotDePasseSMTP;
    TVqbsSkinPasswordEdit* EditMotDePasseSMTP;
    TVqLabelVerrMaj* LabelVerrMaj;
    TVqSkinGroupBox* GroupBoxTLS;
    TVqSkinRadioButton* rbTLSImplicite;
    TVqSkinRadioButton* rbTLSExplicite;
    TVqSkinRadioButton* rbIgnorerStartTls;

    // After any change a user makes (the dialog refreshes its warning).
    std::function<void()> OnChangement;

private:
    void Construire();
    // Not edited here: kept from the parameters shown.
    bool FAuthentificationSansTLS = false;
};

inline constexpr const char16_t* SNomFichierTestSmtp = u"TestParametresSmtp.log";

class TFicheParametresInternet : public TFormeArrondieModale {
public:
    explicit TFicheParametresInternet(QWidget* AOwner = nullptr);
    ~TFicheParametresInternet() override;

    void AfficherParametres(const TypeParametresSmtp& AParametres);
    void LireParametres(TypeParametresSmtp& AParametres) const;
    bool ParametresValides();
    // Null: no profile to offer.
    void DefinirServiceProfils(IServiceProfilsMessagerie* AService);
    void SetTraceur(TCustomTraceur* ATraceur) { FTraceur = ATraceur; }
    void Disposer();

    void BtnValiderClick();
    // ATraceFichier: into the log file of the user's data folder, then opened.
    void TesterSmtp(bool ATraceFichier);
    void TesterServeurSMS();
    void BtnRecuperationProfilsClick();
    void SurChoixProfil(size_t AIndice);

    // The log file of the SMTP test; empty without a user's data folder.
    static String CheminFichierTestSmtp();
    // How a finished log is opened ("open" of the desktop by default); tests replace it.
    static std::function<void(const String& AChemin)> OuvrirFichierTrace;

    TVqSkinGroupBox* GroupBoxSmtp;
    QWidget* PanelUtilisateur;
    TVqSkinPuceTitre* PuceParametresUtilisateurs;
    QLabel* LabelNom;
    TVqbsSkinEdit* EditName;
    QLabel* LabelEmail;
    TVqbsSkinEdit* EditEmail;
    QLabel* LabelReply;
    TVqbsSkinEdit* EditReplyTo;
    TVqSkinCheckBox* CBConserverUneCopie;
    TVqbsSkinEdit* EditAdresseDesCopies;
    TVqSkinCheckBox* CBEnCopieCachee;
    QWidget* PanelServeurSMTP;
    TVqSkinPuceTitre* PuceParametresServeurSMTP;
    TVqbsSkinButton* BtnRecuperationProfils;
    QLabel* LabelAvertissementTLS;
    TVqbsSkinButton* BtnTesterSmtp;
    TVqSkinGroupBox* GroupBoxSMS;
    TVqbsSkinButton* BtnTesterSMS;
    QWidget* PanelBoutons;
    TVqbsSkinButton* BtnAnnuler;
    TVqbsSkinButton* BtnValider;
    TVqSkinPopupMenu* PopupChoixChoixProfil;

    TFrameParametresMessagerie* Frame() const { return FFrameMessagerie; }
    const TArrayProfilMessagerie& Profils() const { return FProfils; }

private:
    void MettreAJourAvertissementTLS();

    IServiceProfilsMessagerie* FServiceProfils = nullptr;
    TArrayProfilMessagerie FProfils;
    TFrameParametresMessagerie* FFrameMessagerie;
    TCustomTraceur* FTraceur = nullptr;
    bool FConfirmes = false;
};

class TDemandeParametresInternet {
public:
    // The dialog over AParametres, with the server's profiles when interlocutor 8 serves them;
    // True when the user validated (AParametres then holds what was typed).
    static bool EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur);
    // Makes the dialog the editor that completes incomplete stored parameters before mail goes.
    static void Installer();
};
