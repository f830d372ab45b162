#include "ui/controls/VclGrille.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/OutilsAffichage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

TCoordonneeGrille CoordonneeGrille(int32_t ALigne, int32_t AColonne) { return {AColonne, ALigne}; }

void UnionRectangles(const QRect& A, const QRect& B, QRect& C) { C = A.united(B); }

int LargeurTexte(const QFont& AFont, const QString& AText) { return QFontMetrics(AFont).horizontalAdvance(AText); }

// ---------------------------------------------------------------------------------------------
// Title bands

TCadreLibelles::TCadreLibelles(TCustomGrille* AGrille, TDirectionStyle ADirection)
    : QWidget(AGrille), FGrille(AGrille), FDirection(ADirection) {
    setMouseTracking(true);
    setAutoFillBackground(false);
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::SetAdjust(TCadreAdjust AValue) {
    if (AValue == FAdjust) return;
    FAdjust = AValue;
    update();
}

void TCadreLibelles::SetTransparent(bool AValue) {
    if (AValue == FTransparent) return;
    FTransparent = AValue;
    update();
}

void TCadreLibelles::SetOrientation(int AValue) {
    if (AValue == FOrientation) return;
    FOrientation = AValue;
    update();
}

void TCadreLibelles::SetLibelles(const QStringList& ALibelles, std::vector<std::unique_ptr<TInfosLibelle>> AObjets) {
    ViderLibelles();
    FLibelles = ALibelles;
    FInfos.resize(size_t(FLibelles.size()));
    for (size_t i = 0; i < AObjets.size() && i < FInfos.size(); ++i) FInfos[i] = std::move(AObjets[i]);
    update();
}

void TCadreLibelles::ViderLibelles() {
    FInfos.clear();
    FLibelles.clear();
}

TInfosLibelle* TCadreLibelles::GetInfosLibelle(int32_t N) const {
    return N >= 0 && size_t(N) < FInfos.size() ? FInfos[size_t(N)].get() : nullptr;
}

QRect TCadreLibelles::GetLibelleRect(int32_t N) const {
    const TInfosLibelle* infos = GetInfosLibelle(N);
    return infos ? infos->Rect : QRect(0, 0, 0, 0);
}

void TCadreLibelles::SetLibelleRect(int32_t N, const QRect& ARect) {
    if (N < 0 || N >= FLibelles.size()) return;
    auto& infos = FInfos[size_t(N)];
    if (!infos) infos = std::make_unique<TInfosLibelle>();
    infos->Rect = ARect;
    infos->Indice = N;
}

int32_t TCadreLibelles::LibelleEnPosition(int AX, int AY) const {
    for (size_t i = 0; i < FInfos.size(); ++i)
        if (FInfos[i] && !FInfos[i]->Rect.isEmpty() && FInfos[i]->Rect.contains(AX, AY)) return int32_t(i);
    return -1;
}

// The distance from the band's origin to the cells' origin along its axis, scroll included.
int TCadreLibelles::Decalage() const {
    const QRect panneau = FGrille->RectPanneauCellules();
    return FOrigine + (FDirection == ssHorizontal ? panneau.left() : panneau.top());
}

QPoint TCadreLibelles::VersDessin(QPoint APoint) const {
    return FDirection == ssHorizontal ? QPoint(APoint.x() - Decalage(), APoint.y()) : QPoint(APoint.x(), APoint.y() - Decalage());
}

QPoint TCadreLibelles::DepuisDessin(QPoint APoint) const {
    return FDirection == ssHorizontal ? QPoint(APoint.x() + Decalage(), APoint.y()) : QPoint(APoint.x(), APoint.y() + Decalage());
}

// AGenre: 0 leading, 1 between, 2 trailing. APosition along the band's axis, in drawing
// coordinates; ATaille the band's thickness.
void TCadreLibelles::DessinerSeparateur(QPainter& P, int APosition, int ATaille, int& AOnglet, int AGenre) {
    const bool h = FDirection == ssHorizontal;
    const int T = 0, B = ATaille - 1;
    auto ligne = [&](int a1, int b1, int a2, int b2) { h ? P.drawLine(a1, b1, a2, b2) : P.drawLine(b1, a1, b2, a2); };
    auto polyligne = [&](std::initializer_list<QPoint> APoints) {
        QPoint prec;
        bool premier = true;
        for (QPoint p : APoints) {
            if (!premier) ligne(prec.x(), prec.y(), p.x(), p.y());
            prec = p;
            premier = false;
        }
    };
    const int x = APosition, q = AOnglet;
    switch (FSeparateur) {
    case sp_Aucun: break;
    case sp_SimpleTrait:
        if (AGenre == 1) ligne(x, T, x, B);
        break;
    case sp_Onglet: {
        // A row band's tab stops 2 pixels short of its far edge.
        const int fond = h ? B : B - 2;
        if (AGenre == 0)
            h ? ligne(x, B, x, T + 2) : ligne(x, T + 2, x, fond);
        else
            polyligne({{q, T + 2}, {q + 2, T}, {x - 2, T}, {x, T + 2}, {x, fond}});
        AOnglet = x;
        break;
    }
    case sp_OngletEspace:
        if (AGenre == 0) {
            ligne(x, B, x, T + 2);
            AOnglet = x;
        } else {
            polyligne({{q, T + 2}, {q + 2, T}, {x - 3, T}, {x - 1, T + 2}, {x - 1, B}});
            if (AGenre == 1) {
                ligne(x + 1, B, x + 1, T + 2);
                AOnglet = x + 1;
            }
        }
        break;
    case sp_Aplat:
        if (AGenre == 1) {
            const QRect r = h ? QRect(QPoint(x - 3, T), QPoint(x + 1, B)) : QRect(QPoint(T, x - 3), QPoint(B, x + 1));
            P.fillRect(r, palette().window());
        }
        break;
    }
}

void TCadreLibelles::paintEvent(QPaintEvent* AEvent) {
    QPainter P(this);
    P.fillRect(rect(), palette().window());
    const bool h = FDirection == ssHorizontal;
    const int taille = h ? FGrille->ColWidth() : FGrille->RowHeight();
    if (taille <= 0) return;
    P.setFont(FGrille->font());
    const int decalage = Decalage();
    // Drawing coordinates: the cells' along the axis.
    if (h)
        P.translate(decalage, 0);
    else
        P.translate(0, decalage);
    const QRegion clip = AEvent->region().translated(h ? -decalage : 0, h ? 0 : -decalage);
    const int epaisseur = h ? height() : width();
    const int nombre = (h ? FGrille->ColCount() : FGrille->RowCount()) + (FAdjust == caBarre ? 1 : 0);
    const int selection = h ? FGrille->ColonneSelectionnee() : FGrille->LigneSelectionnee();
    const bool avecDblClic = h ? bool(FGrille->SurTitreColonneDblClickOnLibelle) : bool(FGrille->SurTitreLigneDblClickOnLibelle);
    const auto& dessinTitre = h ? FGrille->OnDrawLabelTitreColonne : FGrille->OnDrawLabelTitreLigne;
    P.setPen(VersQColor(FGrille->GetCouleurSeparateurs()));
    if (FSeparateur == sp_Aplat) {
        const QRect tout = h ? QRect(0, 0, nombre * taille, epaisseur) : QRect(0, 0, epaisseur, nombre * taille);
        P.fillRect(tout, VersQColor(FGrille->GetCouleurSeparateurs()));
    }
    int onglet = 0;
    if (FSeparateur != sp_Aucun) DessinerSeparateur(P, 0, epaisseur, onglet, 0);
    const QFontMetrics fm(P.font());
    int precedent = 0, dessines = 0;
    auto separateurApres = [&](int i) {
        if (FSeparateur == sp_Aucun) return;
        // Between the last two drawn titles.
        if (++dessines >= 2) DessinerSeparateur(P, ((i + precedent - 1) / 2) * taille, epaisseur, onglet, 1);
        precedent = i;
    };
    const int barre = FAdjust == caBarre ? taille / 2 : 0;
    // A column title is as high as its text in points plus 10, standing 5 pixels above the
    // band's bottom: the flat style's colour shows above and below it.
    const int basTitre = epaisseur - 5;
    const int hautTitre = basTitre - (int(std::lround(QFontInfo(P.font()).pointSizeF())) + 10);
    for (int i = 1; i <= nombre; ++i) {
        QRect r = h ? QRect(1 + (i - 1) * taille - barre, hautTitre, taille - 1, basTitre - hautTitre)
                    : QRect(1, 1 + (i - 1) * taille - barre, epaisseur - 2, taille);
        if (!(clip.intersects(r) || FSeparateur != sp_Aucun) || i > FLibelles.size()) continue;
        const bool selectionne = i == selection;
        if (dessinTitre) {
            if (dessinTitre(FGrille, P, r, i, selectionne) && avecDblClic) SetLibelleRect(i - 1, r);
            separateurApres(i);
            continue;
        }
        const QString texte = FLibelles[i - 1];
        if (texte.isEmpty()) continue;
        QFont police = P.font();
        police.setUnderline(selectionne);
        P.setFont(police);
        separateurApres(i);
        int alignement;
        if (h)
            alignement = FAdjust == caLeft ? Qt::AlignLeft | Qt::AlignVCenter
                       : FAdjust == caRight ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
        else
            alignement = FAdjust == caLeft ? Qt::AlignBottom | Qt::AlignHCenter
                       : FAdjust == caRight ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignCenter;
        P.setPen(palette().windowText().color());
        if (!h && FOrientation >= 1) {
            P.save();
            P.translate(r.center());
            P.rotate(-FOrientation);
            const int l = fm.horizontalAdvance(texte);
            P.drawText(QRect(-l / 2 - 1, -fm.height() / 2, l + 2, fm.height()), Qt::AlignCenter, texte);
            P.restore();
        } else if (FTransparent) {
            QRect t = r;
            if (h) {
                const int w = fm.horizontalAdvance(texte);
                const int d = (w - taille + 5) / 2;
                if (d > 0) t.adjust(-d, 0, d, 0);
            } else {
                const int d = (fm.height() - taille + 1) / 2;
                if (d > 0) t.adjust(0, -d, 0, d);
            }
            P.drawText(t, alignement | Qt::TextSingleLine | Qt::TextDontClip, texte);
        } else {
            P.fillRect(r, palette().window());
            P.drawText(r, alignement | Qt::TextSingleLine, texte);
        }
        P.setPen(VersQColor(FGrille->GetCouleurSeparateurs()));
        if (avecDblClic) {
            // The text's own rectangle, for hit-testing.
            QRect t = r;
            const int th = fm.height();
            if (th < r.height()) {
                if (alignement & Qt::AlignBottom)
                    t.setTop(r.bottom() + 1 - th - 3);
                else if (alignement & Qt::AlignTop)
                    t.setBottom(r.top() + th + 3 - 1);
                else {
                    const int milieu = r.top() + r.height() / 2;
                    t.setTop(milieu - th / 2 - 2);
                    t.setHeight(th + 4);
                }
            }
            SetLibelleRect(i - 1, t);
        }
        police.setUnderline(false);
        P.setFont(police);
    }
    if (FSeparateur != sp_Aucun) {
        const int fin = h ? FGrille->ColCount() * taille - 1 : FGrille->RowCount() * taille;
        DessinerSeparateur(P, fin, epaisseur, onglet, 2);
    }
}

void TCadreLibelles::mousePressEvent(QMouseEvent* AEvent) {
    if (AEvent->button() == Qt::LeftButton && AEvent->buttons() == Qt::LeftButton && AEvent->modifiers() == Qt::NoModifier) {
        const QPoint p = VersDessin(AEvent->position().toPoint());
        FGrille->TitrePresse(this, p.x(), p.y());
    }
    FGrille->ClicInterne();
}

void TCadreLibelles::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    if (AEvent->button() != Qt::LeftButton) return;
    const auto& gestion = FDirection == ssHorizontal ? FGrille->SurTitreColonneDblClickOnLibelle : FGrille->SurTitreLigneDblClickOnLibelle;
    if (!gestion) return;
    const QPoint p = VersDessin(AEvent->position().toPoint());
    const int32_t n = LibelleEnPosition(p.x(), p.y());
    TInfosLibelle* infos = GetInfosLibelle(n);
    if (!infos) return;
    const QRect r(mapTo(FGrille, DepuisDessin(infos->Rect.topLeft())), infos->Rect.size());
    bool repeindre = false;
    gestion(FGrille, r, infos, repeindre);
    if (repeindre) update();
}

