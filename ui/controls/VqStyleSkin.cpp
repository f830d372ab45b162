#include "ui/controls/VqStyleSkin.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

struct TElementSkin {
    const TObjetSkin* Objet = nullptr;
    const QImage* Image = nullptr;
    TVqbsSkinData* Skin = nullptr;
    explicit operator bool() const { return Objet && Image; }
};

TElementSkin Element(const QWidget* AWidget, const char16_t* ANom, const char16_t* AImage = u"image") {
    TElementSkin e;
    e.Skin = &TOutilSkinnable::SkinPourDessin(const_cast<QWidget*>(AWidget));
    e.Objet = e.Skin->ObjetSkin(QString::fromUtf16(ANom));
    if (e.Objet && e.Objet->Existe(QString::fromUtf16(AImage)))
        e.Image = e.Skin->ImageSkin(e.Objet->Texte(QString::fromUtf16(AImage)));
    return e;
}

QRect RectSkin(const TElementSkin& AE, const char16_t* AClef) { return AE.Objet->Rect(QString::fromUtf16(AClef)); }
QMargins MargesSkin(const TElementSkin& AE, const char16_t* AClef) { return AE.Objet->Marges(QString::fromUtf16(AClef)); }

bool Actif(const QStyleOption* AOption) { return AOption->state & QStyle::State_Enabled; }

} // namespace

void DessinerEtire(QPainter& APainter, const QRect& ACible, const QImage& AImage, const QRect& ASource,
                   const QMargins& AMarges) {
    if (ACible.isEmpty() || AImage.isNull()) return;
    const int l = std::min(AMarges.left(), ACible.width() / 2), r = std::min(AMarges.right(), ACible.width() / 2);
    const int t = std::min(AMarges.top(), ACible.height() / 2), b = std::min(AMarges.bottom(), ACible.height() / 2);
    const int xs[] = {ASource.left(), ASource.left() + AMarges.left(), ASource.right() + 1 - AMarges.right(),
                      ASource.right() + 1};
    const int ys[] = {ASource.top(), ASource.top() + AMarges.top(), ASource.bottom() + 1 - AMarges.bottom(),
                      ASource.bottom() + 1};
    const int xc[] = {ACible.left(), ACible.left() + l, ACible.right() + 1 - r, ACible.right() + 1};
    const int yc[] = {ACible.top(), ACible.top() + t, ACible.bottom() + 1 - b, ACible.bottom() + 1};
    APainter.save();
    APainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const QRect source(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            const QRect cible(xc[i], yc[j], xc[i + 1] - xc[i], yc[j + 1] - yc[j]);
            if (!source.isEmpty() && !cible.isEmpty()) APainter.drawImage(cible, AImage, source);
        }
    APainter.restore();
}

TVqStyleSkin::TVqStyleSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

TVqStyleSkin* TVqStyleSkin::Instance() {
    static QPointer<TVqStyleSkin> style;
    if (!style) {
        style = new TVqStyleSkin;
        style->setParent(qApp);
        qApp->installEventFilter(style);
    }
    return style;
}

bool TVqStyleSkin::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::Polish && AObjet->isWidgetType())
        if (auto* menu = qobject_cast<QMenu*>(AObjet); menu && menu->style() != this)
            // Over a skinned control or window: its menu is drawn in the skin's colours too.
            for (QWidget* sous = menu->parentWidget(); sous; sous = sous->parentWidget())
                if (sous->style() == this || dynamic_cast<ISkinnable*>(sous)) {
                    menu->setStyle(this);
                    break;
                }
    return QProxyStyle::eventFilter(AObjet, AEvent);
}

void TVqStyleSkin::Appliquer(QWidget* AWidget) {
    if (AWidget && AWidget->style() != Instance()) AWidget->setStyle(Instance());
}

