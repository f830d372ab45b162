#pragma once
// The system's XML document object model: a document, its nodes and XPath selection, over
// the platform's XML library (kept out of this header).
//
// TDocumentXML and TNoeudXML are references, like interfaces: copying one
// shares the document, and a node keeps its document alive. Their operations change the
// document they refer to, not the reference, and so are const. Nodes taken out of the tree
// (RemoveChild, SetText, RemoveAttribute) stay valid until the document goes; inserting a
// node that is already in the tree moves it.
//
//     TDocumentXML doc = TDocumentXML::Creer();
//     if (!doc.Load(u"/chemin/Options.xml")) ... doc.ParseError().Raison ...
//     for (TNoeudXML n : doc.DocumentElement().SelectNodes(u"Boolean[@val='-1']")) ...
//
// Loading never fetches anything: external entities, external DTD subsets and network
// resources are refused, whatever the document declares. Unless PreserveWhiteSpace is set,
// text nodes made only of blanks (space, tab, CR, LF) are dropped while loading, except
// under xml:space="preserve" and except the one text of an element that holds nothing else
// (its value); CDATA sections are always kept.
//
// Writing: Xml() and Save() write the tree as it stands (line breaks and indentation are
// the text nodes that hold them), empty elements as "<a/>", and the declaration "<?xml ...?>"
// followed by CR LF when the document has one. With SetIndentationAuto, elements that hold
// only elements are laid out one child per line, indented by two blanks, lines ending with
// CR LF. What is written reads back to the same characters: a CR of a value (any text but
// blanks beside other nodes, which only lay them out) is written as "&#13;", and the
// characters XML 1.0 cannot carry in the form below (CaractereHorsXML), which loading undoes.

#include "foundation/rtl/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

// A misuse of the document model: an invalid name, an insertion that would break the tree,
// an XPath expression that does not parse.
TLX_DECLARE_EXCEPTION(EDOMException, Exception)

// Node types, with the W3C numbering.
enum TTypeNoeudXML : uint8_t {
    ntInconnu = 0,
    ntElement = 1,
    ntAttribut = 2,
    ntTexte = 3,
    ntCDATA = 4,
    ntReferenceEntite = 5,
    ntInstruction = 7,
    ntCommentaire = 8,
    ntDocument = 9,
    ntTypeDocument = 10,
};

class TDocumentXML;
class TNoeudXML;
using TListeNoeudsXML = std::vector<TNoeudXML>;

// A character XML 1.0 cannot carry (a control other than TAB, LF and CR; U+FFFE; U+FFFF) is
// written by this model as U+FDD0, a noncharacter no school's text holds, followed by the four
// upper-case hexadecimal digits of its code, and so is U+FDD0 itself; loading a document gives
// the characters back (U+FDD0 followed by anything else stays as it is). A writer of XML text
// of its own writes them the same way.
bool CaractereHorsXML(char16_t ACaractere);
// Appends the character's written form.
void AjouterCaractereHorsXML(String& ATexte, char16_t ACaractere);
// The character whose written form starts at APosition of the text (the U+FDD0 there, and its
// four digits of a character that form stands for); 0 when none does.
char16_t CaractereHorsXMLEcrit(StringView ATexte, size_t APosition);

// An element or attribute name checked and converted once, for documents written under the
// same few names many times (a name with a prefix, or a namespace declaration, goes the
// common way). Raises EDOMException on an invalid name.
class TNomXML {
public:
    explicit TNomXML(const String& ANom);
    const String& Nom() const { return FNom; }
    const std::string& Utf8() const { return FUtf8; }
    // Neither prefixed nor a namespace declaration.
    bool Simple() const { return FSimple; }
    // This name's own number, never given to another: a document keeps the names it holds by it.
    uint64_t Numero() const { return FNumero; }

private:
    String FNom;
    std::string FUtf8;
    bool FSimple = false;
    uint64_t FNumero;
};

