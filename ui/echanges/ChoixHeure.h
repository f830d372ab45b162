#pragma once
// The time picker of a fixed hour: a small dialog on a time of day, from 00:00 to 23:59, that
// answers the minutes from midnight chosen, or nothing when cancelled.

#include "ui/impression/FormeModale.h"

#include <cstdint>

class QTimeEdit;
class TVqbsSkinButton;

class TFicheChoixHeure : public TFormeArrondieModale {
public:
    // AMinutes: the hour shown first, in minutes from midnight (taken modulo a day).
    TFicheChoixHeure(const QString& ATitre, uint32_t AMinutes, QWidget* AOwner = nullptr);

    uint32_t Minutes() const;

    // Shown modally; True and the minutes chosen in AMinutes when validated.
    static bool Choisir(const QString& ATitre, uint32_t& AMinutes, QWidget* AOwner = nullptr);

    QTimeEdit* EditHeure;
    TVqbsSkinButton* BtnAnnuler;
    TVqbsSkinButton* BtnValider;
};
