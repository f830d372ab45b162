#include "ui/controls/VqSkinTreeControl.h"

#include "foundation/graphics/VqConstantes.h"

#include "ui/controls/ChainesQt.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqGraphicType.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>

namespace {

std::u16string VersU16(const QString& ATexte) { return ATexte.toStdU16String(); }

// The skin's colours, or greys without skin data.
struct TCouleursArbre {
    QColor Cadre{110, 110, 110}, Fond{255, 255, 255}, Marque{40, 40, 40}, Inactif{170, 170, 170}, Insertion;
};

TCouleursArbre CouleursArbre(TVqbsSkinData* ASkin, bool AInsertionSkin, const QColor& AInsertion) {
    TCouleursArbre c;
    c.Insertion = AInsertion;
    if (!ASkin) return c;
    const TJeuxCouleurs& j = ASkin->SkinJeuxCouleurs();
    c.Cadre = VersQColor(j.CouleurFoncee);
    c.Marque = VersQColor(j.CouleurSombre);
    c.Inactif = VersQColor(j.CouleurMoyen2);
    if (AInsertionSkin) c.Insertion = VersQColor(j.CouleurSombre);
    return c;
}

} // namespace

TVqSkinTreeControl::TVqSkinTreeControl(QWidget* AParent)
    : QAbstractScrollArea(AParent), TAvecSkinnable(this), FColor(DepuisQColor(palette().color(QPalette::Window))),
      FCouleurBordure(this), FMonter(new QToolButton(this)), FDescendre(new QToolButton(this)) {
    setObjectName(QStringLiteral("panel"));
    // A one-pixel border in the border colour, drawn by the control itself.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    FCouleurBordure.SetCouleur(true, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    FCouleurBordure.SetCouleur(false, JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1);
    CouleurTraitInsertion = palette().color(QPalette::Highlight);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    // The program's arrows: strips of six square frames, the first normal, the second disabled.
    for (auto [bouton, nom] : {std::pair{FMonter, QStringLiteral("FlecheVersLeHautPourListe")},
                               std::pair{FDescendre, QStringLiteral("FlecheVersLeBasPourListe")}}) {
        const QImage bande = CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, nom);
        const int c = bande.height();
        QIcon icone;
        icone.addPixmap(PixmapGraphique(bande.copy(0, 0, c, c)), QIcon::Normal);
        icone.addPixmap(PixmapGraphique(bande.copy(c, 0, c, c)), QIcon::Disabled);
        bouton->setIcon(icone);
        bouton->setIconSize(QSize(c, c));
    }
    FMonter->setToolTip(QStringLiteral("Monter l'élément sélectionné"));
    FDescendre->setToolTip(QStringLiteral("Descendre l'élément sélectionné"));
    FMonter->setFocusPolicy(Qt::NoFocus);
    FDescendre->setFocusPolicy(Qt::NoFocus);
    connect(FMonter, &QToolButton::clicked, this, [this] { MonterSelection(); });
    connect(FDescendre, &QToolButton::clicked, this, [this] { DescendreSelection(); });
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    Disposer();
    MettreAJourBoutons();
}

void TVqSkinTreeControl::SetIndent(int AValue) {
    FIndent = std::max(0, AValue);
    viewport()->update();
}

void TVqSkinTreeControl::SetEcartGauche(int AValue) {
    FEcartGauche = AValue;
    MettreAJour();
}

void TVqSkinTreeControl::SetEcartHaut(int AValue) {
    FEcartHaut = std::max(0, AValue);
    MettreAJour();
}

void TVqSkinTreeControl::SetColor(TColor AValue) {
    FColor = AValue;
    update();
}

void TVqSkinTreeControl::AppliquerSkin(TVqbsSkinData* ASkin) {
    if (ASkin) {
        const TColor moyen = ASkin->SkinJeuxCouleurs().CouleurMoyen1;
        SetColor(moyen);
        FCouleurBordure.SetCouleur(true, moyen);
        FCouleurBordure.SetCouleur(false, moyen);
    }
    viewport()->update();
}

