#include "foundation/serialisation/BinaryFormatter.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/serialisation/TexteTropLong.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <limits>
#include <typeinfo>

// The format is the memory image of little-endian values, with the x87 extended real.
static_assert(std::endian::native == std::endian::little);
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 80-bit format");

TLX_CLASS_IMPL(TBinaryFormatter)

namespace {

constexpr const char16_t* STableauSansTypeInfo =
    u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution";

// Counts up to this size are read into the kept buffer without first asking the stream
// how much remains (a short read fails the same way); larger ones are checked first.
constexpr int32_t kTailleSansVerification = 4096;

int OctetsOrdinal(TOrdType AOrdType) {
    switch (AOrdType) {
    case otSByte:
    case otUByte:
        return 1;
    case otSWord:
    case otUWord:
        return 2;
    default:
        return 4;
    }
}

bool Ascii(const char16_t* ATexte, size_t ACount) {
    char16_t ou = 0;
    for (size_t i = 0; i < ACount; ++i) ou |= ATexte[i];
    return ou < 0x80;
}

bool Ascii(const uint8_t* AOctets, size_t ACount) {
    uint8_t ou = 0;
    for (size_t i = 0; i < ACount; ++i) ou |= AOctets[i];
    return ou < 0x80;
}

// Bytes and masks of a set's memory image: the bits of the first byte below Min and those
// of the last byte above Max lie outside the range.
struct TImageEnsemble {
    int32_t Octets;
    uint8_t MasqueDebut;
    uint8_t MasqueFin;

    explicit TImageEnsemble(const TTypeInfo* ATypeInfo) {
        const TTypeInfo* element = ATypeInfo->CompType;
        int64_t min = element ? element->MinValue : 0, max = element ? element->MaxValue : 255;
        Octets = int32_t(max / 8 - min / 8 + 1);
        MasqueDebut = uint8_t((1u << (min % 8)) - 1);
        MasqueFin = uint8_t(~((2u << (max % 8)) - 1));
    }
    bool HorsBornes(const uint8_t* AImage) const {
        return (AImage[0] & MasqueDebut) || (AImage[Octets - 1] & MasqueFin);
    }
};

} // namespace

// Raw transfer ------------------------------------------------------------------------------

int32_t TBinaryFormatter::WriteRaw(const void* ABuffer, int32_t ACount) {
    if (GetStream()->Write(ABuffer, ACount) == ACount) return ACount;
    if (FStrict) throw EWriteError(rtl_messages::SWriteError);
    return -1;
}

int32_t TBinaryFormatter::ReadRaw(void* ABuffer, int32_t ACount) {
    if (GetStream()->Read(ABuffer, ACount) == ACount) return ACount;
    if (FStrict) throw EReadError(rtl_messages::SReadError);
    return -1;
}

TCustomMemoryStream* TBinaryFormatter::FluxDirect() {
    // The exact class: a derived stream may give its Read, Write or Size a meaning of its own.
    TStream* flux = GetStream();
    if (!flux) return nullptr;
    if (typeid(*flux) == typeid(TMemoryStream) || typeid(*flux) == typeid(TPointerStream))
        return static_cast<TCustomMemoryStream*>(flux);
    return nullptr;
}

void TBinaryFormatter::EvaluerDirect() {
    FDirectEvalue = true;
    FLectureDirecte = FluxDirect();
    if (FLectureDirecte && typeid(*FLectureDirecte) == typeid(TMemoryStream))
        FEcritureDirecte = static_cast<TMemoryStream*>(FLectureDirecte);
}

int32_t TBinaryFormatter::EcrireFixeHorsTampon(const void* AValeur, int32_t ACount) {
    if (!FDirectEvalue) {
        EvaluerDirect();
        if (FEcritureDirecte && FEcritureDirecte->EcrireEnPlace(AValeur, size_t(ACount))) return ACount;
    }
    return WriteBuffer(AValeur, ACount);
}

int32_t TBinaryFormatter::LireFixeHorsTampon(void* AValeur, int32_t ACount) {
    if (!FDirectEvalue) {
        EvaluerDirect();
        if (FLectureDirecte && FLectureDirecte->LireEnPlace(AValeur, size_t(ACount))) return ACount;
    }
    return ReadBuffer(AValeur, ACount);
}

