#include "printing/rapports/DessinImp.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <numbers>

QString EnQString(const String& s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

namespace {

// Saves the painter's pen, brush and font for the scope.
class TEtatPinceau {
public:
    explicit TEtatPinceau(QPainter& p) : FPainter(p) { p.save(); }
    ~TEtatPinceau() { FPainter.restore(); }

private:
    QPainter& FPainter;
};

int32_t Hauteur(const QPainter& c) { return c.font().pixelSize() > 0 ? c.font().pixelSize() : QFontMetrics(c.font()).height(); }
void SetHauteur(QPainter& c, int32_t h) {
    QFont f = c.font();
    f.setPixelSize(std::max(h, 1));
    c.setFont(f);
}

String Tronquer(QPainter& c, const String& t, int32_t ALongueur, const String& ACoupure) {
    const QFontMetrics m(c.font());
    const QString texte = EnQString(t);
    if (m.horizontalAdvance(texte) <= ALongueur) return t;
    // Characters go whole, as a reader sees them: half of a surrogate pair (an emoji, an
    // ideograph of the supplementary planes) was written as a replacement character.
    const QString coupure = EnQString(ACoupure);
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, texte);
    caracteres.toEnd();
    qsizetype fin = texte.size();
    while (fin > 0) {
        fin = std::max<qsizetype>(caracteres.toPreviousBoundary(), 0);
        if (m.horizontalAdvance(texte.left(fin) + coupure) <= ALongueur) break;
    }
    return t.substr(0, size_t(fin)) + ACoupure;
}

// Where the text's last character starts, as a reader sees it: a surrogate pair, or a letter
// with its combining accents (names typed or imported decomposed), never cut in two.
size_t DebutDernierCaractere(const String& ATexte) {
    const QString texte = EnQString(ATexte);
    QTextBoundaryFinder caracteres(QTextBoundaryFinder::Grapheme, texte);
    caracteres.toEnd();
    const qsizetype debut = caracteres.toPreviousBoundary();
    return debut > 0 ? size_t(debut) : 0;
}

int32_t Droite(const QRect& r) {
    return r.left() + r.width();
}
int32_t Bas(const QRect& r) {
    return r.top() + r.height();
}

// Rounded to the nearest, ties to even.
int32_t Arrondi(double v) {
    return int32_t(std::nearbyint(v));
}

// The text with its reference point (the top left corner of its first character, unturned) at
// (x, y), turned ADegres counter-clockwise.
void EcrireTourne(QPainter& c, double x, double y, double ADegres, const String& ATexte) {
    c.save();
    c.translate(x, y);
    c.rotate(-ADegres);
    c.drawText(QPointF(0, QFontMetricsF(c.font()).ascent()), EnQString(ATexte));
    c.restore();
}

// A font's size in whole points on the canvas's device, and the pixel height of a size.
double ResolutionY(const QPainter& c) {
    return c.device() ? c.device()->logicalDpiY() : 96.0;
}
int32_t Points(const QPainter& c, int32_t AHauteur) {
    return Arrondi(AHauteur * 72.0 / ResolutionY(c));
}

String Rogner(const String& s) {
    size_t d = 0, f = s.size();
    while (d < f && s[d] < 33) ++d;
    while (f > d && s[f - 1] < 33) --f;
    return s.substr(d, f - d);
}

} // namespace

