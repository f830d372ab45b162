#include "ui/controls/VqSkinMemo.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace VqbsUtils {
TLX_RESOURCESTRING(VqbsUtils, RS_Annuler, u"Annuler")
TLX_RESOURCESTRING(VqbsUtils, RS_Couper, u"Couper")
TLX_RESOURCESTRING(VqbsUtils, RS_Copier, u"Copier")
TLX_RESOURCESTRING(VqbsUtils, RS_Coller, u"Coller")
TLX_RESOURCESTRING(VqbsUtils, RS_Supprimer, u"Supprimer")
TLX_RESOURCESTRING(VqbsUtils, RS_SelectionnerTout, u"Sélectionner tout")
} // namespace VqbsUtils

namespace {
QString TexteMemo(const TChaineRessource& AChaine) { return QString::fromStdU16String(String(AChaine)); }
} // namespace

TVqSkinMemo::TVqSkinMemo(QWidget* AParent)
    : QPlainTextEdit(AParent), TAvecSkinnable<TVqCustomSkinnable>(this), TAvecArrondi(this) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The outline is drawn on the memo, around its text.
    setViewportMargins(1, 1, 1, 1);
    FArrondi.SetRayonCourbure(2);
    FArrondi.SetCoinsArrondis({akHautGauche, akBasGauche, akHautDroit, akBasDroit});
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    const TColor bord = JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1;
    FArrondi.GetCouleurBordure().SetCouleurActive(bord);
    FArrondi.GetCouleurBordure().SetCouleurInactive(bord);
    FArrondi.SetMAJRegion(true);
    const auto suivre = [this] { MettreAJourScrollBar(); };
    connect(this, &QPlainTextEdit::textChanged, this, suivre);
    connect(QPlainTextEdit::verticalScrollBar(), &QScrollBar::valueChanged, this, suivre);
    connect(QPlainTextEdit::verticalScrollBar(), &QScrollBar::rangeChanged, this, suivre);
}

TVqSkinMemo::~TVqSkinMemo() { delete FMenu; }

void TVqSkinMemo::SetVScrollBar(TVqbsSkinScrollBar* AScrollBar) {
    if (FVScrollBar) disconnect(FVScrollBar, nullptr, this, nullptr);
    FVScrollBar = AScrollBar;
    if (AScrollBar) {
        AScrollBar->setRange(0, 0);
        AScrollBar->setValue(0);
        connect(AScrollBar, &QScrollBar::valueChanged, this, [this](int APosition) {
            QPlainTextEdit::verticalScrollBar()->setValue(APosition);
            viewport()->update();
        });
    }
    MettreAJourScrollBar();
}

int TVqSkinMemo::LignesVisibles() const {
    const int hauteur = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("Wq")).height();
    return hauteur == 0 ? 1 : std::max(1, viewport()->height() / hauteur);
}

int TVqSkinMemo::NombreLignes() const {
    int lignes = 0;
    for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next())
        lignes += bloc.layout() && bloc.layout()->lineCount() > 0 ? bloc.layout()->lineCount() : 1;
    return std::max(1, lignes);
}

// The plain text edit scrolls by lines: its own bar's position is the first visible line.
int TVqSkinMemo::PremiereLigneVisible() const { return QPlainTextEdit::verticalScrollBar()->value(); }

void TVqSkinMemo::MettreAJourScrollBar() {
    if (!FVScrollBar) return;
    if (!isVisible()) {
        FVScrollBar->hide();
        return;
    }
    const int visibles = LignesVisibles(), lignes = NombreLignes();
    const QSignalBlocker bloque(FVScrollBar.data());
    if (visibles < lignes) {
        FVScrollBar->setRange(0, lignes);
        FVScrollBar->setPageStep(visibles + 1);
        FVScrollBar->setValue(PremiereLigneVisible());
        FVScrollBar->show();
    } else {
        FVScrollBar->setRange(0, 0);
        FVScrollBar->setPageStep(0);
        FVScrollBar->setValue(0);
        FVScrollBar->hide();
    }
}

bool TVqSkinMemo::event(QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
        const bool resultat = QPlainTextEdit::event(AEvent);
        MettreAJourScrollBar();
        return resultat;
    }
    case QEvent::Paint: {
        FVqSkinInformations.InitSiNecessaire();
        const bool resultat = QPlainTextEdit::event(AEvent);
        QPainter peintre(this);
        // The shape grows one pixel right and down from the rectangle given.
        FArrondi.AppliquerArrondis(true, peintre, FRegion, QRect(0, 0, width() - 1, height() - 1), true);
        return resultat;
    }
    default: return QPlainTextEdit::event(AEvent);
    }
}

void TVqSkinMemo::resizeEvent(QResizeEvent* AEvent) {
    FArrondi.SetMAJRegion(true);
    QPlainTextEdit::resizeEvent(AEvent);
    MettreAJourScrollBar();
    update();
}

void TVqSkinMemo::wheelEvent(QWheelEvent* AEvent) {
    QScrollBar* barre = QPlainTextEdit::verticalScrollBar();
    barre->triggerAction(AEvent->angleDelta().y() > 0 ? QAbstractSlider::SliderSingleStepSub
                                                      : QAbstractSlider::SliderSingleStepAdd);
    AEvent->accept();
}

void TVqSkinMemo::contextMenuEvent(QContextMenuEvent* AEvent) {
    if (FPopupMenu) {
        FPopupMenu->popup(AEvent->globalPos());
        return;
    }
    delete FMenu;
    FMenu = new TVqSkinPopupMenu(this);
    const bool selection = textCursor().hasSelection();
    const auto ajouter = [this](const TChaineRessource& ATexte, bool AActif, auto AAction) {
        QAction* action = FMenu->addAction(TexteMemo(ATexte));
        action->setEnabled(AActif);
        connect(action, &QAction::triggered, this, AAction);
    };
    ajouter(VqbsUtils::RS_Annuler, document()->isUndoAvailable(), [this] { undo(); });
    FMenu->addSeparator();
    ajouter(VqbsUtils::RS_Couper, selection && !isReadOnly(), [this] { cut(); });
    ajouter(VqbsUtils::RS_Copier, selection, [this] { copy(); });
    const QMimeData* presse = QApplication::clipboard()->mimeData();
    ajouter(VqbsUtils::RS_Coller, presse && presse->hasText() && !isReadOnly(), [this] { paste(); });
    ajouter(VqbsUtils::RS_Supprimer, selection && !isReadOnly(), [this] { textCursor().removeSelectedText(); });
    FMenu->addSeparator();
    // The selection's own text writes its line breaks otherwise: compare its bounds.
    const QTextCursor curseur = textCursor();
    const bool tout = curseur.selectionStart() == 0 && curseur.selectionEnd() == int(toPlainText().size());
    ajouter(VqbsUtils::RS_SelectionnerTout, !tout,
            [this] { selectAll(); });
    if (OnPopup) OnPopup(FMenu);
    const QPoint ou = AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : AEvent->globalPos();
    FMenu->Popup(ou.x(), ou.y());
}

TVqbsSkinScrollBar* TVqSkinMemo::VScrollBar() const { return FVScrollBar; }
QMenu* TVqSkinMemo::PopupMenu() const { return FPopupMenu; }
void TVqSkinMemo::SetPopupMenu(QMenu* AMenu) { FPopupMenu = AMenu; }
