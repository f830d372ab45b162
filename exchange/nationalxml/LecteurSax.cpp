#include "exchange/nationalxml/LecteurSax.h"

#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/ControleUtf8.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using namespace lecteur_sax_messages;

// The state of one parse, handed to libxml2's callbacks. No exception crosses libxml2: one
// a handler raises is kept, the parser stopped, and it is raised again once the parse is over.
struct TLecteurSaxEvenements {
    TLecteurSax* Lecteur = nullptr;
    xmlParserCtxtPtr Contexte = nullptr;
    std::exception_ptr Exception;
    String Erreur;
    bool Arrete = false;
    int32_t Profondeur = 0;
    int64_t LongueurTexte = 0;
    // Element and attribute names come from the parser's dictionary, one address per name for the
    // whole parse: each is converted once. The bytes are kept to check an address seen again, unless
    // the dictionary holds them: its names stay where they are, unchanged, until the parse ends.
    // A name handed out is never rewritten: an address found holding other bytes gets a new
    // conversion, the old one kept aside to the end of the parse.
    struct TNom {
        std::string Octets;
        String Texte;
    };
    std::unordered_map<const xmlChar*, std::unique_ptr<TNom>> Noms;
    std::vector<std::unique_ptr<TNom>> NomsRetires;
    // The dictionary's names found again by their address alone, in a small table.
    struct TNomDuDictionnaire {
        const xmlChar* Adresse = nullptr;
        const String* Texte = nullptr;
    };
    std::array<TNomDuDictionnaire, 128> NomsDuDictionnaire{};
    // Reused from one element to the next, so that the values' buffers are kept; the same for
    // the chunks of text. The pairs an element with fewer attributes does not use wait in
    // AttributsLibres, their texts' buffers with them, for the next element with more.
    TAttributsSax Attributs;
    TAttributsSax AttributsLibres;
    String Morceau;
    // The bytes handed to the parser so far, and the first one its decoder could not read (-1
    // while it read them all), with the decoder's name: the library stops the parse there, and
    // tells it only to the handler of errors outside a parse (Decodage), the input still there.
    int64_t OctetsDonnes = 0;
    int64_t OctetIllisible = -1;
    std::string Encodage;

    static TLecteurSaxEvenements* De(void* AUtilisateur) {
        return static_cast<TLecteurSaxEvenements*>(AUtilisateur);
    }
    // The same text into AChaine, whose buffer ASCII text reuses (widened byte by byte, which is
    // what the conversion makes of it, in one pass that also looks for other bytes); other text is
    // converted.
    static void Convertir(const xmlChar* ADebut, size_t ALongueur, String& AChaine) {
        if (!Elargir(ADebut, ALongueur, AChaine))
            AChaine = FromUtf8(std::string_view(reinterpret_cast<const char*>(ADebut), ALongueur));
    }
    // ASCII bytes widened into AChaine in place (no temporary string); false, AChaine holding
    // nothing of use, when a byte is not ASCII.
    static bool Elargir(const xmlChar* ADebut, size_t ALongueur, String& AChaine) {
        AChaine.resize(ALongueur);
        char16_t* cible = AChaine.data();
        unsigned autres = 0;
        for (size_t i = 0; i < ALongueur; ++i) {
            cible[i] = char16_t(ADebut[i]);
            autres |= ADebut[i];
        }
        return (autres & 0x80) == 0;
    }
    static bool Ascii(const xmlChar* ADebut, size_t ALongueur) {
        // Eight bytes at a time: no byte of a word has its high bit set.
        size_t i = 0;
        for (; i + 8 <= ALongueur; i += 8) {
            uint64_t mot;
            std::memcpy(&mot, ADebut + i, sizeof mot);
            if (mot & 0x8080808080808080ull) return false;
        }
        for (; i < ALongueur; ++i)
            if (ADebut[i] >= 0x80) return false;
        return true;
    }
    // Without the substitution of entities, the library hands every "&" of an attribute's value
    // on as "&#38;" ("&amp;" and "&#38;" alike), for a tree builder to read again; a value holds
    // no other "&" (an entity of its own stops the parse): each is the character.
    static std::string Esperluettes(const xmlChar* ADebut, size_t ALongueur) {
        const std::string_view valeur(reinterpret_cast<const char*>(ADebut), ALongueur);
        constexpr std::string_view reference = "&#38;";
        std::string r;
        r.reserve(ALongueur);
        for (size_t p = 0; p < valeur.size();) {
            if (valeur.compare(p, reference.size(), reference) == 0) {
                r += '&';
                p += reference.size();
            } else {
                r += valeur[p++];
            }
        }
        return r;
    }
    static String Texte(const xmlChar* ATexte) {
        return ATexte ? FromUtf8(reinterpret_cast<const char*>(ATexte)) : String();
    }
    // The UTF-16 length of UTF-8 bytes: one unit per character, two beyond the basic plane.
    static int64_t LongueurUtf16(const xmlChar* ATexte, int ALongueur) {
        int64_t n = 0;
        for (int i = 0; i < ALongueur; ++i) {
            const xmlChar c = ATexte[i];
            if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
        }
        return n;
    }
    TNomDuDictionnaire& NomConnu(const xmlChar* ANom) {
        const uintptr_t adresse = reinterpret_cast<uintptr_t>(ANom);
        return NomsDuDictionnaire[((adresse >> 3) ^ (adresse >> 11)) % NomsDuDictionnaire.size()];
    }
    // A dictionary's name seen before is found inline; the others go the longer way.
    const String& Nom(const xmlChar* ANom) {
        if (ANom) {
            const TNomDuDictionnaire& connu = NomConnu(ANom);
            if (connu.Adresse == ANom) return *connu.Texte;
        }
        return NomNouveau(ANom);
    }
    [[gnu::noinline]] const String& NomNouveau(const xmlChar* ANom) {
        if (!ANom) {
            static const String vide;
            return vide;
        }
        TNomDuDictionnaire& connu = NomConnu(ANom);
        if (connu.Adresse == ANom) return *connu.Texte;
        std::unique_ptr<TNom>& nom = Noms[ANom];
        const char* octets = reinterpret_cast<const char*>(ANom);
        // The kept bytes and their end against the name's, stopping at the name's end.
        if (!nom || std::strncmp(nom->Octets.c_str(), octets, nom->Octets.size() + 1) != 0) {
            if (nom) NomsRetires.push_back(std::move(nom));
            nom = std::make_unique<TNom>();
            nom->Octets = octets;
            nom->Texte = FromUtf8(octets);
        }
        if (Contexte && Contexte->dict && xmlDictOwns(Contexte->dict, ANom) == 1) connu = {ANom, &nom->Texte};
        return nom->Texte;
    }

