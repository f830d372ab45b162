#include "ui/controls/VqLabelElide.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

TVqLabelElide::TVqLabelElide(Qt::TextElideMode AMode, QWidget* AParent) : QLabel(AParent), FMode(AMode) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void TVqLabelElide::SetTexteEntier(const QString& ATexte) {
    FTexte = ATexte;
    updateGeometry();
    Afficher();
}

QSize TVqLabelElide::minimumSizeHint() const {
    const QSize taille = QLabel::minimumSizeHint();
    return {std::min(taille.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()), taille.height()};
}

QSize TVqLabelElide::sizeHint() const {
    const QFontMetrics mesure(font());
    return {mesure.horizontalAdvance(FTexte) + 2 * margin() + 2, QLabel::sizeHint().height()};
}

void TVqLabelElide::resizeEvent(QResizeEvent* AEvent) {
    QLabel::resizeEvent(AEvent);
    Afficher();
}

void TVqLabelElide::showEvent(QShowEvent* AEvent) {
    QLabel::showEvent(AEvent);
    Afficher();
}

void TVqLabelElide::changeEvent(QEvent* AEvent) {
    QLabel::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange) Afficher();
}

void TVqLabelElide::Afficher() {
    const int place = contentsRect().width() - 2 * margin();
    const QString affiche = !isVisible() || fontMetrics().horizontalAdvance(FTexte) <= place
                                ? FTexte
                                : fontMetrics().elidedText(FTexte, FMode, place);
    if (affiche != text()) setText(affiche);
    setToolTip(affiche == FTexte ? QString() : FTexte);
}
