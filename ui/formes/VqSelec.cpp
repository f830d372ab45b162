#include "ui/formes/VqSelec.h"

#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinButton.h"

#include <QApplication>
#include <QCloseEvent>
#include "ui/controls/BoucleModale.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QResizeEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int cHauteurBoutons = 26;
constexpr int cLargeurBouton = 75;

QRect ZoneTravail(const QRect& AReference, const QWidget& AFenetre) {
    for (QPoint p : {AReference.bottomRight(), AReference.topLeft()})
        if (QScreen* ecran = QGuiApplication::screenAt(p)) return ecran->availableGeometry();
    QScreen* ecran = AFenetre.screen() ? AFenetre.screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QRect PlacerPresDeReference(const QRect& AReference, const QSize& ATaille, const QRect& AZone) {
    const int largeur = ATaille.width();
    int hauteur = ATaille.height();
    int x = AReference.right() + 1 + 5, y = AReference.bottom() + 1 + 5;
    const int droite = AZone.right() + 1, bas = AZone.bottom() + 1;
    const int dx = x + largeur - droite, dy = y + hauteur - bas;
    if (dx > 0 && dy <= 0) {
        x -= dx;
    } else if (dx <= 0 && dy > 0) {
        y = bas - hauteur;
    } else if (dx > 0 && dy > 0 && hauteur < largeur) {
        x = std::max(AZone.left(), AReference.left() - largeur - 5);
        y = bas - hauteur;
    } else if (dx > 0 && dy > 0) {
        x -= dx;
        y = std::max(AZone.top(), AReference.top() - hauteur - 5);
    }
    if (y < AZone.top()) {
        hauteur = std::max(20, hauteur - (AZone.top() - y));
        y = AZone.top();
    }
    return QRect(x, y, largeur, hauteur);
}

TVqSelec::TVqSelec(QWidget* AOwner, const QString& ACaption, TVqbsSkinData* ASkinData, const QRect& AReference)
    : TVqSkinFormArrondie(AOwner), FPanelPrincipal(new QWidget(Client())), FPanelBoutons(new QWidget(Client())),
      FBoutonFermer(new TVqbsSkinButton(FPanelBoutons)), FBoutonValider(new TVqbsSkinButton(FPanelBoutons)),
      FBoutonCustom(new TVqbsSkinButton(FPanelBoutons)), FReference(AReference) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    if (ASkinData) SetVqSkinData(ASkinData);
    FListe = new TListeSelec(FPanelPrincipal, this);
    SetCaption(ACaption);
    FBoutonFermer->SetCaption(QStringLiteral("Annuler"));
    FBoutonValider->SetCaption(QStringLiteral("Valider"));
    FBoutonValider->setEnabled(false);
    FBoutonCustom->hide();
    for (TVqbsSkinButton* b : {FBoutonFermer, FBoutonValider, FBoutonCustom}) {
        b->resize(cLargeurBouton, cHauteurBoutons);
        b->installEventFilter(this);
    }
    installEventFilter(this);
    QObject::connect(FBoutonFermer, &QPushButton::clicked, this, [this] { Terminer(2); });
    QObject::connect(FBoutonValider, &QPushButton::clicked, this, [this] { FListe->Valider(); });
    QObject::connect(FBoutonCustom, &QPushButton::clicked, this, [this] { LancerCustom(); });
    setMinimumSize(165, 50);
    SetClientWidth(233);
    SetClientHeight(226);
}

TVqSelec::~TVqSelec() {
    if (FControle && !FPossedeControle) {
        FControle->hide();
        FControle->setParent(nullptr);
    }
    if (FModes.Contains(msLibererContenu)) delete FListe->RetirerContenu();
}

int TVqSelec::Executer(TContenuSelec* AContenu, ModesSelec AModes, OptionsListeSelec AOptions) {
    FModes = AModes;
    FContenu = AContenu;
    SetResizeable(AModes.Contains(msRedimensionnable));
    if (!FListe->Ouvrir(AContenu, AOptions)) {
        FResultat = 3;
        hide();
        return 3;
    }
    FOuverte = true;
    return Afficher();
}

int TVqSelec::Afficher() {
    FBoutonValider->setEnabled(FListe->PeutValider());
    const OptionsListeSelec o = FListe->Options();
    if (o.Contains(olsSansSelection) && !o.Contains(olsCases) && !o.Contains(olsModification) && !o.Contains(olsBoutonCrayon)) {
        FBoutonValider->hide();
        FBoutonFermer->SetCaption(QStringLiteral("Fermer"));
    }
    FControleTaille = false;
    AjusterTaille();
    Placer();
    FResultat = 0;
    if (FModes.Contains(msModal)) setWindowModality(Qt::ApplicationModal);
    show();
    FControleTaille = true;
    if (FModes.Contains(msNonBloquant)) return 0;
    QPointer<TVqSelec> moi(this);
    // Ended by Terminer, by the window hidden (the program's stop hides it) or by the application
    // leaving.
    TBoucleModale boucle(this);
    FBoucle = &boucle;
    const QMetaObject::Connection sortie =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&boucle] { boucle.Quitter(); });
    if (FResultat == 0) boucle.Executer();
    QObject::disconnect(sortie);
    if (!moi) return 3;
    FBoucle = nullptr;
    return FResultat == 0 ? 3 : FResultat;
}

