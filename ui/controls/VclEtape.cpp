#include "ui/controls/VclEtape.h"

#include "ui/controls/CouleursQt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

TEtape::TEtape(QWidget* AParent) : QFrame(AParent) {}

TEtape::~TEtape() {
    if (FTableau) FTableau->removeEventFilter(this);
}

void TEtape::SetTableauGeneral(QWidget* ATableau) {
    if (FTableau) FTableau->removeEventFilter(this);
    FTableau = ATableau;
    if (FTableau) {
        FTableau->installEventFilter(this);
        SetCouleurFond(FCouleurFond);
    }
    Afficher();
}

QList<QWidget*> TEtape::Etapes() const {
    // The panel's controls in their order, the title first.
    QList<QWidget*> enfants;
    if (!FTableau) return enfants;
    for (QObject* o : FTableau->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) enfants << w;
    return enfants;
}

QPolygon TEtape::Fleche(const QRect& ALabel) {
    const int l = ALabel.left(), t = ALabel.top(), w = ALabel.width(), h = ALabel.height();
    return QPolygon({QPoint(l + w - 1, t - 1), QPoint(l + w + h / 2, t + h / 2), QPoint(l + w - 1, t + h)});
}

void TEtape::SetNiveau(int ANiveau) {
    FNiveau = ANiveau;
    Afficher();
}

void TEtape::SetCouleurFond(TColor ACouleur) {
    FCouleurFond = ACouleur;
    if (FTableau) {
        QPalette palette = FTableau->palette();
        palette.setColor(QPalette::Window, VersQColor(ACouleur));
        FTableau->setPalette(palette);
        FTableau->setAutoFillBackground(true);
    }
    Afficher();
}

void TEtape::SetCouleurSelection(TColor ACouleur) {
    FCouleurSelection = ACouleur;
    Afficher();
}

void TEtape::SetMajusculeMinuscule(bool AValeur) {
    FMajusculeMinuscule = AValeur;
    Afficher();
}

void TEtape::Afficher() {
    const QList<QWidget*> etapes = Etapes();
    if (etapes.size() <= 1) return;
    for (qsizetype i = 1; i < etapes.size(); ++i) {
        QWidget* label = etapes[i];
        const bool courante = label->property("Tag").toInt() == FNiveau;
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, VersQColor(courante ? FCouleurSelection : FCouleurFond));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        if (FMajusculeMinuscule) {
            QFont police = label->font();
            police.setBold(courante);
            label->setFont(police);
        }
    }
    FTableau->update();
}

bool TEtape::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FTableau && AEvent->type() == QEvent::Paint) {
        // The panel paints its ground first, then the arrows of every step in its label's colour.
        FTableau->removeEventFilter(this);
        QCoreApplication::sendEvent(FTableau, AEvent);
        FTableau->installEventFilter(this);
        QPainter peintre(FTableau);
        const QList<QWidget*> etapes = Etapes();
        for (qsizetype i = 1; i < etapes.size(); ++i) {
            const QColor couleur = etapes[i]->palette().color(QPalette::Window);
            peintre.setPen(couleur);
            peintre.setBrush(couleur);
            peintre.drawPolygon(Fleche(etapes[i]->geometry()));
        }
        return true;
    }
    return QFrame::eventFilter(AObjet, AEvent);
}
