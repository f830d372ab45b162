#include "ui/controls/TlxStringList.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/CanevasListe.h"

#include <algorithm>
#include <cmath>

namespace {

void Avertir(const QString& AMessage) {
    MessageSimple(true, AMessage.toStdU16String(), String(), GMS_Information, {}, nullptr, false, true);
}

QString ClefFusion(int32_t ALigne, const QString& ANom) { return QStringLiteral("%1##%2").arg(ALigne).arg(ANom); }

} // namespace

// --- Columns

TInfoColonne::TInfoColonne(QString ANom, int32_t ALargeur, QString ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)), Nom(std::move(ANom)), Largeur(ALargeur) {}

TInfoColonne::TInfoColonne(QString ANom, int32_t ALargeur, int32_t ALargeurMM, QString ADefaultHintCelluleTitre)
    : FDefaultHintCelluleTitre(std::move(ADefaultHintCelluleTitre)), Nom(std::move(ANom)), Largeur(ALargeur),
      LargeurMM(ALargeurMM) {}

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) {
    if (ProcedureDrawCell)
        ProcedureDrawCell(TlxStringList, ACol, ARow, ARect, AState);
    else if (ProcedureDrawCellObj)
        ProcedureDrawCellObj(TlxStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) {
    if (ProcedureDrawCellTitre)
        ProcedureDrawCellTitre(TlxStringList, ACol, ARow, ARect, AState);
    else if (ProcedureDrawCellTitreObj)
        ProcedureDrawCellTitreObj(TlxStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) {
    if (ProcedureDrawCellCreation)
        ProcedureDrawCellCreation(TlxStringList, ACol, ARow, ARect, AState);
    else if (ProcedureDrawCellCreationObj)
        ProcedureDrawCellCreationObj(TlxStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuerEdition) {
    if (ProcedureEdition)
        ProcedureEdition(TlxStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
    else if (ProcedureEditionObj)
        ProcedureEditionObj(TlxStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
}

// --- The list

TTlxStringList::TTlxStringList(QWidget* AOwner)
    : TTlxDrawAbstractList(AOwner), FOrdreRang(CreerListeChainee()), FOrdreAffichage(CreerListeChainee()) {
    NormalCursor = viewport()->cursor().shape();
    Initialiser();
}

TTlxStringList::~TTlxStringList() {
    ViderColonnes();
    LibererListeChainee(FOrdreRang);
    LibererListeChainee(FOrdreAffichage);
}

TInfoColonneCallbacks* TTlxStringList::CreerColonne(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitreObj,
                                                    TTlxDrawCellProcObj ACreationObj, TTlxDrawCellProcObj ACelluleObj,
                                                    TTlxEditCellProcObj AEditionObj, TTlxDrawCellProc ATitre,
                                                    TTlxDrawCellProc ACreation, TTlxDrawCellProc ACellule,
                                                    TTlxEditCellProc AEdition, const QString& ADefaultHintCelluleTitre) {
    // Names are for the developer: a bad one is told and the column made all the same.
    if (ANom.isEmpty())
        Avertir(QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' "));
    else if (GetNumColParNom(ANom) >= 0)
        Avertir(QStringLiteral("ATTENTION : la colonne nommée '") + ANom + QStringLiteral("' existe déjà "));
    auto* colonne = new TInfoColonneCallbacks(ANom, ALargeur, ADefaultHintCelluleTitre);
    colonne->ProcedureDrawCellTitreObj = std::move(ATitreObj);
    colonne->ProcedureDrawCellCreationObj = std::move(ACreationObj);
    colonne->ProcedureDrawCellObj = std::move(ACelluleObj);
    colonne->ProcedureEditionObj = std::move(AEditionObj);
    colonne->ProcedureDrawCellTitre = ATitre;
    colonne->ProcedureDrawCellCreation = ACreation;
    colonne->ProcedureDrawCell = ACellule;
    colonne->ProcedureEdition = AEdition;
    return colonne;
}

int32_t TTlxStringList::AjouterColonne(TInfoColonne* AColonne) {
    AColonne->Numero = ++FNombreColonnes;
    AColonne->TlxStringList = this;
    TNoeudChaine* affichage = CreerNoeud();
    affichage->Donnee = AColonne;
    InsererNoeud(affichage, NombreNoeuds(FOrdreAffichage) + 1, FOrdreAffichage);
    TNoeudChaine* rang = CreerNoeud();
    rang->Donnee = AColonne;
    InsererNoeud(rang, NombreNoeuds(FOrdreRang) + 1, FOrdreRang);
    FColonnesParNumero.push_back(affichage);
    FColonnesParRang.push_back(rang);
    FOrdreEdition.push_back(AColonne->Numero);
    SetRangColParNum(AColonne->Numero, AColonne->Numero);
    AppliquerColonnes();
    FRightFixedCols = 0;
    return AColonne->Numero;
}

int32_t TTlxStringList::AjouterColonneProc(const QString& ANom, int32_t ALargeur, TTlxDrawCellProc ATitre,
                                           TTlxDrawCellProc ACreation, TTlxDrawCellProc ACellule, TTlxEditCellProc AEdition,
                                           const QString& AHint) {
    return AjouterColonne(CreerColonne(ANom, ALargeur, {}, {}, {}, {}, ATitre, ACreation, ACellule, AEdition, AHint));
}

int32_t TTlxStringList::AjouterColonneObj(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitre,
                                          TTlxDrawCellProcObj ACreation, TTlxDrawCellProcObj ACellule,
                                          TTlxEditCellProcObj AEdition, const QString& AHint) {
    return AjouterColonne(CreerColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                                       std::move(AEdition), nullptr, nullptr, nullptr, nullptr, AHint));
}

void TTlxStringList::ViderColonnes() {
    for (size_t i = 0; i < FColonnesParNumero.size(); ++i) {
        delete Colonne(FColonnesParRang[i]);
        LibererNoeud(FColonnesParNumero[i], FOrdreAffichage);
        LibererNoeud(FColonnesParRang[i], FOrdreRang);
    }
    FColonnesParNumero.clear();
    FColonnesParRang.clear();
    FOrdreEdition.clear();
    LibererListeChainee(FOrdreRang);
    LibererListeChainee(FOrdreAffichage);
    FOrdreRang = CreerListeChainee();
    FOrdreAffichage = CreerListeChainee();
    FNombreColonnes = 0;
    if (FCellulesFusionnees) FCellulesFusionnees->clear();
}

// --- Finding

TInfoColonne* TTlxStringList::GetColParNum(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > FNombreColonnes) return nullptr;
    return Colonne(FColonnesParRang[size_t(ANumero - 1)]);
}

TInfoColonne* TTlxStringList::GetColParRangAffiche(int32_t ARangAffiche) const {
    return Colonne(NoeudEnPosition(ARangAffiche, FOrdreAffichage));
}

int32_t TTlxStringList::GetNumColParRangAffiche(int32_t ARangAffiche) const {
    const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
    return c ? c->Numero : -1;
}

int32_t TTlxStringList::GetNumColParRang(int32_t ARang) const {
    const TInfoColonne* c = Colonne(NoeudEnPosition(ARang, FOrdreRang));
    return c ? c->Numero : -1;
}

int32_t TTlxStringList::GetNumColParNom(const QString& ANom) const {
    for (int32_t n = 1; n <= FNombreColonnes; ++n)
        if (GetColParNum(n)->Nom == ANom) return n;
    return -1;
}

int32_t TTlxStringList::GetRangAfficheColParNum(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > FNombreColonnes) return 0;
    return PositionNoeud(FColonnesParNumero[size_t(ANumero - 1)], FOrdreAffichage);
}

int32_t TTlxStringList::GetRangColParNum(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > FNombreColonnes) return 0;
    return PositionNoeud(FColonnesParRang[size_t(ANumero - 1)], FOrdreRang);
}

int32_t TTlxStringList::GetRangColParNom(const QString& ANom) const {
    int32_t i = 1;
    for (const TNoeudChaine* n = FOrdreRang->Tete; n; n = n->Suivant, ++i)
        if (Colonne(n)->Nom == ANom) return i;
    return -1;
}

QString TTlxStringList::GetNomColParNum(int32_t ANumero) const {
    const TInfoColonne* c = GetColParNum(ANumero);
    return c ? c->Nom : QString();
}

QString TTlxStringList::GetNomColParRangAffiche(int32_t ARangAffiche) const {
    const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
    return c ? c->Nom : QString();
}

// --- Changing

void TTlxStringList::SetRangColParNum(int32_t ANumero, int32_t AValue) {
    if (AValue == 0 || ANumero < 1 || ANumero > FNombreColonnes) return;
    TNoeudChaine* rang = FColonnesParRang[size_t(ANumero - 1)];
    if (PositionNoeud(rang, FOrdreRang) != AValue) {
        DetacherNoeud(rang, FOrdreRang);
        InsererNoeud(rang, AValue, FOrdreRang);
    }
    // A visible column takes the display place its rank gives among the visible ones.
    TNoeudChaine* affichage = FColonnesParNumero[size_t(ANumero - 1)];
    if (NoeudDansListe(affichage, FOrdreAffichage)) {
        int32_t avant = 0;
        for (const TNoeudChaine* n = FOrdreRang->Tete; n && n != rang; n = n->Suivant)
            if (NoeudDansListe(FColonnesParNumero[size_t(Colonne(n)->Numero - 1)], FOrdreAffichage)) ++avant;
        DetacherNoeud(affichage, FOrdreAffichage);
        InsererNoeud(affichage, avant + 1, FOrdreAffichage);
    }
    AppliquerColonnes();
}

void TTlxStringList::SetRangColParNom(const QString& ANom, int32_t AValue) {
    if (const int32_t n = GetNumColParNom(ANom); n > 0) SetRangColParNum(n, AValue);
}

void TTlxStringList::SetColVisibleParNum(int32_t ANumero, bool AValue) {
    if (ANumero < 1 || ANumero > FNombreColonnes) return;
    TNoeudChaine* affichage = FColonnesParNumero[size_t(ANumero - 1)];
    const bool visible = NoeudDansListe(affichage, FOrdreAffichage);
    if (AValue) {
        if (visible || !GetColParNum(ANumero)->Autorisee) return;
        // Just after the nearest visible column before it in the declared order.
        int32_t position = 1;
        for (const TNoeudChaine* n = FColonnesParRang[size_t(ANumero - 1)]->Precedent; n; n = n->Precedent) {
            const int32_t p = PositionNoeud(FColonnesParNumero[size_t(Colonne(n)->Numero - 1)], FOrdreAffichage);
            if (p > 0) {
                position = p + 1;
                break;
            }
        }
        InsererNoeud(affichage, position, FOrdreAffichage);
    } else {
        if (!visible) return;
        DetacherNoeud(affichage, FOrdreAffichage);
    }
    AppliquerColonnes();
}

bool TTlxStringList::GetColVisibleParNum(int32_t ANumero) const {
    if (ANumero < 1 || ANumero > FNombreColonnes) return false;
    return NoeudDansListe(FColonnesParNumero[size_t(ANumero - 1)], FOrdreAffichage);
}

void TTlxStringList::SetColDispoParNum(int32_t ANumero, bool AValue) {
    if (ANumero < 1 || ANumero > FNombreColonnes) return;
    GetColParNum(ANumero)->Autorisee = AValue;
    if (!AValue) SetColVisibleParNum(ANumero, false);
}

bool TTlxStringList::GetColDispoParNum(int32_t ANumero) const {
    const TInfoColonne* c = GetColParNum(ANumero);
    return c && c->Autorisee;
}

void TTlxStringList::SetColEditableParNum(int32_t ANumero, bool AValue) {
    if (TInfoColonne* c = GetColParNum(ANumero)) c->FEditable = AValue;
}

bool TTlxStringList::GetColEditableParNum(int32_t ANumero) const {
    const TInfoColonne* c = GetColParNum(ANumero);
    return c && c->GetEditable();
}

int32_t TTlxStringList::GetLargeurColParNum(int32_t ANumero) const {
    if (const TInfoColonne* c = GetColParNum(ANumero)) return c->Largeur;
    return GetColWidths(ANumero - 1);
}

void TTlxStringList::SetLargeurColParNum(int32_t ANumero, int32_t AValue) {
    if (TInfoColonne* c = GetColParNum(ANumero)) {
        if (c->Largeur == AValue) return;
        c->Largeur = AValue;
        AppliquerColonnes();
    } else if (ANumero - 1 < FColCount && ANumero >= 1) {
        SetColWidths(ANumero - 1, AValue);
    }
}

int32_t TTlxStringList::GetLargeurColMMParNum(int32_t ANumero) const {
    const TInfoColonne* c = GetColParNum(ANumero);
    return c ? c->LargeurMM : 0;
}

void TTlxStringList::SetLargeurColMMParNum(int32_t ANumero, int32_t AValue) {
    if (TInfoColonne* c = GetColParNum(ANumero)) c->LargeurMM = AValue;
}

void TTlxStringList::SetNomColParNum(int32_t ANumero, const QString& AValue) {
    if (AValue.isEmpty())
        Avertir(QStringLiteral("ATTENTION : impossible de gérer une colonne nommée '' "));
    else if (const int32_t autre = GetNumColParNom(AValue); autre >= 0 && autre != ANumero)
        Avertir(QStringLiteral("ATTENTION : la colonne nommée '") + AValue + QStringLiteral("' existe déjà "));
    if (TInfoColonne* c = GetColParNum(ANumero)) {
        c->Nom = AValue;
        AppliquerColonnes();
    }
}

bool TTlxStringList::GetColVisibleParNom(const QString& ANom) const { return GetColVisibleParNum(GetNumColParNom(ANom)); }
bool TTlxStringList::GetColDispoParNom(const QString& ANom) const { return GetColDispoParNum(GetNumColParNom(ANom)); }
bool TTlxStringList::GetColEditableParNom(const QString& ANom) const { return GetColEditableParNum(GetNumColParNom(ANom)); }
int32_t TTlxStringList::GetLargeurColParNom(const QString& ANom) const {
    const int32_t n = GetNumColParNom(ANom);
    return n > 0 ? GetLargeurColParNum(n) : GetColWidths(0);
}
void TTlxStringList::SetColVisibleParNom(const QString& ANom, bool AValue) {
    if (const int32_t n = GetNumColParNom(ANom); n > 0) SetColVisibleParNum(n, AValue);
}
void TTlxStringList::SetColDispoParNom(const QString& ANom, bool AValue) {
    if (const int32_t n = GetNumColParNom(ANom); n > 0) SetColDispoParNum(n, AValue);
}
void TTlxStringList::SetColEditableParNom(const QString& ANom, bool AValue) {
    if (const int32_t n = GetNumColParNom(ANom); n > 0) SetColEditableParNum(n, AValue);
}
void TTlxStringList::SetLargeurColParNom(const QString& ANom, int32_t AValue) {
    if (const int32_t n = GetNumColParNom(ANom); n > 0) SetLargeurColParNum(n, AValue);
}

void TTlxStringList::DefinirOrdreEdition(int32_t APlace, int32_t ANumero) {
    if (FNombreColonnes == 0 || APlace < 1) return;
    FOrdreEdition[size_t(std::min(APlace, FNombreColonnes) - 1)] = ANumero;
}

void TTlxStringList::SetHintCelluleTitre(int32_t ARangAffiche, const QString& ATexte) {
    if (TInfoColonne* c = GetColParRangAffiche(ARangAffiche)) c->FDefaultHintCelluleTitre = ATexte.trimmed();
}

bool TTlxStringList::ColonneAvecBulleTitre(int32_t ARangAffiche) const {
    const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
    return c && !c->HintCelluleTitre().trimmed().isEmpty();
}

QString TTlxStringList::HintCelluleTitre(int32_t ARangAffiche) const {
    const TInfoColonne* c = GetColParRangAffiche(ARangAffiche);
    return c ? c->HintCelluleTitre() : QString();
}

void TTlxStringList::AppliquerColonnes() {
    const bool misesAJour = updatesEnabled();
    setUpdatesEnabled(false);
    SetColCount(NombreNoeuds(FOrdreAffichage));
    FMiseAJourInterne = true;
    try {
        int32_t i = 0;
        for (const TNoeudChaine* n = FOrdreAffichage->Tete; n && i < FColCount; n = n->Suivant, ++i)
            SetColWidths(i, Colonne(n)->Largeur);
    } catch (...) {
        FMiseAJourInterne = false;
        setUpdatesEnabled(misesAJour);
        throw;
    }
    FMiseAJourInterne = false;
    setUpdatesEnabled(misesAJour);
}

// --- Positions

QString TTlxStringList::NomColonneALaPosition(int32_t AX) const {
    if (AX < 0 || NombreNoeuds(FOrdreAffichage) == 0) return {};
    InfosDessin info;
    CalculerInfosFixes(info, viewport()->width());
    int32_t x = 0;
    for (int32_t c = 0; c < FColCount; ++c) {
        x += GetColWidths(c) + info.LargeurLigneH;
        if (x >= AX) return GetNomColParRangAffiche(c + 1);
    }
    return GetNomColParRangAffiche(FColCount);
}

int32_t TTlxStringList::PositionColonneParNom(const QString& ANom) const {
    InfosDessin info;
    CalculerInfosFixes(info, viewport()->width());
    int32_t x = 1;
    for (int32_t c = 0; c < FColCount; ++c) {
        if (GetNomColParRangAffiche(c + 1) == ANom) break;
        x += GetColWidths(c) + info.LargeurLigneH;
    }
    return x;
}

// --- Merged cells

void TTlxStringList::DefinirFusion(const QString& ANomColonne, uint32_t AValeur, int32_t ALigne) {
    if (!FCellulesFusionnees) FCellulesFusionnees = std::make_unique<std::map<QString, uint32_t>>();
    if (AValeur == 0)
        FCellulesFusionnees->erase(ClefFusion(ALigne, ANomColonne));
    else
        (*FCellulesFusionnees)[ClefFusion(ALigne, ANomColonne)] = AValeur;
}

uint32_t TTlxStringList::RectangleFusion(const QString& ANomColonne, int32_t ARangAffiche, bool ATraverserTitres,
                                         int32_t ALigne, QRect& ARectangle) const {
    if (!FCellulesFusionnees) return 0;
    const auto valeur = [&](int32_t ALigneF, const QString& ANom) -> uint32_t {
        const auto i = FCellulesFusionnees->find(ClefFusion(ALigneF, ANom));
        return i == FCellulesFusionnees->end() ? 0 : i->second;
    };
    InfosDessin info;
    CalculerInfosFixes(info, viewport()->width());
    const uint32_t v = valeur(ALigne, ANomColonne);
    if (v != 0) {
        for (int32_t rang = ARangAffiche - 1; rang >= 1; --rang) {
            const TInfoColonne* c = GetColParRangAffiche(rang);
            if (!c || valeur(ALigne, c->Nom) != v) break;
            ARectangle.setLeft(ARectangle.left() - (GetColWidths(rang - 1) + info.LargeurLigneH));
        }
        if (FFixedCols > 0) {
            int32_t total = 0;
            for (int32_t n = 1; n <= FFixedCols; ++n)
                if (const TInfoColonne* c = GetColParNum(n)) total += c->Largeur;
            if (ARectangle.left() < total) ARectangle.setLeft(total + FFixedCols * info.LargeurLigneH);
        }
        for (int32_t rang = ARangAffiche + 1; rang <= FColCount; ++rang) {
            const TInfoColonne* c = GetColParRangAffiche(rang);
            if (!c || valeur(ALigne, c->Nom) != v) break;
            ARectangle.setRight(ARectangle.right() + GetColWidths(rang - 1) + info.LargeurLigneH);
        }
        return v;
    }
    const int32_t dernierTitre = FFixedRows - 1 - (FTlxOptions.Contains(AvecCreation) ? 1 : 0);
    std::vector<int32_t> avecValeur;
    for (int32_t r = 0; r <= dernierTitre; ++r)
        if (valeur(r, ANomColonne) != 0) avecValeur.push_back(r);
    if (!avecValeur.empty() && !ATraverserTitres) return 0;
    for (int32_t r : avecValeur)
        if (r >= ALigne) return 0;
    const int32_t debut = avecValeur.empty() ? 0 : avecValeur.back() + 1;
    for (int32_t r = ALigne - 1; r >= debut; --r) ARectangle.setTop(ARectangle.top() - (GetRowHeights(r) + info.LargeurLigneV));
    for (int32_t r = ALigne + 1; r <= dernierTitre; ++r)
        ARectangle.setBottom(ARectangle.bottom() + GetRowHeights(r) + info.LargeurLigneV);
    return 0;
}

// --- Overrides

void TTlxStringList::DessinerUneCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) {
    if (ACol < FColCount) {
        if (TInfoColonne* c = GetColParRangAffiche(ACol + 1)) {
            try {
                if (FTlxOptions.Contains(AvecCreation) && ARow == FFixedRows - 1) {
                    QRect copie = ARect;
                    c->DessinerCelluleCreation(ACol, ARow, copie, AState);
                } else if (ARow < FFixedRows) {
                    c->DessinerCelluleTitre(ACol, ARow, ARect, AState);
                } else {
                    c->DessinerCellule(ACol, ARow, ARect, AState);
                }
            } catch (const Exception& e) {
                // The line the list was drawing is no longer in the owner's data: an empty cell.
                if (e.ClassName() != u"EExceptionArticleInexistant") throw;
                if (TCanevasListe* canvas = GetCanvasDessin()) canvas->FillRect(ARect);
            }
        }
    }
    TTlxDrawAbstractList::DessinerUneCellule(ACol, ARow, ARect, AState);
}

void TTlxStringList::ColonneDeplacee(int32_t AFrom, int32_t ATo) {
    TNoeudChaine* affichage = ExtraireNoeud(AFrom + 1, FOrdreAffichage);
    if (affichage) {
        InsererNoeud(affichage, ATo + 1, FOrdreAffichage);
        TInfoColonne* colonne = Colonne(affichage);
        TNoeudChaine* rang = FColonnesParRang[size_t(colonne->Numero - 1)];
        DetacherNoeud(rang, FOrdreRang);
        int32_t position = 1;
        if (ATo > 0)
            if (const TInfoColonne* avant = GetColParRangAffiche(ATo))
                position = PositionNoeud(FColonnesParRang[size_t(avant->Numero - 1)], FOrdreRang) + 1;
        InsererNoeud(rang, position, FOrdreRang);
    }
    InvaliderTout();
    TTlxDrawAbstractList::ColonneDeplacee(AFrom, ATo);
}

void TTlxStringList::LigneDeplacee(int32_t AFrom, int32_t ATo) {
    InvaliderTout();
    TTlxDrawAbstractList::LigneDeplacee(AFrom, ATo);
}

void TTlxStringList::LargeursColonnesChangees() {
    if (!FMiseAJourInterne) {
        int32_t i = 0;
        for (const TNoeudChaine* n = FOrdreAffichage ? FOrdreAffichage->Tete : nullptr; n && i < FColCount;
             n = n->Suivant, ++i) {
            TInfoColonne* c = Colonne(n);
            if (c->Largeur != GetColWidths(i)) {
                c->Largeur = GetColWidths(i);
                c->LargeurMM = 0;
                if (SurTailleColonneChangee) SurTailleColonneChangee(this, c->Numero);
            }
        }
    }
    TTlxDrawAbstractList::LargeursColonnesChangees();
}

void TTlxStringList::ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) {
    if (SurContinuerEdition)
        SurContinuerEdition(this, ACellule, ATouche, AOffset);
    else
        OffsetEditionParDefaut(ACellule, ATouche, AOffset);
}

