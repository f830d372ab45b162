#include "ui/administration/FicheBaseUtilisateur.h"

#include "ui/affichage/ControlesOnglets.h"
#include "ui/affichage/ObjetsAffichage.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinPanelArrondi.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QEventLoop>
#include <QPalette>

namespace {

constexpr int LargeurClient = 824, HauteurClient = 518;
constexpr int Rayon = 8;

struct TypeAffichageAdministration {
    const char16_t* Nom;
    const char16_t* Libelle;
    const char16_t* Description;
    const char16_t* Image;
};
const TypeAffichageAdministration Affichages[TFicheBaseUtilisateur::NombreAffichages] = {
    {u"ADMINGROUPES", u"Groupes d'utilisateurs", u"Afficher les groupes d'utilisateurs et les autorisations",
     u":/tlx/images/AffichageProfilAutorisation.png"},
    {u"ADMINUTILISATEURS", u"Utilisateurs", u"Afficher les utilisateurs", u":/tlx/images/AffichageAffectation.png"},
    {u"ADMINCONFLITSBU", u"Récapitulatif des utilisateurs de la base",
     u"Afficher le récapitulatif des utilisateurs de la base", u":/tlx/images/AffichageUtilisateursBase.png"},
};

// An activation is refused while an in-place entry runs; the entry is ended, taken.
bool SaisieTermineeParValidation() {
    return TerminerSaisieDynamique(false);
}

} // namespace

TFicheBaseUtilisateur::TFicheBaseUtilisateur(QWidget* AOwner, const TContexteAdministrationUtilisateurs& AContexte,
                                             TCreationRecapitulatif ARecapitulatif)
    : TVqSkinFormArrondie(AOwner), FContexte(AContexte), FRecapitulatif(std::move(ARecapitulatif)) {
    setObjectName(QStringLiteral("FicheBaseUtilisateur"));
    SetCaption(QStringLiteral("Administration des utilisateurs"));
    QWidget* client = Client();

    FGroupeDeTravail = std::make_unique<TGroupeDeTravail>(u"PRNCP");
    FGroupeDeTravail->SetJeuxCouleurs(TOutilSkinnable::SkinPourDessin(this).SkinJeuxCouleurs());
    FOnglet = new TOnglet(FGroupeDeTravail->Onglets(), u"ADMIN");
    FOnglet->SetTextes(u"Administration des utilisateurs", u"Administration des utilisateurs", {});
    const TOnQueryActivation refuserPendantSaisie = [](TObjetAffichage*, bool, bool& AActiver) {
        AActiver = !SaisieTermineeParValidation();
    };
    FOnglet->OnQueryActivation = refuserPendantSaisie;
    for (int i = 0; i < NombreAffichages; ++i) {
        auto* a = new TAffichage(FOnglet->Affichages(), Affichages[i].Nom);
        a->SetTextes(Affichages[i].Libelle, Affichages[i].Libelle, Affichages[i].Description);
        a->Image = Affichages[i].Image;
        a->OnQueryActivation = refuserPendantSaisie;
        FAffichages[i] = a;
    }
    // The summary only with a base loaded that holds copies of users.
    FAffichages[2]->OnMiseAJour = [this](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& AEtat) {
        AEtat.Visible = AEtat.Actif = bool(FRecapitulatif) ? 1 : 0;
    };

    FControleOnglets = new TVqControleOngletsEtAffichages(client);
    FControleOnglets->setObjectName(QStringLiteral("ControleOnglets"));
    FControleOnglets->SetHauteurOnglet(22);
    FControleOnglets->RayonCourbure = 7;
    FControleOnglets->MargeTexte = 6;
    FControleOnglets->Chevauchement = 0;
    FControleOnglets->CouleurNonSelectionne = clSilver;
    FControleOnglets->OnQueryPageActivate = [](TVqControleCollectionAffichage*, TObjetAffichage*, bool& AActiver) {
        AActiver = !SaisieTermineeParValidation();
    };
    FControleOnglets->OnAffichageActivate = [this](TVqControleCollectionAffichage*, TObjetAffichage* AAffichage) {
        AffichageActive(AAffichage);
    };

    FPanelContainer = new QWidget(client);
    FPanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    FPanelContainer->setAutoFillBackground(true);
    FPanelArrondi = new TVqSkinPanelArrondi(FPanelContainer);
    FPanelArrondi->setObjectName(QStringLiteral("SkinPanelArrondi"));
    FPanelArrondi->SetParentRayonCourbure(false);
    FPanelArrondi->SetRayonCourbure(Rayon);
    FPanelArrondi->SetBordure(true);
    FPanelArrondi->GetCouleurBordure().SetCouleurActive(TColor(11776947));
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
    // Its pages are laid out for this size at least: a window manager's resize must not cut them.
    SetTailleMinimale(TTailleMinimale::Taille);
}

