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
//
// What is stored reads back exactly, or is not stored: XML 1.0 carries tab, LF, CR and every
// character from U+0020 on but the surrogates and U+FFFE, U+FFFF. A CR of a text is written as
// "&#13;" (written as it is, it would read back as LF). A text holding a character beyond
// that line (another control character, NUL included, a surrogate without its pair, U+FFFE,
// U+FFFF) is refused with EXMLCompresseInvalide before anything is written, and so is a
// document that would inflate past the size allowed, or one the parser would not read back
// (its own bounds come first: some 10,000,000 bytes of UTF-8 in all, 256 levels of elements;
// the text is parsed before it is stored): stored, any of them would make the
// value unreadable, every answer it holds lost with it. The texts that come from outside are
// checked with VerifierTexte before they enter a document, since the document itself cannot
// hold a NUL or a lone surrogate (it would keep the text cut short, or with U+FFFD).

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
    // element. EXMLCompresseInvalide, the value unchanged, when the text holds a character XML
    // cannot carry, would inflate past ATailleMax bytes (by default, the setting) or would not
    // parse back.
    void SetDocument(const TDocumentXML& ADocument);
    void SetDocument(const TDocumentXML& ADocument, int64_t ATailleMax);
    // EXMLCompresseInvalide naming the first character of the text that a stored document
    // cannot carry, and where it stands (from 1).
    static void VerifierTexte(StringView ATexte);

    bool operator==(const TypeXMLCompresse&) const = default;
};
TLX_RECORD(TypeXMLCompresse, FBuffer)

// What a value may inflate to, in bytes (the setting, read once).
int64_t TailleMaxXMLDecompresse();
