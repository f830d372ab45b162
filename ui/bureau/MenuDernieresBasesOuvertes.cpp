#include "ui/bureau/MenuDernieresBasesOuvertes.h"

#include "server/application/GestionDernieresBasesOuvertes.h"
#include "ui/bureau/RechercheFichiers.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QAction>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

TLX_CLASS_IMPL(TFicheNombreBases)

namespace menu_dernieres_bases {

TFicheNombreBases* g_ouverte = nullptr;

} // namespace menu_dernieres_bases

TGestionMenuDernieresBasesOuvertes::TGestionMenuDernieresBasesOuvertes(IGestionDernieresBasesOuvertes* AGestion,
                                                                       std::vector<QMenu*> AMenusContextuels,
                                                                       std::vector<QMenu*> AMenusReouvrir,
                                                                       std::function<void(const String&)> AOnClickReouvrir)
    : FGestion(AGestion), FMenusContextuels(std::move(AMenusContextuels)), FMenusReouvrir(std::move(AMenusReouvrir)),
      FOnClickReouvrir(std::move(AOnClickReouvrir)) {}

TGestionMenuDernieresBasesOuvertes::~TGestionMenuDernieresBasesOuvertes() = default;

void TGestionMenuDernieresBasesOuvertes::ActualiserMenus() {
    namespace m = menu_dernieres_bases;
    std::vector<QMenu*> menus = FMenusReouvrir;
    menus.insert(menus.end(), FMenusContextuels.begin(), FMenusContextuels.end());
    for (QMenu* menu : menus) ViderSousMenu(menu);
    if (!FGestion) return;
    const int n = std::min(FGestion->GetNombreBases(), FGestion->GetNbMaxBasesVisibles());
    bool existantes = false;
    for (int i = 0; i < n; ++i) {
        const QString nom = QTexte(FGestion->GetBase(i));
        const QFileInfo fichier(nom);
        const bool existe = fichier.exists();
        const QDateTime date = existe ? fichier.lastModified() : QDateTime::currentDateTime();
        existantes |= existe;
        const QString caption = QStringLiteral("%1: %2").arg(QLocale().toString(date.date(), QLocale::ShortFormat), nom);
        for (QMenu* menu : menus) {
            QAction* a = menu->addAction(caption);
            a->setData(i);
            a->setVisible(existe);
            QObject::connect(a, &QAction::triggered, menu, [this, a] {
                if (FOnClickReouvrir) FOnClickReouvrir(GetBaseDuMenuReouvrir(a));
            });
        }
    }
    for (QMenu* menu : menus) {
        menu->addSeparator()->setVisible(existantes);
        QAction* parametrage = menu->addAction(QStringLiteral("Paramétrage..."));
        QObject::connect(parametrage, &QAction::triggered, menu, [this] { Parametrer(); });
    }
}

String TGestionMenuDernieresBasesOuvertes::GetBaseDuMenuReouvrir(const QAction* AMenu) const {
    return FGestion && AMenu ? FGestion->GetBase(AMenu->data().toInt()) : String();
}

void TGestionMenuDernieresBasesOuvertes::Parametrer() {
    if (!FGestion) return;
    TFicheNombreBases fiche(FGestion->GetNbMaxBasesVisibles(), FGestion->GetNbMaxBasesMemorisees());
    if (fiche.ShowModal() == 1) FGestion->SetNbMaxBasesVisibles(fiche.Nombre());
}

TFicheNombreBases* FicheNombreBasesOuverte() {
    return menu_dernieres_bases::g_ouverte;
}

TFicheNombreBases::TFicheNombreBases(int ANombre, int AMaximum, QWidget* AOwner)
    : TVqSkinFormArrondie(AOwner), FNombre(ANombre) {
    setObjectName(QStringLiteral("FicheNombreBases"));
    SetCaption(QStringLiteral("Paramétrage"));
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(10, 8, 10, 8);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QStringLiteral("Nombre de bases précédemment ouvertes"), Client()));
    FCombo = new TVqbsSkinComboBox(Client());
    FCombo->setObjectName(QStringLiteral("ComboNombreBases"));
    FCombo->setMaxVisibleItems(8);
    for (int i = 1; i <= AMaximum; ++i) FCombo->addItem(QString::number(i));
    FCombo->setCurrentIndex(std::clamp(ANombre, 1, std::max(AMaximum, 1)) - 1);
    FCombo->setFixedWidth(50);
    ligne->addWidget(FCombo);
    ligne->addStretch();
    colonne->addLayout(ligne);
    colonne->addWidget(new QLabel(QStringLiteral("à afficher dans le menu rouvrir."), Client()));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    FBtnAnnuler = new TVqbsSkinButton(Client());
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(QStringLiteral("Annuler"));
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->setFixedSize(80, 24);
    FBtnValider = new TVqbsSkinButton(Client());
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(QStringLiteral("Valider"));
    FBtnValider->setFixedSize(80, 24);
    boutons->addWidget(FBtnAnnuler);
    boutons->addWidget(FBtnValider);
    // Enlarged, the room goes above the buttons: the sentence's two lines stay together.
    colonne->addStretch();
    colonne->addLayout(boutons);
    QObject::connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { SuivreSelection(); });
    QObject::connect(FBtnValider, &QAbstractButton::clicked, this, [this] {
        FNombre = FCombo->currentIndex() + 1;
        FResultat = 1;
        hide();
    });
    QObject::connect(FBtnAnnuler, &QAbstractButton::clicked, this, [this] {
        FResultat = 2;
        hide();
    });
    SuivreSelection();
    Client()->layout()->activate();
    SetClientWidth(std::max(334, colonne->sizeHint().width()));
    SetClientHeight(std::max(85, colonne->sizeHint().height()));
    // Laid out for its size: a window manager's resize must not cut it.
    SetTailleMinimale(TTailleMinimale::Taille);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFicheNombreBases::Choisir(int ANombre) {
    FCombo->setCurrentIndex(ANombre - 1);
}

void TFicheNombreBases::SuivreSelection() {
    const bool change = FCombo->currentIndex() + 1 != FNombre;
    FBtnValider->setEnabled(change);
    (change ? static_cast<QWidget*>(FBtnValider) : FBtnAnnuler)->setFocus();
}

int TFicheNombreBases::ShowModal() {
    FResultat = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    menu_dernieres_bases::g_ouverte = this;
    QEventLoop boucle;
    while (FResultat == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    menu_dernieres_bases::g_ouverte = nullptr;
    hide();
    return FResultat == 0 ? 2 : FResultat;
}
