#include "ui/controls/VqFlatBoutonImage.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const TObjetSkin& SkinBouton() { return TVqbsSkinData::Standard().Objet(QStringLiteral("imagebutton")); }

} // namespace

TVqFlatBoutonImage::TVqFlatBoutonImage(QWidget* AParent)
    : QWidget(AParent), FTransparentColor(DepuisQColor(SkinBouton().Couleur(QStringLiteral("transparente")))) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFont(TVqbsSkinData::Standard().GetPolice(0));
    resize(SkinBouton().Entier(QStringLiteral("largeur")), SkinBouton().Entier(QStringLiteral("hauteur")));
}

void TVqFlatBoutonImage::SetImage(const QImage& AGraphic, TClasseGraphique) {
    if (AGraphic.isNull()) {
        FImage = QImage();
        FImageEtat = QImage();
    } else {
        // A PNG keeps its alpha: laid onto the transparent colour, its soft edges would keep a
        // fringe of that colour once the colour is made transparent again.
        FImage = AGraphic;
        resize(FImage.width() / 6, FImage.height());
        FImageEtat = QImage();
    }
    Reconstruire();
}

void TVqFlatBoutonImage::SetImageParNomRessource(const QString& ANom) {
    SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, ANom), TClasseGraphique::VqPngImage);
}

void TVqFlatBoutonImage::SetImageBitmapParNomRessource(const QString& ANom) {
    SetImage(CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, ANom), TClasseGraphique::Bitmap);
}

void TVqFlatBoutonImage::RechargerImage() {
    const QImage strip = FImage;
    SetImage(strip, TClasseGraphique::Bitmap);
}

int TVqFlatBoutonImage::NumeroImage() const {
    if (FInactif) return 1;
    if (FEnfonce) return FSurvole ? 5 : 3;
    if (FPresse) return 2;
    if (FSurvole) return 4;
    return 0;
}

void TVqFlatBoutonImage::Reconstruire() {
    if (FImage.isNull()) return;
    const int n = NumeroImage();
    const int w = width(), h = height();
    QImage etat(w, h, QImage::Format_ARGB32);
    etat.fill(Qt::transparent);
    QImage morceau = FImage.copy(n * (FImage.width() / 6), 0, FImage.width() / 6, FImage.height())
                         .convertToFormat(QImage::Format_ARGB32);
    if (FTransparent) {
        // The transparent colour of the strip lets the parent show through.
        const QRgb cle = VersQColor(FTransparentColor).rgb() | 0xFF000000u;
        for (int y = 0; y < morceau.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(morceau.scanLine(y));
            for (int x = 0; x < morceau.width(); ++x)
                if ((ligne[x] | 0xFF000000u) == cle && qAlpha(ligne[x]) == 255) ligne[x] = 0;
        }
    }
    {
        QPainter p(&etat);
        p.drawImage(QRect(0, 0, w, h), morceau);
        if (!FCaption.isEmpty()) {
            p.setFont(font());
            p.setPen(palette().color(QPalette::WindowText));
            TVqEcrireTexte::AfficherChaineDansCanvas(p, QRect(0, 0, w, h), FCaption, Qt::AlignCenter);
        }
    }
    FImageEtat = etat;
    update();
}

const QImage& TVqFlatBoutonImage::ImageAffichee() {
    if (FImageEtat.isNull()) Reconstruire();
    return FImageEtat;
}

void TVqFlatBoutonImage::paintEvent(QPaintEvent*) {
    if (FImageEtat.isNull()) Reconstruire();
    if (FImageEtat.isNull()) return;
    QPainter(this).drawImage(0, 0, FImageEtat);
}

void TVqFlatBoutonImage::SetDown(bool ADown) {
    if (FGroupIndex != 0 && ADown) {
        if (FEnfonce) return;
        FEnfonce = true;
        Reconstruire();
        SignalerGroupe();
    } else if (FEnfonce && !ADown) {
        FEnfonce = false;
        Reconstruire();
    }
}

void TVqFlatBoutonImage::SetTransparent(bool AValue) {
    if (AValue == FTransparent) return;
    FTransparent = AValue;
    FImageEtat = QImage();
    update();
}

void TVqFlatBoutonImage::SetTransparentColor(TColor AValue) {
    FTransparentColor = AValue;
    FImageEtat = QImage();
    update();
}

void TVqFlatBoutonImage::SetAllowAllUp(bool AValue) {
    if (AValue == FAllowAllUp) return;
    FAllowAllUp = AValue;
    SignalerGroupe();
}

void TVqFlatBoutonImage::SetCaption(const QString& AValue) {
    if (AValue == FCaption) return;
    FCaption = AValue;
    Reconstruire();
}

void TVqFlatBoutonImage::SignalerGroupe() {
    if (FGroupIndex == 0 || !parentWidget()) return;
    // The button has no meta-object of its own: its siblings are told apart by their type.
    for (QWidget* enfant : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* autre = dynamic_cast<TVqFlatBoutonImage*>(enfant); autre && autre != this) autre->BoutonPresse(*this);
}

void TVqFlatBoutonImage::BoutonPresse(const TVqFlatBoutonImage& AEmetteur) {
    if (AEmetteur.FGroupIndex != FGroupIndex) return;
    if (AEmetteur.FEnfonce && FEnfonce) {
        FEnfonce = false;
        Reconstruire();
    }
    FAllowAllUp = AEmetteur.FAllowAllUp;
}

void TVqFlatBoutonImage::Click() {
    if (FGroupIndex == 0)
        FEnfonce = false;
    else if (!FEnfonce)
        FEnfonce = true;
    else if (FAllowAllUp)
        FEnfonce = false;
    Reconstruire();
    SignalerGroupe();
    if (OnClick) OnClick();
}

void TVqFlatBoutonImage::enterEvent(QEnterEvent* AEvent) {
    QWidget::enterEvent(AEvent);
    FSurvole = true;
    Reconstruire();
    if (OnMouseEnter) OnMouseEnter();
}

void TVqFlatBoutonImage::leaveEvent(QEvent* AEvent) {
    QWidget::leaveEvent(AEvent);
    FSurvole = false;
    Reconstruire();
    if (OnMouseLeave) OnMouseLeave();
}

void TVqFlatBoutonImage::mousePressEvent(QMouseEvent* AEvent) {
    QWidget::mousePressEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton || !isEnabled() || FEnfonce) return;
    FPresse = true;
    FSurvole = false;
    FPressionIci = true;
    Reconstruire();
}

void TVqFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvent) {
    QWidget::mouseReleaseEvent(AEvent);
    const bool clic = AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    if (FPressionIci) {
        FPressionIci = false;
        FPresse = false;
        Reconstruire();
    }
    if (clic && isEnabled()) Click();
}

void TVqFlatBoutonImage::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        FInactif = !isEnabled();
        Reconstruire();
    }
}
