#include "ui/controls/VqSkinMemoScrollBars.h"

#include "foundation/graphics/VqConstantes.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/text/ChainesRessources.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

TLX_RESOURCESTRING(VqSkinMemoScrollBars, RS_MsgMaxLignes, u"lignes maximum.")
TLX_RESOURCESTRING(VqSkinMemoScrollBars, RS_MsgMaxCaracParLigne, u"caractères maximum par ligne.")
TLX_RESOURCESTRING(VqSkinMemoScrollBars, RS_MsgCollageImpossible,
                   u"Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.")

namespace {

void MessageErreur(const String& ATexte) {
    MessageSimple(true, ATexte, u"", GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
}

String Nombre(int AValeur) {
    const std::string s = std::to_string(AValeur);
    return String(s.begin(), s.end());
}

} // namespace

// --- TMemoArrondi

TMemoArrondi::TMemoArrondi(QWidget* AParent) : QPlainTextEdit(AParent), TAvecArrondi(this) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Arrondi().SetRayonCourbure(2);
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
}

void TMemoArrondi::keyPressEvent(QKeyEvent* AEvent) {
    if (!AvecLimites() || isReadOnly()) {
        if (AEvent->matches(QKeySequence::Paste)) {
            if (!isReadOnly()) Coller(QApplication::clipboard()->text());
            return;
        }
        QPlainTextEdit::keyPressEvent(AEvent);
        return;
    }
    QTextCursor curseur = textCursor();
    const QTextBlock ligne = curseur.block();
    const int longueur = ligne.length() - 1;
    const int maxCar = NombreMaxCaracteresParLigne;
    const int maxLignes = NombreMaxLignes;
    if (AEvent->matches(QKeySequence::Paste)) {
        Coller(QApplication::clipboard()->text());
        return;
    }
    const int touche = AEvent->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (maxLignes > 0 && document()->blockCount() >= maxLignes) {
            if (ligne.blockNumber() >= maxLignes - 1) {
                curseur.movePosition(QTextCursor::EndOfBlock);
                setTextCursor(curseur);
                MessageErreur(Nombre(maxLignes) + u" " + String(RS_MsgMaxLignes));
            } else {
                curseur.movePosition(QTextCursor::NextBlock);
                setTextCursor(curseur);
            }
            return;
        }
    } else if (touche == Qt::Key_Backspace) {
        if (maxCar > 0 && !curseur.hasSelection() && curseur.atBlockStart() && ligne.blockNumber() > 0 &&
            ligne.previous().length() - 1 + longueur > maxCar)
            return;
    } else if (touche == Qt::Key_Delete) {
        if (maxCar > 0 && !curseur.hasSelection() && curseur.atBlockEnd() && ligne.next().isValid() &&
            (maxLignes == 0 || ligne.blockNumber() < maxLignes - 1) && longueur + ligne.next().length() - 1 > maxCar) {
            MessageErreur(Nombre(maxCar) + u" " + String(RS_MsgMaxCaracParLigne));
            return;
        }
    } else if (!AEvent->text().isEmpty() && AEvent->text()[0].unicode() > 31 &&
               !(AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (maxCar > 0 && longueur >= maxCar && !curseur.hasSelection()) return;
    }
    QPlainTextEdit::keyPressEvent(AEvent);
    LimiterLignes();
}

void TMemoArrondi::LimiterLignes() {
    // A line break typed or pasted past the limit: the first line beyond it goes.
    while (NombreMaxLignes > 0 && document()->blockCount() > NombreMaxLignes) {
        QTextCursor curseur(document()->findBlockByNumber(NombreMaxLignes - 1));
        curseur.movePosition(QTextCursor::EndOfBlock);
        curseur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        curseur.removeSelectedText();
    }
}

void TMemoArrondi::insertFromMimeData(const QMimeData* ASource) {
    if (ASource && ASource->hasText()) Coller(ASource->text());
}

