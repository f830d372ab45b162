#include "exchange/echangenational/XMLReader.h"

#include "exchange/echangenational/ArticleImportExport.h"
#include "exchange/echangenational/DialoguesSTS.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ControleUtf8.h"
#include "host/ParametresProcessus.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace echange_national {

TLimitesDocumentSTS TReglagesLectureSTS::Limites;
String TReglagesLectureSTS::DossierSchemas;

namespace {

using namespace messages_lecteur_sts;

String DeXml(const xmlChar* ATexte) {
    if (!ATexte) return String();
    const std::string_view octets(reinterpret_cast<const char*>(ATexte));
    // Most of a document's texts are plain ASCII, whose UTF-8 bytes are their characters: they
    // are widened in one pass instead of decoded character by character.
    if (std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return String(octets.begin(), octets.end());
    return FromUtf8(octets);
}

// What the bounded parse keeps: the limits, the depth reached, the length of the text being
// read, and why it was stopped.
struct TEtatAnalyse {
    const TLimitesDocumentSTS* Limites;
    int32_t Profondeur = 0;
    uint64_t Texte = 0;
    String Refus{};
};

TEtatAnalyse& Etat(void* AContexte) {
    return *static_cast<TEtatAnalyse*>(static_cast<xmlParserCtxtPtr>(AContexte)->_private);
}

void Refuser(void* AContexte, const String& ARaison) {
    TEtatAnalyse& e = Etat(AContexte);
    if (e.Refus.empty()) e.Refus = ARaison;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(AContexte));
}

// No document type: the parse stops at its name, before its internal subset is read.
void SansTypeDocument(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
    Refuser(AContexte, u"déclaration de type de document refusée");
}

void DebutElement(void* AContexte, const xmlChar* ALocal, const xmlChar* APrefixe, const xmlChar* AURI,
                  int ANbEspaces, const xmlChar** AEspaces, int ANbAttributs, int ANbDefauts,
                  const xmlChar** AAttributs) {
    TEtatAnalyse& e = Etat(AContexte);
    e.Texte = 0;
    if (++e.Profondeur > e.Limites->ProfondeurMaximale) {
        Refuser(AContexte, Format(u"plus de %d niveaux d'éléments", e.Limites->ProfondeurMaximale));
        return;
    }
    // Attribute values come as (localname, prefix, URI, value, end) quintuples.
    for (int i = 0; i < ANbAttributs; ++i)
        if (uint64_t(AAttributs[5 * i + 4] - AAttributs[5 * i + 3]) > e.Limites->LongueurMaximaleTexte) {
            Refuser(AContexte, u"valeur d'attribut trop longue");
            return;
        }
    xmlSAX2StartElementNs(AContexte, ALocal, APrefixe, AURI, ANbEspaces, AEspaces, ANbAttributs, ANbDefauts,
                          AAttributs);
}

void FinElement(void* AContexte, const xmlChar* ALocal, const xmlChar* APrefixe, const xmlChar* AURI) {
    TEtatAnalyse& e = Etat(AContexte);
    e.Texte = 0;
    --e.Profondeur;
    xmlSAX2EndElementNs(AContexte, ALocal, APrefixe, AURI);
}

bool TexteAdmis(void* AContexte, int ALongueur) {
    TEtatAnalyse& e = Etat(AContexte);
    e.Texte += uint64_t(ALongueur);
    if (e.Texte <= e.Limites->LongueurMaximaleTexte) return true;
    Refuser(AContexte, u"texte trop long");
    return false;
}

void Caracteres(void* AContexte, const xmlChar* ATexte, int ALongueur) {
    if (TexteAdmis(AContexte, ALongueur)) xmlSAX2Characters(AContexte, ATexte, ALongueur);
}

void BlocCDATA(void* AContexte, const xmlChar* ATexte, int ALongueur) {
    if (TexteAdmis(AContexte, ALongueur)) xmlSAX2CDataBlock(AContexte, ATexte, ALongueur);
}

// An entity reference outside any declaration can only name an undeclared entity: refused.
xmlEntityPtr EntiteRefusee(void* AContexte, const xmlChar*) {
    Refuser(AContexte, u"entité refusée");
    return nullptr;
}

struct TLibererDocument {
    void operator()(xmlDocPtr ADocument) const { xmlFreeDoc(ADocument); }
};
using TDocumentLibxml = std::unique_ptr<xmlDoc, TLibererDocument>;

// The encoding the XML declaration at the very start of the bytes names, as written; empty
// without one.
std::string_view EncodageDeclare(std::string_view AOctets) {
    const size_t finDeclaration = AOctets.find("?>");
    if (!AOctets.starts_with("<?xml") || finDeclaration == std::string_view::npos) return {};
    const std::string_view declaration = AOctets.substr(0, finDeclaration);
    size_t i = declaration.find(" encoding");
    if (i == std::string_view::npos) return {};
    i += 9;
    const auto blancs = [&] {
        while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t' ||
                                          declaration[i] == '\r' || declaration[i] == '\n'))
            ++i;
    };
    blancs();
    if (i >= declaration.size() || declaration[i] != '=') return {};
    ++i;
    blancs();
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) return {};
    const size_t fin = declaration.find(declaration[i], i + 1);
    return fin == std::string_view::npos ? std::string_view() : declaration.substr(i + 1, fin - i - 1);
}

