#include "ui/controls/VqCustomCheckBox.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>

namespace {

const TObjetSkin& SkinCaseACocher() { return TVqbsSkinData::Standard().Objet(QStringLiteral("checkbox")); }

void Cadre(QPainter& APainter, const QRect& ARect, const QColor& ACouleur) {
    APainter.fillRect(ARect.x(), ARect.y(), ARect.width(), 1, ACouleur);
    APainter.fillRect(ARect.x(), ARect.y() + ARect.height() - 1, ARect.width(), 1, ACouleur);
    APainter.fillRect(ARect.x(), ARect.y(), 1, ARect.height(), ACouleur);
    APainter.fillRect(ARect.x() + ARect.width() - 1, ARect.y(), 1, ARect.height(), ACouleur);
}

} // namespace

TVqCustomCBRB::TVqCustomCBRB(QWidget* AParent) : QWidget(AParent) {
    const TJeuxCouleurs& defaut = JeuCouleurs(JeuCouleursDefaut);
    FCouleurCoche = defaut.CouleurFoncee;
    FCouleurCadre = defaut.CouleurMoyen1;
    FCouleurBoite = DepuisQColor(SkinCaseACocher().Couleur(QStringLiteral("interieur")));
    FCouleurInactive = defaut.CouleurMoyen1;
    FCouleurEnfoncement = defaut.CouleurMoyen1;
    FColor = defaut.CouleurLight;
    setFocusPolicy(Qt::StrongFocus);
    setFont(TVqbsSkinData::Standard().GetPolice(0));
    resize(SkinCaseACocher().Entier(QStringLiteral("largeur")), SkinCaseACocher().Entier(QStringLiteral("hauteur")));
    FConstruction = false;
}

TVqCustomCBRB::~TVqCustomCBRB() { FDestruction = true; }

void TVqCustomCBRB::SetChecked(bool AValue) {
    if (AValue == FChecked && FState != cbGrayed) return;
    SetCheckedSansClic(AValue);
    Changed();
}

void TVqCustomCBRB::SetCheckedSansClic(bool AValue) {
    if (AValue == FChecked && FState != cbGrayed) return;
    FChecked = AValue;
    FState = AValue ? cbChecked : cbUnchecked;
    update();
}

void TVqCustomCBRB::SetState(TCheckBoxState AValue) {
    if (FDestruction) return;
    FState = AValue;
    FChecked = AValue == cbChecked;
    update();
    Changed();
}

void TVqCustomCBRB::SetAutoSize(bool AValue) {
    FAutoSize = AValue;
    if (!FConstruction) Retailler();
}

void TVqCustomCBRB::SetWordWrap(bool AValue) {
    if (AValue == FWordWrap) return;
    FWordWrap = AValue;
    if (!FConstruction) Retailler();
}

void TVqCustomCBRB::SetTransparent(bool AValue) {
    FTransparent = AValue;
    update();
}

void TVqCustomCBRB::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    if (FRaccourci) releaseShortcut(FRaccourci);
    const QKeySequence mnemonique = QKeySequence::mnemonic(ACaption);
    FRaccourci = mnemonique.isEmpty() ? 0 : grabShortcut(mnemonique);
    if (!FConstruction) Retailler();
    update();
}

void TVqCustomCBRB::SetCouleurCoche(TColor AColor) {
    FCouleurCoche = AColor;
    update();
}

void TVqCustomCBRB::SetCouleurEnfoncement(TColor AColor) {
    FCouleurEnfoncement = AColor;
    update();
}

void TVqCustomCBRB::SetColor(TColor AColor) {
    FColor = AColor;
    FParentColor = false;
    update();
}

void TVqCustomCBRB::SetParentColor(bool AValue) {
    FParentColor = AValue;
    update();
}

bool TVqCustomCBRB::EstFocusVisible() const { return focusPolicy() != Qt::NoFocus && hasFocus(); }

void TVqCustomCBRB::Click() {
    Toggle();
    update();
}

void TVqCustomCBRB::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton) FEnfonce = true;
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
    update();
    AEvent->accept();
}

// A double click is a second press: two clicks toggle twice.
void TVqCustomCBRB::mouseDoubleClickEvent(QMouseEvent* AEvent) { mousePressEvent(AEvent); }

void TVqCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvent) {
    const bool enfonce = FEnfonce;
    FEnfonce = false;
    update();
    if (enfonce && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint())) Click();
}

void TVqCustomCBRB::keyReleaseEvent(QKeyEvent* AEvent) {
    QWidget::keyReleaseEvent(AEvent);
    const int k = AEvent->key();
    if (AccepteClavier() && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && hasFocus() &&
        isEnabled() && !AEvent->isAutoRepeat()) {
        update();
        Click();
        AEvent->accept();
    }
}

void TVqCustomCBRB::focusInEvent(QFocusEvent* AEvent) {
    if (FDestruction) return;
    QWidget::focusInEvent(AEvent);
    update();
}

void TVqCustomCBRB::focusOutEvent(QFocusEvent* AEvent) {
    if (FDestruction) return;
    QWidget::focusOutEvent(AEvent);
    update();
}

void TVqCustomCBRB::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (FDestruction) return;
    if (AEvent->type() == QEvent::FontChange && !FConstruction) Retailler();
    if (AEvent->type() == QEvent::EnabledChange) update();
}

bool TVqCustomCBRB::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(AEvent)->shortcutId() == FRaccourci) {
        if (!isEnabled()) return false;
        if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::ShortcutFocusReason);
        Click();
        return true;
    }
    // Space and Enter toggle on release; their press must not reach the form (its default
    // button).
    if (AEvent->type() == QEvent::KeyPress && AccepteClavier()) {
        const int k = static_cast<QKeyEvent*>(AEvent)->key();
        if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
            AEvent->accept();
            return true;
        }
    }
    return QWidget::event(AEvent);
}

// --- TVqCustomCheckBox

TVqCustomCheckBox::TVqCustomCheckBox(QWidget* AParent)
    : TVqCustomCBRB(AParent), FHauteurBoite(SkinCaseACocher().Entier(QStringLiteral("boite"))),
      FLargeurBoite(FHauteurBoite), FHauteurCoche(SkinCaseACocher().Entier(QStringLiteral("marque"))),
      FLargeurCoche(FHauteurCoche) {}

void TVqCustomCheckBox::Changed() {
    if (OnClick) OnClick();
}

