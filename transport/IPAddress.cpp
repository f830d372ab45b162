#include "transport/IPAddress.h"

#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/Formatter.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/ChaineCourte.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>

TLX_CLASS_IMPL(TIPAddress)
TLX_CLASS_IMPL(TIPEndPoint)

TLX_RESOURCESTRING(IPAddress, RS_AdresseInvalide, u"la chaîne %s n'est pas une adresse valide")

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AOctets)
    : FAddress(uint32_t(AOctets[0]) | uint32_t(AOctets[1]) << 8 | uint32_t(AOctets[2]) << 16 |
               uint32_t(AOctets[3]) << 24) {}

std::unique_ptr<TIPAddress> TIPAddress::Any() {
    return std::make_unique<TIPAddress>(0u);
}
std::unique_ptr<TIPAddress> TIPAddress::Broadcast() {
    return Parse(u"255.255.255.255");
}
std::unique_ptr<TIPAddress> TIPAddress::Loopback() {
    return Parse(u"127.0.0.1");
}

namespace {

// The canonical dotted form ("10.0.0.1": four decimal numbers up to 255, no leading zero, no
// space), which inet_addr reads as its octets; false for any other text, left to inet_addr.
// Every address the system writes has this form, and the blacklist reads one per frame.
bool LireAdresseCanonique(StringView ATexte, uint32_t& AAdresse) {
    uint32_t adresse = 0;
    size_t i = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (i >= ATexte.size() || ATexte[i] != u'.') return false;
            ++i;
        }
        const size_t debut = i;
        uint32_t valeur = 0;
        while (i < ATexte.size() && i - debut < 4 && ATexte[i] >= u'0' && ATexte[i] <= u'9')
            valeur = valeur * 10 + uint32_t(ATexte[i++] - u'0');
        const size_t chiffres = i - debut;
        if (chiffres == 0 || chiffres > 3 || valeur > 255 || (chiffres > 1 && ATexte[debut] == u'0')) return false;
        adresse |= valeur << (8 * octet);
    }
    if (i != ATexte.size()) return false;
    AAdresse = adresse;
    return true;
}

} // namespace

std::unique_ptr<TIPAddress> TIPAddress::Parse(StringView ATexte) {
    if (uint32_t adresse; LireAdresseCanonique(ATexte, adresse)) return std::make_unique<TIPAddress>(adresse);
    String sansEspaces;
    for (char16_t c : ATexte)
        if (c != u' ') sansEspaces += c;
    const std::string ansi = ChaineEnAnsi(sansEspaces);
    // inet_addr's failure value is this very address: it is recognised first.
    if (ansi == "255.255.255.255") return std::make_unique<TIPAddress>(0xFFFFFFFFu);
    if (ansi.find('\0') != std::string::npos) return nullptr;
    const in_addr_t adresse = inet_addr(ansi.c_str());
    if (adresse == INADDR_NONE) return nullptr;
    return std::make_unique<TIPAddress>(uint32_t(adresse));
}

bool TIPAddress::Parse(StringView ATexte, uint8_t& AIp1, uint8_t& AIp2, uint8_t& AIp3, uint8_t& AIp4) {
    uint32_t a = 0;
    bool valide = LireAdresseCanonique(ATexte, a);
    if (!valide) {
        const std::unique_ptr<TIPAddress> adresse = Parse(ATexte);
        valide = adresse != nullptr;
        a = valide ? adresse->FAddress : 0;
    }
    AIp1 = uint8_t(a);
    AIp2 = uint8_t(a >> 8);
    AIp3 = uint8_t(a >> 16);
    AIp4 = uint8_t(a >> 24);
    return valide;
}

ComPtr<IResultat> TIPAddress::TryParse(StringView ATexte, String& AFormatee) {
    const std::unique_ptr<TIPAddress> adresse = Parse(ATexte);
    if (!adresse) return ComPtr<IResultat>(new TErreur(Format(String(RS_AdresseInvalide), ATexte)));
    AFormatee = adresse->ToString();
    return nullptr;
}

ComPtr<IResultat> TIPAddress::TryParse(StringView ATexte) {
    String formatee;
    return TryParse(ATexte, formatee);
}

String TIPAddress::EnChaine(uint32_t AAdresse) {
    // As inet_ntop writes it, without its formatting machinery (a call per frame received).
    char16_t texte[15];
    size_t n = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) texte[n++] = u'.';
        const uint32_t v = (AAdresse >> (8 * octet)) & 0xFF;
        if (v >= 100) texte[n++] = char16_t(u'0' + v / 100);
        if (v >= 10) texte[n++] = char16_t(u'0' + v / 10 % 10);
        texte[n++] = char16_t(u'0' + v % 10);
    }
    return String(texte, n);
}

bool TIPAddress::Equal(const TIPAddress* A, const TIPAddress* B) {
    return A && B && A->FAddress == B->FAddress;
}

TIPEndPoint::TIPEndPoint(bool AvecComptageReferences)
    : TObjetSerialisable(AvecComptageReferences), FAddress(std::make_unique<TIPAddress>(0u)) {}

TIPEndPoint::TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort)
    : TObjetSerialisable(false), FAddress(std::make_unique<TIPAddress>(AAdresse)), FPort(APort) {}

TIPEndPoint::TIPEndPoint(uint32_t AAdresse, uint16_t APort)
    : TObjetSerialisable(false), FAddress(std::make_unique<TIPAddress>(AAdresse)), FPort(APort) {}

String TIPEndPoint::ToString() const {
    return Format(u"%s:%d", FAddress->ToString(), FPort);
}

void TIPEndPoint::VersSockAddr(sockaddr_in& ASockAddr) const {
    std::memset(&ASockAddr, 0, sizeof ASockAddr);
    ASockAddr.sin_family = sa_family_t(FAddress->AddressFamily());
    ASockAddr.sin_port = TIPAddress::HostToNetworkOrder(FPort);
    ASockAddr.sin_addr.s_addr = FAddress->GetAddressBytes();
}

void TIPEndPoint::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteInteger(int32_t(FAddress->GetAddressBytes()));
    if (FAddress->AddressFamily() == AF_INET_TLX) AFormateur->WriteWord(TIPAddress::HostToNetworkOrder(FPort));
}

void TIPEndPoint::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int32_t adresse = 0;
    AFormateur->ReadInteger(adresse);
    FAddress = std::make_unique<TIPAddress>(uint32_t(adresse));
    if (FAddress->AddressFamily() == AF_INET_TLX) {
        uint16_t port = 0;
        AFormateur->ReadWord(port);
        FPort = TIPAddress::NetworkToHostOrder(port);
    }
}