namespace xml_detail {
struct TDonneesDocument;
// A counted reference to a document's data.
class TRefDocument {
public:
    TRefDocument() = default;
    explicit TRefDocument(TDonneesDocument* AData);
    TRefDocument(const TRefDocument& o);
    TRefDocument(TRefDocument&& o) noexcept;
    TRefDocument& operator=(TRefDocument o) noexcept;
    ~TRefDocument();
    TDonneesDocument* get() const { return FData; }

private:
    TDonneesDocument* FData = nullptr;
};
} // namespace xml_detail

class TNoeudXML {
public:
    TNoeudXML() = default;
    explicit operator bool() const { return FNoeud != nullptr; }
    bool operator==(const TNoeudXML& o) const { return FNoeud == o.FNoeud; }

    TTypeNoeudXML NodeType() const;
    // The qualified name of an element or attribute; "#text", "#comment", "#cdata-section",
    // "#document" for the others.
    String NodeName() const;
    // The name without its prefix; empty for nodes that have no name.
    String LocalName() const;
    // The content of a text, CDATA, comment, processing instruction or attribute; empty for
    // elements and documents.
    String NodeValue() const;
    void SetNodeValue(const String& AValeur) const;
    // Every text below the node, concatenated in document order.
    String Text() const;
    // Replaces the children with one text node (none when the text is empty).
    void SetText(const String& ATexte) const;
    // The node written as XML.
    String Xml() const;

    TNoeudXML ParentNode() const;
    TNoeudXML FirstChild() const;
    TNoeudXML LastChild() const;
    TNoeudXML PreviousSibling() const;
    TNoeudXML NextSibling() const;
    TListeNoeudsXML ChildNodes() const;
    int32_t ChildCount() const;
    bool HasChildNodes() const { return static_cast<bool>(FirstChild()); }
    TDocumentXML OwnerDocument() const;

    // Inserts ANoeud before ARef (appends when ARef is null) and returns it; a node of the
    // tree is moved. Raises EDOMException when ARef is not a child of this node, when
    // ANoeud is this node or one of its ancestors, or when it cannot be a child.
    TNoeudXML InsertBefore(const TNoeudXML& ANoeud, const TNoeudXML& ARef) const;
    TNoeudXML AppendChild(const TNoeudXML& ANoeud) const { return InsertBefore(ANoeud, {}); }
    // A new element of that name appended to this element or document, as CreateElement then
    // AppendChild would.
    TNoeudXML AjouterElement(const TNomXML& ANom) const;
    // Takes a child out of the tree and returns it; EDOMException when it is no child.
    TNoeudXML RemoveChild(const TNoeudXML& AEnfant) const;
    // A copy in the same document, outside the tree; with its descendants when ADeep.
    TNoeudXML CloneNode(bool ADeep) const;

    // Attributes of an element (other nodes have none).
    bool HasAttribute(const String& ANom) const;
    // The attribute's value; empty when absent.
    String GetAttribute(const String& ANom) const;
    bool LireAttribut(const String& ANom, String& AValeur) const;
    // Sets an attribute; "xmlns" and "xmlns:p" declare namespaces. EDOMException on an
    // invalid name or on a node that is no element.
    void SetAttribute(const String& ANom, const String& AValeur) const;
    void SetAttribute(const TNomXML& ANom, const String& AValeur) const;
    void RemoveAttribute(const String& ANom) const;
    // The attribute nodes in document order.
    TListeNoeudsXML Attributes() const;

    // XPath 1.0 from this node. EDOMException when the expression does not parse; an
    // expression that gives no node set selects nothing.
    TListeNoeudsXML SelectNodes(const String& AXPath) const;
    TNoeudXML SelectSingleNode(const String& AXPath) const;

private:
    friend class TDocumentXML;
    friend struct xml_detail::TDonneesDocument;
    TNoeudXML(xml_detail::TRefDocument ADocument, void* ANoeud)
        : FDocument(std::move(ADocument)), FNoeud(ANoeud) {}
    void Verifier() const;

    xml_detail::TRefDocument FDocument;
    void* FNoeud = nullptr;
};

