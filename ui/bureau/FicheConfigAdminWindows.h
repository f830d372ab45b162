#pragma once
// The configuration mode's window: the configuration folder's rights applied when it opens (the
// one automatic action this system has), and the three tabs of the HTTP server driver's URL
// reservations, its certificate bindings and the default proxy, which here only say that they
// have no counterpart: their requests change nothing and answer why.

#include "host/ConfigAdminWindows.h"
#include "ui/formes/VqFormArrondie.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class TVqbsSkinButton;

class TFrameConfigAdminWindows : public QWidget {
public:
    explicit TFrameConfigAdminWindows(QWidget* AParent = nullptr);

    // The parameters received: the folder's rights applied, the tabs asked for shown.
    void SetParametres(const TypeParamConfigAdminWindows& AParametres);
    const String& CompteRenduDossier() const { return FCompteRendu; }
    bool DossierConforme() const { return FDossierConforme; }

    // A reservation, a certificate binding, a proxy asked for: nothing changes, the answer says why.
    void ReserverPrefixe();
    void CreerLiaisons();
    void EnregistrerProxy();

    QTabWidget* Onglets() const { return FOnglets; }
    QLabel* LabelDossier() const { return FLabelDossier; }
    QLineEdit* EdPrefixe() const { return FEdPrefixe; }
    QLineEdit* EdPortIp() const { return FEdPortIp; }
    QLineEdit* EdProxy() const { return FEdProxy; }

private:
    TypeParamConfigAdminWindows FParametres;
    String FCompteRendu;
    bool FDossierConforme = true;
    QTabWidget* FOnglets = nullptr;
    QLabel* FLabelDossier = nullptr;
    QLineEdit* FEdPrefixe = nullptr;
    QLineEdit* FEdPortIp = nullptr;
    QLineEdit* FEdProxy = nullptr;
};

class TFicheConfigAdminWindowsSkinnee : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheConfigAdminWindowsSkinnee, TVqSkinFormArrondie)
public:
    explicit TFicheConfigAdminWindowsSkinnee(QWidget* AOwner = nullptr);
    TFrameConfigAdminWindows* Frame() const { return FFrame; }
    int ShowModal();
    void Fermer();

private:
    TFrameConfigAdminWindows* FFrame;
    TVqbsSkinButton* FFermer = nullptr;
    bool FFermee = false;
};

// The configuration opened by the ordinary application: the window over the parameters, shown
// modally (without tabs asked for, only the automatic action, then it closes). Whether the folder
// is the service account's alone.
bool OuvrirConfigAdminWindows(QWidget* AOwner, const TypeParamConfigAdminWindows& AParametres);
// The window while it shows; null otherwise.
TFicheConfigAdminWindowsSkinnee* FicheConfigAdminWindowsOuverte();
