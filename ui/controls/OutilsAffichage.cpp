#include "ui/controls/OutilsAffichage.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinData.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const TObjetSkin& Charte() { return TVqbsSkinData::Standard().Objet(QStringLiteral("charte")); }

int Largeur(const QFontMetrics* AMesure, const QString& ATexte) { return AMesure->horizontalAdvance(ATexte); }

} // namespace

int TVqRetaillageObjet::LargeurTexteSelonPolice(const QFont& AFont, const QString& ATexte) {
    return QFontMetrics(AFont).horizontalAdvance(ATexte);
}

int TVqRetaillageObjet::HauteurTexteSelonPolice(const QFont& AFont, const QString& ATexte) {
    return QFontMetrics(AFont).boundingRect(ATexte).height();
}

void TVqRetaillageObjet::RetaillerBoutonPourTexte(QPushButton& ABouton, const QString& ATexte, bool ASelonCharte) {
    if (!ASelonCharte) {
        ABouton.resize(LargeurTexteSelonPolice(ABouton.font(), ATexte), ABouton.height());
        return;
    }
    const TObjetSkin& charte = Charte();
    ABouton.setFont(charte.Police(QStringLiteral("police")));
    const int w = LargeurTexteSelonPolice(ABouton.font(), ATexte);
    ABouton.resize(std::max(w, charte.Entier(QStringLiteral("boutonLargeurTexteMin"))) +
                       charte.Entier(QStringLiteral("boutonMarge")),
                   charte.Entier(QStringLiteral("boutonHauteur")));
}

void TVqRetaillageObjet::RetaillerComboFonctionContenu(QComboBox& ACombo, bool ASelonCharte) {
    const TObjetSkin& charte = Charte();
    int hauteur = ACombo.height();
    if (ASelonCharte) {
        ACombo.setFont(charte.Police(QStringLiteral("policeListe")));
        hauteur = charte.Entier(QStringLiteral("listeHauteur"));
    }
    const QFontMetrics mesure(ACombo.font());
    int w = ACombo.currentIndex() < 0 ? mesure.horizontalAdvance(ACombo.currentText()) : 0;
    for (int i = 0; i < ACombo.count(); ++i) w = std::max(w, mesure.horizontalAdvance(ACombo.itemText(i)));
    ACombo.resize(w + charte.Entier(QStringLiteral("listeMarge")), hauteur);
}

void TVqDessinerObjet::DoTrans(QPainter& ACanvas, QWidget* AControl) {
    QWidget* parent = AControl ? AControl->parentWidget() : nullptr;
    if (!parent) return;
    const QRect zone = AControl->geometry().intersected(parent->rect());
    if (zone.isEmpty()) return;
    // The parent paints into a picture of its own: painting it straight into the control's
    // painter would nest two paints of one device.
    QPixmap fond(zone.size());
    fond.fill(parent->palette().color(parent->backgroundRole()));
    parent->render(&fond, QPoint(), QRegion(zone), QWidget::DrawWindowBackground);
    ACanvas.drawPixmap(zone.topLeft() - AControl->pos(), fond);
}

void TVqDessinerObjet::DrawGradient(QPainter& ACanvas, const QRect& ARect, bool AHorizontal,
                                    const std::vector<TColor>& AColors) {
    if (AColors.size() < 2) return;
    const int w = ARect.width(), h = ARect.height();
    QLinearGradient degrade(0, 0, AHorizontal ? w : 0, AHorizontal ? 0 : h);
    const double n = double(AColors.size() - 1);
    for (size_t i = 0; i < AColors.size(); ++i) degrade.setColorAt(double(i) / n, VersQColor(AColors[i]));
    // Coordinates from the painter's origin: the rectangle gives only its size.
    ACanvas.fillRect(QRect(0, 0, w, h), degrade);
}

