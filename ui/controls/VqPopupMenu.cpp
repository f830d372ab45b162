#include "ui/controls/VqPopupMenu.h"

#include "foundation/graphics/UtilitairesCouleur.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqStyleSkin.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

const char* const ProprieteClic = "tlxMenuClic";
// Where an item's sub-menu arrow lies, from the item's right end.
constexpr int cLargeurFlecheSousMenu = 12;

TColor Couleur(const TObjetSkin& AObjet, const char16_t* AClef) {
    return DepuisQColor(AObjet.Couleur(QString::fromUtf16(AClef)));
}

QString SansEperluettes(QString ATexte) {
    ATexte.remove(u'&');
    return ATexte;
}

// A colour with its HSL saturation and luminance moved by the given points (percent). A grey
// stays grey: its hue (0) would turn red with any saturation.
TColor DeplacerHSL(TColor ACouleur, double ASaturation, double ALuminance) {
    double h, s, l;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, h, s, l);
    const double saturation = s == 0 ? 0 : std::clamp(s + ASaturation, 0.0, 100.0);
    return TUtilitairesCouleur::HSLtoRGB(h, saturation, std::clamp(l + ALuminance, 0.0, 100.0));
}

} // namespace

TVqPopupMenu::TVqPopupMenu(QWidget* AParent) : QMenu(AParent) {
    const TObjetSkin& m = TVqbsSkinData::Standard().Objet(QStringLiteral("menu"));
    MenuItemHeight = m.Entier(QStringLiteral("hauteurElement"));
    SeparatorHeight = m.Entier(QStringLiteral("hauteurSeparateur"));
    BarWidth = m.Entier(QStringLiteral("largeurBarre"));
    RayonCourbure = m.Entier(QStringLiteral("rayon"));
    BarColor = Couleur(m, u"couleurBarre");
    Color = Couleur(m, u"couleur");
    EndGradientColor = Couleur(m, u"couleurFin");
    SeparatorColor = Couleur(m, u"couleurSeparateur");
    CheckedColor = Couleur(m, u"couleurCoche");
    SelectedBorderColor = Couleur(m, u"couleurBordureSelection");
    SelectedColor = Couleur(m, u"couleurSelection");
    SelectedFontColor = Couleur(m, u"couleurTexteSelection");
    FontColor = Couleur(m, u"couleurTexte");
    DisabledFontColor = Couleur(m, u"couleurInactif");
    BorderColor = Couleur(m, u"couleurBordure");
    Police = m.Police(QStringLiteral("police"));
    FontMenuTitre = m.Police(QStringLiteral("policeTitre"));
    // Flat: no frame of the window system; what the rounded outline leaves out is transparent.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    TVqStyleSkin::Appliquer(this);
}

QAction* TVqPopupMenu::AjouterElement(const QString& ACaption, std::function<void()> AOnClick) {
    if (ACaption == u"-") return addSeparator();
    if (!AOnClick) return addAction(ACaption);
    QAction* action = CreerElement(ACaption, std::move(AOnClick), this);
    addAction(action);
    return action;
}

QAction* TVqPopupMenu::CreerElement(const QString& ACaption, std::function<void()> AOnClick, QObject* AProprietaire) {
    auto* action = new QAction(ACaption, AProprietaire);
    action->setProperty(ProprieteClic, true);
    if (AOnClick) connect(action, &QAction::triggered, action, [AOnClick] { AOnClick(); });
    return action;
}

bool TVqPopupMenu::EstSeparateur(const QAction* AAction) { return AAction->isSeparator(); }

void TVqPopupMenu::CopierApparence(const TVqPopupMenu& ASource) {
    MenuItemHeight = ASource.MenuItemHeight;
    SeparatorHeight = ASource.SeparatorHeight;
    BarWidth = ASource.BarWidth;
    BarColor = ASource.BarColor;
    Color = ASource.Color;
    EndGradientColor = ASource.EndGradientColor;
    SeparatorColor = ASource.SeparatorColor;
    CheckedColor = ASource.CheckedColor;
    SelectedBorderColor = ASource.SelectedBorderColor;
    SelectedColor = ASource.SelectedColor;
    SelectedFontColor = ASource.SelectedFontColor;
    FontColor = ASource.FontColor;
    BorderColor = ASource.BorderColor;
    DisabledFontColor = ASource.DisabledFontColor;
    FlatMenu = ASource.FlatMenu;
    UseSystemFont = ASource.UseSystemFont;
    RayonCourbure = ASource.RayonCourbure;
    Degrade = ASource.Degrade;
    Police = ASource.Police;
    FontMenuTitre = ASource.FontMenuTitre;
    update();
}