void TCadreLibelles::mouseMoveEvent(QMouseEvent* AEvent) {
    const QPoint p = VersDessin(AEvent->position().toPoint());
    const bool h = FDirection == ssHorizontal;
    const bool avecDblClic = h ? bool(FGrille->SurTitreColonneDblClickOnLibelle) : bool(FGrille->SurTitreLigneDblClickOnLibelle);
    setCursor(avecDblClic && LibelleEnPosition(p.x(), p.y()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const auto& gestion = h ? FGrille->SurTitreColonneMouseMove : FGrille->SurTitreLigneMouseMove;
    const int taille = h ? FGrille->ColWidth() : FGrille->RowHeight();
    if (gestion && taille > 0) gestion(FGrille, AEvent->modifiers(), p.x(), p.y(), (h ? p.x() : p.y()) / taille);
}

void TCadreLibelles::leaveEvent(QEvent*) {
    const auto& gestion = FDirection == ssHorizontal ? FGrille->SurEnteteColonnesLeave : FGrille->SurEnteteLignesLeave;
    if (gestion) gestion(FGrille);
}

// ---------------------------------------------------------------------------------------------
// Scroll box

namespace {

class TViewportGrille : public QWidget {
public:
    explicit TViewportGrille(TCustomGrille* AGrille) : FGrille(AGrille) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        QPainter P(this);
        const QRect panneau = FGrille->RectPanneauCellules();
        P.translate(panneau.topLeft());
        FGrille->PeindreCellules(P, AEvent->region().translated(-panneau.topLeft()));
    }
    QPoint Panneau(QMouseEvent* AEvent) const { return AEvent->position().toPoint() - FGrille->RectPanneauCellules().topLeft(); }
    void mousePressEvent(QMouseEvent* AEvent) override {
        const QPoint p = Panneau(AEvent);
        FGrille->SourisEnfoncee(AEvent->button(), AEvent->buttons(), AEvent->modifiers(), p.x(), p.y());
        FGrille->ClicInterne();
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        const QPoint p = Panneau(AEvent);
        FGrille->SourisDeplacee(AEvent->buttons(), AEvent->modifiers(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        const QPoint p = Panneau(AEvent);
        FGrille->SourisRelachee(AEvent->button(), AEvent->modifiers(), p.x(), p.y());
    }
    void enterEvent(QEnterEvent*) override { FGrille->SourisEntree(); }
    void leaveEvent(QEvent*) override { FGrille->SourisSortie(); }

private:
    TCustomGrille* FGrille;
};

} // namespace

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* AGrille) : QAbstractScrollArea(AGrille), FGrille(AGrille) {
    setFrameShape(QFrame::NoFrame);
    setViewport(new TViewportGrille(AGrille));
    setFocusPolicy(Qt::NoFocus);
    for (bool horizontal : {true, false}) {
        QScrollBar* barre = horizontal ? horizontalScrollBar() : verticalScrollBar();
        connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre, horizontal](int AAction) {
            if (AAction == QAbstractSlider::SliderNoAction) return;
            barre->setSliderPosition(FGrille->CorrigerDefilement(horizontal, barre->value(), barre->sliderPosition()));
        });
    }
}