void TVqDessinerObjet::DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                                        TColor ACouleur) {
    if (ARect.left() < 0 || ARect.top() < 0 || AEspacement < 0 || AEpaisseur < 0) return;
    QPainter peintre(&ABitmap);
    const QColor couleur = VersQColor(ACouleur);
    const int right = ARect.x() + ARect.width(), bottom = ARect.y() + ARect.height();
    for (int y = ARect.top(); y < bottom; ++y) {
        const int k = (y - ARect.top() + 1) % (AEspacement + 1);
        for (int x = ARect.left(); x < std::min(right, ARect.left() + k); ++x) peintre.fillRect(x, y, 1, 1, couleur);
        int x = ARect.left() + k;
        while (x < right) {
            x += AEpaisseur;
            for (int i = 0; i < AEspacement && x < right; ++i, ++x) peintre.fillRect(x, y, 1, 1, couleur);
            if (AEpaisseur == 0 && AEspacement == 0) break;
        }
    }
}

void TVqEcrireTexte::AfficherChaineDansCanvas(QPainter& ACanvas, const QRect& ARect, const QString& AText,
                                              int AFormat) {
    QRect rect = ARect;
    int format = AFormat;
    if ((format & Qt::AlignHCenter) && rect.width() + 1 < ACanvas.fontMetrics().horizontalAdvance(AText) + 4) {
        rect.adjust(3, 0, -3, 0);
        format = (format & ~Qt::AlignHCenter) | Qt::AlignLeft;
    }
    if (!(format & Qt::TextWordWrap)) format |= Qt::TextSingleLine;
    // Without mnemonic processing: the text shows every "&".
    ACanvas.drawText(rect, format, AText);
}

QString TVqEcrireTexte::EspacesInsecables(const QString& ATexte) {
    QString texte = ATexte;
    for (int i = 0; i < texte.size(); ++i) {
        if (texte[i] != u' ') continue;
        const bool avantSigne = i + 1 < texte.size() && QStringView(u"?!:;\u00BB").contains(texte[i + 1]);
        const bool apresGuillemet = i > 0 && texte[i - 1] == u'\u00AB';
        if (avantSigne || apresGuillemet) texte[i] = QChar(0x00A0);
    }
    return texte;
}

QString TVqEcrireTexte::DoublerEperluette(const QString& ACaption) {
    QString s = ACaption;
    return s.replace(u'&', QStringLiteral("&&"));
}

QString TVqEcrireTexte::SansMnemonique(const QString& ACaption) {
    QString s;
    for (qsizetype i = 0; i < ACaption.size(); ++i) {
        if (ACaption[i] == u'&' && i + 1 < ACaption.size()) ++i;
        s += ACaption[i];
    }
    return s;
}

void TVqEcrireTexte::Truncate(QString& AChaine, const QFontMetrics* AMesure, int ATaille,
                              const QString& AStrAAjouterSiDepassement) {
    if (AChaine.isEmpty() || !AMesure) return;
    if (ATaille <= 0) {
        AChaine.clear();
        return;
    }
    QString s = AChaine, t = AChaine;
    while (!s.isEmpty() && Largeur(AMesure, t) >= ATaille) {
        s.chop(1);
        t = s + AStrAAjouterSiDepassement;
    }
    if (!s.isEmpty()) AChaine = t;
}