void TVqStyleSkin::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                 const QWidget* AWidget) const {
    switch (AElement) {
    case PE_PanelLineEdit:
        if (const TElementSkin e = Element(AWidget, u"edit")) {
            const QRect r = AOption->rect;
            APainter->fillRect(r.adjusted(1, 1, -1, -1), e.Objet->Couleur(QStringLiteral("fond")));
            DessinerEtire(*APainter, r, *e.Image, RectSkin(e, Actif(AOption) ? u"normal" : u"inactif"), MargesSkin(e, u"marges"));
            return;
        }
        break;
    case PE_FrameLineEdit:
        if (Element(AWidget, u"edit")) return;
        break;
    case PE_PanelMenu:
    case PE_FrameMenu:
        // Qt's own menus (the library's paint themselves): the set's lightest shade, framed.
        if (!dynamic_cast<const TVqPopupMenu*>(AWidget)) {
            const TJeuxCouleurs& jeu = TOutilSkinnable::SkinPourDessin(const_cast<QWidget*>(AWidget)).SkinJeuxCouleurs();
            if (AElement == PE_PanelMenu) APainter->fillRect(AOption->rect, VersQColor(jeu.CouleurLight));
            APainter->setPen(VersQColor(jeu.CouleurMoyen1));
            APainter->drawRect(AOption->rect.adjusted(0, 0, -1, -1));
            return;
        }
        break;
    default: break;
    }
    QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

void TVqStyleSkin::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                               const QWidget* AWidget) const {
    switch (AElement) {
    case CE_MenuItem:
        if (const auto* element = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
            element && !dynamic_cast<const TVqPopupMenu*>(AWidget)) {
            const TJeuxCouleurs& jeu = TOutilSkinnable::SkinPourDessin(const_cast<QWidget*>(AWidget)).SkinJeuxCouleurs();
            const QRect r = element->rect;
            if (element->menuItemType == QStyleOptionMenuItem::Separator) {
                APainter->fillRect(r, VersQColor(jeu.CouleurLight));
                APainter->fillRect(QRect(r.left() + 4, r.center().y(), r.width() - 8, 1), VersQColor(jeu.CouleurMoyen1));
                return;
            }
            const bool choisi = (element->state & State_Selected) && (element->state & State_Enabled);
            const QColor texteChoisi = TVqbsSkinData::Standard().Objet(QStringLiteral("menu")).Couleur(
                QStringLiteral("couleurTexteSelection"));
            APainter->fillRect(r, VersQColor(choisi ? jeu.CouleurFoncee : jeu.CouleurLight));
            QStyleOptionMenuItem texte = *element;
            texte.palette.setColor(QPalette::ButtonText, choisi ? texteChoisi : element->palette.color(QPalette::Text));
            texte.palette.setColor(QPalette::HighlightedText, texte.palette.color(QPalette::ButtonText));
            texte.palette.setColor(QPalette::Highlight, VersQColor(jeu.CouleurFoncee));
            texte.state &= ~State_Selected;
            texte.palette.setColor(QPalette::Window, VersQColor(jeu.CouleurLight));
            texte.palette.setColor(QPalette::WindowText, texte.palette.color(QPalette::ButtonText));
            texte.palette.setColor(QPalette::Text, texte.palette.color(QPalette::ButtonText));
            QProxyStyle::drawControl(CE_MenuItem, &texte, APainter, AWidget);
            return;
        }
        break;
    case CE_ProgressBarGroove:
        if (const TElementSkin e = Element(AWidget, u"gauge")) {
            DessinerEtire(*APainter, AOption->rect, *e.Image, RectSkin(e, u"sillon"), MargesSkin(e, u"marges"));
            return;
        }
        break;
    case CE_ProgressBarContents:
        if (const TElementSkin e = Element(AWidget, u"gauge")) {
            const auto* barre = qstyleoption_cast<const QStyleOptionProgressBar*>(AOption);
            if (!barre || barre->maximum <= barre->minimum) return;
            const double part = double(barre->progress - barre->minimum) / (barre->maximum - barre->minimum);
            const QRect r = AOption->rect;
            const QRect plein(r.left(), r.top(), int(r.width() * std::clamp(part, 0.0, 1.0)), r.height());
            const auto* jauge = dynamic_cast<const TVqbsSkinGauge*>(AWidget);
            const QImage& image = jauge && !jauge->ImageProgression().isNull() ? jauge->ImageProgression() : *e.Image;
            DessinerEtire(*APainter, plein, image, RectSkin(e, u"progression"), MargesSkin(e, u"marges"));
            return;
        }
        break;
    case CE_ProgressBarLabel:
        if (const TElementSkin e = Element(AWidget, u"gauge")) {
            const auto* barre = qstyleoption_cast<const QStyleOptionProgressBar*>(AOption);
            if (barre && barre->textVisible) {
                APainter->setPen(e.Objet->Couleur(QStringLiteral("texte")));
                APainter->drawText(AOption->rect, Qt::AlignCenter, barre->text);
            }
            return;
        }
        break;
    default: break;
    }
    QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
}

