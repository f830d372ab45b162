#include "foundation/text/EntitesSgml.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Encodages.h"

#include <algorithm>
#include <unordered_map>

TLX_CLASS_IMPL(TEntitesSgml)
TLX_CLASS_IMPL(TEntitesXml)

namespace {

// The code of a reference, from what lies between "&#" and ";". False when it is not an
// integer from 0 to 65535.
bool LireCode(StringView AChiffres, int32_t& ACode) {
    bool ok;
    if (!AChiffres.empty() && (AChiffres[0] == u'x' || AChiffres[0] == u'X'))
        ok = AChiffres.size() > 1 && AChiffres[1] != u'-' && AChiffres[1] != u'+' &&
             TryStrToInt(u"$" + String(AChiffres.substr(1)), ACode);
    else
        ok = TryStrToInt(AChiffres, ACode);
    return ok && ACode >= 0 && ACode <= 65535;
}

// The code of the reference at 1-based APosition ("&#...;" ending at AFin), or the error.
int32_t CodeVerifie(const String& AChaine, size_t APosition, size_t AFin) {
    const String chiffres = Copy(AChaine, int64_t(APosition) + 2, int64_t(AFin - APosition) - 2);
    int32_t code;
    if (!LireCode(chiffres, code))
        throw EConvertError(Format(RS_EntiteInvalide, chiffres, AChaine, int64_t(APosition)));
    return code;
}

// The ";" closing the entity at 1-based APosition, or the error.
size_t FinEntite(const String& AChaine, size_t APosition) {
    const size_t fin = Pos(u";", AChaine, APosition + 1);
    if (fin == 0) throw EConvertError(Format(RS_EntiteNonTerminee, AChaine, int64_t(APosition)));
    return fin;
}

} // namespace

TEntitesSgml::TEntitesSgml() {
    SetVal(34, u"&quot;");
    SetVal(38, u"&amp;");
    SetVal(60, u"&lt;");
    SetVal(62, u"&gt;");
}

TEntitesXml::TEntitesXml() {
    SetVal(39, u"&apos;");
}

void TEntitesSgml::SetVal(uint32_t ACaractere, const String& AValeur) {
    if (const auto ancien = FDict.find(ACaractere); ancien != FDict.end()) FRevDict.erase(ancien->second);
    if (const auto ancien = FRevDict.find(AValeur); ancien != FRevDict.end()) FDict.erase(ancien->second);
    FDict[ACaractere] = AValeur;
    FRevDict[AValeur] = ACaractere;
}

String TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
    return EntiteDuCode(ACaractere);
}

String TEntitesSgml::EntiteDuCode(uint32_t ACode) const {
    const auto it = FDict.find(ACode);
    return it != FDict.end() ? it->second : Format(u"&#%d;", int64_t(ACode));
}

bool TEntitesSgml::ChercherCodeEntite(const String& AEntite, uint32_t& ACode) const {
    const auto it = FRevDict.find(AEntite);
    if (it == FRevDict.end()) return false;
    ACode = it->second;
    return true;
}

String TEntitesSgml::RemplacerNomsEntitesParCodes(const String& AChaine) const {
    String r;
    size_t recherche = 1, copie = 1;
    for (;;) {
        const size_t debut = Pos(u"&", AChaine, recherche);
        if (debut == 0) break;
        const size_t fin = FinEntite(AChaine, debut);
        if (debut < AChaine.size() && AChaine[debut] == u'#') {
            CodeVerifie(AChaine, debut, fin);
        } else {
            const String entite = Copy(AChaine, int64_t(debut), int64_t(fin - debut + 1));
            uint32_t code;
            if (!ChercherCodeEntite(entite, code)) throw EConvertError(Format(RS_EntiteInconnue, entite));
            r += Copy(AChaine, int64_t(copie), int64_t(debut - copie)) + u"&#" + UIntToStr(code) + u";";
            copie = fin + 1;
        }
        recherche = fin + 1;
    }
    return r + Copy(AChaine, int64_t(copie), int64_t(AChaine.size()));
}

String TEntitesSgml::RemplacerCodesEntitesParNoms(const String& AChaine) const {
    String r;
    size_t recherche = 1, copie = 1;
    for (;;) {
        const size_t debut = Pos(u"&#", AChaine, recherche);
        if (debut == 0) break;
        const size_t fin = FinEntite(AChaine, debut);
        const auto nom = FDict.find(uint32_t(CodeVerifie(AChaine, debut, fin)));
        if (nom != FDict.end()) {
            r += Copy(AChaine, int64_t(copie), int64_t(debut - copie)) + nom->second;
            copie = fin + 1;
        }
        recherche = fin + 1;
    }
    return r + Copy(AChaine, int64_t(copie), int64_t(AChaine.size()));
}

String EncoderEntitesXml(const String& ATexte, bool AGuillemets) {
    String r = ReplaceAll(ATexte, u"&", u"&amp;");
    r = ReplaceAll(r, u"<", u"&lt;");
    r = ReplaceAll(r, u">", u"&gt;");
    return AGuillemets ? ReplaceAll(r, u"\"", u"&quot;") : r;
}

String EncoderCaracteresNonRepresentables(const String& ATexte, const TEncoding& AEncodage,
                                          const TEntitesSgml& AEntites) {
    if (FiltrerParEncodage(ATexte, AEncodage) == ATexte) return ATexte;
    // Character by character (a code point: a surrogate pair is one character and gets one
    // reference; half a pair, which no encoding holds, becomes U+FFFD's), each character's
    // answer kept for its next occurrences.
    String r;
    r.reserve(ATexte.size() + ATexte.size() / 4);
    std::unordered_map<uint32_t, bool> representables;
    for (size_t i = 0; i < ATexte.size();) {
        const char16_t c = ATexte[i];
        size_t n = 1;
        uint32_t code = c;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF) {
            n = 2;
            code = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(ATexte[i + 1]) - 0xDC00);
        }
        const StringView caractere = StringView(ATexte).substr(i, n);
        i += n;
        if (code >= 0xD800 && code <= 0xDFFF) {
            r += AEntites.EntiteDuCode(0xFFFD);
            continue;
        }
        auto trouve = representables.find(code);
        if (trouve == representables.end())
            trouve = representables.emplace(code, FiltrerParEncodage(caractere, AEncodage) == caractere).first;
        if (trouve->second)
            r += caractere;
        else
            r += AEntites.EntiteDuCode(code);
    }
    return r;
}

String DecoderEntites(const String& AChaine, const TEntitesSgml& AEntites, bool AGarderCodesAscii) {
    // After this, every "&" starts a valid code reference.
    const String codes = AEntites.RemplacerNomsEntitesParCodes(AChaine);
    String r;
    bool garde = false;
    size_t i = 0;
    while (i < codes.size()) {
        const size_t debut = codes.find(u'&', i);
        const size_t fin = debut == String::npos ? String::npos : codes.find(u';', debut);
        if (fin == String::npos) {
            r += codes.substr(i);
            break;
        }
        r += codes.substr(i, debut - i);
        int32_t code = 0;
        LireCode(StringView(codes).substr(debut + 2, fin - debut - 2), code);
        if (AGarderCodesAscii && code < 128) {
            r += codes.substr(debut, fin - debut + 1);
            garde = true;
        } else {
            r += char16_t(code);
        }
        i = fin + 1;
    }
    return garde ? AEntites.RemplacerCodesEntitesParNoms(r) : r;
}