bool EstISO885915(std::string_view ANom) {
    constexpr std::string_view nom = "ISO-8859-15";
    return ANom.size() == nom.size() &&
           std::equal(ANom.begin(), ANom.end(), nom.begin(), [](char a, char b) { return std::toupper(uint8_t(a)) == b; });
}

// The bytes of an ISO-8859-15 document (the national system's) in UTF-8, as libxml2 would
// convert them through iconv, several times slower and into a buffer of its own grown as it
// goes; false, nothing made, for a document holding a NUL, which the parse of the converted
// bytes would take for their end.
bool UTF8DepuisISO885915(std::string_view AOctets, std::string& AUtf8) {
    if (AOctets.find('\0') != std::string_view::npos) return false;
    // The eight characters that differ from Latin-1's, at A4 A6 A8 B4 B8 BC BD BE.
    const auto point = [](uint8_t AOctet) -> char32_t {
        switch (AOctet) {
        case 0xA4: return U'\u20AC';
        case 0xA6: return U'\u0160';
        case 0xA8: return U'\u0161';
        case 0xB4: return U'\u017D';
        case 0xB8: return U'\u017E';
        case 0xBC: return U'\u0152';
        case 0xBD: return U'\u0153';
        case 0xBE: return U'\u0178';
        default: return AOctet;
        }
    };
    // Two bytes for each character past ASCII, three for the euro sign.
    size_t taille = AOctets.size();
    for (const char c : AOctets) taille += size_t(uint8_t(c) >> 7) + size_t(uint8_t(c) == 0xA4);
    AUtf8.resize(taille);
    char* sortie = AUtf8.data();
    const char* entree = AOctets.data();
    const char* const fin = entree + AOctets.size();
    while (entree < fin) {
        // Eight bytes of ASCII at a time, as they are.
        uint64_t mot;
        if (fin - entree >= 8 && (std::memcpy(&mot, entree, 8), (mot & 0x8080808080808080ull) == 0)) {
            std::memcpy(sortie, entree, 8);
            entree += 8;
            sortie += 8;
            continue;
        }
        const auto octet = uint8_t(*entree++);
        if (octet < 0x80) {
            *sortie++ = char(octet);
            continue;
        }
        const char32_t p = point(octet);
        if (p < 0x800) {
            *sortie++ = char(0xC0 | (p >> 6));
        } else {
            *sortie++ = char(0xE0 | (p >> 12));
            *sortie++ = char(0x80 | ((p >> 6) & 0x3F));
        }
        *sortie++ = char(0x80 | (p & 0x3F));
    }
    return true;
}

