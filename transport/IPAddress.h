#pragma once
// IPv4 addresses and end points. An address is held as the platform's in_addr holds it, in
// network byte order (the first octet in the lowest byte); the family is always 2 (the
// internet family). An end point adds a port, in host byte order, and writes itself as the
// address's 4 bytes as held, then the port in network byte order on 2 bytes:
//
//     10.0.0.1:55200  ->  0A 00 00 01 D7 A0

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Resultat.h"

#include <cstdint>
#include <memory>

struct sockaddr_in;

// The octets in writing order (the first octet first).
using TypeAddressIPV4InBytes = uint8_t[4];

inline constexpr int32_t AF_INET_TLX = 2;

class TIPAddress : public TObject {
    TLX_CLASS(TIPAddress, TObject)
public:
    explicit TIPAddress(const TypeAddressIPV4InBytes& AOctets);
    // The 32-bit value as it is (network order).
    explicit TIPAddress(uint32_t AAdresse = 0) : FAddress(AAdresse) {}

    static std::unique_ptr<TIPAddress> Any();
    static std::unique_ptr<TIPAddress> Broadcast();
    static std::unique_ptr<TIPAddress> Loopback();
    // Spaces anywhere are dropped, the text is taken in the ANSI code page and read as the
    // platform's inet_addr reads it ("255.255.255.255" included); null when it is no address.
    static std::unique_ptr<TIPAddress> Parse(StringView ATexte);
    // The four octets in writing order; all 0 and false when the text is no address.
    static bool Parse(StringView ATexte, uint8_t& AIp1, uint8_t& AIp2, uint8_t& AIp3, uint8_t& AIp4);
    // Null (no error) and the canonical dotted text, or an error "la chaîne %s n'est pas une
    // adresse valide" with the text.
    static ComPtr<IResultat> TryParse(StringView ATexte, String& AFormatee);
    static ComPtr<IResultat> TryParse(StringView ATexte);
    // The dotted text of a network-order address.
    static String EnChaine(uint32_t AAdresse);
    // True only when both are present and equal.
    static bool Equal(const TIPAddress* A, const TIPAddress* B);

    String ToString() const { return EnChaine(FAddress); }
    uint32_t GetAddressBytes() const { return FAddress; }
    int32_t AddressFamily() const { return FAddressFamily; }
    // The first octet is 127.
    bool IsLoopback() const { return (FAddress & 0xFF) == 127; }

    // Byte reversal.
    static uint16_t HostToNetworkOrder(uint16_t AValeur) { return __builtin_bswap16(AValeur); }
    static uint32_t HostToNetworkOrder(uint32_t AValeur) { return __builtin_bswap32(AValeur); }
    static uint64_t HostToNetworkOrder(uint64_t AValeur) { return __builtin_bswap64(AValeur); }
    static uint16_t NetworkToHostOrder(uint16_t AValeur) { return __builtin_bswap16(AValeur); }
    static uint32_t NetworkToHostOrder(uint32_t AValeur) { return __builtin_bswap32(AValeur); }
    static uint64_t NetworkToHostOrder(uint64_t AValeur) { return __builtin_bswap64(AValeur); }

private:
    uint32_t FAddress;
    int32_t FAddressFamily = AF_INET_TLX;
};

class TIPEndPoint : public TObjetSerialisable {
    TLX_CLASS(TIPEndPoint, TObjetSerialisable)
public:
    // The virtual constructor: 0.0.0.0, port 0.
    explicit TIPEndPoint(bool AvecComptageReferences = false);
    // A copy of the address.
    TIPEndPoint(const TIPAddress& AAdresse, uint16_t APort);
    TIPEndPoint(uint32_t AAdresse, uint16_t APort);

    // "10.0.0.1:55200".
    String ToString() const;
    int32_t AddressFamily() const { return FAddress->AddressFamily(); }
    const TIPAddress& Address() const { return *FAddress; }
    uint16_t Port() const { return FPort; }
    // Zeros, then the family, the port in network order and the address.
    void VersSockAddr(sockaddr_in& ASockAddr) const;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    std::unique_ptr<TIPAddress> FAddress;
    uint16_t FPort = 0;
};