QString TVqEcrireTexte::TruncatePath(const QString& APath, const QFontMetrics* AMesure, int ATaille,
                                     QChar ASeparateur) {
    if (!AMesure || Largeur(AMesure, APath) <= ATaille) return APath;
    // Positions are 0-based here. The root: a network path ("\\server\" or "//server/") runs
    // to just after its third separator, an absolute path of this system to just after its
    // first character, any other to just after its first separator.
    qsizetype racine = 0;
    if (APath.startsWith(QString(2, ASeparateur))) {
        qsizetype n = 0, i = 0;
        for (; i < APath.size() && n < 3; ++i)
            if (APath[i] == ASeparateur) ++n;
        racine = i;
    } else {
        const qsizetype premier = APath.indexOf(ASeparateur);
        racine = premier < 0 ? 0 : premier + 1;
    }
    const qsizetype d = APath.lastIndexOf(ASeparateur);
    const qsizetype e = d > racine ? APath.lastIndexOf(ASeparateur, d - 1) : -1;
    qsizetype fin = e - 1;
    if (e <= racine || fin - racine <= 3) fin = d - 1;
    if (d <= racine || fin - racine <= 3) return APath;
    // Before the "...": the path up to 3 characters before the cut; after it, from the cut's
    // separator on (the last folder and the file name).
    QString avant = APath.left(fin - 2), apres = APath.mid(fin + 1);
    const QString points = QStringLiteral("...");
    while (Largeur(AMesure, avant + points + apres) >= ATaille && avant.size() > racine) avant.chop(1);
    while (Largeur(AMesure, avant + points + apres) >= ATaille && !apres.isEmpty()) apres.remove(0, 1);
    return avant + points + apres;
}

void DessinerFondParent(QPainter& ACanvas, QWidget* AControl) { TVqDessinerObjet::DoTrans(ACanvas, AControl); }

void CalculerDispositionBouton(int ALayout, const QRect& ARect, int AGw, int AGh, int ATw, int ATh, int AMargin,
                               int ASpacing, QPoint& AGlyph, QPoint& ATexte) {
    const int left = ARect.x(), top = ARect.y(), right = ARect.x() + ARect.width(),
              bottom = ARect.y() + ARect.height();
    const int cx = left + ARect.width() / 2, cy = top + ARect.height() / 2;
    const int hw = (ATw + AGw + ASpacing) / 2, hh = (ATh + AGh + ASpacing) / 2;
    const int m = AMargin, s = ASpacing;
    const bool centre = AMargin == -1;
    switch (ALayout) {
    case 0:
        AGlyph = centre ? QPoint(cx - hw, cy - AGh / 2) : QPoint(left + m, cy - AGh / 2);
        ATexte = centre ? QPoint(cx + hw - ATw, cy - ATh / 2) : QPoint(AGlyph.x() + AGw + s, cy - ATh / 2);
        break;
    case 1:
        AGlyph = centre ? QPoint(cx + hw - AGw, cy - AGh / 2) : QPoint(right - AGw - m, cy - AGh / 2);
        ATexte = centre ? QPoint(cx - hw, cy - ATh / 2) : QPoint(AGlyph.x() - s - ATw, cy - ATh / 2);
        break;
    case 2:
        AGlyph = centre ? QPoint(cx - AGw / 2, cy - hh) : QPoint(cx - AGw / 2, top + m);
        ATexte = centre ? QPoint(cx - ATw / 2, cy + hh - ATh) : QPoint(cx - ATw / 2, AGlyph.y() + AGh + s);
        break;
    case 3:
        AGlyph = centre ? QPoint(cx - AGw / 2, cy + hh - AGh) : QPoint(cx - AGw / 2, bottom - AGh - m);
        ATexte = centre ? QPoint(cx - ATw / 2, cy - hh) : QPoint(cx - ATw / 2, AGlyph.y() - s - ATh);
        break;
    default: break;
    }
}

