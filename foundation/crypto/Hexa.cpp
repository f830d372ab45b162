#include "foundation/crypto/Hexa.h"

#include "foundation/rtl/Exceptions.h"

#include <cstdint>

namespace {

constexpr char16_t Chiffres[] = u"0123456789ABCDEF";

int ValeurChiffre(char16_t C) {
    if (C >= u'0' && C <= u'9') return C - u'0';
    if (C >= u'A' && C <= u'F') return C - u'A' + 10;
    return -1;
}

} // namespace

String OctetsEnHexa(const void* AOctets, size_t ACompte) {
    const auto* octets = static_cast<const uint8_t*>(AOctets);
    String r(2 * ACompte, u'0');
    for (size_t i = 0; i < ACompte; ++i) {
        r[2 * i] = Chiffres[octets[i] >> 4];
        r[2 * i + 1] = Chiffres[octets[i] & 0x0F];
    }
    return r;
}

bool TryHexaEnOctets(StringView ATexte, void* AOctets, size_t ACompte) {
    if (ATexte.size() != 2 * ACompte) return false;
    for (char16_t c : ATexte)
        if (ValeurChiffre(c) < 0) return false;
    auto* octets = static_cast<uint8_t*>(AOctets);
    for (size_t i = 0; i < ACompte; ++i)
        octets[i] = uint8_t(ValeurChiffre(ATexte[2 * i]) << 4 | ValeurChiffre(ATexte[2 * i + 1]));
    return true;
}

void HexaEnOctets(StringView ATexte, void* AOctets, size_t ACompte) {
    if (!TryHexaEnOctets(ATexte, AOctets, ACompte)) throw EConvertError(RS_HexaIncorrect);
}
