#include "ui/administration/ParamConnexions.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/StockageParametresConnexionServeur.h"
#include "transport/Serveur.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

namespace {

// A port panel: its value framed; a press runs the click.
class TPanelPort : public QLabel {
public:
    TPanelPort(QWidget* AParent, std::function<void()> AClic) : QLabel(AParent), FClic(std::move(AClic)) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setFixedSize(110, 22);
        setContentsMargins(4, 0, 4, 0);
        setCursor(Qt::IBeamCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* AEvenement) override {
        if (AEvenement->button() == Qt::LeftButton && isEnabled()) FClic();
    }

private:
    std::function<void()> FClic;
};

} // namespace

std::vector<String> AdressesIPLocales() {
    std::vector<String> r;
    char nom[256] = {};
    if (gethostname(nom, sizeof nom - 1) != 0) return r;
    addrinfo indices{};
    indices.ai_family = AF_INET;
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    if (getaddrinfo(nom, nullptr, &indices, &liste) != 0) return r;
    for (addrinfo* a = liste; a; a = a->ai_next) {
        char texte[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr, texte, sizeof texte);
        const String adresse = FromUtf8(texte);
        if (std::find(r.begin(), r.end(), adresse) == r.end()) r.push_back(adresse);
    }
    freeaddrinfo(liste);
    return r;
}

