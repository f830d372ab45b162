#include "printing/rapports/DessinImp.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

QString EnQString(const String& s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

namespace {

String DeQString(const QString& q) { return String(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size())); }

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

String Tronquer(QPainter& c, String t, int32_t ALongueur, const String& ACoupure) {
    const QFontMetrics m(c.font());
    if (m.horizontalAdvance(EnQString(t)) <= ALongueur) return t;
    while (!t.empty()) {
        t.pop_back();
        if (m.horizontalAdvance(EnQString(t + ACoupure)) <= ALongueur) break;
    }
    return t + ACoupure;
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
    const String t = ACouper ? Tronquer(c, ATexte, r.width(), ACoupure) : ATexte;
    const QFontMetrics m(c.font());
    const int32_t cx = m.horizontalAdvance(EnQString(t)), cy = m.height();
    const int32_t bas = r.top() + r.height(), droite = r.left() + r.width();
    const int32_t y = v == taLeftJustify ? r.top() : v == taRightJustify ? bas - cy : (r.top() + bas - cy) / 2;
    const int32_t x = h == taLeftJustify ? r.left() : h == taRightJustify ? droite - cx : (r.left() + droite - cx) / 2;
    c.drawText(QPoint(x, y + m.ascent()), EnQString(t));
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
                if (q == String::npos || q + 1 >= h.size()) q = h.size() - 1;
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
    bool r = true;
    size_t debut = 0;
    for (;;) {
        const size_t fin = AChaine.find(u"\r\n", debut);
        r = DecomposerTexte(c, AChaine.substr(debut, fin == String::npos ? String::npos : fin - debut), ALargeurMax,
                            ASeparateur, ALignes) &&
            r;
        if (fin == String::npos) return r;
        debut = fin + 2;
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
    SetHauteur(c, 60);
    TDessinImp::EcrireTexteAjuste(c, r, ATexte, 5, taCenter, taCenter, true, u".");
    c.restore();
}
