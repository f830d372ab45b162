#pragma once
// Durations and hours typed in place like on a calculator: the fixed-point edit with two
// digits after a separator, in hours and minutes ("7h30") or in hours and hundredths
// ("7,50"), a sign when the bounds allow one, and an in-place entry over a rectangle.

#include "ui/controls/SaisieDynamique.h"
#include "ui/controls/VclEdit.h"

class TChampsSaisieDuree : public TTlxEdit {
public:
    // AMin, AMax in the value's unit (hundredths of an hour with AEnCentiemes, else minutes).
    TChampsSaisieDuree(QWidget* AParent, bool AEnCentiemes, bool ATexteEnHeures, int32_t AMin, int32_t AMax);

    bool EnCentiemes() const { return FEnCentiemes; }
    bool TexteEnHeures() const { return FTexteEnHeures; }
    bool Obligatoire = false;
    bool MessageHeure = false;
    bool ValiderSurPerteFocus = true;

    // The value's unit, from and to the text.
    int32_t ValeurSaisie() const;
    void SetValeurSaisie(int32_t AValeur);
    // The text of a value of the value's unit, in the field's text mode.
    QString Texte(int32_t AValeur) const;
    // The range message for the bounds.
    QString MessageHorsBornes() const;

    void TraiterCaractere(QChar ACar) override;
    void TerminerSaisie(bool AValider);
    bool SaisieEnCours() const { return isVisible(); }

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void Sortie() override;

private:
    bool EstSeparateur(QChar ACar) const;

    bool FEnCentiemes;
    bool FTexteEnHeures;
    int FChiffresPositifs = 0;
    int FChiffresNegatifs = 0;
};

// Runs the duration field over ARect of AControle until it ends. AValeur in hundredths of an
// hour with AEnCentiemes, else in minutes, in and out; AMax is capped at 30000000. True when
// validated within the bounds; false at once, ending it, when another in-place entry runs.
bool SaisieDuree(QWidget* AControle, const QRect& ARect, bool AAutoSelect, bool AEnCentiemes, bool ATexteEnHeures,
                 int ABordure, int32_t AMin, int32_t AMax, int32_t& AValeur, bool AMessageHeure, bool AValiderSurPerteFocus);
