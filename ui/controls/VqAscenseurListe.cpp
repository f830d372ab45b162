// The skinned list's bars, counters and free zone.

#include "ui/controls/VqSkinListe.h"

#include "ui/controls/CouleursQt.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The scrollable extent of rows (columns) in pixels: each one's size plus the line after it,
// without the line after the last one.
int32_t EtendueDefilable(const TTlxStringList& L, bool AVertical) {
    InfosDessin info;
    L.CalculerInfosDessin(info);
    const int32_t ligne = AVertical ? info.LargeurLigneV : info.LargeurLigneH;
    const int32_t debut = AVertical ? L.FixedRows() : L.FixedCols();
    const int32_t fin = AVertical ? L.RowCount() : L.ColCount() - L.RightFixedCols();
    int32_t total = 0;
    for (int32_t i = debut; i < fin; ++i) total += (AVertical ? L.GetRowHeights(i) : L.GetColWidths(i)) + ligne;
    return std::max(1, total - ligne);
}

int32_t PositionDe(const TTlxStringList& L, bool AVertical, int32_t AJusqua) {
    InfosDessin info;
    L.CalculerInfosDessin(info);
    const int32_t ligne = AVertical ? info.LargeurLigneV : info.LargeurLigneH;
    int32_t pos = 1;
    for (int32_t i = AVertical ? L.FixedRows() : L.FixedCols(); i < AJusqua; ++i)
        pos += (AVertical ? L.GetRowHeights(i) : L.GetColWidths(i)) + ligne;
    return pos;
}

} // namespace

TVqAscenseurListe::TVqAscenseurListe(TVqSkinListe* AListe, bool AVertical)
    : QWidget(AListe), FListe(AListe), FVertical(AVertical),
      FBarre(new TVqbsSkinScrollBar(AVertical ? Qt::Vertical : Qt::Horizontal, this)) {
    FBarre->setFocusPolicy(Qt::NoFocus);
    FBarre->setMinimum(1);
    FBarre->installEventFilter(this);
    connect(FBarre, &QScrollBar::actionTriggered, this, [this](int AAction) { Action(AAction); });
    connect(FBarre, &QScrollBar::sliderMoved, this, [this](int APos) { Glisser(APos); });
}

TVqFlatBoutonImage* TVqAscenseurListe::AjouterBouton(int APosition) {
    auto* bouton = new TVqFlatBoutonImage(this);
    if (APosition < 0 || size_t(APosition) > FBoutons.size())
        FBoutons.push_back(bouton);
    else
        FBoutons.insert(FBoutons.begin() + APosition, bouton);
    bouton->show();
    Disposer();
    return bouton;
}

