#include "ui/controls/VqSkinListe.h"

#include "foundation/graphics/VqConstantes.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int cLargeurBarre = 17;
constexpr int cHauteurPanneauTri = 13;

// The colours of a list without skin data: the windows' skin's where window mode names one, as
// their other controls take, else the list's own.
TJeuxCouleurs JeuParDefaut() {
    if (const TVqbsSkinData* fenetres = TVqbsSkinData::ParDefautNomme()) return fenetres->SkinJeuxCouleurs();
    TJeuxCouleurs j;
    j.CouleurLight = 0xE5FFFE;
    j.CouleurLegere = 0xC2F2F1;
    j.CouleurClaire = 0x8DD9D6;
    j.CouleurMoyen1 = 0x66CCC9;
    j.CouleurMoyen2 = 0x3EB3AF;
    j.CouleurFoncee = 0x1C8C89;
    j.CouleurSombre = 0x0A6663;
    return j;
}

void Colorer(QWidget* AWidget, TColor AFond, QPalette::ColorRole ARole = QPalette::Window) {
    QPalette p = AWidget->palette();
    p.setColor(ARole, VersQColor(AFond));
    AWidget->setPalette(p);
    AWidget->setAutoFillBackground(true);
}

// A level button's caption is black, unless white stands out more on the colour of its level
// (the darkest levels of a colour set): the relative luminances' contrast decides.
void LegenderNiveau(QWidget* ABouton, TColor AFond) {
    const QColor fond = VersQColor(AFond);
    const auto lineaire = [](int ACanal) {
        const double c = ACanal / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lineaire(fond.red()) + 0.7152 * lineaire(fond.green()) + 0.0722 * lineaire(fond.blue());
    const bool sombre = 1.05 / (l + 0.05) > (l + 0.05) / 0.05;
    QPalette palette = ABouton->palette();
    palette.setColor(QPalette::WindowText, sombre ? Qt::white : Qt::black);
    ABouton->setPalette(palette);
}

// A button's six states (normal, disabled, pressed, down, hot, down and hot) of one glyph, on
// white or, for a level button, on the colour of the lines of its level.
QImage BandeBouton(int AGlyphe, TColor AFonce, TColor AFond = clWhite) {
    constexpr int c = 15;
    QImage bande(c * 6, c, QImage::Format_ARGB32_Premultiplied);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fonce = VersQColor(AFonce);
    for (int etat = 0; etat < 6; ++etat) {
        const QRectF r(etat * c + 0.5, 0.5, c - 1, c - 1);
        const bool blanc = AFond == clWhite;
        QColor fond = VersQColor(AFond);
        if (etat == 3 || etat == 5) fond = blanc ? fonce.lighter(160) : fond.darker(125);
        if (etat == 4) fond = blanc ? QColor(0xF4, 0xF4, 0xF4) : fond.lighter(110);
        p.setPen(etat == 1 ? QColor(Qt::gray) : fonce);
        p.setBrush(fond);
        p.drawRoundedRect(r, 2, 2);
        QPen trait(etat == 1 ? QColor(Qt::gray) : fonce, 1.4);
        p.setPen(trait);
        p.setBrush(Qt::NoBrush);
        const double x = etat * c + (etat == 2 ? 1 : 0), y = etat == 2 ? 1 : 0;
        switch (AGlyphe) {
        case 0: // key
            p.drawEllipse(QPointF(x + 5, y + 7.5), 2.2, 2.2);
            p.drawLine(QPointF(x + 7.2, y + 7.5), QPointF(x + 12, y + 7.5));
            p.drawLine(QPointF(x + 11, y + 7.5), QPointF(x + 11, y + 10));
            break;
        case 1: // pencil
            p.drawLine(QPointF(x + 4, y + 11), QPointF(x + 11, y + 4));
            p.drawLine(QPointF(x + 3.5, y + 11.5), QPointF(x + 5, y + 11.5));
            break;
        case 2: // bin
            p.drawRect(QRectF(x + 4.5, y + 5, 6, 7));
            p.drawLine(QPointF(x + 3.5, y + 4), QPointF(x + 11.5, y + 4));
            break;
        case 3: // deploy
            p.drawLine(QPointF(x + 4, y + 6), QPointF(x + 7.5, y + 9.5));
            p.drawLine(QPointF(x + 7.5, y + 9.5), QPointF(x + 11, y + 6));
            break;
        case 5: // copy
            p.drawRect(QRectF(x + 3.5, y + 3.5, 5, 6));
            p.drawRect(QRectF(x + 6.5, y + 6, 5, 6));
            break;
        default: break; // statistics and levels carry a caption
        }
    }
    return bande;
}

bool EstToucheNavigation(int AToucheCle) {
    return AToucheCle == Qt::Key_PageUp || AToucheCle == Qt::Key_PageDown || AToucheCle == Qt::Key_End ||
           AToucheCle == Qt::Key_Home || AToucheCle == Qt::Key_Up || AToucheCle == Qt::Key_Down;
}

} // namespace