int TVqSkinTreeControl::LignesVisibles() const { return std::max(1, (viewport()->height() - FEcartHaut) / FHauteurLigne); }

void TVqSkinTreeControl::SetAvecChoixReduction(bool AValue) {
    FModele.AvecChoixReduction = AValue;
    viewport()->update();
}

void TVqSkinTreeControl::SetAvecScrollBarHorizontal(bool AValue) {
    if (AValue == FAvecScrollBarHorizontal) return;
    FAvecScrollBarHorizontal = AValue;
    MettreAJour();
}

void TVqSkinTreeControl::SetAvecGlisserDeplacer(bool AValue) {
    FAvecGlisserDeplacer = AValue;
    Disposer();
    MettreAJourBoutons();
}

TVqSkinDataNoeud* TVqSkinTreeControl::AjouterNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud AType, bool ACoche,
                                                   const QString& ATexte, int32_t AIdent, TOrdresNodeTreeControl* AOrdres,
                                                   int32_t AElement, bool AReductionPossible) {
    TVqSkinDataNoeud* n = FModele.AjouterNoeud(APere, AType, ACoche, VersU16(ATexte), AIdent, AOrdres, AElement, AReductionPossible);
    // The first node in the tree's order is the selected one once the tree is sorted again.
    if (!FModele.Racines().empty()) FSelection = FModele.Racines().front();
    if (ToutDeploye || !FModele.AvecChoixReduction)
        ToutDeployer();
    else
        ToutReduire();
    return n;
}

void TVqSkinTreeControl::Vider() {
    FSelection = FPresse = FGlisse = FCible = FSurvolBouton = FDernierHint = nullptr;
    FModele.Vider();
    MettreAJour();
}

void TVqSkinTreeControl::SetCoche(int32_t AIdent, bool AEtat) {
    FModele.SetCoche(AIdent, AEtat);
    viewport()->update();
}

void TVqSkinTreeControl::Selectionner(TVqSkinDataNoeud* ANoeud) {
    FSelection = ANoeud;
    MettreAJourBoutons();
    viewport()->update();
}

void TVqSkinTreeControl::ToutDeployer() {
    for (TVqSkinDataNoeud* n : FModele.EnOrdre()) n->SetDeploye(true);
    MettreAJour();
}

void TVqSkinTreeControl::ToutReduire() {
    for (TVqSkinDataNoeud* n : FModele.EnOrdre()) n->SetDeploye(false);
    MettreAJour();
}

void TVqSkinTreeControl::MonterSelection() {
    if (FModele.Monter(FSelection)) MettreAJour();
    MettreAJourBoutons();
}

void TVqSkinTreeControl::DescendreSelection() {
    if (FModele.Descendre(FSelection)) MettreAJour();
    MettreAJourBoutons();
}