    void Arreter() {
        Arrete = true;
        if (Contexte) xmlStopParser(Contexte);
    }
    void Echouer(const String& AMessage) {
        if (Arrete) return;
        Erreur = AMessage;
        Arreter();
    }
    template <class F>
    void Appeler(F&& AAppel) {
        if (Arrete || !Lecteur->FContenu) return;
        try {
            AAppel(Lecteur->FContenu);
        } catch (...) {
            Exception = std::current_exception();
            Arreter();
        }
    }

    static void DebutDocument(void* U) {
        De(U)->Appeler([](TTraitementSax* h) { h->startDocument(); });
    }
    static void FinDocument(void* U) {
        De(U)->Appeler([](TTraitementSax* h) { h->endDocument(); });
    }
    static void DebutElement(void* U, const xmlChar* ALocal, const xmlChar*, const xmlChar*, int,
                             const xmlChar**, int ANombreAttributs, int, const xmlChar** AAttributs) {
        auto* e = De(U);
        if (e->Arrete) return;
        if (++e->Profondeur > TLecteurSax::ProfondeurMaximale) {
            e->Echouer(Format(RS_TropProfond, TLecteurSax::ProfondeurMaximale));
            return;
        }
        if (ANombreAttributs > TLecteurSax::AttributsMaximum) {
            e->Echouer(Format(RS_TropDAttributs, TLecteurSax::AttributsMaximum));
            return;
        }
        e->LongueurTexte = 0;
        const String& nom = e->Nom(ALocal);
        TAttributsSax& attributs = e->Attributs;
        const size_t nombre = size_t(ANombreAttributs);
        while (attributs.size() > nombre) {
            e->AttributsLibres.push_back(std::move(attributs.back()));
            attributs.pop_back();
        }
        while (attributs.size() < nombre && !e->AttributsLibres.empty()) {
            attributs.push_back(std::move(e->AttributsLibres.back()));
            e->AttributsLibres.pop_back();
        }
        attributs.resize(nombre);
        for (int i = 0; i < ANombreAttributs; ++i) {
            const xmlChar** a = AAttributs + 5 * i;
            attributs[size_t(i)].first = e->Nom(a[0]);
            const size_t longueur = size_t(a[4] - a[3]);
            if (std::memchr(a[3], '&', longueur)) {
                const std::string valeur = Esperluettes(a[3], longueur);
                Convertir(reinterpret_cast<const xmlChar*>(valeur.data()), valeur.size(), attributs[size_t(i)].second);
            } else {
                Convertir(a[3], longueur, attributs[size_t(i)].second);
            }
        }
        e->Appeler([&](TTraitementSax* h) { h->startElement(nom, attributs); });
    }
    static void FinElement(void* U, const xmlChar* ALocal, const xmlChar*, const xmlChar*) {
        auto* e = De(U);
        if (e->Arrete) return;
        --e->Profondeur;
        e->LongueurTexte = 0;
        const String& nom = e->Nom(ALocal);
        e->Appeler([&](TTraitementSax* h) { h->endElement(nom); });
    }
    static void Caracteres(void* U, const xmlChar* ATexte, int ALongueur) {
        auto* e = De(U);
        if (e->Arrete) return;
        // A handler that ignores the text is not handed a conversion: the text is only measured.
        // ASCII bytes, most texts, are one unit each: counted (and widened) without a conversion.
        const bool recoit = e->Lecteur->FContenu && e->Lecteur->FContenu->RecoitCaracteres();
        const bool ascii =
            recoit ? Elargir(ATexte, size_t(ALongueur), e->Morceau) : Ascii(ATexte, size_t(ALongueur));
        e->LongueurTexte += ascii ? ALongueur : LongueurUtf16(ATexte, ALongueur);
        if (e->LongueurTexte > TLecteurSax::LongueurMaximaleTexte) {
            e->Echouer(Format(RS_TexteTropLong, TLecteurSax::LongueurMaximaleTexte));
            return;
        }
        if (!recoit) return;
        if (!ascii) e->Morceau = FromUtf8(std::string_view(reinterpret_cast<const char*>(ATexte), size_t(ALongueur)));
        e->Appeler([&](TTraitementSax* h) { h->characters(e->Morceau); });
    }
    static void Instruction(void* U, const xmlChar* ACible, const xmlChar* ADonnees) {
        const String cible = Texte(ACible), donnees = Texte(ADonnees);
        De(U)->Appeler([&](TTraitementSax* h) { h->processingInstruction(cible, donnees); });
    }
    // A document type could declare entities (expanded or external): none is admitted.
    static void SousEnsembleInterne(void* U, const xmlChar*, const xmlChar*, const xmlChar*) {
        De(U)->Echouer(RS_DTDRefusee);
    }
    static void DeclarationEntite(void* U, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
        De(U)->Echouer(RS_DTDRefusee);
    }
    static xmlEntityPtr Entite(void* U, const xmlChar* ANom) {
        if (xmlEntityPtr predefinie = xmlGetPredefinedEntity(ANom)) return predefinie;
        De(U)->Echouer(Format(RS_EntiteRefusee, Texte(ANom)));
        return nullptr;
    }
    static void Decodage(void* U, xmlErrorPtr AErreur) {
        auto* e = De(U);
        if (!AErreur || AErreur->domain != XML_FROM_I18N || e->OctetIllisible >= 0 || !e->Contexte ||
            !e->Contexte->input || !e->Contexte->input->buf)
            return;
        const xmlParserInputBufferPtr entree = e->Contexte->input->buf;
        e->OctetIllisible = e->OctetsDonnes - (entree->raw ? int64_t(xmlBufUse(entree->raw)) : 0);
        if (entree->encoder && entree->encoder->name) e->Encodage = entree->encoder->name;
    }
    // Where the decoder stopped.
    String Illisible() const {
        const char* declare =
            Contexte && Contexte->encoding ? reinterpret_cast<const char*>(Contexte->encoding) : "UTF-8";
        return Format(RS_OctetsIllisibles, FromUtf8(Encodage.empty() ? declare : Encodage.c_str()),
                      OctetIllisible >= 0 ? OctetIllisible : OctetsDonnes);
    }
    static void ErreurStructuree(void* U, xmlErrorPtr AErreur) {
        if (!AErreur || AErreur->level != XML_ERR_FATAL) return;
        String message = Texte(reinterpret_cast<const xmlChar*>(AErreur->message));
        while (!message.empty() && message.back() <= u' ') message.pop_back();
        // A byte the decoder could not read is the cause: told by its place.
        auto* e = De(U);
        e->Echouer(e->OctetIllisible >= 0 ? e->Illisible() : Format(u"%s (ligne %d)", message, AErreur->line));
    }