TVqSkinListe::TVqSkinListe(QWidget* AOwner)
    : TVqPanelArrondi(AOwner), TAvecSkinnable<TVqCustomSkinnable>(this), FPanneauTri(new QWidget(this)) {
    SetCoinsArrondis(TCoinsArrondis{akBasDroit});
    SetParentCoinsArrondis(false);
    SetRayonCourbure(8);
    SetParentRayonCourbure(false);
    FVqSkinInformations.SetOnInitialiseSkinData([this](TVqbsSkinData* ASkin) {
        AppliquerCouleurs(ASkin ? ASkin->SkinJeuxCouleurs() : JeuParDefaut());
    });
    FPanneauTri->hide();
    FPanneauTri->installEventFilter(this);
    FListe = CreerListe(this);
    FListe->SetScrollBars(ssNone);
    FListe->SetModeSkinne(true);
    FListe->SetBorderStyleSingle(false);
    FListe->viewport()->setMouseTracking(true);
    FListe->viewport()->installEventFilter(this);
    FListe->installEventFilter(this);
    FBarreV = new TVqAscenseurVListe(this);
    FBarreH = new TVqAscenseurHListe(this);
    FLibelleExtraction = std::make_unique<TInfosLibelleListe>(this, FBarreH->LabelExtraction());
    FLibelleSelection = std::make_unique<TInfosLibelleListe>(this, FBarreH->LabelSelection());
    FZoneLibre = std::make_unique<TInfosZoneLibre>(this);
    SetAvecBoutonExportCSV(true);

    RelayerEvenements();

    // Drags over any part of the list are the list's own.
    setAcceptDrops(true);
    RerouterGlisser(this);

    FActionCopier = new QAction(QStringLiteral("Copier"), this);
    connect(FActionCopier, &QAction::triggered, this, [this] { CopierSelection(); });
    resize(FListe->ColCount() * FListe->DefaultColWidth(), FListe->RowCount() * FListe->DefaultRowHeight());
    AppliquerCouleurs(JeuParDefaut());
    ActualiserBarres();
}

TVqSkinListe::~TVqSkinListe() {
    // The inner list's events point here: cut before the children go.
    CouperEvenements();
    for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

// The inner list's events: the skinned list's own work, then its published event of the same
// name with itself as sender.
void TVqSkinListe::RelayerEvenements() {
    TTlxStringList* L = FListe;
    const auto notifier = [this](TNotifySkinListe TVqSkinListe::* AEvenement) {
        return [this, AEvenement](auto*...) {
            if (this->*AEvenement) (this->*AEvenement)(this);
        };
    };
    L->SurAfficherInfos = [this](TTlxCustomAbstractList*) { AfficherInfos(); };
    L->OnRowCountChanged = [this](TTlxCustomAbstractList*) {
        FBarreV->RecalculerPlage();
        if (OnRowCountChanged) OnRowCountChanged(this);
        FZoneLibre->Actualiser();
        AfficherInfos();
    };
    L->OnTopLeftChanged = [this](TTlxCustomAbstractList*) {
        FListe->viewport()->update();
        Disposer();
        FBarreV->SynchroniserPosition();
        FBarreH->SynchroniserPosition();
        if (OnTopLeftChanged) OnTopLeftChanged(this);
    };
    L->OnColWidthsChanged = [this](TTlxCustomAbstractList*) {
        Disposer();
        FBarreH->RecalculerPlage();
        if (OnColWidthsChanged) OnColWidthsChanged(this);
    };
    L->SurTailleColonneChangee = [this](TTlxCustomAbstractList*, int32_t ANumero) {
        Disposer();
        FBarreH->RecalculerPlage();
        if (SurTailleColonneChangee) SurTailleColonneChangee(this, ANumero);
    };
    L->OnRowHeightsChanged = [this](TTlxCustomAbstractList*) {
        Disposer();
        FBarreV->RecalculerPlage();
        if (OnRowHeightsChanged) OnRowHeightsChanged(this);
    };
    L->OnColumnMoved = [this](TTlxCustomAbstractList*, int32_t ADe, int32_t AVers) {
        Disposer();
        if (OnColumnMoved) OnColumnMoved(this, ADe, AVers);
    };
    L->OnRowMoved = [this](TTlxCustomAbstractList*, int32_t ADe, int32_t AVers) {
        if (OnRowMoved) OnRowMoved(this, ADe, AVers);
    };
    L->OnPreTopLeftChanged = [this](TTlxCustomAbstractList*, TListCoord AAncien, TListCoord ANouveau) {
        if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AAncien, ANouveau);
    };
    L->OnSelectCell = [this](TTlxCustomAbstractList*, int32_t ACol, int32_t ARow, bool& APossible) {
        if (OnSelectCell) OnSelectCell(this, ACol, ARow, APossible);
    };
    L->OnDrawCell = [this](TTlxCustomAbstractList*, int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AEtat) {
        if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AEtat);
    };
    L->OnTlxHint = [this](TTlxCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return OnTlxHint ? OnTlxHint(this, ACol, ARow) : QString();
    };
    const auto requete = [this](TEvenementSkinListe<bool, TListCoord> TVqSkinListe::* AEvenement, bool ADefaut) {
        return [this, AEvenement, ADefaut](TTlxCustomAbstractList*, TListCoord ACellule) {
            return this->*AEvenement ? (this->*AEvenement)(this, ACellule) : ADefaut;
        };
    };
    L->SurAccederAuPremier = requete(&TVqSkinListe::SurAccederAuPremier, false);
    L->SurAvancer = requete(&TVqSkinListe::SurAvancer, false);
    L->SurRequeteSelection = requete(&TVqSkinListe::SurRequeteSelection, true);
    L->SurRequeteSuppression = requete(&TVqSkinListe::SurRequeteSuppression, true);
    L->SurRequeteDeplacement = requete(&TVqSkinListe::SurRequeteDeplacement, true);
    L->SurRequeteModification = requete(&TVqSkinListe::SurRequeteModification, true);
    L->SurRequeteCreation = requete(&TVqSkinListe::SurRequeteCreation, true);
    L->SurCreation = [this](TTlxCustomAbstractList*) { return SurCreation ? SurCreation(this) : false; };
    L->SurModification = notifier(&TVqSkinListe::SurModification);
    L->SurSuppression = notifier(&TVqSkinListe::SurSuppression);
    L->SurSauverPointeurs = notifier(&TVqSkinListe::SurSauverPointeurs);
    L->SurRestaurerPointeurs = notifier(&TVqSkinListe::SurRestaurerPointeurs);
    L->OnClick = notifier(&TVqSkinListe::OnClick);
    L->OnDblClick = notifier(&TVqSkinListe::OnDblClick);
    L->OnMouseLeave = notifier(&TVqSkinListe::OnMouseLeave);
    L->SurSelection = [this](QObject* ASender) {
        if (SurSelection) SurSelection(ASender);
        AfficherInfos();
    };
    L->OnMouseEnter = [this](TTlxCustomAbstractList*) {
        if (OnMouseEnter) OnMouseEnter(this);
        FListe->setToolTip({});
        QToolTip::hideText();
        FHintRang = FHintLigne = -1;
    };
    L->SurDeplacement = [this](TTlxCustomAbstractList*, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int AX, int AY) {
        if (SurDeplacement) SurDeplacement(this, ABouton, AShift, AX, AY);
    };
    L->OnMouseDown = [this](TTlxCustomAbstractList*, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int AX, int AY) {
        if (OnMouseDown) OnMouseDown(this, ABouton, AShift, AX, AY);
    };
    L->OnKeyDown = [this](TTlxCustomAbstractList*, int& ACle, Qt::KeyboardModifiers AShift) {
        if (OnKeyDown) OnKeyDown(this, ACle, AShift);
        if (EstToucheNavigation(ACle) && SurDebutNavigation) SurDebutNavigation(this);
    };
    L->SurParseur = [this](TTlxCustomAbstractList*, const QString& ATexte) { return SurParseur ? SurParseur(this, ATexte) : -1; };
    L->SurContinuerEdition = [this](TTlxCustomAbstractList* AListe, TListCoord ACellule, TypeToucheDeValidation ATouche,
                                    TListCoord& AOffset) {
        if (SurContinuerEdition)
            SurContinuerEdition(AListe, ACellule, ATouche, AOffset);
        else
            FListe->OffsetEditionParDefaut(ACellule, ATouche, AOffset);
    };
    L->SurTerminerEdition = [this](TTlxCustomAbstractList* AListe) {
        if (SurTerminerEdition) SurTerminerEdition(AListe);
    };
    L->SurTerminerCreation = [this](TTlxCustomAbstractList* AListe) { return SurTerminerCreation ? SurTerminerCreation(AListe) : true; };
}

