#pragma once
// The list control the windows use: TTlxDrawAbstractList with declared columns. A column has a
// number (1, 2, 3... in declaration order, never changing), a rank (its place in the declared
// order, which the caller may change) and a display rank (its place among the visible columns,
// the grid column + 1). The grid's columns are the visible columns in display order: hiding,
// showing or reordering columns rebuilds them. Each column draws its title, creation and data
// cells and edits its cells through its hooks; the list also keeps merged title cells.

#include "ui/controls/ListeChainee.h"
#include "ui/controls/VclListe.h"

#include <QStringList>

#include <map>
#include <memory>

class TTlxStringList;

class TInfoColonne {
public:
    TInfoColonne(QString ANom, int32_t ALargeur, QString ADefaultHintCelluleTitre);
    TInfoColonne(QString ANom, int32_t ALargeur, int32_t ALargeurMM, QString ADefaultHintCelluleTitre);
    virtual ~TInfoColonne() = default;

    bool FEditable = true;
    TTlxStringList* TlxStringList = nullptr;
    QString FDefaultHintCelluleTitre;
    QString Nom;
    int32_t Largeur;
    int32_t LargeurMM = 0; // for printing; cleared when the user resizes the column
    int32_t Numero = 0;
    bool Autorisee = true;

    bool Editable() const { return GetEditable(); }
    void SetEditable(bool AValue) { FEditable = AValue; }

    virtual bool GetEditable() const { return FEditable; }
    virtual QString HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
    // (ACol, ARow, ARect, AState); nothing here.
    virtual void DessinerCellule(int32_t, int32_t, QRect&, TListTlxDrawState) {}
    virtual void DessinerCelluleTitre(int32_t, int32_t, QRect&, TListTlxDrawState) {}
    virtual void DessinerCelluleCreation(int32_t, int32_t, QRect&, TListTlxDrawState) {}
    // (ACol, ARow, AToucheFinale, AContinuerEdition); nothing here.
    virtual void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool&) {}
    virtual bool EditableAvecProcedureEdition() const { return GetEditable(); }
};

using TTlxDrawCellProc = void (*)(TTlxStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState);
using TTlxDrawCellProcObj =
    std::function<void(TTlxStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState)>;
using TTlxEditCellProc = void (*)(TTlxStringList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                  bool& AContinuerEdition);
using TTlxEditCellProcObj = std::function<void(TTlxStringList* AListe, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)>;

// A column whose cells are drawn and edited by hooks: a procedure when set, else a method.
class TInfoColonneCallbacks : public TInfoColonne {
public:
    using TInfoColonne::TInfoColonne;

    TTlxDrawCellProc ProcedureDrawCellTitre = nullptr;
    TTlxDrawCellProc ProcedureDrawCellCreation = nullptr;
    TTlxDrawCellProc ProcedureDrawCell = nullptr;
    TTlxEditCellProc ProcedureEdition = nullptr;
    TTlxDrawCellProcObj ProcedureDrawCellTitreObj;
    TTlxDrawCellProcObj ProcedureDrawCellCreationObj;
    TTlxDrawCellProcObj ProcedureDrawCellObj;
    TTlxEditCellProcObj ProcedureEditionObj;

    void SetDrawCell(TTlxDrawCellProc AProc) { ProcedureDrawCell = AProc, ProcedureDrawCellObj = nullptr; }
    void SetDrawCell(TTlxDrawCellProcObj AProc) { ProcedureDrawCell = nullptr, ProcedureDrawCellObj = std::move(AProc); }
    void SetDrawCellTitre(TTlxDrawCellProc AProc) { ProcedureDrawCellTitre = AProc, ProcedureDrawCellTitreObj = nullptr; }
    void SetDrawCellTitre(TTlxDrawCellProcObj AProc) {
        ProcedureDrawCellTitre = nullptr, ProcedureDrawCellTitreObj = std::move(AProc);
    }
    void SetDrawCellCreation(TTlxDrawCellProc AProc) { ProcedureDrawCellCreation = AProc, ProcedureDrawCellCreationObj = nullptr; }
    void SetDrawCellCreation(TTlxDrawCellProcObj AProc) {
        ProcedureDrawCellCreation = nullptr, ProcedureDrawCellCreationObj = std::move(AProc);
    }
    void SetDrawCellEdition(TTlxEditCellProc AProc) { ProcedureEdition = AProc, ProcedureEditionObj = nullptr; }
    void SetDrawCellEdition(TTlxEditCellProcObj AProc) { ProcedureEdition = nullptr, ProcedureEditionObj = std::move(AProc); }

    bool AvecProcedureEdition() const { return ProcedureEdition || ProcedureEditionObj; }
    bool EditableAvecProcedureEdition() const override { return GetEditable() && AvecProcedureEdition(); }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;
};

class TTlxStringList : public TTlxDrawAbstractList {
public:
    explicit TTlxStringList(QWidget* AOwner = nullptr);
    ~TTlxStringList() override;

    // --- Declaring
    TInfoColonneCallbacks* CreerColonne(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitreObj,
                                        TTlxDrawCellProcObj ACreationObj, TTlxDrawCellProcObj ACelluleObj,
                                        TTlxEditCellProcObj AEditionObj, TTlxDrawCellProc ATitre, TTlxDrawCellProc ACreation,
                                        TTlxDrawCellProc ACellule, TTlxEditCellProc AEdition,
                                        const QString& ADefaultHintCelluleTitre);
    // The column, owned by the list from now on; its number.
    int32_t AjouterColonne(TInfoColonne* AColonne);
    int32_t AjouterColonneProc(const QString& ANom, int32_t ALargeur, TTlxDrawCellProc ATitre, TTlxDrawCellProc ACreation,
                               TTlxDrawCellProc ACellule, TTlxEditCellProc AEdition, const QString& AHint = {});
    int32_t AjouterColonneObj(const QString& ANom, int32_t ALargeur, TTlxDrawCellProcObj ATitre,
                              TTlxDrawCellProcObj ACreation, TTlxDrawCellProcObj ACellule, TTlxEditCellProcObj AEdition,
                              const QString& AHint = {});
    void ViderColonnes();
    int32_t GetNombreColonnes() const { return FNombreColonnes; }

