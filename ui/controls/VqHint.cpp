#include "ui/controls/VqHint.h"

#include "ui/controls/OutilsAffichage.h"
#include "ui/controls/VqbsSkinData.h"

#include "platform/Processus.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const TObjetSkin& SkinHintFenetre() { return TVqbsSkinData::Standard().Objet(QStringLiteral("hint")); }

QRect RectTexteHint(const QFont& APolice, int ALargeurMax, const QString& ATexte) {
    const QRect r = QFontMetrics(APolice).boundingRect(QRect(0, 0, std::max(1, ALargeurMax), 100000),
                                                       Qt::AlignLeft | Qt::TextWordWrap, ATexte);
    return {0, 0, r.width() + 6, r.height() + 2};
}

// The text in the rectangle, wrapped, "&" shown as it is.
void EcrireTexteHint(QPainter& APainter, const QRect& ARect, int AAlignement, const QString& ATexte) {
    APainter.drawText(ARect, AAlignement | Qt::TextWordWrap, ATexte);
}

} // namespace

// --- TVqHint

TVqHint::TVqHint() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QApplication::font("QTipLabel"));
}

QColor TVqHint::CouleurHint() const { return QApplication::palette("QTipLabel").color(QPalette::ToolTipBase); }

QRect TVqHint::CalcHintRect(int AMaxWidth, const QString& AHint, TVqHintData*) {
    return RectTexteHint(font(), AMaxWidth, AHint);
}

void TVqHint::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData) {
    FTexte = AHint;
    if (AData) FProprietes = AData->Proprietes;
    ActivateHint(ARect);
}

void TVqHint::ActivateHint(const QRect& ARect) {
    setGeometry(ARect);
    show();
    update();
}

bool TVqHint::IsHintMsg(const QEvent* AEvent) const {
    switch (AEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: return !FProprietes || FProprietes->SensibleClavier;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate: return true;
    default: return false;
    }
}

bool TVqHint::ShouldHideHint() const { return platform::EstThreadPrincipal(); }

void TVqHint::PeindreFond(QPainter& APainter, const QRegion& AForme, const QColor& AFond) const {
    QRegion interieur = AForme;
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) interieur &= AForme.translated(d);
    APainter.save();
    APainter.setClipRegion(AForme - interieur);
    APainter.fillRect(rect(), SkinHintFenetre().Couleur(QStringLiteral("couleurCadre")));
    APainter.setClipRegion(interieur);
    APainter.fillRect(rect(), AFond);
    APainter.restore();
}

void TVqHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PeindreFond(p, QRegion(rect()), CouleurHint());
    p.setPen(palette().color(QPalette::ToolTipText));
    EcrireTexteHint(p, rect().adjusted(3, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, FTexte);
}

// --- TVqHintSansAnimation

void TVqHintSansAnimation::ActivateHint(const QRect& ARect) {
    const bool anime = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    const bool fondu = QApplication::isEffectEnabled(Qt::UI_FadeTooltip);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    TVqHint::ActivateHint(ARect);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, anime);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, fondu);
}

// --- TVqHintBulle

QRect TVqHintBulle::CalcHintRect(int, const QString& AHint, TVqHintData* AData) {
    QRect r = TVqHint::CalcHintRect(SkinHintFenetre().Entier(QStringLiteral("largeurBulle")), AHint, AData);
    const int queue = SkinHintFenetre().Entier(QStringLiteral("queue"));
    FRayon = std::min({r.width() / 2, r.height() / 2, SkinHintFenetre().Entier(QStringLiteral("rayon"))});
    r.setWidth(r.width() + 2 * FRayon + queue);
    r.setHeight(r.height() + queue);
    return r;
}

