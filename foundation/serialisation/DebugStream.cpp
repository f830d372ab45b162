#include "foundation/serialisation/DebugStream.h"

#include "foundation/rtl/Exceptions.h"

#include <cstring>

TLX_CLASS_IMPL(TDebugStream)

void TDebugStream::AjouterChaine(const String& AChaine) {
    const std::string octets = ToUtf8(AChaine);
    const int32_t taille = int32_t(octets.size());
    const uint8_t entete[4] = {uint8_t(taille), uint8_t(taille >> 8), uint8_t(taille >> 16),
                               uint8_t(taille >> 24)};
    WriteBuffer(entete, 4);
    if (taille > 0) WriteBuffer(octets.data(), taille);
}

TStringDynArray TDebugStream::Decoder(const uint8_t* ADonnees, int32_t ALongueur) {
    TStringDynArray textes;
    int64_t position = 0;
    while (position < int64_t(ALongueur) - 1) {
        if (ALongueur - position < 4) throw EReadError(rtl_messages::SReadError);
        const uint8_t* p = ADonnees + position;
        const int32_t taille =
            int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        if (taille < 0) break;
        position += 4;
        if (taille > ALongueur - position) throw EReadError(rtl_messages::SReadError);
        textes.push_back(
            FromUtf8(std::string_view(reinterpret_cast<const char*>(ADonnees + position), size_t(taille))));
        position += taille;
    }
    return textes;
}