void TTlxStringList::TerminerEdition() {
    if (SurTerminerEdition) SurTerminerEdition(this);
}

bool TTlxStringList::TerminerCreation() { return SurTerminerCreation ? SurTerminerCreation(this) : true; }

void TTlxStringList::AppliquerEdition(int32_t AColonne, int32_t ACol, int32_t ARow, bool& AContinuer,
                                      TypeToucheDeValidation& ATouche) {
    if (TInfoColonne* c = GetColParNum(AColonne)) c->AppliquerProcedureEdition(ACol, ARow, ATouche, AContinuer);
}

bool TTlxStringList::ColonneEditable(int32_t AColGrille) const {
    const TInfoColonne* c = GetColParRangAffiche(AColGrille + 1);
    return c && c->EditableAvecProcedureEdition();
}

// A creation: the columns in editing order, one after the other, on the creation line; again
// for a new line while the owner wants more.
void TTlxStringList::EditerCreation(int32_t AX, int32_t AY) {
    const TListCoord cellule = CelluleALaPosition(AX, AY);
    if (!PeutCreer(cellule)) {
        if (OnClick) OnClick(this);
        return;
    }
    const TListCoord memorise{std::min(FCourant.X, FColCount - 1), std::min(FCourant.Y, FRowCount - 1)};
    DebuterEdition(2);
    const int32_t ligneCreation = FFixedRows - 1;
    bool continuer = true;
    try {
        while (continuer) {
            ViderSelection();
            int32_t k = 1;
            bool editee = false;
            while (continuer && k >= 1 && k <= FNombreColonnes) {
                TypeToucheDeValidation touche = tvRetour;
                const int32_t n = FOrdreEdition[size_t(k - 1)];
                if (n < 1 || n > FNombreColonnes) break;
                if (GetColVisibleParNum(n) && GetColParNum(n)->EditableAvecProcedureEdition()) {
                    editee = true;
                    const int32_t colonneGrille = GetRangAfficheColParNum(n) - 1;
                    DeplacerCourant(colonneGrille, ligneCreation, false);
                    RendreVisible(FCourant);
                    EditerUneCellule(n, {colonneGrille, ligneCreation}, false, continuer, touche);
                    if (continuer) {
                        TListCoord decalage{0, 0};
                        ContinuerEdition({colonneGrille, ligneCreation}, touche, decalage);
                        k += decalage.X;
                    }
                } else {
                    ++k;
                }
            }
            if (!editee) continuer = false;
            if (continuer) continuer = TerminerCreation();
            DeplacerCourant(std::min(memorise.X, FColCount - 1), std::min(memorise.Y, FRowCount - 1), false);
            RendreVisible(FCourant);
        }
    } catch (...) {
        FinirEdition();
        throw;
    }
    TerminerEdition();
    FinirEdition();
    InvaliderLigne(0);
}

