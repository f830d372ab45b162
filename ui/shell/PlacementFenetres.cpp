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
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = parties[i].toInt(&ok);
        if (!ok) return false;
    }
    AMaximise = v[0] == 1;
    ANormal = QRect(QPoint(v[2], v[1]), QSize(v[4] - v[2], v[3] - v[1]));
    return true;
}

void SauverPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                            const QStringList& ASousCles, const QString& ASuffixe) {
    if (!AMagasin || !AFenetre) return;
    const QRect normal = AFenetre->isMaximized() ? AFenetre->normalGeometry() : AFenetre->geometry();
    AMagasin->Ecrire(placement_fenetres::Cle(ASousCles), AClasse + ASuffixe,
                     TextePlacement(AFenetre->isMaximized(), normal));
}

bool RestaurerPlacementFenetre(IMagasinPlacements* AMagasin, QWidget* AFenetre, const QString& AClasse,
                               TypePositionParDefaut APosition, const QStringList& ASousCles, const QString& ASuffixe,
                               QWidget* AFichePrincipale) {
    if (!AMagasin || !AFenetre) return false;
    bool applique = false;
    bool maximise = false;
    QRect normal;
    const QRect bureau = placement_fenetres::Bureau();
    if (LirePlacement(AMagasin->Lire(placement_fenetres::Cle(ASousCles), AClasse + ASuffixe), maximise, normal) &&
        (maximise || (normal & bureau) == normal)) {
        AFenetre->setGeometry(normal);
        if (maximise) AFenetre->showMaximized();
        applique = true;
    }
    if (applique || APosition == ppAucune) return applique;
    const QSize taille = AFenetre->size();
    QPoint coin(0, 0);
    QRect autour;
    switch (APosition) {
    case ppCentreEcran:
        autour = placement_fenetres::Ecran();
        break;
    case ppCentreBureau:
        autour = bureau;
        break;
    case ppCentreFichePrincipale:
    case ppCentreProprietaire: {
        QWidget* fiche = APosition == ppCentreProprietaire && AFenetre->parentWidget() ? AFenetre->parentWidget()->window()
                                                                                        : AFichePrincipale;
        autour = fiche ? fiche->geometry() : placement_fenetres::Ecran();
        break;
    }
    default:
        break;
    }
    if (autour.isValid()) {
        coin = QPoint(autour.left() + (autour.width() - taille.width()) / 2,
                      autour.top() + (autour.height() - taille.height()) / 2);
        if (APosition != ppCentreBureau) coin = QPoint(std::max(coin.x(), bureau.left()), std::max(coin.y(), bureau.top()));
    }
    AFenetre->move(coin);
    return false;
}