void TVqStyleSkin::drawComplexControl(ComplexControl AControl, const QStyleOptionComplex* AOption,
                                      QPainter* APainter, const QWidget* AWidget) const {
    switch (AControl) {
    case CC_ComboBox:
        if (const TElementSkin e = Element(AWidget, u"combobox")) {
            const bool actif = Actif(AOption);
            const QRect r = AOption->rect;
            APainter->fillRect(r.adjusted(1, 1, -1, -1), e.Objet->Couleur(QStringLiteral("fond")));
            DessinerEtire(*APainter, r, *e.Image, RectSkin(e, actif ? u"normal" : u"inactif"), MargesSkin(e, u"marges"));
            const TElementSkin b = Element(AWidget, u"combobox", u"bouton");
            if (b.Image) {
                const bool enfonce = AOption->activeSubControls & SC_ComboBoxArrow && AOption->state & State_Sunken;
                const bool survol = AOption->state & State_MouseOver;
                const char16_t* etat = !actif ? u"boutonInactif" : enfonce ? u"boutonEnfonce"
                                                               : survol    ? u"boutonActive"
                                                                           : u"boutonNormal";
                DessinerEtire(*APainter, subControlRect(CC_ComboBox, AOption, SC_ComboBoxArrow, AWidget), *b.Image,
                              RectSkin(b, etat), MargesSkin(b, u"boutonMarges"));
            }
            return;
        }
        break;
    case CC_ScrollBar:
        if (const TElementSkin e = Element(AWidget, u"scrollbar")) {
            const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(AOption);
            if (!barre) break;
            const bool horizontal = barre->orientation == Qt::Horizontal;
            const bool actif = Actif(AOption);
            DessinerEtire(*APainter, AOption->rect, *e.Image, RectSkin(e, u"sillon"), MargesSkin(e, u"sillonMarges"));
            const auto piece = [&](SubControl ASub, const char16_t* ANormal, const char16_t* AActive) {
                const QRect r = subControlRect(CC_ScrollBar, AOption, ASub, AWidget);
                const bool survol = (AOption->activeSubControls & ASub) && (AOption->state & State_Sunken);
                // A disabled bar shows its arrows as they are and its handle as the groove.
                const bool poignee = ASub == SC_ScrollBarSlider;
                DessinerEtire(*APainter, r, *e.Image,
                              RectSkin(e, !actif && poignee ? u"curseurInactif" : survol && actif ? AActive : ANormal),
                              MargesSkin(e, ASub == SC_ScrollBarSlider ? u"curseurMarges" : u"flecheMarges"));
            };
            if (barre->maximum > barre->minimum) piece(SC_ScrollBarSlider, u"curseur", u"curseurActif");
            piece(SC_ScrollBarSubLine, horizontal ? u"flecheGauche" : u"flecheHaut",
                  horizontal ? u"flecheGaucheActive" : u"flecheHautActive");
            piece(SC_ScrollBarAddLine, horizontal ? u"flecheDroite" : u"flecheBas",
                  horizontal ? u"flecheDroiteActive" : u"flecheBasActive");
            return;
        }
        break;
    case CC_Slider:
        if (const TElementSkin e = Element(AWidget, u"slider")) {
            const QRect sillon = subControlRect(CC_Slider, AOption, SC_SliderGroove, AWidget);
            const QRect poignee = subControlRect(CC_Slider, AOption, SC_SliderHandle, AWidget);
            const QRect source = RectSkin(e, u"sillon");
            const QRect s(sillon.left(), sillon.center().y() - source.height() / 2, sillon.width(), source.height());
            DessinerEtire(*APainter, s, *e.Image, source, MargesSkin(e, u"sillonMarges"));
            const bool survol = AOption->activeSubControls & SC_SliderHandle;
            DessinerEtire(*APainter, poignee, *e.Image, RectSkin(e, survol ? u"curseurActif" : u"curseur"), MargesSkin(e, u"curseurMarges"));
            return;
        }
        break;
    default: break;
    }
    QProxyStyle::drawComplexControl(AControl, AOption, APainter, AWidget);
}

