#include "data/valuetypes/XMLCompresse.h"

#include "foundation/registry/Registre.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/DocumentXML.h"

#include <zlib.h>

TLX_CLASS_IMPL(EXMLCompresseInvalide)

namespace {

constexpr int64_t kTailleMaxXMLParDefaut = int64_t(64) * 1024 * 1024;

std::string Decompresser(const TBytes& AOctets, int64_t ATailleMax) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw EXMLCompresseInvalide(u"Valeur XML compressée invalide");
    struct TFin {
        z_stream* Z;
        ~TFin() { inflateEnd(Z); }
    } fin{&z};
    z.next_in = const_cast<Bytef*>(AOctets.data());
    z.avail_in = uInt(AOctets.size());
    std::string sortie;
    char tampon[64 * 1024];
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        const int r = inflate(&z, Z_NO_FLUSH);
        const size_t produits = sizeof tampon - z.avail_out;
        if (int64_t(sortie.size() + produits) > ATailleMax)
            throw EXMLCompresseInvalide(
                Format(u"Valeur XML compressée trop volumineuse (plus de %d octets)", ATailleMax));
        sortie.append(tampon, produits);
        if (r == Z_STREAM_END) return sortie;
        if (r != Z_OK && !(r == Z_BUF_ERROR && produits > 0))
            throw EXMLCompresseInvalide(
                Format(u"Valeur XML compressée invalide : %s", FromUtf8(z.msg ? z.msg : "flux incomplet")));
    }
}

// The position of the first UTF-16 unit that XML 1.0 cannot carry (a lone surrogate counts
// as one), or npos.
size_t PositionHorsXML(StringView ATexte) {
    for (size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        if (c < 0x20) {
            if (c != u'\t' && c != u'\n' && c != u'\r') return i;
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == ATexte.size() || ATexte[i + 1] < 0xDC00 || ATexte[i + 1] > 0xDFFF) return i;
            ++i;
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
            return i;
        }
    }
    return StringView::npos;
}

} // namespace

void TypeXMLCompresse::VerifierTexte(StringView ATexte) {
    const size_t p = PositionHorsXML(ATexte);
    if (p == StringView::npos) return;
    throw EXMLCompresseInvalide(Format(u"Le caractère U+%.4X (position %d) ne peut pas être enregistré dans un document XML",
                                       {int64_t(ATexte[p]), int64_t(p + 1)}));
}

int64_t TailleMaxXMLDecompresse() {
    static const int64_t taille = [] {
        TRegistre registre;
        registre.Racine = u"Software\\Veltrane\\Donnees";
        const int32_t mo = registre.LireEntier(u"TailleMaxXMLDecompresseMo", 0);
        return mo > 0 ? int64_t(mo) * 1024 * 1024 : kTailleMaxXMLParDefaut;
    }();
    return taille;
}

void TypeXMLCompresse::GetDocument(TDocumentXML& ADocument) const {
    GetDocument(ADocument, TailleMaxXMLDecompresse());
}

void TypeXMLCompresse::GetDocument(TDocumentXML& ADocument, int64_t ATailleMax) const {
    ADocument = TDocumentXML();
    TDocumentXML document = TDocumentXML::Creer();
    document.SetPreserveWhiteSpace(true);
    if (FBuffer.empty()) {
        document.SetDeclaration(u"1.0", u"UTF-8");
    } else {
        const std::string octets = Decompresser(FBuffer, ATailleMax);
        String texte(octets.size() / 2, u'\0');
        for (size_t i = 0; i < texte.size(); ++i)
            texte[i] = char16_t(uint8_t(octets[2 * i]) | uint8_t(octets[2 * i + 1]) << 8);
        document.LoadXML(texte); // a text that does not parse leaves the document empty
    }
    ADocument = document;
}

void TypeXMLCompresse::SetDocument(const TDocumentXML& ADocument) {
    SetDocument(ADocument, TailleMaxXMLDecompresse());
}

void TypeXMLCompresse::SetDocument(const TDocumentXML& ADocument, int64_t ATailleMax) {
    if (!ADocument || !ADocument.DocumentElement()) {
        FBuffer = TBytes();
        return;
    }
    const String texte = ADocument.XmlExact();
    VerifierTexte(texte);
    // The XML layer writes a character XML cannot carry in a form of its own, which it alone
    // reads back: a value the product's other programs read holds none, as before.
    for (size_t p = texte.find(u'\uFDD0'); p != String::npos; p = texte.find(u'\uFDD0', p + 1))
        if (const char16_t c = CaractereHorsXMLEcrit(texte, p); c && c != 0xFDD0) VerifierTexte(texte.substr(0, p) + c);
    if (int64_t(texte.size()) * 2 > ATailleMax)
        throw EXMLCompresseInvalide(Format(u"Document XML trop volumineux pour être enregistré (%d octets, au plus %d)",
                                           {int64_t(texte.size()) * 2, ATailleMax}));
    // Read as GetDocument reads it: the parser has bounds of its own (some 10,000,000 bytes of
    // UTF-8, 256 levels of elements), past which the value would read back empty.
    const TDocumentXML relu = TDocumentXML::Creer();
    relu.SetPreserveWhiteSpace(true);
    if (!relu.LoadXML(texte))
        throw EXMLCompresseInvalide(
            Format(u"Document XML illisible une fois enregistré : %s", {relu.ParseError().Raison}));
    TBytes octets(texte.size() * 2);
    for (size_t i = 0; i < texte.size(); ++i) {
        octets[2 * i] = uint8_t(texte[i]);
        octets[2 * i + 1] = uint8_t(texte[i] >> 8);
    }
    uLongf taille = compressBound(uLong(octets.size()));
    TBytes compresse(taille);
    if (compress2(compresse.data(), &taille, octets.data(), uLong(octets.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK)
        throw EXMLCompresseInvalide(u"Compression XML impossible");
    compresse.resize(taille);
    FBuffer = std::move(compresse);
}