bool TVqPopupMenu::EstTitre(const QAction* AAction) {
    return !AAction->isSeparator() && !AAction->menu() && !AAction->property(ProprieteClic).toBool();
}

QPoint TVqPopupMenu::PositionPopup(const QPoint& APoint, const QRect& AEcran) const {
    if (!PositionnementLikeBarMenu) return APoint;
    const int largeur = sizeHint().width();
    if (APoint.x() + largeur > AEcran.x() + AEcran.width()) return QPoint(AEcran.x() + AEcran.width() - largeur, APoint.y());
    return APoint;
}

void TVqPopupMenu::Popup(int X, int Y) {
    if (OnInitBeforePopup) OnInitBeforePopup(this);
    FEnCours = true;
    struct TFin {
        TVqPopupMenu* Menu;
        ~TFin() {
            Menu->FEnCours = false;
            if (Menu->OnPopupClosed) Menu->OnPopupClosed(Menu);
        }
    } fin{this};
    QScreen* ecran = QGuiApplication::screenAt(QPoint(X, Y));
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    exec(PositionPopup(QPoint(X, Y), ecran ? ecran->availableGeometry() : QRect()));
}

QFont TVqPopupMenu::PoliceElement(const QAction* AAction) const {
    if (EstTitre(AAction)) return FontMenuTitre;
    return UseSystemFont ? TMenuUtilitaires::Menu_GetSystemFont() : Police;
}

QSize TVqPopupMenu::TailleElement(const QAction* AAction) const {
    const QList<QAction*> liste = actions();
    const bool premier = !liste.isEmpty() && liste.front() == AAction;
    const int hauteur = (AAction->isSeparator() ? SeparatorHeight : MenuItemHeight) + (premier ? 4 : 0);
    const QFontMetrics mesure(PoliceElement(AAction));
    const int largeur = mesure.horizontalAdvance(SansEperluettes(AAction->text())) +
                        mesure.horizontalAdvance(AAction->shortcut().toString(QKeySequence::NativeText)) +
                        std::max(BarWidth, AAction->isCheckable() ? 13 + 6 : 0) + 20 +
                        (AAction->menu() ? cLargeurFlecheSousMenu : 0);
    return {largeur, hauteur};
}

void TVqPopupMenu::initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const {
    QMenu::initStyleOption(AOption, AAction);
    FActionMesuree = AAction;
}

void TVqPopupMenu::resizeEvent(QResizeEvent* AEvent) {
    QMenu::resizeEvent(AEvent);
    // The rounded outline is the window's shape too: without a compositing window manager a
    // translucent window's transparent corners show black.
    if (FlatMenu && RayonCourbure > 0)
        setMask(RegionRectangleArrondi(0, 0, width() + 1, height() + 1, 2 * RayonCourbure) +
                QRegion(0, 0, RayonCourbure, RayonCourbure));
    else
        clearMask();
}

void TVqPopupMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (FlatMenu && RayonCourbure > 0) {
        QPainterPath contour;
        contour.setFillRule(Qt::WindingFill); // the square corner and the rounded shape overlap
        const QRectF r = rect();
        contour.addRoundedRect(r, RayonCourbure, RayonCourbure);
        contour.addRect(QRectF(r.left(), r.top(), RayonCourbure, RayonCourbure));
        p.setClipPath(contour.simplified());
    }
    p.fillRect(rect(), VersQColor(Degrade ? EndGradientColor : Color));
    const QList<QAction*> liste = actions();
    FCochable = std::any_of(liste.begin(), liste.end(), [](QAction* a) { return a->isCheckable(); });
    for (QAction* action : liste) {
        if (!action->isVisible()) continue;
        const QRect r = actionGeometry(action);
        if (r.isEmpty()) continue;
        DessinerElement(p, action, r, action == activeAction(), action == liste.front());
    }
}