void TGrilleScrollBox::scrollContentsBy(int ADx, int ADy) {
    // The top-left before the move: the positions less what they moved by.
    const TGrilleCoord ancien =
        FGrille->TopLeftPour(FGrille->GetScrollPosition(true) + ADx, FGrille->GetScrollPosition(false) + ADy);
    viewport()->update();
    FGrille->CadreColonnes()->update();
    FGrille->CadreLignes()->update();
    FGrille->TopLeftMoved(ancien);
}

bool TGrilleScrollBox::viewportEvent(QEvent* AEvent) {
    // The viewport paints and takes the mouse itself.
    switch (AEvent->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave: return false;
    default: return QAbstractScrollArea::viewportEvent(AEvent);
    }
}

// ---------------------------------------------------------------------------------------------
// Grid

TCustomGrille::TCustomGrille(QWidget* AParent, bool AInitialiser)
    : QWidget(AParent), FCadreColonnes(new TCadreLibelles(this, ssHorizontal)), FCadreLignes(new TCadreLibelles(this, ssVertical)) {
    setFocusPolicy(Qt::StrongFocus);
    // The band that does not run over the corner reaches into it (Disposer).
    MarquerSuperpose(*FCadreColonnes);
    MarquerSuperpose(*FCadreLignes);
    FGrilleColor = DepuisQColor(palette().base().color());
    resize(360, 120);
    if (AInitialiser) Initialiser();
}

TCustomGrille::~TCustomGrille() = default;

