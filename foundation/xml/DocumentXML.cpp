#include "foundation/xml/DocumentXML.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/Utf8.h"
#include "platform/FileSystem.h"
#include "platform/UnchangedFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

TLX_CLASS_IMPL(EDOMException)

namespace xml_detail {

// What a document holds besides the library's tree: the nodes taken out of the tree (freed
// with the document, so that references to them stay valid), the trees that a reload
// replaced (for the same reason), and the settings and declaration the document model keeps.
struct TDonneesDocument {
    int32_t Compteur = 0;
    xmlDocPtr Doc = nullptr;
    std::vector<xmlDocPtr> Anciens;
    std::vector<xmlNodePtr> HorsArbre;
    bool PreserveWhiteSpace = false;
    bool IndentationAuto = false;
    bool AvecDeclaration = false;
    String Version = u"1.0";
    String Encoding;
    String Standalone;
    TErreurAnalyseXML Erreur;
    // The names of the document's dictionary by the number of their TNomXML (the first few
    // numbers only): a name written many times is looked up once. DictNoms: the dictionary they
    // belong to, which lives as long as the document (a tree a reload replaced is kept).
    static constexpr uint64_t NumerosRetenus = 1024;
    xmlDictPtr DictNoms = nullptr;
    std::vector<const xmlChar*> NomsDict;

    // The name in the dictionary of ADoc, when that is the document's current tree; null
    // otherwise, or for a name of a high number.
    const xmlChar* NomDict(xmlDocPtr ADoc, const TNomXML& ANom) {
        // The usual case, a name met before in this tree, without a call.
        const size_t i = size_t(ANom.Numero());
        if (ADoc == Doc && Doc->dict == DictNoms && DictNoms && i < NomsDict.size() && NomsDict[i]) return NomsDict[i];
        return ChercherNomDict(ADoc, ANom);
    }
    const xmlChar* ChercherNomDict(xmlDocPtr ADoc, const TNomXML& ANom);

    TDonneesDocument();
    ~TDonneesDocument();
    void Remplacer(xmlDocPtr ADoc);
};

TRefDocument::TRefDocument(TDonneesDocument* AData) : FData(AData) {
    if (FData) ++FData->Compteur;
}
TRefDocument::TRefDocument(const TRefDocument& o) : TRefDocument(o.FData) {}
TRefDocument::TRefDocument(TRefDocument&& o) noexcept : FData(std::exchange(o.FData, nullptr)) {}
TRefDocument& TRefDocument::operator=(TRefDocument o) noexcept {
    std::swap(FData, o.FData);
    return *this;
}
TRefDocument::~TRefDocument() {
    if (FData && --FData->Compteur == 0) delete FData;
}

} // namespace xml_detail

using xml_detail::TDonneesDocument;
using xml_detail::TRefDocument;

namespace {

// Nothing outside the documents themselves is ever read: external entities, external DTD
// subsets, schema includes and imports, whatever they name.
xmlParserInputPtr RefuserRessourceExterne(const char*, const char*, xmlParserCtxtPtr) {
    return nullptr;
}

void InitialiserBibliotheque() {
    static std::once_flag fait;
    std::call_once(fait, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(RefuserRessourceExterne);
    });
}

// --- text conversions ---

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}
std::string U8(StringView s) {
    return ToUtf8(s);
}
String DeX(const xmlChar* s) {
    return s ? FromUtf8(reinterpret_cast<const char*>(s)) : String();
}
// Takes over a string the library allocated.
String DeXLibre(xmlChar* s) {
    String r = DeX(s);
    xmlFree(s);
    return r;
}

// The text in UTF-8 (as ToUtf8 writes it) in a buffer of the library's, which a node then owns:
// one allocation, no intermediate string.
xmlChar* CopieUtf8(StringView s) {
    const size_t taille = TailleUtf8(s);
    auto* r = static_cast<char*>(xmlMalloc(taille + 1));
    if (!r) throw EOutOfMemory(u"Mémoire insuffisante");
    *EcrireUtf8(s, r) = 0;
    return reinterpret_cast<xmlChar*>(r);
}

// A text node of the document holding the text. A short text is kept in the node itself, in
// the room of the attribute and namespace lists only elements use, as the library's compact
// parsing keeps one (the library frees, copies and replaces such a text): one allocation. A
// text of a few hundred characters is converted once, on the stack, and copied.
xmlNodePtr NouveauTexte(xmlDocPtr ADoc, StringView ATexte) {
    constexpr size_t Place = sizeof(xmlNode::properties) + sizeof(xmlNode::nsDef);
    static_assert(offsetof(xmlNode, nsDef) == offsetof(xmlNode, properties) + sizeof(xmlNode::properties));
    constexpr size_t CaracteresSurLaPile = 256;
    xmlChar* contenu = nullptr;
    size_t taille = 0;
    char tampon[3 * CaracteresSurLaPile]; // a UTF-16 unit takes 3 bytes at most
    if (ATexte.size() <= CaracteresSurLaPile) {
        taille = size_t(EcrireUtf8(ATexte, tampon) - tampon);
        if (taille >= Place) {
            contenu = static_cast<xmlChar*>(xmlMalloc(taille + 1));
            if (!contenu) throw EOutOfMemory(u"Mémoire insuffisante");
            std::memcpy(contenu, tampon, taille);
            contenu[taille] = 0;
        }
    } else {
        contenu = CopieUtf8(ATexte);
    }
    xmlNodePtr n = xmlNewDocText(ADoc, nullptr);
    if (!n) {
        xmlFree(contenu);
        throw EOutOfMemory(u"Mémoire insuffisante");
    }
    if (!contenu) {
        contenu = reinterpret_cast<xmlChar*>(&n->properties);
        std::memcpy(contenu, tampon, taille);
        contenu[taille] = 0;
    }
    n->content = contenu;
    return n;
}

// A new attribute of that name (no namespace), last of the element's, holding the text;
// ANomDict: the name already in the document's dictionary, or null.
void NouvelAttribut(xmlNodePtr AElement, const xmlChar* ANom, StringView AValeur,
                    const xmlChar* ANomDict = nullptr) {
    xmlNodePtr texte = NouveauTexte(AElement->doc, AValeur);
    xmlAttrPtr a = ANomDict ? xmlNewNsPropEatName(AElement, nullptr, const_cast<xmlChar*>(ANomDict), nullptr)
                            : xmlNewNsProp(AElement, nullptr, ANom, nullptr);
    if (!a) {
        xmlFreeNode(texte);
        throw EOutOfMemory(u"Mémoire insuffisante");
    }
    texte->parent = reinterpret_cast<xmlNodePtr>(a);
    a->children = a->last = texte;
}

// --- errors ---

// Collects the first error the library reports while it lives on this thread.
class TCollecteurErreurs {
public:
    TCollecteurErreurs() : FAncien(xmlStructuredError), FAncienContexte(xmlStructuredErrorContext) {
        xmlSetStructuredErrorFunc(this, &Recevoir);
    }
    ~TCollecteurErreurs() { xmlSetStructuredErrorFunc(FAncienContexte, FAncien); }
    TCollecteurErreurs(const TCollecteurErreurs&) = delete;
    TCollecteurErreurs& operator=(const TCollecteurErreurs&) = delete;