void TVqPopupMenu::DessinerElement(QPainter& p, QAction* AAction, QRect ARect, bool ASelectionne, bool APremier) {
    const bool ltr = layoutDirection() == Qt::LeftToRight;
    const bool titre = EstTitre(AAction);
    const int iw = AAction->icon().isNull() ? 0 : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    int bw = BarWidth;
    if (bw < iw) bw = iw + 2;
    // A menu with ticked items keeps its texts clear of the check mark (13 pixels from left + 4).
    if (FCochable && bw < 13 + 6) bw = 13 + 6;
    p.save();
    p.translate(ARect.topLeft());
    QRect r(0, 0, ARect.width(), ARect.height());
    if (APremier && Degrade) TVqDessinerObjet::DrawGradient(p, r, true, {Color, EndGradientColor});
    if (APremier) r.setTop(r.top() + 4);
    const auto fond = [&] {
        const QRect barre = ltr ? QRect(r.left(), r.top(), bw, r.height()) : QRect(r.right() + 1 - bw, r.top(), bw, r.height());
        if (bw > 0) TMenuUtilitaires::Menu_DrawBackGround(p, barre, BarColor);
        if (Degrade) {
            p.save();
            p.translate(0, r.top());
            TVqDessinerObjet::DrawGradient(p, QRect(0, 0, r.width(), r.height()), true, {Color, EndGradientColor});
            p.restore();
        } else {
            TMenuUtilitaires::Menu_DrawBackGround(
                p, ltr ? r.adjusted(bw, 0, 0, 0) : r.adjusted(0, 0, -bw, 0), Color);
        }
    };
    if (AAction->isSeparator()) {
        fond();
        TMenuUtilitaires::Menu_DrawLineItem(p, r, ltr, bw, SeparatorColor);
        p.restore();
        return;
    }
    if (ASelectionne && AAction->isEnabled() && !titre) {
        TMenuUtilitaires::Menu_DrawBackGround(p, r, SelectedColor);
        TMenuUtilitaires::Menu_DrawBorder(p, r, SelectedBorderColor);
    } else {
        fond();
    }
    QString texte = OnCustomText ? OnCustomText(AAction) : AAction->text();
    QFont police = PoliceElement(AAction);
    int format = Qt::AlignVCenter | Qt::TextSingleLine;
    QColor couleur;
    QRect zone = ltr ? QRect(r.left() + bw + 4, r.top(), r.width() - bw - 4, r.height())
                     : QRect(r.left(), r.top(), r.width() - bw - 4, r.height());
    if (titre) {
        texte = SansEperluettes(texte);
        format |= Qt::AlignHCenter;
        couleur = VersQColor(FontColor);
        zone = r;
    } else {
        couleur = VersQColor(!AAction->isEnabled() ? DisabledFontColor
                             : ASelectionne        ? SelectedFontColor
                             : OnCustomFontColorNonSelected ? OnCustomFontColorNonSelected(AAction)
                                                            : FontColor);
        if (!ASelectionne && OnCustomStyleColorNonSelected) {
            const TFontStyles styles = OnCustomStyleColorNonSelected(AAction);
            if (styles.Contains(fsBold)) police.setBold(true);
            if (styles.Contains(fsItalic)) police.setItalic(true);
            if (styles.Contains(fsUnderline)) police.setUnderline(true);
            if (styles.Contains(fsStrikeOut)) police.setStrikeOut(true);
        } else if (AAction == defaultAction()) {
            police.setBold(true);
        }
        format |= (ltr ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextShowMnemonic;
    }
    p.setFont(police);
    p.setPen(couleur);
    p.drawText(zone, format, texte);
    if (!titre && AAction->menu()) {
        // The sub-menu's arrow, pointing where it opens.
        const int x = ltr ? r.right() + 1 - cLargeurFlecheSousMenu : r.left() + cLargeurFlecheSousMenu;
        const int y = r.top() + r.height() / 2;
        const int d = ltr ? 4 : -4;
        QPainterPath fleche;
        fleche.moveTo(x, y - 4);
        fleche.lineTo(x + d, y);
        fleche.lineTo(x, y + 4);
        fleche.closeSubpath();
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(fleche, couleur);
        p.restore();
    }
    const QString raccourci = AAction->shortcut().toString(QKeySequence::NativeText);
    if (!titre && !raccourci.isEmpty()) {
        const int w = p.fontMetrics().horizontalAdvance(raccourci);
        p.drawText(ltr ? QRect(r.right() + 1 - w - 16, r.top(), w, r.height()) : QRect(r.left() + 16, r.top(), w, r.height()),
                   Qt::AlignVCenter | Qt::TextSingleLine, raccourci);
    }
    const int x0 = ltr ? r.left() + 4 : r.right() + 1 - 20;
    if (AAction->isChecked()) {
        if (!AAction->icon().isNull()) {
            p.fillRect(QRect(x0 - 2, r.top() + 1, iw + 4, r.height() - 2), VersQColor(CheckedColor));
        } else {
            // The check mark: 13 x 13, in the text's colour.
            QPainterPath coche;
            coche.moveTo(x0 + 2, r.top() + 3 + 6);
            coche.lineTo(x0 + 5, r.top() + 3 + 9);
            coche.lineTo(x0 + 11, r.top() + 3 + 2);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(AAction->isEnabled() ? couleur : VersQColor(DisabledFontColor), 2));
            p.drawPath(coche);
        }
    }
    if (!AAction->icon().isNull())
        AAction->icon().paint(&p, QRect(x0, r.top() + (r.height() - iw) / 2, iw, iw), Qt::AlignCenter,
                              AAction->isEnabled() ? QIcon::Normal : QIcon::Disabled);
    p.restore();
}