void TVqSkinTreeControl::MettreAJour() {
    const int lignes = int(FModele.Visibles().size());
    const int vues = LignesVisibles();
    verticalScrollBar()->setRange(0, std::max(0, lignes - vues));
    verticalScrollBar()->setPageStep(vues);
    if (FAvecGlisserDeplacer) verticalScrollBar()->setEnabled(lignes > vues);
    // The width of the widest visible row, its text's end from the tree's own left.
    int largeur = 0;
    if (FAvecScrollBarHorizontal)
        for (const TVqSkinDataNoeud* n : FModele.Visibles())
            largeur = std::max(largeur, FEcartGauche + FIndent * (n->Niveau() - 1) + (FModele.AvecChoixReduction ? 11 : 0) + 16 +
                                            QFontMetrics(PoliceNoeud(n)).horizontalAdvance(QTexte(n->Texte)) + 2);
    const int debordement = std::max(0, largeur - viewport()->width());
    setHorizontalScrollBarPolicy(debordement > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setRange(0, debordement);
    horizontalScrollBar()->setPageStep(viewport()->width());
    MettreAJourBoutons();
    viewport()->update();
}

void TVqSkinTreeControl::MettreAJourBoutons() {
    FMonter->setVisible(FAvecGlisserDeplacer);
    FDescendre->setVisible(FAvecGlisserDeplacer);
    FMonter->setEnabled(FAvecGlisserDeplacer && FModele.VoisinPourMonter(FSelection));
    FDescendre->setEnabled(FAvecGlisserDeplacer && FModele.VoisinPourDescendre(FSelection));
}

void TVqSkinTreeControl::Disposer() {
    // With the arrows, the vertical bar is always there and they stand above it.
    setVerticalScrollBarPolicy(FAvecGlisserDeplacer ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    const int barre = verticalScrollBar()->sizeHint().width();
    setViewportMargins(0, 0, 0, 0);
    if (FAvecGlisserDeplacer) {
        FMonter->setGeometry(width() - barre - frameWidth(), frameWidth() + 1, barre, barre);
        FDescendre->setGeometry(width() - barre - frameWidth(), frameWidth() + barre + 2, barre, barre);
    }
    PlacerBarre();
}

void TVqSkinTreeControl::PlacerBarre() {
    // Qt lays the bar out in a container of its own along the whole side: the container is
    // moved below the arrows, the bar following it whole, its own arrows included.
    QWidget* conteneur = verticalScrollBar()->parentWidget();
    if (!FAvecGlisserDeplacer || !conteneur || conteneur == this) return;
    // Qt places it again whenever it lays its children out: it is followed.
    if (FConteneurBarre != conteneur) {
        FConteneurBarre = conteneur;
        conteneur->installEventFilter(this);
    }
    const int barre = verticalScrollBar()->sizeHint().width();
    QRect g = conteneur->geometry();
    g.setTop(frameWidth() + 2 * barre + 2);
    g.setBottom(height() - frameWidth() - 1);
    if (g != conteneur->geometry()) conteneur->setGeometry(g);
}

bool TVqSkinTreeControl::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FConteneurBarre && (AEvent->type() == QEvent::Move || AEvent->type() == QEvent::Resize)) PlacerBarre();
    return QAbstractScrollArea::eventFilter(AObjet, AEvent);
}

void TVqSkinTreeControl::resizeEvent(QResizeEvent* AEvent) {
    QAbstractScrollArea::resizeEvent(AEvent);
    Disposer();
    MettreAJour();
}

bool TVqSkinTreeControl::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::Show) FVqSkinInformations.InitSiNecessaire();
    if (AEvent->type() == QEvent::Paint) {
        // The control's colour around the panel and the bars, and its border.
        QPainter P(this);
        P.fillRect(rect(), VersQColor(FColor));
        P.setPen(VersQColor(FCouleurBordure.GetCouleur(isEnabled())));
        P.drawRect(rect().adjusted(0, 0, -1, -1));
        return true;
    }
    if (AEvent->type() == QEvent::LayoutRequest) {
        const bool r = QAbstractScrollArea::event(AEvent);
        // The vertical bar is moved below the arrows after Qt has laid it out.
        PlacerBarre();
        return r;
    }
    return QAbstractScrollArea::event(AEvent);
}

// Less the horizontal scroll position.
int TVqSkinTreeControl::Decalage(const TVqSkinDataNoeud* ANoeud) const {
    return FEcartGauche + FIndent * (ANoeud->Niveau() - 1) - horizontalScrollBar()->value();
}

QFont TVqSkinTreeControl::PoliceNoeud(const TVqSkinDataNoeud* ANoeud) const {
    QFont police = font();
    police.setFamily(QTexte(ANoeud->FontName));
    police.setBold(ANoeud->Gras);
    return police;
}