    static void Recevoir(void* AContexte, xmlErrorPtr AErreur) {
        auto* self = static_cast<TCollecteurErreurs*>(AContexte);
        if (self->FPresent || !AErreur || AErreur->level < XML_ERR_ERROR) return;
        self->FPresent = true;
        self->FErreur.Code = AErreur->code;
        self->FErreur.Raison = Trim(DeX(reinterpret_cast<const xmlChar*>(AErreur->message)));
        self->FErreur.Ligne = AErreur->line;
        self->FErreur.Colonne = AErreur->int2;
    }
    bool Present() const { return FPresent; }
    const TErreurAnalyseXML& Erreur() const { return FErreur; }
    String Message(StringView AParDefaut) const { return FPresent ? FErreur.Raison : String(AParDefaut); }

private:
    xmlStructuredErrorFunc FAncien;
    void* FAncienContexte;
    bool FPresent = false;
    TErreurAnalyseXML FErreur;
};

[[noreturn]] void ErreurDOM(StringView AMessage) {
    throw EDOMException(String(AMessage));
}

// --- tree helpers ---

bool EstBlanc(const xmlChar* s) {
    if (!s) return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
    return true;
}

// Documents drop the blank text between elements unless asked to keep it. A blank text alone
// in its element is its value (a name of blanks, a separator " "), which is kept.
void SupprimerBlancs(xmlNodePtr ANoeud) {
    const bool preserver = ANoeud->type == XML_ELEMENT_NODE && xmlNodeGetSpacePreserve(ANoeud) == 1;
    const bool valeur = ANoeud->type == XML_ELEMENT_NODE && ANoeud->children && !ANoeud->children->next;
    for (xmlNodePtr n = ANoeud->children; n;) {
        xmlNodePtr suivant = n->next;
        if (n->type == XML_TEXT_NODE && !preserver && !valeur && EstBlanc(n->content)) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            SupprimerBlancs(n);
        }
        n = suivant;
    }
}

String NomQualifie(xmlNodePtr n) {
    String nom = DeX(n->name);
    if (n->ns && n->ns->prefix) return DeX(n->ns->prefix) + u":" + nom;
    return nom;
}

bool EstEnfantPossible(xmlElementType t) {
    switch (t) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return true;
    default:
        return false;
    }
}

// Links a node that is out of the tree before ARef, or last; adjacent texts stay apart, as
// callers expect (the library's own insertions would merge them).
void Lier(xmlNodePtr AParent, xmlNodePtr ANoeud, xmlNodePtr ARef) {
    ANoeud->parent = AParent;
    if (ARef) {
        ANoeud->next = ARef;
        ANoeud->prev = ARef->prev;
        if (ARef->prev)
            ARef->prev->next = ANoeud;
        else
            AParent->children = ANoeud;
        ARef->prev = ANoeud;
    } else {
        ANoeud->next = nullptr;
        ANoeud->prev = AParent->last;
        if (AParent->last)
            AParent->last->next = ANoeud;
        else
            AParent->children = ANoeud;
        AParent->last = ANoeud;
    }
}

// The node's qualified name against the UTF-8 bytes of a name, without building the name.
bool NomQualifieEgal(xmlNodePtr n, std::string_view ANom) {
    const std::string_view nom(reinterpret_cast<const char*>(n->name));
    if (!n->ns || !n->ns->prefix) return ANom == nom;
    const std::string_view prefixe(reinterpret_cast<const char*>(n->ns->prefix));
    return ANom.size() == prefixe.size() + 1 + nom.size() && ANom.starts_with(prefixe) &&
           ANom[prefixe.size()] == ':' && ANom.ends_with(nom);
}

// A name holding surrogates may not survive the trip to UTF-8: those are compared as texts.
bool AvecSubstituts(StringView ANom) {
    return std::any_of(ANom.begin(), ANom.end(), [](char16_t c) { return c >= 0xD800 && c < 0xE000; });
}

xmlAttrPtr TrouverAttribut(xmlNodePtr AElement, StringView ANom, const std::string& ANomU8) {
    if (AElement->type != XML_ELEMENT_NODE) return nullptr;
    const bool parTexte = AvecSubstituts(ANom);
    for (xmlAttrPtr a = AElement->properties; a; a = a->next)
        if (parTexte ? NomQualifie(reinterpret_cast<xmlNodePtr>(a)) == ANom
                     : NomQualifieEgal(reinterpret_cast<xmlNodePtr>(a), ANomU8))
            return a;
    return nullptr;
}

xmlAttrPtr TrouverAttribut(xmlNodePtr AElement, StringView ANom) {
    if (AElement->type != XML_ELEMENT_NODE || !AElement->properties) return nullptr;
    return TrouverAttribut(AElement, ANom, U8(ANom));
}

// The namespace declared on the element by "xmlns" (null prefix) or "xmlns:p".
bool EstDeclarationEspace(StringView ANom, std::string& APrefixe, bool& AAvecPrefixe) {
    if (ANom == u"xmlns") {
        AAvecPrefixe = false;
        return true;
    }
    if (ANom.substr(0, 6) == u"xmlns:") {
        APrefixe = U8(ANom.substr(6));
        AAvecPrefixe = true;
        return true;
    }
    return false;
}

xmlNsPtr TrouverDeclaration(xmlNodePtr AElement, bool AAvecPrefixe, const std::string& APrefixe) {
    for (xmlNsPtr ns = AElement->nsDef; ns; ns = ns->next)
        if (AAvecPrefixe ? (ns->prefix && APrefixe == reinterpret_cast<const char*>(ns->prefix))
                         : !ns->prefix)
            return ns;
    return nullptr;
}

// ANomU8: the name in UTF-8, converted once by the caller.
void VerifierNom(const String& ANom, const std::string& ANomU8) {
    if (ANom.empty() || xmlValidateQName(X(ANomU8), 0) != 0)
        ErreurDOM(Format(u"Le nom \"%s\" n'est pas un nom XML valide", ANom));
}

void VerifierNom(const String& ANom) {
    VerifierNom(ANom, U8(ANom));
}

// --- writing ---

// The bytes that end a piece written as it is: the end, the references' characters, the
// controls, and the first byte of U+FDD0, U+FFFE and U+FFFF.
constexpr auto OctetsSpeciaux = [] {
    std::array<bool, 256> r{};
    for (int c = 0; c < 0x20; ++c) r[size_t(c)] = true;
    for (char c : {'&', '<', '>', '"'}) r[uint8_t(c)] = true;
    r[0xEF] = true;
    return r;
}();

// A character XML 1.0 cannot carry (a control other than TAB, LF and CR, U+FFFE, U+FFFF) is
// written as U+FDD0, a noncharacter no text of a school holds, followed by the four upper-case
// hexadecimal digits of its code; U+FDD0 itself too, so that the form is never ambiguous.
// Loading a document gives the characters back (Restituer).
constexpr std::string_view cEchappementHorsXML = "\xEF\xB7\x90";

// The character at the UTF-8 bytes AOctets (ended by a zero) when it is one of those: its code,
// and the bytes it takes (1 or 3); 0 otherwise.
int HorsXML(const xmlChar* AOctets, uint32_t& ACode) {
    const xmlChar c = AOctets[0];
    if (c < 0x20) {
        ACode = c;
        return c != '\t' && c != '\n' && c != '\r' && c != 0 ? 1 : 0;
    }
    if (c != 0xEF) return 0;
    if (AOctets[1] == 0xB7 && AOctets[2] == 0x90) ACode = 0xFDD0;
    else if (AOctets[1] == 0xBF && (AOctets[2] == 0xBE || AOctets[2] == 0xBF)) ACode = AOctets[2] == 0xBE ? 0xFFFE : 0xFFFF;
    else return 0;
    return 3;
}

