#include "ui/controls/FenetresProprietaires.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QPointer<QWidget>& FenetrePrincipaleProprietaires() {
    static QPointer<QWidget> fenetre;
    return fenetre;
}

// The owner it opens over; null: the screen.
QWidget* Proprietaire(QWidget* AFenetre) {
    for (QWidget* candidat : {AFenetre->parentWidget() ? AFenetre->parentWidget()->window() : nullptr,
                              FenetrePrincipaleApplication()})
        if (candidat && candidat != AFenetre && candidat->isVisible() && !candidat->isMinimized()) return candidat;
    return nullptr;
}

} // namespace

QWidget* FenetrePrincipaleApplication() { return FenetrePrincipaleProprietaires().data(); }

void DefinirFenetrePrincipaleApplication(QWidget* AFenetre) { FenetrePrincipaleProprietaires() = AFenetre; }

void CentrerSurProprietaire(QWidget* AFenetre) {
    if (!AFenetre || !AFenetre->isWindow() || AFenetre == FenetrePrincipaleApplication()) return;
    const Qt::WindowType genre = AFenetre->windowType();
    if (genre != Qt::Window && genre != Qt::Dialog) return;
    if (AFenetre->testAttribute(Qt::WA_Moved) || AFenetre->isMaximized() || AFenetre->isFullScreen()) return;
    QWidget* proprietaire = Proprietaire(AFenetre);
    QScreen* ecran = proprietaire ? proprietaire->screen() : AFenetre->screen();
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect travail = ecran ? ecran->availableGeometry() : QRect();
    const QRect autour = proprietaire ? proprietaire->geometry() : travail;
    if (!autour.isValid()) return;
    const QSize taille = AFenetre->frameGeometry().size();
    QPoint coin(autour.left() + (autour.width() - taille.width()) / 2, autour.top() + (autour.height() - taille.height()) / 2);
    if (travail.isValid()) {
        // Wholly on the screen when it fits, its top-left corner first.
        coin.setX(std::max(travail.left(), std::min(coin.x(), travail.right() + 1 - taille.width())));
        coin.setY(std::max(travail.top(), std::min(coin.y(), travail.bottom() + 1 - taille.height())));
    }
    AFenetre->move(coin);
    // Placed for this showing only: the next one is centred again unless it is moved meanwhile.
    AFenetre->setAttribute(Qt::WA_Moved, false);
}