// The tree of the bytes, or none with the reason.
TDocumentLibxml Analyser(const std::string& AOctets, const TLimitesDocumentSTS& ALimites, String& ARaison) {
    if (AOctets.size() > size_t(INT32_MAX)) {
        ARaison = u"document trop volumineux";
        return nullptr;
    }
    // A document of the national system is parsed from its UTF-8 conversion, its declaration's
    // encoding then ignored; any other as it comes.
    // Behind the mark of UTF-8 a text editor writes first, the declaration of a document saved
    // again as UTF-8.
    const bool marque = std::string_view(AOctets).starts_with("\xEF\xBB\xBF");
    const std::string_view encodage = EncodageDeclare(std::string_view(AOctets).substr(marque ? 3 : 0));
    std::string converti;
    // Bytes that all form UTF-8, some beyond ASCII, under that declaration: a document saved
    // again as UTF-8 by a text editor or a spreadsheet program, whose accented letters would each
    // become two characters converted as ISO-8859-15 (no text of that encoding is only such pairs).
    const bool dejaUTF8 = EstISO885915(encodage) && AOctets.find('\0') == std::string::npos &&
                          EstUtf8AuDelaDAscii(AOctets);
    const bool utf8 = dejaUTF8 || (!marque && EstISO885915(encodage) && UTF8DepuisISO885915(AOctets, converti) &&
                                   converti.size() <= size_t(INT32_MAX));
    const std::string& lus = utf8 && !dejaUTF8 ? converti : AOctets;
    xmlParserCtxtPtr contexte = xmlCreateMemoryParserCtxt(lus.data(), int(lus.size()));
    if (!contexte) {
        ARaison = u"mémoire insuffisante";
        return nullptr;
    }
    TEtatAnalyse etat{&ALimites};
    contexte->_private = &etat;
    // No substitution of entities, no DTD loaded, no network, no huge mode: libxml2's own limits
    // hold beside the ones above. Errors are kept, not printed. The tree is only read: a short
    // text (most fields are codes and numbers) lies in its node instead of a block of its own.
    xmlCtxtUseOptions(contexte, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT |
                                    (utf8 ? XML_PARSE_IGNORE_ENC : 0));
    xmlSAXHandlerPtr sax = contexte->sax;
    sax->internalSubset = &SansTypeDocument;
    sax->externalSubset = &SansTypeDocument;
    sax->getEntity = &EntiteRefusee;
    sax->getParameterEntity = &EntiteRefusee;
    sax->startElementNs = &DebutElement;
    sax->endElementNs = &FinElement;
    sax->characters = &Caracteres;
    sax->cdataBlock = &BlocCDATA;
    sax->reference = nullptr;
    xmlParseDocument(contexte);
    TDocumentLibxml document(contexte->myDoc);
    contexte->myDoc = nullptr;
    // The encoding the document names, as the parse of its own bytes records it.
    if (utf8 && document && !document->encoding)
        document->encoding = xmlStrndup(reinterpret_cast<const xmlChar*>(encodage.data()), int(encodage.size()));
    const bool bien = contexte->wellFormed && etat.Refus.empty();
    if (!bien) {
        if (!etat.Refus.empty()) {
            ARaison = etat.Refus;
        } else {
            const xmlErrorPtr erreur = xmlCtxtGetLastError(contexte);
            ARaison = erreur && erreur->message ? Trim(FromUtf8(erreur->message)) : String(u"document XML incorrect");
            if (erreur && erreur->line > 0) ARaison += Format(u" (ligne %d)", erreur->line);
        }
        document.reset();
    }
    contexte->_private = nullptr;
    xmlFreeParserCtxt(contexte);
    return document;
}

// The first validation error of the document against the schema's bytes; true when valid.
struct TCollecteErreurs {
    String Message;
    int32_t Ligne = 0;
    static void Recevoir(void* AUtilisateur, xmlErrorPtr AErreur) {
        auto* c = static_cast<TCollecteErreurs*>(AUtilisateur);
        if (!c->Message.empty() || !AErreur || AErreur->level < XML_ERR_ERROR) return;
        c->Message = AErreur->message ? Trim(FromUtf8(AErreur->message)) : String(u"erreur");
        c->Ligne = AErreur->line;
    }
};

