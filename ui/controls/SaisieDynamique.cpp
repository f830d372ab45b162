#include "ui/controls/SaisieDynamique.h"

#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace {

std::shared_ptr<IControleDynamiqueSaisie>& Courant() {
    static std::shared_ptr<IControleDynamiqueSaisie> courant;
    return courant;
}

bool TestParDefaut() { return Courant() && Courant()->EstEnCours(); }

TTestSaisieEnCours& Test() {
    static TTestSaisieEnCours test = TestParDefaut;
    return test;
}

const TObjetSkin& SkinFantome() { return TVqbsSkinData::Standard().Objet(QStringLiteral("fantome")); }

QRect Ecran(QPoint APoint, bool AMoniteur) {
    QScreen* ecran = QGuiApplication::screenAt(APoint);
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (!ecran) return {0, 0, 1 << 16, 1 << 16};
    return AMoniteur ? ecran->geometry() : ecran->virtualGeometry();
}

} // namespace

uint8_t& DrapeauxFinSaisie() {
    static uint8_t drapeaux = 0;
    return drapeaux;
}

bool SaisieValidee(uint8_t ADrapeaux) { return (ADrapeaux & cFinSaisie) && !(ADrapeaux & cSaisieAbandonnee); }

void EnregistrerControleDynamique(std::shared_ptr<IControleDynamiqueSaisie> AControle) { Courant() = std::move(AControle); }

IControleDynamiqueSaisie* ControleDynamiqueCourant() { return Courant().get(); }

void DefinirTestSaisieEnCours(TTestSaisieEnCours ATest) { Test() = ATest ? ATest : TestParDefaut; }

bool SaisieDynamiqueEnCours() { return Test()(); }

bool TerminerSaisieDynamique(bool AAbandonner) {
    const bool enCours = Test()();
    if (enCours) {
        DrapeauxFinSaisie() |= cFinSaisie;
        DrapeauxFinSaisie() |= AAbandonner ? uint8_t(cSaisieAbandonnee) : uint8_t(cFinParDeplacement | cFinDeLExterieur);
    }
    return enCours;
}

void SignalerExceptionSaisieDynamique() {
    if (Test()()) DrapeauxFinSaisie() |= cErreurSaisie;
}

// --- TFantome

TFantome::TFantome(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(SkinFantome().Police(QStringLiteral("police")));
    resize(SkinFantome().Entier(QStringLiteral("largeur")), SkinFantome().Entier(QStringLiteral("hauteur")));
    FCouleur = palette().color(QPalette::Button);
}

void TFantome::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TFantome::SetCouleur(const QColor& ACouleur) {
    FCouleur = ACouleur;
    update();
}

void TFantome::SetCouleurTexte(const QColor& ACouleur) {
    FCouleurTexte = ACouleur;
    update();
}

void TFantome::resizeEvent(QResizeEvent* AEvent) {
    QWidget::resizeEvent(AEvent);
    if (StyleBulle) RegionAMettreAJour = true;
}

int TFantome::RayonBulle() const {
    const int r = SkinFantome().Entier(QStringLiteral("rayonBulle"));
    return (width() < r || height() < r) ? std::min(width(), height()) : r;
}

QRegion TFantome::RegionBulle() const {
    const int r = RayonBulle(), w = width(), h = height();
    if (AvecPointe) {
        if (PointeADroite)
            return RegionRectangleArrondi(0, 0, w - 4, h - 4, r) +
                   QRegion(QPolygon({QPoint(w - 5, h - 13), QPoint(w, h), QPoint(w - 13, h - 5)}));
        return RegionRectangleArrondi(5, 0, w + 1, h - 4, r) +
               QRegion(QPolygon({QPoint(5, h - 13), QPoint(0, h), QPoint(13, h - 5)}));
    }
    return RegionRectangleArrondi(0, 0, w + 1, h + 1, r);
}