void DessinerGlyphEtTexte(QPainter& ACanvas, const QRect& ARect, int AMargin, bool AEnfonce, int AEtatGlyph,
                          int ANumGlyphs, const QImage& AGlyph, const QString& ACaption, int ALayout, int ASpacing) {
    const int n = std::max(1, ANumGlyphs);
    const int gw = AGlyph.isNull() ? 0 : AGlyph.width() / n, gh = AGlyph.isNull() ? 0 : AGlyph.height();
    const QRect mesure = ACanvas.fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, ACaption);
    const int tw = ACaption.isEmpty() ? 0 : mesure.width(), th = ACaption.isEmpty() ? 0 : mesure.height();
    QPoint glyphe, texte;
    CalculerDispositionBouton(ALayout, ARect, gw, gh, tw, th, AMargin, ACaption.isEmpty() ? 0 : ASpacing, glyphe,
                              texte);
    if (AEnfonce) {
        glyphe += QPoint(1, 1);
        texte += QPoint(1, 1);
    }
    if (!ACaption.isEmpty())
        ACanvas.drawText(QRect(texte.x(), texte.y(), tw + 2, th), Qt::AlignCenter | Qt::TextShowMnemonic, ACaption);
    if (gw > 0) {
        const int etat = std::clamp(AEtatGlyph, 1, n);
        ACanvas.drawImage(glyphe, AGlyph, QRect((etat - 1) * gw, 0, gw, gh));
    }
}

void DessinerCadrePointille(QPainter& ACanvas, const QRect& ARect, TColor ACouleur, bool ADebutTrace) {
    if (ARect.width() <= 0 || ARect.height() <= 0) return;
    const int l = ARect.x(), t = ARect.y(), r = ARect.x() + ARect.width(), b = ARect.y() + ARect.height();
    const QColor couleur = VersQColor(ACouleur);
    bool dessiner = ADebutTrace;
    const auto point = [&](int x, int y) {
        if (dessiner) ACanvas.fillRect(x, y, 1, 1, couleur);
        dessiner = !dessiner;
    };
    for (int x = l; x < r; ++x) point(x, t);
    for (int y = t; y < b; ++y) point(r, y);
    for (int x = r; x > l; --x) point(x, b);
    for (int y = b; y > t; --y) point(l, y);
}

namespace {
constexpr const char* cProprieteSuperpose = "tlxSuperpose";
} // namespace

void MarquerSuperpose(QWidget& AWidget) { AWidget.setProperty(cProprieteSuperpose, true); }
bool EstSuperpose(const QWidget& AWidget) { return AWidget.property(cProprieteSuperpose).toBool(); }

QRegion RegionRectangleArrondi(int ALeft, int ATop, int ARight, int ABottom, int AEllipse) {
    // The system's rounded rectangle stops one pixel short of Right and Bottom: the callers'
    // Right + 1 and Bottom + 1 give the rectangle itself, and an outline drawn along the
    // region's edge stays on the control.
    --ARight;
    --ABottom;
    QRegion region;
    const double rayon = std::max(0, AEllipse) / 2.0;
    for (int y = ATop; y < ABottom; ++y) {
        const double cy = y + 0.5;
        double dy = 0;
        if (cy < ATop + rayon)
            dy = ATop + rayon - cy;
        else if (cy > ABottom - rayon)
            dy = cy - (ABottom - rayon);
        if (dy > rayon) continue;
        const double dx = dy > 0 ? rayon - std::sqrt(rayon * rayon - dy * dy) : 0;
        const int xl = int(std::ceil(ALeft + dx - 0.5)), xr = int(std::floor(ARight - dx - 0.5));
        if (xr >= xl) region += QRect(xl, y, xr - xl + 1, 1);
    }
    return region;
}

QRegion RegionControleSkin(const QWidget& AControl, int AForme) {
    const int w = AControl.width(), h = AControl.height();
    if (AForme == 0) return RegionRectangleArrondi(0, 0, w + 1, h + 1, 5);
    QRegion region(0, 0, w, h);
    if (AForme != 1) return region;
    const QRect coupes[] = {{0, 0, 2, 1},         {0, 1, 1, 1},         {0, h - 2, 1, 1},     {0, h - 1, 2, 1},
                            {w - 3, 0, 3, 1},     {w - 2, 1, 2, 1},     {w - 1, 2, 1, 1},     {w - 1, h - 3, 1, 1},
                            {w - 2, h - 2, 2, 1}, {w - 3, h - 1, 3, 1}};
    for (const QRect& coupe : coupes) region -= coupe;
    return region;
}
