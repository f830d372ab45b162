#pragma once
// Named character entities of SGML, XML and (through TEntitesHtml) HTML text, with the
// conversions between entity names, code references and characters, and XML escaping.
//
// An entity text includes its "&" and ";" ("&amp;"). A code reference is "&#" followed by a
// code and ";": decimal, or hexadecimal after "x" ("&#xE9;") or the run-time library's "$"
// and "0x" prefixes; codes above 65535 are refused. Malformed entities raise EConvertError.

#include "foundation/rtl/Object.h"

#include <cstdint>
#include <map>

class TEncoding;

inline constexpr const char16_t* RS_EntiteNonTerminee =
    u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d";
inline constexpr const char16_t* RS_EntiteInvalide =
    u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d";
inline constexpr const char16_t* RS_EntiteInconnue = u"L'entité '%s' est inconnue";

class TEntitesSgml : public TObject {
    TLX_CLASS(TEntitesSgml, TObject)
public:
    // &quot; &amp; &lt; &gt;
    TEntitesSgml();

    // Adds or replaces the pair in both directions (a former name of the character, or a
    // former character of the name, is forgotten).
    void SetVal(uint32_t ACaractere, const String& AValeur);
    // The character's entity, or its decimal code reference ("&#233;").
    String EntiteDuCaractere(char16_t ACaractere) const;
    // The same for a code point, also beyond U+FFFF ("&#128512;").
    String EntiteDuCode(uint32_t ACode) const;
    bool ChercherCodeEntite(const String& AEntite, uint32_t& ACode) const;
    // Every named entity replaced by its decimal code reference; code references are checked
    // and kept as they are.
    String RemplacerNomsEntitesParCodes(const String& AChaine) const;
    // Every code reference whose character has a name replaced by the name.
    String RemplacerCodesEntitesParNoms(const String& AChaine) const;

private:
    std::map<uint32_t, String> FDict;
    std::map<String, uint32_t> FRevDict;
};

// The SGML entities and &apos;.
class TEntitesXml : public TEntitesSgml {
    TLX_CLASS(TEntitesXml, TEntitesSgml)
public:
    TEntitesXml();
};

// "&" -> "&amp;", then "<" -> "&lt;", ">" -> "&gt;" and, with AGuillemets, '"' -> "&quot;".
String EncoderEntitesXml(const String& ATexte, bool AGuillemets);
// Every character that AEncodage cannot hold replaced by its entity in AEntites; existing
// "&" are left as they are. A character beyond U+FFFF (a surrogate pair) gets one reference
// of its code point; half a pair gets the replacement character's.
String EncoderCaracteresNonRepresentables(const String& ATexte, const TEncoding& AEncodage,
                                          const TEntitesSgml& AEntites);
// Entity names and code references turned into characters. With AGarderCodesAscii, the
// references of characters below 128 stay, as their names when they have one ("&lt;").
String DecoderEntites(const String& AChaine, const TEntitesSgml& AEntites, bool AGarderCodesAscii);