    static xmlSAXHandler Gestionnaire() {
        xmlSAXHandler sax{};
        sax.initialized = XML_SAX2_MAGIC;
        sax.startDocument = DebutDocument;
        sax.endDocument = FinDocument;
        sax.startElementNs = DebutElement;
        sax.endElementNs = FinElement;
        sax.characters = Caracteres;
        sax.cdataBlock = Caracteres;
        sax.processingInstruction = Instruction;
        sax.internalSubset = SousEnsembleInterne;
        sax.externalSubset = SousEnsembleInterne;
        sax.entityDecl = DeclarationEntite;
        sax.getEntity = Entite;
        sax.getParameterEntity = Entite;
        sax.serror = ErreurStructuree;
        return sax;
    }
};

namespace {

// The encoding named by the XML declaration at the head of the bytes, in upper case; empty
// without one.
std::string EncodageDeclare(std::string_view ATete) {
    if (!ATete.starts_with("<?xml")) return {};
    const size_t finDeclaration = ATete.find("?>");
    const std::string_view declaration = ATete.substr(0, finDeclaration);
    const size_t cle = declaration.find("encoding");
    if (cle == std::string_view::npos) return {};
    size_t p = declaration.find_first_of("\"'", cle);
    if (p == std::string_view::npos) return {};
    const char guillemet = declaration[p++];
    const size_t fin = declaration.find(guillemet, p);
    if (fin == std::string_view::npos) return {};
    std::string nom(declaration.substr(p, fin - p));
    for (char& c : nom) c = char(std::toupper(static_cast<unsigned char>(c)));
    return nom;
}

// A one-byte Western encoding, the one a file re-saved as UTF-8 by a text editor or a
// spreadsheet program goes on declaring.
bool EncodageOccidental(const std::string& ANom) {
    for (const char* n : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1", "ISO-8859-15",
                          "ISO8859-15", "LATIN9", "WINDOWS-1252", "CP1252"})
        if (ANom == n) return true;
    return false;
}