QRect TVqHintBulle::PlacerContreControle(QRect ARect, const QRect& ACible, const QRect& AEcran, int& ACoin) {
    // Right and Bottom one past the last pixel, as the rest of the library reads rectangles.
    const int w = ARect.width(), h = ARect.height();
    const auto droite = [](const QRect& r) { return r.x() + r.width(); };
    const auto bas = [](const QRect& r) { return r.y() + r.height(); };
    if (bas(ACible) < ARect.y())
        ARect.moveTop(bas(ACible));
    else if (bas(ARect) < ACible.y())
        ARect.moveTop(ACible.y() - h);
    if (bas(ARect) > bas(AEcran)) ARect.moveTop(bas(AEcran) - h);
    if (droite(ARect) > droite(AEcran)) ARect.moveLeft(droite(AEcran) - w);
    if (ARect.x() < AEcran.x()) ARect.moveLeft(AEcran.x());
    if (ARect.y() < AEcran.y()) ARect.moveTop(AEcran.y());
    if (ARect.x() < ACible.x() && droite(ACible) < droite(ARect)) ARect.moveLeft((ACible.x() + droite(ACible)) / 2 - w);
    const bool gauche = ARect.x() >= ACible.x();
    bool haut = false;
    if (ARect.y() >= ACible.y())
        haut = true;
    else if (bas(ACible) < bas(ARect))
        ARect.moveTop((ACible.y() + bas(ACible)) / 2 - h);
    ACoin = haut ? (gauche ? 0 : 1) : (gauche ? 2 : 3);
    return ARect;
}

QRegion TVqHintBulle::Forme(int ALargeur, int AHauteur, int ACoin, int ARayon) {
    const int q = SkinHintFenetre().Entier(QStringLiteral("queue"));
    const int d = 2 * ARayon, r = ARayon, w = ALargeur, h = AHauteur;
    QRegion corps;
    QPolygon queue;
    switch (ACoin) {
    case 0:
        corps = RegionRectangleArrondi(q, q, w + 1, h + 1, d);
        queue << QPoint(q, r + q) << QPoint(0, 0) << QPoint(r + q, q);
        break;
    case 1:
        corps = RegionRectangleArrondi(0, q, w - q + 1, h + 1, d);
        queue << QPoint(w - r - q, q) << QPoint(w, 0) << QPoint(w - q, r + q);
        break;
    case 2:
        corps = RegionRectangleArrondi(q, 0, w + 1, h - q + 1, d);
        queue << QPoint(q, h - r - q) << QPoint(0, h) << QPoint(r + q, h - q);
        break;
    default:
        corps = RegionRectangleArrondi(0, 0, w - q + 1, h - q + 1, d);
        queue << QPoint(w - q, h - r - q) << QPoint(w, h) << QPoint(w - r - q, h - q);
        break;
    }
    return (corps + QRegion(queue)) & QRegion(0, 0, w, h);
}

void TVqHintBulle::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData) {
    if (AData && AData->HintControl) {
        QWidget* c = AData->HintControl;
        const QRect cible(c->mapToGlobal(QPoint(0, 0)), c->size());
        const QScreen* ecran = QGuiApplication::screenAt(ARect.topLeft());
        if (!ecran) ecran = QGuiApplication::primaryScreen();
        ARect = PlacerContreControle(ARect, cible, ecran ? ecran->geometry() : ARect, FCoin);
    }
    TVqHint::ActivateHintData(ARect, AHint, std::move(AData));
    FRegionAFaire = true;
    update();
}

void TVqHintBulle::paintEvent(QPaintEvent*) {
    const QRegion forme = Forme(width(), height(), FCoin, FRayon);
    if (FRegionAFaire) {
        setMask(forme);
        FRegionAFaire = false;
    }
    QPainter p(this);
    PeindreFond(p, forme, CouleurHint());
    const int q = SkinHintFenetre().Entier(QStringLiteral("queue"));
    QRect texte = rect();
    if (FCoin == 1 || FCoin == 3)
        texte.setRight(texte.right() - q);
    else
        texte.setLeft(texte.left() + q);
    if (FCoin >= 2)
        texte.setBottom(texte.bottom() - q);
    else
        texte.setTop(texte.top() + q);
    texte.adjust(FRayon, 1, -FRayon, -1);
    p.setPen(palette().color(QPalette::ToolTipText));
    EcrireTexteHint(p, texte, Qt::AlignLeft | Qt::AlignTop, FTexte);
}

// --- TVqHintArrondi

QRect TVqHintArrondi::CalcHintRect(int AMaxWidth, const QString& AHint, TVqHintData* AData) {
    QRect r = TVqHint::CalcHintRect(AMaxWidth, AHint, AData);
    FRayon = std::min({r.width() / 2, r.height() / 2, SkinHintFenetre().Entier(QStringLiteral("rayon"))});
    r.setWidth(r.width() + 2 * FRayon);
    return r;
}