void TVqSkinListe::CouperEvenements() {
    TTlxStringList* L = FListe;
    L->SurAfficherInfos = nullptr;
    L->OnRowCountChanged = L->OnTopLeftChanged = nullptr;
    L->OnColWidthsChanged = L->OnRowHeightsChanged = nullptr;
    L->SurTailleColonneChangee = nullptr;
    L->OnColumnMoved = L->OnRowMoved = nullptr;
    L->OnPreTopLeftChanged = nullptr;
    L->OnSelectCell = nullptr;
    L->OnDrawCell = nullptr;
    L->OnTlxHint = nullptr;
    L->SurAccederAuPremier = L->SurAvancer = L->SurRequeteSelection = L->SurRequeteSuppression = L->SurRequeteDeplacement =
        L->SurRequeteModification = L->SurRequeteCreation = nullptr;
    L->SurCreation = nullptr;
    L->SurModification = L->SurSuppression = L->SurSauverPointeurs = L->SurRestaurerPointeurs = nullptr;
    L->OnClick = L->OnDblClick = L->OnMouseLeave = L->OnMouseEnter = nullptr;
    L->SurSelection = nullptr;
    L->SurDeplacement = nullptr;
    L->OnMouseDown = nullptr;
    L->OnKeyDown = nullptr;
    L->SurParseur = nullptr;
    L->SurContinuerEdition = nullptr;
    L->SurTerminerEdition = nullptr;
    L->SurTerminerCreation = nullptr;
}

TTlxStringList* TVqSkinListe::CreerListe(QWidget* AOwner) { return new TTlxStringList(AOwner); }

TColor TVqSkinListe::CouleurTexteCreation() const { return FListe->CouleurTexteCreation(); }

void TVqSkinListe::AppliquerCouleurs(const TJeuxCouleurs& AJeu) {
    Colorer(this, AJeu.CouleurMoyen1);
    FListe->SetFixedColor(AJeu.CouleurLight);
    FListe->SetCouleurTexteFixe(AJeu.CouleurFoncee);
    FListe->SetCouleurFond(clWhite);
    FListe->SetCouleurSelection(DepuisQColor(QApplication::palette().color(QPalette::Highlight)));
    FListe->SetColor(AJeu.CouleurLight);
    FListe->SetCouleurLignes(AJeu.CouleurMoyen1);
    FListe->SetCouleurLignesFixes(AJeu.CouleurMoyen1);
    FListe->SetCouleurTexteCreation(CouleurTexteCreation());
    FListe->SetCreateColor(CouleurCreation());
    Colorer(FBarreV, AJeu.CouleurMoyen1);
    Colorer(FBarreH, AJeu.CouleurMoyen1);
    QLabel* ext = FBarreH->LabelExtraction();
    Colorer(ext, AJeu.CouleurFoncee);
    Colorer(ext, clWhite, QPalette::WindowText);
    QLabel* sel = FBarreH->LabelSelection();
    Colorer(sel, 0x808080);
    Colorer(sel, clWhite, QPalette::WindowText);
    Colorer(FPanneauTri, AJeu.CouleurLight);
    FZoneLibre->SetCouleurFond(AJeu.CouleurLight);
    if (FMenuTri) {
        FMenuTri->BarColor = FMenuTri->Color = AJeu.CouleurMoyen1;
        FMenuTri->SelectedColor = AJeu.CouleurFoncee;
        FMenuTri->SelectedBorderColor = AJeu.CouleurMoyen1;
    }
    FCouleurImages = AJeu.CouleurFoncee;
    // A level button wears the colour of the lines of the level it selects; the button without
    // cumulation stays white.
    FFondsNiveaux = {AJeu.CouleurLight, AJeu.CouleurClaire, AJeu.CouleurMoyen2, AJeu.CouleurFoncee, AJeu.CouleurSombre, clWhite};
    for (size_t i = 0; i < 6; ++i)
        if (TVqFlatBoutonImage* b = FBarreV->FFixes[i]) b->SetImage(BandeBouton(int(i), FCouleurImages));
    for (size_t i = 0; i < 6; ++i)
        if (TVqFlatBoutonImage* b = FBarreV->FNiveaux[i]) {
            b->SetImage(BandeBouton(6, FCouleurImages, FFondsNiveaux[i]));
            LegenderNiveau(b, FFondsNiveaux[i]);
        }
    for (TCurseurTri* c : FCurseurs)
        if (c) c->Recolorer(FCouleurImages);
    FListe->InvaliderTout();
}

