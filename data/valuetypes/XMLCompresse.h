#pragma once
// A whole XML document kept in a table row, compressed (questionnaires and their answers).
//
//   FBuffer   empty: no document; otherwise a zlib stream (RFC 1950) of the document's text in
//             UTF-16 little-endian, two bytes per character, no byte-order mark, no final zero
//
// Inflating stops past a size the settings store allows ("Software\Veltrane\Donnees", value
// "TailleMaxXMLDecompresseMo", 64 by default): a value that is no zlib stream, or one that
// would inflate past it, raises EXMLCompresseInvalide. The text is parsed by the project's XML
// layer, which never reads a DTD or an external entity; a text that does not parse leaves the
// document empty, without error.

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

class TDocumentXML;

TLX_DECLARE_EXCEPTION(EXMLCompresseInvalide, Exception)

struct TypeXMLCompresse {
    TBytes FBuffer;

    void Clear() { FBuffer = TBytes(); }
    // A new document (white space kept) holding the stored text; for an empty value, a
    // document with only the declaration version="1.0" encoding="UTF-8".
    void GetDocument(TDocumentXML& ADocument) const;
    void GetDocument(TDocumentXML& ADocument, int64_t ATailleMax) const;
    // The document's text, compressed at zlib's default level; empty when the document has no
    // element.
    void SetDocument(const TDocumentXML& ADocument);

    bool operator==(const TypeXMLCompresse&) const = default;
};
TLX_RECORD(TypeXMLCompresse, FBuffer)

// What a value may inflate to, in bytes (the setting, read once).
int64_t TailleMaxXMLDecompresse();
