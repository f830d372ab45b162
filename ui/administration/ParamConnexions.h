#pragma once
// How clients reach the server: the UDP port of the clients' automatic search, the TCP port of
// direct connections, the machine's addresses to type into the clients, and the loading of the
// last base at start. The ports change only while the server is not in service; the frame
// stores the connection settings when it goes, so that the next start serves them.

#include "foundation/rtl/String.h"

#include <QWidget>

#include <functional>
#include <vector>

struct IGestionBaseDemarrageServeur;
struct IServeur;
struct IStockageParametresConnexionServeur;
class TVqSkinCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class TVqbsSkinButton;

// The machine's IPv4 addresses: those of its host name, as dotted text.
std::vector<String> AdressesIPLocales();

namespace param_connexions {
// The check of a typed port: a number from 1 to 65535, or a service of the system's table for
// the protocol ("udp" or "tcp", then its number). AMessage gets what to show (empty: nothing);
// false when the port is refused: a number out of that range (however many digits), a name
// the system does not know.
bool VerifierPort(const String& ATexte, bool ATcp, String& AMessage);
} // namespace param_connexions

class TFrameParamConnexions : public QWidget {
public:
    TFrameParamConnexions(IServeur* AServeur, IGestionBaseDemarrageServeur* ABaseDemarrage,
                          IStockageParametresConnexionServeur* AStockage, QWidget* AParent = nullptr);
    // Stores the server's connection settings.
    ~TFrameParamConnexions() override;

    void Actualiser();
    // A click on a port panel: the in-place entry over it, run until it ends (validated by Enter,
    // Tab or leaving it, dropped by Escape), then the port validated.
    void PanelSaisiePortClick(bool ATcp);
    // The validation of a typed port: blanks removed, checked, handed to the server.
    void ValiderPort(bool ATcp, const QString& ATexte);
    void BtnDefautClick();
    void CBChargerBaseClick();

    QLabel* PanelUDP() const { return FPanelUDP; }
    QLabel* PanelTCP() const { return FPanelTCP; }
    // The entry over a port panel while it runs.
    QLineEdit* EditionEnCours() const;
    TVqSkinCheckBox* CBChargerBase() const { return FCBChargerBase; }

    // Shows an information message; by default the simple-message service.
    std::function<void(const QString&)> Informer;
    // Tells why a typed port is refused; by default in a balloon under its panel.
    std::function<void(bool ATcp, const QString&)> Refuser;
    // Whether the program runs as a system service (the box then stays ticked).
    std::function<bool()> EstService;

private:
    IServeur* FServeur;
    IGestionBaseDemarrageServeur* FBaseDemarrage;
    IStockageParametresConnexionServeur* FStockage;
    QLabel* FPanelUDP;
    QLabel* FPanelTCP;
    QLabel* FValeurPortTCP;
    QLabel* FLabelAdresseIP;
    QListWidget* FListeAdresses;
    TVqbsSkinButton* FBtnDefaut;
    TVqSkinCheckBox* FCBChargerBase;
};
