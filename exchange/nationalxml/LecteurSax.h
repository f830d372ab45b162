#pragma once
// The SAX reader of the national XML files, on libxml2's SAX2 interface, and the utilities
// that hand one out. The files come from outside: the reader never loads a document type
// (any DTD is a fatal error, so no entity can be declared, expanded or fetched), never opens
// the network, and stops with a fatal error at the first of its limits (static settings a
// caller may change): the file's size, the elements nested, the characters of one text, the
// attributes of one element.
// A fatal error is kept by the error handler and raised by Parser as ESaxParseException;
// so is a parse the library halts on bytes its decoder cannot read, at any point of the file
// (the byte told); an exception a content handler raises (EAbort among them) stops the parse
// and passes. Attribute values are handed on as their characters ("&amp;" as "&").

#include "exchange/nationalxml/TraitementSax.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

// The start tags of a file by element name (as written, in its bytes).
using TNombresParElement = std::unordered_map<std::string, int32_t>;

class TLecteurSax {
public:
    // Bytes of one file at most.
    static inline int64_t TailleMaximaleFichier = int64_t(256) << 20;
    // Elements open at once at most.
    static inline int32_t ProfondeurMaximale = 256;
    // Characters of one text (between two tags) at most.
    static inline int32_t LongueurMaximaleTexte = 1 << 20;
    // Attributes of one element at most: a national file's elements carry a few.
    static inline int32_t AttributsMaximum = 256;
    // Distinct element names CompterNoeuds counts at most: a hostile file of ever new names
    // holds no more memory.
    static constexpr size_t NomsComptesMaximum = 4096;

    // The handler may change while the parse runs: every event goes to the current one.
    void SetContentHandler(TTraitementSax* AHandler) { FContenu = AHandler; }
    TTraitementSax* ContentHandler() const { return FContenu; }
    void SetErrorHandler(TGestionnaireErreurSax* AHandler) { FErreurs = AHandler; }
    TGestionnaireErreurSax* ErrorHandler() const { return FErreurs; }

    // Parses the file: ESaxParseException for a file that cannot be read, is over a limit or
    // is no well-formed XML (the error handler receives it first).
    void Parser(const String& AChemin);
    // The same over bytes in memory (a reply received), under the same limits.
    void ParserOctets(const std::string& AOctets);

    // The elements and their attributes (1 plus its attributes per element, as TCompteurNoeuds
    // counts them) by a scan of the file's bytes, without a parse: the same figure on every
    // well-formed file, a rough one on another (which the parse refuses); 0 for a file that
    // cannot be read. A file whose markup is not in ASCII bytes (UTF-16, UCS-4) is parsed.
    // AParElement, when given, receives the start tags of each element name of the scan (left
    // empty for a file that is parsed); names longer than 64 bytes, and names first met after
    // 4,096 others, are not counted. AAttributsMax, when given, receives the most attributes
    // one start tag of the scan carries (0 for a file that is parsed): a caller refuses a file
    // over AttributsMaximum before the parse spends its time on a flood of them.
    static int32_t CompterNoeuds(const String& AChemin, TNombresParElement* AParElement = nullptr,
                                 int32_t* AAttributsMax = nullptr);
    // While Parser runs, the number of that parse (no other parse of the process has it), else 0.
    // The element names handed to the content handler during one parse keep their address and
    // their text until it ends: a handler may find a name of the parse again by its address.
    uint64_t AnalyseEnCours() const { return FAnalyse; }

private:
    friend struct TLecteurSaxEvenements;
    // The parse of the bytes ALire hands out, a block at a time (fewer than asked at the end);
    // with AEncodage ("UTF-8", "WINDOWS-1252", or "UTF-16" as the first bytes tell), read in it
    // whatever encoding the declaration names.
    void Analyser(const std::function<size_t(char*, size_t)>& ALire, const char* AEncodage = nullptr);
    TTraitementSax* FContenu = nullptr;
    TGestionnaireErreurSax* FErreurs = nullptr;
    uint64_t FAnalyse = 0;
};

// The one SAX reader vendor: the system asks for it by its generic name.
class TUtilitairesSAX {
public:
    static constexpr const char16_t* VendeurGenerique = u"MSXML";
    // What the generic name stands for here.
    static constexpr const char16_t* VendeurEffectif = u"libxml2";

    // A new reader of the vendor; null with "%s n'est pas installé" for another name.
    static std::unique_ptr<TLecteurSax> GetXMLReader(const String& AVendor, String& AMessage);
    // The name of the file's first element, empty when the file has none or cannot be read;
    // AReader, or else one of the generic vendor.
    static void NoeudRacine(const String& AFile, String& AMessageErreur, String& ANoeud,
                            TLecteurSax* AReader);
};

namespace lecteur_sax_messages {
inline constexpr const char16_t* RS_NonInstalle = u"%s n'est pas installé";
inline constexpr const char16_t* RS_FichierIlisible = u"Le fichier %s ne peut pas être lu";
inline constexpr const char16_t* RS_FichierTropGros = u"Le fichier dépasse la taille admise (%d octets)";
inline constexpr const char16_t* RS_DTDRefusee = u"Une déclaration de type de document n'est pas admise";
inline constexpr const char16_t* RS_EntiteRefusee = u"L'entité %s n'est pas admise";
inline constexpr const char16_t* RS_TropProfond = u"Plus de %d éléments imbriqués";
inline constexpr const char16_t* RS_TexteTropLong = u"Un texte dépasse %d caractères";
inline constexpr const char16_t* RS_TropDAttributs = u"Un élément porte plus de %d attributs";
inline constexpr const char16_t* RS_OctetsIllisibles =
    u"Le fichier ne se lit pas dans son encodage (%s) à partir de l'octet %d";
} // namespace lecteur_sax_messages
