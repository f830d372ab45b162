// The list control's model (counts, sizes, options, selection) and its layout, hit testing and
// scrolling. Painting is in VclListeDessin.cpp, the mouse and the keyboard in VclListeSouris.cpp.

#include "ui/controls/VclListe.h"

#include "foundation/text/ChainesRessources.h"
#include "ui/controls/CouleursQt.h"
#include "ui/controls/VqFrame.h"
#include "ui/controls/VqbsSkinData.h"

#include <QApplication>
#include <QWheelEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

TLX_RESOURCESTRING(VclListe, RS_IndiceHorsLimites, u"Indice de grille hors limites")
TLX_RESOURCESTRING(VclListe, RS_IndexHorsLimites, u"Index de grille hors limites")
TLX_RESOURCESTRING(VclListe, RS_TropSupprimees, u"Trop de lignes ou colonnes supprimées")
TLX_RESOURCESTRING(VclListe, RS_GrilleTropGrande, u"Grille trop grande pour l'opération")
TLX_RESOURCESTRING(VclListe, RS_ColonnesFixes, u"Le nombre de colonnes fixes doit être inférieur au nombre de colonnes")
TLX_RESOURCESTRING(VclListe, RS_LignesFixes, u"Le nombre de lignes fixes doit être inférieur au nombre de lignes")

namespace {

[[noreturn]] void Erreur(const TChaineRessource& AMessage) { throw EInvalidListOperation(String(AMessage)); }

const TObjetSkin& SkinListe() { return TVqbsSkinData::Standard().Objet(QStringLiteral("liste")); }
TColor CouleurSkinListe(const char* AClef) { return DepuisQColor(SkinListe().Couleur(QString::fromLatin1(AClef))); }

} // namespace

Qt::KeyboardModifiers TTlxCustomAbstractList::DernierEtatShift;

// --- Extent arrays

void ModifierEtendue(TEtendue& AEtendue, int32_t AStart, int32_t AAmount, int32_t ADefaut) {
    if (AAmount == 0) return;
    const int32_t ancien = AEtendue.empty() ? 0 : AEtendue[0];
    if (AStart < 0 || AStart > ancien) Erreur(RS_IndexHorsLimites);
    const int64_t nouveau = int64_t(ancien) + AAmount;
    if (nouveau < 0) Erreur(RS_TropSupprimees);
    if (nouveau > 0x7FFFFFD) Erreur(RS_GrilleTropGrande);
    if (nouveau == 0) {
        AEtendue.clear();
        return;
    }
    AEtendue.resize(size_t(nouveau) + 1);
    for (int64_t i = AStart; i < nouveau; ++i) AEtendue[size_t(i) + 1] = ADefaut;
    AEtendue[0] = int32_t(nouveau);
}

void AjusterEtendue(TEtendue& AEtendue, int32_t ANouveauNombre, int32_t ADefaut) {
    const int32_t ancien = AEtendue.empty() ? 0 : AEtendue[0];
    ModifierEtendue(AEtendue, ancien, ANouveauNombre - ancien, ADefaut);
}

void DeplacerDansEtendue(TEtendue& AEtendue, int32_t ADe, int32_t AA) {
    if (AEtendue.empty() || ADe == AA) return;
    const int32_t n = AEtendue[0];
    if (ADe < 1 || AA < 1 || ADe > n || AA > n) return;
    const int32_t valeur = AEtendue[size_t(ADe)];
    if (ADe < AA)
        std::move(AEtendue.begin() + ADe + 1, AEtendue.begin() + AA + 1, AEtendue.begin() + ADe);
    else
        std::move_backward(AEtendue.begin() + AA, AEtendue.begin() + ADe, AEtendue.begin() + ADe + 1);
    AEtendue[size_t(AA)] = valeur;
}

bool EtenduesEgales(const TEtendue& A, const TEtendue& B) { return A == B; }

// --- Creation

TTlxCustomAbstractList::TTlxCustomAbstractList(QWidget* AOwner)
    : QAbstractScrollArea(AOwner), FColCount(SkinListe().Entier(QStringLiteral("colonnes"))),
      FRowCount(SkinListe().Entier(QStringLiteral("lignes"))),
      FDefaultColWidth(SkinListe().Entier(QStringLiteral("largeurColonne"))),
      FDefaultRowHeight(SkinListe().Entier(QStringLiteral("hauteurLigne"))),
      FDefaultMinColWidth(SkinListe().Entier(QStringLiteral("largeurMin"))),
      FFixedColor(DepuisQColor(palette().color(QPalette::Button))), FCreateColor(CouleurSkinListe("creation")),
      FColor(DepuisQColor(palette().color(QPalette::Base))) {
    FCouleursSkin[0] = DepuisQColor(palette().color(QPalette::Highlight));
    FCouleursSkin[1] = DepuisQColor(palette().color(QPalette::Base));
    FCouleursSkin[2] = CouleurSkinListe("lignesGrille");
    FCouleursSkin[3] = clBlack;
    FCouleursSkin[4] = clBlack;
    FCouleursSkin[5] = clBlack;
    setFocusPolicy(Qt::StrongFocus);
    setFont(TVqbsSkinData::Standard().GetPolice(0));
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::StyledPanel);
    SetScrollBars(ssBoth);
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    const auto suivre = [this](QScrollBar* ABarre) {
        QObject::connect(ABarre, &QScrollBar::actionTriggered, this, [this, ABarre](int) {
            // Scroll messages are ignored while an in-place edit of the list runs.
            if (FEditionEnCours) ABarre->setSliderPosition(ABarre->value());
        });
    };
    suivre(verticalScrollBar());
    suivre(horizontalScrollBar());
    FHeureDerniereFrappe = ::Now();
    Initialiser();
}

TTlxCustomAbstractList::~TTlxCustomAbstractList() {
    delete FMinuterieGlisser;
    FMinuterieGlisser = nullptr;
    FermerFantome();
}

QWidget* TTlxCustomAbstractList::FormeProprietaire(TTlxCustomAbstractList* AListe) {
    return AListe ? TVqCustomFrame::FormeOuFrameProprietaire(AListe) : nullptr;
}

