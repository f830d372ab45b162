#include "ui/controls/VqGaugeInfinie.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// The program may carry a picture for the gauge; without one the gauge draws its squares.
QImage ImageJaugeInfinie() {
    const QString chemin = QStringLiteral(":/tlx/images/ImageJaugeInfinie.png");
    return QFile::exists(chemin) ? QImage(chemin) : QImage();
}

} // namespace

TVqGaugeInfinie::TVqGaugeInfinie(QWidget* AParent) : QWidget(AParent), FAnimation(new QTimer(this)) {
    FAnimation->setInterval(IntervalleAnimation);
    QObject::connect(FAnimation, &QTimer::timeout, this, [this] { DessinerEtape(); });
    resize(100, 17);
    SetPicture(ImageJaugeInfinie());
}

int TVqGaugeInfinie::PositionDepart() const {
    return 2 - FNbImage * (FLargeurCarre + 2);
}

void TVqGaugeInfinie::SetCouleur(TColor AValeur) {
    if (AValeur == FCouleur) return;
    FCouleur = AValeur;
    if (FChangeCouleurPicture && !FPicture.isNull()) RecolorerImage();
}

void TVqGaugeInfinie::SetNbImage(int AValeur) {
    if (AValeur == FNbImage) return;
    FNbImage = AValeur;
    if (!FBande.isNull()) ConstruireBande();
}

void TVqGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
    if (AValeur == FChangeCouleurPicture) return;
    FChangeCouleurPicture = AValeur;
    if (!FPicture.isNull()) RecolorerImage();
}

void TVqGaugeInfinie::SetPicture(const QImage& AImage) {
    FPicture = AImage;
    if (FPicture.isNull()) {
        FBande = QImage();
        return;
    }
    setFixedHeight(FPicture.height() + 4);
    ConstruireBande();
}

void TVqGaugeInfinie::ConstruireBande() {
    const int largeur = FPicture.width();
    FBande = QImage(std::max(1, FNbImage * (largeur + 2) - 2), FPicture.height(), QImage::Format_ARGB32);
    FBande.fill(Qt::transparent);
    QPainter p(&FBande);
    for (int i = 0; i < FNbImage; ++i) p.drawImage(i * (largeur + 2), 0, FPicture);
}

void TVqGaugeInfinie::RecolorerImage() {
    const TColor dominante = CouleurDominante(FPicture);
    if (dominante == FCouleur) return;
    TBitmapChangeColor changeur;
    changeur.SetTransparentColor(CouleurTransparente);
    changeur.AjouterCouleursEnCorrespondance(dominante, FCouleur);
    ChangerImage(changeur, FPicture);
    ConstruireBande();
}

bool TVqGaugeInfinie::EnMarche() const {
    return FAnimation->isActive();
}

void TVqGaugeInfinie::Demarrer() {
    FHauteurCarre = FLargeurCarre = std::max(1, height() - 4);
    FPosition = PositionDepart();
    FAnimation->start();
}

void TVqGaugeInfinie::Arreter() {
    FAnimation->stop();
    FPosition = 2;
    update();
}

void TVqGaugeInfinie::DessinerEtape() {
    ++FPosition;
    // Painted at once, in one block: the operation keeps the main thread between two steps.
    repaint();
    if (FPosition >= width() - 2) FPosition = PositionDepart();
}

void TVqGaugeInfinie::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    if (StartAuto) Demarrer();
}

void TVqGaugeInfinie::hideEvent(QHideEvent* AEvent) {
    if (StartAuto) Arreter();
    QWidget::hideEvent(AEvent);
}

void TVqGaugeInfinie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    // The outline: a rounded frame of radius 2 in the colour set's middle shade.
    p.setPen(VersQColor(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen2));
    p.setBrush(VersQColor(CouleurFond));
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(1, 1, 2, 2);
    p.drawLine(1, h - 2, 2, h - 1);
    p.drawLine(w - 2, 1, w - 1, 2);
    p.drawLine(w - 2, h - 2, w - 1, h - 1);
    if (!EnMarche()) return;
    // The moving row, clipped to the inside of the frame.
    p.setClipRect(2, 2, w - 4, FHauteurCarre);
    p.translate(2, 2);
    if (FPicture.isNull()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(VersQColor(FCouleur));
        for (int i = 0; i < FNbImage; ++i) {
            const int x = i * FLargeurCarre + 2 * i + FPosition;
            p.drawRoundedRect(QRectF(x, 0, FLargeurCarre + 1, FHauteurCarre + 1), 2.5, 2.5);
        }
    } else if (!FBande.isNull()) {
        p.drawImage(FPosition, 0, FBande);
    }
}
