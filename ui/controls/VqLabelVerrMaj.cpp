#include "ui/controls/VqLabelVerrMaj.h"

#include "foundation/text/ChainesRessources.h"
#include "ui/controls/EtatVerrMaj.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

TLX_RESOURCESTRING(VqLabelVerrMaj, RS_VerrMajActive, u"La touche Verr. Maj. est active")

namespace {

const TObjetSkin& SkinVerrMaj() { return TVqbsSkinData::Standard().Objet(QStringLiteral("verrmaj")); }

} // namespace

TVqLabelVerrMaj::TVqLabelVerrMaj(QWidget* AParent)
    : QWidget(AParent),
      FImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, SkinVerrMaj().NomImage())),
      FTimer(new QTimer(this)) {
    setFont(SkinVerrMaj().Police(QStringLiteral("police")));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, SkinVerrMaj().Couleur(QStringLiteral("couleur")));
    setPalette(p);
    Retailler();
    FTimer->setInterval(SkinVerrMaj().Entier(QStringLiteral("periode")));
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { MettreAJour(); });
    FTimer->start();
    MettreAJour();
}

QString TVqLabelVerrMaj::Texte() { return QString::fromStdU16String(String(RS_VerrMajActive)); }

void TVqLabelVerrMaj::MettreAJour() {
    const bool active = VerrMajActive();
    if (active) Retailler();
    if (isHidden() == active) setVisible(active);
}

void TVqLabelVerrMaj::Retailler() {
    const QFontMetrics mesure(font());
    resize(FImage.width() + mesure.horizontalAdvance(Texte()) + 2, std::max(height(), mesure.height()));
}

void TVqLabelVerrMaj::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange) Retailler();
}

void TVqLabelVerrMaj::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    const QFontMetrics mesure(font());
    const int th = mesure.height(), tw = mesure.horizontalAdvance(Texte());
    const int c = height() - th / 2;
    QRect image, texte;
    int alignement;
    if (layoutDirection() == Qt::RightToLeft) {
        image = QRect(QPoint(width() - FImage.width() - 2, c - height() / 2), QPoint(width() - 1, c + height() / 2));
        texte = QRect(QPoint(std::max(0, image.left() - tw), height() - th), QPoint(image.left(), height()));
        alignement = Qt::AlignRight;
    } else {
        image = QRect(QPoint(0, c - height() / 2), QPoint(FImage.width() + 2, c + height() / 2));
        texte = QRect(QPoint(image.right(), height() - th), QPoint(image.right() + tw, height()));
        alignement = Qt::AlignLeft;
    }
    if (autoFillBackground()) p.fillRect(rect(), palette().window());
    p.drawImage(image.topLeft(), FImage);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(texte, alignement | Qt::AlignVCenter | Qt::TextSingleLine, Texte());
}
