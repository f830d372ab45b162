#include "ui/texte/VqSkinCadreEditeur.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqPanelTitre.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/texte/RtfDocument.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QPainter>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtMath>
#include <QUrl>

TLX_CLASS_IMPL(TVqSkinCadreEditeur)
TLX_CLASS_IMPL(TVqMrFicheEditeur)
TLX_RECENSER_FENETRE(TVqSkinCadreEditeur)
TLX_RECENSER_FENETRE(TVqMrFicheEditeur)

namespace {

int PixelsParPouce() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const int ppp = ecran ? qRound(ecran->logicalDotsPerInch()) : 96;
    return ppp > 0 ? ppp : 96;
}

// The rich-text control: links in blue, the link under the pointer in red, and an insertion
// point in red. Qt draws its caret in the text colour, which would also colour the text: its own
// caret is made zero wide and a red one blinks in its place. The hot link is an extra selection,
// so the document (and the RTF saved from it) is left as it was.
class TEditeurRiche : public QTextBrowser {
public:
    explicit TEditeurRiche(QWidget* AParent) : QTextBrowser(AParent) {
        setCursorWidth(0);
        const int clignotement = QGuiApplication::styleHints()->cursorFlashTime();
        FClignotement.setInterval(clignotement > 0 ? clignotement / 2 : 500);
        connect(&FClignotement, &QTimer::timeout, this, [this] {
            FCaretAffiche = !FCaretAffiche;
            viewport()->update();
        });
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] { RelancerCaret(); });
        connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [this](const QUrl& ALien) { Survoler(ALien); });
    }

    // The caret shows while the text can be edited and the control has the focus.
    bool CaretAffiche() const { return FCaretAffiche && hasFocus() && !isReadOnly(); }
    QRect RectCaret() const {
        const QRect r = cursorRect();
        return {r.left(), r.top(), 1, r.height()};
    }

protected:
    void paintEvent(QPaintEvent* AEvent) override {
        QTextBrowser::paintEvent(AEvent);
        if (!CaretAffiche()) return;
        QPainter P(viewport());
        P.fillRect(RectCaret(), Qt::red);
    }
    void mouseMoveEvent(QMouseEvent* AEvent) override {
        FPointeur = AEvent->position().toPoint();
        QTextBrowser::mouseMoveEvent(AEvent);
    }
    void focusInEvent(QFocusEvent* AEvent) override {
        QTextBrowser::focusInEvent(AEvent);
        RelancerCaret();
    }
    void focusOutEvent(QFocusEvent* AEvent) override {
        QTextBrowser::focusOutEvent(AEvent);
        FClignotement.stop();
        viewport()->update();
    }

private:
    void RelancerCaret() {
        FCaretAffiche = true;
        if (hasFocus()) FClignotement.start();
        viewport()->update();
    }
    // The link under the pointer, all of it (the fragments that carry its target), in red.
    void Survoler(const QUrl& ALien) {
        QList<QTextEdit::ExtraSelection> chaud;
        const QString cible = ALien.isEmpty() ? QString() : anchorAt(FPointeur);
        const int sous = cursorForPosition(FPointeur).position();
        int debut = -1, fin = -1;
        if (!cible.isEmpty())
            for (auto it = cursorForPosition(FPointeur).block().begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == cible) {
                    if (debut < 0) debut = f.position();
                    fin = f.position() + f.length();
                } else if (debut >= 0) {
                    if (sous <= fin) break;
                    debut = fin = -1;
                }
            }
        if (debut >= 0 && sous >= debut && sous <= fin) {
            QTextEdit::ExtraSelection e;
            e.cursor = QTextCursor(document());
            e.cursor.setPosition(debut);
            e.cursor.setPosition(fin, QTextCursor::KeepAnchor);
            e.format.setForeground(Qt::red);
            chaud.append(e);
        }
        setExtraSelections(chaud);
    }

    QPoint FPointeur; // the pointer over the viewport, for the link it is over
    QTimer FClignotement;
    bool FCaretAffiche = true;
};

} // namespace