TFicheBaseUtilisateur::~TFicheBaseUtilisateur() {
    delete FFrame;
    FFrame = nullptr;
    // The bar's tabs know the tree's objects: it goes first.
    delete FControleOnglets;
}

TVqFlatBoutonImage* TFicheBaseUtilisateur::BoutonAffichage(int AIndice) const {
    if (AIndice < 0 || AIndice >= NombreAffichages) return nullptr;
    const QString nom = QString::fromStdU16String(Affichages[AIndice].Nom);
    for (TVqFlatBoutonImage* b : FControleOnglets->Boutons())
        if (b->objectName() == nom) return b;
    return nullptr;
}

bool TFicheBaseUtilisateur::ActiverAffichage(int AIndice) {
    TVqFlatBoutonImage* bouton = BoutonAffichage(AIndice);
    if (!bouton) return false;
    bouton->Click();
    return FActif == AIndice && FFrame != nullptr;
}

void TFicheBaseUtilisateur::AffichageActive(TObjetAffichage* AAffichage) {
    delete FFrame;
    FFrame = nullptr;
    FActif = -1;
    for (int i = 0; i < NombreAffichages; ++i)
        if (FAffichages[i] == AAffichage) FActif = i;
    if (FActif < 0) return;
    try {
        switch (FActif) {
        case 0: FFrame = new TFrameBaseUtilisateurGroupes(FPanelArrondi, FContexte); break;
        case 1: FFrame = new TFrameBaseUtilisateurUtilisateurs(FPanelArrondi, FContexte); break;
        default: FFrame = FRecapitulatif ? FRecapitulatif(FPanelArrondi) : nullptr; break;
        }
    } catch (const Exception&) {
        // The window stays open, without a frame.
        FFrame = nullptr;
        FControleOnglets->update();
    }
    Disposer();
    if (FFrame) FFrame->show();
}

void TFicheBaseUtilisateur::ActualiserAffichages() {
    TContexteMAJArborescence contexte{bool(FRecapitulatif)};
    TypeChangementsUpdateCollectionAffichage changements = 0;
    FGroupeDeTravail->Onglets()->Update(&contexte, changements);
    TOnglet* courant = FGroupeDeTravail->Onglets()->Courant();
    TAffichage* affichage = courant ? courant->Affichages()->Courant() : nullptr;
    if (courant && courant->Actif() && affichage && affichage->Visible() && affichage->Actif()) {
        if (changements) FControleOnglets->Reconstruire(false);
        return;
    }
    FAffichages[0]->Activer(true, false);
    FControleOnglets->Associer(FGroupeDeTravail->Onglets());
}

void TFicheBaseUtilisateur::Actualiser() {
    try {
        if (auto* f = dynamic_cast<TFrameBaseUtilisateur*>(FFrame)) f->Actualiser();
    } catch (const Exception&) {
    }
}

void TFicheBaseUtilisateur::Disposer() {
    QWidget* client = Client();
    FControleOnglets->setGeometry(0, 0, client->width(), FControleOnglets->height());
    const int basBouton = client->height() - 26 - 6;
    FBtnFermer->setGeometry(client->width() - 75 - 8, basBouton, 75, 26);
    const int haut = FControleOnglets->height();
    FPanelContainer->setGeometry(0, haut, client->width(), std::max(0, basBouton - 6 - haut));
    FPanelArrondi->setGeometry(8, 0, std::max(0, FPanelContainer->width() - 16),
                               std::max(0, FPanelContainer->height() - 8));
    if (FFrame)
        FFrame->setGeometry(Rayon, 0, std::max(0, FPanelArrondi->width() - 2 * Rayon),
                            std::max(0, FPanelArrondi->height() - Rayon));
}

void TFicheBaseUtilisateur::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFormArrondie::resizeEvent(AEvent);
    Disposer();
}

void TFicheBaseUtilisateur::showEvent(QShowEvent* AEvent) {
    TVqSkinFormArrondie::showEvent(AEvent);
    FGroupeDeTravail->SetJeuxCouleurs(TOutilSkinnable::SkinPourDessin(this).SkinJeuxCouleurs());
    QPalette palette = FPanelContainer->palette();
    palette.setColor(QPalette::Window, VersQColor(FGroupeDeTravail->JeuxCouleurs().CouleurMoyen1));
    FPanelContainer->setPalette(palette);
    // The page on the light shade, as the main window's pages: a disabled text, drawn in the
    // middle shade, reads on it, where it would vanish on the container's.
    QPalette page = FPanelArrondi->palette();
    page.setColor(QPalette::Window, VersQColor(FGroupeDeTravail->JeuxCouleurs().CouleurLight));
    FPanelArrondi->setPalette(page);
    FPanelArrondi->setAutoFillBackground(true);
    Disposer();
    ActualiserAffichages();
    Disposer();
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
