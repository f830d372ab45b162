#pragma once
// The XML formatter: sections are elements, values are their text, with no blank, line break
// or indentation anywhere, after the byte order mark and the declaration:
//
//     EF BB BF <?xml version="1.0" encoding="UTF-8"?><CARTEIDENTITE><VERSION>BRIVEL20</VERSION>...
//
// Reading parses the whole stream at the first read and walks its element and text nodes in
// document order: a section's name must be the element at the cursor; a value is the text
// node at the cursor (empty when there is none).

#include "foundation/xml/DocumentXML.h"
#include "host/FormateurTexte.h"

#include <vector>

class TFormateurXml : public TCustomFormateurTexte {
    TLX_CLASS(TFormateurXml, TCustomFormateurTexte)
public:
    // On a stream it does not own, strict, in UTF-8.
    explicit TFormateurXml(TStream* AStream);

    // "&", "<" and ">" escaped, CR as "&#13;" and what XML cannot carry as the document model
    // writes it (CaractereHorsXML), so that every text reads back; double quotes kept.
    int32_t WriteString(const String& AValue) override;
    int32_t LireTexte(String& AText) override;
    // "<" name ">", the name kept for the end.
    int32_t BeginWriteSection(const String& AName) override;
    // "</" name ">" of the last open element; raises when none is open.
    int32_t EndWriteSection() override;
    // The element at the cursor must bear the name ("Type de noeud inattendu" otherwise).
    int32_t BeginReadSection(const String& AName) override;
    int32_t EndReadSection() override { return 0; }

    static String Echapper(const String& ATexte);

private:
    void Charger();

    std::vector<String> FElementsOuverts;
    TDocumentXML FDocument;
    TListeNoeudsXML FNoeuds;
    size_t FCurseur = 0;
    bool FCharge = false;
};

namespace formateur_xml_messages {
inline constexpr const char16_t* SBalisesDiscordantes = u"Des balises XML ouvrantes et fermantes ne concordent pas.";
inline constexpr const char16_t* STypeNoeudInattendu = u"Type de noeud inattendu";
inline constexpr const char16_t* SXmlMalForme = u"XML mal formé";
} // namespace formateur_xml_messages