    // --- Finding (names exact, case included; numbers from 1)
    TInfoColonne* GetColParNum(int32_t ANumero) const;
    TInfoColonne* GetColParRangAffiche(int32_t ARangAffiche) const;
    int32_t GetNumColParRangAffiche(int32_t ARangAffiche) const;
    int32_t GetNumColParRang(int32_t ARang) const;
    int32_t GetNumColParNom(const QString& ANom) const;
    int32_t GetRangAfficheColParNum(int32_t ANumero) const;
    int32_t GetRangColParNum(int32_t ANumero) const;
    int32_t GetRangColParNom(const QString& ANom) const;
    QString GetNomColParNum(int32_t ANumero) const;
    QString GetNomColParRangAffiche(int32_t ARangAffiche) const;

    // --- Changing
    void SetRangColParNum(int32_t ANumero, int32_t AValue);
    void SetRangColParNom(const QString& ANom, int32_t AValue);
    void SetColVisibleParNum(int32_t ANumero, bool AValue);
    bool GetColVisibleParNum(int32_t ANumero) const;
    void SetColDispoParNum(int32_t ANumero, bool AValue);
    bool GetColDispoParNum(int32_t ANumero) const;
    void SetColEditableParNum(int32_t ANumero, bool AValue);
    bool GetColEditableParNum(int32_t ANumero) const;
    int32_t GetLargeurColParNum(int32_t ANumero) const;
    void SetLargeurColParNum(int32_t ANumero, int32_t AValue);
    int32_t GetLargeurColMMParNum(int32_t ANumero) const;
    void SetLargeurColMMParNum(int32_t ANumero, int32_t AValue);
    void SetNomColParNum(int32_t ANumero, const QString& AValue);
    bool GetColVisibleParNom(const QString& ANom) const;
    bool GetColDispoParNom(const QString& ANom) const;
    bool GetColEditableParNom(const QString& ANom) const;
    int32_t GetLargeurColParNom(const QString& ANom) const;
    void SetColVisibleParNom(const QString& ANom, bool AValue);
    void SetColDispoParNom(const QString& ANom, bool AValue);
    void SetColEditableParNom(const QString& ANom, bool AValue);
    void SetLargeurColParNom(const QString& ANom, int32_t AValue);
    void DefinirOrdreEdition(int32_t APlace, int32_t ANumero);
    const std::vector<int32_t>& OrdreEdition() const { return FOrdreEdition; }
    void SetHintCelluleTitre(int32_t ARangAffiche, const QString& ATexte);
    bool ColonneAvecBulleTitre(int32_t ARangAffiche) const override;
    QString HintCelluleTitre(int32_t ARangAffiche) const override;

    // --- Positions
    QString NomColonneALaPosition(int32_t AX) const;
    int32_t PositionColonneParNom(const QString& ANom) const;

    // --- Merged cells
    // Value 0 removes the key "line##column".
    void DefinirFusion(const QString& ANomColonne, uint32_t AValeur, int32_t ALigne);
    // Widens the rectangle over the neighbours of the same value on the line (the value), or
    // extends a title cell over the title rows where its column has no value (0).
    uint32_t RectangleFusion(const QString& ANomColonne, int32_t ARangAffiche, bool ATraverserTitres, int32_t ALigne,
                             QRect& ARectangle) const;

    // --- Overrides
    void DessinerUneCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListTlxDrawState AState) override;
    void ColonneDeplacee(int32_t AFrom, int32_t ATo) override;
    void LigneDeplacee(int32_t AFrom, int32_t ATo) override;
    void LargeursColonnesChangees() override;
    void ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset) override;
    void TerminerEdition() override;
    bool TerminerCreation() override;
    void AppliquerEdition(int32_t AColonne, int32_t ACol, int32_t ARow, bool& AContinuer,
                          TypeToucheDeValidation& ATouche) override;
    void EditerCreation(int32_t AX, int32_t AY) override;
    void EditerLigne(int32_t AX, int32_t AY) override;

    Qt::CursorShape NormalCursor = Qt::ArrowCursor;
    Qt::CursorShape HintCursor = Qt::PointingHandCursor;

private:
    void AppliquerColonnes();
    TInfoColonne* Colonne(const TNoeudChaine* ANoeud) const { return ANoeud ? static_cast<TInfoColonne*>(ANoeud->Donnee) : nullptr; }
    // The display rank's column answers EditableAvecProcedureEdition.
    bool ColonneEditable(int32_t AColGrille) const;

    bool FMiseAJourInterne = false;
    int32_t FNombreColonnes = 0;
    std::vector<TNoeudChaine*> FColonnesParNumero; // display nodes, by number - 1
    std::vector<TNoeudChaine*> FColonnesParRang;   // rank nodes, by number - 1
    TListeChainee* FOrdreRang;
    TListeChainee* FOrdreAffichage;
    std::vector<int32_t> FOrdreEdition;
    std::unique_ptr<std::map<QString, uint32_t>> FCellulesFusionnees;
};