// Into a string or the writer's buffer.
template <class S>
void EcrireHorsXML(S& ASortie, uint32_t ACode) {
    static constexpr char cHexa[] = "0123456789ABCDEF";
    ASortie.append(cEchappementHorsXML.data(), cEchappementHorsXML.size());
    for (int decalage = 12; decalage >= 0; decalage -= 4) ASortie += cHexa[(ACode >> decalage) & 15];
}

// The text a document is written into: appends of a few bytes each, many thousands of them,
// without the checks of a string's own appends (room is made by doubling).
class TTampon {
public:
    TTampon() { Agrandir(0); }
    void append(const char* ADebut, size_t ATaille) {
        if (ATaille > size_t(FFin - FPosition)) Agrandir(ATaille);
        std::memcpy(FPosition, ADebut, ATaille);
        FPosition += ATaille;
    }
    void append(size_t ANombre, char ACaractere) {
        if (ANombre > size_t(FFin - FPosition)) Agrandir(ANombre);
        std::memset(FPosition, ACaractere, ANombre);
        FPosition += ANombre;
    }
    void operator+=(char ACaractere) {
        if (FPosition == FFin) Agrandir(1);
        *FPosition++ = ACaractere;
    }
    void operator+=(const char* ATexte) { append(ATexte, std::strlen(ATexte)); }
    void operator+=(const std::string& ATexte) { append(ATexte.data(), ATexte.size()); }
    // The text written, once.
    std::string Texte() {
        FTexte.resize(size_t(FPosition - FTexte.data()));
        return std::move(FTexte);
    }

private:
    void Agrandir(size_t ATaille) {
        const size_t ecrits = size_t(FPosition - FTexte.data());
        FTexte.resize(std::max(FTexte.size() * 2, ecrits + ATaille + 256));
        FPosition = FTexte.data() + ecrits;
        FFin = FTexte.data() + FTexte.size();
    }

    std::string FTexte;
    char* FPosition = FTexte.data();
    char* FFin = FPosition;
};

// ACRExact: a CR of a text is written as a reference, which parsing keeps (a CR written as it
// is reads back as LF).
void Echapper(TTampon& ASortie, const xmlChar* ATexte, bool AAttribut, bool ACRExact = false) {
    if (!ATexte) return;
    for (const xmlChar* p = ATexte; *p; ++p) {
        // The characters written as they are go in one piece.
        const xmlChar* fin = p;
        while (!OctetsSpeciaux[*fin]) ++fin;
        if (fin != p) {
            ASortie.append(reinterpret_cast<const char*>(p), size_t(fin - p));
            p = fin;
            if (!*p) break;
        }
        switch (*p) {
        case '&':
            ASortie += "&amp;";
            break;
        case '<':
            ASortie += "&lt;";
            break;
        case '>':
            ASortie += AAttribut ? ">" : "&gt;";
            break;
        case '"':
            ASortie += AAttribut ? "&quot;" : "\"";
            break;
        // In an attribute these would read back as blanks.
        case '\t':
            ASortie += AAttribut ? "&#9;" : "\t";
            break;
        case '\n':
            // Parsing turns line breaks into LF: lines of text end with CR LF again when written.
            ASortie += AAttribut ? "&#10;" : (p > ATexte && p[-1] == '\r') ? "\n" : "\r\n";
            break;
        case '\r':
            ASortie += AAttribut || ACRExact ? "&#13;" : "\r";
            break;
        default:
            if (uint32_t code; const int taille = HorsXML(p, code)) {
                EcrireHorsXML(ASortie, code);
                p += taille - 1;
            } else {
                ASortie += char(*p);
            }
        }
    }
}

// Character data that takes no reference (a comment, a processing instruction, a CDATA
// section), with the characters XML cannot carry in their escaped form.
std::string SansHorsXML(std::string ATexte) {
    const auto* octets = reinterpret_cast<const xmlChar*>(ATexte.c_str());
    size_t i = 0;
    uint32_t code = 0;
    while (i < ATexte.size() && !HorsXML(octets + i, code)) ++i;
    if (i == ATexte.size()) return ATexte;
    std::string r = ATexte.substr(0, i);
    while (i < ATexte.size()) {
        if (const int taille = HorsXML(octets + i, code)) {
            EcrireHorsXML(r, code);
            i += size_t(taille);
        } else {
            r += ATexte[i++];
        }
    }
    return r;
}

std::string Octets(const xmlChar* s) {
    return s ? reinterpret_cast<const char*>(s) : "";
}

std::string FinsDeLigneCRLF(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) r += '\r';
        r += s[i];
    }
    return r;
}

class TEcrivain {
public:
    TEcrivain(bool AIndenter, bool ACRExact) : FIndenter(AIndenter), FCRExact(ACRExact) {}
    TTampon Sortie;

    void Noeud(xmlNodePtr n, int ANiveau) {
        switch (n->type) {
        case XML_ELEMENT_NODE:
            Element(n, ANiveau);
            break;
        case XML_ATTRIBUTE_NODE:
            Attribut(reinterpret_cast<xmlAttrPtr>(n));
            break;
        case XML_TEXT_NODE:
            // A value's CR is written as a reference, so that it reads back; the line breaks that
            // lay elements out are written as they are.
            Echapper(Sortie, n->content, false, FCRExact || !MiseEnPage(n));
            break;
        case XML_CDATA_SECTION_NODE: {
            // "]]>" cannot stand inside a section: it is split over two.
            std::string t = SansHorsXML(Octets(n->content));
            for (size_t p = 0; (p = t.find("]]>", p)) != std::string::npos; p += 15)
                t.replace(p, 3, "]]]]><![CDATA[>");
            Sortie += "<![CDATA[" + t + "]]>";
            break;
        }
        case XML_COMMENT_NODE:
            Sortie += "<!--" + SansHorsXML(FinsDeLigneCRLF(Octets(n->content))) + "-->";
            break;
        case XML_PI_NODE:
            Sortie += "<?" + Octets(n->name);
            if (n->content && *n->content) Sortie += " " + SansHorsXML(Octets(n->content));
            Sortie += "?>";
            break;
        case XML_ENTITY_REF_NODE:
            Sortie += "&" + Octets(n->name) + ";";
            break;
        case XML_DTD_NODE: {
            xmlBufferPtr b = xmlBufferCreate();
            xmlNodeDump(b, n->doc, n, 0, 0);
            Sortie.append(reinterpret_cast<const char*>(xmlBufferContent(b)), size_t(xmlBufferLength(b)));
            xmlBufferFree(b);
            break;
        }
        default:
            break;
        }
    }

private:
    // Blank text beside other nodes: what lays the elements out, not a value (which a blank
    // text alone in its element is, and which reading keeps).
    static bool MiseEnPage(xmlNodePtr n) { return (n->prev || n->next) && EstBlanc(n->content); }

    // The qualified name's bytes, as the library holds them.
    void Nom(xmlNodePtr n) {
        if (n->ns && n->ns->prefix) {
            Sortie += reinterpret_cast<const char*>(n->ns->prefix);
            Sortie += ':';
        }
        Sortie += reinterpret_cast<const char*>(n->name);
    }

    void Attribut(xmlAttrPtr a) {
        Sortie += ' ';
        Nom(reinterpret_cast<xmlNodePtr>(a));
        Sortie += "=\"";
        // A value of one text (the usual case) is written from its node, without a copy.
        if (xmlNodePtr t = a->children; t && !t->next && t->type == XML_TEXT_NODE) {
            Echapper(Sortie, t->content, true);
        } else {
            xmlChar* valeur = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
            Echapper(Sortie, valeur, true);
            xmlFree(valeur);
        }
        Sortie += '"';
    }

