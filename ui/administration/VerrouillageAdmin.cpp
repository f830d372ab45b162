#include "ui/administration/VerrouillageAdmin.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/SaisieDynamique.h"
#include "users/BasesUtilisateurs.h"
#include "ui/controls/VqCustomPanelArrondi.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/shell/Interfaceurs.h"
#include "ui/utilisateurs/DialoguesMotDePasse.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>
#include <cstring>

TLX_CLASS_IMPL(TControleurActiviteUtilisateurVerrouillageIU)
TLX_CLASS_IMPL(TVerrouillageAdmin)
TLX_CLASS_IMPL(TAuthentificationTlx)

TControleurActiviteUtilisateurVerrouillageIU::TControleurActiviteUtilisateurVerrouillageIU(
    TGestionnaireInvocateursMultiples* AGestionnaire, int32_t ADelai, IPersistanceParametresApplicatif* APersistance)
    : TControleurActiviteUtilisateur(APersistance, ADelai), FGestionnaire(AGestionnaire) {}

void TControleurActiviteUtilisateurVerrouillageIU::Expirer() {
    if (FGestionnaire) FGestionnaire->Creer<TNotificationVerrouillageIU>().Invoquer();
}

String TexteDelaiAvantVerrouillage(bool AEnMarche, double ASecondesRestantes) {
    if (!AEnMarche) return u"off";
    const int reste = std::max(0, int(std::lround(ASecondesRestantes)));
    char tampon[32];
    if (reste < 3600)
        std::snprintf(tampon, sizeof tampon, "%02d'%02d''", reste / 60, reste % 60);
    else
        std::snprintf(tampon, sizeof tampon, "%02d:%02d", reste / 3600, reste / 60 % 60);
    return String(tampon, tampon + std::strlen(tampon));
}

// What the lock attaches to the window: the button, the count-down panel and its refresh timer,
// the menu of delays and the filter of the button's presses.
struct TVerrouillageAdmin::TAttaches : QObject {
    explicit TAttaches(TVerrouillageAdmin& AVerrou) : Verrou(AVerrou) {}
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        // The event's kind first: the button is not read while a widget is being destroyed (its
        // pointer would be cast from a part-destroyed object).
        if (AEvenement->type() == QEvent::MouseButtonPress && AObjet == Bouton &&
            static_cast<QMouseEvent*>(AEvenement)->button() == Qt::RightButton) {
            if (!Verrou.EstVerrouille() && Menu) {
                const QPoint bas = Bouton->mapToGlobal(QPoint(0, Bouton->height()));
                Menu->Popup(bas.x(), bas.y());
            }
            return true;
        }
        return false;
    }
    void Rafraichir() {
        if (Decompte) Decompte->setText(QTexte(Verrou.TexteDecompte()));
    }

    TVerrouillageAdmin& Verrou;
    QPointer<QAbstractButton> Bouton;
    QPointer<QLabel> Decompte;
    std::unique_ptr<TVqSkinPopupMenu> Menu;
    QTimer Minuterie;
};

TVerrouillageAdmin::TVerrouillageAdmin(TGestionnaireInvocateursMultiples* AGestionnaire,
                                       IControleurActiviteUtilisateur* AControleur, TVqbsSkinData* ASkin,
                                       IPersistanceParametresApplicatif* AParametres)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire), FControleur(AControleur), FSkin(ASkin),
      FAttaches(std::make_unique<TAttaches>(*this)) {
    if (!FControleur) FControleur = new TControleurActiviteUtilisateurVerrouillageIU(AGestionnaire, 0, AParametres);
    ConstruireMenu();
    if (FGestionnaire)
        FGestionnaire->Creer<TNotificationVerrouillageIU>().Ajouter(
            Methode<&TVerrouillageAdmin::SurVerrouillageDemande>(this));
}

TVerrouillageAdmin::~TVerrouillageAdmin() {
    if (FGestionnaire)
        FGestionnaire->Creer<TNotificationVerrouillageIU>().Enlever(
            Methode<&TVerrouillageAdmin::SurVerrouillageDemande>(this));
    FAttaches.reset();
    FControleur = nullptr;
}

void TVerrouillageAdmin::SurVerrouillageDemande() {
    TerminerSaisieDynamique(false);
    QWidget* principale = FFenetrePrincipale;
    if (!principale && FAttaches->Bouton) principale = FAttaches->Bouton->window();
    FermerFenetresSecondaires(principale);
    Verrouiller(true);
}

