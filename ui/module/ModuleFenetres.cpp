// The window module's entry: the table of ModuleFenetres.h over the control library.

#include "host/ModuleFenetres.h"
#include "ui/formes/BoiteMessageQt.h"
#include "ui/formes/TraductionsQt.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/product/Curseurs.h"
#include "ui/affichage/MoteurAffichageParametre.h"
#include "ui/controls/CurseursTlx.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqbsSkinData.h"
#include "ui/shell/GestionSkinServeurGraphique.h"
#include "ui/controls/OptionsCouleurs.h"
#include "ui/controls/VqHint.h"
#include "ui/formes/GestionMessageSimpleSkin.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "ui/branchement/BranchementFenetrePrincipale.h"
#include "ui/principale/ConnexionPilotage.h"
#include "ui/galerie/Galerie.h"
#include "ui/impression/GalerieC86.h"
#include "ui/shell/ApplicationFenetres.h"
#include "ui/shell/ArbreFenetres.h"
#include "ui/shell/CacheImages.h"
#include "ui/shell/FenetresAttente.h"
#include "ui/texte/VqTraductionEditeur.h"

#include <QApplication>
#include <QDrag>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace {

int g_argc = 1;
char g_nom[] = "tlx";
char* g_argv[] = {g_nom, nullptr};

// What the window mode's start made, undone by its stop.
struct TDemarrage {
    std::unique_ptr<QApplication> Application;
    ComPtr<IPileGestionMessageSimple> Pile;
    ComPtr<IGestionSkin> GestionSkin;
    std::unique_ptr<THintManager> Hints;
    ComPtr<IMonsieurFiche> MonsieurFiche;
    ComPtr<IOptionsCouleurs> OptionsCouleurs;
    ComPtr<IMoteurAffichageParametre> MoteurParametre;
    ComPtr<IMoteurAffichageParametresPref> MoteurPreferences;
    std::unique_ptr<TServeurArbreFenetres> Arbre;
    ComPtr<INotifiableChangementDeLangue> LangueImages;
};

// The engines of the settings and preference windows, each over its own tree.
template <class M, class I, class G>
ComPtr<I> EnregistrerMoteurParametres() {
    ComPtr<I> moteur(new M(std::make_unique<G>(), std::make_unique<TCompositionAffichageParametre>()));
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, moteur.get());
    return moteur;
}