    static bool QueDesElements(xmlNodePtr n) {
        for (xmlNodePtr c = n->children; c; c = c->next)
            if (c->type != XML_ELEMENT_NODE && c->type != XML_COMMENT_NODE && c->type != XML_PI_NODE)
                return false;
        return true;
    }

    void Marge(int ANiveau) {
        Sortie += "\r\n";
        Sortie.append(size_t(ANiveau) * 2, ' ');
    }

    void Element(xmlNodePtr n, int ANiveau) {
        Sortie += '<';
        Nom(n);
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
            Sortie += ns->prefix ? " xmlns:" + Octets(ns->prefix) + "=\"" : std::string(" xmlns=\"");
            Echapper(Sortie, ns->href, true);
            Sortie += "\"";
        }
        for (xmlAttrPtr a = n->properties; a; a = a->next) Attribut(a);
        if (!n->children) {
            Sortie += "/>";
            return;
        }
        Sortie += ">";
        const bool indenter = FIndenter && QueDesElements(n);
        for (xmlNodePtr c = n->children; c; c = c->next) {
            if (indenter) Marge(ANiveau + 1);
            Noeud(c, ANiveau + 1);
        }
        if (indenter) Marge(ANiveau);
        Sortie += "</";
        Nom(n);
        Sortie += '>';
    }

    bool FIndenter;
    bool FCRExact;
};

String DeclarationLue(const std::string& ATexte, const char* AAttribut) {
    // The declared encoding of a text given as a string: the library is told it is UTF-8.
    if (ATexte.compare(0, 5, "<?xml") != 0) return {};
    const size_t fin = ATexte.find("?>");
    const std::string decl = ATexte.substr(0, fin);
    size_t p = decl.find(AAttribut);
    if (p == std::string::npos) return {};
    p = decl.find_first_of("\"'", p);
    if (p == std::string::npos) return {};
    const size_t q = decl.find(decl[p], p + 1);
    if (q == std::string::npos) return {};
    return FromUtf8(decl.substr(p + 1, q - p - 1));
}

std::string Encoder(const std::string& AUtf8, const String& AEncodage) {
    if (AEncodage.empty() || AnsiSameText(AEncodage, u"UTF-8")) return AUtf8;
    xmlCharEncodingHandlerPtr encodeur = xmlFindCharEncodingHandler(U8(AEncodage).c_str());
    if (!encodeur) ErreurDOM(Format(u"Encodage \"%s\" inconnu", AEncodage));
    xmlBufferPtr tampon = xmlBufferCreate();
    xmlOutputBufferPtr sortie = xmlOutputBufferCreateBuffer(tampon, encodeur);
    xmlOutputBufferWrite(sortie, int(AUtf8.size()), AUtf8.data());
    const int fin = xmlOutputBufferClose(sortie);
    std::string r(reinterpret_cast<const char*>(xmlBufferContent(tampon)), size_t(xmlBufferLength(tampon)));
    xmlBufferFree(tampon);
    if (fin < 0) ErreurDOM(Format(u"Le document ne peut être écrit en %s", AEncodage));
    return r;
}

} // namespace

// --- TNomXML ---

namespace {
std::atomic<uint64_t> g_NumeroNomXML{0};
}

TNomXML::TNomXML(const String& ANom) : FNom(ANom), FUtf8(U8(ANom)), FNumero(g_NumeroNomXML++) {
    VerifierNom(FNom, FUtf8);
    std::string prefixe;
    bool avecPrefixe = false;
    FSimple = FNom.find(u':') == String::npos && !EstDeclarationEspace(FNom, prefixe, avecPrefixe);
}

// --- TDonneesDocument ---

TDonneesDocument::TDonneesDocument() {
    InitialiserBibliotheque();
    Doc = xmlNewDoc(BAD_CAST "1.0");
    // Element and attribute names held once by the document, as a parsed document holds
    // them: a node made or freed copies or frees no name.
    Doc->dict = xmlDictCreate();
    Doc->_private = this;
}

TDonneesDocument::~TDonneesDocument() {
    // Nodes out of the tree first, while their documents (and their dictionaries) live; a
    // node that went back into a tree goes with it.
    std::set<xmlNodePtr> racines;
    for (xmlNodePtr n : HorsArbre)
        if (!n->parent) racines.insert(n);
    for (xmlNodePtr n : racines) xmlFreeNode(n);
    xmlFreeDoc(Doc);
    for (xmlDocPtr d : Anciens) xmlFreeDoc(d);
}

const xmlChar* TDonneesDocument::ChercherNomDict(xmlDocPtr ADoc, const TNomXML& ANom) {
    if (ADoc != Doc || !Doc->dict || ANom.Numero() >= NumerosRetenus) return nullptr;
    if (Doc->dict != DictNoms) {
        NomsDict.clear();
        DictNoms = Doc->dict;
    }
    const size_t i = size_t(ANom.Numero());
    if (i >= NomsDict.size()) NomsDict.resize(i + 1, nullptr);
    if (!NomsDict[i]) {
        NomsDict[i] = xmlDictLookup(Doc->dict, X(ANom.Utf8()), int(ANom.Utf8().size()));
        if (!NomsDict[i]) throw EOutOfMemory(u"Mémoire insuffisante");
    }
    return NomsDict[i];
}

void TDonneesDocument::Remplacer(xmlDocPtr ADoc) {
    Anciens.push_back(Doc);
    Doc = ADoc;
    Doc->_private = this;
}

// --- TNoeudXML ---

namespace {
xmlNodePtr N(void* p) {
    return static_cast<xmlNodePtr>(p);
}
bool EstAttribut(xmlNodePtr n) {
    return n->type == XML_ATTRIBUTE_NODE;
}
// A copy of the attribute (its name without namespace, its value) made by the document: its
// name is the document's own, as the document frees it (the library's copy keeps the name of
// the source's document).
xmlAttrPtr CopieAttribut(xmlAttrPtr ASource, xmlDocPtr ADoc) {
    xmlAttrPtr copie = xmlNewDocProp(ADoc, ASource->name, nullptr);
    if (!copie) return nullptr;
    copie->children = xmlDocCopyNodeList(ADoc, ASource->children);
    for (xmlNodePtr c = copie->children; c; c = c->next) {
        c->parent = reinterpret_cast<xmlNodePtr>(copie);
        copie->last = c;
    }
    return copie;
}
bool EstConteneur(xmlNodePtr n) {
    return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE || n->type == XML_DOCUMENT_FRAG_NODE;
}
} // namespace

void TNoeudXML::Verifier() const {
    if (!FNoeud) ErreurDOM(u"Noeud XML absent");
}

TTypeNoeudXML TNoeudXML::NodeType() const {
    if (!FNoeud) return ntInconnu;
    switch (N(FNoeud)->type) {
    case XML_ELEMENT_NODE:
        return ntElement;
    case XML_ATTRIBUTE_NODE:
        return ntAttribut;
    case XML_TEXT_NODE:
        return ntTexte;
    case XML_CDATA_SECTION_NODE:
        return ntCDATA;
    case XML_ENTITY_REF_NODE:
        return ntReferenceEntite;
    case XML_PI_NODE:
        return ntInstruction;
    case XML_COMMENT_NODE:
        return ntCommentaire;
    case XML_DOCUMENT_NODE:
        return ntDocument;
    case XML_DTD_NODE:
        return ntTypeDocument;
    default:
        return ntInconnu;
    }
}