void TCustomGrille::Initialiser() {
    if (FScrollBox) return;
    FScrollBox = CreerScrollBox();
    InitialiserScrollBox();
    FCadreColonnes->raise();
    FCadreLignes->raise();
    Redimensionner();
}

TGrilleScrollBox* TCustomGrille::CreerScrollBox() { return new TGrilleScrollBox(this); }

QWidget* TCustomGrille::PanneauCellules() const { return FScrollBox->viewport(); }

QRect TCustomGrille::RectPanneauCellules() const {
    return {-GetScrollPosition(true), -GetScrollPosition(false), FColCount * FColWidth + 1, FRowCount * FRowHeight + 1};
}

void TCustomGrille::DeciderBarres() {
    SetScrollBarVisible(true, FVisibleCol < FColCount);
    SetScrollBarVisible(false, FVisibleRow < FRowCount);
}

void TCustomGrille::Redimensionner() {
    if (!FScrollBox || FEnDisposition) return;
    FEnDisposition = true;
    FVisibleCol = FVisibleColVoulu;
    FVisibleRow = FVisibleRowVoulu;
    DeciderBarres();
    const int b = 0;
    const int lb = FEpaisseurTitreLignes, cb = FEpaisseurTitreColonnes;
    auto place = [&](int& W, int& H) {
        const int largeur = width() - lb - 2 * b - FMargeDroite - 4;
        const int hauteur = height() - cb - 2 * b - FMargeBasse - 4;
        W = largeur - (ScrollBarVisible(false) ? ScrollBarWidth(false) : 0);
        H = hauteur - (ScrollBarVisible(true) ? ScrollBarHeight(true) : 0);
    };
    int W = 0, H = 0;
    place(W, H);
    FColWidth = FVisibleCol > 0 ? W / FVisibleCol : 0;
    FRowHeight = FVisibleRow > 0 ? H / FVisibleRow : 0;
    bool cache = false;
    if ((FColWidth > 0 || FMinColWidth > 0) && (FRowHeight > 0 || FMinRowHeight > 0) &&
        (FColWidth < FMinColWidth || FRowHeight < FMinRowHeight)) {
        if (FColWidth < FMinColWidth) {
            FColWidth = FMinColWidth;
            FVisibleCol = W / FMinColWidth;
        }
        if (FRowHeight < FMinRowHeight) {
            FRowHeight = FMinRowHeight;
            FVisibleRow = H / FMinRowHeight;
        }
        DeciderBarres();
        place(W, H);
        if (FVisibleCol < 1 || FVisibleRow < 1)
            cache = true;
        else {
            FColWidth = W / FVisibleCol;
            FRowHeight = H / FVisibleRow;
        }
    }
    if (cache || FColWidth < 1 || FRowHeight < 1 || FColCount == 0 || FRowCount == 0) {
        FScrollBox->hide();
    } else {
        const int larg = FColWidth * FVisibleCol + 1 + (ScrollBarVisible(false) ? ScrollBarWidth(false) : 0);
        const int haut = FRowHeight * FVisibleRow + 1 + (ScrollBarVisible(true) ? ScrollBarHeight(true) : 0);
        FScrollBox->setGeometry(b + lb, b + cb, larg, haut);
        SetScrollIncrement(true, FColWidth);
        SetScrollIncrement(false, FRowHeight);
        QScrollBar* hb = FScrollBox->horizontalScrollBar();
        QScrollBar* vb = FScrollBox->verticalScrollBar();
        hb->setRange(0, std::max(0, (FColCount - FVisibleCol) * FColWidth));
        vb->setRange(0, std::max(0, (FRowCount - FVisibleRow) * FRowHeight));
        if (hb->pageStep() <= 0) hb->setPageStep(FColWidth);
        if (vb->pageStep() <= 0) vb->setPageStep(FRowHeight);
        FScrollBox->show();
    }
    // The bands: the priority one over its side's full length.
    // Titles on the lines stand half a cell before the first one: the band that does not run
    // over the corner reaches into it by that much.
    const int avantLignes = FCadreLignes->Adjust() == caBarre ? std::min(cb, FRowHeight / 2) : 0;
    const int avantColonnes = FCadreColonnes->Adjust() == caBarre ? std::min(lb, FColWidth / 2) : 0;
    if (FCadrePrioritaire == ssHorizontal) {
        FCadreColonnes->setGeometry(b, b, width() - 2 * b, cb);
        FCadreColonnes->SetOrigine(lb + 1);
        FCadreLignes->setGeometry(b, b + cb - avantLignes, lb, height() - cb - 2 * b + avantLignes);
        FCadreLignes->SetOrigine(1 + avantLignes);
        FCadreLignes->raise();
    } else {
        FCadreLignes->setGeometry(b, b, lb, height() - 2 * b);
        FCadreLignes->SetOrigine(cb + 1);
        FCadreColonnes->setGeometry(b + lb - avantColonnes, b, width() - lb - 2 * b + avantColonnes, cb);
        FCadreColonnes->SetOrigine(1 + avantColonnes);
        FCadreColonnes->raise();
    }
    FCadreColonnes->setVisible(cb > 0);
    FCadreLignes->setVisible(lb > 0);
    FCadreColonnes->update();
    FCadreLignes->update();
    AjusterScrollBox();
    FEnDisposition = false;
}

void TCustomGrille::resizeEvent(QResizeEvent*) {
    Redimensionner();
    PreResize();
    PostResize();
}

void TCustomGrille::SetColCount(int32_t AValue) {
    if (AValue < 0 || AValue == FColCount) return;
    FColCount = AValue;
    Redimensionner();
    if (FColCount != 0 && FRowCount != 0) RendreVisible({0, 0});
    ColCountChanged();
}