bool LireFichier(const String& AChemin, uint64_t AMaximum, std::string& AOctets, String& ARaison) {
    const std::string chemin = ToUtf8(AChemin);
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) {
        ARaison = FromUtf8(std::strerror(errno));
        return false;
    }
    struct stat s{};
    if (fstat(fileno(f), &s) != 0 || !S_ISREG(s.st_mode)) {
        std::fclose(f);
        ARaison = u"ce n'est pas un fichier";
        return false;
    }
    if (uint64_t(s.st_size) > AMaximum) {
        std::fclose(f);
        ARaison = Format(RS_FichierTropGrand, ExtractFileName(AChemin), IntToStr(int64_t(s.st_size)),
                         IntToStr(int64_t(AMaximum)));
        return false;
    }
    // Read to its end, bounded again: a file that grows meanwhile is refused too. Its size made
    // room for at once, not doubled as its pieces come.
    AOctets.clear();
    AOctets.reserve(size_t(s.st_size));
    char tampon[65536];
    size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) {
        AOctets.append(tampon, lus);
        if (uint64_t(AOctets.size()) > AMaximum) {
            std::fclose(f);
            ARaison = Format(RS_FichierTropGrand, ExtractFileName(AChemin), IntToStr(int64_t(AOctets.size())),
                             IntToStr(int64_t(AMaximum)));
            return false;
        }
    }
    std::fclose(f);
    return true;
}

bool EstElement(const xmlNode* ANoeud) {
    return ANoeud && ANoeud->type == XML_ELEMENT_NODE;
}

const char* Nom(const xmlNode* ANoeud) {
    return reinterpret_cast<const char*>(ANoeud->name);
}

// Every element and attribute below the node: the progress range.
int32_t NombreNoeuds(const xmlNode* ANoeud) {
    int32_t n = 0;
    std::vector<const xmlNode*> pile{ANoeud};
    while (!pile.empty()) {
        const xmlNode* e = pile.back();
        pile.pop_back();
        for (const xmlAttr* a = e->properties; a; a = a->next) ++n;
        for (const xmlNode* c = e->children; c; c = c->next)
            if (EstElement(c)) {
                ++n;
                pile.push_back(c);
            }
    }
    return n;
}

String TexteDe(xmlNode* ANoeud) {
    // Most fields hold one text node: read where it lies, without the copy of a concatenation.
    if (const xmlNode* seul = ANoeud->children; seul && !seul->next && seul->type == XML_TEXT_NODE)
        return DeXml(seul->content);
    xmlChar* contenu = xmlNodeGetContent(ANoeud);
    String texte = DeXml(contenu);
    xmlFree(contenu);
    return texte;
}

String TexteDe(xmlAttr* AAttribut) {
    if (const xmlNode* seul = AAttribut->children; seul && !seul->next && seul->type == XML_TEXT_NODE)
        return DeXml(seul->content);
    xmlChar* contenu = xmlNodeListGetString(AAttribut->doc, AAttribut->children, 1);
    String texte = DeXml(contenu);
    xmlFree(contenu);
    return texte;
}

TDateTime DateDuFichier(const String& AChemin) {
    struct stat s{};
    if (stat(ToUtf8(AChemin).c_str(), &s) != 0) return TDateTime();
    std::tm t{};
    const time_t quand = s.st_mtime;
    localtime_r(&quand, &t);
    return EncodeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0);
}

} // namespace

_xmlDoc* AnalyserDocumentSTS(const std::string& AOctets, String& ARaison) {
    return Analyser(AOctets, TReglagesLectureSTS::Limites, ARaison).release();
}

bool LireFichierSTS(const String& AChemin, std::string& AOctets, String& ARaison) {
    return LireFichier(AChemin, TReglagesLectureSTS::Limites.TailleMaximaleFichier, AOctets, ARaison);
}

String TReglagesLectureSTS::CheminSchema(TypeSchemaImportExport ASchema) {
    String dossier = DossierSchemas;
    if (dossier.empty()) {
        dossier = CheminExecutable();
        const size_t barre = dossier.find_last_of(u'/');
        dossier = (barre == String::npos ? String() : dossier.substr(0, barre + 1)) + u"schema";
    }
    if (!dossier.empty() && dossier.back() != u'/') dossier += u'/';
    return dossier + (ASchema == sieTlxVersSTS ? u"tlx_sts.xsd" : u"sts_tlx.xsd");
}