String TNoeudXML::NodeName() const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        return NomQualifie(n);
    case XML_TEXT_NODE:
        return u"#text";
    case XML_CDATA_SECTION_NODE:
        return u"#cdata-section";
    case XML_COMMENT_NODE:
        return u"#comment";
    case XML_DOCUMENT_NODE:
        return u"#document";
    default:
        return DeX(n->name);
    }
}

String TNoeudXML::LocalName() const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    if (n->type != XML_ELEMENT_NODE && n->type != XML_ATTRIBUTE_NODE && n->type != XML_PI_NODE) return {};
    String nom = DeX(n->name);
    // A prefixed name given without a namespace in scope keeps its prefix in the name.
    if (const size_t p = nom.find(u':'); !n->ns && p != String::npos) return nom.substr(p + 1);
    return nom;
}

String TNoeudXML::NodeValue() const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return DeX(n->content);
    case XML_ATTRIBUTE_NODE:
        return DeXLibre(xmlNodeGetContent(n));
    default:
        return {};
    }
}

void TNoeudXML::SetNodeValue(const String& AValeur) const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        xmlNodeSetContent(n, X(U8(AValeur)));
        break;
    case XML_ATTRIBUTE_NODE: {
        auto* a = reinterpret_cast<xmlAttrPtr>(n);
        if (a->parent) {
            xmlSetNsProp(a->parent, a->ns, a->name, X(U8(AValeur)));
            break;
        }
        // Out of the tree there is no element to set it through (the library would make
        // a new attribute and leave this one as it was): its text is replaced in place.
        xmlFreeNodeList(a->children);
        a->children = a->last = xmlNewDocText(a->doc, X(U8(AValeur)));
        a->children->parent = n;
        break;
    }
    default:
        ErreurDOM(Format(u"Le noeud %s n'a pas de valeur", NodeName()));
    }
}

String TNoeudXML::Text() const {
    Verifier();
    return DeXLibre(xmlNodeGetContent(N(FNoeud)));
}

void TNoeudXML::SetText(const String& ATexte) const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    if (!EstConteneur(n)) return SetNodeValue(ATexte);
    auto& d = *FDocument.get();
    while (xmlNodePtr c = n->children) {
        xmlUnlinkNode(c);
        d.HorsArbre.push_back(c);
    }
    if (!ATexte.empty()) Lier(n, NouveauTexte(d.Doc, ATexte), nullptr);
}

String TNoeudXML::Xml() const {
    Verifier();
    if (N(FNoeud)->type == XML_DOCUMENT_NODE) return OwnerDocument().Xml();
    TEcrivain e(FDocument.get()->IndentationAuto, false);
    e.Noeud(N(FNoeud), 0);
    return FromUtf8(e.Sortie.Texte());
}

TNoeudXML TNoeudXML::ParentNode() const {
    if (!FNoeud || EstAttribut(N(FNoeud))) return {};
    return TNoeudXML(FDocument, N(FNoeud)->parent);
}

TNoeudXML TNoeudXML::FirstChild() const {
    if (!FNoeud || !EstConteneur(N(FNoeud))) return {};
    return TNoeudXML(FDocument, N(FNoeud)->children);
}

TNoeudXML TNoeudXML::LastChild() const {
    if (!FNoeud || !EstConteneur(N(FNoeud))) return {};
    return TNoeudXML(FDocument, N(FNoeud)->last);
}

TNoeudXML TNoeudXML::PreviousSibling() const {
    if (!FNoeud || EstAttribut(N(FNoeud))) return {};
    return TNoeudXML(FDocument, N(FNoeud)->prev);
}

TNoeudXML TNoeudXML::NextSibling() const {
    if (!FNoeud || EstAttribut(N(FNoeud))) return {};
    return TNoeudXML(FDocument, N(FNoeud)->next);
}

TListeNoeudsXML TNoeudXML::ChildNodes() const {
    TListeNoeudsXML r;
    for (TNoeudXML c = FirstChild(); c; c = c.NextSibling()) r.push_back(c);
    return r;
}

int32_t TNoeudXML::ChildCount() const {
    int32_t n = 0;
    for (TNoeudXML c = FirstChild(); c; c = c.NextSibling()) ++n;
    return n;
}

TDocumentXML TNoeudXML::OwnerDocument() const {
    return TDocumentXML(FDocument);
}

TNoeudXML TNoeudXML::InsertBefore(const TNoeudXML& ANoeud, const TNoeudXML& ARef) const {
    Verifier();
    ANoeud.Verifier();
    xmlNodePtr parent = N(FNoeud), noeud = N(ANoeud.FNoeud), ref = N(ARef.FNoeud);
    if (!EstConteneur(parent)) ErreurDOM(Format(u"Le noeud %s ne peut avoir d'enfant", NodeName()));
    if (ANoeud.FDocument.get() != FDocument.get() || noeud->doc != parent->doc)
        ErreurDOM(u"Le noeud inséré appartient à un autre document");
    if (!EstEnfantPossible(noeud->type))
        ErreurDOM(Format(u"Le noeud %s ne peut être inséré", ANoeud.NodeName()));
    if (ref && ref->parent != parent) ErreurDOM(u"Le noeud de référence n'est pas un enfant du parent");
    for (xmlNodePtr p = parent; p; p = p->parent)
        if (p == noeud) ErreurDOM(u"Un noeud ne peut être inséré sous lui-même");
    if (parent->type == XML_DOCUMENT_NODE) {
        if (noeud->type != XML_ELEMENT_NODE && noeud->type != XML_COMMENT_NODE && noeud->type != XML_PI_NODE)
            ErreurDOM(Format(u"Le noeud %s ne peut être placé au niveau du document", ANoeud.NodeName()));
        xmlNodePtr racine = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent));
        if (noeud->type == XML_ELEMENT_NODE && racine && racine != noeud)
            ErreurDOM(u"Le document a déjà un élément racine");
    }
    if (noeud == ref) return ANoeud;
    xmlUnlinkNode(noeud);
    Lier(parent, noeud, ref);
    return ANoeud;
}

TNoeudXML TNoeudXML::AjouterElement(const TNomXML& ANom) const {
    Verifier();
    xmlNodePtr parent = N(FNoeud);
    if (!ANom.Simple() || (parent->type != XML_ELEMENT_NODE && parent->type != XML_DOCUMENT_FRAG_NODE))
        return AppendChild(OwnerDocument().CreateElement(ANom.Nom()));
    // A new element has no children, so it cannot be an ancestor of its parent, and it goes
    // straight into the tree, which frees it.
    // The name from the dictionary is the node's own, as the dictionary frees it.
    const xmlChar* nom = FDocument.get()->NomDict(parent->doc, ANom);
    xmlNodePtr e = nom ? xmlNewDocNodeEatName(parent->doc, nullptr, const_cast<xmlChar*>(nom), nullptr)
                       : xmlNewDocNode(parent->doc, nullptr, X(ANom.Utf8()), nullptr);
    if (!e) throw EOutOfMemory(u"Mémoire insuffisante");
    Lier(parent, e, nullptr);
    return TNoeudXML(FDocument, e);
}

TNoeudXML TNoeudXML::RemoveChild(const TNoeudXML& AEnfant) const {
    Verifier();
    AEnfant.Verifier();
    xmlNodePtr enfant = N(AEnfant.FNoeud);
    if (EstAttribut(enfant) || enfant->parent != N(FNoeud))
        ErreurDOM(u"Le noeud à retirer n'est pas un enfant");
    xmlUnlinkNode(enfant);
    FDocument.get()->HorsArbre.push_back(enfant);
    return AEnfant;
}