// Latin-1 under one of its names: the declaration programs of Windows write for their own
// code page, whose bytes 0x80 to 0x9F are letters and signs where Latin-1 has control codes.
bool EncodageLatin1(const std::string& ANom) {
    for (const char* n : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "LATIN1", "LATIN-1"})
        if (ANom == n) return true;
    return false;
}

// The bytes 0x80 to 0x9F that Windows-1252 leaves without a character.
bool HorsWindows1252(uint8_t AOctet) {
    return AOctet == 0x81 || AOctet == 0x8D || AOctet == 0x8F || AOctet == 0x90 || AOctet == 0x9D;
}

// The encoding a file is read in when its bytes belie its declaration, else nullptr (read by
// the declaration):
// - "UTF-8": a file declared in a Western one-byte encoding whose bytes all form UTF-8, with at
//   least one character outside ASCII (its text was re-saved as UTF-8). Read by the declaration,
//   every accented name would become two characters ("LÃ©a"); no name of a Western encoding is
//   made only of such pairs.
// - "WINDOWS-1252": a file declared Latin-1 holding bytes 0x80 to 0x9F, all of them characters
//   of Windows-1252 ("Cœur", "O’Neil", "€"): read by the declaration they would be control codes
//   in the names.
// - "UTF-16": a file whose first bytes are UTF-16 (its byte-order mark, or "<?" so written)
//   under a declaration of another encoding, as an editor saving "Unicode" leaves it: the
//   parser reads it by its first bytes, where by the declaration it refused it as corrupted.
// Only the ATaille bytes the file had when its size was checked are scanned (the parse sees to
// a file that grows); a file that tells no size (no regular file) is read by its declaration.
const char* EncodageReel(std::FILE* AFichier, int64_t ATaille) {
    if (ATaille <= 0) return nullptr;
    char bloc[64 * 1024];
    int64_t reste = ATaille;
    const auto lire = [&] {
        const size_t n = std::fread(bloc, 1, size_t(std::min<int64_t>(reste, int64_t(sizeof bloc))), AFichier);
        reste -= int64_t(n);
        return n;
    };
    size_t n = lire();
    const char* encodage = nullptr;
    const std::string_view debut(bloc, std::min(n, size_t(4)));
    if (debut.starts_with("\xFF\xFE") || debut.starts_with("\xFE\xFF") ||
        debut == std::string_view("<\0?\0", 4) || debut == std::string_view("\0<\0?", 4)) {
        std::rewind(AFichier);
        return "UTF-16";
    }
    // Behind the mark of UTF-8 a text editor writes first, as often.
    std::string_view tete(bloc, std::min(n, size_t(512)));
    if (tete.starts_with("\xEF\xBB\xBF")) tete.remove_prefix(3);
    const std::string declare = EncodageDeclare(tete);
    if (EncodageOccidental(declare)) {
        const bool latin1 = EncodageLatin1(declare);
        TControleUtf8 controle;
        bool windows1252 = false, horsWindows1252 = false;
        for (; n > 0 && (controle.Valide || (latin1 && !horsWindows1252)); n = lire()) {
            const auto* octets = reinterpret_cast<const uint8_t*>(bloc);
            if (controle.Valide) controle.Lire(octets, n);
            if (latin1)
                for (size_t i = 0; i < n; ++i)
                    if (octets[i] >= 0x80 && octets[i] <= 0x9F) {
                        windows1252 = true;
                        horsWindows1252 = horsWindows1252 || HorsWindows1252(octets[i]);
                    }
        }
        if (!std::ferror(AFichier)) {
            if (controle.Utf8AuDelaDAscii())
                encodage = "UTF-8";
            else if (windows1252 && !horsWindows1252)
                encodage = "WINDOWS-1252";
        }
    }
    std::rewind(AFichier);
    return encodage;
}

} // namespace