QRect TVqStyleSkin::subControlRect(ComplexControl AControl, const QStyleOptionComplex* AOption, SubControl ASub,
                                   const QWidget* AWidget) const {
    if (AControl == CC_ComboBox && Element(AWidget, u"combobox")) {
        const QRect r = AOption->rect;
        const int cote = r.height() - 2;
        if (ASub == SC_ComboBoxArrow) return QRect(r.right() - cote, r.top() + 1, cote, cote);
        if (ASub == SC_ComboBoxEditField) return QRect(r.left() + 3, r.top() + 1, r.width() - cote - 5, r.height() - 2);
    }
    if (AControl == CC_Slider && Element(AWidget, u"slider") && ASub == SC_SliderHandle) {
        const TElementSkin e = Element(AWidget, u"slider");
        const QRect defaut = QProxyStyle::subControlRect(AControl, AOption, ASub, AWidget);
        const QSize taille = RectSkin(e, u"curseur").size();
        return QRect(defaut.center().x() - taille.width() / 2, AOption->rect.center().y() - taille.height() / 2,
                     taille.width(), std::min(taille.height(), AOption->rect.height()));
    }
    return QProxyStyle::subControlRect(AControl, AOption, ASub, AWidget);
}

int TVqStyleSkin::pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const {
    // The library's menus paint their whole window themselves.
    if ((AMetric == PM_MenuPanelWidth || AMetric == PM_MenuHMargin || AMetric == PM_MenuVMargin) &&
        dynamic_cast<const TVqPopupMenu*>(AWidget))
        return 0;
    // Qt's own menus get a frame of one pixel (PE_FrameMenu above).
    if (AMetric == PM_MenuPanelWidth && qobject_cast<const QMenu*>(AWidget)) return 1;
    if (AMetric == PM_ScrollBarExtent)
        if (const TElementSkin e = Element(AWidget, u"scrollbar"))
            return e.Objet->Entier(QStringLiteral("epaisseur"));
    if (AMetric == PM_SliderLength)
        if (const TElementSkin e = Element(AWidget, u"slider")) return RectSkin(e, u"curseur").width();
    return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
}

QSize TVqStyleSkin::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ASize,
                                     const QWidget* AWidget) const {
    if (AType == CT_MenuItem)
        if (const auto* menu = dynamic_cast<const TVqPopupMenu*>(AWidget); menu && menu->ActionMesuree())
            return menu->TailleElement(menu->ActionMesuree());
    return QProxyStyle::sizeFromContents(AType, AOption, ASize, AWidget);
}