TNoeudXML TNoeudXML::CloneNode(bool ADeep) const {
    Verifier();
    auto& d = *FDocument.get();
    xmlNodePtr n = N(FNoeud);
    if (n->type == XML_DOCUMENT_NODE) ErreurDOM(u"Le document ne peut être copié comme noeud");
    xmlNodePtr copie = EstAttribut(n) ? reinterpret_cast<xmlNodePtr>(CopieAttribut(reinterpret_cast<xmlAttrPtr>(n), n->doc))
                                      : xmlDocCopyNode(n, n->doc, ADeep ? 1 : 2);
    if (!copie) ErreurDOM(u"Copie du noeud impossible");
    d.HorsArbre.push_back(copie);
    return TNoeudXML(FDocument, copie);
}

bool TNoeudXML::HasAttribute(const String& ANom) const {
    if (!FNoeud || N(FNoeud)->type != XML_ELEMENT_NODE) return false;
    std::string prefixe;
    bool avecPrefixe;
    if (EstDeclarationEspace(ANom, prefixe, avecPrefixe))
        return TrouverDeclaration(N(FNoeud), avecPrefixe, prefixe) != nullptr;
    return TrouverAttribut(N(FNoeud), ANom) != nullptr;
}

String TNoeudXML::GetAttribute(const String& ANom) const {
    String v;
    LireAttribut(ANom, v);
    return v;
}

bool TNoeudXML::LireAttribut(const String& ANom, String& AValeur) const {
    if (!FNoeud || N(FNoeud)->type != XML_ELEMENT_NODE) return false;
    std::string prefixe;
    bool avecPrefixe;
    if (EstDeclarationEspace(ANom, prefixe, avecPrefixe)) {
        xmlNsPtr ns = TrouverDeclaration(N(FNoeud), avecPrefixe, prefixe);
        if (ns) AValeur = DeX(ns->href);
        return ns != nullptr;
    }
    xmlAttrPtr a = TrouverAttribut(N(FNoeud), ANom);
    if (a) AValeur = DeXLibre(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a)));
    return a != nullptr;
}

void TNoeudXML::SetAttribute(const String& ANom, const String& AValeur) const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    if (n->type != XML_ELEMENT_NODE) ErreurDOM(Format(u"Le noeud %s n'a pas d'attributs", NodeName()));
    const std::string nom = U8(ANom);
    VerifierNom(ANom, nom);
    const std::string valeur = U8(AValeur);
    std::string prefixe;
    bool avecPrefixe;
    if (EstDeclarationEspace(ANom, prefixe, avecPrefixe)) {
        if (xmlNsPtr ns = TrouverDeclaration(n, avecPrefixe, prefixe)) {
            xmlFree(const_cast<xmlChar*>(ns->href));
            ns->href = xmlStrdup(X(valeur));
        } else {
            xmlNewNs(n, X(valeur), avecPrefixe ? X(prefixe) : nullptr);
        }
        return;
    }
    if (xmlAttrPtr a = n->properties ? TrouverAttribut(n, ANom, nom) : nullptr) {
        xmlSetNsProp(n, a->ns, a->name, X(valeur));
        return;
    }
    const size_t deuxPoints = ANom.find(u':');
    if (deuxPoints != String::npos) {
        const std::string pre = U8(ANom.substr(0, deuxPoints)), local = U8(ANom.substr(deuxPoints + 1));
        if (xmlNsPtr ns = xmlSearchNs(n->doc, n, X(pre))) {
            xmlNewNsProp(n, ns, X(local), X(valeur));
            return;
        }
    }
    xmlNewProp(n, X(nom), X(valeur));
}

void TNoeudXML::SetAttribute(const TNomXML& ANom, const String& AValeur) const {
    Verifier();
    xmlNodePtr n = N(FNoeud);
    // A document with a type declaration may declare identifiers: the common way registers them.
    if (!ANom.Simple() || n->type != XML_ELEMENT_NODE || n->doc->intSubset || n->doc->extSubset)
        return SetAttribute(ANom.Nom(), AValeur);
    if (xmlAttrPtr a = n->properties ? TrouverAttribut(n, ANom.Nom(), ANom.Utf8()) : nullptr) {
        xmlSetNsProp(n, a->ns, a->name, X(U8(AValeur)));
        return;
    }
    NouvelAttribut(n, X(ANom.Utf8()), AValeur, FDocument.get()->NomDict(n->doc, ANom));
}

void TNoeudXML::RemoveAttribute(const String& ANom) const {
    if (!FNoeud) return;
    if (xmlAttrPtr a = TrouverAttribut(N(FNoeud), ANom)) {
        xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
        FDocument.get()->HorsArbre.push_back(reinterpret_cast<xmlNodePtr>(a));
    }
}

TListeNoeudsXML TNoeudXML::Attributes() const {
    TListeNoeudsXML r;
    if (FNoeud && N(FNoeud)->type == XML_ELEMENT_NODE)
        for (xmlAttrPtr a = N(FNoeud)->properties; a; a = a->next)
            r.push_back(TNoeudXML(FDocument, reinterpret_cast<xmlNodePtr>(a)));
    return r;
}

TListeNoeudsXML TNoeudXML::SelectNodes(const String& AXPath) const {
    Verifier();
    TCollecteurErreurs erreurs;
    xmlNodePtr n = N(FNoeud);
    xmlDocPtr doc = n->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(n) : n->doc;
    std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> contexte(xmlXPathNewContext(doc),
                                                                            xmlXPathFreeContext);
    contexte->node = n;
    // The prefixes declared where the selection starts may be used in the expression.
    if (xmlNsPtr* espaces = n->type == XML_ELEMENT_NODE ? xmlGetNsList(doc, n) : nullptr) {
        for (xmlNsPtr* e = espaces; *e; ++e)
            if ((*e)->prefix) xmlXPathRegisterNs(contexte.get(), (*e)->prefix, (*e)->href);
        xmlFree(espaces);
    }
    xmlXPathCompExprPtr expression = xmlXPathCompile(X(U8(AXPath)));
    if (!expression)
        ErreurDOM(Format(u"Expression XPath \"%s\" incorrecte : %s", AXPath, erreurs.Message(u"")));
    xmlXPathObjectPtr resultat = xmlXPathCompiledEval(expression, contexte.get());
    xmlXPathFreeCompExpr(expression);
    if (!resultat)
        ErreurDOM(Format(u"Expression XPath \"%s\" incorrecte : %s", AXPath, erreurs.Message(u"")));
    TListeNoeudsXML r;
    if (resultat->type == XPATH_NODESET && resultat->nodesetval)
        for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) {
            xmlNodePtr trouve = resultat->nodesetval->nodeTab[i];
            if (trouve->type != XML_NAMESPACE_DECL) r.push_back(TNoeudXML(FDocument, trouve));
        }
    xmlXPathFreeObject(resultat);
    return r;
}

TNoeudXML TNoeudXML::SelectSingleNode(const String& AXPath) const {
    TListeNoeudsXML r = SelectNodes(AXPath);
    return r.empty() ? TNoeudXML() : r.front();
}

// --- TDocumentXML ---

TDocumentXML TDocumentXML::Creer() {
    return TDocumentXML(TRefDocument(new TDonneesDocument));
}

TDonneesDocument& TDocumentXML::Donnees() const {
    if (!FDocument.get()) ErreurDOM(u"Document XML absent");
    return *FDocument.get();
}

TNoeudXML TDocumentXML::Node() const {
    return TNoeudXML(FDocument, Donnees().Doc);
}