TXMLReader::TXMLReader(TImportExport* AImportExport, TXMLReader* AReaderPere, TypeArticle AArticleType,
                       TTableImportExport* AOwnerTable)
    : FImportExport(AImportExport), FOwnerTable(AOwnerTable), FArticleType(AArticleType),
      FRacine(AReaderPere ? AReaderPere->FRacine : this) {
    FReaderPere = AReaderPere;
    FBalises = &FRacine->BalisesDuType(AArticleType);
}

const TXMLReader::TBalisesNiveau& TXMLReader::BalisesDuType(TypeArticle AArticleType) {
    std::unique_ptr<TBalisesNiveau>& balises = FBalisesParType[AArticleType];
    if (balises) return *balises;
    balises = std::make_unique<TBalisesNiveau>();
    balises->Champs = std::make_unique<TListeAssociationsIDChampNomBalise>(FImportExport, AArticleType);
    if (TListeAssociationsCleBase* elements = FImportExport ? FImportExport->GetListeAssociationsCleBase() : nullptr)
        for (int32_t i = 0; i < elements->GetNombrePourType(AArticleType); ++i) {
            TAssociationCleBase* info = elements->GetInfoBalisePourType(AArticleType, i);
            balises->Entrees.emplace_back(ToUtf8(info->FNom), info);
        }
    return *balises;
}

TXMLReader::~TXMLReader() {
    if (FArticleTrans) FArticleTrans->Recycler();
}

void TXMLReader::Lire(const String& AChemin, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    std::string octets;
    String raison;
    if (!LireFichier(AChemin, TReglagesLectureSTS::Limites.TailleMaximaleFichier, octets, raison)) {
        AErreur = ErreurSTS(raison.starts_with(u"Le fichier ") ? raison
                                                              : Format(RS_FichierIllisible, ExtractFileName(AChemin), raison),
                            statut_sts::ErreurAffichee);
        return;
    }
    if (FImportExport) FImportExport->FDateFichier = DateDuFichier(AChemin);
    LireOctets(octets, ExtractFileName(AChemin), AErreur);
}

void TXMLReader::LireOctets(const std::string& AOctets, const String& ANom, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (uint64_t(AOctets.size()) > TReglagesLectureSTS::Limites.TailleMaximaleFichier) {
        AErreur = ErreurSTS(Format(RS_FichierTropGrand, ANom, IntToStr(int64_t(AOctets.size())),
                                   IntToStr(int64_t(TReglagesLectureSTS::Limites.TailleMaximaleFichier))),
                            statut_sts::ErreurAffichee);
        return;
    }
    String raison;
    TDocumentLibxml document = Analyser(AOctets, TReglagesLectureSTS::Limites, raison);
    xmlNodePtr racine = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!racine) {
        AErreur = ErreurSTS(Format(RS_DocumentIncorrect, ANom, raison.empty() ? String(u"document vide") : raison),
                            statut_sts::ErreurAffichee);
        return;
    }
    VerifierRacine(racine, AErreur);
    if (AErreur) return;
    // The schema is the program's own, whatever the document names.
    const TypeSchemaImportExport schema = FImportExport ? FImportExport->GetSchemaImportExport() : sieSTSVersTlx;
    const String cheminSchema = TReglagesLectureSTS::CheminSchema(schema);
    std::string octetsSchema;
    if (!LireFichier(cheminSchema, 4u << 20, octetsSchema, raison)) {
        AErreur = ErreurSTS(Format(RS_SchemaIllisible, cheminSchema, raison), statut_sts::ErreurAffichee);
        return;
    }
    TCollecteErreurs erreursSchema;
    xmlSchemaParserCtxtPtr analyseur = xmlSchemaNewMemParserCtxt(octetsSchema.data(), int(octetsSchema.size()));
    xmlSchemaSetParserStructuredErrors(analyseur, &TCollecteErreurs::Recevoir, &erreursSchema);
    xmlSchemaPtr s = xmlSchemaParse(analyseur);
    xmlSchemaFreeParserCtxt(analyseur);
    if (!s) {
        AErreur = ErreurSTS(Format(RS_SchemaIllisible, cheminSchema, erreursSchema.Message), statut_sts::ErreurAffichee);
        return;
    }
    TCollecteErreurs erreurs;
    xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(validation, &TCollecteErreurs::Recevoir, &erreurs);
    const int r = xmlSchemaValidateDoc(validation, document.get());
    xmlSchemaFreeValidCtxt(validation);
    xmlSchemaFree(s);
    if (r != 0) {
        AErreur = ErreurSTS(Format(RS_SchemaNonRespecte, ANom, ExtractFileName(cheminSchema),
                                   erreurs.Message.empty() ? String(u"document non valide") : erreurs.Message,
                                   erreurs.Ligne),
                            statut_sts::ErreurAffichee);
        return;
    }
    if (FImportExport)
        if (TEcranPatienceSTS* ecran = FImportExport->Dialogues()->EcranPatience()) {
            ecran->Maximum = NombreNoeuds(racine);
            ecran->Position = 0;
        }
    LireXML(racine, false, AErreur, nullptr);
    if (!AErreur && FImportExport)
        if (TEcranPatienceSTS* ecran = FImportExport->Dialogues()->EcranPatience()) ecran->Position = ecran->Maximum;
}