QRect TVqSkinTreeControl::RectTexte(const TVqSkinDataNoeud* ANoeud) const {
    const QRect ligne = RectNoeud(ANoeud);
    if (ligne.isEmpty()) return {};
    const int x = Decalage(ANoeud) + (FModele.AvecChoixReduction ? 11 : 0) + 16;
    return {x, ligne.top(), QFontMetrics(PoliceNoeud(ANoeud)).horizontalAdvance(QTexte(ANoeud->Texte)), ligne.height()};
}

void TVqSkinTreeControl::Survoler(QPoint APoint, QPoint AGlobal) {
    TVqSkinDataNoeud* bouton = ZoneEn(APoint.x(), APoint.y()) == TZone::Bouton ? NoeudEn(APoint.x(), APoint.y()) : nullptr;
    if (bouton != FSurvolBouton) {
        FSurvolBouton = bouton;
        viewport()->update();
    }
    // A node's hint shows over its text, once per node, where the tree shows its expand buttons.
    TVqSkinDataNoeud* n = FModele.AvecChoixReduction ? NoeudEn(APoint.x(), APoint.y()) : nullptr;
    if (n && n->AvecHint && RectTexte(n).contains(APoint)) {
        if (n == FDernierHint) return;
        FDernierHint = n;
        QToolTip::showText(AGlobal, QTexte(n->TexteHint), viewport());
    } else if (FDernierHint) {
        FDernierHint = nullptr;
        QToolTip::hideText();
    }
}

QRect TVqSkinTreeControl::RectNoeud(const TVqSkinDataNoeud* ANoeud) const {
    const auto visibles = FModele.Visibles();
    const auto it = std::find(visibles.begin(), visibles.end(), ANoeud);
    if (it == visibles.end()) return {};
    const int ligne = int(it - visibles.begin()) - verticalScrollBar()->value();
    return {0, FEcartHaut + ligne * FHauteurLigne, viewport()->width(), FHauteurLigne};
}

TVqSkinDataNoeud* TVqSkinTreeControl::NoeudEn(int, int AY) const {
    if (AY < FEcartHaut) return nullptr;
    const auto visibles = FModele.Visibles();
    const int i = (AY - FEcartHaut) / FHauteurLigne + verticalScrollBar()->value();
    return i < int(visibles.size()) ? visibles[size_t(i)] : nullptr;
}

TVqSkinTreeControl::TZone TVqSkinTreeControl::ZoneEn(int AX, int AY) const {
    const TVqSkinDataNoeud* n = NoeudEn(AX, AY);
    if (!n) return TZone::Dehors;
    const int o = Decalage(n);
    if (AX < o) return TZone::Dehors;
    if (FModele.AvecChoixReduction) {
        const int fin = n->NodeTypeControl() == cLibelle ? o + 20 : o + 9;
        if (n->NombreFils() > 0 && AX < fin) return TZone::Bouton;
        if (n->NombreFils() == 0 && AX < o + 9) return TZone::Dehors;
    }
    const int debutTexte = o + (FModele.AvecChoixReduction ? 11 : 0) + 20;
    if (FAvecGlisserDeplacer && AX > debutTexte) return TZone::Texte;
    return TZone::Case;
}

