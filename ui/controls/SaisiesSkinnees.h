#pragma once
// The skinned in-place date entry: a date field with its calendar button laid over a rectangle
// of another control, run like the library's other in-place entries (same key protocol, same
// end flags, one entry at a time) until the user validates or abandons it. Picking a day in
// the drop-down ends the entry at once with that day.

#include "ui/controls/ChampsSaisie.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"

class TChampsSkinSaisieDate : public TChampsSaisie<TVqbsSkinDateEdit> {
public:
    explicit TChampsSkinSaisieDate(QWidget* AParent);
    // The text was changed by a key of the entry (cleared).
    bool Modifie = false;
    // A complete date the field's rules allow.
    bool DateAcceptable() const;
    bool TexteVide() const override;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
};

// True when validated: ADate then holds the field's day (no time part), 0 when cleared. A text
// that is not a complete, allowed date is never validated: its keys of validation do nothing
// and leaving the field cancels. False, and nothing opened, while another entry runs (that one
// is ended). AFonctionTouche null: ToucheValidationParDefaut.
bool SaisirDateSkinnee(QWidget* AControle, const QRect& ARect, TPersonnalisationCalendrier APersonnalisation,
                       bool ADateObligatoire, bool AAvecBoutonCalendrier, const TFonctionToucheSaisie& AFonctionTouche,
                       TypeToucheDeValidation& AToucheFinale, TDateTime& ADate);