TypeResolution TConvertisseurUnitesImp::ResolutionEcran() {
    if (QGuiApplication::instance())
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return {int32_t(std::lround(s->logicalDotsPerInchX())), int32_t(std::lround(s->logicalDotsPerInchY()))};
    return {96, 96};
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(const QPaintDevice* ASortie)
    : TConversionsUnitesImp(ASortie ? TypeResolution{ASortie->logicalDpiX(), ASortie->logicalDpiY()} : ResolutionEcran(),
                            ResolutionEcran()) {}

void TDessinImp::EncadrerRect(QPainter& c, const QRect& r, TypeTraitsCellule t) {
    if (t.Contains(impTraitCadre)) {
        c.drawPolyline(QPolygon({r.topLeft(), QPoint(r.left() + r.width(), r.top()),
                                 QPoint(r.left() + r.width(), r.top() + r.height()), QPoint(r.left(), r.top() + r.height()),
                                 r.topLeft()}));
        return;
    }
    const int32_t droite = r.left() + r.width(), bas = r.top() + r.height();
    if (t.Contains(impTraitHaut)) c.drawLine(r.left(), r.top(), droite, r.top());
    if (t.Contains(impTraitDroite)) c.drawLine(droite, r.top(), droite, bas);
    if (t.Contains(impTraitBas)) c.drawLine(droite, bas, r.left(), bas);
    if (t.Contains(impTraitGauche)) c.drawLine(r.left(), bas, r.left(), r.top());
}

void TDessinImp::PeindreRect(QPainter& c, const QRect& r, QColor AColor) { c.fillRect(r, AColor); }

void TDessinImp::PeindreRect(QPainter& c, const QRect& r, QColor AColor, int32_t AEpaisseurBord) {
    c.fillRect(QRect(r.left(), r.top(), r.width() + AEpaisseurBord, r.height() + AEpaisseurBord), AColor);
}

void TDessinImp::TracerTrait(QPainter& c, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    c.drawLine(X1, Y1, X2, Y2);
}

void TDessinImp::TracerTraitDeCouleur(QPainter& c, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                      QColor ACouleur, Qt::PenStyle AStyle) {
    const QPen avant = c.pen();
    QPen p = avant;
    p.setColor(ACouleur);
    p.setStyle(AStyle);
    c.setPen(p);
    c.drawLine(X1, Y1, X2, Y2);
    c.setPen(avant);
}

void TDessinImp::TracerHachureRect(QPainter& c, const QRect& r, int32_t AEspacement, QColor ACouleur,
                                   int32_t AEpaisseurPen, int32_t APosXDepart) {
    if (r.width() <= 0 || r.height() <= 0 || AEpaisseurPen < 1 || AEspacement < AEpaisseurPen) return;
    TEtatPinceau etat(c);
    c.setPen(QPen(ACouleur, 0));
    c.setClipRect(r, Qt::IntersectClip);
    // Line a joins (a, Top) to the left edge: the pixels with x + y = a + Top. Each is drawn past
    // the rectangle's edges and clipped, so that it covers the rectangle's pixels exactly.
    const auto ligne = [&](int32_t a) {
        const int32_t k = a + r.top();
        c.drawLine(k - (r.top() - 1), r.top() - 1, k - (Bas(r) + 1), Bas(r) + 1);
    };
    int32_t a = r.left() + APosXDepart;
    int32_t epaisseur = AEpaisseurPen;
    if (APosXDepart + AEpaisseurPen > AEspacement) {
        a = r.left();
        epaisseur = APosXDepart + AEpaisseurPen - AEspacement;
    }
    const int32_t fin = Droite(r) + r.height();
    while (a <= fin) {
        for (int32_t i = 0; i < epaisseur && a <= fin; ++i, ++a) ligne(a);
        // The next stroke a spacing after where a whole one would have started.
        a += AEspacement - AEpaisseurPen;
        epaisseur = AEpaisseurPen;
    }
}

QColor TDessinImp::CouleurTexteSurFond(QColor f) {
    return 0.299 * f.red() + 0.587 * f.green() + 0.114 * f.blue() > 100 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor TDessinImp::GetCouleurPalette(int32_t i) {
    // 0x00BBGGRR.
    static constexpr uint32_t cPalette[12] = {0xF0CAA6, 0xFF0000, 0x008000, 0x008080, 0x800000, 0x800080,
                                              0x808000, 0x0000FF, 0x00FF00, 0x00FFFF, 0x000080, 0xFF00FF};
    const int32_t r = i % 12;
    if (r < 0) return QColor(Qt::white);
    const uint32_t v = cPalette[r];
    return QColor(int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF));
}

TPoliceInclinee TDessinImp::CreerPoliceInclinee(const QFont& AModele, int32_t AAngle, QColor ACouleur) {
    QFont f = AModele;
    // Bold from the bold weight up; any lighter weight is written normal.
    f.setWeight(AModele.weight() >= QFont::Bold ? QFont::Bold : QFont::Normal);
    f.setStretch(QFont::AnyStretch);
    return {f, AAngle, ACouleur};
}

void TDessinImp::FixerPolice(QPainter& c, const String& ANom, int32_t AHauteur) {
    QFont f = c.font();
    f.setFamily(EnQString(ANom));
    f.setPixelSize(std::max(ConvertisseurCourant().PicasEnPixelsY(AHauteur), 1));
    c.setFont(f);
}

int32_t TDessinImp::LargeurTexte(QPainter& c, const String& t) { return QFontMetrics(c.font()).horizontalAdvance(EnQString(t)); }
int32_t TDessinImp::HauteurTexte(QPainter& c) { return QFontMetrics(c.font()).height(); }

void TDessinImp::EcrireTexte(QPainter& c, const QRect& r, const String& ATexte, TAlignment h, TAlignment v, bool ACouper,
                             const String& ACoupure) {
    const QString t = EnQString(ACouper ? Tronquer(c, ATexte, r.width(), ACoupure) : ATexte);
    const QFontMetrics m(c.font());
    // The width only where the place depends on it: measuring lays the text out as drawing does.
    const int32_t cx = h == taLeftJustify ? 0 : m.horizontalAdvance(t), cy = m.height();
    const int32_t bas = r.top() + r.height(), droite = r.left() + r.width();
    const int32_t y = v == taLeftJustify ? r.top() : v == taRightJustify ? bas - cy : (r.top() + bas - cy) / 2;
    const int32_t x = h == taLeftJustify ? r.left() : h == taRightJustify ? droite - cx : (r.left() + droite - cx) / 2;
    c.drawText(QPoint(x, y + m.ascent()), t);
}

int32_t TDessinImp::CalculerTaillePolice(QPainter& c, const QRect& r, const String& ATexte,
                                         bool AEstTexteVertical) {
    return AEstTexteVertical
               ? CalculerTaillePolice(c, QRect(r.left(), r.top(), r.height(), r.width()), ATexte)
               : CalculerTaillePolice(c, r, ATexte);
}

int32_t TDessinImp::CalculerTaillePoliceAvecAngle(QPainter& c, const QRect& r, const String& ATexte,
                                                  double AAngle) {
    if (r.width() <= 0 || r.height() <= 0) return 0;
    const QFont avant = c.font();
    int32_t e = 0;
    do {
        SetHauteur(c, CalculerTaillePolice(c, r, ATexte));
        const double cx = LargeurTexte(c, ATexte), cy = HauteurTexte(c);
        // The height of the turned text's diagonal.
        e = Arrondi(std::sin(std::atan2(cy, cx) + AAngle * std::numbers::pi / 180) * std::hypot(cx, cy));
        if (e > r.height()) {
            // One point less.
            const int32_t h = Hauteur(c);
            const int32_t moins = Arrondi((Points(c, h) - 1) * ResolutionY(c) / 72.0);
            SetHauteur(c, std::min(moins, h - 1));
        }
    } while (e > r.height() && Points(c, Hauteur(c)) > 1 && Hauteur(c) > 1);
    const int32_t resultat = -Hauteur(c);
    c.setFont(avant);
    return resultat;
}

int32_t TDessinImp::CalculerTaillePoliceMultiLigne(QPainter& c, int32_t ALargeur,
                                                   const std::vector<String>& AStrs) {
    if (AStrs.empty()) return Hauteur(c);
    const String* large = &AStrs.front();
    int32_t largeur = LargeurTexte(c, *large);
    for (const String& s : AStrs)
        if (const int32_t l = LargeurTexte(c, s); l > largeur) {
            large = &s;
            largeur = l;
        }
    return CalculerTaillePolice(c, QRect(0, 0, ALargeur, Hauteur(c) + 1), *large);
}

void TDessinImp::EcrireTexteIncline(QPainter& c, const QRect& r, const String& ATexte, int32_t AAngle) {
    const TPoliceInclinee p = CreerPoliceInclinee(c.font(), AAngle * 10, c.pen().color());
    TEtatPinceau etat(c);
    c.setFont(p.Police);
    c.setPen(p.Couleur);
    EcrireTourne(c, r.left(), Bas(r) - Hauteur(c), p.Angle / 10.0, ATexte);
}

void TDessinImp::EcrireTexteAvecAngle(QPainter& c, const QRect& r, const String& ATexte, double AAngle,
                                      TAlignment h) {
    const double angle = std::ceil(AAngle * 10) / 10;
    const double t = HauteurTexte(c) / 2.0;
    const double x = h == taLeftJustify    ? r.left() + t
                     : h == taRightJustify ? Droite(r) - 1.5 * t
                                           : r.left() + (r.width() - t) / 2;
    EcrireTourne(c, std::trunc(x), std::trunc(Bas(r) - t), angle, ATexte);
}

void TDessinImp::EcrireTexteVertical(QPainter& c, const QRect& r, const String& ATexte, TAlignment h,
                                     TAlignment v, bool ACouper, const String& ACoupure) {
    const String t = ACouper ? Tronquer(c, ATexte, r.height(), ACoupure) : ATexte;
    const int32_t w = LargeurTexte(c, t), th = HauteurTexte(c);
    const int32_t y = v == taLeftJustify    ? r.top() + w
                      : v == taRightJustify ? Bas(r)
                                            : (r.top() + Bas(r)) / 2 + w / 2;
    const int32_t x = h == taLeftJustify    ? r.left()
                      : h == taRightJustify ? Droite(r) - th
                                            : (r.left() + Droite(r)) / 2 - th / 2;
    EcrireTourne(c, x, y, 90, t);
}

void TDessinImp::EcrireTexteVerticalAjuste(QPainter& c, const QRect& r, const String& ATexte,
                                           int32_t ATailleMin, TAlignment h, TAlignment v, bool ACouper,
                                           const String& ACoupure) {
    const QFont avant = c.font();
    if (ATailleMin > 0) SetHauteur(c, std::max(CalculerTaillePolice(c, r, ATexte, true), ATailleMin));
    EcrireTexteVertical(c, r, ATexte, h, v, ACouper, ACoupure);
    c.setFont(avant);
}

int32_t TDessinImp::CalculerTaillePolice(QPainter& c, const QRect& r, const String& ATexte) {
    if (r.width() <= 0 || r.height() <= 0) return 0;
    const QFont avant = c.font();
    if (r.height() < Hauteur(c)) SetHauteur(c, r.height());
    int32_t largeur = LargeurTexte(c, ATexte);
    int32_t resultat = Hauteur(c);
    if (largeur > r.width()) {
        SetHauteur(c, std::max(int32_t(std::floor(double(r.width()) / largeur * Hauteur(c))), 1));
        largeur = LargeurTexte(c, ATexte);
        resultat = largeur > r.width() ? std::max(Hauteur(c) - 1, 1) : Hauteur(c);
    }
    c.setFont(avant);
    return resultat;
}

void TDessinImp::EcrireTexteAjuste(QPainter& c, const QRect& r, const String& ATexte, int32_t ATailleMin,
                                   TAlignment h, TAlignment v, bool ACouper, const String& ACoupure) {
    const QFont avant = c.font();
    if (ATailleMin > 0) SetHauteur(c, std::max(CalculerTaillePolice(c, r, ATexte), ATailleMin));
    EcrireTexte(c, r, ATexte, h, v, ACouper, ACoupure);
    c.setFont(avant);
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(QPainter& c, const QRect& r, const String& ADroite,
                                                   const String& AGauche, int32_t ATailleMin, TAlignment v) {
    const QFont avant = c.font();
    const double ratio =
        double(LargeurTexte(c, AGauche) + LargeurTexte(c, ADroite) + LargeurTexte(c, u" ")) / std::max(r.width(), 1);
    if (ratio > 0.999) SetHauteur(c, std::max(int32_t(std::floor(Hauteur(c) / ratio)), std::abs(ATailleMin)));
    if (!AGauche.empty()) {
        QRect gauche = r;
        gauche.setWidth(r.width() - LargeurTexte(c, ADroite) - LargeurTexte(c, u" "));
        if (gauche.width() > 0) EcrireTexte(c, gauche, AGauche, taLeftJustify, v, true, u".");
    }
    if (!ADroite.empty()) EcrireTexte(c, r, ADroite, taRightJustify, v, true, u".");
    c.setFont(avant);
}

bool TDessinImp::DecomposerTexte(QPainter& c, const String& AChaine, int32_t ALargeurMax, const String& ASeparateur,
                                 std::vector<String>& ALignes) {
    const auto tient = [&](const String& s) { return LargeurTexte(c, s) <= ALargeurMax; };
    String R = Rogner(AChaine);
    if (R.empty()) {
        ALignes.emplace_back();
        return true;
    }
    String C;
    bool resultat = true;
    while (!R.empty()) {
        if (tient(R)) {
            ALignes.push_back(R);
            if (C.empty()) break;
            R = C;
            C.clear();
            resultat = true;
            continue;
        }
        // The last break character, not the text's last one.
        size_t p = 0;
        for (size_t i = R.size(); i-- > 0;)
            if (ASeparateur.find(R[i]) != String::npos && i + 1 < R.size()) {
                p = i + 1;
                break;
            }
        String T = Rogner(R.substr(p)), H = Rogner(R.substr(0, p));
        if (T.empty()) return false;
        if (!tient(T) && (H.empty() || tient(H))) {
            // A piece longer than a line: cut inside it.
            H = R;
            T.clear();
            while (!H.empty() && !tient(H)) {
                const String h = Rogner(H);
                size_t q = h.rfind(u' ');
                if (q == String::npos || q + 1 >= h.size()) q = DebutDernierCaractere(h);
                T = Rogner(h.substr(q)) + T;
                H = Rogner(h.substr(0, q));
            }
            if (H.empty()) return false;
            resultat = false;
        }
        C = C.empty() ? T : T + u" " + C;
        R = H;
        if (!R.empty() && tient(R)) {
            ALignes.push_back(R);
            resultat = true;
            R = C;
            C.clear();
        }
    }
    return resultat;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(QPainter& c, const String& AChaine, int32_t ALargeurMax,
                                                  const String& ASeparateur, std::vector<String>& ALignes) {
    // A line ends at CR LF, and at a lone LF or CR as well (texts typed or imported elsewhere).
    bool r = true;
    size_t debut = 0;
    for (;;) {
        const size_t fin = AChaine.find_first_of(u"\r\n", debut);
        r = DecomposerTexte(c, AChaine.substr(debut, fin == String::npos ? String::npos : fin - debut), ALargeurMax,
                            ASeparateur, ALignes) &&
            r;
        if (fin == String::npos) return r;
        debut = fin + (AChaine.compare(fin, 2, u"\r\n") == 0 ? 2 : 1);
    }
}

bool TDessinImp::EcrireTexteMultiligne(QPainter& c, const QRect& r, const String& ATexte, TAlignment h, TAlignment v,
                                       int32_t AMarge, const String& ASeparateur, const String& ACoupure) {
    const int32_t hl = Hauteur(c) + AMarge;
    const int32_t n = hl > 0 ? r.height() / hl : 0;
    if (n == 0 || ATexte.empty()) return false;
    std::vector<String> lignes;
    if (!DecomposerTexteAvecRetourChariot(c, ATexte, r.width(), ASeparateur, lignes)) {
        const QRect bande = v == taLeftJustify    ? QRect(r.left(), r.top(), r.width(), hl)
                            : v == taRightJustify ? QRect(r.left(), r.top() + r.height() - hl, r.width(), hl)
                                                  : r;
        EcrireTexte(c, bande, ATexte, h, taCenter, true, ACoupure);
        return false;
    }
    if (int32_t(lignes.size()) > n) {
        lignes[size_t(n - 1)] += ASeparateur + lignes[size_t(n)];
        lignes.resize(size_t(n));
    }
    const int32_t k = int32_t(lignes.size());
    int32_t haut = r.top();
    if (v == taCenter) haut = r.top() + r.height() / 2 - k * hl / 2;
    if (v == taRightJustify) haut = r.top() + r.height() - k * hl;
    for (int32_t i = 0; i < k; ++i)
        EcrireTexte(c, QRect(r.left(), haut + i * hl, r.width(), hl), lignes[size_t(i)], h, taCenter, true, ACoupure);
    return true;
}

void TDessinImp::EncadrerParallelogramme(QPainter& c, const QRect& r, double AAngle, double ACoeff,
                                         QColor AColor) {
    const double h = r.height(), t = std::tan(AAngle * std::numbers::pi / 180);
    const int32_t w = r.width();
    const int32_t dx1 = int32_t(std::ceil(t * ACoeff * h)), dx2 = int32_t(std::ceil(t * (ACoeff - 1) * h));
    const int32_t bas = Bas(r) - int32_t(std::ceil((ACoeff - 1) * h)),
                  haut = Bas(r) - int32_t(std::ceil(ACoeff * h));
    TEtatPinceau etat(c);
    c.setBrush(AColor);
    c.drawPolygon(QPolygon({QPoint(r.left() + dx2, bas), QPoint(r.left() + dx1, haut),
                            QPoint(r.left() + dx1 + w, haut), QPoint(r.left() + dx2 + w, bas)}));
}

QRect TDessinImp::ReductionCarre(const QRect& r, double ARapport) {
    const int32_t cote = std::min(Arrondi(ARapport * r.height()), Arrondi(ARapport * r.width()));
    const int32_t gauche = cote < r.width() ? r.left() + (r.width() - cote) / 2 : r.left();
    const int32_t haut = cote < r.height() ? r.top() + (r.height() - cote) / 2 : r.top();
    return QRect(gauche, haut, cote, cote);
}

QRect TDessinImp::ReduireRect(const QRect& r, double ATaux) {
    const int32_t dx = Arrondi((1 - ATaux) * r.width() / 2), dy = Arrondi((1 - ATaux) * r.height() / 2);
    const int32_t gauche = r.left() + dx, haut = r.top() + dy;
    const int32_t droite = std::max(Droite(r) - dx, gauche), bas = std::max(Bas(r) - dy, haut);
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

void TDessinImp::DessinerImage(QPainter& c, const QRect& r, const QImage& ABmp) {
    c.drawImage(r, ABmp);
}

void TDessinImp::DessinerImageSurCanvas(QPainter& c, const QRect& r, const QImage& AImage, bool AGris,
                                        QColor AFond) {
    if (AImage.isNull()) return;
    QImage b(AImage.size(), QImage::Format_RGB32);
    b.fill(AFond.isValid() ? AFond : c.brush().color());
    {
        QPainter p(&b);
        p.drawImage(0, 0, AImage);
    }
    if (AGris)
        for (int32_t y = 0; y < b.height(); ++y) {
            QRgb* ligne = reinterpret_cast<QRgb*>(b.scanLine(y));
            for (int32_t x = 0; x < b.width(); ++x) {
                const int32_t g =
                    Arrondi(0.3 * qRed(ligne[x]) + 0.59 * qGreen(ligne[x]) + 0.11 * qBlue(ligne[x]));
                ligne[x] = qRgb(g, g, g);
            }
        }
    c.drawImage(r, b);
}

QRect TDessinImp::GetRectangleLimiteImage(QPainter&, const QRect& r, const QImage& AImage,
                                          TAlignment AAlign) {
    if (AImage.isNull() || AImage.width() <= 0 || AImage.height() <= 0) return r;
    const double echelle = std::min(double(r.width()) / AImage.width(), double(r.height()) / AImage.height());
    const int32_t w = int32_t(AImage.width() * echelle), h = int32_t(AImage.height() * echelle);
    int32_t x = r.left(), y = r.top();
    if (w < r.width())
        x = AAlign == taCenter         ? r.left() + (r.width() - w) / 2
            : AAlign == taRightJustify ? Droite(r) - w
                                       : x;
    if (h < r.height()) y = r.top() + (r.height() - h) / 2;
    return QRect(x, y, w, h);
}

void TDessinImp::DessinerEllipseSurCanvas(QPainter& c, int32_t Xc, int32_t Yc, int32_t a, int32_t b,
                                          Qt::PenStyle AStylePen, QColor AColorPen, QColor AColorBrush) {
    TEtatPinceau etat(c);
    QPen p = c.pen();
    p.setStyle(AStylePen);
    p.setColor(AColorPen);
    c.setPen(p);
    c.setBrush(AColorBrush.isValid() ? QBrush(AColorBrush) : QBrush(Qt::NoBrush));
    c.drawEllipse(QPoint(Xc, Yc), a, b);
}

void TDessinImp::DessinerCercleSurCanvas(QPainter& c, int32_t Xc, int32_t Yc, int32_t r,
                                         Qt::PenStyle AStylePen, QColor AColorPen, QColor AColorBrush) {
    DessinerEllipseSurCanvas(c, Xc, Yc, r, r, AStylePen, AColorPen, AColorBrush);
}

void TTraceDebug::TraceZone(QPainter& c, const QRect& r, QColor AColor, const String& ATexte) {
    c.save();
    c.setPen(QPen(AColor, 0, Qt::DashDotLine));
    c.setBrush(Qt::NoBrush);
    c.drawRect(r);
    c.restore();
    if (!ATexte.empty()) TraceTexte(c, r, AColor, ATexte);
}

void TTraceDebug::TraceTexte(QPainter& c, const QRect& r, QColor AColor, const String& ATexte) {
    c.save();
    c.setPen(AColor);
    // 60 points on the device drawn on, then fitted to the zone.
    SetHauteur(c, Arrondi(60 * ResolutionY(c) / 72.0));
    TDessinImp::EcrireTexteAjuste(c, r, ATexte, 5, taCenter, taCenter, true, u".");
    c.restore();
}

void TTraceDebug::TraceTrait(QPainter& c, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, QColor AColor,
                             const String& ATexte, bool ATexteDessous) {
    c.save();
    c.setPen(QPen(AColor, 0, Qt::DashDotLine));
    c.drawLine(AX1, AY1, AX2, AY2);
    c.restore();
    if (ATexte.empty()) return;
    const int32_t h = TDessinImp::HauteurTexte(c);
    TraceTexte(c, QRect(AX1, ATexteDessous ? AY1 : AY1 - h, AX2 - AX1, h), AColor, ATexte);
}

void TracerRectangleDebug(QPainter& c, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, QColor AColor) {
    c.save();
    c.setPen(QPen(AColor, 0, Qt::DashDotLine));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(X1, Y1, X2 - X1, Y2 - Y1));
    c.restore();
}