void TVqHintArrondi::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TVqHintData> AData) {
    TVqHint::ActivateHintData(ARect, AHint, std::move(AData));
    FRegionAFaire = true;
    update();
}

void TVqHintArrondi::DessinerTexte(QPainter& APainter, const QRect& ARect) {
    EcrireTexteHint(APainter, ARect, Qt::AlignHCenter | Qt::AlignTop, FTexte);
}

void TVqHintArrondi::paintEvent(QPaintEvent*) {
    const QRegion forme = RegionRectangleArrondi(0, 0, width() + 1, height() + 1, 2 * FRayon) & QRegion(rect());
    if (FRegionAFaire) {
        setMask(forme);
        FRegionAFaire = false;
    }
    QPainter p(this);
    PeindreFond(p, forme, Fond());
    p.setPen(palette().color(QPalette::ToolTipText));
    DessinerTexte(p, rect().adjusted(FRayon, 1, -FRayon, -1).translated(0, 1));
}

// --- THintManager

THintManager::THintManager() : FMasquage(new QTimer(this)) {
    FMasquage->setSingleShot(true);
    connect(FMasquage, &QTimer::timeout, this, [this] { CacherHint(); });
}

THintManager::~THintManager() { CacherHint(); }

void THintManager::AjouterAssociationObjetHint(QObject* AObject, THintWindowClass AClass) {
    if (!AObject) return;
    if (!FAssociationObjetHint.count(AObject))
        connect(AObject, &QObject::destroyed, this, [this](QObject* AObjet) { FAssociationObjetHint.erase(AObjet); });
    FAssociationObjetHint[AObject] = AClass;
}

void THintManager::SupprimerAssociationObjetHint(QObject* AObject) { FAssociationObjetHint.erase(AObject); }

void THintManager::OnShowHint(QString& AHintStr, bool&, THintInfo& AHintInfo) {
    if (AHintStr.isEmpty()) return;
    QWidget* controle = AHintInfo.HintControl;
    THintWindowClass classe = DefautTypeHint;
    if (const auto objet = FAssociationObjetHint.find(controle); objet != FAssociationObjetHint.end())
        classe = objet->second;
    else if (controle)
        if (const auto c = FAssociationClasseHint.find(std::type_index(typeid(*controle)));
            c != FAssociationClasseHint.end())
            classe = c->second;
    AHintInfo.HintWindowClass = classe;
    AHintInfo.HintData = std::make_unique<TVqHintData>(&FHintPropriete, controle);
}

void THintManager::Installer() { qApp->installEventFilter(this); }

void THintManager::CacherHint() {
    FMasquage->stop();
    if (FHint) FHint->close();
    FHint = nullptr;
    FControleHint = nullptr;
}

bool THintManager::Montrer(QWidget* AControle, const QPoint& APosition) {
    QString texte = AControle->toolTip();
    bool peutMontrer = true;
    THintInfo info;
    info.HintControl = AControle;
    const QScreen* ecran = AControle->screen();
    info.HintMaxWidth = ecran ? ecran->geometry().width() : 800;
    info.HintPos = APosition + QPoint(0, 20);
    info.HintWindowClass = DefautTypeHint;
    OnShowHint(texte, peutMontrer, info);
    if (texte.isEmpty() || !peutMontrer || !info.HintWindowClass) return false;
    CacherHint();
    TVqHint* hint = info.HintWindowClass();
    QRect r = hint->CalcHintRect(info.HintMaxWidth, texte, info.HintData.get());
    r.moveTopLeft(info.HintPos);
    FHint = hint;
    FControleHint = AControle;
    hint->ActivateHintData(r, texte, std::move(info.HintData));
    FMasquage->start(std::max(1000, AControle->toolTipDuration() > 0 ? AControle->toolTipDuration() : 10000));
    return true;
}

bool THintManager::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::ToolTip) {
        if (auto* controle = qobject_cast<QWidget*>(AObjet))
            if (Montrer(controle, static_cast<QHelpEvent*>(AEvent)->globalPos())) return true;
        return QObject::eventFilter(AObjet, AEvent);
    }
    if (FHint && AObjet != FHint.data()) {
        if (FHint->ShouldHideHint() && FHint->IsHintMsg(AEvent))
            CacherHint();
        else if (AEvent->type() == QEvent::Leave && AObjet == FControleHint.data())
            CacherHint();
    }
    return QObject::eventFilter(AObjet, AEvent);
}