// --- Columns

int32_t TVqSkinListe::AjouterColonne(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitre,
                                     TTlxDrawCellProcObj ACreation, TTlxDrawCellProcObj ACellule,
                                     TTlxEditCellProcObj AEdition, const QString& AHint) {
    const int32_t numero = FListe->AjouterColonneObj(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                                     std::move(ACellule), std::move(AEdition), AHint);
    FBarreH->RecalculerPlage();
    return numero;
}

namespace {
class TRestaurationVisibilite : public IRestaurationVisibilite {
public:
    explicit TRestaurationVisibilite(QWidget* AControle) : FControle(AControle) {}
    ~TRestaurationVisibilite() override {
        if (FControle) FControle->show();
    }

private:
    QPointer<QWidget> FControle;
};
} // namespace

std::unique_ptr<IRestaurationVisibilite> TVqSkinListe::ViderColonnes(bool AMasquer) {
    std::unique_ptr<IRestaurationVisibilite> restauration;
    if (AMasquer && isVisible()) {
        restauration = std::make_unique<TRestaurationVisibilite>(this);
        hide();
    }
    FListe->ViderColonnes();
    return restauration;
}

QString TVqSkinListe::NomColonneEnX(int32_t AX) const { return FListe->NomColonneALaPosition(AX); }

int32_t TVqSkinListe::XColonneParNom(const QString& ANom) const { return FListe->PositionColonneParNom(ANom); }

void TVqSkinListe::SetColVisibleParNum(int32_t ANumero, bool AValue) {
    FListe->SetColVisibleParNum(ANumero, AValue);
    ActualiserCurseursTri();
}

void TVqSkinListe::SetLargeurColParNum(int32_t ANumero, int32_t AValue) {
    FListe->SetLargeurColParNum(ANumero, AValue);
    Disposer();
    FBarreH->RecalculerPlage();
}

int32_t TVqSkinListe::GetLargeurColIdealeParNum(int32_t ANumero) const {
    return width() + FListe->GetLargeurColParNum(ANumero) - LargeurTotaleColonnes();
}

int32_t TVqSkinListe::GetLargeurColIdealeParNom(const QString& ANom) const {
    const int32_t numero = FListe->GetNumColParNom(ANom);
    return numero < 1 ? 0 : GetLargeurColIdealeParNum(numero);
}

int32_t TVqSkinListe::LargeurTotaleColonnes() const {
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    int32_t total = 1;
    for (int32_t c = 0; c < FListe->ColCount(); ++c) total += FListe->GetColWidths(c) + (c ? info.LargeurLigneH : 0);
    total += FBarreV->isHidden() ? 1 : FBarreV->width();
    return total + (FListe->BorderStyleSingle() ? 4 : 0);
}

int32_t TVqSkinListe::HauteurTotaleLignes() const {
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    int32_t total = 1;
    for (int32_t r = 0; r < FListe->RowCount(); ++r) total += FListe->GetRowHeights(r) + (r ? info.LargeurLigneV : 0);
    total += HauteurPanneauTri() + (FBarreH->isHidden() ? 1 : FBarreH->height());
    return total + (FListe->BorderStyleSingle() ? 4 : 0);
}

int32_t TVqSkinListe::HauteurPanneauTri() const { return FPanneauTri->isHidden() ? 0 : FPanneauTri->height() + 1; }

// --- Lines and selection

void TVqSkinListe::DefinirNombreLignes(int32_t ANombreLignes, int32_t AMode, int32_t ALigneHaut) {
    FListe->DefinirNombreLignes(ANombreLignes, 0, 0);
    if (ALigneHaut > 0) FListe->DefinirLigneHaut(ALigneHaut + FListe->FixedRows() - 1);
    if (AMode == 2) FListe->RendreSelectionVisible();
    AfficherInfos();
}

bool TVqSkinListe::AjouterLigneSelectionnee(uint32_t ALigne) {
    const bool change = FListe->AjouterLigneSelection(ALigne);
    if (change) FListe->SignalerSelection(this);
    return change;
}

bool TVqSkinListe::RetirerLigneSelectionnee(uint32_t ALigne) {
    const bool change = FListe->RetirerLigneSelection(ALigne);
    if (change) FListe->SignalerSelection(this);
    return change;
}

void TVqSkinListe::ViderSelection() {
    FListe->EffacerSelection();
    FListe->SignalerSelection(this);
}

uint32_t TVqSkinListe::GetLigneSelectionnee(int32_t APosition) const {
    if (APosition < 1 || APosition > FListe->NombreLignesSelectionnees()) return 0;
    int32_t i = 0;
    for (uint32_t n : FListe->Selection())
        if (++i == APosition) return n;
    return 0;
}

