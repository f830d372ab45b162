#pragma once
// The rich text of the help and confirmation messages as RTF: a small reader and writer of the
// subset the messages use (paragraphs; bold, italic, underline; sizes; a colour table; letters
// of the Windows-1252 code page as \'hh and any other character as \uN). Qt reads no RTF; the
// texts are turned into a QTextDocument and back by RtfDocument.h.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct TStyleRtf {
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    // The size in half points; 0 for the document's default.
    int DemiPoints = 0;
    // 0xRRGGBB; none for the default colour.
    std::optional<uint32_t> Couleur;
    bool operator==(const TStyleRtf&) const = default;
};

struct TSegmentRtf {
    String Texte;
    TStyleRtf Style;
    bool operator==(const TSegmentRtf&) const = default;
};

struct TParagrapheRtf {
    std::vector<TSegmentRtf> Segments;
    bool operator==(const TParagrapheRtf&) const = default;
};

using TTexteRtf = std::vector<TParagrapheRtf>;

// A text that is not RTF (no "{\rtf" start, unbalanced groups, a bad escape, a control word's
// parameter beyond 32 bits).
struct ERtfInvalide : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every paragraph ends with \par; neighbour segments of the same style are written as one; a
// size that is not above 0 is written as the default.
std::string EcrireRtf(const TTexteRtf& ATexte);
// Unknown control words and the destinations \fonttbl, \stylesheet, \info and {\* ...} are
// skipped; a paragraph left open at the end is kept when it holds text.
TTexteRtf LireRtf(const std::string& ARtf);

// The Windows-1252 byte of a character, none when the code page has no such letter; and back
// (U+FFFD for the five bytes it leaves undefined).
std::optional<uint8_t> OctetCp1252(char16_t ACaractere);
char16_t CaractereCp1252(uint8_t AOctet);