// The caption's extent from the top of the window: a measure centred on a line of no height
// would start above it and leave the window too short for its text.
QRect TFantome::MesurerTexte(QPainter& APainter) const {
    return APainter.boundingRect(QRect(0, 0, width(), 0), Qt::TextWordWrap, FCaption);
}

void TFantome::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (StyleBulle)
        PeindreBulle(p);
    else
        PeindreSimple(p);
}

void TFantome::PeindreBulle(QPainter& APainter) {
    if (RegionAMettreAJour) {
        RegionAMettreAJour = false;
        setMask(RegionBulle());
    }
    const QRegion region = RegionBulle();
    APainter.setClipRegion(region);
    APainter.fillRect(rect(), FCouleur);
    APainter.setFont(font());
    APainter.setPen(FCouleurTexte);
    if (MultiLigne || AvecPointe) {
        const QRect mesure = MesurerTexte(APainter);
        const int w = mesure.right() + 6, h = mesure.bottom() + 9;
        if (width() != w + 21 || height() != h) {
            const int gauche = PointeADroite ? x() + width() - w - 21 : x();
            const int haut = AncreEnBas ? y() + height() - h : y();
            setGeometry(gauche, haut, w + 21, h);
        }
        const int k = PointeADroite ? 11 : 16;
        APainter.drawText(QRect(QPoint(mesure.left() + k, mesure.top() + 1), QPoint(w + k, mesure.bottom() + 4)),
                          Qt::TextWordWrap | Qt::AlignVCenter, FCaption);
    } else {
        const int format = width() >= APainter.fontMetrics().horizontalAdvance(FCaption) + 2 ? Qt::AlignCenter
                                                                                               : Qt::AlignLeft | Qt::AlignVCenter;
        TVqEcrireTexte::AfficherChaineDansCanvas(APainter, rect(), FCaption, format);
    }
    // The outline of the shape.
    APainter.setClipping(false);
    QPainterPath contour;
    contour.addRegion(region);
    APainter.setPen(QPen(Qt::black, 1));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawPath(contour.simplified());
}

