#pragma once
// A field that takes only a value of its kind and says so where it is typed: a key or a paste
// that would make its text anything else (a letter in a port, 70000 for a port, 25h for an hour,
// a paste of ten thousand characters) is refused whole, the text staying as it was, and the
// field's owner is told each time, to show why where it is typed (AvisSousChamp,
// LongueurSaisie.h). A text on its way to a value (empty, "1" for a number from 10) is held;
// the field then has no acceptable input (QLineEdit::hasAcceptableInput) until it is one.

#include <functional>

class QLineEdit;
class QString;

// A whole number from AMin (0 or more) to AMax, in ASCII digits.
void LimiterSaisieEntier(QLineEdit* AChamp, int AMin, int AMax, std::function<void()> AAuRefus);

// A time of day from 0h00 to 23h59: "8", "8h", "8h05", "08h30", "8:30" (blanks around its parts
// are ignored).
void LimiterSaisieHeure(QLineEdit* AChamp, std::function<void()> AAuRefus);
// The time such a text holds, in minutes after midnight; false for a text that holds none.
bool LireHeureSaisie(const QString& ATexte, int& AMinutes);

// A field with an input mask ("99 99 99 99 99 99"): its cursor never stands past its first empty
// place, so that digits typed after a click anywhere in it, on its blanks too, go on where the
// number stops rather than be refused past the mask's end.
void CurseurAuPremierVide(QLineEdit* AChamp);

namespace textes_saisie_valeur {
inline constexpr const char16_t* SRefusHeure = u"Une heure de 0h00 à 23h59 (8h30, 17h) : la saisie qui n'en est pas une est refusée.";
inline constexpr const char16_t* SRefusPort = u"Un numéro de port de 1 à 65535 : la saisie qui n'en est pas un est refusée.";
} // namespace textes_saisie_valeur
