#pragma once
// The form in which the administrator writes to the support service: establishment, sender,
// phone (direct line or switchboard), contact, recipient, the base to attach, the description
// and the screen capture. "Envoyer" checks the mandatory fields (the window stays open on the
// first missing one); "Annuler" closes.

#include "ui/formes/VqFormArrondie.h"

class QLineEdit;
class QPlainTextEdit;
class TCourrierAssistance;
class TVqSkinCheckBox;
class TVqSkinRadioButton;
class TVqbsSkinButton;

class TFicheEnvoiCourrierAssistance : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheEnvoiCourrierAssistance, TVqSkinFormArrondie)
public:
    // AOptions: 1 the base is the copy of the base in memory, 2 the capture's panel shown.
    TFicheEnvoiCourrierAssistance(TCourrierAssistance* ACourrier, int AOptions, QWidget* AOwner = nullptr);

    int ShowModal();
    // The edits written into the mail, then its checks; the window closes with OK when they pass.
    void Envoyer();
    void Annuler();
    // The open dialog from the typed name's folder (or the bases' default one); the file chosen
    // becomes the base to join, its establishment and version the mail's.
    void Parcourir();
    // The typed name when its edit is left: empty or an existing file (another one gives its
    // establishment and version to the mail), else refused with a message and the focus back
    // (not while Cancel takes the focus).
    void QuitterNomFichier();

    QLineEdit* EditNomEtablissement = nullptr;
    QLineEdit* EditNomExpediteur = nullptr;
    QLineEdit* EditTelephone = nullptr;
    TVqSkinRadioButton* RBDirect = nullptr;
    TVqSkinRadioButton* RBStandard = nullptr;
    QLineEdit* EditContact = nullptr;
    QLineEdit* EditEmailDest = nullptr;
    TVqSkinCheckBox* CBAvecBase = nullptr;
    QLineEdit* EditNomFichier = nullptr;
    TVqbsSkinButton* BtnParcourir = nullptr;
    QPlainTextEdit* MemoDescription = nullptr;
    TVqSkinCheckBox* CBAvecCaptureEcran = nullptr;
    TVqbsSkinButton* BtnValider = nullptr;
    TVqbsSkinButton* BtnAnnuler = nullptr;

private:
    void Lire();
    // The mail's establishment and base version from the base file chosen, shown.
    void ActualiserDonneesBase();
    TCourrierAssistance* FCourrier;
    int FOptions;
    int FResultat = 0;
    bool FQuitteNomFichier = false;
};

// The form while it shows; null otherwise.
TFicheEnvoiCourrierAssistance* FicheEnvoiCourrierAssistanceOuverte();