int PixelsEnTwips(int APixels) { return APixels * 1440 / PixelsParPouce(); }
int TwipsEnPixels(int ATwips) { return ATwips * PixelsParPouce() / 1440; }

// --- TVqSkinCadreEditeur

TVqSkinCadreEditeur::TVqSkinCadreEditeur(QWidget* AOwner) : TVqCadreDialogue(AOwner) {
    resize(422, 288);
    setFocusPolicy(Qt::TabFocus);
    auto* editeur = new TEditeurRiche(this);
    editeur->setOpenLinks(false);
    editeur->setFrameShape(QFrame::NoFrame);
    editeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editeur->setAcceptDrops(true);
    editeur->document()->setDocumentMargin(0);
    FEditeur = editeur;
    QPalette palette = editeur->palette();
    palette.setColor(QPalette::Link, Qt::blue);
    editeur->setPalette(palette);
    FScrollBarHor = new TVqbsSkinScrollBar(Qt::Horizontal, this);
    FScrollBarHor->setObjectName(QStringLiteral("FScrollBarHor"));
    FScrollBarHor->setFixedHeight(19);
    FScrollBarVert = new TVqbsSkinScrollBar(Qt::Vertical, this);
    FScrollBarVert->setObjectName(QStringLiteral("FScrollBarVert"));
    FScrollBarVert->setFixedWidth(19);
    FScrollBarHor->hide();
    FScrollBarVert->hide();
    // A bar moved by the program while it follows the editor does not scroll the editor back.
    connect(FScrollBarVert, &QScrollBar::valueChanged, this, [this](int AValeur) {
        if (!FDeplacementVert && FScrollBarVert->isVisibleTo(this)) FEditeur->verticalScrollBar()->setValue(AValeur);
    });
    connect(FScrollBarHor, &QScrollBar::valueChanged, this, [this](int AValeur) {
        if (!FDeplacementHor && FScrollBarHor->isVisibleTo(this)) FEditeur->horizontalScrollBar()->setValue(AValeur);
    });
    connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SynchroniserDefilement(); });
    connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SynchroniserDefilement(); });
    connect(FEditeur->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourDefilement(); });
    connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] { CurseurDeplace(); });
    connect(FEditeur->document(), &QTextDocument::contentsChanged, this, [this] { CurseurDeplace(); });
    connect(editeur, &QTextBrowser::anchorClicked, this, [this](const QUrl& ACible) { LienClique(ACible.toString()); });
    FEntete = {PixelsEnTwips(width()), PixelsEnTwips(height())};
    SetMode(VqMVisualisation);
    AdapterTailleEditeur();
}

void TVqSkinCadreEditeur::SetMode(TVqModeEditeur AMode) {
    FMode = AMode;
    if (AMode == VqMConception) {
        FEditeur->setReadOnly(false);
        FEditeur->setUndoRedoEnabled(true);
        FEditeur->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
        FEditeur->setFocusPolicy(Qt::StrongFocus);
        FEditeur->viewport()->setCursor(Qt::IBeamCursor);
    } else {
        // Viewing: no selection, caret or focus; links still answer a click.
        FEditeur->setReadOnly(true);
        FEditeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        FEditeur->setFocusPolicy(Qt::NoFocus);
        FEditeur->viewport()->setCursor(Qt::ArrowCursor);
    }
}

QString& TVqSkinCadreEditeur::DossierFichiersRtf() {
    static QString dossier = QStringLiteral("C:\\Projets\\TLX\\DEV\\FichiersRTF\\");
    return dossier;
}

void TVqSkinCadreEditeur::SetFichierRTF(const QString& ANom) {
    FFichierRTF = ANom;
    if (!ANom.isEmpty()) {
        QFile fichier(DossierFichiersRtf() + ANom + QStringLiteral(".rtf"));
        if (!fichier.exists() || !fichier.open(QIODevice::ReadOnly)) {
            FFichierRTF.clear();
        } else {
            try {
                SetContenuRtf(fichier.readAll().toStdString());
            } catch (const ERtfInvalide&) {
                FFichierRTF.clear();
            }
        }
    }
    AjusterAuTexte();
    update();
}