void TVqSkinTreeControl::paintEvent(QPaintEvent*) {
    QPainter P(viewport());
    const TCouleursArbre c = CouleursArbre(FVqSkinInformations.GetVqSkinData(), TraitInsertionSkin, CouleurTraitInsertion);
    const auto visibles = FModele.Visibles();
    const int premier = verticalScrollBar()->value();
    for (int i = premier; i < int(visibles.size()); ++i) {
        const TVqSkinDataNoeud* n = visibles[size_t(i)];
        const int y = FEcartHaut + (i - premier) * FHauteurLigne;
        if (y > viewport()->height()) break;
        int x = Decalage(n);
        const int milieu = y + FHauteurLigne / 2;
        if (FModele.AvecChoixReduction) {
            if (n->NombreFils() > 0) {
                // Larger while the pointer is on it.
                const int g = n == FSurvolBouton ? 1 : 0;
                const QRect b(x - g, milieu - 4 - g, 9 + 2 * g, 9 + 2 * g);
                P.setPen(c.Cadre);
                P.setBrush(Qt::white);
                P.drawRect(b.adjusted(0, 0, -1, -1));
                P.drawLine(b.left() + 2, milieu, b.right() - 2, milieu);
                if (!n->Deploye()) P.drawLine(b.center().x(), b.top() + 2, b.center().x(), b.bottom() - 2);
            }
            x += 11;
        }
        const bool valide = n->Valide();
        const bool enfonce = FAspectEnfonce && n == FPresse && valide;
        const QColor cadre = valide ? c.Cadre : c.Inactif;
        const QRect boite(x + 1, milieu - 5, 11, 11);
        P.setRenderHint(QPainter::Antialiasing, n->NodeTypeControl() == cRadioBouton);
        switch (n->NodeTypeControl()) {
        case cCaseCocherLier:
        case cCaseCocherPropager:
        case cCaseCocher:
            P.setPen(cadre);
            P.setBrush(enfonce ? QColor(220, 220, 220) : Qt::white);
            P.drawRect(boite.adjusted(0, 0, -1, -1));
            if (n->Check()) {
                P.setPen(QPen(valide ? c.Marque : c.Inactif, 2));
                P.drawPolyline(QPolygon({QPoint(boite.left() + 2, milieu), QPoint(boite.left() + 4, milieu + 3),
                                         QPoint(boite.right() - 2, milieu - 3)}));
            }
            break;
        case cRadioBouton:
            P.setPen(cadre);
            P.setBrush(enfonce ? QColor(220, 220, 220) : Qt::white);
            P.drawEllipse(boite.adjusted(0, 0, -1, -1));
            if (n->Check()) {
                P.setPen(Qt::NoPen);
                P.setBrush(valide ? c.Marque : c.Inactif);
                P.drawEllipse(boite.adjusted(3, 3, -4, -4));
            }
            break;
        case cLibelle:
            P.setPen(cadre);
            P.setBrush(c.Inactif.lighter(130));
            P.drawRect(QRect(boite.left(), boite.top() + 2, 11, 8));
            break;
        }
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setFont(PoliceNoeud(n));
        const QRect texte(x + 16, y, viewport()->width() - x - 16, FHauteurLigne);
        if (n == FSelection && hasFocus()) P.fillRect(P.fontMetrics().boundingRect(texte, Qt::AlignVCenter, QTexte(n->Texte)).adjusted(-2, 0, 2, 0), c.Inactif.lighter(140));
        P.setPen(valide ? QColor(Qt::black) : QColor(Qt::gray));
        P.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, QTexte(n->Texte));
    }
    if (FGlissement && FCible) {
        QRect r = RectNoeud(FCible);
        int y = r.top();
        if (!FCibleAvant) {
            // Below the target's last visible descendant.
            const TVqSkinDataNoeud* dernier = FCible;
            while (dernier->Deploye() && !dernier->FilsAffiches().empty()) dernier = dernier->FilsAffiches().back();
            y = RectNoeud(dernier).bottom() + 1;
        }
        // From half the indent in the tree (0 without expand buttons) to 3 px before its right edge.
        const int gauche = FEcartGauche + (FModele.AvecChoixReduction ? FIndent / 2 : 0);
        P.fillRect(QRect(QPoint(gauche, y - 1), QPoint(viewport()->width() - 4, y)), c.Insertion);
    }
}