void TMemoArrondi::Coller(const QString& ATexte) {
    if (InterdireEvenementColler || ATexte.isEmpty() || isReadOnly()) return;
    QString texte = ATexte;
    QTextCursor curseur = textCursor();
    if (NombreMaxCaracteresParLigne > 0) {
        const int place = NombreMaxCaracteresParLigne - (curseur.block().length() - 1);
        // Refused, it leaves the selection as it was: replaced by nothing, it would be lost.
        if (place < texte.size()) {
            MessageErreur(String(RS_MsgCollageImpossible));
            return;
        }
    }
    curseur.insertText(texte);
    setTextCursor(curseur);
    LimiterLignes();
}

void TMemoArrondi::contextMenuEvent(QContextMenuEvent* AEvent) {
    delete FMenu;
    FMenu = new QMenu(this);
    const bool selection = textCursor().hasSelection();
    const bool modifiable = !isReadOnly();
    FMenu->addAction(QStringLiteral("Annuler"), this, &QPlainTextEdit::undo)
        ->setEnabled(modifiable && document()->isUndoAvailable());
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("Couper"), this, &QPlainTextEdit::cut)->setEnabled(modifiable && selection);
    FMenu->addAction(QStringLiteral("Copier"), this, &QPlainTextEdit::copy)->setEnabled(selection);
    FMenu->addAction(QStringLiteral("Coller"), this, [this] { Coller(QApplication::clipboard()->text()); })
        ->setEnabled(modifiable && !InterdireEvenementColler && !QApplication::clipboard()->text().isEmpty());
    FMenu->addAction(QStringLiteral("Supprimer"), this, [this] { textCursor().removeSelectedText(); })
        ->setEnabled(modifiable && selection);
    FMenu->addSeparator();
    FMenu->addAction(QStringLiteral("Sélectionner tout"), this, &QPlainTextEdit::selectAll)
        ->setEnabled(!document()->isEmpty());
    if (OnPopup) OnPopup(FMenu);
    FMenu->popup(AEvent->globalPos());
}

// --- TVqSkinMemoScrollBars

TVqSkinMemoScrollBars::TVqSkinMemoScrollBars(QWidget* AOwner)
    : TVqPanelArrondi(AOwner), TAvecSkinnable<TVqCustomSkinnable>(this) {
    FVScroll = new TVqbsSkinScrollBar(Qt::Vertical, this);
    FVScroll->setObjectName(QStringLiteral("FVScroll"));
    FHScroll = new TVqbsSkinScrollBar(Qt::Horizontal, this);
    FHScroll->setObjectName(QStringLiteral("FHScroll"));
    for (QScrollBar* barre : {static_cast<QScrollBar*>(FVScroll), static_cast<QScrollBar*>(FHScroll)}) {
        barre->setFocusPolicy(Qt::NoFocus);
        barre->setRange(0, 0);
        barre->hide();
    }
    FMemo = new TMemoArrondi(this);
    FMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Arrondi().SetRayonCourbure(2);
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetBordure(true);
    Arrondi().SetLargeurBordure(1);
    const TColor bordure = JeuCouleurs(JeuCouleursDefaut).CouleurMoyen1;
    TVqCouleurActive couleur = Arrondi().GetCouleurBordure();
    couleur.SetCouleurActive(bordure);
    couleur.SetCouleurInactive(bordure);
    Arrondi().SetCouleurBordure(couleur);
    // The skin's bars drive the memo, and follow it.
    connect(FVScroll, &QScrollBar::valueChanged, FMemo->verticalScrollBar(), &QScrollBar::setValue);
    connect(FHScroll, &QScrollBar::valueChanged, FMemo->horizontalScrollBar(), &QScrollBar::setValue);
    for (QScrollBar* interne : {FMemo->verticalScrollBar(), FMemo->horizontalScrollBar()}) {
        connect(interne, &QScrollBar::rangeChanged, this, [this] { MettreAJourBarres(); });
        connect(interne, &QScrollBar::valueChanged, this, [this] { MettreAJourBarres(); });
    }
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { MettreAJourBarres(); });
    VqSkinInformations().SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) { AppliquerSkin(ASkin); });
    resize(185, 89);
    Disposer();
}