template <class I>
void RetirerExtensionDemarrage(ComPtr<I>& AExtension) {
    if (AExtension && ExtensionDe<I>().get() == AExtension.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(I::IID);
    AExtension = nullptr;
}
TDemarrage* g_demarrage = nullptr;
TFormServeurPrincipal* g_fichePrincipale = nullptr;

// Once the program's loop is ended, every window but the administration window is hidden by a
// call queued to it, so that it is hidden from inside the loop it runs (a box hidden before its
// own loop starts would leave that loop waiting for an answer), and so is any window shown
// after. Hiding asks nothing, where closing may ask a question of its own.
class TFinFenetres final : public QObject {
public:
    static void Cacher(QWidget* AFenetre) {
        QPointer<QWidget> fenetre(AFenetre);
        QMetaObject::invokeMethod(
            AFenetre, [fenetre] {
                if (fenetre && fenetre->isVisible()) fenetre->hide();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        if (AEvenement->type() == QEvent::Show)
            if (auto* fenetre = qobject_cast<QWidget*>(AObjet); fenetre && fenetre->isWindow() && fenetre != g_fichePrincipale)
                Cacher(fenetre);
        return false;
    }
};
TFinFenetres* g_finFenetres = nullptr;

void OublierFinFenetres() {
    delete g_finFenetres;
    g_finFenetres = nullptr;
}

void FinirFenetres() {
    if (g_fichePrincipale) g_fichePrincipale->Finir();
    if (!QCoreApplication::instance()) return;
    if (!g_finFenetres) {
        g_finFenetres = new TFinFenetres;
        QCoreApplication::instance()->installEventFilter(g_finFenetres);
    }
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && fenetre != g_fichePrincipale) TFinFenetres::Cacher(fenetre);
    // A drag under way runs a loop of its own too.
    QDrag::cancel();
}

void AbandonnerFenetres() {
    OublierFinFenetres();
    // Left as it is: freeing it would call the display.
    g_fichePrincipale = nullptr;
    DefinirAfficheurMessageBox(nullptr);
    if (g_demarrage && g_demarrage->Pile && GetPileGestionMessageSimple().get() == g_demarrage->Pile.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

// The X11 layer warns, then ends the process, when its connection breaks: the warning is where
// the program can still stop in order. Every warning of the main thread asks whether the
// connection broke (a Wayland display reached through XWayland is an X11 one).
QtMessageHandler g_messagesQtPrecedents = nullptr;
void (*g_perteAffichage)() = nullptr;

bool AffichageRompu() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

void SurMessageQt(QtMsgType AType, const QMessageLogContext& AContexte, const QString& AMessage) {
    if (g_messagesQtPrecedents) g_messagesQtPrecedents(AType, AContexte, AMessage);
    if (AType == QtDebugMsg || AType == QtInfoMsg || !g_perteAffichage || !qApp ||
        QThread::currentThread() != qApp->thread() || !AffichageRompu())
        return;
    void (*perte)() = std::exchange(g_perteAffichage, nullptr);
    AbandonnerFenetres();
    perte();
}

void SurveillerAffichage(void (*APerte)()) {
    g_perteAffichage = APerte;
    if (APerte && !g_messagesQtPrecedents) g_messagesQtPrecedents = qInstallMessageHandler(&SurMessageQt);
}

void FermerFenetrePrincipale() {
    delete g_fichePrincipale;
    g_fichePrincipale = nullptr;
}

int OuvrirFenetrePrincipale(IAdministrationServeur* AServeur) {
    if (!g_demarrage || g_fichePrincipale || !AServeur) return 1;
    try {
        g_fichePrincipale = TFormServeurPrincipal::CreerBranchee(AServeur, &BrancherFenetrePrincipale);
        g_fichePrincipale->show();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fenêtres : %s\n", e.what());
        FermerFenetrePrincipale();
        return 1;
    }
}

int DemanderIdentifiants(const String& AServeur, const String& ARefus, String& AIdentifiant, void* AContexte,
                         TlxModuleFenetres::TEssaiPilotage AEssayer) {
    if (!g_demarrage || !AEssayer) return 0;
    try {
        const auto essai = [AContexte, AEssayer](const String& AIdentifiantEssaye, const String& AMotDePasse,
                                                 String& AMotif) {
            return AEssayer(AContexte, AIdentifiantEssaye, AMotDePasse, AMotif);
        };
        return DemanderIdentifiantsPilotage(AServeur, ARefus, AIdentifiant, essai, g_fichePrincipale) ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fenêtres : %s\n", e.what());
        return 0;
    }
}

void ActualiserFenetrePrincipale() {
    if (g_fichePrincipale) g_fichePrincipale->Actualiser();
}

int RendreGalerie(const char* AMorceau, const char* ADossier, const char* APolice) {
    try {
        std::unique_ptr<QApplication> application;
        if (!QCoreApplication::instance()) application = std::make_unique<QApplication>(g_argc, g_argv);
        InstallerTraductionsQt();
        const QString police = APolice ? QString::fromUtf8(APolice) : QString();
        // The printing gallery is the print preview's, beside the control library.
        if (std::string_view(AMorceau) == "c86") {
            if (!police.isEmpty()) {
                QFont::insertSubstitution(QStringLiteral("Arial"), police);
                QFont f(police);
                f.setPointSize(8);
                QApplication::setFont(f);
            }
            return RendreGalerieC86(QString::fromUtf8(ADossier)) ? 0 : 1;
        }
        return RendreGalerieControles(QString::fromUtf8(AMorceau), QString::fromUtf8(ADossier), police) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "galerie : %s\n", e.what());
        return 1;
    }
}

void Arreter() {
    OublierFinFenetres();
    g_perteAffichage = nullptr;
    if (g_messagesQtPrecedents) qInstallMessageHandler(std::exchange(g_messagesQtPrecedents, nullptr));
    FermerFenetrePrincipale();
    if (!g_demarrage) return;
    std::unique_ptr<TDemarrage> demarrage(g_demarrage);
    g_demarrage = nullptr;
    DefinirAfficheurMessageBox(nullptr); // the module that shows them is about to go
    if (demarrage->Pile && GetPileGestionMessageSimple().get() == demarrage->Pile.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    RetirerExtensionDemarrage(demarrage->MoteurPreferences);
    RetirerExtensionDemarrage(demarrage->MoteurParametre);
    if (DemandeAvecCaseACocherInstallee() == &DemandeAvecCaseACocherSkinnee) InstallerDemandeAvecCaseACocher(nullptr);
    TVqbsSkinData::DefinirParDefaut(nullptr); // the manager that holds it goes below
    if (demarrage->GestionSkin && GetGestionSkin().get() == demarrage->GestionSkin.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    if (demarrage->MonsieurFiche && GetMonsieurFiche().get() == demarrage->MonsieurFiche.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    demarrage->MonsieurFiche = nullptr;
    if (demarrage->OptionsCouleurs && GetOptionsCouleurs().get() == demarrage->OptionsCouleurs.get())
        TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsCouleurs::IID);
    demarrage->OptionsCouleurs = nullptr;
    DefinirEcranCurseurs(nullptr);
    if (FournisseurTexteRemplacementGlobal() == &GetGestionCacheImages()) FournisseurTexteRemplacementGlobal() = nullptr;
    if (demarrage->LangueImages) RetirerNotifiableChangementDeLangue(demarrage->LangueImages.get());
    demarrage->LangueImages = nullptr;
    demarrage->Arbre.reset();
    demarrage->Hints.reset();
    demarrage->Pile = nullptr;
    demarrage->GestionSkin = nullptr;
    demarrage->Application.reset();
}

int Demarrer() {
    try {
        if (g_demarrage) return 0;
        if (GetPileGestionMessageSimple()) {
            std::fprintf(stderr, "fenêtres : une pile de messages simples est déjà enregistrée\n");
            return 1;
        }
        if (QCoreApplication::instance() && !qobject_cast<QApplication*>(QCoreApplication::instance())) {
            std::fprintf(stderr, "fenêtres : l'application du processus ne montre pas de fenêtres\n");
            return 1;
        }
        g_demarrage = new TDemarrage;
        TDemarrage* demarrage = g_demarrage;
        if (!QCoreApplication::instance()) demarrage->Application = std::make_unique<QApplication>(g_argc, g_argv);
        if (!GetGestionSkin()) {
            // The server's skins with their pictures, in the colour sets the windows have always had.
            ComPtr<TGestionSkinServeurGraphiqueTlx> gestion = TGestionSkin::Creer<TGestionSkinServeurGraphiqueTlx>();
            gestion->SetJeuCouleurs(0, ::JeuCouleurs(JeuCouleursCaramel));
            gestion->SetJeuCouleurs(1, ::JeuCouleurs(JeuCouleursGris));
            demarrage->GestionSkin = gestion;
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, demarrage->GestionSkin.get());
        }
        // What is made without skin data (the main window, its forms and lists) takes the windows'
        // skin too, as every box does: one console, one look.
        TVqbsSkinData::DefinirParDefaut(SkinDataFenetres());
        // One family for every window, the skin's first font's (what its controls draw in),
        // rather than the system's for what takes the application's font.
        QApplication::setFont(TVqbsSkinData::Standard().GetPolice(0));
        // The program's named cursors, from the skins' pictures.
        InstallerEcranCurseursQt();
        InstallerTraductionsQt();
        // A failed assertion asks what to do in a box (continue, break, ignore from now on).
        DefinirAfficheurMessageBox(&AfficherBoiteMessageQt);
        demarrage->LangueImages = ComPtr<INotifiableChangementDeLangue>(new TNotifiableGestionCacheImages(GetGestionCacheImages()));
        AjouterNotifiableChangementDeLangue(demarrage->LangueImages.get());
        // Lists copied as text write the cache's pictures as their replacement texts.
        FournisseurTexteRemplacementGlobal() = &GetGestionCacheImages();
        demarrage->Hints = std::make_unique<THintManager>();
        demarrage->Hints->DefautTypeHint = ClasseHint<TVqHintBulle>();
        demarrage->Hints->Installer();
        ComPtr<IGestionMessageSimple> boites(new TGestionMessageSimpleSkin(true));
        demarrage->Pile = ComPtr<IPileGestionMessageSimple>(new TPileGestionMessageSimple(boites.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, demarrage->Pile.get());
        InstallerDemandeAvecCaseACocher(&DemandeAvecCaseACocherSkinnee);
        if (!ExtensionDe<IMoteurAffichageParametre>())
            demarrage->MoteurParametre =
                EnregistrerMoteurParametres<TMoteurAffichageParametre, IMoteurAffichageParametre, TGroupesParametres>();
        if (!ExtensionDe<IMoteurAffichageParametresPref>())
            demarrage->MoteurPreferences =
                EnregistrerMoteurParametres<TMoteurAffichageParametresPref, IMoteurAffichageParametresPref,
                                            TVqGroupesDeTravail>();
        if (!GetMonsieurFiche()) {
            demarrage->MonsieurFiche = ComPtr<IMonsieurFiche>(new TMonsieurFiche);
            TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, demarrage->MonsieurFiche.get());
        }
        if (!GetOptionsCouleurs()) {
            demarrage->OptionsCouleurs = ComPtr<IOptionsCouleurs>(new TOptionsCouleurs(true));
            TSingletonDictionnaireExtensions::AjouterExtension(IOptionsCouleurs::IID, demarrage->OptionsCouleurs.get());
        }
        // The colour set and colour-blind mode the user chose last.
        OptionsFenetres::Appliquer(OptionsFenetres::Lire());
        // The windows' tree for a program that drives them (the real-window tests), only when
        // the environment names its socket.
        if (const char* arbre = std::getenv("TLX_ARBRE_FENETRES"); arbre && *arbre)
            demarrage->Arbre = std::make_unique<TServeurArbreFenetres>(QString::fromLocal8Bit(arbre));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fenêtres : %s\n", e.what());
        Arreter();
        return 1;
    }
}

constexpr TlxModuleFenetres ModuleFenetres{TlxVersionModuleFenetres,    RendreGalerie,
                                          Demarrer,                    Arreter,
                                          PatienterSkinne,             CreerPatience,
                                          CreerApplicationFenetres,    OuvrirFenetrePrincipale,
                                          ActualiserFenetrePrincipale, FermerFenetrePrincipale,
                                          DemanderIdentifiants,        FinirFenetres,
                                          SurveillerAffichage};

} // namespace

extern "C" __attribute__((visibility("default"))) const TlxModuleFenetres* tlx_fenetres() { return &ModuleFenetres; }