void TVqSelec::Terminer(int AResultat) {
    FResultat = AResultat == 0 ? 2 : AResultat;
    if (FBoucle) FBoucle->Quitter();
    if (FFermeture) return;
    FFermeture = true;
    close();
    FFermeture = false;
}

void TVqSelec::closeEvent(QCloseEvent* AEvent) {
    if (FResultat == 0) FResultat = 2;
    if (FBoucle) FBoucle->Quitter();
    TVqSkinFormArrondie::closeEvent(AEvent);
    if (FModes.Contains(msNonBloquant)) deleteLater();
}

void TVqSelec::changeEvent(QEvent* AEvent) {
    TVqSkinFormArrondie::changeEvent(AEvent);
    // A chooser closes when the user goes elsewhere, unless it is modal or asked to stay.
    if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && FOuverte &&
        !FModes.Contains(msModal) && !FModes.Contains(msResteOuvert) && QApplication::activeWindow())
        Terminer(2);
}

// --- The list's container

void TVqSelec::ListeModifiee(TListeSelec* AListe) {
    FBoutonValider->setEnabled(AListe->PeutValider());
    // Enter then validates; the keys typed still search the list.
    if (isVisible()) {
        if (FBoutonValider->isEnabled() && FBoutonValider->isVisible())
            FBoutonValider->setFocus();
        else
            setFocus();
    }
}

void TVqSelec::ListeValidee(TListeSelec*, int ACode) {
    if (ACode == 0) Terminer(1);
    else if (ACode == 1) Terminer(3);
}

void TVqSelec::Occupee(TListeSelec* AListe, bool AOccupee) {
    FBoutonFermer->setEnabled(!AOccupee);
    FBoutonCustom->setEnabled(!AOccupee);
    FBoutonValider->setEnabled(!AOccupee && AListe->PeutValider());
}

void TVqSelec::RedimensionnerListe(TListeSelec* AListe, int ALargeur, int AHauteur) {
    AListe->resize(ALargeur, AHauteur);
    AjusterTaille();
    AListe->show();
}

// --- Layout and placing

int TVqSelec::LargeurMinimale() const {
    const int boutons = FBoutonCustom->isHidden() ? FBoutonFermer->width() + FBoutonValider->width() + 6
                                                  : FBoutonFermer->width() + FBoutonValider->width() + FBoutonCustom->width() + 15;
    return std::max(minimumWidth(), boutons);
}

void TVqSelec::AjusterTaille() {
    const bool controle = FControleTaille;
    FControleTaille = false;
    FPanelPrincipal->setGeometry(3, 3, FListe->width(), FListe->height());
    int largeur = FPanelPrincipal->width() + FLargeurSup + 6;
    const int hauteur = FPanelPrincipal->height() + cHauteurBoutons + FHauteurSup + 9;
    if (largeur < LargeurMinimale()) {
        // The list widened by the window's growth.
        largeur = LargeurMinimale();
        const int liste = largeur - (FLargeurSup + 6);
        FListe->AjusterLargeurColonnes(liste, false, 0);
        FListe->resize(liste, FListe->height());
        FPanelPrincipal->resize(FListe->size());
    }
    SetClientWidth(largeur);
    SetClientHeight(hauteur);
    if (FControle) {
        const QSize panneau = FPanelPrincipal->size();
        switch (FPositionControle) {
        case pcsDessus:
            FControle->setGeometry(3, 3, panneau.width(), FHauteurSup);
            FPanelPrincipal->move(3, 3 + FHauteurSup);
            break;
        case pcsDessous:
            FControle->setGeometry(3, 3 + panneau.height(), panneau.width(), FHauteurSup);
            break;
        case pcsGauche:
            FControle->setGeometry(3, 3, FLargeurSup, panneau.height());
            FPanelPrincipal->move(3 + FLargeurSup, 3);
            break;
        case pcsDroite:
            FControle->setGeometry(panneau.width() + 6, 3, FLargeurSup, panneau.height());
            break;
        }
        FControle->show();
    }
    FPanelBoutons->setGeometry(3, hauteur - cHauteurBoutons - 3, largeur - (FLargeurSup + 6), cHauteurBoutons);
    int x = FPanelBoutons->width();
    for (TVqbsSkinButton* b : {FBoutonValider, FBoutonFermer, FBoutonCustom}) {
        if (b->isHidden()) continue;
        x -= b->width();
        b->move(x, 0);
        x -= 3;
    }
    AjusterAEcran();
    FControleTaille = controle;
}