TEntetePage TVqSkinCadreEditeur::Entete() const { return {PixelsEnTwips(width()), PixelsEnTwips(height())}; }

void TVqSkinCadreEditeur::SetEntete(const TEntetePage& AEntete) {
    FEntete = AEntete;
    AjusterAuTexte();
}

std::string TVqSkinCadreEditeur::ContenuRtf() const { return RtfDeDocument(*FEditeur->document()); }

void TVqSkinCadreEditeur::SetContenuRtf(const std::string& ARtf) {
    ChargerRtf(*FEditeur->document(), ARtf);
    FHauteurTexte = qMax(1, qCeil(FEditeur->document()->size().height()));
    MettreAJourDefilement();
}

void TVqSkinCadreEditeur::AjusterAuTexte() {
    const QSize page(TwipsEnPixels(FEntete.LargeurTwips), TwipsEnPixels(FEntete.HauteurTwips));
    if (page.isEmpty()) return;
    FEditeur->resize(page);
    TVqCustomBoiteDeDialogue* boite =
        FTypeEditeur == VqAucun ? nullptr : TVqCustomBoiteDeDialogue::TrouverBoiteDeDialogue(this);
    // The box sizes itself to its frame when shown: the frame takes the page in both cases.
    resize(page);
    if (boite) {
        boite->SetClientWidth(page.width());
        boite->SetClientHeight(page.height());
    }
    AdapterTailleEditeur();
}

void TVqSkinCadreEditeur::AdapterTailleEditeur() {
    FScrollBarHor->hide();
    FScrollBarVert->hide();
    FScrollBarVert->setGeometry(width() - LargeurBarre, 0, 19, height());
    FScrollBarHor->setGeometry(0, height() - LargeurBarre, width(), 19);
    FEntete = {PixelsEnTwips(width()), PixelsEnTwips(height())};
    FEditeur->setGeometry(0, 0, width(), height());
    FHauteurTexte = qMax(1, qCeil(FEditeur->document()->size().height()));
    MettreAJourDefilement();
}

void TVqSkinCadreEditeur::MettreAJourDefilement() {
    const bool vertAvant = FScrollBarVert->isVisibleTo(this);
    const bool vert = height() < FHauteurTexte;
    const bool hor = vert;
    if (vert != vertAvant || FScrollBarHor->isVisibleTo(this) != hor) {
        FEditeur->resize(width() - (vert ? LargeurBarre : 0), height() - (hor ? LargeurBarre : 0));
        FScrollBarVert->setVisible(vert);
        FScrollBarHor->setVisible(hor);
        if (vert) FScrollBarVert->setGeometry(width() - LargeurBarre, 0, 19, height() - (hor ? LargeurBarre : 0));
        if (hor) FScrollBarHor->setGeometry(0, height() - LargeurBarre, width() - (vert ? LargeurBarre : 0), 19);
    }
    // The bars follow the editor's own (hidden) ones, which know the text's extent.
    if (vert) {
        const QScrollBar* interne = FEditeur->verticalScrollBar();
        FDeplacementVert = true;
        FScrollBarVert->setRange(0, interne->maximum());
        FScrollBarVert->setPageStep(interne->pageStep());
        FScrollBarVert->setValue(interne->value());
        FDeplacementVert = false;
    }
    if (hor) {
        const QScrollBar* interne = FEditeur->horizontalScrollBar();
        FDeplacementHor = true;
        FScrollBarHor->setRange(0, interne->maximum());
        FScrollBarHor->setPageStep(qMax(1, interne->pageStep()));
        FScrollBarHor->setValue(interne->value());
        FDeplacementHor = false;
    }
}

void TVqSkinCadreEditeur::SynchroniserDefilement() {
    if (FScrollBarVert->isVisibleTo(this)) {
        FDeplacementVert = true;
        FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
        FDeplacementVert = false;
    }
    if (FScrollBarHor->isVisibleTo(this)) {
        FDeplacementHor = true;
        FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
        FDeplacementHor = false;
    }
}

void TVqSkinCadreEditeur::CurseurDeplace() {
    const int hauteur = qMax(1, qCeil(FEditeur->document()->size().height()));
    if (hauteur != FHauteurTexte) {
        FHauteurTexte = hauteur;
        MettreAJourDefilement();
    } else {
        SynchroniserDefilement();
    }
}