void TLecteurSax::Parser(const String& AChemin) {
    const auto echouer = [&](const String& AMessage) {
        if (FErreurs) FErreurs->fatalError(AMessage);
        throw ESaxParseException(AMessage);
    };
    const std::string chemin = CheminSysteme(AChemin);
    platform::FileInfo infos;
    if (!platform::GetFileInfo(chemin, infos) || infos.directory)
        echouer(Format(RS_FichierIlisible, AChemin));
    if (infos.size > TailleMaximaleFichier) echouer(Format(RS_FichierTropGros, TailleMaximaleFichier));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin.c_str(), "rb"), &std::fclose);
    if (!fichier) echouer(Format(RS_FichierIlisible, AChemin));
    const char* encodage = EncodageReel(fichier.get(), int64_t(infos.size));
    Analyser([&](char* ABloc, size_t ATaille) { return std::fread(ABloc, 1, ATaille, fichier.get()); }, encodage);
}

void TLecteurSax::ParserOctets(const std::string& AOctets) {
    if (int64_t(AOctets.size()) > TailleMaximaleFichier) {
        const String message = Format(RS_FichierTropGros, TailleMaximaleFichier);
        if (FErreurs) FErreurs->fatalError(message);
        throw ESaxParseException(message);
    }
    size_t position = 0;
    Analyser([&](char* ABloc, size_t ATaille) {
        const size_t n = std::min(ATaille, AOctets.size() - position);
        std::memcpy(ABloc, AOctets.data() + position, n);
        position += n;
        return n;
    });
}

void TLecteurSax::Analyser(const std::function<size_t(char*, size_t)>& ALire, const char* AEncodage) {
    static std::atomic<uint64_t> analyses{0};
    struct TAnalyseEnCours {
        TLecteurSax* Lecteur;
        uint64_t Avant;
        explicit TAnalyseEnCours(TLecteurSax* ALecteur) : Lecteur(ALecteur), Avant(ALecteur->FAnalyse) {
            Lecteur->FAnalyse = ++analyses;
        }
        ~TAnalyseEnCours() { Lecteur->FAnalyse = Avant; }
    } enCours(this);
    TLecteurSaxEvenements evenements;
    evenements.Lecteur = this;
    // The decoder's and the input's errors reach no parser's handler (they would be printed on
    // the standard error): they are kept for the byte they name.
    struct TErreursHorsAnalyse {
        xmlStructuredErrorFunc Ancien = xmlStructuredError;
        void* AncienContexte = xmlStructuredErrorContext;
        explicit TErreursHorsAnalyse(TLecteurSaxEvenements* AEvenements) {
            xmlSetStructuredErrorFunc(AEvenements, &TLecteurSaxEvenements::Decodage);
        }
        ~TErreursHorsAnalyse() { xmlSetStructuredErrorFunc(AncienContexte, Ancien); }
    } erreursHorsAnalyse(&evenements);

    xmlSAXHandler sax = TLecteurSaxEvenements::Gestionnaire();
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> contexte(
        xmlCreatePushParserCtxt(&sax, &evenements, nullptr, 0, nullptr), &xmlFreeParserCtxt);
    if (!contexte) throw EOutOfMemory(u"xmlCreatePushParserCtxt");
    // Never NOENT nor DTDLOAD: entities stay unexpanded and no outside resource is opened.
    xmlCtxtUseOptions(contexte.get(), XML_PARSE_NONET | (AEncodage ? XML_PARSE_IGNORE_ENC : 0));
    evenements.Contexte = contexte.get();

    char bloc[64 * 1024];
    int64_t lus = 0;
    while (!evenements.Arrete) {
        const size_t n = ALire(bloc, sizeof bloc);
        lus += int64_t(n);
        evenements.OctetsDonnes = lus;
        // The file may have grown since its size was checked.
        if (lus > TailleMaximaleFichier) {
            evenements.Echouer(Format(RS_FichierTropGros, TailleMaximaleFichier));
            break;
        }
        const bool fin = n < sizeof bloc;
        // The mark of UTF-8, when the file begins with it, makes the parser read UTF-8 itself, as
        // its first bytes make it read UTF-16.
        if (AEncodage && lus == int64_t(n)) {
            const std::string_view nom(AEncodage);
            if (nom == "UTF-8" && !std::string_view(bloc, n).starts_with("\xEF\xBB\xBF"))
                xmlSwitchEncoding(contexte.get(), XML_CHAR_ENCODING_UTF8);
            else if (nom == "WINDOWS-1252")
                xmlSwitchToEncoding(contexte.get(), xmlFindCharEncodingHandler(AEncodage));
        }
        const int resultat = xmlParseChunk(contexte.get(), bloc, int(n), fin ? 1 : 0);
        // The library halts a parse without a fatal error when the bytes of a later block do not
        // decode: the rest of the file would go unread. The file is refused there.
        if (!evenements.Arrete && contexte->wellFormed &&
            (resultat < 0 || (!fin && contexte->instate == XML_PARSER_EOF))) {
            evenements.Echouer(evenements.Illisible());
            break;
        }
        if (fin) break;
    }
    if (!evenements.Exception && evenements.Erreur.empty() && !contexte->wellFormed) {
        const xmlError* derniere = xmlCtxtGetLastError(contexte.get());
        evenements.Erreur =
            evenements.OctetIllisible >= 0 ? evenements.Illisible()
            : derniere && derniere->message
                ? TLecteurSaxEvenements::Texte(reinterpret_cast<const xmlChar*>(derniere->message))
                : String(u"Document XML mal formé");
    }
    contexte.reset();
    if (evenements.Exception) std::rethrow_exception(evenements.Exception);
    if (!evenements.Erreur.empty()) {
        if (FErreurs) FErreurs->fatalError(evenements.Erreur);
        throw ESaxParseException(evenements.Erreur);
    }
}