QRect TVqSkinListe::RectangleZoneLibre() const {
    InfosDessin info;
    FListe->CalculerInfosDessin(info);
    const QRect derniere = FListe->RectangleCellule(0, FListe->RowCount() - 1);
    // A last row out of the view leaves no empty area.
    if (FListe->RowCount() > 0 && derniere.isEmpty()) return {};
    const int haut = FListe->RowCount() > 0 ? derniere.bottom() + 1 + info.LargeurLigneV : 0;
    return QRect(QPoint(info.LargeurLigneH, haut), QPoint(FListe->viewport()->width() - 1, FListe->viewport()->height() - 1));
}

// --- Layout

void TVqSkinListe::resizeEvent(QResizeEvent* AEvent) {
    TVqPanelArrondi::resizeEvent(AEvent);
    Disposer();
    FBarreV->RecalculerPlage();
    FBarreH->RecalculerPlage();
}

void TVqSkinListe::Disposer() {
    const int W = width(), H = height();
    const int v = FBarreV->isHidden() ? 0 : 1, h = FBarreH->isHidden() ? 0 : 1;
    const bool tri = !FPanneauTri->isHidden();
    const int p = tri ? cHauteurPanneauTri : 0;
    FPanneauTri->setGeometry(1, 1, W - 2, p);
    FBarreV->setGeometry(W - cLargeurBarre * v, p + (tri ? 1 : 0), cLargeurBarre * v, H - cLargeurBarre * h - HauteurPanneauTri());
    FBarreH->setGeometry(0, H - cLargeurBarre * h, W - cLargeurBarre * v, cLargeurBarre * h);
    const int haut = p + (tri ? 1 : 0) + 1;
    FListe->setGeometry(1, haut, W - 18 + 16 * (1 - v), h ? (H - haut) - cLargeurBarre : (H - haut) - 1);
    FBarreV->Disposer();
    FBarreH->Disposer();
    FZoneLibre->Actualiser();
    for (TCurseurTri* c : FCurseurs)
        if (c) {
            c->resize(c->width(), std::max(0, FPanneauTri->height() - 2));
            c->Placer();
        }
}

void TVqSkinListe::ActualiserBarres() {
    const bool v = FBarreV->AAfficher(), h = FBarreH->AAfficher();
    FBarreV->setVisible(v);
    FBarreH->setVisible(h);
    SetCoinsArrondis(v && h ? TCoinsArrondis{akBasDroit} : TCoinsArrondis{});
    Disposer();
    FBarreV->RecalculerPlage();
    FBarreH->RecalculerPlage();
}

TScrollStyle TVqSkinListe::ScrollBars() const {
    const bool v = !FBarreV->Barre()->isHidden(), h = !FBarreH->Barre()->isHidden();
    return v && h ? ssBoth : v ? ssVertical : h ? ssHorizontal : ssNone;
}

void TVqSkinListe::SetScrollBars(TScrollStyle AValue) {
    FBarreV->Barre()->setVisible(AValue == ssVertical || AValue == ssBoth);
    FBarreH->Barre()->setVisible(AValue == ssHorizontal || AValue == ssBoth);
    ActualiserBarres();
}

// --- Buttons

bool TVqSkinListe::AvecBouton(int AIndice) const {
    TVqFlatBoutonImage* b = FBarreV->FFixes[size_t(AIndice)];
    return b && !b->isHidden();
}

void TVqSkinListe::SetAvecBouton(int AIndice, bool AValue) {
    TVqFlatBoutonImage*& b = FBarreV->FFixes[size_t(AIndice)];
    if (!AValue) {
        delete b;
        b = nullptr;
    } else if (!b) {
        b = new TVqFlatBoutonImage(FBarreV);
        b->SetImage(BandeBouton(AIndice, FCouleurImages));
        static const char* const bulles[] = {"", "", "", "", "", "Copier la liste"};
        b->setToolTip(QString::fromUtf8(bulles[AIndice]));
        if (AIndice == 1) b->SetGroupIndex(1);
        if (AIndice == 3 || AIndice == 4) {
            b->SetGroupIndex(AIndice - 1);
            b->SetAllowAllUp(true);
        }
        if (AIndice == 4) {
            QFont police(QStringLiteral("arial"), 9);
            police.setBold(true);
            b->setFont(police);
            b->SetCaption(QStringLiteral("%"));
        }
        b->OnClick = [this, AIndice] { CliquerBouton(AIndice); };
        b->show();
    } else {
        b->show();
    }
    AfficherInfos();
    ActualiserBarres();
}

void TVqSkinListe::CliquerBouton(int AIndice) {
    switch (AIndice) {
    case 0:
        if (OnBoutonCleClick) OnBoutonCleClick(this);
        break;
    case 1:
        // A click while an in-place entry runs only ends that entry.
        if (!TerminerSaisieDynamique(false) && OnBoutonCrayonClick) OnBoutonCrayonClick(this);
        if (TVqFlatBoutonImage* b = Bouton(1)) b->SetDown(false);
        break;
    case 2:
        if (OnBoutonPoubelleClick) OnBoutonPoubelleClick(this);
        break;
    case 3:
        if (OnBoutonDeploiementClick) {
            TerminerSaisieDynamique(false);
            OnBoutonDeploiementClick(this);
        }
        break;
    case 4:
        if (OnBoutonStatClick) OnBoutonStatClick(this);
        break;
    case 5:
        if (SurCopierListe)
            SurCopierListe(this);
        else
            CopierListe();
        break;
    default: break;
    }
}

TVqFlatBoutonImage* TVqSkinListe::AjouterBouton(bool AVertical, int APosition) {
    TVqFlatBoutonImage* b = (AVertical ? static_cast<TVqAscenseurListe*>(FBarreV) : FBarreH)->AjouterBouton(APosition);
    ActualiserBarres();
    return b;
}