void TVqSkinMemoScrollBars::AppliquerSkin(TVqbsSkinData* ASkinData) {
    if (!ASkinData) return;
    const TColor couleur = ASkinData->SkinJeuxCouleurs().CouleurMoyen1;
    TVqCouleurActive bordure = Arrondi().GetCouleurBordure();
    bordure.SetCouleurActive(couleur);
    bordure.SetCouleurInactive(couleur);
    Arrondi().SetCouleurBordure(bordure);
    update();
}

void TVqSkinMemoScrollBars::SetWordWrap(bool AValeur) {
    FMemo->setLineWrapMode(AValeur ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    MettreAJourBarres();
}

void TVqSkinMemoScrollBars::SetScrollBars(TScrollBarsMemo AValeur) {
    FScrollBars = AValeur;
    MettreAJourBarres();
}

void TVqSkinMemoScrollBars::SetScrollBarsTjsVisible(bool AValeur) {
    FTjsVisible = AValeur;
    MettreAJourBarres();
}

void TVqSkinMemoScrollBars::AppliquerBarre(TVqbsSkinScrollBar* ABarre, const QScrollBar* AInterne, bool AVoulue) {
    const bool deborde = AVoulue && AInterne->maximum() > AInterne->minimum();
    if (deborde) {
        ABarre->setRange(AInterne->minimum(), AInterne->maximum());
        ABarre->setPageStep(AInterne->pageStep());
        ABarre->setValue(AInterne->value());
    } else {
        ABarre->setRange(0, 0);
    }
    if (FTjsVisible) {
        ABarre->setVisible(AVoulue);
        ABarre->setEnabled(deborde);
    } else {
        ABarre->setVisible(deborde);
        ABarre->setEnabled(true);
    }
}

void TVqSkinMemoScrollBars::MettreAJourBarres() {
    if (FMiseAJour) return;
    FMiseAJour = true;
    const bool vert = FScrollBars == TScrollBarsMemo::Verticale || FScrollBars == TScrollBarsMemo::Les2;
    const bool hor = FScrollBars == TScrollBarsMemo::Horizontale || FScrollBars == TScrollBarsMemo::Les2;
    // Twice: a bar that appears narrows the memo, which may make the other one needed.
    for (int passe = 0; passe < 2; ++passe) {
        AppliquerBarre(FVScroll, FMemo->verticalScrollBar(), vert);
        AppliquerBarre(FHScroll, FMemo->horizontalScrollBar(), hor);
        Disposer();
    }
    FMiseAJour = false;
}

void TVqSkinMemoScrollBars::Disposer() {
    const bool vert = FVScroll->isVisibleTo(this);
    const bool hor = FHScroll->isVisibleTo(this);
    const int largeurV = FVScroll->sizeHint().width();
    const int hauteurH = FHScroll->sizeHint().height();
    const int largeur = width() - 2 - (vert ? largeurV : 0);
    const int hauteur = height() - 2 - (hor ? hauteurH : 0);
    FHScroll->setGeometry(1, height() - hauteurH - 1, largeur, hauteurH);
    FVScroll->setGeometry(width() - largeurV - 1, 1, largeurV, hauteur);
    FMemo->setGeometry(1, 1, largeur, hauteur);
}

void TVqSkinMemoScrollBars::resizeEvent(QResizeEvent* AEvent) {
    TVqPanelArrondi::resizeEvent(AEvent);
    MettreAJourBarres();
}

void TVqSkinMemoScrollBars::showEvent(QShowEvent* AEvent) {
    TVqPanelArrondi::showEvent(AEvent);
    VqSkinInformations().InitSiNecessaire();
    MettreAJourBarres();
}

void TVqSkinMemoScrollBars::paintEvent(QPaintEvent* AEvent) {
    TVqPanelArrondi::paintEvent(AEvent);
    QPainter peintre(this);
    peintre.setPen(VersQColor(Arrondi().GetCouleurBordure().GetCouleur(isEnabled())));
    peintre.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}
