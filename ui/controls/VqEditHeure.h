#pragma once
// A masked edit for a time of day: two hour digits (the first optional, shown blank), a
// separator kept in the text, two minute digits. While the user types it keeps the hours in
// 0..23 and the minutes in 0..59 (a first digit that would pass 23 makes the hour 23), and it
// converts between its text and a time of day.

#include "foundation/rtl/DateTime.h"

#include <QLineEdit>

class TVqEditHeure : public QLineEdit {
public:
    explicit TVqEditHeure(QWidget* AParent = nullptr);

    QChar Separateur() const { return FSeparateur; }
    // Rebuilds the mask around the new separator.
    void SetSeparateur(QChar ASeparateur);
    // The time of day of AHeure as hh, the separator, nn.
    void SetHeure(TDateTime AHeure);
    // The hours and minutes of the text (blanks as zeros) as a fraction of a day; the text is
    // rewritten from it.
    TDateTime GetHeure();
    static bool HeureValide(int AHeures, int AMinutes) { return AHeures <= 23 && AMinutes <= 59; }
    // The hours and minutes of a text laid out as the mask's (blanks as zeros); false when it
    // cannot be read.
    static bool LireHeure(const QString& ATexte, int& AHeures, int& AMinutes);

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    QChar FSeparateur;
};
