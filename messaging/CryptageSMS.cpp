#include "messaging/CryptageSMS.h"

#include "host/ModeCommit.h"

TLX_CLASS_IMPL(EMauvaisFormat)

namespace {

constexpr uint8_t PrefixeCryptageSMS[] = {'x', 'm', 'l', '='};

uint16_t ConstanteCryptage(const char16_t* ANom, uint16_t ADefaut) {
    const String texte = Trim(LireReglageApplicatif(u"SMS", ANom));
    if (texte.empty()) return ADefaut;
    int64_t valeur = 0;
    if (texte.starts_with(u"0x") || texte.starts_with(u"0X")) {
        const String chiffres = texte.substr(2);
        if (chiffres.empty() || chiffres.size() > 4) return ADefaut;
        for (const char16_t c : chiffres) {
            const int chiffre = c >= u'0' && c <= u'9'   ? c - u'0'
                                : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                         : -1;
            if (chiffre < 0) return ADefaut;
            valeur = valeur * 16 + chiffre;
        }
    } else if (!TryStrToInt64(texte, valeur)) {
        return ADefaut;
    }
    return valeur >= 0 && valeur <= 0xFFFF ? uint16_t(valeur) : ADefaut;
}

} // namespace

TypeConstantesCryptageSMS ConstantesCryptageSMS() {
    const TypeConstantesCryptageSMS defauts;
    return {ConstanteCryptage(u"GraineCryptage", defauts.Graine),
            ConstanteCryptage(u"MultiplicateurCryptage", defauts.Multiplicateur),
            ConstanteCryptage(u"IncrementCryptage", defauts.Increment)};
}

TBytes Crypter(const TBytes& AClair, const TypeConstantesCryptageSMS& AConstantes) {
    TBytes r(std::begin(PrefixeCryptageSMS), std::end(PrefixeCryptageSMS));
    r.reserve(r.size() + AClair.size());
    uint16_t cle = AConstantes.Graine;
    for (const uint8_t octet : AClair) {
        const uint8_t crypte = octet ^ uint8_t(cle >> 8);
        r.push_back(crypte);
        cle = uint16_t((cle + crypte) * AConstantes.Multiplicateur + AConstantes.Increment);
    }
    return r;
}

TBytes Decrypter(const TBytes& ACrypte, const TypeConstantesCryptageSMS& AConstantes) {
    if (ACrypte.size() < 4 || !std::equal(std::begin(PrefixeCryptageSMS), std::end(PrefixeCryptageSMS), ACrypte.begin()))
        throw EMauvaisFormat(SFormatFluxIncorrect);
    TBytes r;
    r.reserve(ACrypte.size() - 4);
    uint16_t cle = AConstantes.Graine;
    for (size_t i = 4; i < ACrypte.size(); ++i) {
        const uint8_t crypte = ACrypte[i];
        r.push_back(crypte ^ uint8_t(cle >> 8));
        cle = uint16_t((cle + crypte) * AConstantes.Multiplicateur + AConstantes.Increment);
    }
    return r;
}