void TVqSkinListe::SetNombreNiveaux(int AValue) {
    if (AValue < 0 || AValue > 5 || AValue == FNombreNiveaux) return;
    for (size_t i = 0; i < 5; ++i) {
        delete FBarreV->FNiveaux[i];
        FBarreV->FNiveaux[i] = nullptr;
    }
    if (AValue == 0) {
        delete FBarreV->FNiveaux[5];
        FBarreV->FNiveaux[5] = nullptr;
    }
    FNombreNiveaux = AValue;
    QFont police(QStringLiteral("arial"), 8);
    police.setBold(true);
    for (int i = 0; i < AValue; ++i) {
        auto* b = new TVqFlatBoutonImage(FBarreV);
        b->SetImage(BandeBouton(6, FCouleurImages, FFondsNiveaux[size_t(i)]));
        LegenderNiveau(b, FFondsNiveaux[size_t(i)]);
        b->setFont(police);
        b->SetCaption(QString::number(AValue - i));
        b->OnClick = [this, i] {
            SetNiveauCourant(FNombreNiveaux - i);
            if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
        };
        b->show();
        FBarreV->FNiveaux[size_t(i)] = b;
    }
    SetNiveauCourant(AValue < 2 ? AValue : 1);
    ActualiserBarres();
}

void TVqSkinListe::SetNiveauCourant(int AValue) {
    if (AValue < 0 || AValue > FNombreNiveaux || AValue == FNiveauCourant) return;
    if (AValue == 0 && !AvecBoutonSansCumul()) return;
    FNiveauCourant = AValue;
}

bool TVqSkinListe::AvecBoutonSansCumul() const {
    TVqFlatBoutonImage* b = FBarreV->FNiveaux[5];
    return b && !b->isHidden();
}

void TVqSkinListe::SetAvecBoutonSansCumul(bool AValue) {
    if (AValue && FNombreNiveaux <= 0) return;
    TVqFlatBoutonImage*& b = FBarreV->FNiveaux[5];
    if (AValue && !b) {
        b = new TVqFlatBoutonImage(FBarreV);
        b->SetImage(BandeBouton(6, FCouleurImages, FFondsNiveaux[5]));
        b->OnClick = [this] {
            SetNiveauCourant(0);
            if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
        };
    }
    if (b) b->setVisible(AValue);
    ActualiserBarres();
}

// --- Counters, hints

void TVqSkinListe::AfficherInfos() {
    if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique())
        FLibelleExtraction->SetCaption(QString::number(NombreLignes()));
    if (FLibelleSelection->Visible() && FLibelleSelection->Automatique() && !FListe->TlxOptions().Contains(SansSelection))
        FLibelleSelection->SetCaption(QString::number(NombreLignesSelectionnees()));
    // What acts on the selected lines waits for one.
    const bool selection = NombreLignesSelectionnees() > 0;
    for (int i : {1, 2})
        if (TVqFlatBoutonImage* b = Bouton(i)) b->setEnabled(selection);
    if (FActionCopier) FActionCopier->setEnabled(selection);
    if (SurAfficherInfos) SurAfficherInfos(this);
}

void TVqSkinListe::GererHint(QPoint APoint) {
    const TListCoord cellule = FListe->CelluleALaPosition(APoint.x(), APoint.y());
    const int rang = cellule.X + 1, ligne = cellule.Y - FListe->FixedRows() + 1;
    const auto oublier = [this] {
        FListe->setToolTip({});
        QToolTip::hideText();
        FHintRang = FHintLigne = -1;
    };
    const bool horsCellule = cellule.X < 0 || cellule.Y < 0 || cellule.X >= FListe->ColCount() || cellule.Y >= FListe->RowCount();
    if (horsCellule || (ligne < 1 && !AvecHintTitres)) {
        oublier();
        return;
    }
    if (rang == FHintRang && ligne == FHintLigne) return;
    QString nomCol = FListe->GetNomColParRangAffiche(rang);
    int largeurSup = 0;
    const QString texte = SurAccederHint ? SurAccederHint(this, rang, ligne, nomCol, largeurSup) : QString();
    if (!(SurAutoriserHint && SurAutoriserHint(this, ligne, nomCol))) {
        const int largeur = FListe->GetLargeurColParNom(nomCol) - 4;
        if (largeur >= FListe->fontMetrics().horizontalAdvance(texte) + largeurSup) {
            oublier();
            return;
        }
    }
    FListe->setToolTip(texte);
    QToolTip::showText(FListe->viewport()->mapToGlobal(APoint), texte, FListe->viewport());
    FHintRang = rang;
    FHintLigne = ligne;
}

// --- Copy

QString TVqSkinListe::TexteListe(bool ASelectionSeule) {
    QStringList lignes;
    int colonnes = 0;
    ExporterListeEnTexte(*FListe, u'\t', this, lignes, nullptr, colonnes, SurAccederHint,
                         FournisseurTexteRemplacementGlobal());
    // The export gives one line per row, the creation line left out.
    const int32_t fixes = FListe->FixedRows();
    const int32_t titres = fixes - (FListe->TlxOptions().Contains(AvecCreation) && fixes > 0 ? 1 : 0);
    QString texte;
    if (ASelectionSeule) {
        for (uint32_t n : FListe->Selection()) {
            const qsizetype i = titres + qsizetype(n) - 1;
            if (i >= 0 && i < lignes.size()) texte += lignes[i] + QStringLiteral("\r\n");
        }
    } else {
        for (const QString& l : lignes) texte += l + QStringLiteral("\r\n");
    }
    return texte;
}

void TVqSkinListe::CopierListe() {
    QApplication::clipboard()->setText(GestionExportCSVMultiListes ? GestionExportCSVMultiListes->TexteExportCSV(u'\t')
                                                                   : TexteListe(false));
}

