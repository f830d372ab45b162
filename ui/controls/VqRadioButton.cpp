#include "ui/controls/VqRadioButton.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <typeinfo>

namespace {

const TObjetSkin& SkinRadioBouton() { return TVqbsSkinData::Standard().Objet(QStringLiteral("radio")); }

} // namespace

TVqCustomRadioButton::TVqCustomRadioButton(QWidget* AParent)
    : TVqCustomCBRB(AParent), FDiametreCercle(SkinRadioBouton().Entier(QStringLiteral("cercle"))),
      FDiametrePoint(SkinRadioBouton().Entier(QStringLiteral("point"))) {
    setFont(SkinRadioBouton().Police(QStringLiteral("police")));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    // Arriving by the keyboard from a radio button of the plain class, as the system moves the
    // focus through a group, checks this one.
    FSuiviFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* AAvant, QWidget* AMaintenant) {
        if (AMaintenant == this && AAvant && AAvant != this && typeid(*AAvant) == typeid(TVqCustomRadioButton))
            Click();
    });
}

TVqCustomRadioButton::~TVqCustomRadioButton() { disconnect(FSuiviFocus); }

QSize TVqCustomRadioButton::MesuresTexte() const {
    const QFontMetrics mesure(font());
    const int hW = mesure.boundingRect(QStringLiteral("W")).height();
    const QString texte = TVqEcrireTexte::SansMnemonique(Caption());
    if (!WordWrap()) return {mesure.horizontalAdvance(texte), hW};
    const int t = width() - FDiametreCercle - 12;
    const QRect r = mesure.boundingRect(QRect(0, 0, std::max(1, t), 100000), Qt::TextWordWrap, texte);
    return {t, std::max(hW, texte.isEmpty() ? 0 : r.height())};
}

bool TVqCustomRadioButton::CaptionCoupee() const {
    if (Caption().isEmpty()) return false;
    // The room paintEvent draws the caption in, beside the circle.
    const int place = width() - FDiametreCercle - 12;
    const QFontMetrics mesure(font());
    const QString texte = TVqEcrireTexte::SansMnemonique(Caption());
    const QRect r = WordWrap() ? mesure.boundingRect(QRect(0, 0, std::max(1, place), 100000), Qt::TextWordWrap, texte)
                               : QRect(0, 0, mesure.horizontalAdvance(texte), MesuresTexte().height());
    return r.width() > place || r.height() > height() - 2;
}

void TVqCustomRadioButton::Changed() {
    if (!Checked()) return;
    setFocusPolicy(Qt::StrongFocus);
    if (parentWidget())
        for (QWidget* w : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (auto* autre = dynamic_cast<TVqCustomRadioButton*>(w);
                autre && autre != this && autre->FGroupeIndex == FGroupeIndex) {
                autre->SetChecked(false);
                autre->setFocusPolicy(Qt::NoFocus);
            }
    if (!FConstruction && OnClick) OnClick();
}

void TVqCustomRadioButton::Toggle() {
    if (!Checked()) SetChecked(true);
    update();
}

void TVqCustomRadioButton::Retailler() {
    if (AutoSize()) {
        const QSize t = MesuresTexte();
        resize(t.width() + FDiametreCercle + 12, std::max(FDiametreCercle, t.height() + 2) + 4);
    }
    update();
}

void TVqCustomRadioButton::paintEvent(QPaintEvent*) {
    if (FDessinEnCours) return;
    FDessinEnCours = true;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font());
        if (Transparent())
            TVqDessinerObjet::DoTrans(p, this);
        else
            p.fillRect(rect(), FParentColor && parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                              : VersQColor(FColor));
        const QFontMetrics mesure(font());
        const int hW = mesure.boundingRect(QStringLiteral("W")).height();
        const int y0 = (hW + 6 - FDiametreCercle) / 2;
        const QSize texte = MesuresTexte();
        const bool actif = isEnabled();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int xCercle = rtl ? width() - FDiametreCercle - 1 : 1;
        const QRectF cercle(xCercle + 0.5, y0 + 0.5, FDiametreCercle - 1, FDiametreCercle - 1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(VersQColor(actif ? FCouleurCadre : FCouleurInactive));
        if (FEnfonce)
            p.setBrush(VersQColor(FCouleurEnfoncement));
        else if (actif)
            p.setBrush(VersQColor(FCouleurBoite));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(cercle);
        if (State() == cbChecked) {
            const int x = rtl ? width() - FDiametreCercle + 2 : (FDiametreCercle - FDiametrePoint) / 2 + 1;
            p.setPen(Qt::NoPen);
            p.setBrush(VersQColor(actif ? FCouleurCoche : FCouleurInactive));
            p.drawEllipse(QRectF(x, y0 + (FDiametreCercle - FDiametrePoint) / 2, FDiametrePoint, FDiametrePoint));
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        const TColor inactif = rtl ? FCouleurInactive : FCouleurCadre;
        p.setPen(actif ? palette().color(QPalette::WindowText) : VersQColor(inactif));
        const int haut = texte.height() < height() ? (height() - texte.height()) / 2 : 1;
        const QRect zone = rtl ? QRect(6, haut, width() - FDiametreCercle - 12, height() - 1 - haut)
                               : QRect(FDiametreCercle + 6, haut, width() - FDiametreCercle - 12, height() - 1 - haut);
        const int format = Qt::TextShowMnemonic | Qt::AlignTop | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                           (rtl ? Qt::AlignRight : Qt::AlignLeft);
        p.drawText(zone, format, Caption());
        if (EstFocusVisible()) {
            const int f = std::max(FDiametreCercle, texte.height() + 2) + 4;
            const int w = std::min(texte.width() + FDiametreCercle + 12, width());
            const int y1 = height() < f ? 1 : (height() - f) / 2 + 2;
            const int y2 = height() < f ? height() - 1 : (height() + f) / 2 - 2;
            const int x1 = rtl ? width() - w + 5 : 0;
            const int x2 = rtl ? width() : w - 5;
            DessinerCadrePointille(p, QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), DepuisQColor(p.pen().color()), true);
        }
    }
    QPainter(this).drawImage(0, 0, image);
    FDessinEnCours = false;
}

// --- TVqSkinRadioButton

TVqSkinRadioButton::TVqSkinRadioButton(QWidget* AParent) : TVqCustomRadioButton(AParent), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqSkinRadioButton::AppliquerSkin(TVqbsSkinData* ASkin) {
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    if (!FParentColor) FColor = jeu.CouleurLight;
    FCouleurCoche = jeu.CouleurFoncee;
    if (FVqSkinInformations.GetUseSkinFont()) ASkin->DonnerPolice(*this, 0, true);
    update();
}

void TVqSkinRadioButton::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomRadioButton::showEvent(AEvent);
}

void TVqSkinRadioButton::paintEvent(QPaintEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomRadioButton::paintEvent(AEvent);
}