void TVerrouillageAdmin::Verrouiller(bool AValeur) {
    if (AValeur == FVerrouille) return;
    FVerrouille = AValeur;
    struct TDiffusion {
        TVerrouillageAdmin* Verrou;
        ~TDiffusion() {
            if (Verrou->FAttaches->Bouton) Verrou->MettreAJourBouton(Verrou->FAttaches->Bouton);
            Verrou->FAttaches->Rafraichir();
            if (Verrou->FGestionnaire) Verrou->FGestionnaire->Creer<TNotificationChangementVerrouillageIU>().Invoquer();
        }
    } diffusion{this}; // sent even when the controller raises
    if (FVerrouille)
        FControleur->Desactiver();
    else
        FControleur->Activer();
}

int32_t TVerrouillageAdmin::GetDelai() {
    return FControleur->GetDelai();
}

void TVerrouillageAdmin::SetDelai(int32_t ADelai) {
    FControleur->SetDelai(ADelai);
    ConstruireMenu(); // the former menu goes once its own handling is over
    if (!FVerrouille) {
        FControleur->Desactiver();
        FControleur->Activer();
    }
}

void TVerrouillageAdmin::ActiverSurveillance(bool AActiver) {
    if (AActiver) {
        FControleur->Desactiver();
        FControleur->Activer();
    } else {
        FControleur->Desactiver();
    }
}

TDateTime TVerrouillageAdmin::HeureVerrouillage() {
    return FControleur->GetHeureExpiration();
}

String TVerrouillageAdmin::TexteDecompte() {
    const bool enMarche = !FVerrouille && FControleur->EstActif();
    return TexteDelaiAvantVerrouillage(enMarche, (double(HeureVerrouillage()) - double(Now())) * 86400.0);
}

QWidget* TVerrouillageAdmin::MenuDelais() const {
    return FAttaches->Menu.get();
}

void TVerrouillageAdmin::ConstruireMenu() {
    auto menu = std::make_unique<TVqSkinPopupMenu>();
    menu->SetSkinData(FSkin);
    menu->PrendreCouleursSkin();
    const QImage coche = CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, QStringLiteral("CocheVerte"));
    for (const TypeDelaiVerrouillage& d : cDelaisVerrouillage) {
        const int32_t secondes = d.Secondes;
        QAction* action = menu->AjouterElement(QTexte(d.Libelle), [this, secondes] {
            if (secondes == GetDelai()) return;
            SetDelai(secondes);
        });
        action->setData(secondes);
        action->setCheckable(true);
        action->setChecked(secondes == GetDelai());
        if (secondes == GetDelai() && !coche.isNull()) action->setIcon(IconeGraphique(coche));
    }
    if (FAttaches->Menu) FAttaches->Menu.release()->deleteLater();
    FAttaches->Menu = std::move(menu);
}

void TVerrouillageAdmin::AttacherBouton(QAbstractButton* ABouton, bool AAvecDecompte, bool AElargirParent) {
    if (!ABouton) return;
    FAttaches->Bouton = ABouton;
    ABouton->setVisible(true);
    ABouton->installEventFilter(FAttaches.get());
    if (AAvecDecompte && ABouton->parentWidget()) {
        QWidget* parent = ABouton->parentWidget();
        auto* panneau = new TVqPanelArrondi(parent);
        panneau->setObjectName(QStringLiteral("PanelDelaiAvantVerrouillage"));
        panneau->setToolTip(QStringLiteral("Délai avant verrouillage"));
        panneau->SetRayonCourbure(8);
        panneau->SetCoinsArrondis(TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit});
        panneau->SetBordure(true);
        panneau->SetLargeurBordure(1);
        // The same light grey, enabled or not.
        constexpr TColor grisBordure = 0xB3B3B3;
        panneau->GetCouleurBordure().SetCouleurActive(grisBordure);
        panneau->GetCouleurBordure().SetCouleurInactive(grisBordure);
        panneau->resize(40, ABouton->height());
        auto* texte = new QLabel(QStringLiteral("0:00"), panneau);
        texte->setAlignment(Qt::AlignCenter);
        texte->setGeometry(0, 0, 40, ABouton->height());
        if (AElargirParent) {
            parent->resize(parent->width() + 40, parent->height());
            ABouton->move(ABouton->x() + 40, ABouton->y());
        }
        panneau->move(ABouton->x() - 40, ABouton->y());
        panneau->show();
        FAttaches->Decompte = texte;
        FAttaches->Minuterie.setInterval(500);
        QObject::connect(&FAttaches->Minuterie, &QTimer::timeout, FAttaches.get(), [this] { FAttaches->Rafraichir(); });
        FAttaches->Minuterie.start();
        FAttaches->Rafraichir();
    }
    MettreAJourBouton(ABouton);
}

