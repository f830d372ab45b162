#include "ui/bureau/FicheConfigAdminWindows.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QEventLoop>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheConfigAdminWindowsSkinnee)

namespace fiche_config_admin {

TFicheConfigAdminWindowsSkinnee* g_ouverte = nullptr;

void Dire(const String& ATexte) {
    MessageSimple(true, ATexte, u"Configuration", GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

} // namespace fiche_config_admin

TFrameConfigAdminWindows::TFrameConfigAdminWindows(QWidget* AParent) : QWidget(AParent) {
    setObjectName(QStringLiteral("FrameConfigAdminWindows"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    FLabelDossier = fabrique::Texte(QString(), this, "LabelDossier");
    colonne->addWidget(FLabelDossier);
    FOnglets = new QTabWidget(this);
    FOnglets->setObjectName(QStringLiteral("Onglets"));
    const auto onglet = [&](const QString& ATitre, const QString& AExplication, const String& ASansObjet, QLineEdit*& AEdit,
                            const QString& AEtiquette, const QString& AValeur, const QString& ABouton,
                            void (TFrameConfigAdminWindows::*AAction)()) {
        auto* page = new QWidget(FOnglets);
        auto* l = new QVBoxLayout(page);
        l->addWidget(fabrique::Texte(AExplication, page));
        auto* sansObjet = fabrique::TexteGras(QTexte(ASansObjet), page);
        l->addWidget(sansObjet);
        auto* champs = new QFormLayout;
        AEdit = new QLineEdit(AValeur, page);
        champs->addRow(AEtiquette, AEdit);
        l->addLayout(champs);
        auto* b = new TVqbsSkinButton(page);
        b->SetCaption(ABouton);
        b->setFixedSize(200, 24);
        QObject::connect(b, &QAbstractButton::clicked, this, [this, AAction] { (this->*AAction)(); });
        l->addWidget(b, 0, Qt::AlignRight);
        l->addStretch();
        FOnglets->addTab(page, ATitre);
    };
    onglet(QStringLiteral("Préfixes d'URL réservés"),
           QStringLiteral("Il faut réserver un préfixe d'URL pour le serveur HTTP. Attention ! Les modifications effectuées "
                          "ici affectent d'autres programmes sur cet ordinateur."),
           SReservationSansObjet, FEdPrefixe, QStringLiteral("Préfixe d'URL :"), QStringLiteral("http://+:80/"),
           QStringLiteral("Réserver le préfixe"), &TFrameConfigAdminWindows::ReserverPrefixe);
    onglet(QStringLiteral("Liaisons avec les certificats"),
           QStringLiteral("Il faut associer un certificat à un port IP pour activer HTTPS sur ce port."), SReservationSansObjet,
           FEdPortIp, QStringLiteral("Port IP :"), QStringLiteral("443"), QStringLiteral("Créer les liaisons"),
           &TFrameConfigAdminWindows::CreerLiaisons);
    onglet(QStringLiteral("Proxy HTTP"),
           QStringLiteral("Vous pouvez définir ici un serveur proxy pour l'accès à internet depuis cet ordinateur."),
           SProxySansObjet, FEdProxy, QStringLiteral("Serveur proxy :"), QString(),
           QStringLiteral("Enregistrer la configuration"), &TFrameConfigAdminWindows::EnregistrerProxy);
    colonne->addWidget(FOnglets, 1);
}

void TFrameConfigAdminWindows::SetParametres(const TypeParamConfigAdminWindows& AParametres) {
    FParametres = AParametres;
    FDossierConforme = AppliquerDroitsDossierConfig(AParametres.DossierConfig, FCompteRendu);
    FLabelDossier->setText(QTexte(FCompteRendu));
    FLabelDossier->setVisible(!FCompteRendu.empty());
    FOnglets->setTabVisible(0, AParametres.Affichages & (1 << cawServeurHttp));
    FOnglets->setTabVisible(1, AParametres.Affichages & (1 << cawServeurHttp));
    FOnglets->setTabVisible(2, AParametres.Affichages & (1 << cawProxyWinhttp));
    FOnglets->setVisible(AParametres.Affichages & ((1 << cawServeurHttp) | (1 << cawProxyWinhttp)));
    // A URL asked to be reserved automatically: nothing to reserve here either.
    if (!AParametres.UrlAReserver.empty()) FCompteRendu += (FCompteRendu.empty() ? u"" : u"\n") + String(SReservationSansObjet);
}

void TFrameConfigAdminWindows::ReserverPrefixe() {
    fiche_config_admin::Dire(SReservationSansObjet);
}

void TFrameConfigAdminWindows::CreerLiaisons() {
    fiche_config_admin::Dire(SReservationSansObjet);
}

void TFrameConfigAdminWindows::EnregistrerProxy() {
    fiche_config_admin::Dire(SProxySansObjet);
}

TFicheConfigAdminWindowsSkinnee* FicheConfigAdminWindowsOuverte() {
    return fiche_config_admin::g_ouverte;
}

TFicheConfigAdminWindowsSkinnee::TFicheConfigAdminWindowsSkinnee(QWidget* AOwner)
    : TVqSkinFormArrondie(AOwner), FFrame(new TFrameConfigAdminWindows(Client())) {
    setObjectName(QStringLiteral("FicheConfigAdminWindows"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 8, 8, 8);
    colonne->addWidget(FFrame, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    FFermer = new TVqbsSkinButton(Client());
    FFermer->SetCaption(QStringLiteral("Fermer"));
    FFermer->SetCancel(true);
    FFermer->setFixedSize(90, 24);
    bas->addWidget(FFermer);
    colonne->addLayout(bas);
    QObject::connect(FFermer, &QAbstractButton::clicked, this, [this] { Fermer(); });
    SetClientWidth(560);
    SetClientHeight(330);
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFicheConfigAdminWindowsSkinnee::Fermer() {
    FFermee = true;
    hide();
}

int TFicheConfigAdminWindowsSkinnee::ShowModal() {
    FFermee = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    fiche_config_admin::g_ouverte = this;
    QEventLoop boucle;
    while (!FFermee && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    fiche_config_admin::g_ouverte = nullptr;
    hide();
    return 2;
}

bool OuvrirConfigAdminWindows(QWidget* AOwner, const TypeParamConfigAdminWindows& AParametres) {
    TFicheConfigAdminWindowsSkinnee fiche(AOwner);
    fiche.SetCaption(QTexte(AParametres.Titre));
    fiche.Frame()->SetParametres(AParametres);
    // Without a tab to show, the automatic action alone.
    if (AParametres.Affichages & ((1 << cawServeurHttp) | (1 << cawProxyWinhttp))) fiche.ShowModal();
    return fiche.Frame()->DossierConforme();
}
