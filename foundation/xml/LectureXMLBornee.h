#pragma once
// XML read from outside the program, bounded: bytes above the size limit, a document holding a
// document type declaration (and so any entity), an element deeper than the depth limit or bytes
// that are no well-formed XML give no document. Loading never fetches anything (TDocumentXML).

#include "foundation/xml/DocumentXML.h"

#include <cstdint>
#include <string>

struct TLimitesLectureXML {
    uint64_t Taille = 16u << 20; // bytes
    int32_t Profondeur = 32;     // elements nested
};

class TLectureXMLBornee {
public:
    // The document of the bytes; no document (false) when they are refused or do not parse.
    // AConserverBlancs keeps the text nodes made only of white space.
    static TDocumentXML Charger(const std::string& AOctets, const TLimitesLectureXML& ALimites,
                                bool AConserverBlancs = false);
    // Whether the loaded document has no document type and no element beyond the depth limit.
    static bool DocumentAdmis(const TDocumentXML& ADocument, int32_t AProfondeur);
};
