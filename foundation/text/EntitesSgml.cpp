#include "foundation/text/EntitesSgml.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/text/Encodages.h"

#include <algorithm>
#include <set>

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
    const auto it = FDict.find(ACaractere);
    return it != FDict.end() ? it->second : Format(u"&#%d;", int32_t(ACaractere));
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
    String r = ATexte;
    std::set<char16_t> remplaces;
    for (;;) {
        const String filtre = FiltrerParEncodage(r, AEncodage);
        if (filtre == r) break;
        const auto ecart = std::mismatch(r.begin(), r.end(), filtre.begin(), filtre.end()).first;
        // An encoding that cannot even hold the entities' own characters is left as it is.
        if (ecart == r.end() || !remplaces.insert(*ecart).second) break;
        const char16_t c = *ecart;
        r = ReplaceAll(r, StringView(&c, 1), AEntites.EntiteDuCaractere(c));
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