// The first error met while loading: the library's code, its reason, and where it was met
// (lines and columns from 1; 0 when unknown).
struct TErreurAnalyseXML {
    int32_t Code = 0;
    String Raison;
    int32_t Ligne = 0;
    int32_t Colonne = 0;
};

class TDocumentXML {
public:
    // No document.
    TDocumentXML() = default;
    // A new, empty document.
    static TDocumentXML Creer();
    explicit operator bool() const { return FDocument.get() != nullptr; }
    bool operator==(const TDocumentXML& o) const { return FDocument.get() == o.FDocument.get(); }

    // The document node.
    TNoeudXML Node() const;
    TNoeudXML DocumentElement() const;
    // Replaces the document element (or sets the first one).
    void SetDocumentElement(const TNoeudXML& AElement) const;

    TNoeudXML CreateElement(const String& ANom) const;
    TNoeudXML CreateTextNode(const String& ATexte) const;
    TNoeudXML CreateCDATASection(const String& ATexte) const;
    TNoeudXML CreateComment(const String& ATexte) const;
    TNoeudXML CreateProcessingInstruction(const String& ACible, const String& ADonnees) const;
    // A copy, in this document and outside its tree, of a node of any document.
    TNoeudXML ImportNode(const TNoeudXML& ANoeud, bool ADeep) const;

    // Loading replaces the whole content. False on failure, with ParseError telling why; the
    // document is then empty.
    bool LoadXML(const String& ATexte) const;
    bool Load(const String& ANomFichier) const;
    // The bytes of a document read elsewhere, in the encoding its declaration names (UTF-8
    // without one).
    bool LoadOctets(const std::string& AOctets) const;
    // The same in the encoding named outside the document (the charset of an HTTP answer),
    // which wins over its declaration; a byte order mark wins over both. An empty name, or one
    // the library does not know, leaves the declaration to say.
    bool LoadOctets(const std::string& AOctets, const String& AEncodage) const;
    const TErreurAnalyseXML& ParseError() const;

    bool PreserveWhiteSpace() const;
    void SetPreserveWhiteSpace(bool AValeur) const;
    bool IndentationAuto() const;
    void SetIndentationAuto(bool AValeur) const;

    // The declaration: whether the document has one, its version, encoding and standalone
    // texts (empty when not given).
    bool AvecDeclaration() const;
    String Version() const;
    String Encoding() const;
    String Standalone() const;
    void SetDeclaration(const String& AVersion, const String& AEncoding,
                        const String& AStandalone = {}) const;
    void SupprimerDeclaration() const;

    // The document as text; the declaration, when written, keeps its encoding name.
    String Xml() const;
    // The same, each CR of a text written as the reference "&#13;", the blanks that lay
    // elements out included.
    String XmlExact() const;
    // XmlExact's text in UTF-8, written as it is, without a conversion through a String.
    std::string XmlExactUtf8() const;
    // The document in the encoding of its declaration (UTF-8 without one); characters the
    // encoding cannot hold become character references.
    std::string XmlOctets() const;
    // Writes XmlOctets to the file through a temporary file of a unique name, synced and
    // renamed over it, so that the file is never left half-written; the file keeps its
    // permissions, a new one is created 0600. Raises EFCreateError when it cannot be written.
    void Save(const String& ANomFichier) const;

    // Validates the document against the XML schema of the file, and that schema only: the
    // document's own schema references are not followed, nor the schema's includes and
    // imports. False when the document is not valid, AErreur then telling the first error.
    // Raises EDOMException when the schema does not parse, EFOpenError when it cannot be read.
    bool ValiderSchema(const String& AFichierSchema, TErreurAnalyseXML& AErreur) const;

private:
    friend class TNoeudXML;
    friend struct xml_detail::TDonneesDocument;
    explicit TDocumentXML(xml_detail::TRefDocument ADocument) : FDocument(std::move(ADocument)) {}
    xml_detail::TDonneesDocument& Donnees() const;

    xml_detail::TRefDocument FDocument;
};