void TVqSelec::DefinirActionCustom(const QString& ACaption, TypeActionCustom* AAction) {
    FAction = AAction;
    FBoutonCustom->SetCaption(AAction ? ACaption : QString());
    FBoutonCustom->setVisible(AAction != nullptr);
    if (FOuverte) AjusterTaille();
}

void TVqSelec::LancerCustom() {
    if (!FAction) return;
    const int code = FAction->Lancer(FListe->rect());
    if ((code == 1 || code == 2) && !FListe->Recharger(code == 1)) Terminer(3);
}

void TVqSelec::DefinirControleSupplementaire(QWidget* AControle, TPositionControleSelec APosition, int ALargeur, int AHauteur,
                                            bool APosseder) {
    FControle = AControle;
    FPositionControle = APosition;
    FPossedeControle = APosseder;
    const bool cote = APosition == pcsGauche || APosition == pcsDroite;
    FLargeurSup = AControle && cote ? ALargeur : 0;
    FHauteurSup = AControle && !cote ? AHauteur : 0;
    if (AControle) AControle->setParent(Client());
    if (FOuverte) AjusterTaille();
}

void TVqSelec::resizeEvent(QResizeEvent* AEvent) {
    TVqSkinFormArrondie::resizeEvent(AEvent);
    if (!FControleTaille || !FOuverte || !AEvent->oldSize().isValid() || AEvent->size() == AEvent->oldSize()) return;
    FControleTaille = false;
    const QSize voulue = AEvent->size();
    // Back to the former size: only the list decides.
    resize(AEvent->oldSize());
    SelecCanResize(voulue);
    FControleTaille = true;
}

void TVqSelec::SelecCanResize(QSize ATaille) {
    if (!FOuverte || ATaille == size()) return;
    const int cadreL = width() - ClientWidth(), cadreH = height() - ClientHeight();
    const int liste = ATaille.width() - cadreL - FLargeurSup - 6;
    const int hauteur = ATaille.height() - cadreH - cHauteurBoutons - FHauteurSup - 9;
    if (liste <= 0 || hauteur <= 0 || !FListe->AjusterLargeurColonnes(liste, false, 0)) return;
    FListe->resize(liste, FListe->height());
    FListe->Dimensionner(hauteur, ATaille.height() != height());
}

void TVqSelec::Placer() {
    if (FReference.isEmpty()) return;
    const QRect place = PlacerPresDeReference(FReference, size(), ZoneTravail(FReference, *this));
    move(place.topLeft());
    if (place.height() != height()) resize(width(), place.height());
    FReference = QRect();
}

void TVqSelec::AjusterAEcran() {
    if (!FOuverte) return;
    const QRect zone = ZoneTravail(geometry(), *this);
    const int d = geometry().bottom() - zone.bottom();
    if (d <= 0) return;
    // First shortened while the list keeps two rows, then moved up.
    const int liste = FListe->height() - d;
    if (liste >= 2 * 19 + 20) {
        FListe->resize(FListe->width(), liste);
        FPanelPrincipal->resize(FListe->size());
        SetClientHeight(ClientHeight() - d);
        FPanelBoutons->move(3, ClientHeight() - cHauteurBoutons - 3);
    } else {
        move(x(), std::max(zone.top(), y() - d));
    }
}

// --- Keys typed anywhere search the list

bool TVqSelec::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress && !FEnvoiTouche) {
        auto* k = static_cast<QKeyEvent*>(AEvent);
        QWidget* focus = QApplication::focusWidget();
        const bool saisie = qobject_cast<QLineEdit*>(focus) || (focus && FListe->isAncestorOf(focus));
        if (!saisie && !k->text().isEmpty() && k->text()[0].isPrint()) {
            FEnvoiTouche = true;
            QKeyEvent copie(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
            QApplication::sendEvent(FListe->ListeChoix()->Liste(), &copie);
            FEnvoiTouche = false;
            return true;
        }
    }
    if (AEvent->type() == QEvent::Wheel) {
        // The wheel scrolls the list wherever it turns in the window.
        TTlxStringList* liste = FListe->ListeChoix()->Liste();
        if (auto* w = qobject_cast<QWidget*>(AObjet); w && w != liste && !liste->isAncestorOf(w)) {
            auto* roue = static_cast<QWheelEvent*>(AEvent);
            QWidget* cellules = liste->viewport();
            QWheelEvent copie(cellules->mapFromGlobal(roue->globalPosition()), roue->globalPosition(), roue->pixelDelta(),
                              roue->angleDelta(), roue->buttons(), roue->modifiers(), roue->phase(), roue->inverted());
            QApplication::sendEvent(cellules, &copie);
            return true;
        }
    }
    return TVqSkinFormArrondie::eventFilter(AObjet, AEvent);
}
