#pragma once
// The delimited-text form of a line of values, as the text sources, targets and list fields
// read and write it.
//
// Reading (strict delimiter): a value that begins with the quote character runs to the
// matching quote, doubled quotes inside standing for one, line breaks inside kept, and an
// unclosed quote takes the rest of the line; anything after a closing quote up to the next
// separator ends the same value ("Bob" Martin reads Bob Martin, as a spreadsheet reads it, and
// the later values stay in their columns; in a list, BlancsHorsQuotes, it is a value of its
// own); values are not trimmed; a separator at the end adds an empty
// value; an empty line has no value.
//
// Writing: values joined by the separator; a value holding the quote character, the separator,
// a CR or a LF is written between quotes, its quotes doubled (RFC 4180: a line break inside
// quotes belongs to the value, so the line reads back as one record); a single empty value is
// written as two quotes; a line that would read as the one naming a text's separator ("sep=;")
// has its first value quoted.

#include "foundation/rtl/String.h"

#include <cstddef>
#include <vector>

inline constexpr size_t LongueurApercuValeur = 40;

// A blank at a value's edge: a control or space character, or one of the spaces a web page or
// an office program leaves there (no-break spaces, the fixed-width spaces, a zero-width space,
// a byte-order mark): kept, "Dupont" and a pasted "Dupont" with a no-break space after would be
// two pupils, "Anglais" and a pasted "Anglais" two options.
inline bool EstBlancDeBord(char16_t c) {
    return c <= u' ' || c == u'\u00A0' || (c >= u'\u2000' && c <= u'\u200B') || c == u'\u202F' ||
           c == u'\u205F' || c == u'\u3000' || c == u'\uFEFF';
}

// The text without the blanks (`EstBlancDeBord`) at its edges: a designation pasted with a
// no-break space beside its parts names what it names typed.
inline StringView SansBlancsAuxBords(StringView ATexte) {
    size_t debut = 0, fin = ATexte.size();
    while (debut < fin && EstBlancDeBord(ATexte[debut])) ++debut;
    while (fin > debut && EstBlancDeBord(ATexte[fin - 1])) --fin;
    return ATexte.substr(debut, fin - debut);
}

struct TOptionsLectureDelimitee {
    char16_t Separateur = u',';
    char16_t Quote = u'"';
    // At most this many values; the rest of the line is dropped.
    size_t NombreMaxValeurs = SIZE_MAX;
    // A longer value is not copied: only its first LongueurApercuValeur characters are kept, and
    // its position is noted.
    size_t LongueurMaxValeur = SIZE_MAX;
    // Blanks (`EstBlancDeBord`) outside quotes belong to no value: a value is trimmed, and a
    // quote after blanks still opens a value; a quoted value keeps its own blanks (a list).
    bool BlancsHorsQuotes = false;
};

// AValeurs is replaced; ATropLongues receives the positions of the values over the length cap
// (when given).
void LireTexteDelimite(StringView ALigne, const TOptionsLectureDelimitee& AOptions, std::vector<String>& AValeurs,
                       std::vector<size_t>* ATropLongues = nullptr);
std::vector<String> LireTexteDelimite(StringView ALigne, char16_t ASeparateur, bool ABlancsHorsQuotes = false);
bool EstLigneDuSeparateur(StringView ALigne);
// A line that would read as the separator's line ("sep=;") has its first value quoted.
String EcrireTexteDelimite(const std::vector<String>& AValeurs, char16_t ASeparateur, char16_t AQuote = u'"');
// A list field's values as an export writes them: joined by the separator and a space; a value
// that is empty, begins or ends with a blank, or holds the separator, a double quote, a CR or a
// LF is written between double quotes (its quotes doubled) right after the separator, without
// the space, so that the reading above groups it: every value, empty ones and edge blanks
// included, reads back as it was (with BlancsHorsQuotes, as a list field reads).
String EcrireListeDelimitee(const std::vector<String>& AValeurs, char16_t ASeparateur);