std::unique_ptr<TLecteurSax> TUtilitairesSAX::GetXMLReader(const String& AVendor, String& AMessage) {
    if (AVendor != VendeurGenerique) {
        AMessage = Format(RS_NonInstalle, AVendor);
        return nullptr;
    }
    return std::make_unique<TLecteurSax>();
}

void TUtilitairesSAX::NoeudRacine(const String& AFile, String& AMessageErreur, String& ANoeud,
                                  TLecteurSax* AReader) {
    ANoeud.clear();
    std::unique_ptr<TLecteurSax> propre;
    if (!AReader) {
        propre = GetXMLReader(VendeurGenerique, AMessageErreur);
        AReader = propre.get();
        if (!AReader) return;
    }
    TGestionnaireErreurSax erreurs;
    TTrouveNoeudRacine racine;
    AReader->SetErrorHandler(&erreurs);
    AReader->SetContentHandler(&racine);
    try {
        AReader->Parser(AFile);
    } catch (...) {
        // The abort at the first element among them.
    }
    AReader->SetContentHandler(nullptr);
    AReader->SetErrorHandler(nullptr);
    ANoeud = racine.NomRacine;
}

namespace lecteur_sax {

// The markup of a file read byte by byte: start tags and their attributes counted; end tags,
// comments, CDATA sections, processing instructions and declarations skipped whole, so that
// nothing inside them is taken for a tag. Text holds no '<' and attribute values neither,
// in any well-formed file: each '<' outside those constructs opens a tag.
class TCompteurOctets {
public:
    void Lire(const char* AOctets, size_t ALongueur) {
        const char* p = AOctets;
        const char* const fin = AOctets + ALongueur;
        // A name whose first byte ended the last block is gathered from it.
        if (FEtat == NomElement && FNomDansBloc) {
            FNomElement.assign(1, FPremier);
            FNomDansBloc = false;
        }
        while (p < fin) {
            switch (FEtat) {
            case Texte: {
                const void* inferieur = std::memchr(p, '<', size_t(fin - p));
                if (!inferieur) return;
                p = static_cast<const char*>(inferieur) + 1;
                // An end tag is passed with the text after it: neither holds a '<', so the next
                // one opens the next tag.
                if (p < fin && *p == '/') {
                    ++p;
                    break;
                }
                // So is the name of a start tag, as Ouverture and NomElement read it, and the tag
                // itself when it has no attributes.
                if (p < fin && *p != '?' && *p != '!') {
                    const char* nom = FinDuNom(p + 1, fin);
                    if (nom < fin) {
                        ++Total;
                        FAttributsBalise = 0;
                        if (ParElement && size_t(nom - p) <= LongueurNomCompte) {
                            const std::string_view n(p, size_t(nom - p));
                            CompterNom(n, Empreinte(n));
                        }
                        if (*nom == '>') {
                            p = nom + 1;
                        } else {
                            p = nom;
                            FEtat = DansBalise;
                        }
                        break;
                    }
                }
                FEtat = Ouverture;
                break;
            }
            case Ouverture: {
                const char c = *p++;
                if (c == '/') {
                    FEtat = BaliseFin;
                } else if (c == '?') {
                    FEtat = Instruction;
                    FSuite = 0;
                } else if (c == '!') {
                    FEtat = Declaration;
                    FNom.clear();
                } else {
                    ++Total;
                    FAttributsBalise = 0;
                    FEtat = NomElement;
                    FNomDansBloc = true;
                    FPremier = c;
                }
                break;
            }
            case NomElement: {
                // The name's first byte is just before: read in this block, or kept from the last.
                const char* debut = FNomDansBloc ? p - 1 : p;
                while (p < fin && !FinNom(*p)) ++p;
                if (!ParElement) {
                    if (p < fin) FEtat = DansBalise;
                    break;
                }
                if (p < fin && FNomDansBloc) {
                    FEtat = DansBalise;
                    if (size_t(p - debut) <= LongueurNomCompte) {
                        const std::string_view nom(debut, size_t(p - debut));
                        CompterNom(nom, Empreinte(nom));
                    }
                    // A tag without attributes ends here.
                    if (*p == '>') {
                        ++p;
                        FEtat = Texte;
                    }
                    break;
                }
                // A name cut between two blocks is gathered.
                if (FNomDansBloc) FNomElement.clear();
                FNomDansBloc = false;
                if (FNomElement.size() <= LongueurNomCompte)
                    FNomElement.append(debut, std::min(size_t(p - debut), LongueurNomCompte + 1 - FNomElement.size()));
                if (p < fin) {
                    FEtat = DansBalise;
                    if (FNomElement.size() <= LongueurNomCompte) CompterNom(FNomElement, Empreinte(FNomElement));
                }
                break;
            }
            case DansBalise: {
                const char c = *p++;
                if (c == '>') {
                    FEtat = Texte;
                } else if (!Blanc(c) && c != '/') {
                    FNom.assign(1, c);
                    FEtat = NomAttribut;
                }
                break;
            }
            case NomAttribut: {
                const char* debut = p;
                while (p < fin && !FinNom(*p)) ++p;
                if (FNom.size() < 7) FNom.append(debut, std::min(size_t(p - debut), 7 - FNom.size()));
                if (p < fin) {
                    // Namespace declarations are no attributes of the element.
                    if (FNom != "xmlns" && !FNom.starts_with("xmlns:")) {
                        ++Total;
                        AttributsMax = std::max(AttributsMax, ++FAttributsBalise);
                    }
                    FEtat = AvantValeur;
                }
                break;
            }
            case AvantValeur: {
                const char c = *p++;
                if (c == '"' || c == '\'') {
                    FGuillemet = c;
                    FEtat = Valeur;
                }
                break;
            }
            case Valeur: {
                const void* guillemet = std::memchr(p, FGuillemet, size_t(fin - p));
                if (!guillemet) return;
                p = static_cast<const char*>(guillemet) + 1;
                FEtat = DansBalise;
                break;
            }
            case BaliseFin: {
                const void* superieur = std::memchr(p, '>', size_t(fin - p));
                if (!superieur) return;
                p = static_cast<const char*>(superieur) + 1;
                FEtat = Texte;
                break;
            }
            case Instruction: {
                // Up to "?>".
                const char c = *p++;
                if (c == '>' && FSuite == 1) FEtat = Texte;
                FSuite = c == '?' ? 1 : 0;
                break;
            }
            case Declaration: {
                // "<!--" a comment, "<![CDATA[" a section, anything else a declaration.
                static constexpr std::string_view commentaire = "--", section = "[CDATA[";
                FNom += *p++;
                if (FNom == commentaire || FNom == section) {
                    FEtat = FNom == commentaire ? Commentaire : Section;
                    FSuite = 0;
                } else if (!commentaire.starts_with(FNom) && !section.starts_with(FNom)) {
                    FEtat = FNom.back() == '>' ? Texte : DeclarationAutre;
                    FSuite = FNom.back() == '[' ? 1 : 0;
                }
                break;
            }
            case Commentaire:
            case Section: {
                // Up to "-->" or "]]>".
                const char fermant = FEtat == Commentaire ? '-' : ']';
                const char c = *p++;
                if (c == '>' && FSuite >= 2) {
                    FEtat = Texte;
                } else {
                    FSuite = c == fermant ? FSuite + 1 : 0;
                }
                break;
            }
            case DeclarationAutre: {
                // A document type, refused by the parse: up to a '>' outside its brackets.
                const char c = *p++;
                if (c == '[')
                    ++FSuite;
                else if (c == ']' && FSuite > 0)
                    --FSuite;
                else if (c == '>' && FSuite == 0)
                    FEtat = Texte;
                break;
            }
            }
        }
    }