void TXMLReader::VerifierRacine(xmlNode* ANoeud, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const auto& [nom, info] : FBalises->Entrees)
        if (info->FType == TN_NoeudRacine && nom == Nom(ANoeud)) return;
    String message;
    if (FQueryMessageErreurMauvaisFichier) FQueryMessageErreurMauvaisFichier(DeXml(ANoeud->name), message);
    AErreur = ErreurSTS(message.empty() ? String(RS_MauvaisFichier) : message, statut_sts::ErreurAffichee);
}

TypeNoeud TXMLReader::ClasserNoeud(const char* ANom, TAssociationCleBase*& AInfo, int32_t& AChamp) const {
    AInfo = nullptr;
    AChamp = -1;
    // Measured once: a name of another length is told apart without reading it.
    const std::string_view cherche(ANom);
    for (const auto& [nom, info] : FBalises->Entrees)
        if (nom == cherche) {
            AInfo = info;
            return info->FType;
        }
    AChamp = FBalises->Champs->GetIdUtf8(cherche);
    return AChamp >= 0 ? TN_NoeudChamp : TN_Aucun;
}

void TXMLReader::LireXML(xmlNode* ANoeud, bool ALireAttributs, ComPtr<IErreurStatut>& AErreur,
                         std::vector<TTableEnAttente>* AEnAttente) {
    AErreur = nullptr;
    if (FOwnerTable && FImportExport && FImportExport->EstUneTableAFiltrer(FOwnerTable->ClassType())) return;
    try {
        if (ALireAttributs)
            for (xmlAttr* a = ANoeud->properties; a; a = a->next) {
                FImportExport->PatienceStepIt();
                TAssociationCleBase* info;
                int32_t champ;
                if (ClasserNoeud(reinterpret_cast<const char*>(a->name), info, champ) != TN_NoeudChamp) continue;
                ComPtr<IErreurStatut> erreur;
                LireChamp(champ, TexteDe(a), erreur);
                if (!erreur || (StatutSTS(erreur.get()) & statut_sts::BitAvertissement)) continue;
                AErreur = erreur;
                return;
            }
        for (xmlNode* enfant = ANoeud->children; enfant; enfant = enfant->next) {
            if (!EstElement(enfant)) continue;
            FImportExport->PatienceStepIt();
            TAssociationCleBase* info;
            int32_t champ;
            const TypeNoeud genre = ClasserNoeud(Nom(enfant), info, champ);
            ComPtr<IErreurStatut> erreur;
            switch (genre) {
            case TN_NoeudTable:
                if (AEnAttente) AEnAttente->push_back({enfant, info});
                else LireTable(enfant, info, erreur);
                break;
            case TN_NoeudArticle:
                LireArticle(enfant, erreur);
                break;
            case TN_NoeudConteneur:
                LireXML(enfant, false, erreur, nullptr);
                break;
            case TN_NoeudChamp:
                LireChamp(champ, TexteDe(enfant), erreur);
                break;
            case TN_NoeudTableArticle:
                if (AEnAttente) AEnAttente->push_back({enfant, info});
                else LireTableArticle(enfant, info, erreur);
                break;
            default:
                break;
            }
            if (!erreur) continue;
            const uint8_t statut = StatutSTS(erreur.get());
            if (statut & (statut_sts::BitAnnulation | statut_sts::BitArretTable)) {
                AErreur = erreur;
                return;
            }
            if (genre == TN_NoeudArticle || (genre == TN_NoeudChamp && (statut & statut_sts::BitAvertissement))) {
                FImportExport->AddTrace(erreur.get());
                continue;
            }
            AErreur = erreur;
            return;
        }
    } catch (const Exception& e) {
        // The reading of this node ends; the walk above it goes on.
        FImportExport->AddTrace(ST_ERROR, e.Message());
    }
}