void TVqSkinTreeControl::mousePressEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    FPresse = FGlisse = nullptr;
    FDepart = p;
    TVqSkinDataNoeud* n = NoeudEn(p.x(), p.y());
    switch (ZoneEn(p.x(), p.y())) {
    case TZone::Bouton:
        if (n->Deploye()) {
            if (n->ReductionPossible()) n->SetDeploye(false);
        } else
            n->SetDeploye(true);
        MettreAJour();
        break;
    case TZone::Texte: FGlisse = n; break;
    case TZone::Case:
        FPresse = n;
        if (AEvent->button() == Qt::LeftButton) FAspectEnfonce = true;
        break;
    case TZone::Dehors: break;
    }
    if (FAvecGlisserDeplacer && FSelection != FGlisse && FGlisse) FSelection = nullptr;
    if (FGlisse) FSelection = FGlisse;
    setFocus(Qt::MouseFocusReason);
    MettreAJourBoutons();
    viewport()->update();
}

void TVqSkinTreeControl::mouseMoveEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    if (!FGlisse || !(AEvent->buttons() & Qt::LeftButton)) {
        Survoler(p, AEvent->globalPosition().toPoint());
        return;
    }
    if (!FGlissement && (p - FDepart).manhattanLength() < 4) return;
    FGlissement = true;
    TVqSkinDataNoeud* sous = NoeudEn(p.x(), p.y());
    FCible = FModele.CibleDeGlisse(FGlisse, sous);
    if (FCible) FCibleAvant = p.y() < RectNoeud(FCible).center().y();
    if (p.y() > viewport()->height() - 10) verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    else if (p.y() < FEcartHaut + 10 && verticalScrollBar()->value() > 0) verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    viewport()->update();
}

void TVqSkinTreeControl::mouseReleaseEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    FAspectEnfonce = false;
    if (FGlissement) {
        if (FCible && FModele.Deplacer(FGlisse, FCible, FCibleAvant)) FSelection = FGlisse;
        FGlissement = false;
        FGlisse = FCible = nullptr;
        MettreAJour();
        return;
    }
    const TZone zone = ZoneEn(p.x(), p.y());
    TVqSkinDataNoeud* cible = FPresse ? FPresse : NoeudEn(p.x(), p.y());
    if (zone == TZone::Bouton || zone == TZone::Dehors || !cible) {
        FDoubleClicDeploie = false;
        viewport()->update();
        return;
    }
    Selectionner(cible->Valide() ? cible : nullptr);
    if (zone == TZone::Case && !FDoubleClicDeploie && !FGlisse && cible == NoeudEn(p.x(), p.y())) FModele.Basculer(cible);
    FDoubleClicDeploie = false;
    FGlisse = nullptr;
    if (OnMouseUp) OnMouseUp(this);
    MettreAJour();
}

void TVqSkinTreeControl::mouseDoubleClickEvent(QMouseEvent* AEvent) {
    const QPoint p = AEvent->position().toPoint();
    // A double click on a label with children expands it, and toggles nothing.
    TVqSkinDataNoeud* n = NoeudEn(p.x(), p.y());
    if (n && n->NombreFils() > 0 && FModele.AvecChoixReduction && !n->Deploye()) {
        n->SetDeploye(true);
        FDoubleClicDeploie = true;
        MettreAJour();
        return;
    }
    mousePressEvent(AEvent);
}

void TVqSkinTreeControl::keyPressEvent(QKeyEvent* AEvent) {
    if ((AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && FSelection) {
        FPresse = FSelection;
        FAspectEnfonce = true;
        viewport()->update();
        return;
    }
    QAbstractScrollArea::keyPressEvent(AEvent);
}

void TVqSkinTreeControl::keyReleaseEvent(QKeyEvent* AEvent) {
    if ((AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && FSelection &&
        !AEvent->isAutoRepeat()) {
        FAspectEnfonce = false;
        FModele.Basculer(FSelection);
        viewport()->update();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(AEvent);
}

void TVqSkinTreeControl::focusOutEvent(QFocusEvent* AEvent) {
    QAbstractScrollArea::focusOutEvent(AEvent);
    // Leaving the tree leaves nothing selected, so the arrows wait for a node chosen again.
    FSelection = nullptr;
    FAspectEnfonce = false;
    MettreAJourBoutons();
    viewport()->update();
}