bool param_connexions::VerifierPort(const String& ATexte, bool ATcp, String& AMessage) {
    AMessage.clear();
    const String invalide = u" n'est pas un numéro de port valide.";
    // Digits (a sign before them) are a number, however many: one past 65535 is no port, not a
    // service's name.
    const size_t debut = !ATexte.empty() && (ATexte[0] == u'-' || ATexte[0] == u'+') ? 1 : 0;
    const bool nombre = ATexte.size() > debut &&
                        std::all_of(ATexte.begin() + std::ptrdiff_t(debut), ATexte.end(),
                                    [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (ATexte.empty()) {
        AMessage = u"Le port doit être renseigné.";
        return false;
    }
    int32_t port = 0;
    if (nombre) {
        if (!TryStrToInt(ATexte, port)) {
            AMessage = ATexte + invalide;
            return false;
        }
    } else {
        // A service the system does not know is refused: the server could not listen on it.
        const std::string nom = ToUtf8(ATexte);
        servent* service = getservbyname(nom.c_str(), ATcp ? "tcp" : "udp");
        if (!service) service = getservbyname(nom.c_str(), ATcp ? "6" : "17");
        if (!service) {
            AMessage = u"Impossible de trouver le service " + ATexte +
                       u". Vérifier l'orthographe ou définir le service.";
            return false;
        }
        port = ntohs(uint16_t(service->s_port));
    }
    if (port >= 49152 && port <= 65535) return true;
    if (port >= 1 && port < 49152) {
        AMessage = IntToStr(port) +
                   u" est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité "
                   u"avec d'autres applications.";
        return true;
    }
    AMessage = IntToStr(port) + invalide;
    return false;
}

TFrameParamConnexions::TFrameParamConnexions(IServeur* AServeur, IGestionBaseDemarrageServeur* ABaseDemarrage,
                                             IStockageParametresConnexionServeur* AStockage, QWidget* AParent)
    : QWidget(AParent), FServeur(AServeur), FBaseDemarrage(ABaseDemarrage), FStockage(AStockage) {
    setObjectName(QStringLiteral("FrameParamConnexions"));
    Informer = [](const QString& AMessage) {
        MessageSimple(true, STexte(AMessage), String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK},
                      nullptr, true, true);
    };
    Refuser = [this](bool ATcp, const QString& AMessage) {
        QLabel* panel = ATcp ? FPanelTCP : FPanelUDP;
        QToolTip::showText(panel->mapToGlobal(QPoint(0, panel->height())), AMessage, panel);
    };
    // Started by the service manager, as the window mode reads it.
    EstService = [] { return qEnvironmentVariableIsSet("INVOCATION_ID") || qEnvironmentVariableIsSet("NOTIFY_SOCKET"); };

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(8, 8, 8, 8);
    auto* titre = fabrique::Texte(QStringLiteral(" Paramètres de connexion"), this, "PanelTitreConnexions");
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    colonne->addWidget(titre);
    colonne->addWidget(fabrique::Texte(
        QStringLiteral("Pour toute modification le serveur doit être désactivé."), this, "LabelMessage"));

    auto* udp = new QGroupBox(QStringLiteral("Accès automatique au serveur"), this);
    udp->setObjectName(QStringLiteral("GroupBoxPortUDP"));
    auto* gu = new QGridLayout(udp);
    gu->addWidget(fabrique::Texte(QStringLiteral("Port d'écoute UDP :"), udp, "LabelPortDEcouteUDP"), 0, 0);
    FPanelUDP = new TPanelPort(udp, [this] { PanelSaisiePortClick(false); });
    FPanelUDP->setObjectName(QStringLiteral("PanelSaisiePortDEcouteUDP"));
    gu->addWidget(FPanelUDP, 0, 1, Qt::AlignLeft);
    gu->addWidget(fabrique::Texte(
                      QStringLiteral("A saisir dans les paramètres de connexion du client pour une recherche "
                                     "automatique des serveurs accessibles."),
                      udp, "LabelCommentaireUDP"),
                  1, 0, 1, 2);
    gu->setColumnStretch(1, 1);
    colonne->addWidget(udp);

    auto* tcp = new QGroupBox(QStringLiteral("Accès direct au serveur"), this);
    tcp->setObjectName(QStringLiteral("GroupBoxPortTCP"));
    auto* gt = new QGridLayout(tcp);
    gt->addWidget(fabrique::Texte(QStringLiteral("Port d'écoute TCP :"), tcp, "LabelPortDEcouteTCP"), 0, 0);
    FPanelTCP = new TPanelPort(tcp, [this] { PanelSaisiePortClick(true); });
    FPanelTCP->setObjectName(QStringLiteral("PanelSaisiePortDEcouteTCP"));
    gt->addWidget(FPanelTCP, 0, 1, 1, 2, Qt::AlignLeft);
    auto* pourInformations = new QLabel(QStringLiteral("Adresse du serveur :"), tcp);
    pourInformations->setObjectName(QStringLiteral("LabelPourInformations"));
    gt->addWidget(pourInformations, 1, 0, 1, 3);
    const std::vector<String> adresses = AdressesIPLocales();
    FLabelAdresseIP = fabrique::Texte(adresses.size() < 2 ? QStringLiteral("Adresse IP :")
                                                          : QStringLiteral("Adresses IP :"),
                                      tcp, "LabelAdresseIP");
    gt->addWidget(FLabelAdresseIP, 2, 0);
    FListeAdresses = new QListWidget(tcp);
    FListeAdresses->setObjectName(QStringLiteral("ListAdressesIp"));
    for (const String& a : adresses) FListeAdresses->addItem(QTexte(a));
    FListeAdresses->setFixedHeight(48);
    gt->addWidget(FListeAdresses, 2, 1, 1, 2);
    gt->addWidget(fabrique::Texte(QStringLiteral("Port TCP :"), tcp, "LabelPortTCP"), 3, 0);
    FValeurPortTCP = fabrique::Texte(QString(), tcp, "LabelValeurPortTCP");
    gt->addWidget(FValeurPortTCP, 3, 1, 1, 2);
    gt->addWidget(
        fabrique::Texte(
            QStringLiteral("A saisir dans les paramètres de connexion du client pour une connexion directe "
                           "au serveur."),
            tcp, "LabelCommentaireTCP"),
        4, 0, 1, 3);
    gt->setColumnStretch(2, 1);
    colonne->addWidget(tcp);

    auto* rangee = new QHBoxLayout;
    rangee->addStretch();
    FBtnDefaut = new TVqbsSkinButton(this);
    FBtnDefaut->setObjectName(QStringLiteral("BtnDefaut"));
    FBtnDefaut->setText(QStringLiteral("Valeurs par défaut"));
    // The skin draws its caption within wider margins than the style's hint leaves.
    FBtnDefaut->setMinimumWidth(FBtnDefaut->fontMetrics().horizontalAdvance(FBtnDefaut->text()) + 24);
    rangee->addWidget(FBtnDefaut);
    colonne->addLayout(rangee);
    QObject::connect(FBtnDefaut, &QAbstractButton::clicked, this, [this] { BtnDefautClick(); });

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("GroupBoxOptions"));
    auto* go = new QVBoxLayout(options);
    FCBChargerBase = new TVqSkinCheckBox(options);
    FCBChargerBase->setObjectName(QStringLiteral("CBChargerBase"));
    FCBChargerBase->SetCaption(QStringLiteral("Charger automatiquement la dernière base lue"));
    FCBChargerBase->setMinimumHeight(20);
    FCBChargerBase->OnClick = [this] { CBChargerBaseClick(); };
    go->addWidget(FCBChargerBase);
    colonne->addWidget(options);
    colonne->addStretch();
    Actualiser();
}

