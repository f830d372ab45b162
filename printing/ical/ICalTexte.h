#pragma once
// The byte form of an iCalendar file (RFC 5545): content lines in UTF-8, each ended by CR LF,
// folded so that no physical line exceeds 75 octets (a continuation line starts with one
// blank, and a folding never splits a character's bytes); TEXT values with their backslash,
// semicolon and comma escaped, their line breaks written "\n" and their other control
// characters but the tab dropped.
//
//     "SUMMARY;LANGUAGE=fr:" + EchapperTexte(u"Maths, 6A; salle\\1")
//         -> SUMMARY;LANGUAGE=fr:Maths\, 6A\; salle\\1

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <string>
#include <vector>

namespace ical {

inline constexpr size_t cOctetsParLigne = 75;

// A line break (CR LF, CR or LF) becomes the two characters \n; U+0000 to U+001F but the tab,
// and U+007F, are dropped.
String EchapperTexte(StringView ATexte);
// Appends the content line folded, each physical line followed by CR LF.
void AjouterLigneRepliee(std::string& ASortie, StringView ALigne);
// The lines, each folded and followed by CR LF.
std::string EnOctets(const std::vector<String>& ALignes);

// "yyyymmddThhnnssZ" of a UTC time; "yyyymmddThhnnss" of a local one; "yyyymmdd".
String TexteUtc(TDateTime AUtc);
String TexteLocal(TDateTime ALocal);
String TexteDate(TDateTime ADate);

} // namespace ical
