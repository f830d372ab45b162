#include "ui/texte/EncodageUrl.h"

#include <string_view>

namespace {

bool AEncoder(unsigned char AOctet, uint32_t AFlags) {
    if (AOctet <= 0x20 || AOctet >= 0x7F) return true;
    if (AOctet == '%') return (AFlags & EncodageUrlPourcent) != 0;
    if ((AFlags & EncodageUrlSegment) && (AOctet == '?' || AOctet == '#' || AOctet == '/')) return true;
    return std::string_view("\"<>[\\]^`{|}").find(char(AOctet)) != std::string_view::npos;
}

} // namespace

String EncoderUrlUtf8(const String& ATexte, uint32_t AFlags) {
    static constexpr char cChiffres[] = "0123456789ABCDEF";
    const std::string octets = ToUtf8(ATexte);
    std::string resultat;
    resultat.reserve(octets.size() * 3);
    size_t i = 0;
    for (; i < octets.size(); ++i) {
        const auto octet = static_cast<unsigned char>(octets[i]);
        if (!(AFlags & EncodageUrlSegment) && (octet == '?' || octet == '#')) break;
        if (AEncoder(octet, AFlags)) {
            resultat += '%';
            resultat += cChiffres[octet >> 4];
            resultat += cChiffres[octet & 0xF];
        } else {
            resultat += char(octet);
        }
    }
    resultat.append(octets, i, std::string::npos);
    return FromUtf8(resultat);
}

String EncoderUrl(const String& ATexte) { return EncoderUrlUtf8(ATexte, EncodageUrlPourcent); }