TFrameParamConnexions::~TFrameParamConnexions() {
    if (FStockage && FServeur) FStockage->Enregistrer(FServeur);
}

void TFrameParamConnexions::Actualiser() {
    if (FBaseDemarrage) FCBChargerBase->SetCheckedSansClic(FBaseDemarrage->GetChargementBase());
    if (!FServeur) return;
    FPanelUDP->setText(QTexte(FServeur->GetPortUDP()));
    FPanelTCP->setText(QTexte(FServeur->GetPortTCP()));
    FValeurPortTCP->setText(QTexte(FServeur->GetPortTCP()));
    const bool modifiable = !FServeur->EstActif();
    FPanelUDP->setEnabled(modifiable);
    FPanelTCP->setEnabled(modifiable);
    FBtnDefaut->setEnabled(modifiable);
}

void TFrameParamConnexions::PanelSaisiePortClick(bool ATcp) {
    if (!FServeur || FServeur->EstActif()) return;
    // The library's in-place entry over the panel: Enter, Tab or a click elsewhere validate it,
    // Escape drops it. A press on a panel while one runs ends that one (validated) and opens none.
    QLabel* panel = ATcp ? FPanelTCP : FPanelUDP;
    QString texte = QTexte(ATcp ? FServeur->GetPortTCP() : FServeur->GetPortUDP());
    TypeToucheDeValidation finale = tvAucune;
    QPointer<TFrameParamConnexions> garde(this);
    const bool valide = SaisieTexte(panel, panel->contentsRect(), 30, true, false, {}, false,
                                    finale, texte);
    if (!garde) return;
    if (valide) ValiderPort(ATcp, texte);
}

QLineEdit* TFrameParamConnexions::EditionEnCours() const {
    auto* champ = dynamic_cast<QLineEdit*>(ControleDynamiqueCourant());
    return champ && (champ->parentWidget() == FPanelTCP || champ->parentWidget() == FPanelUDP) ? champ : nullptr;
}

void TFrameParamConnexions::ValiderPort(bool ATcp, const QString& ATexte) {
    QString texte = ATexte;
    texte.remove(QLatin1Char(' '));
    String message;
    const bool accepte = param_connexions::VerifierPort(STexte(texte), ATcp, message);
    // A refusal is said under its panel, where the port was typed; a warning on a port kept in a box.
    if (!accepte && Refuser) Refuser(ATcp, QTexte(message));
    else if (!message.empty() && Informer) Informer(QTexte(message));
    if (accepte && FServeur && !FServeur->EstActif() && AutoriserActionAdministration()) {
        if (ATcp) FServeur->SetPortTCP(STexte(texte));
        else FServeur->SetPortUDP(STexte(texte));
    }
    Actualiser();
}

void TFrameParamConnexions::BtnDefautClick() {
    if (FServeur && !FServeur->EstActif() && AutoriserActionAdministration()) FServeur->ReinitialiserPorts();
    Actualiser();
}

void TFrameParamConnexions::CBChargerBaseClick() {
    if (EstService && EstService() && !FCBChargerBase->Checked()) {
        if (Informer)
            Informer(QStringLiteral("TLX Serveur ne doit pas être exécuté en tant que service NT pour que vous puissiez "
                                    "activer cette commande. Vous devez lancer TLX serveur à partir du raccourci "
                                    "\"Démarrer>Programmes>TLX serveur\" et réactiver la commande. "));
        FCBChargerBase->SetCheckedSansClic(true);
    }
    if (FBaseDemarrage && AutoriserActionAdministration()) FBaseDemarrage->SetChargementBase(FCBChargerBase->Checked());
    Actualiser();
}