TNoeudXML TDocumentXML::DocumentElement() const {
    xmlNodePtr racine = xmlDocGetRootElement(Donnees().Doc);
    return racine ? TNoeudXML(FDocument, racine) : TNoeudXML();
}

void TDocumentXML::SetDocumentElement(const TNoeudXML& AElement) const {
    AElement.Verifier();
    if (N(AElement.FNoeud)->type != XML_ELEMENT_NODE) ErreurDOM(u"L'élément racine doit être un élément");
    TNoeudXML ancien = DocumentElement();
    if (ancien == AElement) return;
    TNoeudXML document = Node();
    if (ancien) {
        // Out first, so that the new one is never a second document element.
        TNoeudXML suivant = ancien.NextSibling();
        document.RemoveChild(ancien);
        document.InsertBefore(AElement, suivant);
    } else {
        document.AppendChild(AElement);
    }
}

TNoeudXML TDocumentXML::CreateElement(const String& ANom) const {
    const std::string nom = U8(ANom);
    VerifierNom(ANom, nom);
    auto& d = Donnees();
    xmlNodePtr n = xmlNewDocNode(d.Doc, nullptr, X(nom), nullptr);
    d.HorsArbre.push_back(n);
    return TNoeudXML(FDocument, n);
}

TNoeudXML TDocumentXML::CreateTextNode(const String& ATexte) const {
    auto& d = Donnees();
    xmlNodePtr n = xmlNewDocText(d.Doc, X(U8(ATexte)));
    d.HorsArbre.push_back(n);
    return TNoeudXML(FDocument, n);
}

TNoeudXML TDocumentXML::CreateCDATASection(const String& ATexte) const {
    auto& d = Donnees();
    const std::string t = U8(ATexte);
    xmlNodePtr n = xmlNewCDataBlock(d.Doc, X(t), int(t.size()));
    d.HorsArbre.push_back(n);
    return TNoeudXML(FDocument, n);
}

TNoeudXML TDocumentXML::CreateComment(const String& ATexte) const {
    auto& d = Donnees();
    xmlNodePtr n = xmlNewDocComment(d.Doc, X(U8(ATexte)));
    d.HorsArbre.push_back(n);
    return TNoeudXML(FDocument, n);
}

TNoeudXML TDocumentXML::CreateProcessingInstruction(const String& ACible, const String& ADonnees) const {
    VerifierNom(ACible);
    auto& d = Donnees();
    xmlNodePtr n = xmlNewDocPI(d.Doc, X(U8(ACible)), ADonnees.empty() ? nullptr : X(U8(ADonnees)));
    d.HorsArbre.push_back(n);
    return TNoeudXML(FDocument, n);
}

TNoeudXML TDocumentXML::ImportNode(const TNoeudXML& ANoeud, bool ADeep) const {
    ANoeud.Verifier();
    auto& d = Donnees();
    xmlNodePtr source = N(ANoeud.FNoeud);
    if (source->type == XML_DOCUMENT_NODE) ErreurDOM(u"Le document ne peut être importé comme noeud");
    xmlNodePtr copie =
        EstAttribut(source) ? reinterpret_cast<xmlNodePtr>(CopieAttribut(reinterpret_cast<xmlAttrPtr>(source), d.Doc))
                            : xmlDocCopyNode(source, d.Doc, ADeep ? 1 : 2);
    if (!copie) ErreurDOM(u"Copie du noeud impossible");
    d.HorsArbre.push_back(copie);
    return TNoeudXML(FDocument, copie);
}

namespace {

// The characters XML cannot carry given back from their escaped form (EcrireHorsXML): false
// when the text holds none. Only the forms the writer makes are read so; any other U+FDD0 stays.
bool RestituerHorsXML(const xmlChar* ATexte, std::string& ASortie) {
    if (!ATexte) return false;
    const std::string_view texte(reinterpret_cast<const char*>(ATexte));
    size_t debut = 0, p = texte.find(cEchappementHorsXML);
    if (p == std::string_view::npos) return false;
    bool change = false;
    for (; p != std::string_view::npos; p = texte.find(cEchappementHorsXML, p + 1)) {
        uint32_t code = 0;
        size_t i = p + cEchappementHorsXML.size();
        for (; i < texte.size() && i < p + cEchappementHorsXML.size() + 4; ++i) {
            const char c = texte[i];
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) break;
            code = code << 4 | uint32_t(c <= '9' ? c - '0' : c - 'A' + 10);
        }
        const bool connu = (code > 0 && code < 0x20 && code != '\t' && code != '\n' && code != '\r') ||
                           code == 0xFDD0 || code == 0xFFFE || code == 0xFFFF;
        if (i != p + cEchappementHorsXML.size() + 4 || !connu) continue;
        ASortie.append(texte.substr(debut, p - debut));
        if (code < 0x20) {
            ASortie += char(code);
        } else {
            ASortie += '\xEF';
            ASortie += code == 0xFDD0 ? '\xB7' : '\xBF';
            ASortie += code == 0xFDD0 ? '\x90' : code == 0xFFFE ? '\xBE' : '\xBF';
        }
        debut = i;
        p = i - 1;
        change = true;
    }
    if (change) ASortie.append(texte.substr(debut));
    return change;
}

void Restituer(xmlNodePtr ANoeud) {
    for (xmlNodePtr n = ANoeud->children; n; n = n->next) {
        switch (n->type) {
        case XML_ELEMENT_NODE:
            for (xmlAttrPtr a = n->properties; a; a = a->next) Restituer(reinterpret_cast<xmlNodePtr>(a));
            Restituer(n);
            break;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
        case XML_PI_NODE:
            if (std::string t; RestituerHorsXML(n->content, t)) xmlNodeSetContent(n, X(t));
            break;
        default:
            break;
        }
    }
}

// Parses the bytes; on success the document takes the new tree, else it becomes empty and
// keeps the first error.
bool Analyser(TDonneesDocument& d, const std::string& AOctets, const char* AEncodage) {
    TCollecteurErreurs erreurs;
    d.Erreur = {};
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> contexte(xmlNewParserCtxt(),
                                                                        xmlFreeParserCtxt);
    if (!contexte) throw EOutOfMemory(u"Mémoire insuffisante");
    // No substitution of entities, no DTD loading, no validation, no network: an external
    // entity or DTD stays unread.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc =
        xmlCtxtReadMemory(contexte.get(), AOctets.data(), int(AOctets.size()), nullptr, AEncodage, options);
    const bool correct = doc && contexte->wellFormed && contexte->nsWellFormed;
    if (!correct) {
        if (doc) xmlFreeDoc(doc);
        d.Erreur = erreurs.Erreur();
        if (!erreurs.Present()) d.Erreur.Raison = u"Document XML incorrect";
        if (d.Erreur.Code == 0) d.Erreur.Code = -1;
        d.Remplacer(xmlNewDoc(BAD_CAST "1.0"));
        d.AvecDeclaration = false;
        return false;
    }
    if (!d.PreserveWhiteSpace) SupprimerBlancs(reinterpret_cast<xmlNodePtr>(doc));
    Restituer(reinterpret_cast<xmlNodePtr>(doc));
    d.Remplacer(doc);
    d.AvecDeclaration = doc->standalone != -1;
    d.Version = doc->version ? DeX(doc->version) : u"1.0";
    d.Standalone = doc->standalone == 1 ? u"yes" : doc->standalone == 0 ? u"no" : u"";
    return true;
}

} // namespace

bool TDocumentXML::LoadXML(const String& ATexte) const {
    auto& d = Donnees();
    const std::string octets = U8(ATexte);
    if (!Analyser(d, octets, "UTF-8")) return false;
    d.Encoding = DeclarationLue(octets, "encoding");
    return true;
}