void TVqCustomCheckBox::Toggle() {
    if (!isEnabled()) return;
    switch (State()) {
    case cbUnchecked: SetState(AllowGrayed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
    update();
}

QSize TVqCustomCheckBox::MesurerTexte(int ADisponible) const {
    const QFontMetrics mesure(font());
    const int hW = mesure.height();
    const QString texte = TVqEcrireTexte::SansMnemonique(Caption());
    if (!WordWrap()) return {mesure.horizontalAdvance(texte), hW};
    const QRect r = mesure.boundingRect(QRect(0, 0, std::max(1, ADisponible), 100000), Qt::TextWordWrap, texte);
    return {std::min(r.width(), ADisponible), std::max(hW, texte.isEmpty() ? 0 : r.height())};
}

bool TVqCustomCheckBox::CaptionCoupee() const {
    if (Caption().isEmpty()) return false;
    // The room paintEvent draws the caption in, beside the box.
    const int place = width() - FLargeurBoite - 12;
    const QFontMetrics mesure(font());
    const QString texte = TVqEcrireTexte::SansMnemonique(Caption());
    const QRect r = WordWrap() ? mesure.boundingRect(QRect(0, 0, std::max(1, place), 100000), Qt::TextWordWrap, texte)
                               : QRect(0, 0, mesure.horizontalAdvance(texte), mesure.height());
    return r.width() > place || r.height() > height() - 2;
}

void TVqCustomCheckBox::Retailler() {
    if (AutoSize()) {
        const int vide = Caption().isEmpty() ? 12 : 0;
        int largeur = width();
        int th;
        if (WordWrap()) {
            const int a = width() + vide - FLargeurBoite - 14;
            th = MesurerTexte(a).height();
        } else {
            const QSize t = MesurerTexte(0);
            th = t.height();
            largeur = t.width() + FLargeurBoite - vide + 14;
        }
        resize(largeur, std::max(FHauteurBoite, th + 2) + 4);
    }
    update();
}

void TVqCustomCheckBox::paintEvent(QPaintEvent*) {
    if (FDessinEnCours) return;
    FDessinEnCours = true;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(font());
        const QFontMetrics mesure(font());
        const int top = (mesure.height() + 6 - FHauteurBoite) / 2;
        const bool vide = Caption().isEmpty();
        const QSize texte = MesurerTexte(width() - FLargeurBoite - 12);
        const int th = texte.height();
        const int H = std::max(FHauteurBoite, th + 2) + 4;
        const int W = texte.width() + FLargeurBoite - (vide ? 12 : 0) + 14;
        if (Transparent())
            TVqDessinerObjet::DoTrans(p, this);
        else
            p.fillRect(rect(), FParentColor && parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                              : VersQColor(FColor));
        const bool actif = isEnabled();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRect boite = rtl ? QRect(width() - FLargeurBoite - 1, top, FLargeurBoite, FHauteurBoite)
                                : QRect(1, top, FLargeurBoite, FHauteurBoite);
        Cadre(p, boite, VersQColor(actif ? FCouleurCadre : FCouleurInactive));
        const QRect interieur = boite.adjusted(1, 1, -1, -1);
        if (FEnfonce)
            p.fillRect(interieur, VersQColor(FCouleurEnfoncement));
        else if (actif)
            p.fillRect(interieur, VersQColor(FCouleurBoite));
        if (State() != cbUnchecked) {
            const int x = boite.x() + (FLargeurBoite - FLargeurCoche) / 2, y = top + (FHauteurBoite - FHauteurCoche) / 2;
            const QRect marque(x, y, FLargeurCoche, FHauteurCoche);
            const TColor couleur = actif ? FCouleurCoche : FCouleurInactive;
            if (State() == cbChecked) {
                p.fillRect(marque, VersQColor(couleur));
            } else {
                p.end();
                TVqDessinerObjet::DessinerHachures(image, marque, 1, 3, couleur);
                p.begin(&image);
                p.setFont(font());
            }
        }
        p.setPen(actif ? palette().color(QPalette::WindowText) : VersQColor(FCouleurInactive));
        const int m = th < height() ? (height() - th) / 2 : 1;
        const QRect zone = rtl ? QRect(6, m, width() - FLargeurBoite - 12, height() - 1 - m)
                               : QRect(FLargeurBoite + 6, m, width() - 12 - FLargeurBoite, height() - 1 - m);
        const int format = Qt::TextShowMnemonic | Qt::AlignTop | (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
                           (rtl ? Qt::AlignRight : Qt::AlignLeft);
        p.drawText(zone, format, Caption());
        if (EstFocusVisible()) {
            const int y0 = height() < H ? 1 : (height() - H) / 2 + 2;
            const int y1 = height() < H ? height() - 1 : (height() + H) / 2 - 2;
            const int x0 = rtl ? width() - std::min(W, width()) + 5 : 0;
            const int x1 = rtl ? width() : std::min(W, width()) + (vide ? 6 : 0) - 5;
            DessinerCadrePointille(p, QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1), DepuisQColor(p.pen().color()), true);
        }
    }
    QPainter(this).drawImage(0, 0, image);
    FDessinEnCours = false;
}

// --- TVqSkinCheckBox

TVqSkinCheckBox::TVqSkinCheckBox(QWidget* AParent) : TVqCustomCheckBox(AParent), TAvecSkinnable(this) {
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
}

void TVqSkinCheckBox::AppliquerSkin(TVqbsSkinData* ASkin) {
    const TJeuxCouleurs& jeu = ASkin->SkinJeuxCouleurs();
    if (!FParentColor) FColor = jeu.CouleurLight;
    FCouleurCoche = jeu.CouleurFoncee;
    FCouleurEnfoncement = jeu.CouleurMoyen1;
    if (FVqSkinInformations.GetUseSkinFont()) ASkin->DonnerPolice(*this, 1, true);
    update();
}

void TVqSkinCheckBox::showEvent(QShowEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomCheckBox::showEvent(AEvent);
}

void TVqSkinCheckBox::paintEvent(QPaintEvent* AEvent) {
    FVqSkinInformations.InitSiNecessaire();
    TVqCustomCheckBox::paintEvent(AEvent);
}
