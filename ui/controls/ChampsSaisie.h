#pragma once
// In-place entries: a borderless field (text, hour or whole number) opened exactly over a cell
// or a rectangle of a control, a local event loop run until the user validates or cancels, the
// result and the key that ended the entry given back to the caller at once. The caller's key
// function says which keys end the entry and with which final key, so that a list can move to
// the next cell on Tab or an arrow. One entry runs at a time, registered as the library's
// current entry: TerminerSaisieDynamique ends it from anywhere, and every entry function called
// while one runs ends that one and returns false without opening another.

#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VqEditEntier.h"
#include "ui/controls/VqEditHeure.h"

#include <QLineEdit>

#include <functional>

class TTlxCustomAbstractList;

// Asked on each key pressed in a field: true when the key ends the entry, the final key then
// set. AAuDebut and AAFin: the caret at the start or the end of the text with nothing selected
// (the text field only; false in the others).
using TFonctionToucheSaisie = std::function<bool(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AAFin,
                                                 TypeToucheDeValidation& AToucheFinale)>;
// Enter (tvRetour).
bool ToucheValidationParDefaut(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AAFin,
                               TypeToucheDeValidation& AToucheFinale);
// Tab (tvTabulationAvant) and Enter (tvRetour).
bool ToucheValidationTabulation(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AAFin,
                                TypeToucheDeValidation& AToucheFinale);

// What the three fields share: the key protocol, the rule on leaving, the end from outside.
template <class Base>
class TChampsSaisie : public Base, public IControleDynamiqueSaisie {
public:
    explicit TChampsSaisie(QWidget* AParent);
    // An empty text cannot be validated.
    bool Obligatoire = false;
    TypeToucheDeValidation ToucheFinale = tvAucune;
    TFonctionToucheSaisie FonctionTouche;

    void TerminerSaisie(bool AValider) override;
    bool EstEnCours() override { return this->isVisible(); }

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    bool VideInterdit() const { return Obligatoire && TexteVide(); }
    // A masked field's text keeps its separators when nothing is typed.
    virtual bool TexteVide() const { return this->text().isEmpty(); }
    // Only the text field asks its key function about Tab before moving the focus.
    virtual bool TabulationParLaFonction() const { return false; }
};

class TChampsSaisieSimple : public TChampsSaisie<QLineEdit> {
public:
    explicit TChampsSaisieSimple(QWidget* AParent) : TChampsSaisie(AParent) {}

protected:
    bool TabulationParLaFonction() const override { return true; }
};

class TChampsSaisieHeure : public TChampsSaisie<TVqEditHeure> {
public:
    explicit TChampsSaisieHeure(QWidget* AParent) : TChampsSaisie(AParent) {}
};

class TChampsSaisieEntier : public TChampsSaisie<TVqEditEntier> {
public:
    explicit TChampsSaisieEntier(QWidget* AParent) : TChampsSaisie(AParent) {}
};

// The entries; true when validated (the results then written), false when cancelled or not
// started. ARect in AControle's coordinates; AFonctionTouche null: ToucheValidationParDefaut.
bool SaisieTexte(QWidget* AControle, const QRect& ARect, int ALongueurMax, bool AAutoSelect, bool AObligatoire,
                 const TFonctionToucheSaisie& AFonctionTouche, bool AControlerVideEnSortie,
                 TypeToucheDeValidation& AToucheFinale, QString& ATexte);
bool EditerCelluleListe(TTlxCustomAbstractList* AListe, int ACol, int ARow, int ALongueurMax, bool AAutoSelect,
                        bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                        TypeToucheDeValidation& AToucheFinale, QString& ATexte);
// Over the rectangle that AControle's IControleFacadeEdition lends.
bool SaisieTexteSurControle(QWidget* AControle, int ALongueurMax, bool AAutoSelect, bool AObligatoire,
                            const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                            QString& ATexte);
// A stars-only text entry over a list cell, as high as the row, its whole text selected; what
// would pass ALongueurMax is refused, and said in a balloon under the cell.
bool SaisieMotDePasseCellule(TTlxCustomAbstractList* AListe, int ACol, int ARow, int ALongueurMax, bool AObligatoire,
                             const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                             QString& ATexte);
bool SaisieHeure(QWidget* AControle, const QRect& ARect, QChar ASeparateur, bool AAutoSelect, bool AObligatoire,
                 const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                 TDateTime& AHeure, QString& ATexte);
bool SaisieHeureSurControle(QWidget* AControle, QChar ASeparateur, bool AAutoSelect, bool AObligatoire,
                            const TFonctionToucheSaisie& AFonctionTouche, TypeToucheDeValidation& AToucheFinale,
                            TDateTime& AHeure, QString& ATexte);
// A value out of the bounds is refused with AMessageHorsBornes (else the standard message with
// the bounds) and the entry goes on while the field keeps the focus. AValeurIndefinie: the field
// opens on its marker text, and a marker validated cancels.
bool SaisieEntier(QWidget* AControle, const QRect& ARect, bool ANegatifAutorise, int AMin, int AMax, bool AAutoSelect,
                  bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                  TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                  const QString& AMessageHorsBornes);
bool SaisieEntierCellule(TTlxCustomAbstractList* AListe, int ACol, int ARow, bool ANegatifAutorise, int AMin, int AMax,
                         bool AAutoSelect, bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                         TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                         const QString& AMessageHorsBornes);
bool SaisieEntierSurControle(QWidget* AControle, bool ANegatifAutorise, int AMin, int AMax, bool AAutoSelect,
                             bool AObligatoire, const TFonctionToucheSaisie& AFonctionTouche,
                             TypeToucheDeValidation& AToucheFinale, int& AValeur, bool AValeurIndefinie,
                             const QString& AMessageHorsBornes);