bool TVqSkinPopupMenu::PrendreCouleursSkin() {
    QWidget* controle = parentWidget();
    TVqbsSkinData* skin = nullptr;
    if (!controle || !TOutilSkinnable::ChercherSkinData(controle, skin) || !skin) {
        // Never the menu's own defaults (black on dark green): the skin's colours still.
        PrendreCouleurs(FSkin ? *FSkin : TVqbsSkinData::ParDefaut());
        return false;
    }
    PrendreCouleurs(*skin);
    return true;
}

void TVqSkinPopupMenu::PrendreCouleurs(const TVqbsSkinData& ASkin) {
    const TJeuxCouleurs& jeu = ASkin.SkinJeuxCouleurs();
    if (Degrade) {
        Color = BarColor = DeplacerHSL(jeu.CouleurLight, -30, -7);
        EndGradientColor = DeplacerHSL(jeu.CouleurMoyen1, 30, 7);
    } else {
        Color = BarColor = jeu.CouleurMoyen1;
    }
    BarWidth = TVqbsSkinData::Standard().Objet(QStringLiteral("menu")).Entier(QStringLiteral("largeurBarreSkin"));
    SelectedColor = jeu.CouleurFoncee;
    SelectedBorderColor = jeu.CouleurMoyen1;
    SeparatorColor = jeu.CouleurFoncee;
    update();
}

void TVqSkinPopupMenu::Popup(int X, int Y) {
    PrendreCouleursSkin();
    TVqPopupMenu::Popup(X, Y);
}

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
    ACanvas.fillRect(ARect, VersQColor(AColor));
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
    const QColor c = VersQColor(AColor);
    ACanvas.fillRect(ARect.x(), ARect.y(), ARect.width(), 1, c);
    ACanvas.fillRect(ARect.x(), ARect.bottom(), ARect.width(), 1, c);
    ACanvas.fillRect(ARect.x(), ARect.y(), 1, ARect.height(), c);
    ACanvas.fillRect(ARect.right(), ARect.y(), 1, ARect.height(), c);
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, bool AGaucheADroite, int ALargeurBarre,
                                         TColor AColor) {
    const int y = (ARect.top() + ARect.top() + ARect.height()) / 2;
    const int right = ARect.x() + ARect.width();
    ACanvas.setPen(VersQColor(AColor));
    if (AGaucheADroite)
        ACanvas.drawLine(ARect.left() + ALargeurBarre + 4, y, right - 2, y);
    else
        ACanvas.drawLine(ARect.left() + 2, y, right - ALargeurBarre - 4, y);
}

QFont TMenuUtilitaires::Menu_GetSystemFont() { return QApplication::font("QMenu"); }

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const QMenu* AMenu) {
    if (!AMenu) return 0;
    const QList<QAction*> liste = AMenu->actions();
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i]->isVisible()) return i;
    return 0;
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const QMenu* AMenu) {
    if (!AMenu) return 0;
    const QList<QAction*> liste = AMenu->actions();
    for (int i = int(liste.size()) - 1; i >= 0; --i)
        if (liste[i]->isVisible()) return i;
    return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const QMenu* AMenu, const QAction* AAction) {
    if (!AMenu || !AAction || !AAction->isVisible()) return false;
    const QList<QAction*> liste = AMenu->actions();
    const qsizetype i = liste.indexOf(const_cast<QAction*>(AAction));
    for (qsizetype j = i + 1; j < liste.size(); ++j)
        if (liste[j]->isVisible()) return false;
    return i >= 0;
}
