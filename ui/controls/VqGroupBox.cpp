#include "ui/controls/VqGroupBox.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const TObjetSkin& SkinGroupe() { return TVqbsSkinData::Standard().Objet(QStringLiteral("groupbox")); }

} // namespace

void TVqTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
    TransmettreActivation(FParent, AActivation);
    if (AActivation && FSurActivation) FSurActivation(FParent);
    if (FParent) FParent->update();
}

void TVqTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                      std::span<QWidget* const> AExclus) {
    if (!AControl) return;
    for (QWidget* enfant : AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (enfant->isWindow()) continue;
        if (std::find(AExclus.begin(), AExclus.end(), enfant) != AExclus.end()) continue;
        enfant->setEnabled(AActivation);
        if (!dynamic_cast<ITransmetteurActivable*>(enfant)) TransmettreActivation(enfant, AActivation);
    }
}

// --- TVqCustomGroupBox

TVqCustomGroupBox::TVqCustomGroupBox(QWidget* AParent)
    : QWidget(AParent), TAvecArrondi(this), FCouleurInactive(JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1),
      FTransmetteur(this) {
    setFont(SkinGroupe().Police(QStringLiteral("police")));
    FArrondi.SetRayonCourbure(SkinGroupe().Entier(QStringLiteral("rayon")));
    FArrondi.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
    FArrondi.SetParentRayonCourbure(true);
    FArrondi.SetParentCoinsArrondis(true);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(uint32_t(SkinGroupe().Entier(QStringLiteral("largeurBordure"))));
    FArrondi.SetMAJRegion(true);
    FArrondi.GetCouleurBordure().SetCouleur(true, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    FArrondi.GetCouleurBordure().SetCouleur(false, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    SetBorderWidth(SkinGroupe().Entier(QStringLiteral("bordure")));
}

void TVqCustomGroupBox::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TVqCustomGroupBox::SetBorderWidth(int AValue) {
    FBorderWidth = std::max(AValue, int(FArrondi.GetLargeurBordure()) + int(std::lround(FArrondi.GetRayonCourbure() * 0.3)));
    MettreAJourMarges();
}

int TVqCustomGroupBox::HauteurTitre() const { return QFontMetrics(font()).height(); }

void TVqCustomGroupBox::MettreAJourMarges() {
    setContentsMargins(FBorderWidth, FBorderWidth + HauteurTitre(), FBorderWidth, FBorderWidth);
}

void TVqCustomGroupBox::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::FontChange) MettreAJourMarges();
    // Its own value changed (not one inherited from a parent that hands it down itself).
    if (AEvent->type() == QEvent::EnabledChange && FGestionActivation) {
        const bool propre = !parentWidget() || parentWidget()->isEnabled();
        if (propre || !isEnabled()) MAJActivationDesDescandants(isEnabled());
    }
}

void TVqCustomGroupBox::resizeEvent(QResizeEvent* AEvent) {
    FArrondi.SetMAJRegion(true);
    QWidget::resizeEvent(AEvent);
}

void TVqCustomGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int th = HauteurTitre();
    const QColor fond = palette().color(QPalette::Window);
    p.fillRect(QRect(0, 0, width(), th + FBorderWidth), fond);
    // The frame line starts at mid-height of the caption.
    const QRect cadre(0, th / 2 + 3, width(), height() - (th / 2 + 3));
    FArrondi.AppliquerArrondis(false, p, FRegion, cadre, true);
    if (FCaption.isEmpty()) return;
    p.setFont(font());
    const QFontMetrics mesure(font());
    QRect texte(0, 0, mesure.horizontalAdvance(FCaption) + 4, th);
    if (layoutDirection() == Qt::RightToLeft) texte.moveRight(cadre.right());
    p.fillRect(texte, fond);
    p.setPen(isEnabled() ? QColor(Qt::black) : VersQColor(FCouleurInactive));
    p.drawText(texte, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

// --- TVqSkinGroupBox

TVqSkinGroupBox::TVqSkinGroupBox(QWidget* AParent) : TVqCustomGroupBox(AParent), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqSkinGroupBox::AppliquerSkin(TVqbsSkinData* ASkin) {
    FArrondi.GetCouleurBordure().SetCouleur(true, ASkin->SkinJeuxCouleurs().CouleurMoyen1);
    if (FVqSkinInformations.GetUseSkinFont()) ASkin->DonnerPolice(*this, 4, false);
    update();
}

void TVqSkinGroupBox::paintEvent(QPaintEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomGroupBox::paintEvent(AEvent);
}

bool TVqSkinGroupBox::event(QEvent* AEvent) {
    const bool fait = TVqCustomGroupBox::event(AEvent);
    if ((AEvent->type() == QEvent::ParentChange && parentWidget()) || AEvent->type() == QEvent::Show)
        FVqSkinInformations.InitSiNecessaire();
    return fait;
}