    int32_t Total = 0;
    // The most attributes one start tag carries.
    int32_t AttributsMax = 0;
    // Start tags by element name, when given.
    TNombresParElement* ParElement = nullptr;

private:
    static constexpr size_t LongueurNomCompte = 64;
    // The fingerprint of a name: its length and its first and last four bytes.
    static uint32_t Empreinte(std::string_view ANom) {
        const size_t n = ANom.size();
        uint32_t debut = 0, fin = 0;
        if (n >= 4) {
            std::memcpy(&debut, ANom.data(), 4);
            std::memcpy(&fin, ANom.data() + n - 4, 4);
        } else {
            for (char c : ANom) debut = debut * 31 + uint8_t(c);
        }
        const uint32_t e = (debut * 0x9E3779B1u) ^ ((fin + uint32_t(n)) * 0x85EBCA77u);
        return e ^ (e >> 15);
    }
    // The end of the name that starts at ANom (its first byte past), or AFin. Eight bytes at a time
    // while none of them is below 'A' (every byte that ends a name is): most names are capitals
    // and underscores.
    static const char* FinDuNom(const char* ANom, const char* AFin) {
        while (AFin - ANom >= 8) {
            uint64_t mot;
            std::memcpy(&mot, ANom, sizeof mot);
            // A byte below 0x41 (a bit of 0x80 where the subtraction borrows out of a byte whose
            // own high bit is clear).
            if (((mot - 0x4141414141414141ull) & ~mot & 0x8080808080808080ull) != 0) break;
            ANom += 8;
        }
        while (ANom < AFin && !FinNom(*ANom)) ++ANom;
        return ANom;
    }
    // The few names of a file come back in turn: the counter of a name is mostly found again in
    // a small table by its fingerprint (a few places tried from the one it gives), without the
    // map's hash.
    void CompterNom(std::string_view ANom, uint32_t AEmpreinte) {
        const size_t depart = (AEmpreinte ^ (AEmpreinte >> 11)) % FRetenus.size();
        TNomRetenu* libre = nullptr;
        for (size_t essai = 0; essai < EssaisRetenus; ++essai) {
            TNomRetenu& retenu = FRetenus[(depart + essai) % FRetenus.size()];
            if (!retenu.Compteur) {
                libre = &retenu;
                break;
            }
            if (retenu.Empreinte == AEmpreinte && retenu.Nom == ANom) {
                ++*retenu.Compteur;
                return;
            }
        }
        FNomCherche.assign(ANom);
        auto it = ParElement->find(FNomCherche);
        if (it == ParElement->end()) {
            if (ParElement->size() >= TLecteurSax::NomsComptesMaximum) return;
            it = ParElement->emplace(FNomCherche, 0).first;
        }
        ++it->second;
        // The map's nodes stay where they are while names are added. A name without a free place
        // near its own takes the first one.
        TNomRetenu& retenu = libre ? *libre : FRetenus[depart];
        retenu.Nom = FNomCherche;
        retenu.Empreinte = AEmpreinte;
        retenu.Compteur = &it->second;
    }
    struct TNomRetenu {
        std::string Nom;
        uint32_t Empreinte = 0;
        int32_t* Compteur = nullptr;
    };
    static constexpr size_t EssaisRetenus = 4;
    std::array<TNomRetenu, 256> FRetenus;
    enum TEtat : uint8_t {
        Texte,
        Ouverture,
        NomElement,
        DansBalise,
        NomAttribut,
        AvantValeur,
        Valeur,
        BaliseFin,
        Instruction,
        Declaration,
        Commentaire,
        Section,
        DeclarationAutre
    };
    static bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // What ends a name in a tag: a blank, '=', '/' or '>'.
    static bool FinNom(char c) {
        static constexpr auto fins = [] {
            std::array<bool, 256> t{};
            for (unsigned char f : {' ', '\t', '\n', '\r', '=', '/', '>'}) t[f] = true;
            return t;
        }();
        return fins[static_cast<unsigned char>(c)];
    }