void TXMLReader::LireTable(xmlNode* ANoeud, TAssociationCleBase* AInfo, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(AInfo->FArticleType);
    if (!table) {
        AErreur = ErreurSTS(Format(RS_TableNonOuverte, DeXml(ANoeud->name)), statut_sts::ErreurJournalisee);
        return;
    }
    TXMLReader fils(FImportExport, this, AInfo->FArticleType, table);
    fils.LireXML(ANoeud, false, AErreur, nullptr);
}

void TXMLReader::LireTableArticle(xmlNode* ANoeud, TAssociationCleBase* AInfo, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(AInfo->FArticleType);
    if (!table) {
        AErreur = ErreurSTS(Format(RS_TableNonOuverte, DeXml(ANoeud->name)), statut_sts::ErreurJournalisee);
        return;
    }
    TXMLReader fils(FImportExport, this, AInfo->FArticleType, table);
    if (FImportExport->EstUneTableAFiltrer(table->ClassType())) return;
    ComPtr<IErreurStatut> erreur;
    fils.LireArticle(ANoeud, erreur);
    if (erreur && (StatutSTS(erreur.get()) & (statut_sts::BitAnnulation | statut_sts::BitArretTable))) AErreur = erreur;
    else FImportExport->AddTrace(erreur.get());
}

void TXMLReader::LireArticle(xmlNode* ANoeud, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (!FOwnerTable) return;
    if (FArticleTrans) FArticleTrans->Recycler();
    FArticleTrans = nullptr;
    TArticle_* transitoire = CreerArticleTransitoire(FOwnerTable->ClasseArticle(), nullptr, IndiceArticleNul);
    FArticleTrans = dynamic_cast<TArticleImportExport*>(transitoire);
    if (!FArticleTrans) {
        if (transitoire) transitoire->Recycler();
        return;
    }
    FArticleTrans->FArticlePere = FReaderPere ? FReaderPere->FArticleTrans : nullptr;
    FArticleTrans->FImportExport = FImportExport;
    FArticleTrans->AvantLecture();
    std::vector<TTableEnAttente> enAttente;
    LireXML(ANoeud, true, AErreur, &enAttente);
    if (!AErreur) FArticleTrans->ApresLecture(AErreur);
    if (!AErreur) {
        ComPtr<IErreur> refus;
        FArticleTrans->Creer(FOwnerTable, refus);
        if (refus) AErreur = ErreurSTS(messages_sts::RS_ErreurBase, statut_sts::Erreur);
    }
    // The child tables once the record exists, in document order, so that theirs can refer to it.
    if (!AErreur)
        for (const TTableEnAttente& t : enAttente) {
            if (t.Info->FType == TN_NoeudTableArticle) LireTableArticle(t.Noeud, t.Info, AErreur);
            else LireTable(t.Noeud, t.Info, AErreur);
            if (AErreur) break;
        }
    if (FArticleTrans) FArticleTrans->Recycler();
    FArticleTrans = nullptr;
}

void TXMLReader::LireChamp(int32_t AChamp, const String& ATexte, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    if (AChamp < 0 || !FArticleTrans) return;
    FArticleTrans->Convertir(AChamp, ATexte, AErreur);
}

} // namespace echange_national