void TVqSkinCadreEditeur::LienClique(const QString& ACible) {
    // Only web links open (secure ones too); a link to a local file does nothing.
    if (ACible.contains(QStringLiteral("http:")) || ACible.contains(QStringLiteral("https:")))
        QDesktopServices::openUrl(QUrl(ACible));
}

void TVqSkinCadreEditeur::resizeEvent(QResizeEvent* AEvent) {
    TVqCadreDialogue::resizeEvent(AEvent);
    AdapterTailleEditeur();
}

// --- TVqMrFicheEditeur

TVqMrFicheEditeur::TVqMrFicheEditeur(QWidget* AOwner, TSansInitialisation) : TVqCustomMrFiche(AOwner, TSansInitialisation{}) {}

TVqMrFicheEditeur::TVqMrFicheEditeur(QWidget* AOwner) : TVqMrFicheEditeur(AOwner, QString(), nullptr, VqMVisualisation) {}

TVqMrFicheEditeur::TVqMrFicheEditeur(QWidget* AOwner, const QString& AFichierRTF, TVqbsSkinData* ASkinData,
                                     TVqModeEditeur AMode)
    : TVqCustomMrFiche(AOwner, TSansInitialisation{}) {
    InitialiserMrFicheEditeur(AOwner, ASkinData);
    SetModeEdition(AMode);
    if (!AFichierRTF.isEmpty() && CadreEditeur()) {
        CadreEditeur()->SetFichierRTF(AFichierRTF);
        update();
    }
}

void TVqMrFicheEditeur::InitialiserMrFicheEditeur(QWidget* AOwner, TVqbsSkinData* ASkinData) {
    InitialiserMessageInformations(AOwner, QString(), &TVqSkinCadreEditeur::ClassInfo, ASkinData);
    if (TVqSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetTypeEditeur(VqAide);
}

TVqSkinCadreEditeur* TVqMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TVqSkinCadreEditeur*>(Cadre()); }

TVqModeEditeur TVqMrFicheEditeur::ModeEdition() const { return CadreEditeur() ? CadreEditeur()->Mode() : VqMVisualisation; }

void TVqMrFicheEditeur::SetModeEdition(TVqModeEditeur AMode) {
    if (TVqSkinCadreEditeur* cadre = CadreEditeur()) cadre->SetMode(AMode);
    if (AMode == VqMConception) {
        if (!FEditTitre && PanelTitre()) {
            // Typed in the caption's place, on the band's colour: the band's picture and buttons
            // stay where they are.
            QWidget* libelle = PanelTitre()->Libelle();
            FEditTitre = new QLineEdit(libelle);
            FEditTitre->setFrame(false);
            QPalette palette = FEditTitre->palette();
            palette.setColor(QPalette::Base, VersQColor(PanelTitre()->Color()));
            palette.setColor(QPalette::Text, VersQColor(PanelTitre()->CouleurTexte()));
            FEditTitre->setPalette(palette);
            FEditTitre->setFont(libelle->font());
            FEditTitre->setText(TVqCustomMrFiche::Caption());
            auto* disposition = new QHBoxLayout(libelle);
            disposition->setContentsMargins(0, 0, 0, 0);
            disposition->addWidget(FEditTitre);
            FEditTitre->show();
        }
    } else if (FEditTitre) {
        const QString titre = FEditTitre->text();
        delete FEditTitre;
        FEditTitre = nullptr;
        if (PanelTitre()) delete PanelTitre()->Libelle()->layout();
        TVqCustomMrFiche::SetCaption(titre);
        if (PanelTitre()) PanelTitre()->show();
    }
    update();
}

QString TVqMrFicheEditeur::Caption() const {
    return FEditTitre ? FEditTitre->text() : TVqCustomMrFiche::Caption();
}

void TVqMrFicheEditeur::SetCaption(const QString& ACaption) {
    if (FEditTitre) FEditTitre->setText(ACaption);
    TVqCustomMrFiche::SetCaption(ACaption);
}


