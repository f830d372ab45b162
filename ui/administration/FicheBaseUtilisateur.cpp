#include "ui/administration/FicheBaseUtilisateur.h"

#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqSkinPanel.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QEventLoop>

namespace {

constexpr int LargeurClient = 824, HauteurClient = 518;
constexpr int HauteurBarre = 26, Rayon = 8;

struct TypeAffichageAdministration {
    const char* Nom;
    const char16_t* Libelle;
    const char16_t* Description;
};
const TypeAffichageAdministration Affichages[TFicheBaseUtilisateur::NombreAffichages] = {
    {"ADMINGROUPES", u"Groupes d'utilisateurs", u"Afficher les groupes d'utilisateurs et les autorisations"},
    {"ADMINUTILISATEURS", u"Utilisateurs", u"Afficher les utilisateurs"},
    {"ADMINCONFLITSBU", u"Récapitulatif des utilisateurs de la base",
     u"Afficher le récapitulatif des utilisateurs de la base"},
};

} // namespace

TFicheBaseUtilisateur::TFicheBaseUtilisateur(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte,
                                             TCreationRecapitulatif ARecapitulatif)
    : TVqSkinFormArrondie(AOwner), FContexte(AContexte), FRecapitulatif(std::move(ARecapitulatif)) {
    setObjectName(QStringLiteral("FicheBaseUtilisateur"));
    SetCaption(QStringLiteral("Administration des utilisateurs"));
    QWidget* client = Client();
    for (int i = 0; i < NombreAffichages; ++i) {
        auto* b = new TVqbsSkinButton(client);
        b->setObjectName(QString::fromLatin1(Affichages[i].Nom));
        b->SetCaption(QString::fromStdU16String(Affichages[i].Libelle));
        b->setToolTip(QString::fromStdU16String(Affichages[i].Description));
        b->setCheckable(true);
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { ActiverAffichage(i); });
        FBoutons[i] = b;
    }
    FBoutons[2]->setVisible(bool(FRecapitulatif));
    FPanelArrondi = new TVqSkinPanel(client);
    FPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
    FBtnFermer = new TVqbsSkinButton(client);
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(QStringLiteral("Fermer"));
    FBtnFermer->SetCancel(true);
    FBtnFermer->SetModalResult(2);
    QObject::connect(FBtnFermer, &QPushButton::clicked, this, [this] {
        FModalResult = 2;
        close();
    });
    client->resize(LargeurClient, HauteurClient);
    resize(LargeurClient + 2 * 6, HauteurClient + 40);
    setMinimumSize(100, 100);
}

TFicheBaseUtilisateur::~TFicheBaseUtilisateur() {
    delete FFrame;
}

bool TFicheBaseUtilisateur::ActiverAffichage(int AIndice) {
    if (AIndice < 0 || AIndice >= NombreAffichages || !FBoutons[AIndice]->isVisibleTo(this) || SaisieDynamiqueEnCours()) {
        for (int i = 0; i < NombreAffichages; ++i) FBoutons[i]->setChecked(i == FActif);
        return false;
    }
    delete FFrame;
    FFrame = nullptr;
    FActif = AIndice;
    for (int i = 0; i < NombreAffichages; ++i) FBoutons[i]->setChecked(i == FActif);
    try {
        switch (AIndice) {
        case 0: FFrame = new TFrameBaseUtilisateurGroupes(FPanelArrondi, FContexte); break;
        case 1: FFrame = new TFrameBaseUtilisateurUtilisateurs(FPanelArrondi, FContexte); break;
        default: FFrame = FRecapitulatif(FPanelArrondi); break;
        }
    } catch (const Exception&) {
        FFrame = nullptr; // the window stays open, without a frame
    }
    Disposer();
    if (FFrame) FFrame->show();
    return FFrame != nullptr;
}

void TFicheBaseUtilisateur::Actualiser() {
    try {
        if (auto* f = dynamic_cast<TFrameBaseUtilisateur*>(FFrame)) f->Actualiser();
    } catch (const Exception&) {
    }
}

void TFicheBaseUtilisateur::Disposer() {
    QWidget* client = Client();
    int x = 8;
    for (TVqbsSkinButton* b : FBoutons) {
        if (!b->isVisibleTo(this)) continue;
        const int w = b->fontMetrics().horizontalAdvance(b->text()) + 28;
        b->setGeometry(x, 4, w, HauteurBarre - 4);
        x += w + 4;
    }
    const int basBouton = client->height() - 26 - 6;
    FBtnFermer->setGeometry(client->width() - 75 - 8, basBouton, 75, 26);
    FPanelArrondi->setGeometry(8, HauteurBarre + 4, std::max(0, client->width() - 16),
                               std::max(0, basBouton - HauteurBarre - 12));
    if (FFrame)
        FFrame->setGeometry(Rayon, Rayon / 2, std::max(0, FPanelArrondi->width() - 2 * Rayon),
                            std::max(0, FPanelArrondi->height() - Rayon));
}

void TFicheBaseUtilisateur::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFormArrondie::resizeEvent(AEvent);
    Disposer();
}

void TFicheBaseUtilisateur::showEvent(QShowEvent* AEvent) {
    TVqSkinFormArrondie::showEvent(AEvent);
    if (FActif < 0) ActiverAffichage(0);
    else Disposer();
}

int TFicheBaseUtilisateur::ShowModal() {
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop boucle;
    while (FModalResult == 0 && isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    hide();
    if (FModalResult == 0) FModalResult = 2;
    return FModalResult;
}

bool OuvrirAdministrationUtilisateurs(const TContexteAdministrationUtilisateurs& AContexte,
                                      TFicheBaseUtilisateur::TCreationRecapitulatif ARecapitulatif) {
    try {
        TFicheBaseUtilisateur fiche(nullptr, AContexte, std::move(ARecapitulatif));
        fiche.ShowModal();
        return true;
    } catch (const Exception&) {
        return false;
    }
}