    TEtat FEtat = Texte;
    int32_t FAttributsBalise = 0;
    char FGuillemet = '"';
    size_t FSuite = 0;
    // The first characters of the attribute being read (enough to tell a namespace declaration),
    // or of a declaration.
    std::string FNom;
    // The name of an element cut between two blocks, up to one byte past LongueurNomCompte;
    // FNomDansBloc while the name being read started in the current block.
    std::string FNomElement, FNomCherche;
    bool FNomDansBloc = false;
    char FPremier = 0;
};

// The first bytes of a document whose markup is not ASCII: UTF-16 or UCS-4 (with or without
// a byte order mark) or EBCDIC.
bool BalisageNonAscii(const unsigned char* AOctets, size_t ALongueur) {
    if (ALongueur < 2) return false;
    if ((AOctets[0] == 0xFE && AOctets[1] == 0xFF) || (AOctets[0] == 0xFF && AOctets[1] == 0xFE)) return true;
    if (AOctets[0] == 0 || AOctets[1] == 0) return true;
    return AOctets[0] == 0x4C && AOctets[1] == 0x6F;
}

} // namespace lecteur_sax

int32_t TLecteurSax::CompterNoeuds(const String& AChemin, TNombresParElement* AParElement,
                                   int32_t* AAttributsMax) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(CheminSysteme(AChemin).c_str(), "rb"),
                                                            &std::fclose);
    if (AParElement) AParElement->clear();
    if (AAttributsMax) *AAttributsMax = 0;
    if (!fichier) return 0;
    lecteur_sax::TCompteurOctets compteur;
    compteur.ParElement = AParElement;
    char bloc[64 * 1024];
    bool premier = true;
    int64_t lus = 0;
    for (;;) {
        const size_t n = std::fread(bloc, 1, sizeof bloc, fichier.get());
        if (premier && lecteur_sax::BalisageNonAscii(reinterpret_cast<const unsigned char*>(bloc), n)) {
            fichier.reset();
            if (AParElement) AParElement->clear();
            TCompteurNoeuds noeuds;
            TLecteurSax lecteur;
            lecteur.SetContentHandler(&noeuds);
            try {
                lecteur.Parser(AChemin);
            } catch (const Exception&) {
            }
            return noeuds.Total;
        }
        premier = false;
        compteur.Lire(bloc, n);
        lus += int64_t(n);
        if (n < sizeof bloc || lus > TailleMaximaleFichier) break;
    }
    if (AAttributsMax) *AAttributsMax = compteur.AttributsMax;
    return compteur.Total;
}