bool TDocumentXML::Load(const String& ANomFichier) const {
    auto& d = Donnees();
    std::string octets;
    try {
        TFileStream fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
        const int64_t taille = fichier.Size();
        if (taille > INT32_MAX) throw EReadError(rtl_messages::SReadError);
        octets.resize(size_t(taille));
        fichier.ReadBuffer(octets.data(), int32_t(taille));
    } catch (const Exception& e) {
        d.Erreur = {-1, e.Message(), 0, 0};
        d.Remplacer(xmlNewDoc(BAD_CAST "1.0"));
        d.AvecDeclaration = false;
        return false;
    }
    return LoadOctets(octets);
}

bool TDocumentXML::LoadOctets(const std::string& AOctets) const {
    return LoadOctets(AOctets, String());
}

bool TDocumentXML::LoadOctets(const std::string& AOctets, const String& AEncodage) const {
    auto& d = Donnees();
    std::string encodage = U8(AEncodage);
    const bool marque = AOctets.starts_with("\xEF\xBB\xBF") || AOctets.starts_with("\xFF\xFE") ||
                        AOctets.starts_with("\xFE\xFF");
    if (!encodage.empty()) {
        xmlCharEncodingHandlerPtr gestionnaire =
            marque ? nullptr : xmlFindCharEncodingHandler(encodage.c_str());
        if (!gestionnaire)
            encodage.clear();
        else
            xmlCharEncCloseFunc(gestionnaire);
    }
    if (!Analyser(d, AOctets, encodage.empty() ? nullptr : encodage.c_str())) return false;
    d.Encoding = d.Doc->encoding ? DeX(d.Doc->encoding) : String();
    return true;
}

const TErreurAnalyseXML& TDocumentXML::ParseError() const {
    return Donnees().Erreur;
}
bool TDocumentXML::PreserveWhiteSpace() const {
    return Donnees().PreserveWhiteSpace;
}
void TDocumentXML::SetPreserveWhiteSpace(bool AValeur) const {
    Donnees().PreserveWhiteSpace = AValeur;
}
bool TDocumentXML::IndentationAuto() const {
    return Donnees().IndentationAuto;
}
void TDocumentXML::SetIndentationAuto(bool AValeur) const {
    Donnees().IndentationAuto = AValeur;
}
bool TDocumentXML::AvecDeclaration() const {
    return Donnees().AvecDeclaration;
}
String TDocumentXML::Version() const {
    return Donnees().Version;
}
String TDocumentXML::Encoding() const {
    return Donnees().Encoding;
}
String TDocumentXML::Standalone() const {
    return Donnees().Standalone;
}

void TDocumentXML::SetDeclaration(const String& AVersion, const String& AEncoding,
                                  const String& AStandalone) const {
    auto& d = Donnees();
    d.AvecDeclaration = true;
    d.Version = AVersion.empty() ? u"1.0" : AVersion;
    d.Encoding = AEncoding;
    d.Standalone = AStandalone;
}

void TDocumentXML::SupprimerDeclaration() const {
    Donnees().AvecDeclaration = false;
}

namespace {
std::string Ecrire(const TDonneesDocument& d, bool ACRExact = false) {
    TEcrivain e(d.IndentationAuto, ACRExact);
    if (d.AvecDeclaration) {
        e.Sortie += "<?xml version=\"" + U8(d.Version) + "\"";
        if (!d.Encoding.empty()) e.Sortie += " encoding=\"" + U8(d.Encoding) + "\"";
        if (!d.Standalone.empty()) e.Sortie += " standalone=\"" + U8(d.Standalone) + "\"";
        e.Sortie += "?>\r\n";
    }
    for (xmlNodePtr n = d.Doc->children; n; n = n->next) {
        e.Noeud(n, 0);
        e.Sortie += "\r\n";
    }
    return e.Sortie.Texte();
}
} // namespace

String TDocumentXML::Xml() const {
    return FromUtf8(Ecrire(Donnees()));
}

String TDocumentXML::XmlExact() const {
    return FromUtf8(Ecrire(Donnees(), true));
}

std::string TDocumentXML::XmlExactUtf8() const {
    return Ecrire(Donnees(), true);
}

std::string TDocumentXML::XmlOctets() const {
    const auto& d = Donnees();
    return Encoder(Ecrire(d), d.AvecDeclaration ? d.Encoding : String());
}

void TDocumentXML::Save(const String& ANomFichier) const {
    const std::string octets = XmlOctets();
    // Documents hold settings: a new file is the owner's alone. Saved again unchanged, the
    // file is left as it is.
    if (!platform::ReplaceFileContentIfChanged(U8(ANomFichier), octets.data(), octets.size(), 0600))
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, ANomFichier, SysErrorMessage(errno)));
}

bool TDocumentXML::ValiderSchema(const String& AFichierSchema, TErreurAnalyseXML& AErreur) const {
    const auto& d = Donnees();
    std::string schema;
    {
        TFileStream fichier(AFichierSchema, fmOpenRead | fmShareDenyWrite);
        const int64_t taille = fichier.Size();
        if (taille > INT32_MAX) throw EReadError(rtl_messages::SReadError);
        schema.resize(size_t(taille));
        fichier.ReadBuffer(schema.data(), int32_t(taille));
    }
    TCollecteurErreurs erreurs;
    xmlSchemaParserCtxtPtr analyseur = xmlSchemaNewMemParserCtxt(schema.data(), int(schema.size()));
    xmlSchemaSetParserStructuredErrors(analyseur, &TCollecteurErreurs::Recevoir, &erreurs);
    xmlSchemaPtr s = xmlSchemaParse(analyseur);
    xmlSchemaFreeParserCtxt(analyseur);
    if (!s) ErreurDOM(Format(u"Schéma \"%s\" incorrect : %s", AFichierSchema, erreurs.Message(u"")));
    TCollecteurErreurs erreursValidation;
    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(validation, &TCollecteurErreurs::Recevoir, &erreursValidation);
    const int r = xmlSchemaValidateDoc(validation, d.Doc);
    xmlSchemaFreeValidCtxt(validation);
    xmlSchemaFree(s);
    if (r < 0) ErreurDOM(Format(u"Validation impossible : %s", erreursValidation.Message(u"")));
    AErreur = erreursValidation.Erreur();
    if (r > 0 && !erreursValidation.Present()) AErreur = {r, u"Document non valide", 0, 0};
    return r == 0;
}

bool CaractereHorsXML(char16_t ACaractere) {
    return (ACaractere < 0x20 && ACaractere != u'\t' && ACaractere != u'\n' && ACaractere != u'\r') ||
           ACaractere == 0xFDD0 || ACaractere == 0xFFFE || ACaractere == 0xFFFF;
}

char16_t CaractereHorsXMLEcrit(StringView ATexte, size_t APosition) {
    if (APosition + 5 > ATexte.size() || ATexte[APosition] != 0xFDD0) return 0;
    uint32_t code = 0;
    for (size_t i = APosition + 1; i < APosition + 5; ++i) {
        const char16_t c = ATexte[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return 0;
        code = code << 4 | uint32_t(c <= u'9' ? c - u'0' : c - u'A' + 10);
    }
    return code != 0 && CaractereHorsXML(char16_t(code)) ? char16_t(code) : 0;
}

void AjouterCaractereHorsXML(String& ATexte, char16_t ACaractere) {
    std::string e;
    EcrireHorsXML(e, ACaractere);
    ATexte += FromUtf8(e);
}