void TVqSkinListe::CopierSelection() {
    if (NombreLignesSelectionnees() == 0) return;
    QApplication::clipboard()->setText(TexteListe(true));
}

// --- Context menu

TVqSkinPopupMenu* TVqSkinListe::MenuContextuelListe() {
    if (!FMenuListe) {
        FMenuListe = new TVqSkinPopupMenu(this);
        FConstructeur = std::make_unique<TMenuContextuel>(FMenuListe);
        FConstructeur->Liste().Ajouter(FActionCopier, 0, 0);
        // The inner list pops it up over its selected lines only.
        FListe->SetPopupMenu(FMenuListe);
    }
    return FMenuListe;
}

// --- Events of the parts

bool TVqSkinListe::event(QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::Paint:
    case QEvent::ParentChange:
    case QEvent::Show: FVqSkinInformations.InitSiNecessaire(); break;
    case QEvent::ChildAdded: RerouterGlisser(static_cast<QChildEvent*>(AEvent)->child()); break;
    default: break;
    }
    return TVqPanelArrondi::event(AEvent);
}

bool TVqSkinListe::eventFilter(QObject* AObjet, QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::ChildAdded:
        RerouterGlisser(static_cast<QChildEvent*>(AEvent)->child());
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (AObjet->isWidgetType() && AObjet != this && TraiterGlisser(static_cast<QWidget*>(AObjet), AEvent)) return true;
        break;
    default: break;
    }
    if (!FListe) return TVqPanelArrondi::eventFilter(AObjet, AEvent);
    if (AObjet == FListe->viewport() && AEvent->type() == QEvent::MouseMove) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        const QPoint p = souris->position().toPoint();
        GererHint(p);
        if (OnMouseMove) OnMouseMove(this, souris->modifiers(), p.x(), p.y());
    } else if (AObjet == FListe->viewport() && AEvent->type() == QEvent::MouseButtonRelease && OnMouseUp) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        const QPoint p = souris->position().toPoint();
        OnMouseUp(this, souris->button(), souris->modifiers(), p.x(), p.y());
    } else if (AObjet == FListe->viewport() && AEvent->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, [this] {
            FBarreV->RecalculerPlage();
            FBarreH->RecalculerPlage();
            FZoneLibre->Actualiser();
        }, Qt::QueuedConnection);
    else if (AObjet == FListe && AEvent->type() == QEvent::ContextMenu &&
             static_cast<QContextMenuEvent*>(AEvent)->reason() == QContextMenuEvent::Keyboard && FListe->ContextMenuPopup()) {
        // From the keyboard the list's menu shows at the list's top-left corner.
        FListe->ContextMenuPopup()->popup(mapToGlobal(QPoint(0, 0)));
        return true;
    } else if (AObjet == FListe && AEvent->type() == QEvent::KeyRelease) {
        if (EstToucheNavigation(static_cast<QKeyEvent*>(AEvent)->key()) && SurFinNavigation) SurFinNavigation(this);
    } else if (AObjet == FPanneauTri && AEvent->type() == QEvent::MouseButtonRelease) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        if (souris->button() == Qt::LeftButton) ClicPanneauTri(souris->position().toPoint());
    }
    return TVqPanelArrondi::eventFilter(AObjet, AEvent);
}

// --- Levels' hints

QString TVqSkinListe::GetHintBoutonNiveau(int ANiveau) const {
    if (ANiveau < 0 || ANiveau > FNombreNiveaux) return {};
    TVqFlatBoutonImage* b = FBarreV->FNiveaux[size_t(ANiveau == 0 ? 5 : FNombreNiveaux - ANiveau)];
    return b ? b->toolTip() : QString();
}

void TVqSkinListe::SetHintBoutonNiveau(int ANiveau, const QString& AValue) {
    if (ANiveau < 0 || ANiveau > FNombreNiveaux) return;
    if (TVqFlatBoutonImage* b = FBarreV->FNiveaux[size_t(ANiveau == 0 ? 5 : FNombreNiveaux - ANiveau)]) b->setToolTip(AValue);
}

// --- Scrolling limit and scale

void TVqSkinListe::LimiterDefilement() {
    TTlxStringList& L = *FListe;
    InfosDessin info;
    L.CalculerInfosDessin(info);
    // The right fixed columns keep their room; then the scrollable columns from the last one
    // while they fit beside the fixed ones: the first of them is the furthest left column.
    int32_t reste = info.EtendueH - info.LargeurLigneH;
    for (int32_t c = L.ColCount() - L.RightFixedCols(); c < L.ColCount(); ++c) {
        const int32_t w = L.GetColWidths(c) + info.LargeurLigneH;
        if (w >= reste) break;
        reste -= w;
    }
    int32_t colonne = -1;
    for (int32_t c = L.ColCount() - L.RightFixedCols() - 1; c >= L.FixedCols(); --c) {
        reste -= L.GetColWidths(c) + info.LargeurLigneH;
        if (info.LimiteFixeH > reste) break;
        colonne = c;
    }
    reste = info.EtendueV + info.LargeurLigneV;
    int32_t ligne = -1;
    for (int32_t r = L.RowCount() - 1; r >= L.FixedRows(); --r) {
        reste -= L.GetRowHeights(r) + info.LargeurLigneV;
        if (info.LimiteFixeV > reste) break;
        ligne = r;
    }
    if (colonne >= L.FixedCols() && colonne < L.LeftCol()) L.DefinirColonneGauche(colonne);
    if (ligne >= L.FixedRows() && ligne < L.TopRow()) L.DefinirLigneHaut(ligne);
}