void TFantome::PeindreSimple(QPainter& APainter) {
    APainter.fillRect(rect(), FCouleur);
    APainter.setFont(font());
    APainter.setPen(FCouleurTexte);
    if (MultiLigne || AvecPointe) {
        const QRect mesure = MesurerTexte(APainter);
        const int w = mesure.right() + 6, h = mesure.bottom() + 4;
        if (width() != w || height() != h) setGeometry(x(), y(), w, h);
        APainter.drawText(QRect(QPoint(mesure.left() + 3, mesure.top() + 1), QPoint(w, h)),
                          Qt::TextWordWrap | Qt::AlignVCenter, FCaption);
        APainter.setPen(MultiLigne ? QColor(Qt::white) : FCouleurTexte);
        APainter.drawLine(0, 0, width() - 1, 0);
        APainter.drawLine(0, 0, 0, height() - 1);
        APainter.setPen(FCouleurTexte);
        APainter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        APainter.drawLine(0, height() - 1, width() - 1, height() - 1);
        return;
    }
    const int format = width() >= APainter.fontMetrics().horizontalAdvance(FCaption) + 2 ? Qt::AlignCenter
                                                                                           : Qt::AlignLeft | Qt::AlignVCenter;
    TVqEcrireTexte::AfficherChaineDansCanvas(APainter, rect(), FCaption, format);
    if (!SansCadre) {
        APainter.setPen(FCouleurTexte);
        APainter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

TFantome* CreerFantome(int AHauteurHaut, int AHauteurBas, const QFont& AFont, bool AStyleBulle) {
    auto* fantome = new TFantome;
    fantome->SetCaption(QStringLiteral("Sélection"));
    fantome->SetCouleur(AStyleBulle ? QColor(Qt::white) : QColor(Qt::yellow));
    fantome->resize(fantome->width(), AHauteurHaut - AHauteurBas);
    fantome->setFont(AFont);
    fantome->SetCouleurTexte(Qt::black);
    fantome->StyleBulle = AStyleBulle;
    return fantome;
}

int LargeurMaxLignes(const QFontMetrics* AMesure, const QString& ATexte) {
    if (!AMesure) return 0;
    int w = 0;
    for (const QString& ligne : ATexte.split(QStringLiteral("\r\n"))) w = std::max(w, AMesure->horizontalAdvance(ligne));
    return w;
}

void PlacerFantome(TFantome* AFantome, QPoint APoint, bool AFinal) {
    if (!AFantome) return;
    const int marge = SkinFantome().Entier(QStringLiteral("marge"));
    const QFontMetrics mesure(AFantome->font());
    QPoint p = APoint;
    int x, y;
    const int h = AFantome->height(), d = h * 3 / 4;
    if (AFantome->StyleBulle) {
        const QRect m = Ecran(APoint, true);
        const int w = LargeurMaxLignes(&mesure, AFantome->Caption()) + 26;
        if (AFantome->AvecPointe) p.ry() += 5;
        if (p.x() < m.left())
            x = m.left() + marge;
        else if (p.x() <= m.left() + m.width() - w - marge || AFinal)
            x = p.x();
        else
            x = m.left() + m.width() - w - marge;
        if (AFantome->SansCadre) {
            if (p.y() < m.top())
                y = m.top() + marge;
            else if (p.y() > m.top() + m.height() - h - marge)
                y = m.top() + m.height() - h - marge;
            else
                y = p.y();
        } else {
            if (p.y() < m.top())
                y = m.top() + d;
            else if (p.y() > m.top() + m.height() - h - d)
                y = m.top() + m.height() - h - d;
            else
                y = p.y() - d;
        }
        if (AFinal) {
            if (x + w > m.left() + m.width() - marge) {
                AFantome->PointeADroite = true;
                x -= w;
            } else {
                AFantome->PointeADroite = false;
            }
            x = std::max(x, m.left() + marge);
            y = std::min(y, m.top() + m.height() - h - marge);
            y = std::max(y, m.top() + marge);
        }
        AFantome->setGeometry(x, y, w, h);
        AFantome->RegionAMettreAJour = true;
        return;
    }
    const QRect bureau = Ecran(APoint, false);
    const int w = mesure.horizontalAdvance(AFantome->Caption()) + 10;
    x = std::clamp(p.x() + marge, bureau.left() + marge, std::max(bureau.left() + marge, bureau.width() - w - marge));
    if (AFantome->SansCadre)
        y = std::clamp(p.y() + marge, bureau.top() + marge, std::max(bureau.top() + marge, bureau.height() - h - marge));
    else
        y = std::clamp(p.y() - d, bureau.top() + d, std::max(bureau.top() + d, bureau.height() - h - d));
    if (AFinal) {
        x = std::clamp(x, bureau.left() + marge, std::max(bureau.left() + marge, bureau.right() - w - marge));
        y = std::clamp(y, bureau.top() + marge, std::max(bureau.top() + marge, bureau.bottom() - h - marge));
    }
    AFantome->setGeometry(x, y, w, h);
}

void ColorerFantome(TFantome* AFantome, QPoint APoint, QPoint APointDansZone, int ALargeurZone, int AHauteurZone) {
    if (!AFantome) return;
    PlacerFantome(AFantome, APoint, false);
    const bool dedans = QRect(0, 0, ALargeurZone, AHauteurZone).contains(APointDansZone);
    AFantome->SetCouleur(dedans ? QColor(Qt::yellow) : QColor(Qt::red));
    AFantome->SetCouleurTexte(dedans ? QColor(Qt::black) : QColor(Qt::white));
}

void LibererFantome(TFantome*& AFantome) {
    if (!AFantome) return;
    AFantome->hide();
    delete AFantome;
    AFantome = nullptr;
}