// A modification: from the pressed cell, the next cell after each key, while it is valid.
void TTlxStringList::EditerLigne(int32_t AX, int32_t AY) {
    TListCoord cellule = CelluleALaPosition(AX, AY);
    if (!PeutModifier(cellule)) {
        if (OnDblClick) OnDblClick(this);
        return;
    }
    SignalerModification();
    DebuterEdition(8);
    try {
        bool aEditer = cellule.X >= 0 && ColonneEditable(cellule.X);
        while (aEditer) {
            bool continuer = true;
            TypeToucheDeValidation touche = tvRetour;
            EditerUneCellule(GetNumColParRangAffiche(cellule.X + 1), cellule, true, continuer, touche);
            bool valide = false;
            TListCoord suivante = cellule;
            if (continuer) {
                TListCoord decalage{0, 0};
                ContinuerEdition(cellule, touche, decalage);
                suivante = {cellule.X + decalage.X, cellule.Y + decalage.Y};
                valide = suivante.X < FColCount && suivante.Y >= FFixedRows && suivante.Y <= FRowCount - 1;
                if (valide && std::abs(decalage.X) == 1) {
                    // Columns without an editor are stepped over.
                    while (suivante.X >= 0 && suivante.X < FColCount && !ColonneEditable(suivante.X)) suivante.X += decalage.X;
                    valide = suivante.X >= 0 && suivante.X < FColCount;
                } else if (valide && decalage.X != 0) {
                    valide = suivante.X >= 0 && ColonneEditable(suivante.X);
                }
            }
            if (!valide) {
                TerminerEdition();
                break;
            }
            TypeEnsembleCardinal une;
            une.Add(uint32_t(suivante.Y - FFixedRows + 1));
            AffecterSelection(une);
            DeplacerCourant(suivante.X, suivante.Y, true);
            RendreSelectionVisible();
            SignalerSelection(this);
            cellule = suivante;
        }
    } catch (...) {
        FinirEdition();
        throw;
    }
    FinirEdition();
    if (OnDblClick) OnDblClick(this);
}