void TTlxCustomAbstractList::Initialiser() {
    FHautGauche = FCourant = FAncre = {FFixedCols, FFixedRows};
    FTexteRecherche.clear();
    FHeureDerniereFrappe = ::Now();
}

// --- Sizes

int32_t TTlxCustomAbstractList::GetColWidths(int32_t AIndex) const {
    if (!FLargeursColonnes.empty() && AIndex >= 0 && AIndex < FColCount && AIndex < FLargeursColonnes[0])
        return FLargeursColonnes[size_t(AIndex) + 1];
    return FDefaultColWidth;
}

int32_t TTlxCustomAbstractList::GetRowHeights(int32_t AIndex) const {
    if (!FHauteursLignes.empty() && AIndex >= 0 && AIndex < FRowCount && AIndex < FHauteursLignes[0])
        return FHauteursLignes[size_t(AIndex) + 1];
    return FDefaultRowHeight;
}

bool TTlxCustomAbstractList::GetTabStops(int32_t AIndex) const {
    if (!FTabStops.empty() && AIndex >= 0 && AIndex < FTabStops[0]) return FTabStops[size_t(AIndex) + 1] != 0;
    return true;
}

void TTlxCustomAbstractList::SetColWidths(int32_t AIndex, int32_t AValue) {
    if (FLargeursColonnes.empty()) AjusterEtendue(FLargeursColonnes, FColCount, FDefaultColWidth);
    if (AIndex >= FColCount || AIndex < 0) Erreur(RS_IndiceHorsLimites);
    const int32_t valeur = std::max(AValue, FDefaultMinColWidth);
    InvaliderTout();
    FLargeursColonnes[size_t(AIndex) + 1] = valeur;
    LargeursColonnesChangees();
}

void TTlxCustomAbstractList::SetRowHeights(int32_t AIndex, int32_t AValue) {
    if (FHauteursLignes.empty()) AjusterEtendue(FHauteursLignes, FRowCount, FDefaultRowHeight);
    if (AIndex >= FRowCount || AIndex < 0) Erreur(RS_IndiceHorsLimites);
    InvaliderTout();
    FHauteursLignes[size_t(AIndex) + 1] = AValue;
    HauteursLignesChangees();
}

void TTlxCustomAbstractList::SetTabStops(int32_t AIndex, bool AValue) {
    if (FTabStops.empty()) AjusterEtendue(FTabStops, FColCount, 1);
    if (AIndex >= FColCount || AIndex < 0) Erreur(RS_IndiceHorsLimites);
    FTabStops[size_t(AIndex) + 1] = AValue ? 1 : 0;
}

void TTlxCustomAbstractList::SetDefaultColWidth(int32_t AValue) {
    FLargeursColonnes.clear();
    FDefaultColWidth = std::max(AValue, FDefaultMinColWidth);
    LargeursColonnesChangees();
    InvaliderTout();
}

void TTlxCustomAbstractList::SetDefaultRowHeight(int32_t AValue) {
    FHauteursLignes.clear();
    FDefaultRowHeight = AValue;
    HauteursLignesChangees();
    InvaliderTout();
}

void TTlxCustomAbstractList::SetDefaultMinColWidth(int32_t AValue) {
    if (AValue == FDefaultMinColWidth) return;
    if (FDefaultColWidth < FDefaultMinColWidth) FDefaultColWidth = FDefaultMinColWidth;
    if (FLargeursColonnes.empty()) AjusterEtendue(FLargeursColonnes, FColCount, FDefaultColWidth);
    FDefaultMinColWidth = AValue;
    for (size_t i = 1; i < FLargeursColonnes.size(); ++i) FLargeursColonnes[i] = std::max(FLargeursColonnes[i], AValue);
    LargeursColonnesChangees();
    InvaliderTout();
}