void TBinaryFormatter::VerifierReste(int64_t ACount) {
    TStream* flux = GetStream();
    if (ACount > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
}

// Fixed-size values ---------------------------------------------------------------------------

int32_t TBinaryFormatter::WriteBool(bool AValue) {
    uint8_t octet = AValue ? 1 : 0;
    return EcrireFixe(&octet, 1);
}

// A C++ bool holds only 0 or 1: any other byte reads as True.
int32_t TBinaryFormatter::ReadBool(bool& AValue) {
    uint8_t octet = 0;
    int32_t r = LireFixe(&octet, 1);
    if (r > 0) AValue = octet != 0;
    return r;
}

int32_t TBinaryFormatter::WriteExtended(long double AValue) {
    return EcrireFixe(&AValue, 10);
}

int32_t TBinaryFormatter::ReadExtended(long double& AValue) {
    return LireFixe(&AValue, 10);
}

// Streams and strings -------------------------------------------------------------------------

// int32 count and the bytes; a copy that stops short fails whatever Strict says.
int32_t TBinaryFormatter::EcrireOctets(const uint8_t* AOctets, size_t ACount) {
    // A count that does not fit the format would lose the data.
    if (ACount > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    int32_t n = int32_t(ACount);
    int32_t r = WriteRaw(&n, 4);
    if (r == -1 || n < 1) return r;
    if (GetStream()->Write(AOctets, n) != n) throw EWriteError(rtl_messages::SWriteError);
    return r + n;
}

int32_t TBinaryFormatter::WriteStream(TStream* AStream) {
    int64_t taille = AStream ? AStream->Size() : 0;
    if (taille > INT32_MAX) throw EWriteError(rtl_messages::SWriteError);
    int32_t n = int32_t(taille);
    int32_t r = WriteRaw(&n, 4);
    if (r == -1 || n < 1) return r;
    AStream->SetPosition(0);
    if (GetStream()->CopyFrom(*AStream, n) != n) throw EWriteError(rtl_messages::SWriteError);
    return r + n;
}

int32_t TBinaryFormatter::ReadStream(TStream* AStream) {
    int32_t n = 0;
    int32_t r = ReadRaw(&n, 4);
    if (r == -1 || n <= 0) return r;
    VerifierReste(n);
    if (AStream->CopyFrom(*GetStream(), n) != n) throw EReadError(rtl_messages::SReadError);
    return r + n;
}

int32_t TBinaryFormatter::WriteString(const String& AValue) {
    // Text below 128 has the same bytes in every encoding compatible with ASCII: no need
    // for the encoding, nor for a new buffer.
    const bool ascii = EncodingCompatibleAscii() && Ascii(AValue.data(), AValue.size());
    if (ascii && AValue.size() <= size_t(INT32_MAX)) {
        if (uint8_t* p = PlaceEcriture(4 + AValue.size())) {
            const auto n = int32_t(AValue.size());
            std::memcpy(p, &n, 4);
            std::copy(AValue.begin(), AValue.end(), p + 4);
            return 4 + n;
        }
    }
    if (ascii) {
        FOctets.resize(AValue.size());
        std::copy(AValue.begin(), AValue.end(), FOctets.begin());
    } else {
        FOctets = FEncoding->GetBytes(AValue);
    }
    return EcrireOctets(FOctets.data(), FOctets.size());
}

int32_t TBinaryFormatter::ReadString(String& AValue) {
    AValue.clear();
    int32_t n = 0;
    int32_t r;
    if (const uint8_t* p = PlaceLecture(4)) {
        std::memcpy(&n, p, 4);
        r = 4;
    } else {
        r = ReadRaw(&n, 4);
    }
    if (r == -1 || n <= 0) return r;
    // A count beyond what remains is a read error; within it, past the bound, a refusal: either
    // before anything is allocated for the text.
    if (const uint8_t* p = PlaceLecture(size_t(n))) {
        if (FTailleMaxTexte > 0 && n > FTailleMaxTexte) throw ETexteTropLong(String(), n, FTailleMaxTexte);
        FOctetsTextesLus += uint64_t(n);
        if (EncodingCompatibleAscii() && Ascii(p, size_t(n)))
            AValue.assign(p, p + n);
        else
            AValue = FEncoding->GetString(p, size_t(n));
        return r + n;
    }
    if (n > kTailleSansVerification && size_t(n) > FOctets.capacity()) VerifierReste(n);
    if (FTailleMaxTexte > 0 && n > FTailleMaxTexte) {
        VerifierReste(n);
        throw ETexteTropLong(String(), n, FTailleMaxTexte);
    }
    FOctets.resize(size_t(n));
    if (GetStream()->Read(FOctets.data(), n) != n) throw EReadError(rtl_messages::SReadError);
    FOctetsTextesLus += uint64_t(n);
    if (EncodingCompatibleAscii() && Ascii(FOctets.data(), FOctets.size()))
        AValue.assign(FOctets.begin(), FOctets.end());
    else
        AValue = FEncoding->GetString(FOctets.data(), FOctets.size());
    return r + n;
}

// Typed values ----------------------------------------------------------------------------------

int32_t TBinaryFormatter::Write(const void* AValeur, const TTypeInfo* ATypeInfo) {
    switch (ATypeInfo->Kind) {
    case tkEnumeration:
        return EcrireEnumeration(AValeur, ATypeInfo);
    case tkSet:
        return EcrireEnsemble(AValeur, ATypeInfo);
    case tkDynArray:
        return EcrireTableau(AValeur, ATypeInfo);
    default:
        return TCustomFormatter::Write(AValeur, ATypeInfo);
    }
}

int32_t TBinaryFormatter::Read(void* AValeur, const TTypeInfo* ATypeInfo) {
    switch (ATypeInfo->Kind) {
    case tkEnumeration:
        return LireEnumeration(AValeur, ATypeInfo);
    case tkSet:
        return LireEnsemble(AValeur, ATypeInfo);
    case tkDynArray:
        return LireTableau(AValeur, ATypeInfo);
    default:
        return TCustomFormatter::Read(AValeur, ATypeInfo);
    }
}

int32_t TBinaryFormatter::EcrireEnumeration(const void* AValeur, const TTypeInfo* ATypeInfo) {
    uint32_t valeur = 0; // an enumeration of a signed ordinal type counts as 0
    switch (ATypeInfo->OrdType) {
    case otUByte:
        valeur = *static_cast<const uint8_t*>(AValeur);
        break;
    case otUWord:
        valeur = *static_cast<const uint16_t*>(AValeur);
        break;
    case otULong:
        valeur = *static_cast<const uint32_t*>(AValeur);
        break;
    default:
        break;
    }
    if (FStrict && (valeur < uint32_t(ATypeInfo->MinValue) || valeur > uint32_t(ATypeInfo->MaxValue)))
        throw ERangeError(rtl_messages::SWriteError);
    return WriteCardinal(valeur);
}

int32_t TBinaryFormatter::LireEnumeration(void* AValeur, const TTypeInfo* ATypeInfo) {
    uint32_t valeur = 0;
    int32_t r = ReadCardinal(valeur);
    if (r > 0 && (valeur < uint32_t(ATypeInfo->MinValue) || valeur > uint32_t(ATypeInfo->MaxValue)))
        throw ERangeError(rtl_messages::SReadError);
    if (r < 0) return r;
    switch (OctetsOrdinal(ATypeInfo->OrdType)) {
    case 1:
        *static_cast<uint8_t*>(AValeur) = uint8_t(valeur);
        break;
    case 2:
        *static_cast<uint16_t*>(AValeur) = uint16_t(valeur);
        break;
    case 4:
        *static_cast<uint32_t*>(AValeur) = valeur;
        break;
    }
    return r;
}

int32_t TBinaryFormatter::EcrireEnsemble(const void* AValeur, const TTypeInfo* ATypeInfo) {
    TImageEnsemble image(ATypeInfo);
    auto* octets = static_cast<const uint8_t*>(AValeur);
    if (FStrict && image.HorsBornes(octets)) throw ERangeError(rtl_messages::SWriteError);
    return WriteBuffer(octets, image.Octets);
}

int32_t TBinaryFormatter::LireEnsemble(void* AValeur, const TTypeInfo* ATypeInfo) {
    TImageEnsemble image(ATypeInfo);
    auto* octets = static_cast<uint8_t*>(AValeur);
    int32_t r = ReadBuffer(octets, image.Octets);
    if (r > 0 && image.HorsBornes(octets)) throw ERangeError(rtl_messages::SReadError);
    return r;
}

int32_t TBinaryFormatter::EcrireTableau(const void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo->ElType) throw Exception(Format(STableauSansTypeInfo, ATypeInfo->Name));
    size_t longueur = ATypeInfo->Length(AValeur);
    if (longueur > size_t(INT32_MAX)) throw EWriteError(rtl_messages::SWriteError);
    int32_t total = WriteInteger(int32_t(longueur));
    auto* tableau = const_cast<void*>(AValeur); // Element gives write access; nothing is changed
    for (size_t i = 0; i < longueur; ++i)
        Cumuler(total, Write(ATypeInfo->Element(tableau, i), ATypeInfo->ElType));
    return total;
}

int32_t TBinaryFormatter::LireTableau(void* AValeur, const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo->ElType) throw Exception(Format(STableauSansTypeInfo, ATypeInfo->Name));
    int32_t n = 0;
    int32_t total = ReadInteger(n);
    if (total == -1) {
        ATypeInfo->SetLength(AValeur, 0);
        return -1;
    }
    if (n < 0) throw ERangeError(rtl_messages::SRangeError);
    if (const int64_t taille = TailleMinimale(ATypeInfo->ElType))
        VerifierReste(int64_t(n) * taille);
    else
        ReserverElementsSansOctets(n, ATypeInfo);
    ATypeInfo->SetLength(AValeur, size_t(n));
    for (int32_t i = 0; i < n; ++i)
        Cumuler(total, Read(ATypeInfo->Element(AValeur, size_t(i)), ATypeInfo->ElType));
    return total;
}

