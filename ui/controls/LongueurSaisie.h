#pragma once
// A field that takes at most so many characters and says so rather than cut what is typed: a
// key or a paste that would pass the limit is refused whole, and the field's owner is told each
// time, to show why.

#include <functional>

class QLineEdit;
class QString;

// The refusal's words, with the limit for %d, and as said for a limit.
inline constexpr const char16_t* SLimiteLongueurSaisie = u"%d caractères au plus : la saisie qui dépasse est refusée.";
QString TexteLimiteLongueurSaisie(int ALongueurMax);

void LimiterLongueurSaisie(QLineEdit* AChamp, int ALongueurMax, std::function<void()> AAuRefus);

// The refusal told in a balloon under the field (for a field with no room for a line of its own).
void AvisSousChamp(QLineEdit* AChamp, const QString& AAvis);