void TCustomGrille::SetRowCount(int32_t AValue) {
    if (AValue < 0 || AValue == FRowCount) return;
    FRowCount = AValue;
    Redimensionner();
    if (FColCount != 0 && FRowCount != 0) RendreVisible({0, 0});
    RowCountChanged();
}

void TCustomGrille::SetVisibleCol(int32_t AValue) {
    if (AValue < 1 || AValue == FVisibleColVoulu) return;
    FVisibleColVoulu = FVisibleCol = AValue;
    Redimensionner();
    RendreVisible({0, 0});
}

void TCustomGrille::SetVisibleRow(int32_t AValue) {
    if (AValue < 1 || AValue == FVisibleRowVoulu) return;
    FVisibleRowVoulu = FVisibleRow = AValue;
    Redimensionner();
    RendreVisible({0, 0});
}

#define TLX_GRILLE_SETTER_DISPOSITION(Nom, Champ)                                                                      \
    void TCustomGrille::Set##Nom(int32_t AValue) {                                                                     \
        if (AValue == Champ) return;                                                                                   \
        Champ = AValue;                                                                                                \
        Redimensionner();                                                                                              \
    }
TLX_GRILLE_SETTER_DISPOSITION(ColWidth, FColWidth)
TLX_GRILLE_SETTER_DISPOSITION(RowHeight, FRowHeight)
TLX_GRILLE_SETTER_DISPOSITION(MinColWidth, FMinColWidth)
TLX_GRILLE_SETTER_DISPOSITION(MinRowHeight, FMinRowHeight)
TLX_GRILLE_SETTER_DISPOSITION(GrilleBevelWidth, FGrilleBevelWidth)
TLX_GRILLE_SETTER_DISPOSITION(MargeDroite, FMargeDroite)
TLX_GRILLE_SETTER_DISPOSITION(MargeBasse, FMargeBasse)
TLX_GRILLE_SETTER_DISPOSITION(EpaisseurTitreColonnes, FEpaisseurTitreColonnes)
TLX_GRILLE_SETTER_DISPOSITION(EpaisseurTitreLignes, FEpaisseurTitreLignes)
#undef TLX_GRILLE_SETTER_DISPOSITION

void TCustomGrille::SetCadrePrioritaire(TCadreStyle AValue) {
    if (AValue == FCadrePrioritaire) return;
    FCadrePrioritaire = AValue;
    Redimensionner();
}

void TCustomGrille::RepeindreCellules() {
    if (FScrollBox) FScrollBox->viewport()->update();
}