void TVqSkinListe::ChangeScale(int ANumerateur, int ADenominateur) {
    if (ADenominateur == 0) return;
    const auto echelle = [&](int32_t AValeur) {
        // Rounded to the nearest, as the form rounds its own sizes.
        const int64_t p = int64_t(AValeur) * ANumerateur;
        return int32_t((p >= 0 ? p + ADenominateur / 2 : p - ADenominateur / 2) / ADenominateur);
    };
    for (int32_t c = 0; c < FListe->ColCount(); ++c) FListe->SetColWidths(c, echelle(FListe->GetColWidths(c)));
    for (int32_t r = 0; r < FListe->RowCount(); ++r) FListe->SetRowHeights(r, echelle(FListe->GetRowHeights(r)));
    Disposer();
}

// --- Colours for the cells' drawings

TVqSkinListe* TVqSkinListe::ListeSkinneeProprietaire(const TTlxCustomAbstractList* AListe) {
    if (!AListe || !AListe->ModeSkinne()) return nullptr;
    return dynamic_cast<TVqSkinListe*>(AListe->parentWidget());
}

TColor TVqSkinListe::CouleurLegereDeListe(const TTlxCustomAbstractList* AListe) {
    TVqSkinListe* l = ListeSkinneeProprietaire(AListe);
    if (!l) return clWhite;
    TVqbsSkinData* skin = l->GetVqSkinData();
    return skin ? skin->SkinJeuxCouleurs().CouleurLegere : TColor(0x808080);
}

TColor TVqSkinListe::CouleurLightDeListe(const TTlxCustomAbstractList* AListe) {
    TVqSkinListe* l = ListeSkinneeProprietaire(AListe);
    if (!l) return clWhite;
    TVqbsSkinData* skin = l->GetVqSkinData();
    return skin ? skin->SkinJeuxCouleurs().CouleurLight : TColor(0x808080);
}

void TVqSkinListe::JeuxCouleursDeListe(const TTlxCustomAbstractList* AListe, TJeuxCouleurs& AJeu) {
    TVqSkinListe* l = ListeSkinneeProprietaire(AListe);
    TVqbsSkinData* skin = l ? l->GetVqSkinData() : nullptr;
    AJeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleurs(JeuCouleursGris);
}

TColor TVqSkinListe::CouleurNiveauDeListe(const TTlxCustomAbstractList* AListe, int ANiveau, int ANombreNiveaux) {
    TVqSkinListe* l = ListeSkinneeProprietaire(AListe);
    if (!l) return clWhite;
    TJeuxCouleurs jeu;
    JeuxCouleursDeListe(AListe, jeu);
    switch ((ANombreNiveaux == -1 ? l->NombreNiveaux() : ANombreNiveaux) - ANiveau) {
    case -1:
    case 0: return jeu.CouleurLight;
    case 1: return jeu.CouleurClaire;
    case 2: return jeu.CouleurMoyen2;
    case 3: return jeu.CouleurFoncee;
    case 4: return jeu.CouleurSombre;
    default: return clWhite;
    }
}

// --- Drag and drop

void TVqSkinListe::RerouterGlisser(QObject* AObjet) {
    if (!AObjet || !AObjet->isWidgetType()) return;
    // Filtered once; the parts added later are seen arriving.
    if (AObjet != this) {
        AObjet->removeEventFilter(this);
        AObjet->installEventFilter(this);
    }
    for (QObject* enfant : AObjet->children()) RerouterGlisser(enfant);
}

QObject* TVqSkinListe::SourceVue(QObject* ASource) const {
    auto* w = qobject_cast<QWidget*>(ASource);
    return w && (w == this || isAncestorOf(w)) ? const_cast<TVqSkinListe*>(this) : ASource;
}

bool TVqSkinListe::TraiterGlisser(QWidget* AEnfant, QEvent* AEvent) {
    // A part that takes drops itself gets them; the others never see them (Qt hands a drag to
    // the nearest ancestor that accepts drops, the list), so only these are rerouted.
    if (!AEnfant->acceptDrops() || !isAncestorOf(AEnfant)) return false;
    if (AEvent->type() == QEvent::DragLeave) return true;
    auto* depot = static_cast<QDropEvent*>(AEvent);
    const QPoint point = AEnfant->mapTo(this, depot->position().toPoint());
    if (AEvent->type() == QEvent::Drop)
        Deposer(depot, point);
    else
        ProposerDepot(depot, point);
    return true;
}

void TVqSkinListe::ProposerDepot(QDropEvent* AEvent, QPoint APoint) {
    bool accepter = false;
    if (OnDragOver) OnDragOver(this, SourceVue(AEvent->source()), APoint, accepter);
    if (accepter)
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
}

void TVqSkinListe::Deposer(QDropEvent* AEvent, QPoint APoint) {
    if (!OnDragDrop) {
        AEvent->ignore();
        return;
    }
    OnDragDrop(this, SourceVue(AEvent->source()), APoint);
    AEvent->acceptProposedAction();
}

void TVqSkinListe::dragEnterEvent(QDragEnterEvent* AEvent) { ProposerDepot(AEvent, AEvent->position().toPoint()); }

void TVqSkinListe::dragMoveEvent(QDragMoveEvent* AEvent) { ProposerDepot(AEvent, AEvent->position().toPoint()); }

void TVqSkinListe::dropEvent(QDropEvent* AEvent) { Deposer(AEvent, AEvent->position().toPoint()); }

Qt::DropAction TVqSkinListe::Glisser(QMimeData* ADonnees, Qt::DropActions AActions, QWidget* ADepuis) {
    auto* glisser = new QDrag(ADepuis ? ADepuis : static_cast<QWidget*>(FListe->viewport()));
    glisser->setMimeData(ADonnees);
    const Qt::DropAction action = glisser->exec(AActions);
    QObject* cible = glisser->target();
    if (OnEndDrag) OnEndDrag(this, SourceVue(cible), mapFromGlobal(QCursor::pos()));
    return action;
}