void TVerrouillageAdmin::MettreAJourBouton(QAbstractButton* ABouton) {
    if (!ABouton) return;
    QImage image = CreerGraphiqueDepuisRessource(
        TClasseGraphique::VqPngImage,
        FVerrouille ? QStringLiteral("VerrouillerApplicationDeverrouiller") : QStringLiteral("VerrouillerApplication"));
    // A flat button's strip of six frames: the first is the picture at rest.
    if (!image.isNull() && image.width() == 6 * image.height()) image = image.copy(0, 0, image.height(), image.height());
    if (!image.isNull()) ABouton->setIcon(IconeGraphique(image));
    ABouton->setToolTip(FVerrouille ? QStringLiteral("Déverrouiller l'accès à l'application")
                                    : QStringLiteral("Verrouiller l'accès à l'application"));
    ABouton->setCheckable(true);
    ABouton->setChecked(FVerrouille);
}

TAuthentificationTlx::TAuthentificationTlx(TGestionnaireInvocateursMultiples* AGestionnaire,
                                           IControleurActiviteUtilisateur* AControleur, TVqbsSkinData* ASkin,
                                           IPersistanceParametresApplicatif* AParametres,
                                           TLecteurSuperUtilisateur ALireSuperUtilisateur,
                                           TVerificateurMotDePasse AVerifierMotDePasse)
    : TVerrouillageAdmin(AGestionnaire, AControleur, ASkin, AParametres),
      FLireSuperUtilisateur(std::move(ALireSuperUtilisateur)), FVerifierMotDePasse(std::move(AVerifierMotDePasse)) {
    if (!FLireSuperUtilisateur)
        FLireSuperUtilisateur = [](TypeUtilisateur& AUtilisateur) {
            return TBasesUtilisateurs::UtilisateurSPR(AUtilisateur) != 0;
        };
    if (!FVerifierMotDePasse)
        FVerifierMotDePasse = [](const TypeMotDePasseChiffre& AMotDePasse, const TypeLoginChiffre& ALogin) {
            return VerifierMotDePasseUtilisateur({}, AMotDePasse, ALogin);
        };
}

bool TAuthentificationTlx::Authentifier() {
    bool resultat = true;
    if (EstVerrouille() || !FControleur) {
        TypeUtilisateur spr;
        resultat = FLireSuperUtilisateur && FLireSuperUtilisateur(spr) &&
                   FVerifierMotDePasse(spr.MotDePasse, spr.LoginUtilisateur);
    }
    if (resultat && EstVerrouille()) Verrouiller(false);
    return resultat;
}

bool TAuthentificationTlx::MotDePasseSPRConforme() {
    TypeUtilisateur spr;
    return FLireSuperUtilisateur && FLireSuperUtilisateur(spr) && TBasesUtilisateurs::MotDePasseSPRSuffisant(spr.MotDePasse);
}

bool VerifierMotDePasseUtilisateur(const String& ACaption, const TypeMotDePasseChiffre& AMotDePasse,
                                   const TypeLoginChiffre& ALogin) {
    return VerifierMotDePasse(ACaption, AMotDePasse, ALogin);
}

namespace {

// Every keyboard and mouse action of the program's windows, as the activity controller counts
// them (the window system's message codes).
class TSuiviActiviteVerrouillage : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        uint32_t message = 0;
        switch (AEvenement->type()) {
        case QEvent::KeyPress: message = 0x100; break;
        case QEvent::KeyRelease: message = 0x101; break;
        case QEvent::MouseMove: message = 0x200; break;
        case QEvent::MouseButtonPress: message = 0x201; break;
        case QEvent::MouseButtonRelease: message = 0x202; break;
        case QEvent::MouseButtonDblClick: message = 0x203; break;
        case QEvent::Wheel: message = 0x20A; break;
        default: return false;
        }
        // The same action may reach several objects up the chain: each restarts the same count.
        if (!AObjet->isWidgetType()) return false;
        QPoint position;
        if (message >= 0x200) position = QCursor::pos();
        TControleurActiviteUtilisateur::NoterMessage(message, int16_t(position.x()), int16_t(position.y()),
                                                     QGuiApplication::applicationState() == Qt::ApplicationActive);
        return false;
    }
};

} // namespace

void InstallerSuiviActiviteUtilisateur(QObject* AProprietaire) {
    if (!qApp || !AProprietaire) return;
    qApp->installEventFilter(new TSuiviActiviteVerrouillage(AProprietaire));
}

bool AutoriserActionAdministration() {
    ComPtr<IAdministrationAuthentification> auth = ExtensionDe<IAdministrationAuthentification>();
    return auth && auth->Authentifier();
}