void TCustomGrille::SetCellulesParLigne(int32_t AValue) {
    FCellulesParLigne = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetCellulesParColonne(int32_t AValue) {
    FCellulesParColonne = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetCellulesAvantLignes(bool AValue) {
    FCellulesAvantLignes = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetCell3D(bool AValue) {
    FCell3D = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetPrioriteAffichage(TPrioriteAffichage AValue) {
    FPrioriteAffichage = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetGrilleColor(TColor AValue) {
    FGrilleColor = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetLinesColor(TColor AValue) {
    FLinesColor = AValue;
    RepeindreCellules();
}
void TCustomGrille::SetLinesColorCadre(TColor AValue) {
    FLinesColorCadre = AValue;
    RepeindreCellules();
}

void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust AValue) {
    FCadreColonnes->SetAdjust(AValue);
    Redimensionner();
}
void TCustomGrille::SetVertCadreAdjust(TCadreAdjust AValue) {
    FCadreLignes->SetAdjust(AValue);
    Redimensionner();
}

void TCustomGrille::SetTitreColonnes(const QStringList& ATitres, std::vector<std::unique_ptr<TInfosLibelle>> AObjets) {
    FCadreColonnes->SetLibelles(ATitres, std::move(AObjets));
}
void TCustomGrille::SetTitreLignes(const QStringList& ATitres, std::vector<std::unique_ptr<TInfosLibelle>> AObjets) {
    FCadreLignes->SetLibelles(ATitres, std::move(AObjets));
}

Qt::CursorShape TCustomGrille::GrilleCursor() const { return FScrollBox ? FScrollBox->viewport()->cursor().shape() : Qt::ArrowCursor; }
void TCustomGrille::SetGrilleCursor(Qt::CursorShape AValue) {
    if (FScrollBox) FScrollBox->viewport()->setCursor(AValue);
}

void TCustomGrille::SetGrilleOption(TGrilleOption AValue) {
    if (AValue == FGrilleOption) return;
    FGrilleOption = AValue;
    if (AValue == go_NoSelection || AValue == go_RowSelection) {
        FColonneSelectionnee = 0;
        FCadreColonnes->update();
    }
    if (AValue == go_NoSelection || AValue == go_ColSelection) {
        FLigneSelectionnee = 0;
        FCadreLignes->update();
    }
}

void TCustomGrille::SetLigneSelectionnee(int32_t N) {
    if (N == FLigneSelectionnee || (FGrilleOption != go_RowSelection && FGrilleOption != go_Selection)) return;
    FLigneSelectionnee = N;
    FCadreLignes->update();
    if (SurRowSelectionChange) SurRowSelectionChange(this, {FColonneSelectionnee - 1, FLigneSelectionnee - 1});
}

void TCustomGrille::SetColonneSelectionnee(int32_t N) {
    if (N == FColonneSelectionnee || (FGrilleOption != go_ColSelection && FGrilleOption != go_Selection)) return;
    FColonneSelectionnee = N;
    FCadreColonnes->update();
    if (SurColSelectionChange) SurColSelectionChange(this, {FColonneSelectionnee - 1, FLigneSelectionnee - 1});
}

TCoordonneeGrille TCustomGrille::CelluleEnPosition(int AX, int AY) const {
    auto borne = [](int AValeur, int ATaille, int ANombre) {
        if (ANombre <= 0) return -1;
        return std::clamp(ATaille > 0 ? AValeur / ATaille : 0, 0, ANombre - 1);
    };
    return {borne(AX, FColWidth, FColCount), borne(AY, FRowHeight, FRowCount)};
}

void TCustomGrille::RendreVisible(const TCoordonneeGrille& ACellule) {
    if (FColWidth == 0 || FRowHeight == 0 || !FScrollBox) return;
    auto axe = [&](bool AHorizontal, int ACell, int ATaille, int AVisible) {
        if (ACell < 0) return;
        const int c0 = GetScrollPosition(AHorizontal) / ATaille;
        int decalage = 0;
        if (ACell > c0 + AVisible - 1)
            decalage = c0 + AVisible - 1 - ACell;
        else if (ACell < c0)
            decalage = c0 - ACell;
        if (decalage != 0) SetScrollPosition(AHorizontal, (c0 - decalage) * ATaille);
    };
    axe(true, ACellule.Colonne, FColWidth, FVisibleCol);
    axe(false, ACellule.Ligne, FRowHeight, FVisibleRow);
}

TSeparateurGrille TCustomGrille::SeparateurLigne(TDirectionStyle ADirection, int32_t N) {
    const bool h = ADirection == ssHorizontal;
    const int pos = N * (h ? FRowHeight : FColWidth);
    const TCoordonneeGrille cell = h ? CelluleEnPosition(0, pos) : CelluleEnPosition(pos, 0);
    TSeparateurGrille genre = SurRequeteSeparateurGrille ? SurRequeteSeparateurGrille(this, ADirection, cell) : ssDefaut;
    if (genre != ssDefaut) return genre;
    const int n = std::max(1, h ? FCellulesParLigne : FCellulesParColonne);
    const int r = (h ? cell.Ligne : cell.Colonne) % n;
    return r == 0 ? ssPlein : r == n / 2 ? ssDemi : ssTiers;
}

void TCustomGrille::DessinerLignes(QPainter& P, const QRect& AClip, bool AHorizontales) {
    const int pw = FColCount * FColWidth + 1, ph = FRowCount * FRowHeight + 1;
    const int pas = AHorizontales ? FRowHeight : FColWidth;  // between the lines
    const int autre = AHorizontales ? FColWidth : FRowHeight; // along them
    const int longueur = AHorizontales ? pw : ph;
    const int limite = AHorizontales ? ph : pw;
    if (pas <= 0 || autre <= 0) return;
    const QColor lignes = VersQColor(FLinesColor);
    const int debutVisible = AHorizontales ? AClip.left() : AClip.top();
    const int finVisible = AHorizontales ? AClip.right() : AClip.bottom();
    const int clipDebut = AHorizontales ? AClip.top() : AClip.left();
    const int clipFin = AHorizontales ? AClip.bottom() : AClip.right();
    auto trait = [&](int a1, int a2, int b, const QColor& ACouleur) {
        if (a2 < a1) return;
        if (AHorizontales)
            P.fillRect(a1, b, a2 - a1 + 1, 1, ACouleur);
        else
            P.fillRect(b, a1, 1, a2 - a1 + 1, ACouleur);
    };
    const int premiereCellule = std::max(0, debutVisible / autre);
    const int derniereCellule = std::max(0, finVisible / autre);
    for (int n = 0, pos = 0; pos <= limite - pas; ++n, pos += pas) {
        const TSeparateurGrille genre = SeparateurLigne(AHorizontales ? ssHorizontal : ssVertical, n);
        if (pos + 2 < clipDebut || pos - 2 > clipFin) continue;
        switch (genre) {
        case ssSeparateur:
            if (pos == 0) break;
            if (AHorizontales)
                P.fillRect(0, pos - 1, longueur, 3, VersQColor(FGrilleColor));
            else
                P.fillRect(pos - 1, 0, 3, longueur, VersQColor(FGrilleColor));
            break;
        case ssPlein:
            if (pos == 0) break;
            trait(1, longueur - 2, pos, lignes);
            if (FCell3D) trait(1, longueur - 2, pos + 1, Qt::black);
            break;
        case ssDemi:
        case ssTiers:
            for (int c = premiereCellule; c <= derniereCellule; ++c) {
                const int gauche = c * autre;
                if (genre == ssDemi) {
                    const int debut = gauche + 1 + autre / 2 - autre / 4;
                    trait(debut, debut + autre / 2 - 1, pos, lignes);
                    if (FCell3D) trait(debut, debut + autre / 2 - 1, pos + 1, Qt::black);
                } else {
                    const int debut = gauche + 1 + autre / 2 - autre / 8;
                    trait(debut, debut + autre / 4 - 1, pos + 1, Qt::black);
                }
            }
            break;
        case ssDefaut: break;
        }
    }
}

void TCustomGrille::PeindreCellules(QPainter& P, const QRegion& AClip) {
    const int pw = FColCount * FColWidth + 1, ph = FRowCount * FRowHeight + 1;
    const QRect borne = AClip.boundingRect();
    P.fillRect(borne, VersQColor(FGrilleColor));
    FCanvas = &P;
    PrePaint();
    auto marche = [&] {
        bool ligneEntree = false, celluleEntree = false;
        const bool parLignes = FPrioriteAffichage == paLignes;
        const int externe = parLignes ? FRowCount : FColCount;
        const int interne = parLignes ? FColCount : FRowCount;
        for (int i = 0; i < externe; ++i) {
            const int pos = 2 + i * (parLignes ? FRowHeight : FColWidth);
            if (pos >= (parLignes ? ph : pw)) break;
            for (int j = 0; j < interne; ++j) {
                const int c = parLignes ? j : i, r = parLignes ? i : j;
                const int x = 2 + c * FColWidth, y = 2 + r * FRowHeight;
                if ((parLignes ? x : y) >= (parLignes ? pw : ph)) break;
                const TCoordonneeGrille cell{c, r};
                if (j == 0) {
                    if (parLignes) {
                        if (!ligneEntree) {
                            SauverPointeursLigne();
                            AccederAuPremierLigne(cell);
                            ligneEntree = true;
                        } else
                            AvancerLigne(cell);
                    } else {
                        if (!celluleEntree) {
                            SauverPointeursColonne();
                            AccederAuPremierColonne(cell);
                            celluleEntree = true;
                        } else
                            AvancerColonne(cell);
                    }
                }
                if (parLignes) {
                    if (!celluleEntree) {
                        SauverPointeursColonne();
                        AccederAuPremierColonne(cell);
                        celluleEntree = true;
                    } else
                        AvancerColonne(cell);
                } else {
                    if (!ligneEntree) {
                        SauverPointeursLigne();
                        AccederAuPremierLigne(cell);
                        ligneEntree = true;
                    } else
                        AvancerLigne(cell);
                }
                const QRect r1(x - 1, y - 1, FColWidth, FRowHeight);
                // A cell's last column and row hold the line after it: a cell of which only
                // that line shows is not drawn.
                const QRect vu(x - 1, y - 1, FColWidth - 1, FRowHeight - 1);
                if (vu.intersects(borne) && AClip.intersects(vu)) DrawCell(c, r, r1);
            }
        }
        if (parLignes) {
            if (ligneEntree) RestaurerPointeursLigne();
            if (celluleEntree) RestaurerPointeursColonne();
        } else {
            if (celluleEntree) RestaurerPointeursColonne();
            if (ligneEntree) RestaurerPointeursLigne();
        }
    };
    auto lignes = [&] {
        DessinerLignes(P, borne, true);
        DessinerLignes(P, borne, false);
    };
    if (FCellulesAvantLignes) {
        marche();
        lignes();
    } else {
        lignes();
        marche();
    }
    const QRect cadre(0, 0, pw, ph);
    if (FGrilleBevelWidth > 0) {
        for (int i = 0; i < FGrilleBevelWidth; ++i) {
            const QRect r = cadre.adjusted(i, i, -i, -i);
            P.fillRect(r.left(), r.top(), r.width(), 1, Qt::black);
            P.fillRect(r.left(), r.top(), 1, r.height(), Qt::black);
            P.fillRect(r.left(), r.bottom(), r.width(), 1, palette().light());
            P.fillRect(r.right(), r.top(), 1, r.height(), palette().light());
        }
    } else {
        P.setPen(VersQColor(FLinesColorCadre));
        P.setBrush(Qt::NoBrush);
        P.drawRect(cadre.adjusted(0, 0, -1, -1));
    }
    PostPaint();
    FCanvas = nullptr;
}

void TCustomGrille::PrePaint() {
    if (OnPrePaint) OnPrePaint(this);
}
void TCustomGrille::PostPaint() {
    if (OnPostPaint) OnPostPaint(this);
}
void TCustomGrille::PreResize() {
    if (OnPreResize) OnPreResize(this);
}
void TCustomGrille::PostResize() {
    if (OnPostResize) OnPostResize(this);
}
void TCustomGrille::DrawCell(int32_t ACol, int32_t ARow, const QRect& ARect) {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect);
}
void TCustomGrille::SauverPointeursLigne() {
    if (SurSauverPointeursLigne) SurSauverPointeursLigne(this);
}
void TCustomGrille::SauverPointeursColonne() {
    if (SurSauverPointeursColonne) SurSauverPointeursColonne(this);
}
void TCustomGrille::AccederAuPremierLigne(const TCoordonneeGrille& ACell) {
    if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(this, ACell);
}
void TCustomGrille::AccederAuPremierColonne(const TCoordonneeGrille& ACell) {
    if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(this, ACell);
}
void TCustomGrille::AvancerLigne(const TCoordonneeGrille& ACell) {
    if (SurAvancerLigne) SurAvancerLigne(this, ACell);
}
void TCustomGrille::AvancerColonne(const TCoordonneeGrille& ACell) {
    if (SurAvancerColonne) SurAvancerColonne(this, ACell);
}
void TCustomGrille::RestaurerPointeursLigne() {
    if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(this);
}
void TCustomGrille::RestaurerPointeursColonne() {
    if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(this);
}
void TCustomGrille::TopLeftChanged() {
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

int TCustomGrille::GetScrollPosition(bool AHorizontal) const {
    if (!FScrollBox) return 0;
    return (AHorizontal ? FScrollBox->horizontalScrollBar() : FScrollBox->verticalScrollBar())->value();
}

void TCustomGrille::SetScrollPosition(bool AHorizontal, int AValue) {
    if (FScrollBox) (AHorizontal ? FScrollBox->horizontalScrollBar() : FScrollBox->verticalScrollBar())->setValue(AValue);
}

TGrilleCoord TCustomGrille::TopLeftPour(int AHorizontale, int AVerticale) const {
    if (FColWidth <= 0 || FRowHeight <= 0) return {};
    return {(AHorizontale + FColWidth / 2) / FColWidth, (AVerticale + FRowHeight / 2) / FRowHeight};
}

void TCustomGrille::SetTopLeft(int32_t ACol, int32_t ARow) {
    const TGrilleCoord actuel = GetTopLeft();
    if (ACol != actuel.X) SetScrollPosition(true, ACol * FColWidth);
    if (ARow != actuel.Y) SetScrollPosition(false, ARow * FRowHeight);
}

bool TCustomGrille::ScrollBarVisible(bool AHorizontal) const {
    if (!FScrollBox) return false;
    return (AHorizontal ? FScrollBox->horizontalScrollBarPolicy() : FScrollBox->verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

void TCustomGrille::SetScrollBarVisible(bool AHorizontal, bool AVisible) {
    if (!FScrollBox) return;
    const Qt::ScrollBarPolicy p = AVisible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (AHorizontal)
        FScrollBox->setHorizontalScrollBarPolicy(p);
    else
        FScrollBox->setVerticalScrollBarPolicy(p);
}

int TCustomGrille::GetScrollIncrement(bool AHorizontal) const {
    if (!FScrollBox) return 0;
    return (AHorizontal ? FScrollBox->horizontalScrollBar() : FScrollBox->verticalScrollBar())->singleStep();
}

void TCustomGrille::SetScrollIncrement(bool AHorizontal, int AValue) {
    if (!FScrollBox) return;
    QScrollBar* barre = AHorizontal ? FScrollBox->horizontalScrollBar() : FScrollBox->verticalScrollBar();
    barre->setSingleStep(AValue);
    barre->setPageStep(std::max(AValue, AValue * ((AHorizontal ? FVisibleCol : FVisibleRow) - 1)));
}

int TCustomGrille::ScrollBarWidth(bool AHorizontal) const {
    return AHorizontal ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int TCustomGrille::ScrollBarHeight(bool AHorizontal) const {
    return AHorizontal ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
}

TColor TCustomGrille::GetCouleurSeparateurs() const { return clBlack; }

void TCustomGrille::TopLeftMoved(TGrilleCoord AOld) {
    const TGrilleCoord nouveau = GetTopLeft();
    if (OnTopLeftMoved) OnTopLeftMoved(this, AOld, nouveau);
    if (!(nouveau == AOld)) TopLeftChanged();
}

int TCustomGrille::CorrigerDefilement(bool AHorizontal, int AAncienne, int APosition) {
    if (FScrollingOption == so_Continu) return APosition;
    const int pas = AHorizontal ? FColWidth : FRowHeight;
    if (pas <= 0) return APosition;
    // Whole cells only, and not before the pointer has moved by one.
    if (std::abs(APosition - AAncienne) < pas) return AAncienne;
    return APosition / pas * pas;
}

void TCustomGrille::SourisEnfoncee(Qt::MouseButton AButton, Qt::MouseButtons AButtons, Qt::KeyboardModifiers AShift,
                                   int AX, int AY) {
    const TCoordonneeGrille cell = CelluleEnPosition(AX, AY);
    if (AButtons & Qt::LeftButton) {
        FSourisEnfoncee = true;
        if (FGrilleOption != go_NoSelection) {
            SetLigneSelectionnee(cell.Ligne + 1);
            SetColonneSelectionnee(cell.Colonne + 1);
        }
        if (FEtatBloc == 0) {
            FEtatBloc = 1;
            DebutSansCreationBloc();
        }
        if (SurGrilleMouseDown) SurGrilleMouseDown(this, AButton, AShift, AX, AY, cell);
    } else if (AButtons & Qt::RightButton) {
        if (SurGrilleRightClick) SurGrilleRightClick(this, AButton, AShift, AX, AY, cell);
    }
}

void TCustomGrille::SourisDeplacee(Qt::MouseButtons, Qt::KeyboardModifiers AShift, int AX, int AY) {
    const TCoordonneeGrille cell = CelluleEnPosition(AX, AY);
    if (FSourisEnfoncee) RendreVisible(cell);
    if (SurGrilleMouseMove) SurGrilleMouseMove(this, AShift, AX, AY, cell);
    const bool nouveau = SurRequeteAfficherHint ? SurRequeteAfficherHint(this, AX, AY, cell) : !(cell == FDerniereCelluleHint);
    if (nouveau && !toolTip().isEmpty()) {
        // The hint follows the cells: shown again at the cursor for the new cell.
        FDerniereCelluleHint = cell;
        const QPoint curseur = QCursor::pos();
        QHelpEvent aide(QEvent::ToolTip, mapFromGlobal(curseur), curseur);
        QCoreApplication::sendEvent(this, &aide);
    }
}

void TCustomGrille::SourisRelachee(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) {
    if (!FSourisEnfoncee) return;
    if (SurGrilleMouseUp) SurGrilleMouseUp(this, AButton, AShift, AX, AY, CelluleEnPosition(AX, AY));
    FSourisEnfoncee = false;
}

void TCustomGrille::SourisEntree() {
    FDerniereCelluleHint = {-1, -1};
    QToolTip::hideText();
    if (SurGrilleEnter) SurGrilleEnter(this);
}

void TCustomGrille::SourisSortie() {
    if (SurGrilleLeave) SurGrilleLeave(this);
}

void TCustomGrille::TitrePresse(TCadreLibelles* ACadre, int AX, int AY) {
    if (ACadre == FCadreColonnes && FColWidth > 0)
        SetColonneSelectionnee(AX / FColWidth + 1);
    else if (ACadre == FCadreLignes && FRowHeight > 0)
        SetLigneSelectionnee(AY / FRowHeight + 1);
}

void TCustomGrille::ClicInterne(bool ASurCellules) {
    if (!ASurCellules && FEscapeOptions.Contains(es_ClickAilleurs)) Escape(es_ClickAilleurs);
    if (OnClick) OnClick(this);
    setFocus(Qt::MouseFocusReason);
}

void TCustomGrille::mousePressEvent(QMouseEvent*) { ClicInterne(); }

void TCustomGrille::keyPressEvent(QKeyEvent* AEvent) {
    QWidget::keyPressEvent(AEvent);
    if (AEvent->key() == Qt::Key_Escape && FEscapeOptions.Contains(es_Clavier)) Escape(es_Clavier);
}

void TCustomGrille::Escape(TEscapeOption AAction) {
    if (SurEscape) SurEscape(this, AAction);
}
