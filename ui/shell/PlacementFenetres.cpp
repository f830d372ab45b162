#include "ui/shell/PlacementFenetres.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace placement_fenetres {

QString Cle(const QStringList& ASousCles) {
    QString cle = QStringLiteral("Windows");
    for (const QString& s : ASousCles) cle += u'\\' + s;
    return cle;
}

QRect Bureau() {
    QRect bureau;
    for (QScreen* e : QGuiApplication::screens()) bureau |= e->geometry();
    return bureau;
}

QRect Ecran() {
    QScreen* e = QGuiApplication::primaryScreen();
    return e ? e->geometry() : QRect();
}

} // namespace placement_fenetres

QString TextePlacement(bool AMaximise, const QRect& ANormal) {
    return QStringLiteral("%1;%2;%3;%4;%5")
        .arg(AMaximise ? 1 : 0)
        .arg(ANormal.top())
        .arg(ANormal.left())
        .arg(ANormal.top() + ANormal.height())
        .arg(ANormal.left() + ANormal.width());
}

bool LirePlacement(const QString& ATexte, bool& AMaximise, QRect& ANormal) {
    const QStringList parties = ATexte.split(u';');
    if (parties.size() != 5) return false;
    // The value is the user's preferences, which anyone may edit: every coordinate within the
    // largest widget size either side of the origin, so that no sum below can overflow.
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = parties[i].toInt(&ok);
        if (!ok || v[i] < -QWIDGETSIZE_MAX || v[i] > QWIDGETSIZE_MAX) return false;
    }
    const int largeur = v[4] - v[2], hauteur = v[3] - v[1];
    if (largeur < 0 || hauteur < 0 || largeur > QWIDGETSIZE_MAX || hauteur > QWIDGETSIZE_MAX) return false;
    AMaximise = v[0] == 1;
    ANormal = QRect(QPoint(v[2], v[1]), QSize(largeur, hauteur));
    return true;
}

void SauverPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                            const QStringList& ASousCles, const QString& ASuffixe) {
    if (!AMagasin || !AFenetre) return;
    const QRect normal = AFenetre->isMaximized() ? AFenetre->normalGeometry() : AFenetre->geometry();
    AMagasin->Ecrire(placement_fenetres::Cle(ASousCles), AClasse + ASuffixe,
                     TextePlacement(AFenetre->isMaximized(), normal));
}

namespace placement_fenetres {

// Where the default position puts a window of that size (ppAucune: the origin).
QPoint CoinParDefaut(QWidget* AFenetre, const QSize& ATaille, TypePositionParDefaut APosition, const QRect& ABureau,
                     QWidget* AFichePrincipale) {
    QRect autour;
    switch (APosition) {
    case ppCentreEcran:
        autour = Ecran();
        break;
    case ppCentreBureau:
        autour = ABureau;
        break;
    case ppCentreFichePrincipale:
    case ppCentreProprietaire: {
        QWidget* fiche = APosition == ppCentreProprietaire && AFenetre->parentWidget() ? AFenetre->parentWidget()->window()
                                                                                        : AFichePrincipale;
        autour = fiche ? fiche->geometry() : Ecran();
        break;
    }
    default:
        break;
    }
    if (!autour.isValid()) return QPoint(0, 0);
    const QPoint coin(autour.left() + (autour.width() - ATaille.width()) / 2,
                      autour.top() + (autour.height() - ATaille.height()) / 2);
    if (APosition == ppCentreBureau) return coin;
    return QPoint(std::max(coin.x(), ABureau.left()), std::max(coin.y(), ABureau.top()));
}

} // namespace placement_fenetres

bool RestaurerPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                               TypePositionParDefaut APosition, const QStringList& ASousCles, const QString& ASuffixe,
                               QWidget* AFichePrincipale) {
    if (!AMagasin || !AFenetre) return false;
    bool maximise = false;
    QRect normal;
    const QRect bureau = placement_fenetres::Bureau();
    const bool lu =
        LirePlacement(AMagasin->Lire(placement_fenetres::Cle(ASousCles), AClasse + ASuffixe), maximise, normal);
    if (lu && (normal & bureau) == normal) {
        AFenetre->setGeometry(normal);
        if (maximise) AFenetre->showMaximized();
        return true;
    }
    if (lu && maximise) {
        // Maximised again wherever it was left; its normal rectangle, now outside the desktop,
        // brought within it for when it is restored: its size bounded by the desktop's, at its
        // default position (the screen's centre when it has none).
        const QSize taille = bureau.isEmpty() ? normal.size() : normal.size().boundedTo(bureau.size());
        const TypePositionParDefaut position = APosition == ppAucune ? ppCentreEcran : APosition;
        AFenetre->setGeometry(
            QRect(placement_fenetres::CoinParDefaut(AFenetre, taille, position, bureau, AFichePrincipale), taille));
        AFenetre->showMaximized();
        return true;
    }
    if (APosition != ppAucune)
        AFenetre->move(
            placement_fenetres::CoinParDefaut(AFenetre, AFenetre->size(), APosition, bureau, AFichePrincipale));
    return false;
}
