#include "ui/principale/FenetrePrincipale.h"

#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FenetresProprietaires.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/DialoguesFichiers.h"
#include "ui/shell/Interfaceurs.h"
#include "ui/shell/PressePapier.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>

namespace {

TFenetrePrincipale* g_fenetrePrincipale = nullptr;

} // namespace

TFenetrePrincipale* FenetrePrincipale() { return g_fenetrePrincipale; }

TFenetrePrincipale::TFenetrePrincipale(IAdministrationServeur* AServeur, QWidget* AOwner)
    : TVqSkinFormArrondie(AOwner), FServeur(AServeur) {
    g_fenetrePrincipale = this;
    DefinirFenetrePrincipaleApplication(this);
    // The capture key works from every window of the program, but only while it is active.
    FRaccourciCapture = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Print), this);
    FRaccourciCapture->setContext(Qt::ApplicationShortcut);
    FRaccourciCapture->setEnabled(false);
    connect(FRaccourciCapture, &QShortcut::activated, this, [this] { TVqClipboard::CaptureEcranForm(this); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState AEtat) {
        if (AEtat == Qt::ApplicationActive)
            EnregistrerRaccourciCapture();
        else
            LibererRaccourciCapture();
    });
    if (FServeur) FServeur->Observer(this);
}

TFenetrePrincipale::~TFenetrePrincipale() {
    // The menus outlive the updates (the form's children go after this): they no longer call here.
    if (FMisesAJourMenus)
        for (QMenu* menu : FMisesAJourMenus->keys()) disconnect(menu, nullptr, this, nullptr);
    FMisesAJourMenus.reset();
    if (FServeur) FServeur->Observer(nullptr);
    if (g_fenetrePrincipale == this) g_fenetrePrincipale = nullptr;
    if (FenetrePrincipaleApplication() == this) DefinirFenetrePrincipaleApplication(nullptr);
}

void TFenetrePrincipale::ActivationRefusee() {
    MessageSimple(true, textes_fenetre_principale::SChargerBaseAvantActivation, String(), GMS_Information,
                  TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

void TFenetrePrincipale::ErreurReseau(const String& AMessage) {
    MessageSimpleSansRetour(AMessage, String(), 5000, GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, false);
}

void TFenetrePrincipale::SurInactivite() {
    TerminerSaisieDynamique(true);
    FermerFenetresSecondaires(this);
}

void TFenetrePrincipale::EnregistrerRaccourciCapture() {
    if (testAttribute(Qt::WA_WState_Created)) FRaccourciCapture->setEnabled(true);
}

void TFenetrePrincipale::LibererRaccourciCapture() {
    if (testAttribute(Qt::WA_WState_Created)) FRaccourciCapture->setEnabled(false);
}

bool TFenetrePrincipale::RaccourciCaptureEnregistre() const { return FRaccourciCapture->isEnabled(); }

void TFenetrePrincipale::ActualiserDomaineAffichage(int32_t, bool, bool) {}

void TFenetrePrincipale::DonnerFocus() {
    activateWindow();
    setFocus();
}

void TFenetrePrincipale::showEvent(QShowEvent* AEvent) {
    TVqSkinFormArrondie::showEvent(AEvent);
    EnregistrerRaccourciCapture();
}

void TFenetrePrincipale::AssocierMiseAJourMenu(QAction* AItem, std::function<void()> AMiseAJour) {
    QMenu* menu = AItem ? AItem->menu() : nullptr;
    if (!menu) return;
    if (!FMisesAJourMenus) FMisesAJourMenus = std::make_unique<QHash<QMenu*, std::shared_ptr<TMiseAJourMenu>>>();
    if (!FMisesAJourMenus->contains(menu)) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { SurOuvertureMenu(menu); });
        connect(menu, &QObject::destroyed, this, [this, menu] {
            if (FMisesAJourMenus) FMisesAJourMenus->remove(menu);
        });
    }
    FMisesAJourMenus->insert(menu, std::make_shared<TMiseAJourMenu>(std::move(AMiseAJour)));
}

void TFenetrePrincipale::SurOuvertureMenu(QMenu* AMenu) {
    if (NumeroBaseCourante != 0 || !FMisesAJourMenus) return;
    // Held while it runs: the update may register another in its place.
    const std::shared_ptr<TMiseAJourMenu> miseAJour = FMisesAJourMenus->value(AMenu);
    if (miseAJour) miseAJour->Update();
}

bool TFenetrePrincipale::ChoisirFichier(bool ACreation, QString& AFichier) {
    if (OnChoisirFichier) return OnChoisirFichier(ACreation, AFichier);
    return ChoisirFichierBase(this, ACreation, AFichier);
}

void TFenetrePrincipale::EvenementBase(int32_t ANumeroBase, TypeEvenementBaseAdministration AEvenement,
                                       bool ABaseChargee) {
    switch (AEvenement) {
    case TypeEvenementBaseAdministration::NomChange:
        if (ANumeroBase == 0) BaseOuverte(ANumeroBase);
        break;
    case TypeEvenementBaseAdministration::ChargementChange:
        if (ABaseChargee) {
            const bool conversion = FServeur && FServeur->ConversionEnCours();
            if ((ANumeroBase == 0) != conversion) ApresChargementBase();
        } else if (ANumeroBase == 0) {
            ChangementEtatBase(false);
        }
        break;
    case TypeEvenementBaseAdministration::FinLecture:
        if (ANumeroBase == 0) ChangementEtatBase(true);
        break;
    }
}

void TFenetrePrincipale::RestaurerBase(const TRestaurationBaseParams& AParams) {
    // Not under another window: the restoration waits for the idle loop once they are gone.
    if (FermerFenetresSecondaires(this)) {
        // Not run once the window is gone.
        InterfaceurPrincipalFenetre().AjouterTraitementDiffere(nullptr, false,
                                                               [fenetre = QPointer<TFenetrePrincipale>(this), AParams](QObject*) {
                                                                   if (fenetre) fenetre->RestaurerBase(AParams);
                                                               });
        return;
    }
    bool ouverte = false;
    if (!AParams.FichierARestaurer.isEmpty())
        ouverte = OuvrirBase(AParams.FichierARestaurer, AParams.Interactif, false, 0);
    else
        ouverte = !AParams.FichierDestination.isEmpty();
    if (!ouverte) {
        FermerBase(false);
        if (!AParams.FichierPrecedent.isEmpty()) OuvrirBase(AParams.FichierPrecedent, AParams.Interactif, false, 0);
        return;
    }
    if (AParams.FichierDestination.isEmpty()) return;
    QString destination = AParams.FichierDestination;
    if (AParams.Interactif && QFileInfo::exists(destination)) {
        String question = textes_fenetre_principale::SFichierExisteEcraser;
        question.replace(question.find(u"%s"), 2, STexte(destination));
        const int32_t reponse = MessageSimple(true, question, String(), GMS_Question,
                                              TypeBoutonsMessageSimple{BMS_Oui, BMS_Non}, nullptr, false, true);
        if (reponse != 6 && !ChoisirFichier(true, destination)) {
            // No other name chosen: the restored base stays where it is.
            Actualiser();
            return;
        }
    }
    // The companion files follow the base (the server's save-as takes them).
    const TypeEcritureBase ecriture =
        FServeur ? FServeur->EcrireBaseSous(STexte(destination)) : TypeEcritureBase{false};
    if (ecriture.Reussie) {
        Actualiser();
        return;
    }
    FermerBase(false);
    if (!AParams.Interactif && !AParams.FichierPrecedent.isEmpty())
        OuvrirBase(AParams.FichierPrecedent, false, false, 0);
}