void TTlxCustomAbstractList::LargeursColonnesChangees() {
    MettreAJourPlagesDefilement();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TTlxCustomAbstractList::HauteursLignesChangees() {
    MettreAJourPlagesDefilement();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// --- Counts and fixed parts

void TTlxCustomAbstractList::ChangerTaille(int32_t ANouveauColCount, int32_t ANouveauRowCount) {
    const int32_t ancienCol = FColCount, ancienRow = FRowCount;
    const auto ajuster = [this] {
        if (FColCount < FFixedCols + FRightFixedCols) {
            FFixedCols = FColCount;
            FRightFixedCols = 0;
        }
        if (FRowCount < FFixedRows) FFixedRows = FRowCount;
        if (!FLargeursColonnes.empty()) {
            AjusterEtendue(FLargeursColonnes, FColCount, FDefaultColWidth);
            AjusterEtendue(FTabStops, FColCount, 1);
        }
        if (!FHauteursLignes.empty()) AjusterEtendue(FHauteursLignes, FRowCount, FDefaultRowHeight);
    };
    FColCount = ANouveauColCount;
    FRowCount = ANouveauRowCount;
    try {
        ajuster();
        InvaliderTout();
        MettreAJourPlagesDefilement();
        TailleChangee(ancienCol, ancienRow);
    } catch (...) {
        FColCount = ancienCol;
        FRowCount = ancienRow;
        ajuster();
        throw;
    }
    InvaliderTout();
}

void TTlxCustomAbstractList::SetColCount(int32_t AValue) {
    if (AValue == FColCount) return;
    int32_t valeur = AValue;
    if (valeur == 0) {
        FFixedCols = 0;
        FRightFixedCols = 0;
    } else {
        if (valeur < 0) valeur = 1;
        if (FFixedCols >= valeur) FFixedCols = valeur - 1;
        if (FFixedCols + FRightFixedCols >= valeur) FRightFixedCols = 0;
    }
    ChangerTaille(valeur, FRowCount);
}

void TTlxCustomAbstractList::SetRowCount(int32_t AValue) {
    if (AValue != FRowCount) {
        const int32_t valeur = AValue <= 0 ? 1 : AValue;
        if (FFixedRows > valeur) FFixedRows = valeur;
        ChangerTaille(FColCount, valeur);
    }
    SignalerNombreLignes();
}

void TTlxCustomAbstractList::SetFixedCols(int32_t AValue) {
    if (AValue < 0) Erreur(RS_IndiceHorsLimites);
    if (AValue + FRightFixedCols >= FColCount) Erreur(RS_ColonnesFixes);
    FFixedCols = AValue;
    Initialiser();
    InvaliderTout();
}

void TTlxCustomAbstractList::SetRightFixedCols(int32_t AValue) {
    if (AValue < 0) Erreur(RS_IndiceHorsLimites);
    if (FColCount < AValue + FFixedCols) Erreur(RS_ColonnesFixes);
    FRightFixedCols = AValue;
    Initialiser();
    InvaliderTout();
}

void TTlxCustomAbstractList::SetFixedRows(int32_t AValue) {
    if (AValue < 0) Erreur(RS_IndiceHorsLimites);
    if (FRowCount < AValue) Erreur(RS_LignesFixes);
    FFixedRows = AValue;
    Initialiser();
    InvaliderTout();
}

void TTlxCustomAbstractList::DefinirNombreLignes(int32_t ANombre, int32_t AMode, int32_t ALigneHaut) {
    ChangerTaille(FColCount, ANombre + FFixedRows);
    SignalerNombreLignes();
    if (ALigneHaut > 0) DeplacerHautGauche(FHautGauche.X, ALigneHaut + FFixedRows - 1);
    if (AMode == 2) RendreSelectionVisible();
}

// --- Options and colours

void TTlxCustomAbstractList::SetOptions(TListOptions AValue) {
    if (AValue == FOptions) return;
    FOptions = AValue;
    InvaliderTout();
}

void TTlxCustomAbstractList::SetTlxOptions(TTlxOptions AValue) {
    if (AValue.Contains(SansSelection)) AValue.Exclude(AvecMultiSelec);
    FTlxOptions = AValue;
    if (AValue.Contains(AvecCreation) && FFixedRows == 0) {
        if (FRowCount < 1) SetRowCount(1);
        SetFixedRows(1);
    }
    InvaliderTout();
}

void TTlxCustomAbstractList::SetListLineWidth(int32_t AValue) {
    if (AValue == FListLineWidth) return;
    FListLineWidth = AValue;
    InvaliderTout();
}

void TTlxCustomAbstractList::SetFixedColor(TColor AValue) {
    if (AValue == FFixedColor) return;
    FFixedColor = AValue;
    InvaliderTout();
}

void TTlxCustomAbstractList::SetCreateColor(TColor AValue) {
    FCreateColorDonnee = true;
    if (AValue == FCreateColor) return;
    FCreateColor = AValue;
    InvaliderTout();
}

void TTlxCustomAbstractList::SetColor(TColor AValue) {
    FColor = AValue;
    InvaliderTout();
}

void TTlxCustomAbstractList::SetBorderStyleSingle(bool AValue) {
    FBordureSimple = AValue;
    setFrameShape(AValue ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TTlxCustomAbstractList::SetScrollBars(TScrollStyle AValue) {
    FScrollBars = AValue;
    setVerticalScrollBarPolicy((AValue == ssVertical || AValue == ssBoth) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((AValue == ssHorizontal || AValue == ssBoth) ? Qt::ScrollBarAsNeeded
                                                                               : Qt::ScrollBarAlwaysOff);
    MettreAJourPlagesDefilement();
}

void TTlxCustomAbstractList::SetModeSkinne(bool AValue) {
    FModeSkinne = AValue;
    // The creation line of a list in the skin is the skinned list's, unless its owner chose one.
    if (!FCreateColorDonnee) FCreateColor = AValue ? clWhite : CouleurSkinListe("creation");
    InvaliderTout();
}

TColor TTlxCustomAbstractList::CouleurSelection() const { return FModeSkinne ? FCouleursSkin[0] : FCouleursSkin[0]; }
TColor TTlxCustomAbstractList::CouleurFond() const { return FModeSkinne ? FCouleursSkin[1] : FColor; }
TColor TTlxCustomAbstractList::CouleurLignes() const { return FModeSkinne ? FCouleursSkin[2] : CouleurSkinListe("lignesGrille"); }
TColor TTlxCustomAbstractList::CouleurLignesFixes() const { return FModeSkinne ? FCouleursSkin[3] : clBlack; }
TColor TTlxCustomAbstractList::CouleurTexteFixe() const {
    return FModeSkinne ? FCouleursSkin[4] : DepuisQColor(palette().color(QPalette::WindowText));
}
TColor TTlxCustomAbstractList::CouleurTexteCreation() const {
    return FModeSkinne ? FCouleursSkin[5] : DepuisQColor(palette().color(QPalette::WindowText));
}
void TTlxCustomAbstractList::SetCouleurSelection(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[0] = AValue;
}
void TTlxCustomAbstractList::SetCouleurFond(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[1] = AValue;
}
void TTlxCustomAbstractList::SetCouleurLignes(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[2] = AValue;
}
void TTlxCustomAbstractList::SetCouleurLignesFixes(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[3] = AValue;
}
void TTlxCustomAbstractList::SetCouleurTexteFixe(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[4] = AValue;
}
void TTlxCustomAbstractList::SetCouleurTexteCreation(TColor AValue) {
    if (FModeSkinne) FCouleursSkin[5] = AValue;
}

// --- Selection

uint32_t TTlxCustomAbstractList::GetLigneSelectionnee(int32_t AIndex) const {
    if (AIndex <= 0 || AIndex > FSelection.FCount) return 0;
    return FSelection.FItems[size_t(AIndex - 1)];
}

bool TTlxCustomAbstractList::EstLigneSelectionnee(uint32_t ALigne) const {
    return FSelection.FCount != 0 && FSelection.Contains(ALigne);
}

void TTlxCustomAbstractList::DefinirLignesSelectionnees(std::span<const uint32_t> AValeurs) {
    FSelection = TypeEnsembleCardinal();
    for (uint32_t v : AValeurs) FSelection.Add(v + uint32_t(FFixedRows));
    InvaliderTout();
}

void TTlxCustomAbstractList::ViderSelection() {
    AffecterSelection(TypeEnsembleCardinal());
    SignalerSelection(this);
}

void TTlxCustomAbstractList::AffecterSelection(const TypeEnsembleCardinal& ANouvelle) {
    const TypeEnsembleCardinal touchees = FSelection + ANouvelle;
    FSelection = ANouvelle;
    InvaliderLignes(touchees);
}

void TTlxCustomAbstractList::SelectionnerLigne(TListCoord ACellule) {
    if (ACellule.Y < FFixedRows || !PeutSelectionner(ACellule)) return;
    TypeEnsembleCardinal une;
    une.Add(uint32_t(ACellule.Y - FFixedRows + 1));
    AffecterSelection(une);
    SignalerSelection(this);
}

void TTlxCustomAbstractList::SignalerSelection(QObject* ASender) {
    if (SurSelection) SurSelection(ASender ? ASender : this);
    if (SurAfficherInfos) SurAfficherInfos(this);
}

QRect TTlxCustomAbstractList::RectangleSelection() const {
    return QRect(QPoint(std::min(FCourant.X, FAncre.X), std::min(FCourant.Y, FAncre.Y)),
                 QPoint(std::max(FCourant.X, FAncre.X), std::max(FCourant.Y, FAncre.Y)));
}

void TTlxCustomAbstractList::DeplacerCourant(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount) Erreur(RS_IndiceHorsLimites);
    if (!SelectionnerCellule(ACol, ARow)) return;
    const QRect ancienne = RectangleSelection();
    const TListCoord ancien = FCourant;
    FCourant = {ACol, ARow};
    if (ADeplacerAncre || !FOptions.Contains(goRangeSelect)) FAncre = FCourant;
    SelectionDeplacee(ancienne);
    InvaliderCellule(ancien.X, ancien.Y);
    InvaliderCellule(ACol, ARow);
}

void TTlxCustomAbstractList::ActiverCellule(int32_t ACol, int32_t ARow, bool ADeplacerAncre) {
    DeplacerCourant(ACol, ARow, ADeplacerAncre);
    if (OnClick) OnClick(this);
}

// --- Permissions

bool TTlxCustomAbstractList::EditionPossible() const {
    return FTlxOptions.Contains(AvecCreation) || FTlxOptions.Contains(AvecModification);
}

bool TTlxCustomAbstractList::PeutSelectionner(TListCoord ACellule) {
    if (FEditionEnCours) {
        TerminerSaisieDynamique(false);
        return false;
    }
    if (FTlxOptions.Contains(SansSelection)) return false;
    if (ACellule.Y < FFixedRows || ACellule.X < FFixedCols) return false;
    return SurRequeteSelection ? SurRequeteSelection(this, ACellule) : true;
}

bool TTlxCustomAbstractList::PeutCreer(TListCoord ACellule) {
    if (!FTlxOptions.Contains(AvecCreation) || ACellule.Y != FFixedRows - 1) return false;
    return SurRequeteCreation ? SurRequeteCreation(this, ACellule) : true;
}

bool TTlxCustomAbstractList::PeutModifier(TListCoord ACellule) {
    if (!FTlxOptions.Contains(AvecModification)) return false;
    return SurRequeteModification ? SurRequeteModification(this, ACellule) : true;
}

bool TTlxCustomAbstractList::PeutSupprimer(TListCoord ACellule) {
    if (!FTlxOptions.Contains(AvecSuppression) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols) return false;
    return SurRequeteSuppression ? SurRequeteSuppression(this, ACellule) : true;
}

bool TTlxCustomAbstractList::PeutDeplacer(TListCoord ACellule) {
    if (!FTlxOptions.Contains(AvecDeplacement) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols) return false;
    return SurRequeteDeplacement ? SurRequeteDeplacement(this, ACellule) : true;
}

bool TTlxCustomAbstractList::DemanderCreation() { return SurCreation ? SurCreation(this) : false; }
void TTlxCustomAbstractList::SignalerModification() {
    if (SurModification) SurModification(this);
}
void TTlxCustomAbstractList::SignalerSuppression() {
    if (SurSuppression) SurSuppression(this);
}
void TTlxCustomAbstractList::SignalerDeplacement(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) {
    if (SurDeplacement) SurDeplacement(this, AButton, AShift, AX, AY);
}

// --- Layout

void TTlxCustomAbstractList::CalculerInfosFixes(InfosDessin& AInfo, int32_t ALargeur) const {
    AInfo.LargeurLigneH = (FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine)) ? FListLineWidth : 0;
    AInfo.LargeurLigneV = (FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine)) ? FListLineWidth : 0;
    AInfo.LimiteFixeH = 0;
    for (int32_t c = 0; c < FFixedCols; ++c) AInfo.LimiteFixeH += GetColWidths(c) + AInfo.LargeurLigneH;
    AInfo.LimiteFixeV = 0;
    for (int32_t r = 0; r < FFixedRows; ++r) AInfo.LimiteFixeV += GetRowHeights(r) + AInfo.LargeurLigneV;
    // The viewport already stands inside the frame and the scroll bars.
    int32_t limite = ALargeur + (FModeSkinne ? AInfo.LargeurLigneH : 0);
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t w = GetColWidths(c) + AInfo.LargeurLigneH;
        if (w >= limite) break;
        limite -= w;
    }
    AInfo.LimiteDefilementH = limite;
    AInfo.LimiteFixeV2 = AInfo.LimiteFixeV;
}

void TTlxCustomAbstractList::CalculerInfosDessinXY(InfosDessin& AInfo, int32_t ALargeur, int32_t AHauteur) const {
    CalculerInfosFixes(AInfo, ALargeur);
    AInfo.EtendueV = AHauteur;
    AInfo.EtendueH = ALargeur;
    AInfo.LimiteGrilleH = AInfo.LimiteFixeH;
    AInfo.DerniereColonneVisible = FHautGauche.X;
    AInfo.LimiteVisibleH = AInfo.LimiteFixeH;
    for (int32_t c = FHautGauche.X; c < FColCount; ++c) {
        AInfo.LimiteGrilleH += GetColWidths(c) + AInfo.LargeurLigneH;
        if (AInfo.LimiteGrilleH > AInfo.LimiteDefilementH) {
            AInfo.LimiteGrilleH = ALargeur;
            break;
        }
        AInfo.DerniereColonneVisible = c;
        AInfo.LimiteVisibleH = AInfo.LimiteGrilleH;
    }
    AInfo.LimiteGrilleV = AInfo.LimiteFixeV;
    AInfo.DerniereLigneVisible = FHautGauche.Y;
    AInfo.LimiteVisibleV = AInfo.LimiteFixeV;
    for (int32_t r = FHautGauche.Y; r < FRowCount; ++r) {
        AInfo.LimiteGrilleV += GetRowHeights(r) + AInfo.LargeurLigneV;
        if (AInfo.LimiteGrilleV > AHauteur + AInfo.LargeurLigneV) {
            AInfo.LimiteGrilleV = AHauteur;
            break;
        }
        AInfo.DerniereLigneVisible = r;
        AInfo.LimiteVisibleV = AInfo.LimiteGrilleV;
    }
}

void TTlxCustomAbstractList::CalculerInfosDessin(InfosDessin& AInfo) const {
    CalculerInfosDessinXY(AInfo, viewport()->width(), viewport()->height());
}

int32_t TTlxCustomAbstractList::PositionColonne(int32_t AColonne, const InfosDessin& AInfo) const {
    if (AColonne >= FColCount || AColonne < 0) return 0;
    int32_t x;
    if (AColonne < FFixedCols) {
        x = 0;
        for (int32_t c = 0; c < AColonne; ++c) x += GetColWidths(c) + AInfo.LargeurLigneH;
        return x;
    }
    // The right fixed columns stand against the right edge while the columns overflow; else
    // they follow the others.
    if (AColonne >= FColCount - FRightFixedCols && AInfo.LimiteGrilleH != AInfo.LimiteVisibleH) {
        x = AInfo.LimiteDefilementH;
        for (int32_t c = FColCount - FRightFixedCols; c < AColonne; ++c) x += GetColWidths(c) + AInfo.LargeurLigneH;
        return x > AInfo.EtendueH ? 0 : x;
    }
    if (AColonne < FHautGauche.X) return 0;
    x = AInfo.LimiteFixeH;
    for (int32_t c = FHautGauche.X; c < AColonne; ++c) {
        x += GetColWidths(c) + AInfo.LargeurLigneH;
        if (x > AInfo.LimiteDefilementH) return 0;
    }
    return x > AInfo.LimiteDefilementH ? 0 : x;
}

int32_t TTlxCustomAbstractList::PositionLigne(int32_t ALigne, const InfosDessin& AInfo) const {
    if (ALigne >= FRowCount || ALigne < 0) return 0;
    int32_t y = 0;
    if (ALigne < FFixedRows) {
        for (int32_t r = 0; r < ALigne; ++r) y += GetRowHeights(r) + AInfo.LargeurLigneV;
        return y;
    }
    if (ALigne < FHautGauche.Y) return 0;
    y = AInfo.LimiteFixeV;
    for (int32_t r = FHautGauche.Y; r < ALigne; ++r) {
        y += GetRowHeights(r) + AInfo.LargeurLigneV;
        if (y > AInfo.EtendueV) return 0;
    }
    return y > AInfo.EtendueV ? 0 : y;
}

QRect TTlxCustomAbstractList::CalculerRectangle(const QRect& AZone, bool AAvecLigne) const {
    InfosDessin info;
    CalculerInfosDessin(info);
    int32_t gauche = AZone.left(), haut = AZone.top(), droite = AZone.right(), bas = AZone.bottom();
    if (gauche > droite || haut > bas) return {};
    if (gauche > info.DerniereColonneVisible + 1 || haut > info.DerniereLigneVisible + 1) return {};
    // Columns.
    if (gauche >= FFixedCols && gauche < FHautGauche.X && gauche < FColCount - FRightFixedCols) {
        if (droite < FHautGauche.X) return {};
        gauche = FHautGauche.X;
    }
    if (droite > info.DerniereColonneVisible && droite < FColCount - FRightFixedCols) {
        if (info.DerniereColonneVisible + 1 >= FColCount - 1)
            droite = info.DerniereColonneVisible == FColCount - 1 ? info.DerniereColonneVisible : info.DerniereColonneVisible + 1;
        else if (PositionColonne(info.DerniereColonneVisible + 2, info) != 0)
            droite = info.DerniereColonneVisible + 2;
        else
            droite = info.DerniereColonneVisible + 1;
    }
    // Rows.
    if (haut >= FFixedRows && haut < FHautGauche.Y) {
        if (bas < FHautGauche.Y) return {};
        haut = FHautGauche.Y;
    }
    if (bas > info.DerniereLigneVisible) bas = std::min(info.DerniereLigneVisible + 1, FRowCount - 1);
    const int32_t x0 = PositionColonne(gauche, info);
    const int32_t xd = PositionColonne(droite, info);
    int32_t x1 = (xd != 0 || droite == 0) ? xd + GetColWidths(droite) : x0 + GetColWidths(gauche);
    if (AAvecLigne) x1 += info.LargeurLigneH;
    x1 = std::min(x1, info.EtendueH);
    const int32_t y0 = PositionLigne(haut, info);
    const int32_t yb = PositionLigne(bas, info);
    int32_t y1 = (yb != 0 || bas == 0) ? yb + GetRowHeights(bas) : y0 + GetRowHeights(haut);
    if (AAvecLigne) y1 += info.LargeurLigneV;
    y1 = std::min(y1, info.EtendueV);
    if (x1 <= x0 || y1 <= y0) return {};
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

QRect TTlxCustomAbstractList::RectangleZone(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) const {
    return CalculerRectangle(QRect(QPoint(AGauche, AHaut), QPoint(ADroite, ABas)), false);
}

QRect TTlxCustomAbstractList::RectangleCellule(int32_t ACol, int32_t ARow) const { return RectangleZone(ACol, ARow, ACol, ARow); }

QRect TTlxCustomAbstractList::RectangleCelluleEcran(int32_t ACol, int32_t ARow) const {
    const QRect r = RectangleCellule(ACol, ARow);
    return r.isEmpty() ? r : QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

TListCoord TTlxCustomAbstractList::CoordonneesCellule(int32_t AX, int32_t AY, const InfosDessin& AInfo) const {
    if (AX < 0 || AY < 0 || AX > AInfo.EtendueH || AY > AInfo.EtendueV) return {-1, -1};
    int32_t col = -1, row = -1;
    const auto chercher = [](int32_t ADebut, int32_t AFin, int32_t APos, int32_t AValeur, int32_t ALigne, auto ATaille) {
        for (int32_t i = ADebut; i < AFin; ++i) {
            APos += ATaille(i) + ALigne;
            if (APos > AValeur) return i;
        }
        return -1;
    };
    const auto largeur = [this](int32_t c) { return GetColWidths(c); };
    const auto hauteur = [this](int32_t r) { return GetRowHeights(r); };
    if (AX < AInfo.LimiteFixeH)
        col = chercher(0, FFixedCols, 0, AX, AInfo.LargeurLigneH, largeur);
    else if (AX > AInfo.LimiteDefilementH && FRightFixedCols > 0)
        col = chercher(FColCount - FRightFixedCols, FColCount, AInfo.LimiteDefilementH, AX, AInfo.LargeurLigneH, largeur);
    else
        col = chercher(FHautGauche.X, FColCount - (AInfo.LimiteGrilleH == AInfo.LimiteVisibleH ? 0 : FRightFixedCols),
                       AInfo.LimiteFixeH, AX, AInfo.LargeurLigneH, largeur);
    if (AY < AInfo.LimiteFixeV)
        row = chercher(0, FFixedRows, 0, AY, AInfo.LargeurLigneV, hauteur);
    else
        row = chercher(FHautGauche.Y, FRowCount, AInfo.LimiteFixeV, AY, AInfo.LargeurLigneV, hauteur);
    if (col < 0 || row < 0) return {-1, -1};
    return {col, row};
}

TListCoord TTlxCustomAbstractList::CelluleALaPosition(int32_t AX, int32_t AY) const {
    InfosDessin info;
    CalculerInfosDessin(info);
    return CoordonneesCellule(AX, AY, info);
}

void TTlxCustomAbstractList::CelluleALaPositionLigneColonne(int32_t AX, int32_t AY, int32_t& ARow, int32_t& ACol) const {
    const TListCoord c = CelluleALaPosition(AX, AY);
    ARow = c.Y;
    ACol = c.X;
}

TListCoord TTlxCustomAbstractList::CalculerHautGaucheMax(TListCoord ACellule, const InfosDessin& AInfo) const {
    TListCoord resultat = ACellule;
    int32_t reste = AInfo.EtendueH - AInfo.LargeurLigneH;
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t w = GetColWidths(c) + AInfo.LargeurLigneH;
        if (w >= reste) break;
        reste -= w;
    }
    for (int32_t c = ACellule.X - FRightFixedCols; c >= FFixedCols; --c) {
        reste -= GetColWidths(c) + AInfo.LargeurLigneH;
        if (AInfo.LimiteFixeH > reste) break;
        resultat.X = c;
    }
    reste = AInfo.EtendueV + AInfo.LargeurLigneV;
    for (int32_t r = ACellule.Y; r >= FFixedRows; --r) {
        reste -= GetRowHeights(r) + AInfo.LargeurLigneV;
        if (AInfo.LimiteFixeV > reste) break;
        resultat.Y = r;
    }
    return resultat;
}

int32_t TTlxCustomAbstractList::PageVisible(const InfosDessin& AInfo) const {
    return std::max(1, AInfo.DerniereLigneVisible - FHautGauche.Y + 1);
}

int32_t TTlxCustomAbstractList::VisibleColCount() const {
    InfosDessin info;
    CalculerInfosDessin(info);
    return info.DerniereColonneVisible - FHautGauche.X + 1;
}

int32_t TTlxCustomAbstractList::VisibleRowCount() const {
    InfosDessin info;
    CalculerInfosDessin(info);
    return info.DerniereLigneVisible - FHautGauche.Y + 1;
}

void TTlxCustomAbstractList::CalculerEtatRedimensionnement(int32_t AX, int32_t AY, InfosDessin& AInfo, int32_t& ADecalage,
                                                           int32_t& APosition, int32_t& ANumero, uint8_t& AEtat) const {
    AEtat = 0;
    ANumero = -1;
    if (!FOptions.Contains(goColSizing)) return;
    CalculerInfosDessin(AInfo);
    if (!(AInfo.LimiteFixeH < AX && AX < AInfo.LimiteDefilementH && AY < AInfo.LimiteFixeV)) return;
    const int32_t largeurZone = SkinListe().Entier(QStringLiteral("zoneBordure"));
    const int32_t zone = std::max(AInfo.LargeurLigneH, largeurZone);
    const int32_t recul = AInfo.LargeurLigneH < largeurZone ? (largeurZone - AInfo.LargeurLigneH) / 2 : 0;
    int32_t ligne = AInfo.LimiteFixeH;
    int32_t arret = -1;
    for (int32_t c = FHautGauche.X; c < FColCount; ++c) {
        ligne += GetColWidths(c);
        if (ligne > AInfo.LimiteDefilementH) {
            arret = c;
            break;
        }
        if (ligne - recul <= AX && AX <= ligne - recul + zone) {
            AEtat = 3;
            APosition = ligne;
            ADecalage = ligne - AX;
            ANumero = c;
            return;
        }
        ligne += AInfo.LargeurLigneH;
    }
    if (arret >= 0 && AInfo.LimiteDefilementH - recul <= AX && AX <= AInfo.LimiteDefilementH) {
        AEtat = 3;
        APosition = AInfo.EtendueH;
        ADecalage = AInfo.EtendueH - AX;
        ANumero = arret;
    }
}

bool TTlxCustomAbstractList::EstSurZoneRedimensionnement(int32_t AX, int32_t AY) const {
    if (FEtatSouris != 0) return true;
    InfosDessin info;
    int32_t d, p, n;
    uint8_t e;
    CalculerEtatRedimensionnement(AX, AY, info, d, p, n, e);
    return e != 0;
}

// --- Invalidation

void TTlxCustomAbstractList::InvaliderZone(const QRect& AZone) {
    const QRect r = CalculerRectangle(AZone, true);
    if (!r.isEmpty()) viewport()->update(r);
}

void TTlxCustomAbstractList::InvaliderCellule(int32_t ACol, int32_t ARow) { InvaliderZone(QRect(ACol, ARow, 1, 1)); }

void TTlxCustomAbstractList::InvaliderLigne(int32_t ALigne) {
    const int32_t r = ALigne + FFixedRows - 1;
    InvaliderZone(QRect(QPoint(0, r), QPoint(FColCount - 1, r)));
}

void TTlxCustomAbstractList::InvaliderLignes(const TypeEnsembleCardinal& ALignes) {
    for (uint32_t n : ALignes) InvaliderLigne(int32_t(n));
}

void TTlxCustomAbstractList::InvaliderTout() {
    if (FFantomeVisible || FBulleVisible) FermerFantome();
    viewport()->update();
}

void TTlxCustomAbstractList::SelectionDeplacee(const QRect& AAncienneZone) {
    const QRect a = CalculerRectangle(AAncienneZone, true), b = CalculerRectangle(RectangleSelection(), true);
    for (const QRect& r : QRegion(a).xored(QRegion(b))) viewport()->update(r);
}

// --- Scrolling

void TTlxCustomAbstractList::DeplacerHautGauche(int32_t ACol, int32_t ARow) {
    if (TListCoord{ACol, ARow} == FHautGauche) return;
    const TListCoord ancien = FHautGauche;
    FHautGauche = {ACol, ARow};
    HautGaucheDeplace(ancien);
}

void TTlxCustomAbstractList::DefinirColonneGauche(int32_t ACol) {
    if (ACol != FHautGauche.X) DeplacerHautGauche(ACol, FHautGauche.Y);
}

void TTlxCustomAbstractList::DefinirLigneHaut(int32_t ARow) {
    if (ARow != FHautGauche.Y) DeplacerHautGauche(FHautGauche.X, ARow);
}

void TTlxCustomAbstractList::HautGaucheDeplace(TListCoord AOld) {
    AvantChangementHautGauche(AOld, FHautGauche);
    MettreAJourPositionsDefilement();
    InfosDessin info;
    CalculerInfosDessin(info);
    const bool enfants = !viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    if (enfants) {
        InvaliderTout();
    } else {
        int32_t dx = 0, dy = 0;
        for (int32_t c = std::min(AOld.X, FHautGauche.X); c < std::max(AOld.X, FHautGauche.X); ++c)
            dx += GetColWidths(c) + info.LargeurLigneH;
        for (int32_t r = std::min(AOld.Y, FHautGauche.Y); r < std::max(AOld.Y, FHautGauche.Y); ++r)
            dy += GetRowHeights(r) + info.LargeurLigneV;
        if (dx > info.LimiteDefilementH - info.LimiteFixeH || dy > info.LimiteGrilleV - info.LimiteFixeV)
            InvaliderTout();
        else
            DefilerDonnees(FHautGauche.X > AOld.X ? -dx : dx, FHautGauche.Y > AOld.Y ? -dy : dy, info);
    }
    HautGaucheChange();
}

void TTlxCustomAbstractList::DefilerDonnees(int32_t ADx, int32_t ADy, const InfosDessin& AInfo) {
    QWidget* v = viewport();
    if (ADx == 0 && ADy == 0) return;
    if (ADx == 0) {
        v->scroll(0, ADy, QRect(QPoint(0, AInfo.LimiteFixeV), QPoint(AInfo.LimiteDefilementH - 1, AInfo.EtendueV - 1)));
    } else if (ADy == 0) {
        v->scroll(ADx, 0, QRect(QPoint(AInfo.LimiteFixeH, 0), QPoint(AInfo.LimiteDefilementH - 1, AInfo.EtendueV - 1)));
    } else {
        v->scroll(ADx, 0, QRect(QPoint(AInfo.LimiteFixeH, 0), QPoint(AInfo.LimiteDefilementH - 1, AInfo.LimiteFixeV - 1)));
        v->scroll(0, ADy, QRect(QPoint(0, AInfo.LimiteFixeV), QPoint(AInfo.LimiteFixeH - 1, AInfo.EtendueV - 1)));
        v->scroll(ADx, ADy,
                  QRect(QPoint(AInfo.LimiteFixeH, AInfo.LimiteFixeV), QPoint(AInfo.LimiteDefilementH - 1, AInfo.EtendueV - 1)));
    }
    // What the grid draws past its last column or row is not moved with it.
    if (AInfo.LimiteGrilleV < AInfo.EtendueV) v->update(0, AInfo.LimiteGrilleV, AInfo.EtendueH, AInfo.EtendueV);
}

// The scroll bars' values are the scrolling columns and rows before the top-left one (the
// pixel offset for a single column).
void TTlxCustomAbstractList::MettreAJourPlagesDefilement() {
    if (FMiseAJourDefilement) return;
    FMiseAJourDefilement = true;
    const TListCoord ancien = FHautGauche;
    // Measured first on the whole area: with both bars shown each one can seem needed only
    // for the room the other takes, and content that fits would keep them for ever.
    const TListCoord derniere{FColCount - FRightFixedCols - 1, std::max(FRowCount - 1, FFixedRows)};
    const QSize entier = maximumViewportSize();
    InfosDessin info;
    CalculerInfosDessinXY(info, entier.width(), entier.height());
    TListCoord max = CalculerHautGaucheMax(derniere, info);
    const bool toutTient = (FColCount == 1 ? GetColWidths(0) <= entier.width() : max.X <= FFixedCols) && max.Y <= FFixedRows;
    if (!toutTient) {
        CalculerInfosDessin(info);
        max = CalculerHautGaucheMax(derniere, info);
    }
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (FColCount == 1) {
        // One column scrolls by pixels: a line is the width of "0", a page the client's width.
        h->setRange(0, toutTient ? 0 : std::max(0, GetColWidths(0) - viewport()->width()));
        h->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0'))));
        h->setPageStep(std::max(1, viewport()->width()));
    } else {
        h->setRange(0, std::max(0, max.X - FFixedCols));
        h->setSingleStep(1);
        h->setPageStep(std::max(1, info.DerniereColonneVisible - FHautGauche.X));
        if (FHautGauche.X > max.X && max.X >= FFixedCols) FHautGauche.X = max.X;
    }
    v->setRange(0, std::max(0, max.Y - FFixedRows));
    v->setPageStep(std::max(1, PageVisible(info) - 1));
    if (FHautGauche.Y > max.Y && max.Y >= FFixedRows) FHautGauche.Y = max.Y;
    FMiseAJourDefilement = false;
    MettreAJourPositionsDefilement();
    if (!(FHautGauche == ancien)) HautGaucheDeplace(ancien);
}

void TTlxCustomAbstractList::MettreAJourPositionsDefilement() {
    const bool ancien = FMiseAJourDefilement;
    FMiseAJourDefilement = true;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const int hv = FColCount == 1 ? FDecalageColonne : FHautGauche.X - FFixedCols;
    if (h->value() != hv) h->setValue(hv);
    if (v->value() != FHautGauche.Y - FFixedRows) v->setValue(FHautGauche.Y - FFixedRows);
    FMiseAJourDefilement = ancien;
}

void TTlxCustomAbstractList::scrollContentsBy(int, int) {
    if (FMiseAJourDefilement) return;
    if (FEditionEnCours) {
        MettreAJourPositionsDefilement();
        return;
    }
    if (focusPolicy() != Qt::NoFocus && !FTlxOptions.Contains(AvecModification) && isVisible()) setFocus(Qt::OtherFocusReason);
    if (FColCount == 1) {
        const int decalage = horizontalScrollBar()->value();
        if (decalage != FDecalageColonne) {
            const int dx = FDecalageColonne - decalage;
            SetDecalageColonne(decalage);
            viewport()->scroll(dx, 0);
            InvaliderZone(QRect(QPoint(0, 0), QPoint(0, FFixedRows)));
        }
    }
    const int32_t col = FColCount == 1 ? FHautGauche.X : FFixedCols + horizontalScrollBar()->value();
    const int32_t row = FFixedRows + verticalScrollBar()->value();
    DeplacerHautGauche(col, row);
}

void TTlxCustomAbstractList::ModifierDefilement(bool AVertical, int AAction, int APosition) {
    QScrollBar* barre = AVertical ? verticalScrollBar() : horizontalScrollBar();
    if (AAction == QAbstractSlider::SliderMove)
        barre->setValue(APosition);
    else
        barre->triggerAction(QAbstractSlider::SliderAction(AAction));
}

void TTlxCustomAbstractList::SetDecalageColonne(int32_t AValue) {
    if (AValue == FDecalageColonne) return;
    FDecalageColonne = AValue;
    if (SurDecalageColonne) SurDecalageColonne(this, AValue);
}

void TTlxCustomAbstractList::RendreVisible(TListCoord ACellule) {
    const TListCoord cible{std::max(ACellule.X, FFixedCols), std::max(ACellule.Y, FFixedRows)};
    InfosDessin info;
    CalculerInfosDessin(info);
    if (cible.X >= FHautGauche.X && cible.X <= info.DerniereColonneVisible && cible.Y >= FHautGauche.Y &&
        cible.Y <= info.DerniereLigneVisible)
        return;
    const TListCoord max = CalculerHautGaucheMax(cible, info);
    const TListCoord ancien = FHautGauche;
    if (cible.X < FHautGauche.X)
        FHautGauche.X = cible.X;
    else if (cible.X > info.DerniereColonneVisible)
        FHautGauche.X = max.X;
    const int32_t seuil = FTlxOptions.Contains(AvecCreation) ? FHautGauche.Y - 1 : FHautGauche.Y;
    if (cible.Y < seuil || cible.Y < FHautGauche.Y)
        FHautGauche.Y = cible.Y;
    else if (cible.Y > info.DerniereLigneVisible)
        FHautGauche.Y = max.Y;
    if (!(FHautGauche == ancien)) HautGaucheDeplace(ancien);
}

void TTlxCustomAbstractList::RendreSelectionVisible() {
    if (FSelection.FCount == 0) return;
    InfosDessin info;
    CalculerInfosDessin(info);
    for (uint32_t n : FSelection) {
        const int32_t r = int32_t(n) + FFixedRows - 1;
        if (r >= FHautGauche.Y && r <= info.DerniereLigneVisible) return;
    }
    RendreVisible({FHautGauche.X, int32_t(FSelection.FItems[0]) + FFixedRows - 1});
}

void TTlxCustomAbstractList::resizeEvent(QResizeEvent* AEvent) {
    QAbstractScrollArea::resizeEvent(AEvent);
    MettreAJourPlagesDefilement();
}

void TTlxCustomAbstractList::wheelEvent(QWheelEvent* AEvent) {
    AEvent->accept();
    if (FEditionEnCours) return;
    InfosDessin info;
    CalculerInfosDessin(info);
    const TListCoord max = CalculerHautGaucheMax({FColCount - 1, FRowCount - 1}, info);
    if (AEvent->angleDelta().y() < 0 && FHautGauche.Y < max.Y)
        DeplacerHautGauche(FHautGauche.X, FHautGauche.Y + 1);
    else if (AEvent->angleDelta().y() > 0 && FHautGauche.Y > FFixedRows)
        DeplacerHautGauche(FHautGauche.X, FHautGauche.Y - 1);
}

bool TTlxCustomAbstractList::focusNextPrevChild(bool ANext) {
    // The list keeps Tab with goTabs.
    if (FOptions.Contains(goTabs)) return false;
    return QAbstractScrollArea::focusNextPrevChild(ANext);
}

bool TTlxCustomAbstractList::MinuterieGlisserActive() const { return FMinuterieGlisser && FMinuterieGlisser->isActive(); }