bool TVqAscenseurListe::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FBarre) {
        if (AEvent->type() == QEvent::MouseButtonPress) {
            FTenue = true;
            if (FListe->SurDebutNavigation) FListe->SurDebutNavigation(this);
        } else if (AEvent->type() == QEvent::MouseButtonRelease) {
            const bool tenue = FTenue;
            FTenue = false;
            if (tenue) {
                // After Qt's own handling of the release, so that the thumb is where the list is.
                QMetaObject::invokeMethod(this, [this] {
                    SynchroniserPosition();
                    if (FListe->SurFinNavigation) FListe->SurFinNavigation(this);
                }, Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TVqAscenseurListe::RecalculerPlage() {
    TTlxStringList& L = *FListe->Liste();
    FListe->LimiterDefilement();
    FSynchro = true;
    if (!FVertical && L.ColCount() == 1) {
        // One column scrolls by pixels: the inner list's own (hidden) bar gives the range.
        QScrollBar* h = L.horizontalScrollBar();
        FBarre->setRange(h->minimum() + 1, h->maximum() + 1);
        FBarre->setPageStep(h->pageStep());
        FBarre->setEnabled(h->maximum() > h->minimum());
    } else {
        const int32_t max = EtendueDefilable(L, FVertical);
        InfosDessin info;
        L.CalculerInfosDessin(info);
        const int32_t fixes = FVertical ? info.LimiteFixeV : info.LimiteFixeH;
        const int32_t client = FVertical ? L.viewport()->height() : L.viewport()->width();
        const int32_t page = std::clamp(client - fixes, 1, max);
        FBarre->setRange(1, max - page + 1);
        FBarre->setPageStep(page);
        FBarre->setSingleStep(FVertical ? L.DefaultRowHeight() : L.DefaultColWidth());
        FBarre->setEnabled(max - 1 >= page);
    }
    FSynchro = false;
    SynchroniserPosition();
}

void TVqAscenseurListe::SynchroniserPosition() {
    if (FTenue) return;
    TTlxStringList& L = *FListe->Liste();
    FSynchro = true;
    if (!FVertical && L.ColCount() == 1)
        FBarre->setValue(L.horizontalScrollBar()->value() + 1);
    else
        FBarre->setValue(PositionDe(L, FVertical, FVertical ? L.TopRow() : L.LeftCol()));
    FSynchro = false;
}

void TVqAscenseurListe::Action(int AAction) {
    if (FSynchro) return;
    TTlxStringList& L = *FListe->Liste();
    // Scrolling waits while an in-place edit of the list runs.
    if (L.EditionEnCours()) {
        FBarre->setSliderPosition(FBarre->value());
        return;
    }
    if (AAction == QAbstractSlider::SliderMove || AAction == QAbstractSlider::SliderNoAction) return;
    // Lines and pages are the inner list's: its own bar moves, and this one follows it.
    FTenue = false;
    FBarre->setSliderPosition(FBarre->value());
    QScrollBar* interne = FVertical ? L.verticalScrollBar() : L.horizontalScrollBar();
    interne->triggerAction(QAbstractSlider::SliderAction(AAction));
}

void TVqAscenseurListe::Glisser(int APosition) {
    if (FSynchro) return;
    TTlxStringList& L = *FListe->Liste();
    if (L.EditionEnCours()) return;
    if (!FVertical && L.ColCount() == 1) {
        L.horizontalScrollBar()->setValue(APosition - 1);
        return;
    }
    InfosDessin info;
    L.CalculerInfosDessin(info);
    const int32_t ligne = FVertical ? info.LargeurLigneV : info.LargeurLigneH;
    const int32_t debut = FVertical ? L.FixedRows() : L.FixedCols();
    const int32_t fin = FVertical ? L.RowCount() : L.ColCount() - L.RightFixedCols();
    // The first row (column) that ends past the thumb's position, so that a position the bar
    // was synchronised to gives back the same row.
    int32_t cible = debut;
    int32_t y = 1;
    for (int32_t i = debut; i < fin; ++i) {
        y += (FVertical ? L.GetRowHeights(i) : L.GetColWidths(i)) + ligne;
        cible = i;
        if (y > APosition) break;
    }
    if (APosition >= FBarre->maximum()) cible = fin - 1;
    const TListCoord max = L.CalculerHautGaucheMax({L.ColCount() - L.RightFixedCols() - 1, std::max(L.RowCount() - 1, L.FixedRows())}, info);
    if (FVertical)
        L.DefinirLigneHaut(std::clamp(cible, debut, std::max(debut, max.Y)));
    else
        L.DefinirColonneGauche(std::clamp(cible, debut, std::max(debut, max.X)));
}

// --- The bottom bar

TVqAscenseurHListe::TVqAscenseurHListe(TVqSkinListe* AListe)
    : TVqAscenseurListe(AListe, false), FExtraction(new QLabel(this)), FSelection(new QLabel(this)) {
    for (QLabel* l : {FExtraction, FSelection}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
    }
    FExtraction->resize(50, 15);
    FSelection->resize(20, 15);
}

bool TVqAscenseurHListe::AAfficher() const {
    return !FBarre->isHidden() || !FExtraction->isHidden() || !FSelection->isHidden();
}

void TVqAscenseurHListe::Disposer() {
    const int a = height() - 2;
    int x = 1;
    if (!FSelection->isHidden()) {
        FSelection->setGeometry(1, 1, FSelection->width(), a);
        x = FSelection->width() + 2;
    }
    if (!FExtraction->isHidden()) {
        FExtraction->setGeometry(x, 1, FExtraction->width(), a);
        x += FExtraction->width() + 1;
    }
    for (TVqFlatBoutonImage* b : FBoutons) {
        b->setGeometry(x, 1, a, a);
        x += a + 1;
    }
    if (!FBarre->isHidden()) FBarre->setGeometry(x - 1, 0, std::max(0, width() - x), height() - 1);
}

// --- The right bar

TVqAscenseurVListe::TVqAscenseurVListe(TVqSkinListe* AListe) : TVqAscenseurListe(AListe, true) {}

bool TVqAscenseurVListe::AAfficher() const {
    if (!FBarre->isHidden() || FListe->NombreNiveaux() > 0) return true;
    return std::any_of(FFixes.begin(), FFixes.end(), [](TVqFlatBoutonImage* b) { return b && !b->isHidden(); }) ||
           !FBoutons.empty();
}

void TVqAscenseurVListe::Disposer() {
    const int a = width() - 2;
    int y = 1;
    const auto placer = [&](TVqFlatBoutonImage* b, int AEcart) {
        if (!b || b->isHidden()) return false;
        b->setGeometry(1, y, a, a);
        y += a + AEcart;
        return true;
    };
    // The key stands apart: what follows it starts 5 pixels under it.
    if (placer(FFixes[0], 0)) y = a + 5;
    for (size_t i : {1, 2, 3, 4}) placer(FFixes[i], 4);
    bool niveau = false;
    for (int i = 5; i >= 0; --i) niveau |= placer(FNiveaux[size_t(i)], 1);
    if (niveau) y += 3;
    for (TVqFlatBoutonImage* b : FBoutons) placer(b, 1);
    placer(FFixes[5], 4);
    if (!FBarre->isHidden()) FBarre->setGeometry(0, y - 1, width() - 1, std::max(0, height() - y));
}

// --- Counters

QString TInfosLibelleListe::Caption() const { return FLabel->text(); }

void TInfosLibelleListe::SetCaption(const QString& AValue) {
    FLabel->setText(AValue);
    if (FAutosize) {
        FLabel->resize(FLabel->fontMetrics().horizontalAdvance(AValue) + 10, FLabel->height());
        Disposer();
    }
}

int TInfosLibelleListe::Width() const { return FLabel->width(); }

void TInfosLibelleListe::SetWidth(int AValue) {
    if (FAutosize) return;
    FLabel->resize(AValue, FLabel->height());
    Disposer();
}

void TInfosLibelleListe::SetAutosize(bool AValue) {
    FAutosize = AValue;
    if (AValue) {
        FLabel->resize(FLabel->fontMetrics().horizontalAdvance(FLabel->text()), FLabel->height());
        Disposer();
    }
}

void TInfosLibelleListe::SetVisible(bool AValue) {
    FVisible = AValue;
    FLabel->setVisible(AValue);
    FListeMere->ActualiserBarres();
}

void TInfosLibelleListe::Disposer() { FListeMere->BarreBas()->Disposer(); }

// --- Free zone

TInfosZoneLibre::TInfosZoneLibre(TVqSkinListe* AListe)
    : FListeMere(AListe), FPanel(new QWidget(AListe)), FLabel(new QLabel(FPanel)) {
    FPanel->hide();
    FPanel->setAutoFillBackground(true);
    FLabel->setWordWrap(true);
    FLabel->setAlignment(Qt::AlignCenter);
    QFont police(QStringLiteral("arial"), 9);
    police.setBold(true);
    FLabel->setFont(police);
    // A press on the zone ends the open in-place entry, validated.
    struct TFiltre : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* AEvent) override {
            if (AEvent->type() == QEvent::MouseButtonPress) TerminerSaisieDynamique(false);
            return false;
        }
    };
    auto* filtre = new TFiltre(FPanel);
    FPanel->installEventFilter(filtre);
    FLabel->installEventFilter(filtre);
}

void TInfosZoneLibre::SetCaption(const QString& AValue) {
    if (AValue == FCaption) return;
    FCaption = AValue;
    FLabel->setText(AValue);
    Actualiser();
}

void TInfosZoneLibre::SetVisible(bool AValue) {
    if (AValue == FVisible) return;
    FVisible = AValue;
    Actualiser();
}

void TInfosZoneLibre::SetCouleurFond(TColor AValue) {
    FCouleurFond = AValue;
    QPalette p = FPanel->palette();
    p.setColor(QPalette::Window, VersQColor(AValue));
    FPanel->setPalette(p);
}

void TInfosZoneLibre::Aligner() {
    Qt::Alignment a = FAlignment == taLeftJustify ? Qt::AlignLeft : FAlignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    a |= FLayout == tlTop ? Qt::AlignTop : FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    FLabel->setAlignment(a);
}

void TInfosZoneLibre::SetAlignment(TAlignment AValue) {
    FAlignment = AValue;
    Aligner();
}

void TInfosZoneLibre::SetLayout(TTextLayout AValue) {
    FLayout = AValue;
    Aligner();
}

QFont TInfosZoneLibre::Font() const { return FLabel->font(); }

void TInfosZoneLibre::SetFont(const QFont& AValue) {
    FLabel->setFont(AValue);
    // The zone shows only where the text's height fits: a new font may change that.
    Actualiser();
}

QString TInfosZoneLibre::Hint() const { return FPanel->toolTip(); }

void TInfosZoneLibre::SetHint(const QString& AValue) {
    FPanel->setToolTip(AValue);
    FLabel->setToolTip(AValue);
}

void TInfosZoneLibre::Actualiser() {
    TTlxStringList& L = *FListeMere->Liste();
    FPanel->hide();
    if (!FVisible || FCaption.isEmpty() || L.TopRow() != L.FixedRows()) return;
    const QRect zone = FListeMere->RectangleZoneLibre();
    if (zone.height() < FLabel->fontMetrics().height() + 4) return;
    const QPoint origine = L.viewport()->mapTo(FListeMere, zone.topLeft());
    FPanel->setGeometry(QRect(origine, zone.size()));
    FLabel->setGeometry(2, 2, zone.width() - 4, zone.height() - 4);
    FPanel->raise();
    FPanel->show();
}