int64_t TBinaryFormatter::TailleMinimale(const TTypeInfo* ATypeInfo) {
    const int64_t bloc = TailleEnteteBloc(); // in front of every fixed-size value
    int64_t taille = 0;
    if (ATypeInfo->Kind == tkTexteCompact) return 4; // a string's count
    switch (ATypeInfo->Kind) {
    case tkInteger:
        taille = bloc + OctetsOrdinal(ATypeInfo->OrdType);
        break;
    case tkEnumeration:
        taille = bloc + 4;
        break;
    case tkInt64:
        taille = bloc + 8;
        break;
    case tkFloat:
        switch (ATypeInfo->FloatType) {
        case ftSingle:
            taille = bloc + 4;
            break;
        case ftDouble:
            taille = bloc + 8;
            break;
        case ftExtended:
            taille = bloc + 10;
            break;
        default:
            return 0; // written as nothing
        }
        break;
    case tkSet:
        taille = bloc + TImageEnsemble(ATypeInfo).Octets;
        break;
    case tkDynArray:
        taille = bloc + 4;
        break;
    case tkClass:
    case tkUString:
        taille = 4;
        break;
    default:
        break;
    }
    // A kind that is not read here raises at the first element: one byte each keeps what is
    // allocated before within the stream.
    return std::max<int64_t>(taille, 1);
}

void TBinaryFormatter::ReserverElementsSansOctets(int64_t ACount, const TTypeInfo* ATypeInfo) {
    const int64_t memoire = ACount * int64_t(std::max<size_t>(ATypeInfo->ElSize, 1));
    if (memoire > MemoireMaximaleElementsSansOctets - FMemoireElementsSansOctets)
        throw EReadError(rtl_messages::SReadError);
    FMemoireElementsSansOctets += memoire;
}

int64_t TBinaryFormatter::ReadIntegers(std::span<int32_t> AValeurs) {
    const size_t octets = AValeurs.size_bytes();
    if (octets == 0) return 0;
    if (const uint8_t* p = PlaceLecture(octets)) {
        std::memcpy(AValeurs.data(), p, octets);
        return int64_t(octets);
    }
    int64_t total = 0;
    for (int32_t& v : AValeurs) {
        const int32_t r = ReadInteger(v);
        if (r < 0) return r;
        total += r;
    }
    return total;
}
